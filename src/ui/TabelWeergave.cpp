/*
 * A QTableView over a TabelModel it owns, bound to a TekstTabel. The table's Row and Col hold the
 * current cell in both directions: a change of the view's current cell writes them, and verversen
 * reads them back after a model reset to select the cell and, when a command moved it, centre it.
 * verversen also hides rows whose height is zero or less and columns whose width is negative, and
 * widens columns to their content, measured with cached text widths. The remaining methods give
 * sizes and widths for the panels that place the grid.
 */
#include "TabelWeergave.h"

#include "TabelModel.h"
#include "TekstTabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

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
    // Starting from the table's own position means the first verversen does not treat the cell as
    // moved.
    getoondeRij_ = tabel_.Row;
    getoondeKol_ = tabel_.Col;
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& huidig) {
        if (!huidig.isValid()) return;
        // getoondeRij_ and getoondeKol_ follow the user's moves, so the next verversen does not
        // take them for a move made by a command.
        tabel_.Row = model_->tabelRij(huidig.row());
        tabel_.Col = huidig.column();
        getoondeRij_ = tabel_.Row;
        getoondeKol_ = tabel_.Col;
    });
}

void TabelWeergave::verversen() {
    // The reset below forgets the selection; a cell the user had selected stays selected.
    const bool wasGeselecteerd = selectionModel()->isSelected(currentIndex());
    model_->verversen();
    for (int m = 0; m < model_->rowCount(); ++m) {
        const int rij = model_->tabelRij(m);
        // Rows are only shown or hidden when their state changes.
        const bool verborgen = tabel_.RowHeight(rij) <= 0;
        if (isRowHidden(m) != verborgen) setRowHidden(m, verborgen);
    }
    for (int k = 0; k < tabel_.ColCount(); ++k) {
        const int breedte = tabel_.ColWidth(k);
        // A width of 0 does not hide the column: it becomes the width of the content.
        setColumnHidden(k, breedte < 0);
        // Example: a table width of 40 with text that needs 65 gives 65; the table width is only a
        // minimum.
        if (breedte >= 0) setColumnWidth(k, std::max(breedte, nodigeBreedte(k)));
    }

    const int rij = model_->modelRij(tabel_.Row);
    // Table row 0 with the header kept apart maps to −1, so nothing is selected and the shown
    // position is not updated.
    if (rij < 0 || rij >= model_->rowCount()) return;
    const QModelIndex index =
        model_->index(rij, std::clamp(tabel_.Col, 0, std::max(0, tabel_.ColCount() - 1)));
    const bool verplaatst = tabel_.Row != getoondeRij_ || tabel_.Col != getoondeKol_;
    // Grids that select whole rows always show the current row; the others show the cell a command
    // moved to, or keep the selection the user had.
    QItemSelectionModel::SelectionFlags wijze = QItemSelectionModel::NoUpdate;
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        wijze = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    else if (verplaatst || wasGeselecteerd)
        wijze = QItemSelectionModel::ClearAndSelect;
    // NoUpdate moves the current cell without selecting anything.
    selectionModel()->setCurrentIndex(index, wijze);
    getoondeRij_ = tabel_.Row;
    getoondeKol_ = tabel_.Col;
    if (verplaatst) {
        teCentreren_ = index;
        // centreren may wait; resizeEvent or showEvent finishes it once the grid has a size.
        centreren();
    }
}

void TabelWeergave::centreren() {
    // Until the grid is on screen with its size, the middle is not known; showing or sizing it does it.
    if (!teCentreren_.isValid() || !isVisible() || viewport()->height() <= 0) return;
    // The scroll ranges must include the rows from the reset before scrollTo can reach the middle.
    updateGeometries();
    scrollTo(teCentreren_, QAbstractItemView::PositionAtCenter);
    // Cleared, so that each move centres only once and later resizes leave the scroll position
    // alone.
    teCentreren_ = QPersistentModelIndex();
}

void TabelWeergave::resizeEvent(QResizeEvent* gebeurtenis) {
    QTableView::resizeEvent(gebeurtenis);
    centreren();
}

void TabelWeergave::showEvent(QShowEvent* gebeurtenis) {
    QTableView::showEvent(gebeurtenis);
    centreren();
}

void TabelWeergave::changeEvent(QEvent* gebeurtenis) {
    // The cached widths were measured in the old font, so they no longer hold.
    if (gebeurtenis->type() == QEvent::FontChange || gebeurtenis->type() == QEvent::StyleChange)
        breedtes_.clear();
    QTableView::changeEvent(gebeurtenis);
}

int TabelWeergave::nodigeBreedte(int k) {
    // The header's own width hint is the lower bound.
    int nodig = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(k);
    // The cell's text margins on both sides and the grid line, as the item delegate draws them.
    const int marge =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
    for (int m = 0; m < model_->rowCount(); ++m) {
        if (isRowHidden(m)) continue;
        const QString tekst = tabel_.Cells(k, model_->tabelRij(m));
        // Empty cells and hidden rows do not add to the width.
        if (!tekst.isEmpty()) nodig = std::max(nodig, tekstBreedte(tekst) + marge);
    }
    return nodig;
}

int TabelWeergave::tekstBreedte(const QString& tekst) {
    // Text widths are cached per text, so repeated values are measured once; the cache holds every
    // distinct text until the font or style changes.
    const auto gevonden = breedtes_.constFind(tekst);
    if (gevonden != breedtes_.cend()) return *gevonden;
    // Rounding up keeps a text that is partly a pixel wide from losing its last pixel.
    const int breedte = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(tekst)));
    breedtes_.insert(tekst, breedte);
    return breedte;
}

int TabelWeergave::breedteMetSchuifbalk(int minimum) const {
    // The frame on both sides plus a scroll bar's width, raised to minimum when that is larger.
    const int rand = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return kolommenBreedte() + std::max(minimum, rand);
}

int TabelWeergave::kolommenBreedte() const {
    int breedte = 0;
    for (int k = 0; k < model_->columnCount(); ++k)
        if (!isColumnHidden(k)) breedte += columnWidth(k);
    return breedte;
}

void TabelWeergave::bewerkingVastleggen() {
    // Only while a cell is being edited.
    if (state() != QAbstractItemView::EditingState) return;
    // The open editor is the one visible child of the viewport.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isHidden()) continue;
        // The data is committed before the editor closes, so the typed value reaches setData.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QSize TabelWeergave::passendeGrootte() const {
    // The size with no room for scroll bars: both frame edges, the visible columns, the header if
    // shown, and every visible row.
    const int breedte = 2 * frameWidth() + kolommenBreedte();
    int hoogte = 2 * frameWidth();
    if (!horizontalHeader()->isHidden()) hoogte += horizontalHeader()->sizeHint().height();
    for (int m = 0; m < model_->rowCount(); ++m)
        if (!isRowHidden(m)) hoogte += rowHeight(m);
    return {breedte, hoogte};
}
