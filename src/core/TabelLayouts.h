#pragma once

struct EventGegevens;

// Lays out the grids of the main window once, when it is created: headings, widths (scaled to the
// screen), fixed rows and columns and starting row counts.
void MaakTabelLayoutsAan(EventGegevens& e);

// The individual standings table for N rounds: 3N + 10 columns with their headings and widths.
void IndividueelLayoutMaken(EventGegevens& e, int N);
