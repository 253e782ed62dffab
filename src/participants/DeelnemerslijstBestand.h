#pragma once

#include <QString>
#include <QStringList>

class Tekstaanpassingen;
struct EventGegevens;

// The participant list file as lines: ";"-separated fields without quoting, a heading line with nine
// fixed fields, then one participant per line. The export has no heading line.

// Whether each of TRN, LOT and S-NR was filled in on every line that reached that field.
struct GevuldeVelden {
    bool TnrsGevuld = true;
    bool LotnrsGevuld = true;
    bool SnrsGevuld = true;
};

// The heading line is the first line containing "ID" in any letter case. Its index, or -1 when the
// list is not valid: no such line, nothing after it, or its first nine fields are not the
// expected headings; waarom then says what was found where, and what was expected.
int ZoekKopregel(const QStringList& regels, QString* waarom = nullptr);

// The nine fields of a participant line; fields missing at the end are empty. A TRN, LOT or S-NR
// field that is blank although the line still had text there clears its flag in gevuld.
QStringList SplitsDeelnemerregel(const QString& regel, GevuldeVelden& gevuld);

// A line whose fields are all empty or white space: a spreadsheet's empty row, never a participant.
bool IsLegeRegel(const QString& regel);

// Writes every line after the heading line that is not empty into the participant list, row 1
// onwards, and sets Ndeelnemers to their number. Rows of an earlier, longer list are emptied.
// regelnrs, when given, receives the file line (from 1) of each row.
GevuldeVelden LeesDeelnemerregels(EventGegevens& e, const QStringList& regels, int kopregel,
                                  QList<int>* regelnrs = nullptr);

// The export: each participant row with a name, its nine cells joined by ";". Cells that had to change
// to fit the file are noted in aanpassingen.
QStringList DeelnemerslijstRegels(const EventGegevens& e, Tekstaanpassingen* aanpassingen = nullptr);

// The template: the heading line and one example participant.
QStringList SjabloonRegels();
