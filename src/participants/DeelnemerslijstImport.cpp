#include "DeelnemerslijstImport.h"

#include "Afleidingen.h"
#include "DeelnemerslijstBestand.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
#include "Fout.h"
#include "Layout.h"
#include "ScholenUitDatabase.h"
#include "Sorteren.h"
#include "TekstBestand.h"
#include "Toewijzen.h"

#include <QFileInfo>

namespace {

void Importeer(EventGegevens& e, Dialogen& dlg, const QStringList& regels, int kopregel) {
    const GevuldeVelden gevuld = LeesDeelnemerregels(e, regels, kopregel);
    const int gelezen = e.Ndeelnemers;

    BepaalDeelnemersUitDeelnemerslijst(e);
    if (!gevuld.TnrsGevuld || !gevuld.LotnrsGevuld) {
        if (VraagJaNee(dlg, QStringLiteral(
                                "Toernooien en lotnummers automatisch toewijzen vanuit Deelnemerslijst?")) ==
            mrYes)
            ToernooienEnLotnrsToewijzen(e);
    }
    if (!gevuld.SnrsGevuld) {
        if (VraagJaNee(dlg, QStringLiteral("Schoolnummers automatisch toewijzen vanuit Deelnemerslijst?")) ==
            mrYes)
            SchoolnrsToewijzen(e);
    }

    Weergave& w = e.weergave;
    w.cbDeelnemersSorteren.ItemIndex = 2;
    SorteerDeelnemers(e, QStringLiteral("TRN"));

    const QString vraag =
        QStringLiteral("Deelnemerslijst geïmporteerd (") + QString::number(gelezen) +
        QStringLiteral(" deelnemers) nu overige Event-gegevens (opnieuw) hieruit bepalen?\n") +
        QStringLiteral("LET OP: evt. reeds ingevulde Event-gegevens worden hierbij overschreven.");
    if (VraagJaNee(dlg, vraag) == mrYes) {
        BepaalScholenUitDeelnemerslijst(e);
        VulDatabaseUitDeelnemerslijst(e);
        VulEventUitDeelnemerslijst(e);
        BepaalScholenUitDatabase(e);
        w.cbScholenSorteren.ItemIndex = 1;
        BepaalToernooienUitDatabase(e);
        VerwerkInstellingenInLayout(e);
    }

    BepaalDeelnemersUitDeelnemerslijst(e);
    w.cbDeelnemersSorteren.ItemIndex = 0;
}

} // namespace

void MenuImportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg) {
    e.weergave.panelen.pDeelnemers = true;

    QString pad;
    if (!dlg.OpenBestand(QStringLiteral("Deelnemerslijst importeren"), e.ToernooienDir, QString(),
                         QStringLiteral("Deelnemerslijst (*.csv);;Alle bestanden (*)"), pad))
        return;

    QStringList regels;
    if (!LeesTekstbestand(pad, regels)) {
        dlg.ShowMessage(QStringLiteral("Fout bij importeren van Deelnemerslijst"));
        return;
    }
    const int kopregel = ZoekKopregel(regels);
    if (kopregel < 0) {
        dlg.ShowMessage(QStringLiteral("Geen geldige ledenlijst, gebruik het Ledenlijst-sjabloon"));
        return;
    }

    e.BestandsDir = QFileInfo(pad).absolutePath();
    try {
        Importeer(e, dlg, regels, kopregel);
    } catch (const TervalindoFout&) {
        dlg.ShowMessage(QStringLiteral("Fout bij importeren van Deelnemerslijst"));
    }
}
