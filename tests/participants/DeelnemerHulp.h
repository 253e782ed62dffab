#pragma once

#include "EventGegevens.h"
#include "Kolommen.h"

#include <QStringList>

// Participant rows for tests: ID, DEELNEMER, M/V, GRP, TRN, LOT, SCHOOLNAAM, S-NR, CAT; missing
// fields stay empty. The list gets one empty row after them and Ndeelnemers their number.
inline void VulDeelnemerslijst(EventGegevens& e, const QList<QStringList>& rijen) {
    TekstTabel& dl = e.sgDeelnemers;
    dl.setRowCount(1);
    dl.setRowCount(static_cast<int>(rijen.size()) + 2);
    for (int r = 1; r <= rijen.size(); ++r)
        for (int k = 0; k < rijen[r - 1].size() && k < DlKol::Aantal; ++k)
            dl.setCells(k, r, rijen[r - 1][k]);
    e.Ndeelnemers = static_cast<int>(rijen.size());
}

// One column of rows 1..RowCount-1 (or up to totRij), joined with "|".
inline QString Kolom(const TekstTabel& t, int kol, int totRij = -1) {
    QStringList cellen;
    const int laatste = totRij < 0 ? t.RowCount() - 1 : totRij;
    for (int r = 1; r <= laatste; ++r)
        cellen << t.Cells(kol, r);
    return cellen.join(u'|');
}

inline QStringList Rij(const TekstTabel& t, int rij) {
    QStringList cellen;
    for (int k = 0; k < t.ColCount(); ++k)
        cellen << t.Cells(k, rij);
    return cellen;
}
