#pragma once

class Dialogen;
struct EventGegevens;

// The commands of the individual standings panel (pIndividueel).

// "Standen_Individueel": opens the panel with the standing of the selected tournament, or closes it.
void MenuIndividueelClick(EventGegevens& e, Dialogen& dlg);
// The tournament in the list's current row is ranked and named in the label above the table.
void sgIndivToernooienLijstClick(EventGegevens& e, Dialogen& dlg);
void bIndividueelOKClick(EventGegevens& e);
