/*
 * Drives the Edit menu of the real main window through its QActions, with scripted dialog answers.
 * It checks undo and redo of a score-table button and of an SMW import, their menu texts, the
 * backup written before an import, the recovery file, and restoring a backup. TweeGroepenMetRonde1
 * saves the two-group Event and exports SMW files with round 1 results written into them, so the
 * import has something to change. Uitslagen turns the first five table rows into one string, so a
 * test can compare states before and after each step.
 */
#include "EventBestand.h"
#include "Kolommen.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// Two groups saved as Event.csv in the working folder, their SMW files with round 1 played.
void TweeGroepenMetRonde1(VensterOpzet& o) {
    TweeGroepen(o);
    EventGegevens& e = o.e;
    e.Bestandsnaam = QDir(o.werk.path()).filePath("Event.csv");
    // A failing QVERIFY returns only from this helper, so each caller checks
    // QTest::currentTestFailed before going on.
    QVERIFY(SchrijfTekstbestand(e.Bestandsnaam, EventbestandRegels(e)));
    // Answers for the export's questions, taken in order; a further question would throw.
    o.dlg.knoppen << mrYes << mrNo;
    o.actie("MenuExportSMWbestanden")->trigger();
    for (const char* naam : {"GR3.smw", "GR4.smw"}) {
        const QString pad = QDir(o.werk.path()).filePath(naam);
        QStringList regels;
        QVERIFY(LeesTekstbestand(pad, regels));
        // Overwrites the first line and an 11-character field at offset 65 in the next two lines;
        // the import later reads these as round 1, the first player 1 and the second 0.
        regels[0] = "2 7 1 1 ";
        regels[1].replace(65, 11, "     1#2   ");
        regels[2].replace(65, 11, "     0#1   ");
        QVERIFY(SchrijfTekstbestand(pad, regels));
    }
    // Clears the export's notices, so a test compares only its own.
    o.dlg.meldingen.clear();
}

QString Uitslagen(const VensterOpzet& o) {
    const QAbstractItemModel* model = o.venster->sgDatabase()->model();
    QStringList cellen;
    // Model rows 0 to 4 are both groups with the empty row between them, which shows as "=".
    for (int rij = 0; rij < 5; ++rij)
        cellen << model->index(rij, Kol::Deelnemer).data().toString() + u'=' +
                      model->index(rij, Kol::Resultaat(1)).data().toString();
    return cellen.join(u'|');
}

} // namespace

class TestBewerkenMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void sneltoetsen() {
        VensterOpzet o(TGebruiksmodus::FULL);
        QCOMPARE(o.actie("MenuOngedaanMaken")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(o.actie("MenuOpnieuw")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        QCOMPARE(o.actie("MenuOngedaanMaken")->text(), QString("&Ongedaan maken"));
        QVERIFY(!o.actie("MenuOngedaanMaken")->isEnabled());
        QVERIFY(!o.actie("MenuOpnieuw")->isEnabled());
        QCOMPARE(o.actie("MenuReservekopieTerugzetten")->text(), QString("&Reservekopie terugzetten…"));
        QCOMPARE(o.actie("MenuReservekopieTerugzetten")->parent()->objectName(), QString("MenuBestand"));
    }

    // The score table's buttons name their undo step as the menu entries do.
    void knopVanScoretabelOngedaanMaken() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TweeGroepenMetRonde1(o);
        if (QTest::currentTestFailed()) return;
        o.venster->verversen();
        const QString voor = Uitslagen(o);
        TabelWeergave* grid = o.venster->sgDatabase();
        grid->setFocus();
        // modelRij maps table row 2, Bram Smit, to its model row.
        grid->setCurrentIndex(grid->model()->index(grid->model()->modelRij(2), Kol::Deelnemer));
        o.dlg.knoppen << mrYes;
        QTest::mouseClick(o.venster->findChild<QPushButton*>("bDatabaseBewerkenMin"), Qt::LeftButton);
        // Only Bram's round 1 cell changes, to "x".
        QCOMPARE(Uitslagen(o), QString("Anna Bos=|Bram Smit=x|=|Zoë Visser=|Cor Bakker="));
        QCOMPARE(o.actie("MenuOngedaanMaken")->text(), QString("&Ongedaan maken: speler afwezig melden"));
        o.actie("MenuOngedaanMaken")->trigger();
        QCOMPARE(Uitslagen(o), voor);
        QCOMPARE(o.actie("MenuOpnieuw")->text(), QString("O&pnieuw: speler afwezig melden"));
    }

