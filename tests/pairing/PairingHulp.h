#pragma once

#include "EventGegevens.h"

#include <QString>
#include <QStringList>

// Shared set-up for the pairing-file tests: a small Event with players in the score table and the
// participant list, and player lines laid out as Swiss Master for Windows writes them.

struct Toernooispelers {
    QString afk{};
    QStringList namen{};   // lot 1, 2, .. in row order
    QStringList scholen{}; // per player "Naam/S-NR/CAT"; empty means "School A/2401/M"
};

// Default Event with the given tournaments (7 rounds), files "<afk>.smw" in map; players with ID
// 2401000 + row, derived into Spelers, Scholen and the blocks.
void MaakEvent(EventGegevens& e, const QList<Toernooispelers>& toernooien, const QString& map);

// One round as the pairing program fills its 11-character field.
struct SMWRonde {
    QChar markering = u' ';
    QChar uitslag = u'1';
    int tegenstander = 0; // 0: no "#" and no opponent
};

// A player line of the writer's layout for N rounds, with score (columns 60-62) and rounds filled.
QString SMWSpelerregel(int lot, const QString& naam, const QString& relnr, const QString& score,
                       const QList<SMWRonde>& rondes, int N = 7);

// Writes the round into an existing player line (as the pairing program does after a round).
void VulRondeIn(QString& regel, int R, const SMWRonde& ronde);
// Writes the score into columns 60-62.
void VulScoreIn(QString& regel, const QString& score);

// Header, player lines and the trailer as the writer puts it, with name, arbiter and sexes.
QStringList SMWBestand(const QString& kop, const QStringList& spelerregels, const QString& naam,
                       const QString& arbiter, const QStringList& geslachten);

// One column of rows 1..RowCount-1 (or up to totRij), joined with "|"; a whole row as a list.
QString Kolom(const TekstTabel& t, int kol, int totRij = -1);
QStringList Rij(const TekstTabel& t, int rij);

// Cells of one score table row from column van up to and including tot, joined with "|".
QString Cellen(const EventGegevens& e, int rij, int van, int tot);
