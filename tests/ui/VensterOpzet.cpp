/*
 * Starts the main window for the UI tests the way the program does. FormCreate gets a fixed screen
 * description, the working folder is prepared as after an earlier start, and the window is built
 * on the scripted dialogs and the counting server. It is then placed, shown and activated. The
 * folder must be prepared before FormActivate reads it. TweeGroepen then gives such a window a
 * small Event of two groups.
 */
#include "VensterOpzet.h"

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "Programmaverloop.h"
#include "Scherm.h"
#include "ScholenUitDatabase.h"
#include "TekstBestand.h"
#include "TestHulp.h"

#include <QAction>
#include <QDir>
#include <QTest>

VensterOpzet::VensterOpzet(TGebruiksmodus modus, int ppi, const QRect& gebied) {
    SchermFeiten scherm;
    scherm.breedte = 1920;
    scherm.hoogte = 1080;
    scherm.monitoren = {{true, ppi}};
    // qFatal aborts the whole test process, not only the current test.
    if (!FormCreate(e, dlg, scherm)) qFatal("scherm afgewezen");
    EerderGestart(werk.path());
    venster = std::make_unique<HoofdVenster>(e, dlg, server);
    // The start screen returns the chosen mode without asking.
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
    // A missing object name aborts at once, rather than a later call going through a null action.
    if (!a) qFatal("geen menu-opdracht %s", qPrintable(naam));
    return a;
}

void TweeGroepen(VensterOpzet& o) {
    EventGegevens& e = o.e;
    e.BestandsDir = o.werk.path();
    e.Ntoernooien = 2;
    e.Toernooien[1] = TToernooi{"Groep 3", "GR3", "Arbiter 1", "GR3.smw"};
    e.Toernooien[2] = TToernooi{"Groep 4", "GR4", "Arbiter 2", "GR4.smw"};
    // The empty entry is the separator row between the GR3 and GR4 blocks; the results stay empty.
    VulScoretabel(e, {{"24040011", "Anna Bos", "V", "GR3", "1", {}, "De Wissel", "2404", "K"},
                      {"24050012", "Bram Smit", "M", "GR3", "2", {}, "Het Anker", "2405", "K"},
                      {},
                      {"24040013", "Zoë Visser", "V", "GR4", "1", {}, "De Wissel", "2404", "K"},
                      {"24050014", "Cor Bakker", "M", "GR4", "2", {}, "Het Anker", "2405", "K"}});
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}
