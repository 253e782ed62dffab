/*
 * Widget tests for the main window: its menus and size at start-up in FULL and LITE mode, which
 * panels each menu command leaves visible, reset, save and load across two separate runs, and the
 * close question. Most tests use the VensterOpzet fixture with scripted dialogs and a test server.
 * One test builds the window by hand to watch it while its start screen is running.
 * ZichtbarePanelen turns the visibility of three panels into a list of names, and the expected
 * values are written in that form.
 */
#include "EventBestand.h"
#include "HelpPaneel.h"
#include "HelpTeksten.h"
#include "InstellingenPaneel.h"
#include "Scherm.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "UploadPaneel.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The panels the window shows, by name.
QStringList ZichtbarePanelen(const HoofdVenster& v) {
    // Only these three panels are checked, always in this order, so expected lists must follow it.
    QStringList zichtbaar;
    if (v.pEventInstellingen()->isVisible()) zichtbaar << "pEventInstellingen";
    if (v.sbHelp()->isVisible()) zichtbaar << "sbHelp";
    if (v.pUpload()->isVisible()) zichtbaar << "pUpload";
    return zichtbaar;
}

// Turns actions into their texts, mnemonic ampersands included, keeping the menu's order.
QStringList MenuTeksten(const QList<QAction*>& acties) {
    QStringList teksten;
    for (const QAction* a : acties)
        teksten << a->text();
    return teksten;
}

} // namespace

