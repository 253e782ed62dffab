#pragma once

class Dialogen;
struct EventGegevens;

// The Event settings: defaults, category presets and the acceptance of what the organiser typed
// into the settings panel (its grids and lists are data in EventGegevens).

void DefaultInstellingen(EventGegevens& e);

// Applies the category preset for the entry chosen in the number-of-categories list.
void cbInstellingenCategorieChange(EventGegevens& e);

// Validates the panel and stores it. Shows the first failing check's message and returns false.
// Sets e.CategorieGewijzigd when the number of categories changed.
bool AccepteerInstellingen(EventGegevens& e, Dialogen& dlg);

// The settings grids show the stored settings: one tournament row, all category rows (rows past
// Ncategorieen emptied), the four point values.
void ToernooiNaarGrid(EventGegevens& e, int t);
void CategorieenNaarGrid(EventGegevens& e);
void PuntenNaarGrid(EventGegevens& e);
