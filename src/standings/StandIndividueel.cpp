/*
 * Builds one tournament's individual standings in sgIndividueelToernooi in three passes. The first
 * pass copies the tournament's database rows and computes score, PvoorWP, WP, SB and PS as whole
 * quarter points in the cells. The second sorts rows on those integer cells. The third turns them
 * into decimal text. The passes share the table and e.Individuen, so the order in
 * BerekenStandIndividueel is required.
 */
#include "StandIndividueel.h"

#include "EventGegevens.h"
#include "Fout.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Rondeuitslag.h"
#include "TabelLayouts.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Rows of the table: the heading and room for 99 players, more when a tournament holds 100.
constexpr int kRijen = 100;

int Heel(const QString& tekst) {
    return LeesHeelGetal(tekst, 0);
}

// A decimal text times 4, halves to even; a text that is not a number stops the computation.
int Kwarten(const QString& tekst) {
    double waarde = 0;
    if (!LeesDecimaal(tekst, &waarde) || std::abs(waarde) > 1e8)
        throw TervalindoFout(QStringLiteral("'%1' is geen geldige decimale waarde").arg(tekst));
    // For example, "2.5" gives 10 and "1.375" gives 5.5, which becomes 6.
    return AfrondenHalfEven(waarde * 4);
}

int Kwarten(Uitslag u) {
    return 2 * HalvePunten(u);
}

int AantalSpelers(const EventGegevens& e, int Tnr) {
    const int N = e.Toernooien[Tnr].Nspelers;
    if (N > MaxIndividuen)
        throw TervalindoFout(
            QStringLiteral("Toernooi %1 heeft meer dan %2 spelers").arg(Tnr).arg(MaxIndividuen));
    return std::max(0, N);
}

} // namespace

QString KwartenTekst(int q, int decimalen) {
    // Cells that hold no whole number reach here as -1, so they print empty.
    if (q < 0) return {};
    const QString scheiding = QLocale().decimalPoint();
    if (decimalen == 2)
        return QString::number(q / 4) + scheiding + QStringLiteral("%1").arg(q % 4 * 25, 2, 10, QChar(u'0'));
    // Adding 2 before dividing rounds a quarter's half tenth up: q 1 gives 12/4 = 3, so "0.3"; q 3
    // gives 8, so "0.8"; q 10 gives 25, so "2.5". With 2 decimals q 10 gives "2" + "50".
    const int tienden = (q * 10 + 2) / 4;
    return QString::number(tienden / 10) + scheiding + QString::number(tienden % 10);
}

void VulsgIndividueelToernooiVoorl(EventGegevens& e, int Tnr) {
    const int R = e.Nronden;
    TekstTabel& t = e.sgIndividueelToernooi;
    // The layout is rebuilt only when the column count no longer matches Nronden.
    if (t.ColCount() != IndKol::Aantal(R)) IndividueelLayoutMaken(e, R);
    const int N = AantalSpelers(e, Tnr);
    // Row 0 is the heading, so N players need N + 1 rows.
    t.setRowCount(std::max(kRijen, N + 1));
    const TekstTabel& db = e.sgDatabase;
    const int rij1 = e.Toernooien[Tnr].Rij1;

    // A. Copy.
    std::array<int, MaxIndividuen + 1> ByeRonde{};
    for (int L = 1; L <= N; ++L) {
        const int q = rij1 + L - 1;
        t.setCells(IndKol::Lot, L, QString::number(L));
        t.setCells(IndKol::Naam, L, db.Cells(Kol::Deelnemer, q));
        t.setCells(IndKol::MV, L, db.Cells(Kol::MV, q));
        t.setCells(IndKol::School, L, db.Cells(Kol::Schoolnaam(R), q));
        for (int k = 1; k <= R; ++k) {
            t.setCells(IndKol::Resultaat(k), L, db.Cells(Kol::Resultaat(k), q));
            const QString tegenstander = db.Cells(Kol::Tegenstander(R, k), q);
            t.setCells(IndKol::Tegenstander(k), L, tegenstander);
            // Only the last round with opponent "0" is kept. 0 means no such round, and index 0 is
            // unused.
            if (tegenstander == QStringLiteral("0")) ByeRonde[L] = k;
            t.setCells(IndKol::Punten(R, k), L, db.Cells(Kol::Punten(R, k), q));
        }
        const QString score = db.Cells(Kol::Score(R), q);
        // An empty score counts as 0 quarters.
        t.setCells(IndKol::Score(R), L,
                   score.isEmpty() ? QStringLiteral("0") : QString::number(Kwarten(score)));
        t.setCells(IndKol::PuntenTotaal(R), L, db.Cells(Kol::PuntenTotaal(R), q));
    }
    // Clears rows left over from a tournament with more players.
    for (int r = N + 1; r < t.RowCount(); ++r)
        t.wisRij(r);

    // B. Tie-breaks. Every player's PvoorWP first: the opponents' sums read them.
    for (int L = 1; L <= N; ++L) {
        int PvoorWP = Heel(t.Cells(IndKol::Score(R), L));
        // A bye's half point is taken off for the opponents' sums.
        if (ByeRonde[L] > 0) PvoorWP -= 2;
        e.Individuen[L].PvoorWP = PvoorWP;
        t.setCells(IndKol::PvoorWP(R), L, QString::number(PvoorWP));
    }
    for (int L = 1; L <= N; ++L) {
        const int q = rij1 + L - 1;
        TSpeler& speler = e.Individuen[L];
        const QString wp = db.Cells(Kol::WP(R), q);
        const QString sb = db.Cells(Kol::SB(R), q);
        if (!wp.isEmpty() && !sb.isEmpty()) {
            // Delivered by the pairing program: taken as they are.
            speler.WP = Kwarten(wp);
            speler.SB = Kwarten(sb);
            speler.PS = 0;
            // Emptied cells end up as empty text in the final pass.
            t.setCells(IndKol::PvoorWP(R), L, QString());
            t.setCells(IndKol::PS(R), L, QString());
            t.setCells(IndKol::WP(R), L, QString::number(speler.WP));
            t.setCells(IndKol::SB(R), L, QString::number(speler.SB));
            continue;
        }
        int WP = 0, SB = 0, PS = 0, subtotaal = 0;
        int RC = R;
        for (int k = 1; k <= R; ++k) {
            const QString c = t.Cells(IndKol::Resultaat(k), L);
            if (c.isEmpty()) {
                // RC is the number of rounds played: the first empty result ends the count.
                RC = k - 1;
                break;
            }
            const int Res = Kwarten(LeesUitslag(c));
            const int O = Heel(t.Cells(IndKol::Tegenstander(k), L).trimmed());
            // The opponent's PvoorWP as step 1 gave it, also when the opponent's own WP and SB were
            // delivered (its cell is emptied then).
            const int Px4 = O >= 1 && O <= N ? e.Individuen[O].PvoorWP : 0;
            WP += Px4;
            // Res and Px4 are both quarters, so dividing by 4 keeps quarters. A win (4) against 12
            // gives 12, and a draw (2) gives 6.
            SB += Res * Px4 / 4;
            subtotaal += Res;
            // PS sums the running scores: results 1, 0, 1 give subtotals 4, 4, 8, so PS is 16.
            PS += subtotaal;
        }
        // Each round played after the last round without an opponent adds half a point to both.
        if (ByeRonde[L] > 0) {
            // For a bye in round 2 with 5 rounds played, both gain 2 * 3 = 6 quarters.
            WP += 2 * (RC - ByeRonde[L]);
            SB += 2 * (RC - ByeRonde[L]);
        }
        speler.WP = WP;
        speler.SB = SB;
        speler.PS = PS;
        t.setCells(IndKol::PvoorWP(R), L, QString::number(speler.PvoorWP));
        t.setCells(IndKol::WP(R), L, QString::number(WP));
        t.setCells(IndKol::SB(R), L, QString::number(SB));
        t.setCells(IndKol::PS(R), L, QString::number(PS));
    }
}

