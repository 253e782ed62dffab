/*
 * Tests the menu and button handlers for the school standings and the individual ranking panel.
 * Each test builds an EventGegevens, mostly with TweeScholen, and drives the handlers with a
 * ScriptDialogen. The tests queue answers in its invoer and bestanden before the call, and the
 * handlers take them in order. Afterwards the tests check the shown prompts, messages, save
 * choices, the CSV file written or the pages passed to TestAfdrukker. MenuStandenClick and
 * MenuIndividueelClick toggle their panel, so a second click closes it.
 */
#include "Afdrukker.h"
#include "IndividueelOpdrachten.h"
#include "StandenOpdrachten.h"

#include "ScriptDialogen.h"
#include "StandenHulp.h"
#include "TekstBestand.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Notice that both standings and individual commands show when the event has no participant rows;
// the panel still opens.
const QString kGeenDeelnemers = QStringLiteral("Er zijn nog geen deelnemers. Eerst Totaal-scoretabel "
                                               "(CSV-bestand) inlezen en/of Deelnemerslijst importeren");

// A printer that records what it is asked; the dialog answers with a page of the given size or cancels.
class TestAfdrukker : public Afdrukker {
public:
    // When set, KiesPrinter reports a cancelled printer choice; the afdrukken test then expects no
    // message and no pages printed.
    bool annuleren = false;
    // When set, Druk reports failure; the afdrukken test expects "Fout bij afdrukken van standen"
    // while the pages still arrive in gedrukt.
    bool mislukt = false;
    // Page size handed back through KiesPrinter's out-parameter; it equals the kA4 size used by
    // the output tests.
    QSize pagina{4760, 6800};
    // Titles from both calls in call order, so first() is always the title given to KiesPrinter,
    // even when printing is cancelled.
    QStringList titels;
    // Pages from the last Druk call; stays empty when KiesPrinter cancels because Druk is then not
    // reached.
    QList<StandenPagina> gedrukt;

    // Writes the page size before returning, so a cancelled choice still leaves p set.
    bool KiesPrinter(const QString& titel, QSize& p) override {
        titels << titel;
        p = pagina;
        return !annuleren;
    }
    bool Druk(const QString& titel, const QList<StandenPagina>& paginas) override {
        titels << titel;
        gedrukt = paginas;
        return !mislukt;
    }
};

// The CSV test expects De Wissel first with PUNTEN 15 (9 + 6) and BRUTO 18 (9 + 6 + 3), then
// Andere with 1 and 1.
void TweeScholen(EventGegevens& e) {
    MaakScholenEvent(e, 1, {2}, {{"Andere", "X", 3, {"1"}}, {"De Wissel", "X", 12, {"9", "6", "3"}}});
}

} // namespace

class TestStandenOpdrachten : public QObject {
    Q_OBJECT
private slots:
    // Expected texts use the decimal comma, as in "1,0", so the Dutch locale must be set before
    // any test runs.
    void initTestCase() { ZetNederlandseLocale(); }

    // The first click opens the panel, hides the help panel and fills sgStanden without any
    // dialog; the second click closes it, and bStandenOKClick on a closed panel does not reopen
    // it.
    void menuStandenBerekentEnSluit() {
        EventGegevens e;
        TweeScholen(e);
        ScriptDialogen dlg;
        e.weergave.panelen.sbHelp = true;
        MenuStandenClick(e, dlg);
        QVERIFY(e.weergave.panelen.pStanden);
        QVERIFY(!e.weergave.panelen.sbHelp);
        QCOMPARE(StandenKolom(e.sgStanden, StKol::School), QString("De Wissel|Andere|"));
        QVERIFY(dlg.getoond.isEmpty());
        MenuStandenClick(e, dlg);
        QVERIFY(!e.weergave.panelen.pStanden);
        bStandenOKClick(e); // stays closed
        QVERIFY(!e.weergave.panelen.pStanden);
    }

    // Shrinking the database to one row and growing it back leaves no participant. The third click
    // then reports kGeenDeelnemers but keeps the standings computed by the first click.
    void menuStandenZonderDeelnemers() {
        EventGegevens e;
        TweeScholen(e);
        ScriptDialogen dlg;
        MenuStandenClick(e, dlg);
        MenuStandenClick(e, dlg);
        e.sgDatabase.setRowCount(1);
        e.sgDatabase.setRowCount(2);
        MenuStandenClick(e, dlg);
        QVERIFY(e.weergave.panelen.pStanden);
        QCOMPARE(dlg.meldingen, QStringList{kGeenDeelnemers});
        // The table keeps what it showed.
        QCOMPARE(StandenKolom(e.sgStanden, StKol::School), QString("De Wissel|Andere|"));
    }

    // Each click changes the layout label, and two clicks bring back the starting text.
    void wisselLayout() {
        EventGegevens e;
        TweeScholen(e);
        const QString voor = e.weergave.bStandenUitgebreid;
        bStandenUitgebreidClick(e);
        QVERIFY(e.weergave.bStandenUitgebreid != voor);
        bStandenUitgebreidClick(e);
        QCOMPARE(e.weergave.bStandenUitgebreid, voor);
    }

