#pragma once

#include "DeelnemerMutatie.h"

#include <QString>

class Dialogen;
struct EventGegevens;

// The organiser's corrections to the score table (sgDatabase), each on the selected row. The
// heading row and empty rows are never changed: with one of them selected, the commands that need
// a player say so and stop (inserting at an empty separator row appends to the block above).

// "^" and "v": the player trades places with the nearest player row above or below, also across a
// separator; tournament and lot number stay with the place. Refused once round 1 has a result.
void bDatabaseBewerkenUpClick(EventGegevens& e, Dialogen& dlg);
void bDatabaseBewerkenDownClick(EventGegevens& e, Dialogen& dlg);

// "x": after a question, every result cell of the player becomes "x".
void bDatabaseBewerkenMinClick(EventGegevens& e, Dialogen& dlg);

// "+": inserts "Nieuwe speler" at the selected row, shifts the block's lot numbers, opens the
// mutation dialog for it and gives it an ID when it has none.
void bDatabaseBewerkenPlusClick(EventGegevens& e, Dialogen& dlg, DeelnemerMutatie& m,
                                const MutatieTonen& tonen);

// "Hernummeren": lot numbers by row position, in every tournament or only the selected row's.
void bDatabaseHernummerenClick(EventGegevens& e, Dialogen& dlg);

// Enter in the search field "Zoek:".
void eZoekInDatabaseKeyPress(EventGegevens& e, Dialogen& dlg, const QString& tekst);

// The message of a command that needs a selected player.
extern const QString KiesEerstEenSpeler;
