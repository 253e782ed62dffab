/*
 * Shows transfer progress in one QProgressDialog, made on the first Begin and reused by later ones
 * until destruction. Begin refreshes the main window and resets the dialog to a busy bar;
 * Bijwerken moves the bar and reports whether to go on; Einde hides it.
 */
#include "VoortgangDialoog.h"

#include <QProgressDialog>

VoortgangDialoog::VoortgangDialoog(QWidget* venster, std::function<void()> verversen)
    : venster_(venster), verversen_(std::move(verversen)) {}

VoortgangDialoog::~VoortgangDialoog() {
    delete dialoog_;
}

void VoortgangDialoog::Begin(const QString& omschrijving) {
    if (verversen_) verversen_();
    if (!dialoog_) {
        dialoog_ = new QProgressDialog(venster_);
        dialoog_->setObjectName(QStringLiteral("dlgVoortgang"));
        dialoog_->setWindowTitle(QStringLiteral("Tervalindo"));
        dialoog_->setCancelButtonText(QStringLiteral("Annuleren"));
        dialoog_->setWindowModality(Qt::WindowModal);
        // With auto-close and auto-reset off, reaching the maximum leaves the dialog in place;
        // only Einde resets and hides it.
        dialoog_->setAutoClose(false);
        dialoog_->setAutoReset(false);
        // Short transfers come and go without a flash of a dialog.
        dialoog_->setMinimumDuration(500);
    }
    dialoog_->setLabelText(QStringLiteral("Even geduld a.u.b.\n\n") + omschrijving);
    dialoog_->setRange(0, 0);
    dialoog_->setValue(0);
}

bool VoortgangDialoog::Bijwerken(qint64 gedaan, qint64 totaal) {
    // Before any Begin there is no dialog, and the transfer goes on.
    if (!dialoog_) return true;
    if (totaal > 0) {
        dialoog_->setRange(0, 1000);
        // Scaled to 1000 steps so qint64 sizes fit an int: 250 of 1000 bytes gives 250, and a
        // count past the total stays at 1000.
        dialoog_->setValue(int(qMin<qint64>(1000, gedaan * 1000 / totaal)));
    } else {
        dialoog_->setValue(0); // keeps the busy bar moving and shows the dialog once it is due
    }
    return !dialoog_->wasCanceled();
}

void VoortgangDialoog::Einde() {
    if (!dialoog_) return;
    dialoog_->reset();
    dialoog_->hide();
}
