/*
 * Builds the start dialog that asks for the usage mode. LITE is selected from the start, OK
 * accepts, and Exit sets beeindigd_ before it rejects. After exec(), keuze turns the flag and the
 * radio buttons into the chosen mode.
 */
#include "StartScherm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The widgets start without a parent; adding them to the layouts below makes the dialog their
// parent.
StartScherm::StartScherm(QWidget* ouder)
    : QDialog(ouder), lite_(new QRadioButton(
                          QStringLiteral("LITE:    Alleen voor downloaden en uploaden van SMW-bestanden"))),
      full_(new QRadioButton(QStringLiteral("FULL:  Voor de volledige functionaliteit"))),
      ok_(new QPushButton(QStringLiteral("OK"))), exit_(new QPushButton(QStringLiteral("Exit"))) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Tervalindo - Gebruiksmodus kiezen"));
    // Removes the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* titel = new QLabel(QStringLiteral("Tervalindo"));
    QFont groot = titel->font();
    groot.setPointSizeF(groot.pointSizeF() * 2.4);
    groot.setBold(true);
    titel->setFont(groot);
    titel->setAlignment(Qt::AlignCenter);
    auto* ondertitel = new QLabel(QStringLiteral("Programma voor verwerking van QT678-toernooien"));
    ondertitel->setAlignment(Qt::AlignCenter);

    auto* rgStartscherm = new QGroupBox(QStringLiteral("Kies de gebruiksmodus:"));
    rgStartscherm->setObjectName(QStringLiteral("rgStartscherm"));
    auto* keuzes = new QVBoxLayout(rgStartscherm);
    keuzes->addWidget(lite_);
    keuzes->addWidget(full_);
    // Selecting LITE at the start means that, with the two radio buttons exclusive in one group
    // box, one of them is always checked.
    lite_->setChecked(true);

    ok_->setObjectName(QStringLiteral("bStartschermOK"));
    exit_->setObjectName(QStringLiteral("bStartschermExit"));
    // As the default button, OK is pressed by Enter.
    ok_->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok_);
    knoppen->addWidget(exit_);
    knoppen->addStretch();

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(24, 16, 24, 16);
    indeling->setSpacing(12);
    indeling->addWidget(titel);
    indeling->addWidget(ondertitel);
    indeling->addWidget(rgStartscherm);
    indeling->addLayout(knoppen);
    // The dialog is fixed at the size its filled layout asks for, so it cannot be resized.
    setFixedSize(sizeHint());

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(exit_, &QPushButton::clicked, this, [this] {
        // The flag tells Exit apart from closing with the window button, which also rejects but
        // leaves it false.
        beeindigd_ = true;
        reject();
    });
}

std::optional<TGebruiksmodus> StartScherm::keuze() const {
    // Exit is checked first, so it wins over whatever entry is selected.
    if (beeindigd_) return std::nullopt;
    if (lite_->isChecked()) return TGebruiksmodus::LITE;
    if (full_->isChecked()) return TGebruiksmodus::FULL;
    return std::nullopt;
}
