#pragma once

struct EventGegevens;

// The school team standings. Points are held doubled in Bruto, Netto and PuntenPerSpeler (as the
// point settings are), so that the half points of a draw add up exactly; -1 marks an empty slot.

// Recomputes every school's totals from the shown rows of the score table and fills sgStanden:
// sorted by category and net total, category blocks apart by empty rows (or ranked 1, 2, 3, ... with
// one category). Changes no panel, list or filter: the website calls it too.
void BerekenStandTeams(EventGegevens& e);

// Ranks the school's points per player 1..100 in descending order, empty slots last.
void SorteerPuntenPerSpeler(EventGegevens& e, int Schoolnr);

// Sorts the rows of sgStanden: category number ascending, within a category the net total descending.
void SorteerStandTeams(EventGegevens& e);