class TestHoofdvenster : public QObject {
    Q_OBJECT
private slots:
    // FULL: the menu with only the commands that exist, and the manual in front.
    void fullStart() {
        VensterOpzet o(TGebruiksmodus::FULL);
        HoofdVenster& v = *o.venster;
        QCOMPARE(o.dlg.meldingen, QStringList{GeenVerbinding});
        QCOMPARE(v.windowTitle(), QString("Tervalindo"));
        QVERIFY(v.menuBar()->isVisible());
        // Top-level menus in order, with their mnemonics.
        QCOMPARE(MenuTeksten(v.menuBar()->actions()),
                 (QStringList{"&Bestand", "Bewer&ken", "&Event", "&Scholen", "&Deelnemers", "S&tanden_Scholen", "Standen_&Individueel", "&Website", "&Reset", "&Help"}));
        QMenu* bestand = v.findChild<QMenu*>("MenuBestand");
        QCOMPARE(MenuTeksten(bestand->actions()),
                 (QStringList{"&Nieuw", "&Inlezen", "I&mport", "&Export", "&Opslaan", "&Reservekopie terugzetten…"}));
        // Save uses the platform's standard key sequence and Help is F1.
        QCOMPARE(o.actie("MenuBestandOpslaan")->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(o.actie("MenuHelp")->shortcut(), QKeySequence(Qt::Key_F1));

        // At start-up only the manual panel is shown, with the FULL-mode manual text line by line.
        QCOMPARE(ZichtbarePanelen(v), QStringList{"sbHelp"});
        QVERIFY(v.sbHelp()->mHelp()->isVisible());
        QCOMPARE(v.sbHelp()->mHelp()->toPlainText().split('\n'), HandleidingFull());
        // The manual fills the whole central area of 1514 x 771.
        QCOMPARE(v.sbHelp()->geometry(), QRect(0, 0, 1514, 771));
        QCOMPARE(v.centralWidget()->size(), QSize(1514, 771));
        // The window is that area plus the menu bar's height.
        QCOMPARE(v.size(), QSize(1514, 771 + v.menuBar()->height()));
        // Minimum equals maximum, so the window cannot be resized.
        QCOMPARE(v.minimumSize(), v.maximumSize());
    }

    // While the server notice and the start screen are up, the window has no menu and no help text.
    void startschermZonderMenu() {
        // The window is built by hand rather than through the fixture, so the start screen
        // callback can be set before FormActivate runs.
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        SchermFeiten scherm;
        scherm.breedte = 1600;
        scherm.hoogte = 900;
        // One monitor at 96 pixels per inch.
        scherm.monitoren = {{true, 96}};
        // FormCreate is given the screen facts and must accept them before the window is
        // constructed.
        QVERIFY(FormCreate(e, dlg, scherm));
        HoofdVenster v(e, dlg, server);
        v.show();
        // The menu bar is visible after show, before activation.
        QVERIFY(v.menuBar()->isVisible());
        bool menu = true;
        bool helptekst = true;
        // The callback stands in for the start screen and records what was visible while it ran.
        v.setStartscherm([&] {
            menu = v.menuBar()->isVisible();
            helptekst = v.sbHelp()->mHelp()->isVisible();
            return std::optional(TGebruiksmodus::FULL);
        });
        QTemporaryDir werk;
        EerderGestart(werk.path());
        // FormActivate runs the start screen and returns whether start-up went on.
        QVERIFY(v.FormActivate(werk.path()));
        // While the start screen was up, the menu and the help text were both hidden.
        QVERIFY(!menu);
        QVERIFY(!helptekst);
        // Once FULL mode is chosen, both come back.
        QVERIFY(v.menuBar()->isVisible());
        QVERIFY(v.sbHelp()->mHelp()->isVisible());
    }

    // LITE at 150 %: 1140 x 1140 (on a screen with room for it), no menu (nor its shortcuts), only
    // the transfer panel.
    void liteStart() {
        // 144 dpi is 150 % of 96; the screen rectangle of 2560 x 1400 leaves room for the 1140 x
        // 1140 window.
        VensterOpzet o(TGebruiksmodus::LITE, 144, QRect(0, 0, 2560, 1400));
        HoofdVenster& v = *o.venster;
        QCOMPARE(v.windowTitle(), QString("Tervalindo - LITE"));
        QVERIFY(!v.menuBar()->isVisible());
        QCOMPARE(v.size(), QSize(1140, 1140));
        QCOMPARE(ZichtbarePanelen(v), QStringList{"pUpload"});
        QCOMPARE(v.pUpload()->geometry(), QRect(0, 0, 1140, 1140));
        QCOMPARE(v.pUpload()->mUploadHelp()->toPlainText().split('\n').value(15),
                 QString("   waarin \"TN\" de toernooinaam is (bijv. 3A, 3B, etc.)."));
        // Disabling these actions also disables their shortcuts, which would otherwise still fire
        // with the menu bar hidden.
        for (const char* naam : {"MenuBestandNieuw", "MenuBestandInlezen", "MenuImportDeelnemerslijst",
                                 "MenuExportSjabloon", "MenuExportDeelnemerslijst", "MenuBestandOpslaan",
                                 "MenuEvent", "MenuScholen", "MenuDeelnemers", "MenuReset", "MenuHelp"})
            QVERIFY2(!o.actie(naam)->isEnabled(), naam);
    }

    // Each command and the panels it leaves shown, starting from the manual in front.
    void menuPanelen_data() {
        // opdrachten holds action names run in order, and zichtbaar holds the panels expected
        // afterwards.
        QTest::addColumn<QStringList>("opdrachten");
        QTest::addColumn<QStringList>("zichtbaar");
        // Help toggles the manual, so one press hides it and a second shows it again.
        QTest::newRow("Help sluit de handleiding") << QStringList{"MenuHelp"} << QStringList{};
        QTest::newRow("Help opnieuw") << QStringList{"MenuHelp", "MenuHelp"} << QStringList{"sbHelp"};
        QTest::newRow("Event") << QStringList{"MenuEvent"} << QStringList{"pEventInstellingen"};
        QTest::newRow("Event, dan Help")
            << QStringList{"MenuEvent", "MenuHelp"} << QStringList{"pEventInstellingen", "sbHelp"};
        // Event toggles its panel the same way.
        QTest::newRow("Event twee keer") << QStringList{"MenuEvent", "MenuEvent"} << QStringList{};
        // Opening the Bestand menu by itself already hides the manual.
        QTest::newRow("Bestand openen") << QStringList{"MenuBestand"} << QStringList{};
        QTest::newRow("Nieuw") << QStringList{"MenuBestand", "MenuBestandNieuw"}
                               << QStringList{"pEventInstellingen"};
        // A shortcut does not open the menu; the manual must go all the same.
        QTest::newRow("Nieuw met sneltoets") << QStringList{"MenuBestandNieuw"} << QStringList{"pEventInstellingen"};
    }
    void menuPanelen() {
        QFETCH(QStringList, opdrachten);
        QFETCH(QStringList, zichtbaar);
        VensterOpzet o(TGebruiksmodus::FULL);
        for (const QString& opdracht : opdrachten) {
            // MenuBestand is a menu rather than an action, so opening it is simulated with
            // aboutToShow.
            if (opdracht == "MenuBestand")
                emit o.venster->findChild<QMenu*>("MenuBestand")->aboutToShow();
            else
                o.actie(opdracht)->trigger();
        }
        QCOMPARE(ZichtbarePanelen(*o.venster), zichtbaar);
        // None of the commands adds a message beyond the start-up notice.
        QCOMPARE(o.dlg.meldingen, QStringList{GeenVerbinding});
    }

    void eventGeeftFocusAanX() {
        VensterOpzet o(TGebruiksmodus::FULL);
        // Focus only counts in an active window, so the test waits for activation before
        // triggering.
        o.venster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
        o.actie("MenuEvent")->trigger();
        // The Event panel gives focus to its OK button.
        QVERIFY(o.venster->pEventInstellingen()->bInstellingenOK()->hasFocus());
    }

    void helpKnopSluit() {
        VensterOpzet o(TGebruiksmodus::FULL);
        QTest::mouseClick(o.venster->sbHelp()->bHelpOK(), Qt::LeftButton);
        QCOMPARE(ZichtbarePanelen(*o.venster), QStringList{});
    }

    // Reset after "Nee" to the save question: an empty table with the defaults and no panels.
    void reset() {
        VensterOpzet o(TGebruiksmodus::FULL);
        // One player in the score table makes reset ask whether to save first.
        VulScoretabel(o.e, {{"1", "Anna de Boer", "V", "T1", "1"}});
        o.actie("MenuEvent")->trigger();
        // "Nee" skips saving.
        o.dlg.knoppen.enqueue(mrNo);
        o.actie("MenuReset")->trigger();
        QCOMPARE(o.dlg.vragen.last().tekst, QString("Eerst bestand opslaan?"));
        QCOMPARE(ZichtbarePanelen(*o.venster), QStringList{});
        // After reset the first name cell is empty.
        QCOMPARE(o.venster->sgDatabase()->model()->index(0, 1).data().toString(), QString());
    }

    // Saving in one run and loading in the next, from the menu, through the window's own refresh.
    void opslaanEnInlezen() {
        // Two fixtures stand in for two runs, so loading cannot rely on anything kept in memory
        // from saving.
        VensterOpzet eerste(TGebruiksmodus::FULL);
        VulScoretabel(eerste.e, {{"1", "Anna de Boer", "V", "T1", "1"}});
        eerste.e.Event.Naam = "Kampioenschap";
        const QString pad = QDir(eerste.werk.path()).filePath("Kampioenschap.csv");
        eerste.dlg.bestanden.enqueue(pad);
        eerste.actie("MenuBestandOpslaan")->trigger();
        // The save dialog opens in the work folder's TOERNOOIEN subfolder.
        QCOMPARE(eerste.dlg.keuzes.last().map, QDir(eerste.werk.path()).filePath("TOERNOOIEN"));
        QCOMPARE(eerste.dlg.meldingen.last(), "Bestand opgeslagen: \n" + pad);

        VensterOpzet tweede(TGebruiksmodus::FULL);
        // The second run loads the file the first one wrote.
        tweede.dlg.bestanden.enqueue(pad);
        tweede.actie("MenuBestandInlezen")->trigger();
        QCOMPARE(tweede.dlg.meldingen.last(), QString("Bestand met alle deelnemers en scholen ingelezen."));
        // The title takes the Event name from the loaded file.
        QCOMPARE(tweede.venster->windowTitle(), QString("Tervelindo - Kampioenschap"));
        QCOMPARE(tweede.venster->sgDatabase()->model()->index(0, 1).data().toString(),
                 QString("Anna de Boer"));
    }

    // The close question: "Ja" saves and closes, "Nee" closes, "Annuleren" keeps the window open.
    void sluitvraag_data() {
        // antwoord is the answer to the close question, and gesloten is whether close() should
        // succeed.
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("gesloten");
        // mrYes and the others are the scripted dialog's button codes.
        QTest::newRow("Ja") << mrYes << true;
        QTest::newRow("Nee") << mrNo << true;
        QTest::newRow("Annuleren") << mrCancel << false;
    }
    void sluitvraag() {
        QFETCH(int, antwoord);
        QFETCH(bool, gesloten);
        VensterOpzet o(TGebruiksmodus::FULL);
        VulScoretabel(o.e, {{"1", "Anna de Boer", "V", "T1", "1"}});
        const QString pad = QDir(o.werk.path()).filePath("Event.csv");
        // With a file name set, closing asks whether to save the data.
        o.e.Bestandsnaam = pad;
        o.dlg.knoppen.enqueue(antwoord);
        // Only "Ja" leads to a save dialog, so only then is a path queued.
        if (antwoord == mrYes) o.dlg.bestanden.enqueue(pad);

        // close() returns false when the close is cancelled.
        QCOMPARE(o.venster->close(), gesloten);
        QCOMPARE(o.venster->isVisible(), !gesloten);
        QCOMPARE(o.dlg.vragen.last().tekst, QString("Bestand opslaan?"));
        // The server connection is dropped once on each actual close and not at all on cancel.
        QCOMPARE(o.server.verbroken, gesloten ? 1 : 0);
        // The file exists only after "Ja", which saved it.
        QCOMPARE(QFile::exists(pad), antwoord == mrYes);
    }
};

TERVALINDO_TEST(TestHoofdvenster)
#include "tst_hoofdvenster.moc"
