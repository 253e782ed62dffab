#pragma once

#include <QString>

class Afdrukker;
class Dialogen;
struct EventGegevens;

// The commands of the school standings panel (pStanden).

// "Standen_Scholen": opens the panel and computes the standings, or closes it.
void MenuStandenClick(EventGegevens& e, Dialogen& dlg);
void bStandenOKClick(EventGegevens& e);
// Switches between the compact and the extended layout.
void bStandenUitgebreidClick(EventGegevens& e);

// The heading line for the printout and the CSV file; cancelling gives the proposed text.
QString StandenKopregelVragen(Dialogen& dlg);
void bStandenAfdrukkenClick(EventGegevens& e, Dialogen& dlg, Afdrukker& printer);
void bStandenCSVClick(EventGegevens& e, Dialogen& dlg);

// Prints the standings table after the print dialog, then "Standen afgedrukt".
void StandenAfdrukken(EventGegevens& e, Dialogen& dlg, Afdrukker& printer, const QString& Koptekst);
