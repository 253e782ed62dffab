#pragma once

class Dialogen;
struct EventGegevens;

// "Bestand" > "Export" > "Deelnemerslijst": after a question, writes the participant list (no
// heading line) to the Event name followed by "_Deelnemerslijst.csv" in ToernooienDir. A character
// of the Event name that no file name can hold ("/") becomes "_", so the file stays in that folder.
void MenuExportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg);

// "Bestand" > "Export" > "Deelnemerslijstsjabloon": after a question, writes the template.
void MenuExportSjabloonClick(EventGegevens& e, Dialogen& dlg);

// Writes "DeelnemerslijstSjabloon.csv" in ToernooienDir; false when that failed.
bool GenereerLedenlijstSjabloon(const EventGegevens& e);

// At a start in the FULL mode: offers the template when ToernooienDir has none yet.
void SjabloonAanbiedenBijStart(const EventGegevens& e, Dialogen& dlg);
