#pragma once

#include <QString>

struct EventGegevens;

// The individual standings of one tournament in sgIndividueelToernooi. Scores and tie-breaks are
// computed in quarter points, so Sonneborn-Berger stays a whole number; decimal text only at the end.

// Steps A to D: copy, tie-breaks, rank, display. A SCORE, WP or SB text that is not a decimal number
// stops it with a TervalindoFout; what was written so far stays. Changes no panel or label, so the
// website can call it for every tournament.
void BerekenStandIndividueel(EventGegevens& e, int Tnr);

// The provisional table: the tournament's players in lot order with scores and tie-breaks in quarters.
void VulsgIndividueelToernooiVoorl(EventGegevens& e, int Tnr);
// Score, WP, SB, PS descending, then lot number ascending; rows without a player last.
void SorteerStandIndividueel(EventGegevens& e, int Tnr);
// Headings and quarter values turned into decimal text ("0.0", SB "0.00").
void VulsgIndividueelToernooiDef(EventGegevens& e, int Tnr);

// q quarter points as decimal text with the locale's separator and the given number of decimals (1
// or 2), halves rounded away from zero; the empty text for a negative value.
QString KwartenTekst(int q, int decimalen);
