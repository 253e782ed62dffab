/*
 * A Qt frame showing the participants grid with a sort choice, a search field and a close button.
 * The sort choice writes its index into the view state in EventGegevens and then signals. The
 * search field signals its text on Enter. The grid edits sgDeelnemers in place. verversen reloads
 * the choice list and grid from the event data and then places the widgets again, since the
 * panel's width follows the grid's.
 */
#include "DeelnemersPaneel.h"

#include "EventGegevens.h"
#include "Keuzelijstweergave.h"
#include "Paneelopmaak.h"
#include "TabelModel.h"
#include "TabelWeergave.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DeelnemersPaneel::DeelnemersPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lTitel_(new QLabel(QStringLiteral("Deelnemers"), this)),
      lSorteren_(new QLabel(QStringLiteral("Sorteer op:"), this)),
      lZoeken_(new QLabel(QStringLiteral("Zoek:"), this)), cbSorteren_(new QComboBox(this)),
      eZoeken_(new QLineEdit(this)), bOK_(new QPushButton(QStringLiteral("X"), this)),
      sgDeelnemers_(new TabelWeergave(e.sgDeelnemers, this)) {
    setObjectName(QStringLiteral("pDeelnemers"));
    VerhevenPaneel(this);
    Vet(lTitel_);

    cbSorteren_->setObjectName(QStringLiteral("cbDeelnemersSorteren"));
    cbSorteren_->setPlaceholderText(QStringLiteral("Kies sortering"));
    eZoeken_->setObjectName(QStringLiteral("eDeelnemersZoeken"));
    bOK_->setObjectName(QStringLiteral("bDeelnemersOK"));
    sgDeelnemers_->setObjectName(QStringLiteral("sgDeelnemers"));

    // The organiser corrects participants in place, cell by cell.
    sgDeelnemers_->model()->setBewerkbaar(true);
    // Single cells are selected and any key starts an edit, so one cell can be changed without a
    // double-click.
    sgDeelnemers_->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgDeelnemers_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Users cannot drag column widths; the widths come from the grid, which plaatsen reads.
    sgDeelnemers_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(cbSorteren_, &QComboBox::activated, this, [this](int index) {
        // The index is stored before the signal, so handlers read the new choice from e_.weergave.
        e_.weergave.cbDeelnemersSorteren.ItemIndex = index;
        emit cbDeelnemersSorterenChange();
    });
    connect(eZoeken_, &QLineEdit::returnPressed, this,
            [this] { emit eDeelnemersZoekenEnter(eZoeken_->text()); });
    connect(bOK_, &QPushButton::clicked, this, &DeelnemersPaneel::bDeelnemersOKClick);
    // Called here so the panel has its content and size before it is first shown.
    verversen();
}

void DeelnemersPaneel::bewerkingenVastleggen() {
    // Call this before reading sgDeelnemers elsewhere, so a cell still being edited reaches the
    // table.
    sgDeelnemers_->bewerkingVastleggen();
}

void DeelnemersPaneel::verversen() {
    ToonKeuzelijst(cbSorteren_, e_.weergave.cbDeelnemersSorteren);
    sgDeelnemers_->verversen();
    plaatsen();
}

void DeelnemersPaneel::plaatsen() {
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    // The grid's columns widen to their content; the panel follows them.
    const int breedte = sgDeelnemers_->breedteMetSchuifbalk(S(24)) + S(16);
    lTitel_->setGeometry(S(8), S(10), S(100), S(22));
    lSorteren_->setGeometry(S(110), S(10), S(70), S(22));
    cbSorteren_->setGeometry(S(180), S(8), S(150), S(24));
    lZoeken_->setGeometry(S(345), S(10), S(40), S(22));
    eZoeken_->setGeometry(S(385), S(8), S(130), S(24));
    // The button hugs the right edge. If S returns its argument and breedte is 600, it spans x 562
    // to 592.
    bOK_->setGeometry(breedte - S(38), S(6), S(30), S(26));
    sgDeelnemers_->setGeometry(S(8), S(40), breedte - S(16), S(650));
    // The height 698 is the grid's top at 40, plus its 650, plus an 8 margin.
    resize(breedte, S(698));
}
