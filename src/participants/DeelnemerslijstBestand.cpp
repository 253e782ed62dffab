/*
 * Reads and writes the participant list file as ";"-separated lines. ZoekKopregel finds the
 * heading line and checks it with KopregelFout against the headings accepted for each field.
 * LeesDeelnemerregels then splits every non-empty line after it with SplitsDeelnemerregel into the
 * participant list, and notes in GevuldeVelden whether TRN, LOT or S-NR was left blank.
 * DeelnemerslijstRegels and SjabloonRegels give the lines for the export and the template.
 */
#include "DeelnemerslijstBestand.h"

#include "EventGegevens.h"
#include "Kolommen.h"
#include "Tekstaanpassingen.h"

#include <algorithm>

namespace {

// Indexed by field number in DlKol order, one entry for each of the nine fields; the list is built
// on the first call.
const QStringList& ToegestaneKoppen(int veld) {
    static const QList<QStringList> koppen = {
        {"ID"},
        {"DEELNEMER", "NAAM"},
        {"M/V"},
        {"GROEP"},
        {"TRN-AFK", "TOERNOOI"},
        {"LOTNR"},
        {"SCHOOLNAAM", QStringLiteral("SCHOÓL")},
        {"SCHOOLNR"},
        {"CAT"},
    };
    return koppen[veld];
}

// Empty when the line is a valid heading line, otherwise what is wrong with it.
QString KopregelFout(const QString& regel, int regelnr) {
    // With a ";" added, a line of exactly nine fields still yields nine.
    const QStringList velden = (regel + u';').split(u';');
    for (int k = 0; k < DlKol::Aantal; ++k) {
        if (k < velden.size() && ToegestaneKoppen(k).contains(velden[k])) continue;
        const QString verwacht = '"' + ToegestaneKoppen(k).join(QStringLiteral("\" of \"")) + '"';
        QString fout = QStringLiteral("Regel %1, veld %2: %3 verwacht").arg(regelnr).arg(k + 1).arg(verwacht);
        // The last piece is the empty one made by the added ";", so reaching it means the line
        // ended. For example, "ID;NAAM" splits into three pieces, and at field 3 (k = 2) the test
        // 2 >= 2 holds.
        if (k >= velden.size() - 1) {
            fout += QStringLiteral(", maar de regel houdt daar op.");
        } else {
            // Only the first 40 characters of a long field are quoted, so the message stays
            // readable.
            const QString gevonden =
                velden[k].size() > 40 ? velden[k].left(40) + QStringLiteral("…") : velden[k];
            fout += QStringLiteral(", gevonden: \"%1\".").arg(gevonden);
        }
        // Spreadsheets elsewhere separate by comma or tab.
        if (!regel.contains(u';') && (regel.contains(u',') || regel.contains(u'\t')))
            fout += QStringLiteral(" De velden moeten gescheiden zijn door \";\".");
        return fout;
    }
    return {};
}

} // namespace

int ZoekKopregel(const QStringList& regels, QString* waarom) {
    auto ongeldig = [&](const QString& reden) {
        if (waarom) *waarom = reden;
        return -1;
    };
    // A file with no lines, or with only white-space lines, counts as empty.
    if (std::all_of(regels.begin(), regels.end(), [](const QString& r) { return r.trimmed().isEmpty(); }))
        return ongeldig(QStringLiteral("Het bestand is leeg."));
    for (int i = 0; i < regels.size(); ++i) {
        // The first line holding "ID" anywhere, in any case and even inside a word, is taken as
        // the heading. If it fails the check, no later line is tried.
        if (!regels[i].contains(QStringLiteral("ID"), Qt::CaseInsensitive)) continue;
        // Only a heading on the very last line is refused here. Blank lines after it pass, and
        // give zero participants.
        if (i == regels.size() - 1)
            return ongeldig(QStringLiteral("Regel %1: na de kopregel volgen geen deelnemers.").arg(i + 1));
        const QString fout = KopregelFout(regels[i], i + 1);
        return fout.isEmpty() ? i : ongeldig(fout);
    }
    return ongeldig(QStringLiteral("Geen kopregel gevonden: geen regel bevat \"ID\"."));
}

