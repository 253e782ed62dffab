/*
 * Keeps the score table and its related grids in line with the stored settings. The score table
 * for N rounds has 3N+13 columns, laid out by the Kol functions. ScoretabelNaarAantalRonden moves
 * existing cells to their columns for a new round count. ScoretabelKoppenEnBreedtes derives N from
 * the column count, so it must run after the resize. VerwerkInstellingenInLayout runs all steps in
 * order after settings are loaded or accepted.
 */
#include "Layout.h"

#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "StandenLayout.h"

#include <algorithm>

int ScoretabelRijenVolgensLayout(const EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const TToernooi& laatste = e.Toernooien[e.Ntoernooien];
    // The last tournament's block as last derived, when it really is a block of this table.
    if (laatste.Nspelers > 0 && laatste.Rij1 >= 1 && laatste.Rij1 <= laatste.RijN && laatste.RijN < db.RowCount() &&
        !db.Cells(Kol::Deelnemer, laatste.RijN).isEmpty())
        return laatste.RijN + 2;
    // Otherwise (a tournament without players yet, or no tournaments at all) keep every player row.
    int laatsteSpeler = 0;
    // Scans from the bottom for the last player. With none, 2 rows remain.
    for (int r = db.RowCount() - 1; r >= 1; --r) {
        if (!db.Cells(Kol::Deelnemer, r).isEmpty()) {
            laatsteSpeler = r;
            break;
        }
    }
    return laatsteSpeler + 2;
}

namespace {

// The number of rounds a score table of this many columns is laid out for; 0 when none.
int RondenVanKolommen(int kolommen) {
    // Example: 34 columns give N = 7, and Kol::Aantal(7) is 34, so the result is 7. With 35
    // columns N is also 7, but 34 differs from 35, so the result is 0.
    const int N = (kolommen - 13) / 3;
    return (N >= 1 && Kol::Aantal(N) == kolommen) ? N : 0;
}

// The column a cell of a table for Noud rounds takes in one for N rounds; -1 when its round goes.
int KolomBijAantalRonden(int kol, int Noud, int N) {
    // Example with Noud 7 and N 5: R7 (column 11) gives -1, Score 12 moves to 10, Punten column 16
    // (k = 1) moves to 14, PuntenTotaal 23 moves to 19, and WP 31 moves to 25.
    if (kol <= Kol::LOT) return kol;
    if (kol < Kol::Score(Noud)) return kol - 4 <= N ? kol : -1;
    if (kol <= Kol::Cat(Noud)) return kol - Noud + N;
    if (kol < Kol::PuntenTotaal(Noud)) {
        const int k = kol - Kol::Punten(Noud, 0);
        return k <= N ? Kol::Punten(N, k) : -1;
    }
    if (kol == Kol::PuntenTotaal(Noud)) return Kol::PuntenTotaal(N);
    if (kol < Kol::WP(Noud)) {
        const int k = kol - Kol::Tegenstander(Noud, 0);
        return k <= N ? Kol::Tegenstander(N, k) : -1;
    }
    return kol - Kol::WP(Noud) + Kol::WP(N);
}

} // namespace

void ScoretabelNaarAantalRonden(TekstTabel& db, int N) {
    const int oud = db.ColCount();
    const int nieuw = Kol::Aantal(N);
    if (oud == nieuw) return;
    const int Noud = RondenVanKolommen(oud);
    // Widened first so that every old cell can be read and every new cell written. Row 0, the
    // header, is not moved. When the old width is no known layout, only the width changes.
    db.setColCount(std::max(oud, nieuw));
    if (Noud > 0) {
        QList<QString> rij(nieuw);
        for (int r = 1; r < db.RowCount(); ++r) {
            rij.fill(QString());
            for (int kol = 0; kol < oud; ++kol) {
                const int doel = KolomBijAantalRonden(kol, Noud, N);
                if (doel >= 0) rij[doel] = db.Cells(kol, r);
            }
            // Columns past the new width are blanked before they are dropped.
            for (int kol = 0; kol < db.ColCount(); ++kol)
                db.setCells(kol, r, kol < nieuw ? rij[kol] : QString());
        }
    }
    db.setColCount(nieuw);
}

QList<int> VervallendeRondenMetUitslag(const TekstTabel& db, int N) {
    QList<int> ronden;
    // Only rounds the current table has are checked, so when N is at least the old count the list
    // stays empty.
    for (int k = N + 1; k <= RondenVanKolommen(db.ColCount()); ++k) {
        for (int r = 1; r < db.RowCount(); ++r) {
            if (!db.Cells(Kol::Deelnemer, r).isEmpty() && !db.Cells(Kol::Resultaat(k), r).isEmpty()) {
                ronden << k;
                break;
            }
        }
    }
    return ronden;
}

