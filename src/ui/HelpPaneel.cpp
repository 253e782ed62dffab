/*
 * Sets up a read-only text view and a close button whose click only re-emits bHelpOKClick.
 * verversen takes the text and visibility from the view model, and resizeEvent places both
 * controls in scaled pixels.
 */
#include "HelpPaneel.h"

#include "EventGegevens.h"
#include "Tekstregels.h"

#include <QPlainTextEdit>
#include <QPushButton>

HelpPaneel::HelpPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), mHelp_(new QPlainTextEdit(this)),
      bHelpOK_(new QPushButton(QStringLiteral("X"), this)) {
    setObjectName(QStringLiteral("sbHelp"));
    setAutoFillBackground(true);
    mHelp_->setObjectName(QStringLiteral("mHelp"));
    mHelp_->setReadOnly(true);
    mHelp_->setFrameStyle(QFrame::NoFrame);
    mHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bHelpOK_->setObjectName(QStringLiteral("bHelpOK"));
    connect(bHelpOK_, &QPushButton::clicked, this, &HelpPaneel::bHelpOKClick);
}

void HelpPaneel::verversen() {
    const QString tekst = Tekstregels(e_.weergave.mHelpRegels);
    // Setting the same text again would scroll the reader back to the top.
    if (mHelp_->toPlainText() != tekst) mHelp_->setPlainText(tekst);
    mHelp_->setVisible(e_.weergave.mHelp);
    bHelpOK_->setVisible(e_.weergave.mHelp);
}

void HelpPaneel::resizeEvent(QResizeEvent* gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    const int marge = e_.Schaal(10);
    const int knop = e_.Schaal(30);
    bHelpOK_->setGeometry(width() - knop - marge, marge / 2, knop, knop);
    // The text fills the width left of the button, with one margin on each side and one before the
    // button. At scale 1 and width 800, the button starts at x=760 and the text spans 10 to 750.
    mHelp_->setGeometry(marge, marge / 2, width() - 2 * marge - knop - marge, height() - marge);
}
