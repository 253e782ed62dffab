#include "TabelWeergave.h"

#include "TabelModel.h"
#include "TekstTabel.h"

#include <QHeaderView>
#include <algorithm>

TabelWeergave::TabelWeergave(TekstTabel& tabel, QWidget* ouder)
    : QTableView(ouder), tabel_(tabel), model_(new TabelModel(tabel, this)) {
    setModel(model_);
    verticalHeader()->hide();
    // Never lower than the text: fonts grow with the screen's pixels per inch.
    verticalHeader()->setDefaultSectionSize(std::max(tabel.DefaultRowHeight(), fontMetrics().height() + 6));
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& huidig) {
        if (!huidig.isValid()) return;
        tabel_.Row = model_->tabelRij(huidig.row());
        tabel_.Col = huidig.column();
    });
}

void TabelWeergave::verversen() {
    model_->verversen();
    for (int k = 0; k < tabel_.ColCount(); ++k) {
        const int breedte = tabel_.ColWidth(k);
        setColumnHidden(k, breedte < 0);
        if (breedte >= 0) setColumnWidth(k, breedte);
    }
    for (int m = 0; m < model_->rowCount(); ++m) {
        const int rij = model_->tabelRij(m);
        const bool verborgen = tabel_.RowHeight(rij) <= 0;
        if (isRowHidden(m) != verborgen) setRowHidden(m, verborgen);
    }
    const int rij = model_->modelRij(tabel_.Row);
    if (rij >= 0 && rij < model_->rowCount()) {
        const QModelIndex index =
            model_->index(rij, std::clamp(tabel_.Col, 0, std::max(0, tabel_.ColCount() - 1)));
        // Grids that select whole rows show the current row; editable grids only move their cursor.
        const auto wijze = selectionBehavior() == QAbstractItemView::SelectRows
                               ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
        selectionModel()->setCurrentIndex(index, wijze);
    }
}

void TabelWeergave::bewerkingVastleggen() {
    if (state() != QAbstractItemView::EditingState) return;
    // The open editor is the one visible child of the viewport.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isHidden()) continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QSize TabelWeergave::passendeGrootte() const {
    int breedte = 2 * frameWidth();
    for (int k = 0; k < model_->columnCount(); ++k)
        if (!isColumnHidden(k)) breedte += columnWidth(k);
    int hoogte = 2 * frameWidth();
    if (!horizontalHeader()->isHidden()) hoogte += horizontalHeader()->sizeHint().height();
    for (int m = 0; m < model_->rowCount(); ++m)
        if (!isRowHidden(m)) hoogte += rowHeight(m);
    return {breedte, hoogte};
}
