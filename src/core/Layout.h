#pragma once

struct EventGegevens;

// Lays the score table and the settings-dependent lists and grids out again from the settings.
// Touches no player cell; only the row count of the score table can drop rows at its end.
void VerwerkInstellingenInLayout(EventGegevens& e);

// The row count the score table should have: one empty row after the last tournament's block.
int ScoretabelRijenVolgensLayout(const EventGegevens& e);

// Headings and widths of the score table for its current number of columns.
void ScoretabelKoppenEnBreedtes(EventGegevens& e);

// Sets the participant list's row count, but never below the last filled row plus one empty row:
// a change of settings must not cut registered participants off the list.
void ZetDeelnemerslijstRijen(EventGegevens& e, int gewenst);
