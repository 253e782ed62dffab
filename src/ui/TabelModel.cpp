/*
 * Adapts a TekstTabel to Qt's table model without copying it: every call reads tabel_ directly.
 * Unless kopAlsData_ is set, model row m is table row m + 1 and table row 0 becomes the horizontal
 * header; tabelRij and modelRij do this mapping. Cells can be edited only when bewerkbaar_ is set
 * and they lie outside the fixed rows and columns.
 */
#include "TabelModel.h"

#include "TekstTabel.h"

#include <QBrush>
#include <QColor>

TabelModel::TabelModel(TekstTabel& tabel, QObject* ouder) : QAbstractTableModel(ouder), tabel_(tabel) {}

// The reset has nothing in between because the data lives in tabel_; views simply ask for
// everything again.
void TabelModel::verversen() {
    beginResetModel();
    endResetModel();
}

int TabelModel::rowCount(const QModelIndex& ouder) const {
    if (ouder.isValid()) return 0;
    // Example: 5 table rows with the header apart give 4 model rows; with no rows, max keeps the
    // count at 0 rather than −1.
    return std::max(0, tabel_.RowCount() - (kopAlsData_ ? 0 : 1));
}

// The table is flat: a valid parent has no children.
int TabelModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : tabel_.ColCount();
}

QVariant TabelModel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const int rij = tabelRij(index.row());
    // Fixed cells look like headings, as in every grid of the program.
    if (rol == Qt::BackgroundRole && (index.column() < tabel_.FixedCols || rij < tabel_.FixedRows))
        return QBrush(QColor(0xF0, 0xF0, 0xF0));
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    // Display and edit give the same text, so an editor opens with the cell's current content.
    return tabel_.Cells(index.column(), rij);
}

QVariant TabelModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    // With the heading row shown as data, the horizontal header is left empty.
    if (richting == Qt::Horizontal) return kopAlsData_ ? QVariant() : QVariant(tabel_.Cells(sectie, 0));
    // The vertical header shows table row numbers: model row 0 is labelled 1 when the header is
    // kept apart.
    return tabelRij(sectie);
}

Qt::ItemFlags TabelModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const bool vast = index.column() < tabel_.FixedCols || tabelRij(index.row()) < tabel_.FixedRows;
    if (bewerkbaar_ && !vast) f |= Qt::ItemIsEditable;
    return f;
}

bool TabelModel::setData(const QModelIndex& index, const QVariant& waarde, int rol) {
    // Going through flags means edits to fixed cells, or to a grid that is not editable, are
    // refused even if an editor got opened.
    if (!index.isValid() || rol != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    tabel_.setCells(index.column(), tabelRij(index.row()), waarde.toString());
    // Only this cell is reported as changed; a full reset is not needed.
    emit dataChanged(index, index, {rol});
    return true;
}
