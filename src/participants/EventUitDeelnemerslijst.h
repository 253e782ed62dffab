#pragma once

struct EventGegevens;

// Building the Event from the participant list: participant records, schools with their categories,
// the player rows of the score table and the tournaments. Capacities that would be exceeded raise
// TervalindoFout; what was done before stays done.

// Spelers[1..Ndeelnemers] from participant rows 1..Ndeelnemers (an empty row gets an entry too).
// More than 1800 participants raises TervalindoFout after the first 1800 are filled.
void BepaalDeelnemersUitDeelnemerslijst(EventGegevens& e);

// Schools in order of first appearance, each numbered from its first participant row and given the
// smallest category whose #MAX still holds it; writes every participant's CAT, fills the schools
// grid and the school filter list and shows the schools panel. A 51st school raises TervalindoFout.
void BepaalScholenUitDeelnemerslijst(EventGegevens& e);

// Writes the participants into the score table, one block per run of equal TRN texts with one empty
// row before each new block. The table must be sorted by tournament. The other cells of a player's
// row (results, points, opponents, tie-breaks) stay with that player: they come from the row that
// held the same ID and name before, and are empty for a new player. Separator rows and the rows
// after the last player are emptied and every written row is shown.
void VulDatabaseUitDeelnemerslijst(EventGegevens& e);

// One tournament per run of equal TRN texts other than "0" and empty, named after its abbreviation;
// fills the tournament settings grid and shows the settings panel instead of the schools panel.
// A 19th tournament raises TervalindoFout.
void VulEventUitDeelnemerslijst(EventGegevens& e);

// After the number of categories changed: the schools and their categories from the participant
// list, and the score table refilled from it.
void CategoriewijzigingDoorvoeren(EventGegevens& e);
