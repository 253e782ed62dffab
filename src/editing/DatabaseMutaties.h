#pragma once

struct EventGegevens;

// Ends every move, renumbering and change of players in the score table: participants (with the
// participant list), schools and tournament blocks are derived again, in that order.
void DatabaseMutatiesVerwerken(EventGegevens& e);
