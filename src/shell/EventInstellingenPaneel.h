#pragma once

class Dialogen;
struct EventGegevens;

// The commands of the Event settings panel that reach beyond the settings themselves.

// "X": accept the settings, lay the main window out again, carry a change of the number of
// categories through, and close the panel. A rejected panel stays open with its content.
void bInstellingenOKClick(EventGegevens& e, Dialogen& dlg);

// Menu "Event": opens the settings panel, or accepts it when it is open.
void MenuEventClick(EventGegevens& e, Dialogen& dlg);
