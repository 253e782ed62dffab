/*
 * Builds a fresh Event in a fixed order: default settings first, then the grid layouts that read
 * them, then the score table layout.
 */
#include "Opstart.h"

#include "EventGegevens.h"
#include "Instellingen.h"
#include "Layout.h"
#include "TabelLayouts.h"

void EventAanmaken(EventGegevens& e) {
    DefaultInstellingen(e);
    MaakTabelLayoutsAan(e);
    VerwerkInstellingenInLayout(e);
}
