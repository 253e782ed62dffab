/*
 * Checks and rewrites the score table in place. Blokken first numbers each player row's block from
 * the layout alone. If there are more blocks than tournament slots, nothing is changed. Otherwise
 * the table is rewritten in three passes: tournaments and lot numbers, then school data from the
 * slots, then points. The last two use Nronden to find the columns after the rounds.
 */
#include "ScoretabelControle.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Rondeuitslag.h"

namespace {

// A row is a player when its Deelnemer cell is not empty; all other rows are separators.
bool IsSpeler(const TekstTabel& db, int r) {
    return !db.Cells(Kol::Deelnemer, r).isEmpty();
}

// The block number of every row (-1 for the empty rows between blocks). A block starts at the first
// player after one or more empty rows (the hidden spare rows of 100-row blocks are one separator);
// a leading block whose first row has TRN "0" is block 0.
QList<int> Blokken(const TekstTabel& db) {
    QList<int> blok(db.RowCount(), -1);
    int t = 0;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (!IsSpeler(db, r)) continue;
        if (r == 1)
            t = db.Cells(Kol::TRN, r) == QStringLiteral("0") ? 0 : 1;
        else if (!IsSpeler(db, r - 1))
            t += 1;
        blok[r] = t;
    }
    return blok;
}

void ToernooienEnLotnummers(EventGegevens& e, const QList<int>& blok) {
    TekstTabel& db = e.sgDatabase;
    // Every slot is reset, so a tournament without rows ends with no players and rows 0..0.
    for (int t = 0; t <= MaxToernooien; ++t) {
        e.Toernooien[t].Nspelers = 0;
        e.Toernooien[t].Rij1 = 0;
        e.Toernooien[t].RijN = 0;
    }
    int t = 0;
    int lot = 0;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (blok[r] < 0) continue;
        // A new block starts where the number changes or after a separator; its first row becomes
        // Rij1 and the lot count restarts.
        if (blok[r] != t || r == 1 || blok[r - 1] < 0) {
            t = blok[r];
            e.Toernooien[t].Rij1 = r;
            lot = 0;
        }
        TToernooi& tr = e.Toernooien[t];
        tr.Nspelers += 1;
        tr.RijN = r;
        // Block 0 keeps its TRN text; every other row gets its tournament's abbreviation.
        if (t > 0) db.setCells(Kol::TRN, r, tr.Afk);
        // Block 0 rows get lot 0; other blocks count 1, 2, 3 in row order.
        lot = t == 0 ? 0 : lot + 1;
        db.setCells(Kol::LOT, r, QString::number(lot));
    }
    // The number of the last block seen, or 0 when there are no players.
    e.Ntoernooien = t;
}

void Schoolinformatie(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (!IsSpeler(db, r)) continue;
        const QString naam = db.Cells(Kol::Schoolnaam(N), r);
        const QString nummer = db.Cells(Kol::Snr(N), r);
        int gevonden = 0;
        // A name match is searched first; a row matched by neither name nor number keeps its
        // school cells.
        for (int s = 1; s <= e.Nscholen && gevonden == 0; ++s)
            if (e.Scholen[s].Naam == naam) gevonden = s;
        // Two schools can share a number through a typo (or both carry 0): the name decides first.
        for (int s = 1; s <= e.Nscholen && gevonden == 0; ++s)
            if (e.Scholen[s].Snr != 0 && QString::number(e.Scholen[s].Snr) == nummer) gevonden = s;
        if (gevonden == 0) continue;
        const TSchool& school = e.Scholen[gevonden];
        // A matched row takes the slot's canonical name, number and category.
        db.setCells(Kol::Schoolnaam(N), r, school.Naam);
        db.setCells(Kol::Snr(N), r, QString::number(school.Snr));
        db.setCells(Kol::Cat(N), r, school.Cat);
    }
}

void Scoreinformatie(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (!IsSpeler(db, r)) continue;
        int score = 0;
        int punten = 0;
        for (int k = 1; k <= N; ++k) {
            const Uitslag u = LeesUitslag(db.Cells(Kol::Resultaat(k), r));
            // A round not played yet is worth nothing, not an absence.
            if (u == Uitslag::Leeg) {
                db.setCells(Kol::Punten(N, k), r, QString());
                continue;
            }
            // The round's value goes to its Punten column and adds to PUNTEN; HalvePunten adds to
            // SCORE.
            const int waarde = VerdubbeldePunten(e, u);
            punten += waarde;
            score += HalvePunten(u);
            db.setCells(Kol::Punten(N, k), r, PuntenTekst(waarde));
        }
        db.setCells(Kol::Score(N), r, PuntenTekst(score));
        db.setCells(Kol::PuntenTotaal(N), r, PuntenTekst(punten));
    }
}

} // namespace

void bDatabaseControlerenClick(EventGegevens& e, Dialogen& dlg) {
    if (VraagJaNee(dlg, QStringLiteral("Totaal-scoretabel controleren en corrigeren?")) != mrYes) return;

    const QList<int> blok = Blokken(e.sgDatabase);
    // The highest block number shows whether the table holds more tournaments than there are
    // slots.
    int hoogste = 0;
    for (int b : blok)
        hoogste = std::max(hoogste, b);
    // Checked before any pass, so an oversized table is left exactly as it was.
    if (hoogste > MaxToernooien) {
        dlg.ShowMessage(
            QStringLiteral("De Totaal-scoretabel heeft meer dan %1 toernooien; er is niets gecorrigeerd.")
                .arg(MaxToernooien));
        return;
    }

    // Tournament rows and numbers are settled before the school and score passes, which go over
    // the same player rows.
    ToernooienEnLotnummers(e, blok);
    dlg.ShowMessage(QStringLiteral(
        "Toernooinamen, toernooideelnemers en lotnummers gecontroleerd en waar nodig gecorrigeerd"));
    Schoolinformatie(e);
    dlg.ShowMessage(QStringLiteral("Schoolinformatie gecontroleerd en waar nodig gecorrigeerd"));
    Scoreinformatie(e);
    dlg.ShowMessage(QStringLiteral("Score-informatie gecontroleerd en waar nodig gecorrigeerd"));
}
