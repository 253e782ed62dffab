#include "UploadPaneel.h"

#include "EventGegevens.h"
#include "Tekstregels.h"

#include <QPlainTextEdit>

UploadPaneel::UploadPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), mUploadHelp_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("pUpload"));
    setAutoFillBackground(true);
    mUploadHelp_->setObjectName(QStringLiteral("mUploadHelp"));
    mUploadHelp_->setReadOnly(true);
}

void UploadPaneel::verversen() {
    const QString tekst = Tekstregels(e_.weergave.mUploadHelpRegels);
    if (mUploadHelp_->toPlainText() != tekst) mUploadHelp_->setPlainText(tekst);
}

void UploadPaneel::resizeEvent(QResizeEvent* gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    const int marge = e_.Schaal(10);
    mUploadHelp_->setGeometry(marge, marge, e_.Schaal(440), height() - 2 * marge);
}
