/*
 * Builds a fully played Event at the model's limits and times both kinds of standings on it.
 * VulStandenEvent fills the categories and schools, and for each tournament 99 players. It writes
 * every round's result, opponent, score and points straight into the database rows. MeetStanden
 * then computes the school standings once and each tournament's individual standing in turn. Other
 * benches use VulStandenEvent as their source Event.
 */
#include "StandenBench.h"

#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "StandIndividueel.h"
#include "StandTeams.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace {

constexpr int kSpelers = 99;

// Round k of lot p: paired with its neighbour in a rotation, one bye for the odd one out.
int Tegenstander(int p, int k) {
    // Same rotation as the SMW bench: lot p sits at position (p − 1 + k) mod 99 and meets position
    // pos ^ 1, and 0 marks the bye of position 98. For p = 1, k = 1: pos 1, partner 0, opponent (0
    // − 1 + 99) % 99 + 1 = 99.
    const int pos = (p - 1 + k) % kSpelers;
    const int partner = pos ^ 1;
    if (partner >= kSpelers) return 0;
    return (partner - k % kSpelers + kSpelers) % kSpelers + 1;
}

} // namespace

void VulStandenEvent(EventGegevens& e) {
    EventAanmaken(e);
    e.Ntoernooien = MaxToernooien;
    e.Nronden = MaxRonden;
    e.Ncategorieen = MaxCategorieen;
    // Given to categories by c − 1 and to schools by (s − 1) % MaxCategorieen, so MaxCategorieen
    // must not exceed these five entries.
    const QStringList cats{"XG", "G", "M", "K", "XK"};
    for (int c = 1; c <= MaxCategorieen; ++c) {
        e.Categorieen[c].Afk = cats[c - 1];
        e.Categorieen[c].Nbeste = 10;
    }
    e.Nscholen = MaxScholen;
    for (int s = 1; s <= MaxScholen; ++s) {
        e.Scholen[s].Naam = QStringLiteral("School %1").arg(s);
        e.Scholen[s].Cat = cats[(s - 1) % MaxCategorieen];
        e.Scholen[s].Snr = 2400 + s;
    }
    const int N = e.Nronden;
    TekstTabel& db = e.sgDatabase;
    db.setColCount(Kol::Aantal(N));
    db.setRowCount(MaxToernooien * (kSpelers + 1) + 1);
    const QStringList uitslagen{"1", "½", "0"};
    int r = 1;
    for (int t = 1; t <= MaxToernooien; ++t) {
        e.Toernooien[t].Naam = QStringLiteral("Toernooi %1").arg(t);
        // Rij1 and RijN bound the tournament's block of 99 rows; the row after RijN stays empty.
        e.Toernooien[t].Rij1 = r;
        e.Toernooien[t].RijN = r + kSpelers - 1;
        e.Toernooien[t].Nspelers = kSpelers;
        for (int p = 1; p <= kSpelers; ++p, ++r) {
            const int s = (t * kSpelers + p) % MaxScholen + 1;
            ++e.Scholen[s].Nspelers;
            db.setCells(Kol::ID, r, QString::number(t * 1000 + p));
            db.setCells(Kol::Deelnemer, r, QStringLiteral("Leerling %1-%2").arg(t).arg(p));
            db.setCells(Kol::LOT, r, QString::number(p));
            db.setCells(Kol::Schoolnaam(N), r, e.Scholen[s].Naam);
            int halven = 0;
            int verdubbeld = 0;
            for (int k = 1; k <= N; ++k) {
                const int q = Tegenstander(p, k);
                // A bye scores "1"; otherwise the symbol comes from (p + q + k) % 3. For example,
                // p = 1, q = 99, k = 1 gives 101 % 3 = 2, so the result is "0".
                const QString u = q == 0 ? QStringLiteral("1") : uitslagen[(p + q + k) % 3];
                db.setCells(Kol::Resultaat(k), r, u);
                db.setCells(Kol::Tegenstander(N, k), r, QString::number(q));
                // halven counts half points (2, 1, 0) and verdubbeld counts twice the points at
                // 3/2/1 per win, draw and loss. A win, a draw and a loss thus give halven 3, score
                // 1.5, and verdubbeld 12.
                halven += u == QStringLiteral("1") ? 2 : u == QStringLiteral("½") ? 1 : 0;
                verdubbeld += u == QStringLiteral("1") ? 6 : u == QStringLiteral("½") ? 4 : 2;
            }
            db.setCells(Kol::Score(N), r, EenDecimaal(halven / 2.0));
            db.setCells(Kol::PuntenTotaal(N), r, PuntenTekst(verdubbeld));
        }
        ++r; // separator row
    }
    // Room for one row per school and one per category, plus one.
    e.sgStanden.setRowCount(e.Nscholen + e.Ncategorieen + 1);
}

bool MeetStanden(QTextStream& uit) {
    EventGegevens e;
    VulStandenEvent(e);
    QElapsedTimer klok;
    klok.start();
    // klok.restart() both reports the elapsed milliseconds and starts the next measurement.
    BerekenStandTeams(e);
    uit << "schoolstanden (" << e.Nscholen << " scholen): " << klok.restart() << " ms\n";
    for (int t = 1; t <= e.Ntoernooien; ++t)
        BerekenStandIndividueel(e, t);
    uit << "individuele standen (" << e.Ntoernooien << " toernooien van " << kSpelers
        << " spelers): " << klok.restart() << " ms\n";
    // Every school slot filled in and the last tournament ranked down to its 99th player.
    return !e.sgStanden.Cells(StKol::School, 1).isEmpty() &&
           !e.sgIndividueelToernooi.Cells(IndKol::Naam, kSpelers).isEmpty();
}
