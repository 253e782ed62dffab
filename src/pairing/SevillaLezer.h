#pragma once

#include <QStringList>

class Dialogen;
struct EventGegevens;

// Reads Sevilla's ranking report (CSV) of one tournament into that tournament's fixed 100-row block:
// position, name, team, score, tie-breaks and, from the numbers of wins, draws, losses and byes, a
// synthetic order of round results with their points.
//
// True when the file was read to its end. False, without a message and without any change, for a
// name that does not end in "csv" (any case) or a report without a header line. A report of more
// than 99 players, or a player with more results than the tournament has rounds, is refused with
// "FOUT bij inlezen van CSV-bestand" and a line saying why, before anything changes. A read error
// shows "FOUT bij inlezen van CSV-bestand".
bool ImportCSVbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr);

bool LeesCSVregels(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QStringList& regels);
