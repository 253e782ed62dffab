#include "VensterOpzet.h"

#include "Programmaverloop.h"
#include "Scherm.h"
#include "TekstBestand.h"

#include <QAction>
#include <QDir>
#include <QTest>

VensterOpzet::VensterOpzet(TGebruiksmodus modus, int ppi, const QRect& gebied) {
    SchermFeiten scherm;
    scherm.breedte = 1920;
    scherm.hoogte = 1080;
    scherm.monitoren = {{true, ppi}};
    if (!FormCreate(e, dlg, scherm)) qFatal("scherm afgewezen");
    EerderGestart(werk.path());
    venster = std::make_unique<HoofdVenster>(e, dlg, server);
    venster->setStartscherm([modus] { return std::optional(modus); });
    venster->setBeschikbaarGebied(gebied);
    venster->plaatsLinksBoven();
    venster->show();
    if (!venster->FormActivate(werk.path())) qFatal("start afgebroken");
}

void EerderGestart(const QString& werkmap) {
    const QString map = QDir(werkmap).filePath("TOERNOOIEN");
    QDir().mkpath(map);
    SchrijfTekstbestand(QDir(map).filePath("DeelnemerslijstSjabloon.csv"), {"ID;DEELNEMER"});
}

QAction* VensterOpzet::actie(const QString& naam) const {
    auto* a = venster->findChild<QAction*>(naam);
    if (!a) qFatal("geen menu-opdracht %s", qPrintable(naam));
    return a;
}
