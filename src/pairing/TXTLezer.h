#pragma once

#include <QStringList>

class Dialogen;
struct EventGegevens;

// Reads a SwissMaster Report ranking list (fixed-width text) of one tournament into that
// tournament's fixed 100-row block: lot, name, score and the tie-breaks WP, SB and PS. The list has
// no round results: the round cells are emptied and PUNTEN reads "???".
//
// True when the file was read to its end. False, without a message and without any change, for a
// name that does not end in "txt" (any case) or a list without a header line. A list of more than
// 99 players is refused with "FOUT bij inlezen van TXT-bestand" and a line saying why, before
// anything changes; a read error shows "FOUT bij inlezen van TXT-bestand".
bool ImportTXTbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr);

bool LeesTXTregels(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QStringList& regels);
