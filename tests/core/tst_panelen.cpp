/*
 * These tests check how the menu handlers change the panel flags in an EventGegevens'
 * weergave.panelen. Each handler reads and writes only those flags, so a test sets flags directly,
 * calls the handler and inspects the flags afterwards.
 */
#include "EventGegevens.h"
#include "Panelen.h"
#include "TestMain.h"

#include <QTest>

class TestPanelen : public QObject {
    Q_OBJECT
private slots:
    // "Help" while the manual is shown hides it; again shows it and hides the other large panels,
    // leaving the smaller panels as they are.
    void helpWisselt() {
        EventGegevens e;
        Weergave::Panelen& p = e.weergave.panelen;
        p.sbHelp = true;
        // pEventInstellingen is set before both clicks so that the final check shows that two Help
        // clicks in a row leave it as it was.
        p.pEventInstellingen = true;
        MenuHelpClick(e);
        QVERIFY(!p.sbHelp);
        p.pIndividueel = true;
        p.pWebsite = true;
        MenuHelpClick(e);
        QVERIFY(p.sbHelp);
        QVERIFY(!p.pIndividueel);
        QVERIFY(!p.pWebsite);
        QVERIFY(p.pEventInstellingen);
    }

    void helpSluiten() {
        EventGegevens e;
        e.weergave.panelen.sbHelp = true;
        // Closing with OK only clears sbHelp, whatever its earlier state.
        bHelpOKClick(e);
        QVERIFY(!e.weergave.panelen.sbHelp);
    }

    void bestandsmenuMaaktTabelVrij() {
        EventGegevens e;
        Weergave::Panelen& p = e.weergave.panelen;
        // Every flag is set first, so each can be shown either cleared or kept by the single File
        // menu click.
        p.sbHelp = p.pWebsite = p.pIndividueel = true;
        p.pEventInstellingen = p.pScholen = p.pDeelnemers = p.pStanden = true;
        MenuBestandClick(e);
        QVERIFY(!p.sbHelp && !p.pWebsite && !p.pIndividueel);
        QVERIFY(p.pEventInstellingen && p.pScholen && p.pDeelnemers && p.pStanden);
    }
};

TERVALINDO_TEST(TestPanelen)
#include "tst_panelen.moc"
