#pragma once

struct EventGegevens;

// Menu commands that only decide which panels of the main window are shown.

// The "Bestand" menu is opened: the large panels make way for the score table.
void MenuBestandClick(EventGegevens& e);

// "Help" shows the manual, or hides it when it is shown.
void MenuHelpClick(EventGegevens& e);
void bHelpOKClick(EventGegevens& e);
