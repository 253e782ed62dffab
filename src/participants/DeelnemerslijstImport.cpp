#include "DeelnemerslijstImport.h"

#include "Afleidingen.h"
#include "DeelnemerslijstBestand.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Layout.h"
#include "ScholenUitDatabase.h"
#include "Sorteren.h"
#include "TekstBestand.h"
#include "Toewijzen.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kFout = QStringLiteral("Fout bij importeren van Deelnemerslijst");

// Room for every participant and as many lines again before the heading; no line the list needs comes
// near the length. A foreign file beyond these is refused before it is held in memory.
constexpr Leesgrenzen kGrenzen{2 * MaxDeelnemers, 16384};

// Participants that no tournament takes (TRN left empty and no automatic assignment) get TRN "0":
// together they form the block before the tournaments, and no player drops out of the score table.
// Their names, for the closing message; empty when every participant has a tournament.
QString ZonderToernooi(EventGegevens& e) {
    TekstTabel& dl = e.sgDeelnemers;
    QStringList namen;
    for (int r = 1; r <= e.Ndeelnemers; ++r) {
        const QString trn = dl.Cells(DlKol::TRN, r);
        if (!trn.trimmed().isEmpty() && trn != QLatin1String("0")) continue;
        dl.setCells(DlKol::TRN, r, QStringLiteral("0"));
        namen << dl.Cells(DlKol::Deelnemer, r);
    }
    if (namen.isEmpty()) return {};
    constexpr int kGenoemd = 10;
    QString melding =
        QStringLiteral("Deelnemers zonder toernooi: ") + namen.mid(0, kGenoemd).join(QStringLiteral(", "));
    if (namen.size() > kGenoemd) melding += QStringLiteral(" en nog %1 andere").arg(namen.size() - kGenoemd);
    return melding;
}

// While regelsOpVolgorde holds, participant row r is line regelnrs[r - 1] of the file, so a fault in
// a row can name its line; after sorting it names the participant's row.
void Importeer(EventGegevens& e, Dialogen& dlg, const QStringList& regels, int kopregel, QList<int>& regelnrs,
               bool& regelsOpVolgorde) {
    const GevuldeVelden gevuld = LeesDeelnemerregels(e, regels, kopregel, &regelnrs);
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
    const QString zonderToernooi = ZonderToernooi(e);

    Weergave& w = e.weergave;
    regelsOpVolgorde = false;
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
    if (!zonderToernooi.isEmpty()) dlg.ShowMessage(zonderToernooi);
}

} // namespace

void MenuImportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg) {
    e.weergave.panelen.pDeelnemers = true;

    QString pad;
    if (!dlg.OpenBestand(QStringLiteral("Deelnemerslijst importeren"), e.ToernooienDir, QString(),
                         QStringLiteral("Deelnemerslijst (*.csv);;Alle bestanden (*)"), pad))
        return;

    QStringList regels;
    QString waarom;
    if (!LeesTekstbestand(pad, regels, &waarom, kGrenzen)) {
        dlg.ShowMessage(kFout + '\n' + waarom);
        return;
    }
    const int kopregel = ZoekKopregel(regels, &waarom);
    if (kopregel < 0) {
        dlg.ShowMessage("Geen geldige ledenlijst, gebruik het Ledenlijst-sjabloon\n" + waarom);
        return;
    }
    // Counted before any row is written: the list holds no more than the participant records.
    const qsizetype deelnemers = std::count_if(regels.begin() + kopregel + 1, regels.end(),
                                               [](const QString& r) { return !IsLegeRegel(r); });
    if (deelnemers > MaxDeelnemers) {
        dlg.ShowMessage(kFout +
                        QStringLiteral("\nHet bestand bevat %1 regels met deelnemers; de Deelnemerslijst kan "
                                       "er %2 houden.")
                            .arg(deelnemers)
                            .arg(MaxDeelnemers));
        return;
    }

    // A failed import leaves the participant list and the Event as they were.
    EventGegevens voor = e;
    bool regelsOpVolgorde = true;
    QList<int> regelnrs;
    try {
        e.BestandsDir = QFileInfo(pad).absolutePath();
        Importeer(e, dlg, regels, kopregel, regelnrs, regelsOpVolgorde);
    } catch (const TervalindoFout& fout) {
        e = std::move(voor);
        QString plaats;
        if (fout.Rij() > 0)
            plaats = regelsOpVolgorde && fout.Rij() <= regelnrs.size()
                         ? QStringLiteral("Regel %1, ").arg(regelnrs[fout.Rij() - 1])
                         : QStringLiteral("Deelnemer %1, ").arg(fout.Rij());
        dlg.ShowMessage(kFout + '\n' + plaats + fout.Tekst());
    }
}