void SorteerStandIndividueel(EventGegevens& e, int /*Tnr*/) {
    const int R = e.Nronden;
    TekstTabel& t = e.sgIndividueelToernooi;
    // A row without a player ranks below every player, also below one whose WP or SB went negative;
    // between players the keys are score, WP, SB, PS and 100 - lot number.
    using Sleutels = std::array<int, 6>;
    // Index 0 belongs to the heading row and is never compared.
    std::vector<Sleutels> sleutels(t.RowCount());
    for (int rij = 1; rij < t.RowCount(); ++rij) {
        const bool speler = !t.Cells(IndKol::Naam, rij).isEmpty();
        int lot = 0;
        const bool heeftLot = IsHeelGetal(t.Cells(IndKol::Lot, rij), &lot);
        sleutels[rij] = {speler ? 1 : 0,
                         Heel(t.Cells(IndKol::Score(R), rij)),
                         Heel(t.Cells(IndKol::WP(R), rij)),
                         Heel(t.Cells(IndKol::SB(R), rij)),
                         Heel(t.Cells(IndKol::PS(R), rij)),
                         speler && heeftLot ? 100 - lot : 0};
    }
    // This is an exchange sort: each row i takes any later row with a greater key. The lot key
    // keeps players with distinct lots apart.
    for (int i = 1; i <= t.RowCount() - 2; ++i) {
        for (int j = i + 1; j <= t.RowCount() - 1; ++j) {
            // std::array compares element by element, so the player flag decides first, then
            // score, WP, SB, PS and lot.
            if (sleutels[j] > sleutels[i]) {
                t.WisselStringGridRows(i, j);
                std::swap(sleutels[i], sleutels[j]);
            }
        }
    }
}

void VulsgIndividueelToernooiDef(EventGegevens& e, int /*Tnr*/) {
    const int R = e.Nronden;
    TekstTabel& t = e.sgIndividueelToernooi;
    const QStringList koppen = {"SCORE", "PvoorWP", "WP", "SB", "PS"};
    // The five headings go into consecutive columns from Score(R) on, in this order.
    for (int i = 0; i < 5; ++i)
        t.setCells(IndKol::Score(R) + i, 0, koppen[i]);
    for (int r = 1; r < t.RowCount(); ++r) {
        for (int kol = IndKol::Score(R); kol <= IndKol::PS(R); ++kol) {
            int q = -1;
            // Empty cells and cells that are not whole numbers become -1, so KwartenTekst leaves
            // them empty.
            if (!IsHeelGetal(t.Cells(kol, r), &q)) q = -1;
            t.setCells(kol, r, KwartenTekst(q, kol == IndKol::SB(R) ? 2 : 1));
        }
    }
}

void BerekenStandIndividueel(EventGegevens& e, int Tnr) {
    VulsgIndividueelToernooiVoorl(e, Tnr);
    // Sorting must come before the final pass, which replaces the integer cells with decimal text.
    SorteerStandIndividueel(e, Tnr);
    VulsgIndividueelToernooiDef(e, Tnr);
}
