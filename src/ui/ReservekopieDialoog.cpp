/*
 * Lets the user pick one backup from a list that shows ReservekopieOmschrijving for each entry, in
 * the order given. kies builds the dialog, runs it modally and returns keuze. keuze is the current
 * list row when the dialog is accepted through Terugzetten or a double click, and -1 otherwise.
 */
#include "ReservekopieDialoog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ReservekopieDialoog::ReservekopieDialoog(const QList<Reservekopie>& kopieen, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("ReservekopieDialoog"));
    setWindowTitle(QStringLiteral("Reservekopie terugzetten"));
    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(new QLabel(QStringLiteral("Kies de reservekopie die u wilt terugzetten:"), this));
    lijst_ = new QListWidget(this);
    lijst_->setObjectName(QStringLiteral("lbReservekopieen"));
    for (const Reservekopie& kopie : kopieen)
        lijst_->addItem(ReservekopieOmschrijving(kopie));
    // The first row is preselected, so accepting at once picks the first entry. With an empty list
    // there is no current row, and currentRow gives -1.
    lijst_->setCurrentRow(0);
    // The list is at least as wide as its widest entry plus 40 pixels.
    lijst_->setMinimumWidth(lijst_->sizeHintForColumn(0) + 40);
    indeling->addWidget(lijst_);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Terugzetten"));
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lijst_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    indeling->addWidget(knoppen);
}

int ReservekopieDialoog::keuze() const {
    return result() == QDialog::Accepted ? lijst_->currentRow() : -1;
}

int ReservekopieDialoog::kies(QWidget* ouder, const QList<Reservekopie>& kopieen) {
    ReservekopieDialoog dialoog(kopieen, ouder);
    dialoog.exec();
    return dialoog.keuze();
}
