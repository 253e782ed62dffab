/*
 * Walks the score table from row 1 and turns every row with a name into the next entry of Spelers,
 * so players are numbered in table order and empty separator rows are skipped. Ndeelnemers becomes
 * their count. When asked, the participant list is then rewritten from those players. Columns
 * after LOT are found through Nronden, because the school, score, category and points columns move
 * with the number of rounds.
 */
#include "DeelnemersUitDatabase.h"

#include "Afleidingen.h"
#include "Deelnemernummer.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Getallen.h"
#include "Kolommen.h"

void BepaalDeelnemersUitDatabase(EventGegevens& e, bool OokDeelnemerslijstVullen) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    int Nd = 0;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
        // Checked before counting, so the 1801st named row throws while Spelers holds 1800 and
        // Ndeelnemers still has its old value.
        if (Nd == MaxDeelnemers)
            throw TervalindoFout(QStringLiteral("Meer dan %1 deelnemers").arg(MaxDeelnemers));
        ++Nd;
        TSpeler& s = e.Spelers[Nd];
        s.IDstr = db.Cells(Kol::ID, r);
        s.Naam = db.Cells(Kol::Deelnemer, r);
        s.MV = db.Cells(Kol::MV, r);
        // The score table gives no group here, so every player gets group 0, and the refilled list
        // shows "0".
        s.Groep = 0;
        s.Tnr = BepaalToernooinrUitAfkOfNaam(e, db.Cells(Kol::TRN, r));
        s.Lotnr = LeesHeelGetal(db.Cells(Kol::LOT, r), 0);
        s.School = db.Cells(Kol::Schoolnaam(N), r);
        s.Snr = LeesHeelGetal(db.Cells(Kol::Snr(N), r), 0);
        s.Score = db.Cells(Kol::Score(N), r);
        s.Cat = db.Cells(Kol::Cat(N), r);
        s.Punten = LeesHeelGetal(db.Cells(Kol::PuntenTotaal(N), r), 0);
        s.Dnr = Deelnemernummer(s.Tnr, s.Lotnr);
    }
    e.Ndeelnemers = Nd;

    // With no players found, the participant list keeps whatever it held.
    if (!OokDeelnemerslijstVullen || Nd == 0) return;
    TekstTabel& dl = e.sgDeelnemers;
    // Row 0 is the heading, rows 1..Nd the players, and one row follows them.
    dl.setRowCount(Nd + 2);
    for (int r = 1; r <= Nd; ++r) {
        const TSpeler& s = e.Spelers[r];
        dl.setCells(DlKol::ID, r, s.IDstr);
        dl.setCells(DlKol::Deelnemer, r, s.Naam);
        dl.setCells(DlKol::MV, r, s.MV);
        dl.setCells(DlKol::GRP, r, QString::number(s.Groep));
        dl.setCells(DlKol::TRN, r, s.Tnr > 0 ? e.Toernooien[s.Tnr].Afk : QString());
        // When Dnr is not negative, its last two digits are written as LOT, e.g. Dnr 305 gives 5.
        // Otherwise the lot number read from the table is written.
        dl.setCells(DlKol::LOT, r, QString::number(s.Dnr >= 0 ? s.Dnr % 100 : s.Lotnr));
        dl.setCells(DlKol::Schoolnaam, r, s.School);
        dl.setCells(DlKol::Snr, r, QString::number(s.Snr));
        dl.setCells(DlKol::Cat, r, s.Cat);
    }
    // The row after the last participant stays empty, whatever the list held before.
    dl.wisRij(Nd + 1);
}
