#include "Afleidingen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Layout.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An Event of two small tournaments with results, as a user would have saved it.
void KleinEvent(EventGegevens& e) {
    EventAanmaken(e);
    ScriptDialogen dlg;
    if (!AccepteerInstellingen(e, dlg)) return;
    e.Ntoernooien = 2;
    VulScoretabel(e, {{"11", "Björn Smit", "M", "T1", "1", {"1", "½", "0"}, "De Wissel", "2404", "G", "5"},
                      {"12", "Zoë Maréchal", "V", "T1", "2", {"0", "½", "1"}, "Sint Jan", "2405", "K", "4"},
                      {},
                      {"21", "Anna de Bühne", "V", "T2", "1", {"1", "1"}, "De Wissel", "2404", "G", "6"}});
    BepaalScoresUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

// Loads pad into e and returns the messages shown.
QStringList Laad(EventGegevens& e, const QString& pad) {
    ScriptDialogen dlg;
    dlg.bestanden.enqueue(pad);
    MenuBestandInlezenClick(e, dlg);
    return dlg.meldingen;
}

} // namespace

class TestEventBestandLezen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    // Anything that is not an Event file is refused with the reason; the Event stays as it was.
    void geenEventbestand_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        QTest::newRow("leeg bestand") << QByteArray() << "Het bestand is leeg.";
        QTest::newRow("alleen lege regels") << QByteArray("\r\n\r\n\r\n") << "Het bestand is leeg.";
        QTest::newRow("deelnemerslijstsjabloon")
            << QByteArray("ID;DEELNEMER;M/V;GROEP;TOERNOOI;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT\r\n"
                          "24121018;Jan Jansen;M;3;3A;1;Daltonschool;2404;M\r\n")
            << "Regel 2: \"Aantal Toernooien:\" verwacht, gevonden: \"24121018;Jan "
               "Jansen;M;3;3A;1;Daltonschoo…\".";
        QTest::newRow("andere csv")
            << QByteArray("Naam;Adres\r\nPiet;Dorpsstraat 1\r\n")
            << "Regel 2: \"Aantal Toernooien:\" verwacht, gevonden: \"Piet;Dorpsstraat 1\".";
        QTest::newRow("alleen een naam")
            << QByteArray("Kampioenschap\r\n")
            << "\"Aantal Toernooien:\" verwacht na regel 1, maar het bestand eindigt daar.";
        QTest::newRow("geen categorieregel")
            << QByteArray(
                   "E\r\nJaartal:;2021\r\nAantal Toernooien:;1\r\nGroep;3A;7;A;g.smw\r\nPuntentelling:\r\n")
            << "Regel 5: \"Aantal Categorieën:\" verwacht, gevonden: \"Puntentelling:\".";
        // 10 MB of empty fields: refused after the first block, long before a row is made for each line.
        QTest::newRow("te veel regels")
            << QByteArray("E\r\nAantal Toernooien:;0\r\n") + QByteArray(";;;\r\n").repeated(2'000'000)
            << "Het bestand heeft meer dan 1873 regels.";
        QTest::newRow("te lange regel") << QByteArray(20000, 'A') + "\r\n"
                                        << "Regel 1 is langer dan 16384 tekens.";
    }
    void geenEventbestand() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath("vreemd.csv");
        QVERIFY(SchrijfBestand(pad, inhoud));

        EventGegevens e;
        KleinEvent(e);
        e.Bestandsnaam = map.filePath("goed.csv");
        e.BestandsDir = map.path();
        const QStringList voor = EventbestandRegels(e);
        const QString titel = e.weergave.Caption;
        QCOMPARE(Laad(e, pad), QStringList{"Fout bij inlezen van bestand\n" + reden});
        QCOMPARE(EventbestandRegels(e), voor);
        QCOMPARE(e.Bestandsnaam, map.filePath("goed.csv"));
        QCOMPARE(e.weergave.Caption, titel);
        QCOMPARE(e.Ntoernooien, 2);
    }

    // Bytes of every value: line 2 is not the tournament count line, whatever it holds.
    void binairBestand() {
        QByteArray bytes;
        for (int i = 0; i < 256 * 256; ++i)
            bytes += static_cast<char>(i % 256);
        QTemporaryDir map;
        QVERIFY(SchrijfBestand(map.filePath("ruis.csv"), bytes));
        EventGegevens e;
        KleinEvent(e);
        const QStringList voor = EventbestandRegels(e);
        // Line 2 starts after the first LF (byte 10); its first 40 characters are bytes 11..50.
        const QString begin = VanWindows1252(bytes.mid(11, 40));
        QCOMPARE(Laad(e, map.filePath("ruis.csv")),
                 QStringList{
                     "Fout bij inlezen van bestand\nRegel 2: \"Aantal Toernooien:\" verwacht, gevonden: \"" +
                     begin + "…\"."});
        QCOMPARE(EventbestandRegels(e), voor);
    }

    // Old Mac line ends and UTF-8 (with or without the byte-order mark) read as the same Event.
    void andereRegeleindenEnCodering_data() {
        QTest::addColumn<QString>("vorm");
        QTest::newRow("cr") << "cr";
        QTest::newRow("lf") << "lf";
        QTest::newRow("utf-8 met bom") << "bom";
        QTest::newRow("utf-8 zonder bom") << "utf8";
    }
    void andereRegeleindenEnCodering() {
        QFETCH(QString, vorm);
        QTemporaryDir map;
        EventGegevens e;
        KleinEvent(e);
        const QString origineel = map.filePath("origineel.csv");
        QVERIFY(SchrijfTekstbestand(origineel, EventbestandRegels(e)));
        const QByteArray windows = LeesBestand(origineel);
        QVERIFY(windows.contains("11;Bj\xF6rn Smit;M;T1;1;1;\xBD;0;;;;;1,5;"));

        QByteArray anders = windows;
        if (vorm == "cr") anders.replace("\r\n", "\r");
        if (vorm == "lf") anders.replace("\r\n", "\n");
        if (vorm == "bom" || vorm == "utf8") anders = VanWindows1252(windows).toUtf8();
        if (vorm == "bom") anders.prepend("\xEF\xBB\xBF");
        const QString pad = map.filePath("anders.csv");
        QVERIFY(SchrijfBestand(pad, anders));

        EventGegevens geladen;
        EventAanmaken(geladen);
        QCOMPARE(Laad(geladen, pad), QStringList{"Bestand met alle deelnemers en scholen ingelezen."});
        QCOMPARE(geladen.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Björn Smit"));
        QCOMPARE(geladen.sgDatabase.Cells(Kol::Resultaat(2), 2), QString("½"));
        QCOMPARE(geladen.Nscholen, 2);
        // Saved again it is the program's own Windows-1252 file with CR LF.
        const QString weer = map.filePath("weer.csv");
        QVERIFY(SchrijfTekstbestand(weer, EventbestandRegels(geladen)));
        QCOMPARE(LeesBestand(weer), windows);
    }

    // A ";" or a line break in a text never splits the file; what Windows-1252 lacks becomes its nearest
    // letter; the user is told once which texts were changed.
    void aangepasteTeksten() {
        QTemporaryDir map;
        EventGegevens e;
        EventAanmaken(e);
        e.Event.Naam = "Toernooi Łódź ✓";
        e.Event.Schoolgenoten = "Nooit";
        e.Ntoernooien = 1;
        e.Nronden = 1;
        e.Toernooien[1] = {"Groep 7;B;12", "G7", "Jan\nBos", "g7.smw"};
        VerwerkInstellingenInLayout(e);
        VulScoretabel(e, {{"1", "Jansen; Piet", "M", "G7", "1", {"1"}, "De Wissel", "2404", "G", "3"},
                          {"2", "Łukasz Nowak", "M", "G7", "2", {"0"}, "Św. Jana", "2405", "K", "1"}});

        const QString pad = map.filePath("aangepast.csv");
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        QVERIFY(MenuBestandOpslaanClick(e, dlg));
        QCOMPARE(dlg.meldingen, (QStringList{"Bestand opgeslagen: \n" + pad,
                                             "Niet alle teksten konden ongewijzigd worden opgeslagen:\n"
                                             "\"Toernooi Łódź ✓\" als \"Toernooi Lódz ?\"\n"
                                             "\"Groep 7;B;12\" als \"Groep 7,B,12\"\n"
                                             "\"Jan\nBos\" als \"Jan Bos\"\n"
                                             "\"Jansen; Piet\" als \"Jansen, Piet\"\n"
                                             "\"Łukasz Nowak\" als \"Lukasz Nowak\"\n"
                                             "\"Św. Jana\" als \"Sw. Jana\""}));
        QCOMPARE(LeesBestand(pad), LeesBestand(QStringLiteral(TESTDATA_DIR "/event_aangepaste_teksten.csv")));

        // It opens again, every field in its own column.
        EventGegevens geladen;
        EventAanmaken(geladen);
        QCOMPARE(Laad(geladen, pad), QStringList{"Bestand met alle deelnemers en scholen ingelezen."});
        QCOMPARE(geladen.Ntoernooien, 1);
        QCOMPARE(geladen.Toernooien[1].Naam, QString("Groep 7,B,12"));
        QCOMPARE(geladen.Toernooien[1].Arbiter, QString("Jan Bos"));
        const TekstTabel& db = geladen.sgDatabase;
        QCOMPARE(db.Cells(Kol::Deelnemer, 1), QString("Jansen, Piet"));
        QCOMPARE(db.Cells(Kol::MV, 1), QString("M"));
        QCOMPARE(db.Cells(Kol::TRN, 1), QString("G7"));
        QCOMPARE(db.Cells(Kol::Schoolnaam(1), 2), QString("Sw. Jana"));

        // A second save of what was read changes nothing more and says nothing more.
        ScriptDialogen dlg2;
        dlg2.bestanden.enqueue(pad);
        dlg2.knoppen.enqueue(mrYes); // overwrite
        QVERIFY(MenuBestandOpslaanClick(geladen, dlg2));
        QCOMPARE(dlg2.meldingen, QStringList{"Bestand opgeslagen: \n" + pad});
    }
};

TERVALINDO_TEST(TestEventBestandLezen)
#include "tst_eventbestandlezen.moc"
