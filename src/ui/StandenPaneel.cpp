/*
 * Builds the school standings panel: a frame with a title, a column explanation, five buttons and
 * a TabelWeergave bound to e.sgStanden. The constructor only names the children and connects each
 * click to a signal of the same name. All geometry waits for verversen, which takes the panel and
 * grid widths and the close button's position from the view model and the height from the caller.
 */
#include "StandenPaneel.h"

#include "EventGegevens.h"
#include "Paneelopmaak.h"
#include "TabelWeergave.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

// The explanation label gets its full text here; whether it can be seen depends on the panel width
// that verversen sets.
StandenPaneel::StandenPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lTitel_(new QLabel(QStringLiteral("Standen Scholen"), this)),
      lStandenUitgebreid_(
          new QLabel(QStringLiteral("#1, #2, etc. zijn de Punten per speler, BRUTO is het (bruto) "
                                    "totaal hiervan, PUNTEN is het netto totaal (van de beste "
                                    "spelers)"),
                     this)),
      bAfdrukken_(new QPushButton(QStringLiteral("Afdrukken"), this)),
      bVoorbeeld_(new QPushButton(QStringLiteral("Voorbeeld"), this)), bUitgebreid_(new QPushButton(this)),
      bCSV_(new QPushButton(QStringLiteral("CSV"), this)), bOK_(new QPushButton(QStringLiteral("X"), this)),
      sgStanden_(new TabelWeergave(e.sgStanden, this)) {
    setObjectName(QStringLiteral("pStanden"));
    VerhevenPaneel(this);
    Vet(lTitel_);
    lStandenUitgebreid_->setObjectName(QStringLiteral("lStandenUitgebreid"));
    bAfdrukken_->setObjectName(QStringLiteral("bStandenAfdrukken"));
    bAfdrukken_->setToolTip(QStringLiteral("Afdrukken op een printer of als PDF-bestand"));
    bVoorbeeld_->setObjectName(QStringLiteral("bStandenVoorbeeld"));
    bVoorbeeld_->setToolTip(QStringLiteral("Afdrukvoorbeeld"));
    bUitgebreid_->setObjectName(QStringLiteral("bStandenUitgebreid"));
    bCSV_->setObjectName(QStringLiteral("bStandenCSV"));
    bOK_->setObjectName(QStringLiteral("bStandenOK"));
    sgStanden_->setObjectName(QStringLiteral("sgStanden"));
    sgStanden_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The table is wider than the compact panel on purpose: only the first columns are in view.
    sgStanden_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The panel runs no commands itself: each button just re-emits its click as a signal.
    connect(bAfdrukken_, &QPushButton::clicked, this, &StandenPaneel::bStandenAfdrukkenClick);
    connect(bVoorbeeld_, &QPushButton::clicked, this, &StandenPaneel::bStandenVoorbeeldClick);
    connect(bUitgebreid_, &QPushButton::clicked, this, &StandenPaneel::bStandenUitgebreidClick);
    connect(bCSV_, &QPushButton::clicked, this, &StandenPaneel::bStandenCSVClick);
    connect(bOK_, &QPushButton::clicked, this, &StandenPaneel::bStandenOKClick);
}

// The constructor sets no geometry, so the panel has no useful size until this has run.
void StandenPaneel::verversen(int hoogte) {
    const Weergave& w = e_.weergave;
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    bUitgebreid_->setText(w.bStandenUitgebreid);
    // The grid is refreshed before it is placed, so its column widths are current.
    sgStanden_->verversen();

    // pStandenBreedte, bStandenOKLinks and sgStandenBreedte are used as given pixels, while the
    // fixed offsets go through S.
    resize(w.pStandenBreedte, hoogte);
    lTitel_->setGeometry(S(8), S(8), S(150), S(22));
    // At x 380 the label lies right of the buttons, which end at 320; the panel width decides how
    // much of it shows.
    lStandenUitgebreid_->setGeometry(S(380), S(8), S(900), S(22));
    bAfdrukken_->setGeometry(S(8), S(36), S(80), S(26));
    bVoorbeeld_->setGeometry(S(92), S(36), S(80), S(26));
    bUitgebreid_->setGeometry(S(176), S(36), S(90), S(26));
    bCSV_->setGeometry(S(270), S(36), S(50), S(26));
    bOK_->setGeometry(w.bStandenOKLinks, S(6), S(24), S(24));
    // Example: with hoogte 600 at 100 %, the grid is 600 − 78 = 522 high, running from y 70 down
    // to an 8-px bottom margin.
    sgStanden_->setGeometry(S(8), S(70), w.sgStandenBreedte, hoogte - S(78));
}
