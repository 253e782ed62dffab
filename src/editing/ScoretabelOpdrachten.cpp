#include "ScoretabelOpdrachten.h"

#include "Afleidingen.h"
#include "DatabaseMutaties.h"
#include "DeelnemersUitDatabase.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "RijOperaties.h"

const QString KiesEerstEenSpeler = QStringLiteral("Kies eerst een speler in de Totaal-scoretabel.");

namespace {

bool IsSpelerRij(const TekstTabel& db, int r) {
    return r >= 1 && r < db.RowCount() && !db.Cells(Kol::Deelnemer, r).isEmpty();
}

// True when the selected row is a player row; otherwise tells the organiser to choose one.
bool SpelerGekozen(EventGegevens& e, Dialogen& dlg) {
    if (IsSpelerRij(e.sgDatabase, e.sgDatabase.Row)) return true;
    dlg.ShowMessage(KiesEerstEenSpeler);
    return false;
}

void Verschuif(EventGegevens& e, Dialogen& dlg, int stap) {
    TekstTabel& db = e.sgDatabase;
    const int Row = db.Row;
    // Tested first, so the heading row (its R1 cell holds "R1") is refused with this message too.
    if (Row >= 0 && Row < db.RowCount() && !db.Cells(Kol::Resultaat(1), Row).isEmpty()) {
        dlg.ShowMessage(
            QStringLiteral("Er zijn al ronden gespeeld,\nspeler verplaatsen daarom niet meer mogelijk."));
        return;
    }
    if (!SpelerGekozen(e, dlg)) return;
    int buur = Row + stap;
    while (buur >= 1 && buur < db.RowCount() && db.Cells(Kol::Deelnemer, buur).isEmpty())
        buur += stap;
    if (IsSpelerRij(db, buur)) {
        db.WisselStringGridRows(Row, buur);
        // Tournament and lot number belong to the place: the two players trade them.
        for (int k : {Kol::TRN, Kol::LOT}) {
            const QString hier = db.Cells(k, Row);
            db.setCells(k, Row, db.Cells(k, buur));
            db.setCells(k, buur, hier);
        }
        db.Row = buur;
    }
    DatabaseMutatiesVerwerken(e);
}

// Every row of the tournament's TRN text gets its distance from the first such row plus one.
void Hernummer(TekstTabel& db, const QString& trn) {
    if (trn.isEmpty()) return;
    int F = -1;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::Deelnemer, r).isEmpty() || db.Cells(Kol::TRN, r) != trn) continue;
        if (F < 0) F = r;
        db.setCells(Kol::LOT, r, QString::number(r - F + 1));
    }
}

} // namespace

void bDatabaseBewerkenUpClick(EventGegevens& e, Dialogen& dlg) {
    Verschuif(e, dlg, -1);
}

void bDatabaseBewerkenDownClick(EventGegevens& e, Dialogen& dlg) {
    Verschuif(e, dlg, +1);
}

void bDatabaseBewerkenMinClick(EventGegevens& e, Dialogen& dlg) {
    TekstTabel& db = e.sgDatabase;
    if (!SpelerGekozen(e, dlg)) return;
    const int Row = db.Row;
    QString vraag = QStringLiteral("Deze speler op Afwezig zetten?");
    if (!db.Cells(Kol::Resultaat(1), Row).isEmpty())
        vraag += QStringLiteral("\nLET OP: Deze speler heeft al ronden gespeeld.");
    if (VraagJaNee(dlg, vraag) != mrYes) return;
    for (int k = 1; k <= e.Nronden; ++k)
        db.setCells(Kol::Resultaat(k), Row, QStringLiteral("x"));
}

