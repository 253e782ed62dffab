#pragma once

#include <QStringList>

struct EventGegevens;

// The ready-made Swiss Master for Windows file of one tournament: players in lot order with empty
// round fields, the schoolmate pairs that may not meet, name and arbiter, fixed settings.

// The file's lines. False when a lot number 1..Nspelers has no player, when the tournament has
// more than 99 players (lot numbers stay below 100) or more than 100 schoolmate pairs.
bool SMWbestandRegels(const EventGegevens& e, int Toernooinr, QStringList& regels);

// Writes BestandsDir + SMWbestand in Windows-1252 with CR LF. False, and nothing written, when the
// lines cannot be made or the file cannot be written. Shows nothing.
bool GenereerSMWbestand(const EventGegevens& e, int Toernooinr);
