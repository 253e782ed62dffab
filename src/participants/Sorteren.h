#pragma once

#include <QString>

struct EventGegevens;

// The sorts of the participant list and the schools grid. Both are exchange sorts over the table
// rows (rows exchanged whole, heights included); they are not stable, and the order they leave
// rows with equal keys in is the order the program shows. Keys compare as text, by code value.

// Veldnaam: "ID", "DEELNEMER", "TRN" (then LOT), "SCHOOLNAAM" (then ID), "S-NR" (then ID) or
// "CAT" (then S-NR, then ID). Rows with an empty ID stay where they are. Any other name: no change.
void SorteerDeelnemers(EventGegevens& e, const QString& Veldnaam);

// Veldnaam: "SCHOOLNAAM", "S-NR" or "#SPELERS" (then S-NR). The grid's last row never moves.
void SorteerScholen(EventGegevens& e, const QString& Veldnaam);

// The key names behind the entries of the panels' sort lists; empty for no entry.
QString DeelnemersSorteersleutel(int entry);
QString ScholenSorteersleutel(int entry);
