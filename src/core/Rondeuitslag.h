#pragma once

#include <QString>

// A round result as it stands in a result cell of the score table. Only the first character counts:
// "1" win (also a bye), "½" draw, "0" loss, "-" absent, "x" set absent by the organiser, empty = not
// played yet. Readers, the check command and the standings all read a cell through this one parser.
enum class Uitslag { Leeg, Winst, Remise, Verlies, Afwezig, AfwezigGezet, Anders };

Uitslag LeesUitslag(const QString& cel);

// The one-character cell text of a result; Leeg gives "" and Anders has no text of its own.
QString UitslagTekst(Uitslag u);

// Game points of a result in half points: a win 2, a draw 1, anything else 0.
int HalvePunten(Uitslag u);

struct EventGegevens;

// School-competition points of a result, doubled (as Pwinst etc. are held): a win Pwinst, a draw
// Premise, a loss Pverlies, anything else (absent, set absent, unknown) Pafwezig.
int VerdubbeldePunten(const EventGegevens& e, Uitslag u);
