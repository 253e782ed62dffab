#pragma once

class Dialogen;
struct EventGegevens;

// The Event settings: defaults, category presets and the acceptance of what the organiser typed
// into the settings panel (its grids and lists are data in EventGegevens).

void DefaultInstellingen(EventGegevens& e);

// Whether the defaults may replace the Event's settings: at once when the score table holds no player,
// otherwise only when the organiser agrees, since a later save would write them over the Event file.
bool DefaultwaardenToegestaan(const EventGegevens& e, Dialogen& dlg);

// "Kies defaultwaarden voor alles": DefaultInstellingen once that is allowed.
void bInstellingenDefaultClick(EventGegevens& e, Dialogen& dlg);

// Applies the category preset for the entry chosen in the number-of-categories list.
void cbInstellingenCategorieChange(EventGegevens& e);

// Validates the panel and stores it. Shows the first failing check's message and returns false.
// Sets e.CategorieGewijzigd when the number of categories changed. Fewer rounds than the score table
// holds results for are only accepted after a question naming those rounds.
bool AccepteerInstellingen(EventGegevens& e, Dialogen& dlg);

// The settings grids show the stored settings: one tournament row, all category rows (rows past
// Ncategorieen emptied), the four point values.
void ToernooiNaarGrid(EventGegevens& e, int t);
void CategorieenNaarGrid(EventGegevens& e);
void PuntenNaarGrid(EventGegevens& e);
