#pragma once

#include <QList>

class TekstTabel;
struct EventGegevens;

// Lays the score table and the settings-dependent lists and grids out again from the settings.
// Player cells move with their columns when the number of rounds changed; the row count of the
// score table can drop rows at its end.
void VerwerkInstellingenInLayout(EventGegevens& e);

// The row count the score table should have: one empty row after the last tournament's block.
int ScoretabelRijenVolgensLayout(const EventGegevens& e);

// Gives the score table the columns of N rounds. Every row's cells move with their columns; the cells
// of rounds beyond N are dropped.
void ScoretabelNaarAantalRonden(TekstTabel& db, int N);

// The rounds beyond N that hold a result in a player row of the score table, ascending: the results
// ScoretabelNaarAantalRonden would drop.
QList<int> VervallendeRondenMetUitslag(const TekstTabel& db, int N);

// Headings and widths of the score table for its current number of columns.
void ScoretabelKoppenEnBreedtes(EventGegevens& e);

// Sets the participant list's row count, but never below the last filled row plus one empty row:
// a change of settings must not cut registered participants off the list.
void ZetDeelnemerslijstRijen(EventGegevens& e, int gewenst);
