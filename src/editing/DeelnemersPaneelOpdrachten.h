#pragma once

#include <QString>

class Dialogen;
struct EventGegevens;

// The commands of the participants panel (pDeelnemers): the participant list with its sort list and
// search field. The cells themselves are edited in place.

// Menu "Deelnemers": closes the panel when it is shown; otherwise shows it with "Volgnr (ID)" chosen
// in the sort list (the rows keep their order), or says that there are no participants yet.
void MenuDeelnemersClick(EventGegevens& e, Dialogen& dlg);

// "X": hides the panel.
void bDeelnemersOKClick(EventGegevens& e);

// A choice in the sort list sorts the participant list by that entry's key.
void cbDeelnemersSorterenChange(EventGegevens& e);

// Enter in the search field: selects the next cell holding the text (an empty text does nothing).
void eDeelnemersZoekenKeyPress(EventGegevens& e, Dialogen& dlg, const QString& ZoekStr);
