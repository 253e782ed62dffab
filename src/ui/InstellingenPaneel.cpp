/*
 * Builds the Event settings panel: a name field, three editable grids over the Event data's
 * tournaments, categories and points tables, three combo boxes tied to view-model lists, and two
 * buttons whose clicks are re-emitted. Edits flow straight into the data: the name field writes on
 * each keystroke, each combo box writes its index, and the grids edit their tables. verversen
 * copies the data back into the controls with verversenBezig_ set, so the change signals fired by
 * that copy write nothing back. It then places the controls and sizes the panel to its content.
 */
#include "InstellingenPaneel.h"

#include "EventGegevens.h"
#include "Instellingen.h"
#include "Keuzelijstweergave.h"
#include "Paneelopmaak.h"
#include "TabelModel.h"
#include "TabelWeergave.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Makes a grid that edits single cells, started by a double click, typing, or a click on a
// selected cell. The scroll bars are off because plaatsen gives each grid its fitted size.
TabelWeergave* bewerkbaarGrid(TekstTabel& tabel, QWidget* ouder) {
    auto* grid = new TabelWeergave(tabel, ouder);
    grid->model()->setBewerkbaar(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

} // namespace

InstellingenPaneel::InstellingenPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lEvent_(new QLabel(QStringLiteral("Event:"), this)),
      lCategorie_(new QLabel(QStringLiteral("Aantal categorieën:"), this)),
      lProgramma_(new QLabel(QStringLiteral("Indeling met:"), this)),
      lSchoolgenoten_(new QLabel(QStringLiteral("Schoolgenoten tegen elkaar:"), this)),
      eInstellingenEvent_(new QLineEdit(this)),
      sgToernooien_(bewerkbaarGrid(e.sgInstellingenToernooien, this)),
      sgCategorieen_(bewerkbaarGrid(e.sgInstellingenCategorieen, this)),
      sgPunten_(bewerkbaarGrid(e.sgInstellingenPunten, this)),
      cbCategorie_(keuzelijst(e.weergave.cbInstellingenCategorie)),
      cbProgramma_(keuzelijst(e.weergave.cbInstellingenProgramma)),
      cbSchoolgenoten_(keuzelijst(e.weergave.cbInstellingenSchoolgenoten)),
      bOK_(new QPushButton(QStringLiteral("X"), this)),
      bDefault_(new QPushButton(QStringLiteral("Kies defaultwaarden voor alles"), this)) {
    setObjectName(QStringLiteral("pEventInstellingen"));
    VerhevenPaneel(this);

    sgPunten_->model()->setKopAlsData(true);
    sgPunten_->horizontalHeader()->hide();

    // textEdited fires only on user edits, not on the setText in verversen, so loading the name
    // never writes it back.
    connect(eInstellingenEvent_, &QLineEdit::textEdited, this,
            [this](const QString& tekst) { e_.weergave.eInstellingenEvent = tekst; });
    // The preset of the chosen number of categories goes into the grid at once.
    connect(cbCategorie_, &QComboBox::currentIndexChanged, this, [this] {
        // This is skipped while verversen fills the combo boxes, so loading the data does not
        // overwrite the categories grid.
        if (verversenBezig_) return;
        // A cell still being edited is stored first, so the preset step works on the grid's
        // current content.
        sgCategorieen_->bewerkingVastleggen();
        // The connection made in keuzelijst was made earlier and runs first, so ItemIndex already
        // holds the new choice here.
        cbInstellingenCategorieChange(e_);
        sgCategorieen_->verversen();
    });
    connect(bOK_, &QPushButton::clicked, this, &InstellingenPaneel::bInstellingenOKClick);
    connect(bDefault_, &QPushButton::clicked, this, &InstellingenPaneel::bInstellingenDefaultClick);
    // Fills the controls and gives the panel its first size.
    verversen();
}

// The lambda keeps a reference to the list in the Event data, so that list must outlive the panel.
// Index changes made by verversen are ignored.
QComboBox* InstellingenPaneel::keuzelijst(Keuzelijst& lijst) {
    auto* cb = new QComboBox(this);
    connect(cb, &QComboBox::currentIndexChanged, this, [this, &lijst](int index) {
        if (!verversenBezig_) lijst.ItemIndex = index;
    });
    return cb;
}

// Commits open editors in all three grids, so their tables hold what the user sees.
void InstellingenPaneel::bewerkingenVastleggen() {
    sgToernooien_->bewerkingVastleggen();
    sgCategorieen_->bewerkingVastleggen();
    sgPunten_->bewerkingVastleggen();
}

void InstellingenPaneel::verversen() {
    // The flag stays set for the whole copy, so no combo box or grid change handler writes back.
    verversenBezig_ = true;
    const Weergave& w = e_.weergave;
    // Comparing first leaves the text and its cursor alone when they already match.
    if (eInstellingenEvent_->text() != w.eInstellingenEvent)
        eInstellingenEvent_->setText(w.eInstellingenEvent);
    ToonKeuzelijst(cbCategorie_, w.cbInstellingenCategorie);
    ToonKeuzelijst(cbProgramma_, w.cbInstellingenProgramma);
    ToonKeuzelijst(cbSchoolgenoten_, w.cbInstellingenSchoolgenoten);
    sgToernooien_->verversen();
    sgCategorieen_->verversen();
    sgPunten_->verversen();
    // The flag is cleared before placing, since placing fires no change signals.
    verversenBezig_ = false;

    plaatsen();
}

// Left: the Event name above the tournaments; right: categories, lists and points. The grids get
// the size their rows and columns need, so the places below them follow.
void InstellingenPaneel::plaatsen() {
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    lEvent_->setGeometry(S(10), S(12), S(50), S(22));
    eInstellingenEvent_->setGeometry(S(65), S(10), S(480), S(24));
    const QSize toernooien = sgToernooien_->passendeGrootte();
    sgToernooien_->setGeometry(S(10), S(45), toernooien.width(), toernooien.height());

    // The right-hand column keeps clear of the tournaments grid, whose columns widen to their content.
    const int rechts = std::max(S(575), S(10) + toernooien.width() + S(20));
    // The label column is at least 175 scaled units wide and widens to the longest label's size
    // hint.
    int labels = S(175);
    for (const QLabel* l : {lCategorie_, lProgramma_, lSchoolgenoten_})
        labels = std::max(labels, l->sizeHint().width());
    int y = S(45);
    // regel places a label and its combo box side by side on row y, then moves y down 32 scaled
    // units.
    const auto regel = [&](QLabel* l, QComboBox* cb, int breedte) {
        l->setGeometry(rechts, y, labels, S(24));
        cb->setGeometry(rechts + labels + S(5), y, S(breedte), S(24));
        y += S(32);
    };
    regel(lCategorie_, cbCategorie_, 60);
    const QSize categorieen = sgCategorieen_->passendeGrootte();
    sgCategorieen_->setGeometry(rechts, y, categorieen.width(), categorieen.height());
    // y moves past the categories grid plus a 10 unit gap, so the next rows follow the grid's
    // height.
    y += categorieen.height() + S(10);
    regel(lProgramma_, cbProgramma_, 140);
    regel(lSchoolgenoten_, cbSchoolgenoten_, 140);
    const QSize punten = sgPunten_->passendeGrootte();
    sgPunten_->setGeometry(rechts, y, punten.width(), punten.height());
    y += punten.height() + S(15);
    bDefault_->setGeometry(rechts, y, S(320), S(28));
    y += S(28);

    // The panel width is the widest right-hand item plus a margin: the default button (320 + 10),
    // either grid, or a label with a 140-wide combo box.
    const int breedte = std::max({rechts + S(330), rechts + categorieen.width() + S(10),
                                  rechts + punten.width() + S(10), rechts + labels + S(5) + S(140) + S(10)});
    bOK_->setGeometry(breedte - S(38), S(6), S(30), S(26));
    // The height covers whichever column is taller, so the panel sizes itself to its content.
    resize(breedte, std::max(y, S(45) + toernooien.height()) + S(10));
}
