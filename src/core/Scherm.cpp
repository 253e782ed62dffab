/*
 * Derives the screen scale from the primary monitor's PPI, checks the screen against the minimum
 * size and PPI, and fits the main window into the area the screen leaves free.
 */
#include "Scherm.h"

#include <algorithm>

void BepaalPPIenSchermSchaal(const SchermFeiten& scherm, int& PPI, int& SchermschaalX4) {
    PPI = 96;
    SchermschaalX4 = 4;
    // Only the first ten monitors are searched; if none of them is primary, the defaults of 96 PPI
    // and scale 4 stay.
    const SchermFeiten::Monitor* primair = nullptr;
    for (int i = 0; i < scherm.monitoren.size() && i < 10; ++i) {
        if (scherm.monitoren[i].primair) {
            primair = &scherm.monitoren[i];
            break;
        }
    }
    if (!primair) return;
    PPI = primair->ppi;
    if (PPI <= 96) return;
    // Takes the largest quarter step the PPI reaches, rounding down: 144 PPI gives 576 >= 6*96, so
    // 6 (150 %); 130 PPI gives 520, so 5; 110 PPI reaches no step and stays 4; above 192 it stays
    // 8.
    for (int k = 8; k >= 5; --k) {
        if (4 * PPI >= k * 96) {
            SchermschaalX4 = k;
            return;
        }
    }
}

bool SchermGeschikt(const SchermFeiten& scherm, int PPI) {
    return scherm.breedte >= 1600 && scherm.hoogte >= 900 && PPI >= 96;
}

QString OngeschiktBeeldschermMelding() {
    return QStringLiteral("Ongeschikt beeldscherm: ") + "\n" +
           QStringLiteral(
               "Tervalindo vereist een beeldscherm van minimaal 1600 x 900 pixels met de schaal van "
               "het beeldscherm ingesteld op 100% of meer.");
}

QRect VensterInGebied(const QSize& gewenst, const QRect& gebied, const QMargins& kader) {
    const QRect binnen = gebied.marginsRemoved(kader);
    // Each side is clamped to what the area leaves, but never below 1 pixel, so a frame wider than
    // the area still gives a valid size.
    const QSize grootte(std::max(1, std::min(gewenst.width(), binnen.width())),
                        std::max(1, std::min(gewenst.height(), binnen.height())));
    return {binnen.topLeft(), grootte};
}
