/*
 * Derives the data that depends on the score table again by running the three derivations in this
 * fixed order.
 */
#include "DatabaseMutaties.h"

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "ScholenUitDatabase.h"

void DatabaseMutatiesVerwerken(EventGegevens& e) {
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}
