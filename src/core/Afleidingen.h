#pragma once

#include <QString>

struct EventGegevens;

// Values derived from the score table. They never report: a cell that does not parse adds nothing.

// Finds the tournament blocks: Toernooien[t].Rij1, RijN and Nspelers (entry 0 for a leading block of
// players with TRN "0"), and refills the tournament filter list.
void BepaalToernooienUitDatabase(EventGegevens& e);

// Rewrites the SCORE cell of every row with an ID from its results ("1" = 1, "½" = ½).
void BepaalScoresUitDatabase(EventGegevens& e);

// RondenCompleet[t]: the leading rounds in which every player of tournament t has a result;
// entry 0 the rounds complete in every tournament that has players.
void BepaalRondenCompleet(EventGegevens& e);

// Whether any row of the score table holds a player. Not row 1 alone: with the fixed 100-row blocks
// of a Sevilla or text import, tournament 1 may have no players while the others do.
bool HeeftSpelers(const EventGegevens& e);

// The first tournament whose Afk or Naam equals the text exactly; 0 when none does.
int BepaalToernooinrUitAfkOfNaam(const EventGegevens& e, const QString& AfkOfNaam);

// The category number for a CAT text: the first category whose Afk or Naam it is (also after a
// leading "Cat "), else by its first letter G 1, M 2, K 3, the empty text 1; 0 when nothing fits.
int BepaalCatnrUitCat(const EventGegevens& e, const QString& Catstr);