void bDatabaseBewerkenPlusClick(EventGegevens& e, Dialogen& dlg, DeelnemerMutatie& m,
                                const MutatieTonen& tonen) {
    TekstTabel& db = e.sgDatabase;
    const int Row = db.Row;
    if (Row < 1 || Row >= db.RowCount()) {
        dlg.ShowMessage(KiesEerstEenSpeler);
        return;
    }
    if (VraagJaNee(dlg, QStringLiteral("Hier een speler invoegen?")) != mrYes) return;
    const int deelnemersVooraf = e.Ndeelnemers;

    db.setRowCount(db.RowCount() + 1);
    for (int r = db.RowCount() - 1; r > Row; --r)
        db.WisselStringGridRows(r, r - 1);

    // The new player takes the lot number of its place; the players after it in the block move up one.
    int r = Row;
    while (r + 1 < db.RowCount() && !db.Cells(Kol::LOT, r + 1).isEmpty()) {
        db.setCells(Kol::LOT, r, db.Cells(Kol::LOT, r + 1));
        ++r;
    }
    int vorige = 0;
    db.setCells(Kol::LOT, r,
                r - 1 >= 1 && IsHeelGetal(db.Cells(Kol::LOT, r - 1), &vorige) ? QString::number(vorige + 1)
                                                                              : QStringLiteral("0"));

    db.setCells(Kol::ID, Row, QStringLiteral("????????"));
    db.setCells(Kol::Deelnemer, Row, QStringLiteral("Nieuwe speler"));
    db.setCells(Kol::Score(e.Nronden), Row, EenDecimaal(0));
    const int bron = IsSpelerRij(db, Row - 1) ? Row - 1 : Row + 1;
    db.setCells(Kol::TRN, Row, db.Cells(Kol::TRN, bron));
    // The dialog may move the player to another block: it needs the blocks as they now are.
    BepaalToernooienUitDatabase(e);

    db.Row = Row;
    sgDatabaseDblClick(e, dlg, m, tonen);

    // The dialog may have moved the row; the new player is the one still without an ID.
    int nieuw = db.Cells(Kol::ID, Row) == QStringLiteral("????????") ? Row : -1;
    for (int rij = 1; rij < db.RowCount() && nieuw < 0; ++rij)
        if (db.Cells(Kol::ID, rij) == QStringLiteral("????????")) nieuw = rij;
    if (nieuw > 0) {
        int Snr = 0;
        for (int s = 1; s <= e.Nscholen; ++s)
            if (QString::number(e.Scholen[s].Snr) == db.Cells(Kol::Snr(e.Nronden), nieuw)) {
                Snr = e.Scholen[s].Snr;
                break;
            }
        // Counted from the participants before the insertion, whether or not the dialog derived them again.
        e.Ndeelnemers = deelnemersVooraf + 1;
        const QString id = QString::number(Snr) + QString::number(e.Ndeelnemers + 1000);
        db.setCells(Kol::ID, nieuw, id);
        dlg.ShowMessage(QStringLiteral("Nieuwe speler toegevoegd met ID = ") + id);
    }
    BepaalDeelnemersUitDatabase(e, true);
    BepaalToernooienUitDatabase(e);
}

void bDatabaseHernummerenClick(EventGegevens& e, Dialogen& dlg) {
    TekstTabel& db = e.sgDatabase;
    // On the heading row T is its caption "TRN", which names no tournament.
    const QString T = db.Row >= 0 && db.Row < db.RowCount() ? db.Cells(Kol::TRN, db.Row) : QString();
    bool alle = true;
    if (!T.isEmpty() && T != QStringLiteral("0")) {
        const int antwoord = dlg.MijnMessageDlg(
            QStringLiteral("Welk(e) toernooi(en) hernummeren?"), DlgType::Bevestiging,
            DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel,
            {QStringLiteral("Allemaal"), QStringLiteral("Alleen ") + T, QStringLiteral("Annuleren")},
            QStringLiteral("Hernummeren"));
        if (antwoord != mrYes && antwoord != mrNo) return;
        alle = antwoord == mrYes;
    } else if (VraagJaNee(dlg, QStringLiteral("Alle toernooien hernummeren")) != mrYes) {
        return;
    }

    if (alle) {
        for (int t = 1; t <= e.Ntoernooien; ++t)
            Hernummer(db, e.Toernooien[t].Afk);
    } else {
        // A TRN text that names no tournament still means the rows carrying that text.
        const int t = BepaalToernooinrUitAfkOfNaam(e, T);
        Hernummer(db, t > 0 ? e.Toernooien[t].Afk : T);
    }
    DatabaseMutatiesVerwerken(e);
    dlg.ShowMessage(alle ? QStringLiteral("Lotnrs in alle Toernooien hernummerd")
                         : QStringLiteral("Lotnrs in Toernooi ") + T + QStringLiteral(" hernummerd"));
}

void eZoekInDatabaseKeyPress(EventGegevens& e, Dialogen& dlg, const QString& tekst) {
    ZoekVeldInStringGrid(e.sgDatabase, tekst, dlg);
}
