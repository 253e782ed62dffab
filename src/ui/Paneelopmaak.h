#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>

// The look the panels over the score table share.

// A raised frame with its own background, so the table does not show through.
inline void VerhevenPaneel(QFrame* paneel) {
    paneel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paneel->setLineWidth(2);
    paneel->setAutoFillBackground(true);
}

// A panel's title, and other headings in it, in bold.
inline void Vet(QLabel* label) {
    QFont vet = label->font();
    vet.setBold(true);
    label->setFont(vet);
}
