#pragma once

#include <QString>

struct EventGegevens;

// Lays out the school standings table and switches its panel between the compact ("Beknopt")
// and the extended layout; knoptekst is the caption the toggle button shows now.
void StandenLayoutMaken(EventGegevens& e, const QString& knoptekst);
