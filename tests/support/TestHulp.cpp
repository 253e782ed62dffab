/*
 * Test helpers that read and write whole files and fill an Event's score table with players, one
 * grid row per entry below the header.
 */
#include "TestHulp.h"

#include "EventGegevens.h"
#include "Kolommen.h"

#include <QFile>

QByteArray LeesBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

bool SchrijfBestand(const QString& pad, const QByteArray& bytes) {
    QFile f(pad);
    // True only when opening succeeded and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void VulScoretabel(EventGegevens& e, const QList<SpelerRij>& rijen) {
    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    db.setColCount(Kol::Aantal(N));
    db.setRowCount(1);
    // A header row, one row per entry, and one empty row at the end: three entries give five rows.
    db.setRowCount(static_cast<int>(rijen.size()) + 2);
    int r = 1;
    for (const SpelerRij& s : rijen) {
        if (!s.naam.isEmpty()) {
            db.setCells(Kol::ID, r, s.id);
            db.setCells(Kol::Deelnemer, r, s.naam);
            db.setCells(Kol::MV, r, s.mv);
            db.setCells(Kol::TRN, r, s.trn);
            db.setCells(Kol::LOT, r, s.lot);
            // Rounds are numbered from 1, and results beyond Nronden are dropped.
            for (int k = 0; k < s.resultaten.size() && k < N; ++k) db.setCells(Kol::Resultaat(k + 1), r, s.resultaten[k]);
            db.setCells(Kol::Schoolnaam(N), r, s.school);
            db.setCells(Kol::Snr(N), r, s.snr);
            db.setCells(Kol::Cat(N), r, s.cat);
            db.setCells(Kol::PuntenTotaal(N), r, s.punten);
        }
        // The row advances for empty entries too, so their row stays blank as a separator.
        ++r;
    }
}
