#include "VasteBlokken.h"

#include "Deelnemernummer.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"

namespace {

// Already laid out: the right row count and every block starting at its own range.
bool InVasteBlokken(const EventGegevens& e) {
    if (e.sgDatabase.RowCount() != e.Ntoernooien * RijenPerBlok + 1) return false;
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const TToernooi& tr = e.Toernooien[t];
        if (tr.RijN >= tr.Rij1 &&
            (tr.Rij1 != EersteBlokrij(t) || tr.RijN > EersteBlokrij(t) + MaxSpelersPerBlok - 1))
            return false;
    }
    return true;
}

} // namespace

void VasteBlokkenAanbrengen(EventGegevens& e) {
    TekstTabel& db = e.sgDatabase;
    if (InVasteBlokken(e)) return;

    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const TToernooi& tr = e.Toernooien[t];
        if (tr.RijN - tr.Rij1 + 1 > MaxSpelersPerBlok) throw TeveelSpelers(e, t);
    }

    const TekstTabel oud = db;
    db.setRowCount(1);
    db.setRowCount(e.Ntoernooien * RijenPerBlok + 1);
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        TToernooi& tr = e.Toernooien[t];
        const int Nd = tr.RijN >= tr.Rij1 ? tr.RijN - tr.Rij1 + 1 : 0;
        for (int i = 0; i < Nd; ++i) {
            const int van = tr.Rij1 + i;
            const int naar = EersteBlokrij(t) + i;
            for (int k = 0; k < oud.ColCount(); ++k)
                db.setCells(k, naar, oud.Cells(k, van));
            db.setRowHeight(naar, oud.RowHeight(van));
        }
        BlokAfsluiten(e, t, Nd, 0);
    }
}

QString BlokVoorbereiden(EventGegevens& e, int t, qsizetype spelers) {
    try {
        if (spelers > MaxSpelersPerBlok) throw TeveelSpelers(e, t);
        VasteBlokkenAanbrengen(e);
    } catch (const TervalindoFout& fout) {
        return fout.Tekst();
    }
    return {};
}

void BlokAfsluiten(EventGegevens& e, int t, int Nd, int hoogteLaatsteRij) {
    TekstTabel& db = e.sgDatabase;
    const int eerste = EersteBlokrij(t);
    const int scheiding = eerste + Nd;
    db.wisRij(scheiding);
    db.setRowHeight(scheiding, TekstTabel::standaardRijhoogte);
    // The spare rows are emptied as well: a player left there from an earlier, longer list would
    // otherwise still count (and be saved) as a player hidden by a filter.
    const int laatste = eerste + RijenPerBlok - 1;
    for (int r = scheiding + 1; r <= laatste; ++r) {
        db.wisRij(r);
        db.setRowHeight(r, r < laatste ? -1 : hoogteLaatsteRij);
    }
    TToernooi& tr = e.Toernooien[t];
    tr.Rij1 = eerste;
    tr.RijN = eerste + Nd - 1;
    tr.Nspelers = Nd;
}
