/*
 * Stores the grid as rows of cell texts beside parallel vectors of row heights and column widths,
 * which setColCount and setRowCount keep in step. Reading a cell is forgiving; every other access
 * checks its indices and throws TervalindoFout.
 */
#include "TekstTabel.h"

#include "Fout.h"

#include <utility>

TekstTabel::TekstTabel(int kolommen, int rijen) {
    setColCount(kolommen);
    setRowCount(rijen);
}

void TekstTabel::setColCount(int n) {
    if (n < 0) n = 0;
    kolommen_ = n;
    // Shrinking cuts cells at the right and growing adds empty ones; existing widths stay, new
    // columns get 64.
    for (auto& rij : cellen_) rij.resize(n);
    breedtes_.resize(n, standaardKolombreedte);
}

void TekstTabel::setRowCount(int n) {
    if (n < 0) n = 0;
    // New rows get kolommen_ empty cells and the current default height; shrinking drops rows and
    // heights at the end, so setDefaultRowHeight affects only rows added later.
    cellen_.resize(n, std::vector<QString>(kolommen_));
    hoogtes_.resize(n, standaardRijhoogte_);
}

void TekstTabel::checkRij(int rij) const {
    if (rij < 0 || rij >= RowCount())
        throw TervalindoFout(QStringLiteral("Rij %1 buiten tabel (%2 rijen)").arg(rij).arg(RowCount()));
}

void TekstTabel::checkKol(int kol) const {
    if (kol < 0 || kol >= kolommen_)
        throw TervalindoFout(QStringLiteral("Kolom %1 buiten tabel (%2 kolommen)").arg(kol).arg(kolommen_));
}

QString TekstTabel::Cells(int kol, int rij) const {
    // Out of range gives the empty text instead of throwing, so callers may read past the last row
    // or column.
    if (rij < 0 || rij >= RowCount() || kol < 0 || kol >= kolommen_) return {};
    return cellen_[rij][kol];
}

void TekstTabel::setCells(int kol, int rij, const QString& tekst) {
    checkRij(rij);
    checkKol(kol);
    cellen_[rij][kol] = tekst;
}

int TekstTabel::RowHeight(int rij) const {
    checkRij(rij);
    return hoogtes_[rij];
}

void TekstTabel::setRowHeight(int rij, int hoogte) {
    checkRij(rij);
    hoogtes_[rij] = hoogte;
}

int TekstTabel::ColWidth(int kol) const {
    checkKol(kol);
    return breedtes_[kol];
}

void TekstTabel::setColWidth(int kol, int breedte) {
    checkKol(kol);
    breedtes_[kol] = breedte;
}

void TekstTabel::WisselStringGridRows(int a, int b, int kolMin, int kolMax) {
    checkRij(a);
    checkRij(b);
    std::swap(hoogtes_[a], hoogtes_[b]);
    // Heights swap in full, cells only within kolMin..kolMax; with kolMin greater than kolMax only
    // the heights swap.
    for (int k = kolMin; k <= kolMax; ++k) {
        checkKol(k);
        std::swap(cellen_[a][k], cellen_[b][k]);
    }
}

void TekstTabel::wisRij(int rij) {
    checkRij(rij);
    // Clears the texts only; heights, widths and the row count stay.
    for (auto& cel : cellen_[rij]) cel.clear();
}

void TekstTabel::wisAlles() {
    for (int r = 0; r < RowCount(); ++r) wisRij(r);
}
