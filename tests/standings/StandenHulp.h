#pragma once

#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "StandenLayout.h"
#include "TestHulp.h"

#include <QStringList>

// A school of a test Event: its category text and the PUNTEN text of each of its players.
struct TestSchool {
    QString naam;
    QString cat;
    int snr = 0;
    QStringList punten;
};

// Categories of the preset for n categories, with their best-N counts.
inline void ZetCategorieen(EventGegevens& e, int n, const QList<int>& nbeste) {
    e.weergave.cbInstellingenCategorie.ItemIndex = n - 1;
    cbInstellingenCategorieChange(e);
    for (int c = 1; c <= n; ++c) {
        e.Categorieen[c].Afk = e.sgInstellingenCategorieen.Cells(0, c);
        e.Categorieen[c].Naam = e.sgInstellingenCategorieen.Cells(1, c);
        e.Categorieen[c].Nbeste = nbeste.value(c - 1, 0);
    }
}

// An Event with the schools in slots 1.. in the given order and one score-table row per player, the
// players of all schools in one tournament block; the standings table laid out.
inline void MaakScholenEvent(EventGegevens& e, int categorieen, const QList<int>& nbeste,
                             const QList<TestSchool>& scholen) {
    EventAanmaken(e);
    ZetCategorieen(e, categorieen, nbeste);
    QList<SpelerRij> rijen;
    int s = 0;
    for (const TestSchool& school : scholen) {
        ++s;
        e.Scholen[s].Naam = school.naam;
        e.Scholen[s].Cat = school.cat;
        e.Scholen[s].Snr = school.snr;
        e.Scholen[s].Nspelers = static_cast<int>(school.punten.size());
        int p = 0;
        for (const QString& punten : school.punten) {
            ++p;
            SpelerRij rij;
            rij.id = QString::number(1000 * s + p);
            rij.naam = QStringLiteral("%1 speler %2").arg(school.naam).arg(p);
            rij.trn = QStringLiteral("1");
            rij.lot = QString::number(rijen.size() + 1);
            rij.school = school.naam;
            rij.snr = QString::number(school.snr);
            rij.cat = school.cat;
            rij.punten = punten;
            rijen << rij;
        }
    }
    e.Nscholen = s;
    VulScoretabel(e, rijen);
    StandenLayoutMaken(e, e.weergave.bStandenUitgebreid);
}

// Column kol of rows 1..RowCount-1 of a table, joined with "|".
inline QString StandenKolom(const TekstTabel& t, int kol) {
    QStringList cellen;
    for (int r = 1; r < t.RowCount(); ++r)
        cellen << t.Cells(kol, r);
    return cellen.join(u'|');
}

inline QStringList StandenRij(const TekstTabel& t, int rij) {
    QStringList cellen;
    for (int k = 0; k < t.ColCount(); ++k)
        cellen << t.Cells(k, rij);
    return cellen;
}
