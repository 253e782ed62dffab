/*
 * Builds the fixed-size participant mutation dialog: a selectable data label, four radio buttons,
 * three hidden combo boxes, and OK and Annuleren. The dialog keeps no data of its own. tonen
 * points m_ at a DeelnemerMutatie, runs FormActivate and shows the dialog modally. Each user
 * choice is written to that object and passed to its handler, and verversen then copies the
 * object's text, choice, lists and visibility back into the controls. m_ is null outside tonen, so
 * the choice handlers check it first.
 */
#include "MutatieDialoog.h"

#include "DeelnemerMutatie.h"
#include "Keuzelijstweergave.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

MutatieDialoog::MutatieDialoog(Dialogen& dlg, QWidget* ouder) : QDialog(ouder), dlg_(dlg) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tervalindo - Deelnemer muteren"));
    // A custom hint with only a title and a close button leaves out minimise and maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* kop = new QGridLayout;
    auto* lDeelnemer = new QLabel(QStringLiteral("Deelnemer: "), this);
    lData_ = new QLabel(this);
    lData_->setObjectName(QStringLiteral("lDeelnemerData"));
    // Plain text, so participant data is never read as markup. The text can still be selected with
    // the mouse for copying.
    lData_->setTextFormat(Qt::PlainText);
    lData_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kop->addWidget(lDeelnemer, 0, 0, Qt::AlignTop);
    kop->addWidget(lData_, 0, 1);
    kop->setColumnStretch(1, 1);

    auto* groep = new QGroupBox(QStringLiteral("Deelnemer muteren"), this);
    groep->setObjectName(QStringLiteral("rgMutatie"));
    auto* keuzes = new QVBoxLayout(groep);
    rgMutatie_ = new QButtonGroup(this);
    // Mnemonics so that every action is one Alt+letter away.
    const QString teksten[] = {
        QStringLiteral("&Gegevens wijzigen (Naam/MV/ID)"), QStringLiteral("&School wijzigen"),
        QStringLiteral("&Verplaatsen naar ander toernooi"), QStringLiteral("A&fmelden")};
    // Button ids 0 to 3 follow the order of teksten and are the values compared with
    // m_->rgMutatie.
    for (int i = 0; i < 4; ++i) {
        auto* knop = new QRadioButton(teksten[i], groep);
        knop->setObjectName(QStringLiteral("rgMutatie%1").arg(i));
        rgMutatie_->addButton(knop, i);
        keuzes->addWidget(knop);
    }

    const auto lijst = [this](const QString& naam, const QString& tip) {
        auto* cb = new QComboBox(this);
        cb->setObjectName(naam);
        cb->setPlaceholderText(tip);
        // Each list keeps room for at least 28 characters, whatever its entries.
        cb->setMinimumContentsLength(28);
        cb->hide();
        return cb;
    };
    cbSchool_ = lijst(QStringLiteral("cbMutatieSchool"), QStringLiteral("Kies School"));
    cbToernooi_ = lijst(QStringLiteral("cbMutatieToernooi"), QStringLiteral("Kies Toernooi"));
    cbLotnr_ = lijst(QStringLiteral("cbMutatieLotnr"), QStringLiteral("Kies Lotnr"));

    bOK_ = new QPushButton(QStringLiteral("OK"), this);
    bOK_->setObjectName(QStringLiteral("bMutatieOK"));
    bOK_->setDefault(true);
    bAnnuleren_ = new QPushButton(QStringLiteral("Annuleren"), this);
    bAnnuleren_->setObjectName(QStringLiteral("bMutatieAnnuleren"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(bOK_);
    knoppen->addWidget(bAnnuleren_);

    auto* opbouw = new QVBoxLayout(this);
    opbouw->addLayout(kop);
    opbouw->addWidget(groep);
    opbouw->addWidget(cbSchool_);
    opbouw->addWidget(cbToernooi_);
    opbouw->addWidget(cbLotnr_);
    opbouw->addStretch();
    opbouw->addLayout(knoppen);
    // SetFixedSize makes the dialog take its layout's size hint, so it grows and shrinks as combo
    // boxes are shown or hidden.
    opbouw->setSizeConstraint(QLayout::SetFixedSize);

    connect(rgMutatie_, &QButtonGroup::idClicked, this, [this](int keuze) {
        // Clicking the action that is already chosen does nothing.
        if (!m_ || keuze == m_->rgMutatie) return;
        m_->rgMutatieClick(keuze, dlg_);
        verversen();
    });
    const auto keuze = [this](QComboBox* cb, auto werk) {
        // activated fires only on user choices, not when ToonKeuzelijst sets the index, so
        // verversen does not lead back here.
        connect(cb, &QComboBox::activated, this, [this, werk](int i) {
            if (!m_) return;
            werk(i);
            verversen();
        });
    };
    keuze(cbSchool_, [this](int i) {
        m_->cbMutatieSchool.ItemIndex = i;
        m_->cbMutatieSchoolChange();
    });
    keuze(cbToernooi_, [this](int i) {
        m_->cbMutatieToernooi.ItemIndex = i;
        m_->cbMutatieToernooiChange();
    });
    keuze(cbLotnr_, [this](int i) {
        m_->cbMutatieLotnr.ItemIndex = i;
        m_->cbMutatieLotnrChange(dlg_);
    });
    connect(bOK_, &QPushButton::clicked, this, [this] {
        m_->bMutatieOKClick();
        accept();
    });
    connect(bAnnuleren_, &QPushButton::clicked, this, [this] {
        m_->bMutatieAnnulerenClick();
        reject();
    });
}

void MutatieDialoog::tonen(DeelnemerMutatie& m) {
    m_ = &m;
    m.FormActivate();
    verversen();
    // Focus starts on the first radio button, so the keyboard can move through the actions
    // straight away.
    rgMutatie_->buttons().constFirst()->setFocus();
    exec();
    // Cleared after the dialog closes, so later signals find no object and return.
    m_ = nullptr;
}

void MutatieDialoog::verversen() {
    const DeelnemerMutatie& m = *m_;
    lData_->setText(m.lDeelnemerData);
    // No choice is shown as no button checked, which an exclusive group cannot do by itself.
    rgMutatie_->setExclusive(false);
    for (QAbstractButton* knop : rgMutatie_->buttons())
        knop->setChecked(rgMutatie_->id(knop) == m.rgMutatie);
    // Exclusivity is restored so that the organiser's clicks still switch between the buttons.
    rgMutatie_->setExclusive(true);
    ToonKeuzelijst(cbSchool_, m.cbMutatieSchool);
    ToonKeuzelijst(cbToernooi_, m.cbMutatieToernooi);
    ToonKeuzelijst(cbLotnr_, m.cbMutatieLotnr);
    cbSchool_->setVisible(m.cbMutatieSchoolZichtbaar);
    cbToernooi_->setVisible(m.cbMutatieToernooiZichtbaar);
    cbLotnr_->setVisible(m.cbMutatieLotnrZichtbaar);
}
