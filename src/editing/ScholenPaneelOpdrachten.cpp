/*
 * Shows and hides the schools panel, sorts its grid and runs its edit mode. The button's caption
 * is itself the mode: "Wijzigen" means read-only and "Wijzigingen doorvoeren" means editable. Both
 * bScholenWijzigenClick and bScholenOKClick test it. Applying copies the grid into the school
 * slots and rebuilds the school filter.
 */
#include "ScholenPaneelOpdrachten.h"

#include "Afleidingen.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Sorteren.h"

#include <algorithm>

namespace {

// These must match the captions exactly, including Weergave's initial "Wijzigen", or the mode test
// fails.
const QString kWijzigen = QStringLiteral("Wijzigen");
const QString kDoorvoeren = QStringLiteral("Wijzigingen doorvoeren");

// A text that is not a whole number leaves waarde unchanged.
void LeesGetal(const QString& tekst, int& waarde) {
    int gelezen = 0;
    if (IsHeelGetal(tekst, &gelezen)) waarde = gelezen;
}

} // namespace

void MenuScholenClick(EventGegevens& e, Dialogen& dlg) {
    Weergave::Panelen& p = e.weergave.panelen;
    p.WisAlleGrotePanels();
    if (p.pScholen) {
        p.pScholen = false;
        return;
    }
    p.pScholen = true;
    if (HeeftSpelers(e)) {
        // Item 1 is "Schoolnr", the entry that matches the "S-NR" key used here.
        e.weergave.cbScholenSorteren.ItemIndex = 1;
        SorteerScholen(e, QStringLiteral("S-NR"));
    } else {
        GeenBestandTochDoorgaan(e, dlg, false);
    }
}

void cbScholenSorterenChange(EventGegevens& e) {
    SorteerScholen(e, ScholenSorteersleutel(e.weergave.cbScholenSorteren.ItemIndex));
}

void bScholenWijzigenClick(EventGegevens& e, Dialogen& dlg) {
    Weergave& w = e.weergave;
    if (w.bScholenWijzigen == kWijzigen) {
        w.bScholenWijzigen = kDoorvoeren;
        w.sgScholenBewerkbaar = true;
        return;
    }
    w.bScholenWijzigen = kWijzigen;
    w.sgScholenBewerkbaar = false;
    ScholenWijzigingenDoorvoeren(e, dlg);
}

void bScholenOKClick(EventGegevens& e, Dialogen& dlg) {
    // Only the edit mode asks; answering no still hides the panel and discards nothing from the
    // grid.
    if (e.weergave.bScholenWijzigen == kDoorvoeren &&
        VraagJaNee(dlg, QStringLiteral("Wijzigingen doorvoeren?")) == mrYes)
        ScholenWijzigingenDoorvoeren(e, dlg);
    e.weergave.panelen.pScholen = false;
}

void ScholenWijzigingenDoorvoeren(EventGegevens& e, Dialogen& dlg) {
    dlg.ShowMessage(QStringLiteral("Wijzigingen worden doorgevoerd"));
    const TekstTabel& sg = e.sgScholen;
    // With 50 schools the grid's last (empty) row has no slot; it is left out.
    const int laatste = std::min(sg.RowCount() - 1, MaxScholen);
    for (int r = 1; r <= laatste; ++r) {
        TSchool& school = e.Scholen[r];
        school.Naam = sg.Cells(0, r);
        LeesGetal(sg.Cells(1, r), school.Snr);
        LeesGetal(sg.Cells(2, r), school.Nspelers);
        school.Cat = sg.Cells(3, r);
    }
    VulSchoolFilter(e);
}
