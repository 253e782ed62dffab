#pragma once

#include <QString>

class Dialogen;
class TekstTabel;
struct EventGegevens;

// Row operations shared by the panels, the editing commands and the pairing-file readers.
// (Exchanging two rows is TekstTabel::WisselStringGridRows.)

// Selects the next visible cell below the current row whose text contains ZoekStr, ignoring letter
// case; after that it wraps to the top, where the letter case must match. Shows "Niet gevonden"
// when nothing matches. An empty ZoekStr does nothing. True when a cell was selected.
bool ZoekVeldInStringGrid(TekstTabel& SG, const QString& ZoekStr, Dialogen& dlg);

// Makes room for one more player at the end of tournament Toernooinr's block in the score table:
// an empty row is inserted there and the later blocks move down. Only Toernooinr is used; the
// caller writes the row. A Toernooinr outside 0..18 raises TervalindoFout before anything changes.
void VoegSpelerToeInDatabase(EventGegevens& e, const QString& Spelernaam, int SpelerID, int Schoolnr,
                             int Toernooinr, int Lotnr);
