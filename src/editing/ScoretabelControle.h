#pragma once

class Dialogen;
struct EventGegevens;

// "Controleren": after a question, three passes over the whole score table, each ending with its
// message. (1) The k-th block of player rows becomes tournament k, lot numbers 1, 2, 3, ... in row
// order. (2) School name, number and category from the school slots, matched by name first and by
// a non-zero number only when no name matches. (3) Round points, SCORE and PUNTEN from the results;
// a round without a result scores nothing. Participants and schools are not derived again.
// More than 18 blocks changes nothing and says so.
void bDatabaseControlerenClick(EventGegevens& e, Dialogen& dlg);
