/*
 * Builds and lays out the individual standings panel: a title, the label for the ranked
 * tournament, a close button, and two tables over the Event data's tournament list and standings
 * table. verversen reloads both tables and the label's text and visibility from the view model,
 * then places the controls. resizeEvent places them again, so the layout follows the panel's size.
 * Clicks on the list and on the close button are re-emitted as the panel's own signals.
 */
#include "IndividueelPaneel.h"

#include "EventGegevens.h"
#include "Paneelopmaak.h"
#include "TabelWeergave.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

IndividueelPaneel::IndividueelPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lTitel_(new QLabel(QStringLiteral("Standen Individueel (per toernooi)"), this)),
      lKlassement_(new QLabel(this)), bOK_(new QPushButton(QStringLiteral("X"), this)),
      sgLijst_(new TabelWeergave(e.sgIndivToernooienLijst, this)),
      sgToernooi_(new TabelWeergave(e.sgIndividueelToernooi, this)) {
    setObjectName(QStringLiteral("pIndividueel"));
    setAutoFillBackground(true);
    Vet(lTitel_);
    Vet(lKlassement_);
    lKlassement_->setObjectName(QStringLiteral("lIndividueelKlassement"));
    bOK_->setObjectName(QStringLiteral("bIndividueelOK"));
    sgLijst_->setObjectName(QStringLiteral("sgIndivToernooienLijst"));
    sgToernooi_->setObjectName(QStringLiteral("sgIndividueelToernooi"));
    // Fixed mode stops the user from dragging the column borders of either table.
    for (TabelWeergave* t : {sgLijst_, sgToernooi_})
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The view has already made the clicked row the table's current row.
    connect(sgLijst_, &QAbstractItemView::clicked, this, &IndividueelPaneel::sgIndivToernooienLijstClick);
    connect(bOK_, &QPushButton::clicked, this, &IndividueelPaneel::bIndividueelOKClick);
}

void IndividueelPaneel::verversen() {
    sgLijst_->verversen();
    sgToernooi_->verversen();
    lKlassement_->setText(e_.weergave.lIndividueelKlassement);
    lKlassement_->setVisible(e_.weergave.lIndividueelKlassementZichtbaar);
    // Placing comes last, so the list height uses the fitted size of the rows just loaded.
    plaatsen();
}

void IndividueelPaneel::resizeEvent(QResizeEvent* gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    plaatsen();
}

void IndividueelPaneel::plaatsen() {
    // S turns a base size into pixels through the Event data's scale.
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    const int lijstBreedte = e_.weergave.sgIndivToernooienLijstBreedte;
    lTitel_->setGeometry(S(10), S(8), S(300), S(22));
    sgLijst_->setGeometry(S(10), S(36), lijstBreedte,
                          std::min(sgLijst_->passendeGrootte().height(), height() - S(46)));
    // The standings start 20 scaled units right of the list. With a list width of 200 at scale 1,
    // links is 10 + 200 + 20 = 230.
    const int links = S(10) + lijstBreedte + S(20);
    lKlassement_->setGeometry(links, S(8), width() - links - S(60), S(22));
    sgToernooi_->setGeometry(
        links, S(36), std::min(sgToernooi_->passendeGrootte().width() + S(20), width() - links - S(10)),
        height() - S(46));
    bOK_->setGeometry(width() - S(40), S(6), S(30), S(26));
}
