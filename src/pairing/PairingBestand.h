#pragma once

#include <QString>

struct EventGegevens;

// Where a tournament's pairing-program file lives and which names a reader accepts.

// BestandsDir followed by the tournament's SMWbestand.
QString PairingBestandspad(const EventGegevens& e, int Toernooinr);

// At least 5 characters whose last three are the extension: exactly as given when
// hoofdlettergevoelig, otherwise in any letter case.
bool BestandsnaamAanvaard(const QString& naam, const QString& extensie, bool hoofdlettergevoelig);
