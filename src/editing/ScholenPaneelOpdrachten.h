#pragma once

class Dialogen;
struct EventGegevens;

// The commands of the schools panel (pScholen): the schools grid with its sort list and its edit
// mode, in which school names, numbers, player counts and categories can be corrected.

// Menu "Scholen": hides the panel when it is shown; otherwise shows it sorted by school number, or
// says that there are no participants yet.
void MenuScholenClick(EventGegevens& e, Dialogen& dlg);

// A choice in the sort list sorts the schools grid by that entry's key.
void cbScholenSorterenChange(EventGegevens& e);

// "Wijzigen" makes the grid editable; "Wijzigingen doorvoeren" makes it read-only again and applies it.
void bScholenWijzigenClick(EventGegevens& e, Dialogen& dlg);

// "X": in the edit mode first asks whether to apply the edits; then hides the panel. The edit mode
// stays on.
void bScholenOKClick(EventGegevens& e, Dialogen& dlg);

// Copies the grid into the school slots by position: row r becomes slot r. A number that does not
// parse leaves the slot's number as it was. Nothing else is derived again, except the school filter
// list, which follows the slots so that its entries keep naming the school they filter on.
void ScholenWijzigingenDoorvoeren(EventGegevens& e, Dialogen& dlg);
