/*
 * Holds the Event settings panel's commands. bInstellingenOKClick accepts the settings, lays the
 * window out again and applies a change in the number of categories, restoring the whole Event
 * when that change throws TervalindoFout. MenuEventClick uses the panel flags to choose between
 * opening and accepting.
 */
#include "EventInstellingenPaneel.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
#include "Fout.h"
#include "Instellingen.h"
#include "Layout.h"

void bInstellingenOKClick(EventGegevens& e, Dialogen& dlg) {
    // A new number of categories can fail half-way (more than 50 schools): then nothing may have changed.
    const EventGegevens voor = e;
    if (!AccepteerInstellingen(e, dlg)) return;
    VerwerkInstellingenInLayout(e);
    if (e.CategorieGewijzigd) {
        try {
            CategoriewijzigingDoorvoeren(e);
        } catch (const TervalindoFout& fout) {
            e = voor;
            dlg.ShowMessage(QStringLiteral("Het aantal categorieën is niet gewijzigd:\n") + fout.Tekst());
            return;
        }
    }
    e.weergave.panelen.pEventInstellingen = false;
}

void MenuEventClick(EventGegevens& e, Dialogen& dlg) {
    Weergave::Panelen& p = e.weergave.panelen;
    // Large panels are cleared in every branch; an open schools panel is swapped for the settings
    // panel.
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
