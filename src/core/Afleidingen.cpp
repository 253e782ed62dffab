#include "Afleidingen.h"

#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Rondeuitslag.h"

#include <algorithm>

void BepaalToernooienUitDatabase(EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    for (int t = 0; t <= e.Ntoernooien; ++t) {
        e.Toernooien[t].Nspelers = 0;
        e.Toernooien[t].Rij1 = 1;
        e.Toernooien[t].RijN = 0;
    }

    int t = 0;
    int aantal = 0;
    const int laatsteRij = db.RowCount() - 1;
    for (int r = 1; r <= laatsteRij; ++r) {
        const bool speler = !db.Cells(Kol::Deelnemer, r).isEmpty();
        if (speler) ++aantal;
        if (speler && r != laatsteRij) continue;
        // A run of empty rows (the hidden spare rows of a fixed 100-row block) is one separator:
        // only the row right after a player ends a block; later empty rows just move the next start.
        // An empty row 1 ends tournament 1's block with no players, as with an empty first
        // tournament whose players are still to come.
        if (!speler && r > 1 && db.Cells(Kol::Deelnemer, r - 1).isEmpty()) {
            if (t + 1 <= MaxToernooien) e.Toernooien[t + 1].Rij1 = r + 1;
            continue;
        }
        // The block's last player is row r-1, or row r itself when the table ends on a player.
        const int laatsteSpeler = speler ? r : r - 1;
        if (db.Cells(Kol::TRN, laatsteSpeler) != QStringLiteral("0")) ++t;
        if (t <= MaxToernooien) {
            e.Toernooien[t].RijN = laatsteSpeler;
            e.Toernooien[t].Nspelers = aantal;
        }
        aantal = 0;
        if (t + 1 <= MaxToernooien) e.Toernooien[t + 1].Rij1 = r + 1;
    }

    VulToernooiFilter(e);
}

void BepaalScoresUitDatabase(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::ID, r).isEmpty()) continue;
        int halven = 0;
        for (int k = 1; k <= N; ++k) halven += HalvePunten(LeesUitslag(db.Cells(Kol::Resultaat(k), r)));
        db.setCells(Kol::Score(N), r, EenDecimaal(halven / 2.0));
    }
}

void BepaalRondenCompleet(EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    for (int t = 0; t <= MaxToernooien; ++t) e.RondenCompleet[t] = 0;

    int minimum = N;
    bool spelers = false;
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const TToernooi& tr = e.Toernooien[t];
        // A tournament without players has played nothing and holds the others back in nothing.
        if (tr.Rij1 > tr.RijN || tr.Nspelers <= 0) continue;
        int R = 0;
        while (R < N) {
            bool compleet = true;
            for (int r = tr.Rij1; r <= tr.RijN && compleet; ++r)
                if (db.Cells(Kol::Resultaat(R + 1), r).isEmpty()) compleet = false;
            if (!compleet) break;
            ++R;
        }
        e.RondenCompleet[t] = R;
        minimum = std::min(minimum, R);
        spelers = true;
    }
    e.RondenCompleet[0] = spelers ? minimum : 0;
}

bool HeeftSpelers(const EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    for (int r = 1; r < db.RowCount(); ++r)
        if (!db.Cells(Kol::Deelnemer, r).isEmpty()) return true;
    return false;
}

int BepaalToernooinrUitAfkOfNaam(const EventGegevens& e, const QString& AfkOfNaam) {
    for (int t = 1; t <= e.Ntoernooien; ++t)
        if (e.Toernooien[t].Afk == AfkOfNaam || e.Toernooien[t].Naam == AfkOfNaam) return t;
    return 0;
}

namespace {

int categorieMetAfkOfNaam(const EventGegevens& e, const QString& tekst) {
    for (int c = 1; c <= e.Ncategorieen; ++c)
        if (e.Categorieen[c].Afk == tekst || e.Categorieen[c].Naam == tekst) return c;
    return 0;
}

} // namespace

int BepaalCatnrUitCat(const EventGegevens& e, const QString& Catstr) {
    // The Event's own categories come first: with two, four or five categories "K", "MK" or "M" are
    // not category 3, 2 or 2, and the G/M/K rule would rank and count such schools in the wrong block.
    if (const int c = categorieMetAfkOfNaam(e, Catstr); c > 0) return c;
    if (Catstr.isEmpty()) return 1;
    QString tekst = Catstr;
    if (tekst.startsWith(QStringLiteral("Cat"))) {
        tekst = tekst.mid(4);
        if (const int c = categorieMetAfkOfNaam(e, tekst); c > 0) return c;
    }
    if (tekst.startsWith(u'G')) return 1;
    if (tekst.startsWith(u'M')) return 2;
    if (tekst.startsWith(u'K')) return 3;
    return 0;
}