void ZetDeelnemerslijstRijen(EventGegevens& e, int gewenst) {
    TekstTabel& dl = e.sgDeelnemers;
    int laatste = 0;
    for (int r = dl.RowCount() - 1; r >= 1; --r) {
        bool gevuld = false;
        for (int k = 0; k < dl.ColCount() && !gevuld; ++k) gevuld = !dl.Cells(k, r).isEmpty();
        if (gevuld) {
            laatste = r;
            break;
        }
    }
    // Keeps one blank row after the last filled row.
    dl.setRowCount(std::max(gewenst, laatste + 2));
}

void ScoretabelKoppenEnBreedtes(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    // Taken from the column count, so this must run after ScoretabelNaarAantalRonden.
    const int N = (db.ColCount() - 13) / 3;
    auto zet = [&](int kol, const QString& kop, int breedte) {
        db.setCells(kol, 0, kop);
        // Width -1 is passed on as it is, without scaling.
        db.setColWidth(kol, breedte < 0 ? -1 : e.Schaal(breedte));
    };
    zet(Kol::ID, "ID", 60);
    zet(Kol::Deelnemer, "DEELNEMER", 180);
    zet(Kol::MV, "M/V", 35);
    zet(Kol::TRN, "TRN", 40);
    zet(Kol::LOT, "LOT", 40);
    for (int k = 1; k <= N; ++k) {
        zet(Kol::Resultaat(k), "R" + QString::number(k), 40);
        // Result and points columns of a round share the header "R k".
        zet(Kol::Punten(N, k), "R" + QString::number(k), 40);
        zet(Kol::Tegenstander(N, k), "T" + QString::number(k), -1);
    }
    zet(Kol::Score(N), "SCORE", 50);
    zet(Kol::Schoolnaam(N), "SCHOOLNAAM", 180);
    zet(Kol::Snr(N), "S-NR", 50);
    zet(Kol::Cat(N), "CAT", 40);
    zet(Kol::PuntenTotaal(N), "PUNTEN", 60);
    zet(Kol::WP(N), "WP", 40);
    zet(Kol::SB(N), "SB", 40);
    zet(Kol::PS(N), "PS", 40);
}

void VerwerkInstellingenInLayout(EventGegevens& e) {
    Weergave& w = e.weergave;

    // 1
    const int programma = w.cbInstellingenProgramma.Items.indexOf(e.Event.Indelingsprogramma);
    if (programma >= 0) w.cbInstellingenProgramma.ItemIndex = programma;

    // 2-4
    VulToernooiFilter(e);
    VulCategorieFilter(e);
    VulSchoolFilter(e);

    // 5-7
    for (int t = 1; t <= e.Ntoernooien; ++t) ToernooiNaarGrid(e, t);
    CategorieenNaarGrid(e);
    PuntenNaarGrid(e);

    // 8
    Keuzelijst& sg = w.cbInstellingenSchoolgenoten;
    // Example with Nronden 7: "Nooit", then "Vanaf ronde 7" down to "Vanaf ronde 1". A stored
    // "Vanaf ronde 5" selects index 3, and unknown text keeps index 0.
    sg.Items = QStringList{QStringLiteral("Nooit")};
    sg.ItemIndex = 0;
    if (e.Event.Schoolgenoten == sg.Items[0]) sg.ItemIndex = 0;
    for (int k = e.Nronden; k >= 1; --k) {
        sg.Items << QStringLiteral("Vanaf ronde %1").arg(k);
        if (sg.Items.last() == e.Event.Schoolgenoten) sg.ItemIndex = sg.Items.size() - 1;
    }

    // 9: the score table
    TekstTabel& db = e.sgDatabase;
    // Rows are set first, then the columns, then the headers.
    db.setRowCount(ScoretabelRijenVolgensLayout(e));
    ScoretabelNaarAantalRonden(db, e.Nronden);
    ScoretabelKoppenEnBreedtes(e);

    // 10
    StandenLayoutMaken(e, w.bStandenUitgebreid);

    // 11
    ZetDeelnemerslijstRijen(e, std::max(e.Ndeelnemers + 2, 52));

    const TekstTabel& sgT = e.sgInstellingenToernooien;
    // 12: the tournament list of the individual standings copies the first three settings columns
    TekstTabel& lijst = e.sgIndivToernooienLijst;
    lijst.setRowCount(sgT.RowCount());
    lijst.setColCount(3);
    int breedte = 10;
    for (int k = 0; k < 3; ++k) {
        lijst.setColWidth(k, sgT.ColWidth(k));
        breedte += sgT.ColWidth(k);
        for (int r = 0; r < sgT.RowCount(); ++r) lijst.setCells(k, r, sgT.Cells(k, r));
    }
    // 10 plus the three copied column widths.
    w.sgIndivToernooienLijstBreedte = breedte;
}
