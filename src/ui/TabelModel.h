#pragma once

#include <QAbstractTableModel>

class TekstTabel;

// Shows a TekstTabel in a QTableView: row 0 of the table is the horizontal header, rows 1.. are
// the data. Cells in the fixed columns are never editable; the others only when the model is.
class TabelModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabelModel(TekstTabel& tabel, QObject* ouder = nullptr);

    void setBewerkbaar(bool bewerkbaar) { bewerkbaar_ = bewerkbaar; }
    // Heading row shown as data (for grids without a fixed row, such as the points grid).
    void setKopAlsData(bool kopAlsData) { kopAlsData_ = kopAlsData; }

    // The table changed underneath: rows, columns or cells.
    void verversen();

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol) override;

    int tabelRij(int modelRij) const { return modelRij + (kopAlsData_ ? 0 : 1); }
    int modelRij(int tabelRij) const { return tabelRij - (kopAlsData_ ? 0 : 1); }
    TekstTabel& tabel() { return tabel_; }

private:
    TekstTabel& tabel_;
    bool bewerkbaar_ = false;
    bool kopAlsData_ = false;
};
