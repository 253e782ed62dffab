#include "HoofdVenster.h"

#include "EventGegevens.h"
#include "QtDialogen.h"
#include "TabelWeergave.h"

#include <QLabel>
#include <QVBoxLayout>

HoofdVenster::HoofdVenster(EventGegevens& e, QtDialogen& dlg, QWidget* ouder)
    : QMainWindow(ouder), e_(e), dlg_(dlg), sgDatabase_(new TabelWeergave(e.sgDatabase)) {
    auto* midden = new QWidget(this);
    auto* indeling = new QVBoxLayout(midden);
    auto* label = new QLabel(QStringLiteral("Totaal-scoretabel"), midden);
    QFont vet = label->font();
    vet.setBold(true);
    label->setFont(vet);
    indeling->addWidget(label);
    indeling->addWidget(sgDatabase_);
    setCentralWidget(midden);
    setFixedSize(e.Schaal(HoofdvensterBreedte), e.Schaal(HoofdvensterHoogte));
    dlg_.setOuder(this);
    verversen();
}

void HoofdVenster::verversen() {
    setWindowTitle(e_.weergave.Caption);
    sgDatabase_->verversen();
}
