#pragma once

#include <QString>

struct EventGegevens;

// The fixed 100-row layout of the Sevilla and text readers: tournament t owns score table rows
// (t - 1) * 100 + 1 .. t * 100, its players from the first of them, then one empty shown row; the
// rest of the range is hidden.

constexpr int RijenPerBlok = 100;
// One row of each block stays free for the separator.
constexpr int MaxSpelersPerBlok = RijenPerBlok - 1;

inline int EersteBlokrij(int t) {
    return (t - 1) * RijenPerBlok + 1;
}

// Gives the score table Ntoernooien * 100 + 1 rows. The first time (the table still holds the
// compact blocks of a participant list or an Event file) every tournament's block moves into its
// own range first, so no player of another tournament is hidden or overwritten. A block of more
// than 99 players raises TervalindoFout before anything changes.
void VasteBlokkenAanbrengen(EventGegevens& e);

// Before a report's players go into tournament t's block: more than 99 of them, or a table whose
// blocks cannot be laid out, gives the reason and changes nothing; otherwise the fixed blocks are in
// place and the result is empty.
QString BlokVoorbereiden(EventGegevens& e, int t, qsizetype spelers);

// Ends tournament t's block after Nd players: the row after them empty and shown, the rest of the
// range emptied and hidden, with the given height for the range's last row; Rij1, RijN and
// Nspelers follow.
void BlokAfsluiten(EventGegevens& e, int t, int Nd, int hoogteLaatsteRij);
