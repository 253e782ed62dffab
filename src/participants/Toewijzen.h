#pragma once

struct EventGegevens;

// Automatic numbering of an imported participant list whose organiser left fields blank.

// Groups 1..3 go to tournament 1 ("GR3"), group 4 to tournament 2 ("GR4"), group 5 to tournament 3
// ("GR5"); other groups keep the tournament their TRN names. Every participant then gets the next
// lot number of its tournament in table order, written into TRN and LOT. A participant without a
// tournament (group outside 1..5 and a TRN that names none) raises TervalindoFout.
void ToernooienEnLotnrsToewijzen(EventGegevens& e);

// Numbers the schools 1, 2, 3, .. in order of first appearance and writes the numbers into S-NR.
// A 51st school raises TervalindoFout.
void SchoolnrsToewijzen(EventGegevens& e);