    // The menu names the command; undo shows the table as it was, redo as the import left it.
    void rondeImportOngedaanMaken() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TweeGroepenMetRonde1(o);
        if (QTest::currentTestFailed()) return;
        o.venster->verversen();
        const QString voor = Uitslagen(o);
        o.dlg.knoppen << mrNo;
        o.actie("MenuImportSMWbestanden")->trigger();
        // Exactly one notice, since the helper cleared the earlier ones.
        QCOMPARE(o.dlg.meldingen, QStringList{"Import geslaagd: 2 toernooien"});
        const QString na = Uitslagen(o);
        QCOMPARE(na, QString("Anna Bos=1|Bram Smit=0|=|Zoë Visser=1|Cor Bakker=0"));
        QCOMPARE(o.actie("MenuOngedaanMaken")->text(), QString("&Ongedaan maken: import SMW-bestanden"));
        QVERIFY(o.actie("MenuOngedaanMaken")->isEnabled());

        // The Event before the import went into the backup folder beside the Event file.
        const QStringList kopieen = QDir(QDir(o.werk.path()).filePath("backup")).entryList(QDir::Files);
        // Exactly one backup, named after the Event file and the command.
        QCOMPARE(kopieen.size(), 1);
        QVERIFY2(kopieen.first().startsWith("Event_") &&
                     kopieen.first().endsWith("_import SMW-bestanden.csv"),
                 qPrintable(kopieen.first()));

        // And the new state into the recovery file of the working folder.
        const QString herstel = QDir(o.werk.path()).filePath(".tervalindo-herstel.csv");
        // Waits on the recovery writer before the file is checked.
        o.venster->vangnet().herstel()->Wacht();
        QVERIFY(QFile::exists(herstel));

        o.actie("MenuOngedaanMaken")->trigger();
        QCOMPARE(Uitslagen(o), voor);
        // With the only step undone, the undo entry carries no command name.
        QCOMPARE(o.actie("MenuOngedaanMaken")->text(), QString("&Ongedaan maken"));
        QCOMPARE(o.actie("MenuOpnieuw")->text(), QString("O&pnieuw: import SMW-bestanden"));
        o.actie("MenuOpnieuw")->trigger();
        QCOMPARE(Uitslagen(o), na);

        // A clean exit leaves nothing to recover.
        o.dlg.knoppen << mrNo;
        QVERIFY(o.venster->close());
        QVERIFY(!QFile::exists(herstel));
    }

    // "Reservekopie terugzetten…" lists the backups and puts the chosen one back, as an undo step.
    void reservekopieTerugzetten() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TweeGroepenMetRonde1(o);
        if (QTest::currentTestFailed()) return;
        o.dlg.knoppen << mrNo;
        o.actie("MenuImportSMWbestanden")->trigger();
        QStringList getoond;
        // Stands in for the choosing dialog: it records each backup's command, complete rounds and
        // player count, and returning 0 picks the first backup.
        o.venster->setReservekopieKiezer([&](const QList<Reservekopie>& kopieen) {
            for (const Reservekopie& k : kopieen)
                getoond << k.opdracht + QString(" %1 %2").arg(k.rondenCompleet).arg(k.spelers);
            return 0;
        });
        o.dlg.knoppen << mrYes;
        o.actie("MenuReservekopieTerugzetten")->trigger();
        // One backup, from before the import: no complete rounds and four players.
        QCOMPARE(getoond, QStringList{"import SMW-bestanden 0 4"});
        QCOMPARE(Uitslagen(o), QString("Anna Bos=|Bram Smit=|=|Zoë Visser=|Cor Bakker="));
        // The Event keeps its own file name, not the backup's.
        QCOMPARE(o.e.Bestandsnaam, QDir(o.werk.path()).filePath("Event.csv"));
        QCOMPARE(o.actie("MenuOngedaanMaken")->text(), QString("&Ongedaan maken: Reservekopie terugzetten"));
    }

    void geenReservekopieen() {
        VensterOpzet o(TGebruiksmodus::FULL);
        // Drops start-up's notices, such as the server notice, before the check.
        o.dlg.meldingen.clear();
        o.actie("MenuReservekopieTerugzetten")->trigger();
        QCOMPARE(o.dlg.meldingen,
                 QStringList{"Dit Event is nog niet opgeslagen en heeft dus geen reservekopieën."});
    }
};

// Registers the class so that the shared main in TestMain runs it.
TERVALINDO_TEST(TestBewerkenMenu)
#include "tst_bewerkenmenu.moc"
