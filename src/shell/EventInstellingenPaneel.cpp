#include "EventInstellingenPaneel.h"

#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
#include "Instellingen.h"
#include "Layout.h"

void bInstellingenOKClick(EventGegevens& e, Dialogen& dlg) {
    if (!AccepteerInstellingen(e, dlg)) return;
    VerwerkInstellingenInLayout(e);
    if (e.CategorieGewijzigd) CategoriewijzigingDoorvoeren(e);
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
