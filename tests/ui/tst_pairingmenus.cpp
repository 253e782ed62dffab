/*
 * Widget tests for the pairing-program menu commands: each import or export action's text,
 * visibility and parent menu, and a round trip in which SMW files are exported from the menu,
 * edited on disk as if filled in by the pairing program, and imported back. The test reads the
 * result in the score table on screen. It depends on the shared TweeGroepen setup and on the Dutch
 * locale set once in initTestCase. The file helpers read and write the SMW files as lists of
 * lines.
 */
#include "Kolommen.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QDir>
#include <QTest>

class TestPairingMenus : public QObject {
    Q_OBJECT
private slots:
    // The Dutch locale makes scores show with a decimal comma, e.g. "1,0".
    void initTestCase() { ZetNederlandseLocale(); }

    void menuOpdrachten_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        // zichtbaar is false for the TXT imports, which exist but are hidden.
        QTest::addColumn<bool>("zichtbaar");
        QTest::newRow("import SMW") << "MenuImportSMWbestand"
                                    << "&SMW-bestand" << true;
        QTest::newRow("import SMW alle") << "MenuImportSMWbestanden"
                                         << "SMW-&bestanden" << true;
        QTest::newRow("import CSV") << "MenuImportCSVbestand"
                                    << "&CSV-bestand" << true;
        QTest::newRow("import CSV alle") << "MenuImportCSVbestanden"
                                         << "CSV-b&estanden" << true;
        QTest::newRow("import TXT verborgen") << "MenuImportTXTbestand"
                                              << "&TXT-bestand" << false;
        QTest::newRow("import TXT alle verborgen") << "MenuImportTXTbestanden"
                                                   << "TXT-bestande&n" << false;
        QTest::newRow("export SMW") << "MenuExportSMWbestand"
                                    << "S&MW-bestand" << true;
        QTest::newRow("export SMW alle") << "MenuExportSMWbestanden"
                                         << "SMW-&bestanden" << true;
    }
    void menuOpdrachten() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(bool, zichtbaar);
        VensterOpzet o(TGebruiksmodus::FULL);
        QAction* a = o.actie(naam);
        QCOMPARE(a->text(), tekst);
        QCOMPARE(a->isVisible(), zichtbaar);
        // Each action's parent is the submenu it belongs to, chosen here from the prefix of its
        // name.
        QCOMPARE(a->parent()->objectName(),
                 QString(naam.startsWith("MenuImport") ? "MenuImport" : "MenuExport"));
    }

    // Files generated from the menu, filled in by the pairing program, imported from the menu: the
    // score table on screen shows the round.
    void exporterenEnImporteren() {
        VensterOpzet o(TGebruiksmodus::FULL);
        EventGegevens& e = o.e;
        TweeGroepen(o);
        // Messages from the setup are cleared, so the checks below see only what the export and
        // import report.
        o.dlg.meldingen.clear();

        // Two answers for the questions the export asks, "Ja" and then "Nee".
        o.dlg.knoppen << mrYes << mrNo;
        o.actie("MenuExportSMWbestanden")->trigger();
        // The export reports nothing.
        QCOMPARE(o.dlg.meldingen, QStringList{});
        // One file for each of the two tournaments, written into the work folder.
        for (const char* naam : {"GR3.smw", "GR4.smw"}) {
            const QString pad = QDir(o.werk.path()).filePath(naam);
            QStringList regels;
            QVERIFY(LeesTekstbestand(pad, regels));
            regels[0] = "2 7 1 1 ";
            regels[1].replace(65, 11, "     1#2   ");
            regels[2].replace(65, 11, "     0#1   ");
            QVERIFY(SchrijfTekstbestand(pad, regels));
        }

        // "Nee" answers the question the import asks.
        o.dlg.knoppen << mrNo;
        o.actie("MenuImportSMWbestanden")->trigger();
        // One message for the whole import, counting both tournaments.
        QCOMPARE(o.dlg.meldingen, QStringList{"Import geslaagd: 2 toernooien"});
        const QAbstractItemModel* model = o.venster->sgDatabase()->model();
        // rij is 1-based, so cel(1, k) reads model row 0.
        const auto cel = [model](int rij, int kol) { return model->index(rij - 1, kol).data().toString(); };
        // The round 1 results of the first two rows, joined: "1" and "0".
        QCOMPARE(cel(1, Kol::Resultaat(1)) + cel(2, Kol::Resultaat(1)), QString("10"));
        // Row 4 is Zoë Visser, with score "1,0" and total points 3 after round 7.
        QCOMPARE(cel(4, Kol::Deelnemer) + "/" + cel(4, Kol::Score(7)) + "/" + cel(4, Kol::PuntenTotaal(7)),
                 QString("Zoë Visser/1,0/3"));
    }
};

TERVALINDO_TEST(TestPairingMenus)
#include "tst_pairingmenus.moc"
