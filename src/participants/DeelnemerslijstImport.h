#pragma once

class Dialogen;
struct EventGegevens;

// "Bestand" > "Import" > "Deelnemerslijst": reads a participant list file into the participant list,
// offers to assign tournaments, lot numbers and school numbers where they were left blank, sorts the
// list by tournament and lot, and on request builds the schools, the score table and the tournaments
// from it. A capacity that would be exceeded ends the command with "Fout bij importeren van
// Deelnemerslijst"; the steps before it stay done.
void MenuImportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg);
