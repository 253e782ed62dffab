/*
 * Shows and hides the participants panel and passes sorting and searching to shared helpers;
 * opening first clears the large panels so that only one covers the window.
 */
#include "DeelnemersPaneelOpdrachten.h"

#include "Afleidingen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "RijOperaties.h"
#include "Sorteren.h"

void MenuDeelnemersClick(EventGegevens& e, Dialogen& dlg) {
    Weergave::Panelen& p = e.weergave.panelen;
    p.WisAlleGrotePanels();
    if (p.pDeelnemers) {
        bDeelnemersOKClick(e);
        return;
    }
    p.pDeelnemers = true;
    // Setting ItemIndex to 0 ("Volgnr (ID)") does not call cbDeelnemersSorterenChange, so the rows
    // keep their order.
    if (HeeftSpelers(e))
        e.weergave.cbDeelnemersSorteren.ItemIndex = 0;
    else
        GeenBestandTochDoorgaan(e, dlg, false);
}

void bDeelnemersOKClick(EventGegevens& e) {
    e.weergave.panelen.pDeelnemers = false;
}

void cbDeelnemersSorterenChange(EventGegevens& e) {
    SorteerDeelnemers(e, DeelnemersSorteersleutel(e.weergave.cbDeelnemersSorteren.ItemIndex));
}

void eDeelnemersZoekenKeyPress(EventGegevens& e, Dialogen& dlg, const QString& ZoekStr) {
    if (ZoekStr.isEmpty()) return;
    ZoekVeldInStringGrid(e.sgDeelnemers, ZoekStr, dlg);
}
