/*
 * Menu commands that switch the help panel and clear the large panels.
 */
#include "Panelen.h"

#include "EventGegevens.h"

void MenuBestandClick(EventGegevens& e) {
    e.weergave.panelen.WisAlleGrotePanels();
}

void MenuHelpClick(EventGegevens& e) {
    Weergave::Panelen& p = e.weergave.panelen;
    // A second Help click only hides the manual and leaves the other panels as they are.
    if (p.sbHelp) {
        p.sbHelp = false;
        return;
    }
    p.WisAlleGrotePanels();
    p.sbHelp = true;
}

void bHelpOKClick(EventGegevens& e) {
    e.weergave.panelen.sbHelp = false;
}
