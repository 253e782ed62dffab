#pragma once

#include <QString>
#include <vector>

// A rectangle of text cells addressed as (column, row), both from 0, with a height per row
// (zero or less = hidden), a width per column (-1 = hidden) and a current row and column.
// Every grid of the program (score table, participant list, schools, standings, settings) is one.
class TekstTabel {
public:
    static constexpr int standaardRijhoogte = 24;
    static constexpr int standaardKolombreedte = 64;

    TekstTabel() = default;
    TekstTabel(int kolommen, int rijen);

    int ColCount() const { return kolommen_; }
    int RowCount() const { return static_cast<int>(cellen_.size()); }
    void setColCount(int n);
    void setRowCount(int n);

    // Reading outside the table gives the empty text, as a grid does; writing there is an error.
    QString Cells(int kol, int rij) const;
    void setCells(int kol, int rij, const QString& tekst);

    int RowHeight(int rij) const;
    void setRowHeight(int rij, int hoogte);
    bool RijZichtbaar(int rij) const { return RowHeight(rij) > 0; }

    int ColWidth(int kol) const;
    void setColWidth(int kol, int breedte);

    int DefaultRowHeight() const { return standaardRijhoogte_; }
    void setDefaultRowHeight(int h) { standaardRijhoogte_ = h; }

    int FixedRows = 1;
    int FixedCols = 0;
    int Row = 1;
    int Col = 0;

    // Exchanges rows a and b: their heights and the cells of columns kolMin..kolMax.
    // Every reordering of rows in the program goes through this.
    void WisselStringGridRows(int a, int b, int kolMin, int kolMax);
    void WisselStringGridRows(int a, int b) { WisselStringGridRows(a, b, 0, kolommen_ - 1); }

    void wisRij(int rij);
    void wisAlles();

private:
    void checkRij(int rij) const;
    void checkKol(int kol) const;

    int kolommen_ = 0;
    int standaardRijhoogte_ = standaardRijhoogte;
    std::vector<std::vector<QString>> cellen_;
    std::vector<int> hoogtes_;
    std::vector<int> breedtes_;
};
