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
    for (int r = db.RowCount() - 1; r >= 1; --r) {
        if (!db.Cells(Kol::Deelnemer, r).isEmpty()) {
            laatsteSpeler = r;
            break;
        }
    }
    return laatsteSpeler + 2;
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
    dl.setRowCount(std::max(gewenst, laatste + 2));
}

void ScoretabelKoppenEnBreedtes(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    const int N = (db.ColCount() - 13) / 3;
    auto zet = [&](int kol, const QString& kop, int breedte) {
        db.setCells(kol, 0, kop);
        db.setColWidth(kol, breedte < 0 ? -1 : e.Schaal(breedte));
    };
    zet(Kol::ID, "ID", 60);
    zet(Kol::Deelnemer, "DEELNEMER", 180);
    zet(Kol::MV, "M/V", 35);
    zet(Kol::TRN, "TRN", 40);
    zet(Kol::LOT, "LOT", 40);
    for (int k = 1; k <= N; ++k) {
        zet(Kol::Resultaat(k), "R" + QString::number(k), 40);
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
    sg.Items = QStringList{QStringLiteral("Nooit")};
    sg.ItemIndex = 0;
    if (e.Event.Schoolgenoten == sg.Items[0]) sg.ItemIndex = 0;
    for (int k = e.Nronden; k >= 1; --k) {
        sg.Items << QStringLiteral("Vanaf ronde %1").arg(k);
        if (sg.Items.last() == e.Event.Schoolgenoten) sg.ItemIndex = sg.Items.size() - 1;
    }

    // 9: the score table
    TekstTabel& db = e.sgDatabase;
    db.setRowCount(ScoretabelRijenVolgensLayout(e));
    db.setColCount(Kol::Aantal(e.Nronden));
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
    w.sgIndivToernooienLijstBreedte = breedte;
}
