/*
 * Builds the schools panel: a frame with a title, a sort list, four buttons and a TabelWeergave
 * bound to e.sgScholen. The constructor wires the sort list so that the chosen index lands in the
 * view model before the signal goes out, and then refreshes once. verversen copies the view model
 * into the controls and switches the grid between row selection and cell editing. It ends in
 * plaatsen, which sizes the whole panel from the grid's column widths.
 */
#include "ScholenPaneel.h"

#include "EventGegevens.h"
#include "Keuzelijstweergave.h"
#include "Paneelopmaak.h"
#include "TabelModel.h"
#include "TabelWeergave.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

// Every child gets this as parent, so Qt deletes them with the panel; e_ is a reference, so the
// EventGegevens must outlive the panel.
ScholenPaneel::ScholenPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lTitel_(new QLabel(QStringLiteral("Scholen"), this)),
      lSorteren_(new QLabel(QStringLiteral("Sorteer op:"), this)), cbSorteren_(new QComboBox(this)),
      bWijzigen_(new QPushButton(this)), bAfdrukken_(new QPushButton(QStringLiteral("Afdrukken"), this)),
      bCSV_(new QPushButton(QStringLiteral("CSV"), this)), bOK_(new QPushButton(QStringLiteral("X"), this)),
      sgScholen_(new TabelWeergave(e.sgScholen, this)) {
    setObjectName(QStringLiteral("pScholen"));
    VerhevenPaneel(this);
    // Only the Window role changes; the other roles keep what palette() returned.
    QPalette kleur = palette();
    kleur.setColor(QPalette::Window, QColor(117, 250, 80));
    setPalette(kleur);
    Vet(lTitel_);

    cbSorteren_->setObjectName(QStringLiteral("cbScholenSorteren"));
    cbSorteren_->setPlaceholderText(QStringLiteral("Kies sortering"));
    bWijzigen_->setObjectName(QStringLiteral("bScholenWijzigen"));
    bAfdrukken_->setObjectName(QStringLiteral("bScholenAfdrukken"));
    bCSV_->setObjectName(QStringLiteral("bScholenCSV"));
    bOK_->setObjectName(QStringLiteral("bScholenOK"));
    sgScholen_->setObjectName(QStringLiteral("sgScholen"));
    // Fixed sections stop the user from dragging widths; TabelWeergave::verversen sets each width
    // from the table and its content.
    sgScholen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Printing and exporting the school list have no action (yet): the buttons are there, but off.
    bAfdrukken_->setEnabled(false);
    bCSV_->setEnabled(false);

    // activated fires only on a user's choice, not when verversen sets the list from code, so a
    // refresh does not loop back into this signal. The index is stored before the emit so
    // listeners read it from the view model.
    connect(cbSorteren_, &QComboBox::activated, this, [this](int index) {
        e_.weergave.cbScholenSorteren.ItemIndex = index;
        emit cbScholenSorterenChange();
    });
    connect(bWijzigen_, &QPushButton::clicked, this, &ScholenPaneel::bScholenWijzigenClick);
    connect(bOK_, &QPushButton::clicked, this, &ScholenPaneel::bScholenOKClick);
    // Gives the controls their texts and the panel its size before it is first shown.
    verversen();
}

void ScholenPaneel::bewerkingenVastleggen() {
    sgScholen_->bewerkingVastleggen();
}

void ScholenPaneel::verversen() {
    const Weergave& w = e_.weergave;
    ToonKeuzelijst(cbSorteren_, w.cbScholenSorteren);
    bWijzigen_->setText(w.bScholenWijzigen);

    // One flag drives both the model and the view: setData refuses edits unless the model is
    // editable, and the view only opens editors when its triggers allow it.
    const bool bewerkbaar = w.sgScholenBewerkbaar;
    sgScholen_->model()->setBewerkbaar(bewerkbaar);
    sgScholen_->setSelectionBehavior(bewerkbaar ? QAbstractItemView::SelectItems
                                                : QAbstractItemView::SelectRows);
    sgScholen_->setEditTriggers(
        bewerkbaar ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                   : QAbstractItemView::NoEditTriggers);
    // The grid is refreshed before plaatsen because the panel width is derived from the column
    // widths set there.
    sgScholen_->verversen();
    plaatsen();
}

void ScholenPaneel::plaatsen() {
    // S turns a size at 100 % into pixels at the current scale.
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    // The grid's columns widen to their content; the panel follows them.
    const int breedte = sgScholen_->breedteMetSchuifbalk(S(24)) + S(16);
    lTitel_->setGeometry(S(8), S(10), S(80), S(22));
    lSorteren_->setGeometry(S(90), S(10), S(70), S(22));
    cbSorteren_->setGeometry(S(160), S(8), S(120), S(24));
    // The close button's left edge is 38 in from the right edge, leaving 8 px to spare on the
    // right.
    bOK_->setGeometry(breedte - S(38), S(6), S(30), S(26));
    bWijzigen_->setGeometry(S(8), S(40), S(170), S(26));
    bAfdrukken_->setGeometry(S(186), S(40), S(90), S(26));
    bCSV_->setGeometry(S(284), S(40), S(60), S(26));
    sgScholen_->setGeometry(S(8), S(74), breedte - S(16), S(616));
    // The height is fixed: the grid's top at 74, plus 616 of grid, plus an 8-px margin, gives 698.
    resize(breedte, S(698));
}
