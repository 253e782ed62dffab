/*
 * Sorts the participant list and the schools grid. Each row gets a key of up to three text parts,
 * built once before sorting. Wisselsortering then exchanges rows together with their keys.
 * SorteerDeelnemers marks rows with an empty ID so they never move. An unknown field name returns
 * before any row is exchanged. SorteerScholen sorts every row except the grid's last one. The two
 * key-list functions map a panel's list entry to the field name these sorts accept.
 */
#include "Sorteren.h"

#include "EventGegevens.h"
#include "Kolommen.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// "7" -> "07", so that lot numbers and player counts below 100 sort by value.
QString MetVoorloopnul(const QString& tekst) {
    // Only a single character gets a zero, and an empty cell becomes "0". Two or more characters
    // are left unchanged.
    return tekst.size() < 2 ? QStringLiteral("0") + tekst : tekst;
}

// A row's key as the parts that are compared one after the other, the next only on a tie.
struct Sleutel {
    bool doetMee = true;
    QString delen[3];

    // Compares part by part. Parts that were never set are equal empty strings, so only the parts
    // a field fills can decide the order.
    bool operator<(const Sleutel& ander) const {
        for (int i = 0; i < 3; ++i)
            if (delen[i] != ander.delen[i]) return delen[i] < ander.delen[i];
        return false;
    }
};

// For i ascending and j from i+1 upward, rows i and j change places when j's key is smaller.
// The keys are computed once and travel with their rows.
void Wisselsortering(TekstTabel& tabel, std::vector<Sleutel>& sleutels, int iMax, int jMax) {
    // After pass i, row i holds the smallest key among the taking-part rows i..jMax. Equal keys
    // are never exchanged, because the test is strictly "less than".
    for (int i = 1; i <= iMax; ++i) {
        for (int j = i + 1; j <= jMax; ++j) {
            // A row that does not take part is neither compared nor moved. Schools' keys keep the
            // default true.
            if (!sleutels[i].doetMee || !sleutels[j].doetMee) continue;
            if (sleutels[j] < sleutels[i]) {
                tabel.WisselStringGridRows(i, j);
                std::swap(sleutels[i], sleutels[j]);
            }
        }
    }
}

} // namespace

void SorteerDeelnemers(EventGegevens& e, const QString& Veldnaam) {
    TekstTabel& dl = e.sgDeelnemers;
    auto cel = [&dl](int kol, int rij) { return dl.Cells(kol, rij); };

    // Index 0 is unused, so key r belongs to table row r.
    std::vector<Sleutel> sleutels(dl.RowCount());
    for (int r = 1; r < dl.RowCount(); ++r) {
        Sleutel& s = sleutels[r];
        s.doetMee = !cel(DlKol::ID, r).isEmpty();
        if (Veldnaam == QLatin1String("ID")) {
            s.delen[0] = cel(DlKol::ID, r);
        } else if (Veldnaam == QLatin1String("DEELNEMER")) {
            s.delen[0] = cel(DlKol::Deelnemer, r);
        } else if (Veldnaam == QLatin1String("TRN")) {
            // Tournament first, then lot within it, both padded: TRN "2", LOT "7" gives "02",
            // "07", which sorts before "02", "12".
            s.delen[0] = MetVoorloopnul(cel(DlKol::TRN, r));
            s.delen[1] = MetVoorloopnul(cel(DlKol::LOT, r));
        } else if (Veldnaam == QLatin1String("SCHOOLNAAM")) {
            s.delen[0] = cel(DlKol::Schoolnaam, r);
            s.delen[1] = cel(DlKol::ID, r);
        } else if (Veldnaam == QLatin1String("S-NR")) {
            s.delen[0] = cel(DlKol::Snr, r);
            s.delen[1] = cel(DlKol::ID, r);
        } else if (Veldnaam == QLatin1String("CAT")) {
            s.delen[0] = cel(DlKol::Cat, r);
            s.delen[1] = cel(DlKol::Snr, r);
            s.delen[2] = cel(DlKol::ID, r);
        } else {
            // The field name is the same for every row, so this returns on row 1, before any key
            // is used.
            return;
        }
    }
    // Sorts rows 1..RowCount-1: with 5 rows, i runs 1..3 and j goes up to 4.
    Wisselsortering(dl, sleutels, dl.RowCount() - 2, dl.RowCount() - 1);
}

void SorteerScholen(EventGegevens& e, const QString& Veldnaam) {
    TekstTabel& sg = e.sgScholen;
    if (Veldnaam != QLatin1String("SCHOOLNAAM") && Veldnaam != QLatin1String("S-NR") &&
        Veldnaam != QLatin1String("#SPELERS"))
        return;

    std::vector<Sleutel> sleutels(sg.RowCount());
    for (int r = 1; r < sg.RowCount(); ++r) {
        Sleutel& s = sleutels[r];
        if (Veldnaam == QLatin1String("SCHOOLNAAM")) {
            s.delen[0] = sg.Cells(0, r);
        } else if (Veldnaam == QLatin1String("S-NR")) {
            s.delen[0] = sg.Cells(1, r);
        } else {
            // The player count is padded, so "9" becomes "09" and sorts before "12". The school
            // number breaks ties, compared as text.
            s.delen[0] = MetVoorloopnul(sg.Cells(2, r));
            s.delen[1] = sg.Cells(1, r);
        }
    }
    // jMax is one less than iMax, so row RowCount-1 is never compared and keeps its place. The
    // last pass, i = RowCount-1, has no j.
    Wisselsortering(sg, sleutels, sg.RowCount() - 1, sg.RowCount() - 2);
}

QString DeelnemersSorteersleutel(int entry) {
    static const QStringList sleutels = {"ID", "DEELNEMER", "TRN", "SCHOOLNAAM", "S-NR", "CAT"};
    // Out-of-range entries give an empty name, which both sorts treat as unknown, so nothing
    // changes.
    return entry >= 0 && entry < sleutels.size() ? sleutels[entry] : QString();
}

QString ScholenSorteersleutel(int entry) {
    static const QStringList sleutels = {"SCHOOLNAAM", "S-NR", "#SPELERS"};
    return entry >= 0 && entry < sleutels.size() ? sleutels[entry] : QString();
}