    // A nullopt heading stands for a cancelled input dialog; the handler then writes its suggested
    // heading.
    void csv_data() {
        QTest::addColumn<std::optional<QString>>("kop");
        QTest::addColumn<QString>("eersteRegel");
        QTest::newRow("kopregel getypt") << std::optional<QString>("Na ronde 3") << "Na ronde 3";
        QTest::newRow("geannuleerd: de voorgestelde kopregel")
            << std::optional<QString>() << "Schoolklassementen na ronde X";
    }
    // The heading answer is taken from invoer and the save path from bestanden. The one recorded
    // choice shows a save dialog opened in ToernooienDir with the name "ToernooiX.csv".
    void csv() {
        QFETCH(std::optional<QString>, kop);
        QFETCH(QString, eersteRegel);
        QTemporaryDir map;
        EventGegevens e;
        TweeScholen(e);
        e.ToernooienDir = map.path();
        ScriptDialogen dlg;
        MenuStandenClick(e, dlg);
        const QString pad = map.filePath("Stand.csv");
        dlg.invoer.enqueue(kop);
        dlg.bestanden.enqueue(pad);
        bStandenCSVClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Standen opgeslagen als CSV-bestand"});
        QCOMPARE(dlg.keuzes.size(), 1);
        QCOMPARE(dlg.keuzes[0].soort, QString("opslaan"));
        QCOMPARE(dlg.keuzes[0].map, map.path());
        QCOMPARE(dlg.keuzes[0].naam, QString("ToernooiX.csv"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Latin-1 bytes, with CRLF after each line. The header has 6 fixed fields and #1 to #25,
        // 31 fields each ending in ';'. De Wissel fills 9 fields plus 22 empty ones, Andere 7 plus
        // 24. The last line is an empty row of 31 separators.
        const QByteArray verwacht =
            eersteRegel.toLatin1() + "\r\nNR.;SCHOOL;S-NR;PUNTEN;BRUTO;SPELERS;" +
            "#1;#2;#3;#4;#5;#6;#7;#8;#9;#10;#11;#12;#13;#14;#15;#16;#17;#18;#19;#20;#21;#22;"
            "#23;#24;#25;\r\n1;De Wissel;12;15;18;3;9;6;3;" +
            QByteArray(22, ';') + "\r\n2;Andere;3;1;1;1;1;" + QByteArray(24, ';') + "\r\n" +
            QByteArray(31, ';') + "\r\n";
        QCOMPARE(f.readAll(), verwacht);
    }

    // Works without opening the panel first. A nullopt path means a cancelled save: no message and
    // no file. A path in a missing folder gives an error message that ends with that path.
    void csvGeannuleerdEnMislukt() {
        QTemporaryDir map;
        EventGegevens e;
        TweeScholen(e);
        e.ToernooienDir = map.path();
        ScriptDialogen dlg;
        dlg.invoer.enqueue(QStringLiteral("Kop"));
        dlg.bestanden.enqueue(std::nullopt);
        bStandenCSVClick(e, dlg);
        QVERIFY(dlg.meldingen.isEmpty());
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList{});

        const QString pad = map.filePath("bestaat-niet/Stand.csv");
        dlg.invoer.enqueue(QStringLiteral("Kop"));
        dlg.bestanden.enqueue(pad);
        bStandenCSVClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij opslaan van CSV-bestand\n" + pad});
    }

    // The prompt "Geef kopregel:" is recorded in getoond; a cancelled answer returns the suggested
    // heading.
    void kopregelVraag() {
        ScriptDialogen dlg;
        dlg.invoer.enqueue(std::nullopt);
        QCOMPARE(StandenKopregelVragen(dlg), QString("Schoolklassementen na ronde X"));
        QCOMPARE(dlg.getoond, QStringList{"Geef kopregel:"});
    }

    // Cancelling the printer choice prints nothing and shows nothing; a failed print still hands
    // over the one page.
    void afdrukken_data() {
        QTest::addColumn<bool>("annuleren");
        QTest::addColumn<bool>("mislukt");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<int>("paginas");
        QTest::newRow("afgedrukt") << false << false << QStringList{"Standen afgedrukt"} << 1;
        QTest::newRow("printerkeuze geannuleerd") << true << false << QStringList{} << 0;
        QTest::newRow("afdrukken mislukt")
            << false << true << QStringList{"Fout bij afdrukken van standen"} << 1;
    }
    // The cancelled heading question falls back to the suggested heading. That heading becomes
    // both the print title and the first element of the first page.
    void afdrukken() {
        QFETCH(bool, annuleren);
        QFETCH(bool, mislukt);
        QFETCH(QStringList, meldingen);
        QFETCH(int, paginas);
        EventGegevens e;
        TweeScholen(e);
        ScriptDialogen dlg;
        MenuStandenClick(e, dlg);
        TestAfdrukker printer;
        printer.annuleren = annuleren;
        printer.mislukt = mislukt;
        dlg.invoer.enqueue(std::nullopt);
        bStandenAfdrukkenClick(e, dlg, printer);
        QCOMPARE(dlg.meldingen, meldingen);
        QCOMPARE(printer.gedrukt.size(), paginas);
        QCOMPARE(printer.titels.first(), QString("Schoolklassementen na ronde X"));
        // Pages exist only when the printer choice was not cancelled.
        if (paginas)
            QCOMPARE(printer.gedrukt[0].elementen.first().tekst, QString("Schoolklassementen na ronde X"));
    }

    // Two tournaments, the second without players; row 1 of the list is selected before the panel
    // opens.
    void individueelPaneel() {
        EventGegevens e;
        TweeScholen(e);
        e.Ntoernooien = 2;
        e.Toernooien[1].Naam = QStringLiteral("Groep 5");
        e.Toernooien[1].Rij1 = 1;
        e.Toernooien[1].Nspelers = 4;
        e.Toernooien[2].Naam = QStringLiteral("Groep 6");
        e.Toernooien[2].Rij1 = 6;
        e.Toernooien[2].Nspelers = 0;
        // Decimal-comma score, valid under the Dutch locale set in initTestCase.
        e.sgDatabase.setCells(Kol::Score(e.Nronden), 2, QStringLiteral("1,0"));
        e.sgIndivToernooienLijst.Row = 1;
        e.weergave.panelen.sbHelp = true;
        ScriptDialogen dlg;
        MenuIndividueelClick(e, dlg);
        QVERIFY(e.weergave.panelen.pIndividueel);
        QVERIFY(!e.weergave.panelen.sbHelp);
        // Rows 1 and 2 name the two tournaments, so row 3 names none.
        QCOMPARE(e.sgIndivToernooienLijst.RowCount(), 3);
        QCOMPARE(e.weergave.lIndividueelKlassement,
                 QString("Individueel klassement van toernooi 1:  Groep 5"));
        QVERIFY(e.weergave.lIndividueelKlassementZichtbaar);
        QCOMPARE(e.sgIndividueelToernooi.Cells(IndKol::Naam, 1), QString("De Wissel speler 1"));

        e.sgIndivToernooienLijst.Row = 3; // beyond the last tournament: nothing happens
        sgIndivToernooienLijstClick(e, dlg);
        QCOMPARE(e.weergave.lIndividueelKlassement,
                 QString("Individueel klassement van toernooi 1:  Groep 5"));

        e.sgIndivToernooienLijst.Row = 2;
        sgIndivToernooienLijstClick(e, dlg);
        QCOMPARE(e.weergave.lIndividueelKlassement,
                 QString("Individueel klassement van toernooi 2:  Groep 6"));
        QVERIFY(dlg.getoond.isEmpty());

        // Closing and reopening with row 3 selected shows the panel but hides the ranking label.
        MenuIndividueelClick(e, dlg);
        QVERIFY(!e.weergave.panelen.pIndividueel);
        // Reopened with a list row that names no tournament: the label is hidden.
        e.sgIndivToernooienLijst.Row = 3;
        MenuIndividueelClick(e, dlg);
        QVERIFY(e.weergave.panelen.pIndividueel);
        QVERIFY(!e.weergave.lIndividueelKlassementZichtbaar);
        bIndividueelOKClick(e);
        QVERIFY(!e.weergave.panelen.pIndividueel);
    }

    // "2½" is not a decimal number. MenuIndividueelClick reports the error as a message and hides
    // the ranking label, while BerekenStandIndividueel itself throws TervalindoFout for such
    // input.
    void individueelFouteScore() {
        EventGegevens e;
        TweeScholen(e);
        e.Ntoernooien = 1;
        e.Toernooien[1].Naam = QStringLiteral("Groep 5");
        e.Toernooien[1].Rij1 = 1;
        e.Toernooien[1].Nspelers = 4;
        e.sgDatabase.setCells(Kol::Score(e.Nronden), 3, QStringLiteral("2½"));
        e.sgIndivToernooienLijst.Row = 1;
        ScriptDialogen dlg;
        MenuIndividueelClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"'2½' is geen geldige decimale waarde"});
        QVERIFY(!e.weergave.lIndividueelKlassementZichtbaar);
    }

    // EventAanmaken alone gives an event without participants.
    void individueelZonderDeelnemers() {
        EventGegevens e;
        EventAanmaken(e);
        ScriptDialogen dlg;
        MenuIndividueelClick(e, dlg);
        QVERIFY(e.weergave.panelen.pIndividueel);
        QCOMPARE(dlg.meldingen, QStringList{kGeenDeelnemers});
    }
};

TERVALINDO_TEST(TestStandenOpdrachten)
#include "tst_standenopdrachten.moc"
