/*
 * Panel commands for the individual standings. Opening the panel ranks the tournament in the
 * list's selected row through BerekenStandIndividueel and names it in the label. Closing only
 * clears the panel flag.
 */
#include "IndividueelOpdrachten.h"

#include "Afleidingen.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "StandIndividueel.h"

void MenuIndividueelClick(EventGegevens& e, Dialogen& dlg) {
    Weergave& w = e.weergave;
    if (w.panelen.pIndividueel) {
        w.panelen.pIndividueel = false;
        return;
    }
    w.panelen.WisAlleGrotePanels();
    w.panelen.pIndividueel = true;
    // Row 0 is the list's heading, so tournaments 1..Ntoernooien take rows 1..Ntoernooien.
    e.sgIndivToernooienLijst.setRowCount(e.Ntoernooien + 1);
    // The label stays hidden until a ranking succeeds.
    w.lIndividueelKlassementZichtbaar = false;
    if (HeeftSpelers(e))
        sgIndivToernooienLijstClick(e, dlg);
    else
        GeenBestandTochDoorgaan(e, dlg, false);
}

void sgIndivToernooienLijstClick(EventGegevens& e, Dialogen& dlg) {
    const int Tnr = e.sgIndivToernooienLijst.Row;
    // The heading row and rows past the last tournament rank nothing.
    if (Tnr < 1 || Tnr > e.Ntoernooien) return;
    try {
        BerekenStandIndividueel(e, Tnr);
    } catch (const TervalindoFout& fout) {
        // On a bad number the error text is shown and the label is not updated. The table keeps
        // whatever was written before the throw.
        dlg.ShowMessage(QString::fromStdString(fout.what()));
        return;
    }
    Weergave& w = e.weergave;
    w.lIndividueelKlassement = QStringLiteral("Individueel klassement van toernooi ") + QString::number(Tnr) +
                               QStringLiteral(":  ") + e.Toernooien[Tnr].Naam;
    w.lIndividueelKlassementZichtbaar = true;
}

void bIndividueelOKClick(EventGegevens& e) {
    e.weergave.panelen.pIndividueel = false;
}
