/*
 * Builds the error raised when a tournament would need a lot number above MaxLotnr.
 */
#include "Deelnemernummer.h"

#include "EventGegevens.h"

TervalindoFout TeveelSpelers(const EventGegevens& e, int Tnr) {
    return TervalindoFout(
        QStringLiteral("Meer dan %1 spelers in toernooi %2").arg(MaxLotnr).arg(e.Toernooien[Tnr].Afk));
}