QStringList SplitsDeelnemerregel(const QString& regel, GevuldeVelden& gevuld) {
    QStringList velden;
    QString rest = regel;
    for (int k = 0; k < DlKol::Aantal; ++k) {
        // For example, "1;Jan" fills ID and name, and the seven fields after them are empty
        // without clearing any flag.
        if (rest.isEmpty()) {
            // Nothing of the line is left: the field is empty without counting as left blank.
            velden.append(QString());
            continue;
        }
        QString veld;
        // There is no quoting, so a ";" inside a name splits it and shifts every later field.
        const qsizetype scheiding = rest.indexOf(u';');
        if (scheiding >= 0) {
            veld = rest.left(scheiding);
            rest.remove(0, scheiding + 1);
        } else {
            veld = rest;
            rest.clear();
        }
        // Once a line clears a flag, no later line sets it again.
        if (veld.trimmed().isEmpty()) {
            if (k == DlKol::TRN) gevuld.TnrsGevuld = false;
            if (k == DlKol::LOT) gevuld.LotnrsGevuld = false;
            if (k == DlKol::Snr) gevuld.SnrsGevuld = false;
        }
        velden.append(veld);
    }
    return velden;
}

bool IsLegeRegel(const QString& regel) {
    const QStringList velden = regel.split(u';');
    return std::all_of(velden.begin(), velden.end(), [](const QString& v) { return v.trimmed().isEmpty(); });
}

GevuldeVelden LeesDeelnemerregels(EventGegevens& e, const QStringList& regels, int kopregel,
                                  QList<int>* regelnrs) {
    GevuldeVelden gevuld;
    TekstTabel& dl = e.sgDeelnemers;
    e.Ndeelnemers = 0;
    if (regelnrs) regelnrs->clear();
    int r = 0;
    for (int i = kopregel + 1; i < regels.size(); ++i) {
        // Blank lines take no row, which is why regelnrs records the file line of each row.
        if (IsLegeRegel(regels[i])) continue;
        ++r;
        if (regelnrs) regelnrs->append(i + 1);
        const QStringList velden = SplitsDeelnemerregel(regels[i], gevuld);
        // At least one row is kept after row r.
        if (r > dl.RowCount() - 2) dl.setRowCount(r + 2);
        for (int k = 0; k < DlKol::Aantal; ++k)
            dl.setCells(k, r, velden[k]);
    }
    // The list is the file: rows left from an earlier, longer list would count as participants.
    for (int rij = r + 1; rij < dl.RowCount(); ++rij)
        dl.wisRij(rij);
    e.Ndeelnemers = r;
    return gevuld;
}

QStringList DeelnemerslijstRegels(const EventGegevens& e, Tekstaanpassingen* aanpassingen) {
    // When the caller passes no collector, the changes are noted in a local one and dropped.
    Tekstaanpassingen eigen;
    Tekstaanpassingen& a = aanpassingen ? *aanpassingen : eigen;
    const TekstTabel& dl = e.sgDeelnemers;
    QStringList regels;
    for (int r = 1; r < dl.RowCount(); ++r) {
        // Rows without a name, such as an empty row after the list, are not exported.
        if (dl.Cells(DlKol::Deelnemer, r).isEmpty()) continue;
        QString regel;
        // Each column before Cat is followed by ";" and Cat ends the line, so the line has no
        // trailing separator.
        for (int k = 0; k < DlKol::Cat; ++k)
            regel += a.Veld(dl.Cells(k, r)) + u';';
        regels.append(regel + a.Veld(dl.Cells(DlKol::Cat, r)));
    }
    return regels;
}

// The heading uses names accepted by ToegestaneKoppen, so ZoekKopregel accepts the template
// itself.
QStringList SjabloonRegels() {
    return {QStringLiteral("ID;DEELNEMER;M/V;GROEP;TOERNOOI;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT"),
            QStringLiteral("24121018;Jan Jansen;M;3;3A;1;Daltonschool;2404;M")};
}
