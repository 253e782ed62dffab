#pragma once

#include "DatabaseMutaties.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "TestHulp.h"

#include <QStringList>

// An Event of three tournaments 3A, 3B and 4A with 4 rounds and the given score table; participants,
// schools and blocks derived from it as after an import.
inline void ScoretabelOpzetten(EventGegevens& e, const QList<SpelerRij>& rijen) {
    EventAanmaken(e);
    e.Nronden = 4;
    e.Ntoernooien = 3;
    const char* afk[] = {"3A", "3B", "4A"};
    for (int t = 1; t <= 3; ++t) {
        e.Toernooien[t].Afk = QString::fromLatin1(afk[t - 1]);
        e.Toernooien[t].Naam = QStringLiteral("Groep ") + QString::fromLatin1(afk[t - 1]);
    }
    VulScoretabel(e, rijen);
    DatabaseMutatiesVerwerken(e);
}

// One column of the score table from row 1 on, joined with "|".
inline QString Kolom(const EventGegevens& e, int kol) {
    QStringList uit;
    for (int r = 1; r < e.sgDatabase.RowCount(); ++r)
        uit << e.sgDatabase.Cells(kol, r);
    return uit.join(u'|');
}

// The whole table, every cell and height, for comparing before and after.
inline QStringList Afdruk(const TekstTabel& t) {
    QStringList uit;
    for (int r = 0; r < t.RowCount(); ++r) {
        QStringList rij{QString::number(t.RowHeight(r))};
        for (int k = 0; k < t.ColCount(); ++k)
            rij << t.Cells(k, r);
        uit << rij.join(u';');
    }
    return uit;
}

// Three players of 3A, two of 3B and one of 4A, each block after an empty row; no rounds played.
inline QList<SpelerRij> DrieToernooien() {
    return {{"24041001", "Anna", "V", "3A", "1", {}, "De Klimop", "2404", "G"},
            {"24041002", "Bram", "M", "3A", "2", {}, "De Klimop", "2404", "G"},
            {"71001003", "Cor", "M", "3A", "3", {}, "Het Anker", "7", "K"},
            {},
            {"71001004", "Dirk", "M", "3B", "1", {}, "Het Anker", "7", "K"},
            {"24041005", "Eva", "V", "3B", "2", {}, "De Klimop", "2404", "G"},
            {},
            {"71001006", "Fien", "V", "4A", "1", {}, "Het Anker", "7", "K"}};
}
