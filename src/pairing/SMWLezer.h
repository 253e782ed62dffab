#pragma once

#include <QStringList>

class Dialogen;
struct EventGegevens;

// Reads the Swiss Master for Windows file of one tournament into that tournament's block of the
// score table: per player the lot, name, identification, score, every round's result, points and
// opponent, the points total and the school; then the tournament's name and arbiter and every
// player's sex. Players missing from the participant list are offered for addition.
//
// True when the whole file was read. False, without a message, for a name that does not end in
// "smw" or a header without players, and after "Stop"; any other failure shows
// "FOUT bij inlezen van SMW-bestand". What was written before a failure stays written.
bool ImportSMWbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr);

// The same on the file's lines (the file step apart, so tests can feed lines).
bool LeesSMWregels(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QStringList& regels);
