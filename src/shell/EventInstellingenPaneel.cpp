#include "EventInstellingenPaneel.h"

#include "EventGegevens.h"
#include "Instellingen.h"
#include "Layout.h"

void bInstellingenOKClick(EventGegevens& e, Dialogen& dlg) {
    if (!AccepteerInstellingen(e, dlg)) return;
    VerwerkInstellingenInLayout(e);
    // When e.CategorieGewijzigd, CategoriewijzigingDoorvoeren (participants) is called here: it
    // rebuilds the schools and the score table from the participant list for the new categories.
    e.weergave.panelen.pEventInstellingen = false;
}

void MenuEventClick(EventGegevens& e, Dialogen& dlg) {
    Weergave::Panelen& p = e.weergave.panelen;
    p.WisAlleGrotePanels();
    if (p.pScholen) {
        p.pScholen = false;
        p.pEventInstellingen = true;
    } else if (p.pEventInstellingen) {
        bInstellingenOKClick(e, dlg);
    } else {
        p.pEventInstellingen = true;
    }
}
