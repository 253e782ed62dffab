#pragma once

class Dialogen;
struct EventGegevens;

// "Bestand" > "Import" > "Deelnemerslijst": reads a participant list file into the participant list,
// offers to assign tournaments, lot numbers and school numbers where they were left blank, sorts the
// list by tournament and lot, and on request builds the schools, the score table and the tournaments
// from it. A list that is not valid or a capacity that would be exceeded ends the command with its
// message and a second line saying what was found where; the participant list and the Event are then
// left as they were.
void MenuImportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg);
