#pragma once

#include "Kolommen.h"

#include <QString>

struct EventGegevens;

// The width of a column of the school standings table at 100 %.
int StandenKolomBreedte(int kol);

// Lays out the school standings table and switches its panel between the compact ("Beknopt")
// and the extended layout; knoptekst is the caption the toggle button shows now.
void StandenLayoutMaken(EventGegevens& e, const QString& knoptekst);
