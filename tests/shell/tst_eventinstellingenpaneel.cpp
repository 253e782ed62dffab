/*
 * Checks the event settings panel through its accept handler bInstellingenOKClick and the Event
 * menu handler MenuEventClick. Each test starts from a fresh event, edits the settings grids and
 * combo boxes on EventGegevens, then checks the panel flags, derived counts, score table layout
 * and the messages or questions recorded by ScriptDialogen. Answers to questions are queued on
 * dlg.knoppen before the handler runs, and each queued answer is used by the question the handler
 * asks. The round tests also save and reload the event to prove player data moves with its
 * columns.
 */
#include "Afleidingen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "EventInstellingenPaneel.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// A fresh event with the settings panel already marked open, the state the accept handler is
// called in.
void OpenPaneel(EventGegevens& e) {
    EventAanmaken(e);
    e.weergave.panelen.pEventInstellingen = true;
}

} // namespace

class TestEventInstellingenPaneel : public QObject {
    Q_OBJECT
private slots:
    // Accepted settings lay the window out again (rounds, tournaments, lists) and close the panel.
    void accepteren() {
        // Column 3 of row 1 in the tournament grid holds the number of rounds; filling name and
        // abbreviation in row 4 adds a fourth tournament.
        EventGegevens e;
        OpenPaneel(e);
        TekstTabel& sgT = e.sgInstellingenToernooien;
        sgT.setCells(3, 1, "5");
        sgT.setCells(1, 4, "Toernooi 4");
        sgT.setCells(2, 4, "T4");
        e.weergave.eInstellingenEvent = "Kampioenschap 2025";
        ScriptDialogen dlg;
        // Accepting valid settings closes the panel with nothing shown.
        bInstellingenOKClick(e, dlg);
        QVERIFY(dlg.getoond.isEmpty());
        QVERIFY(!e.weergave.panelen.pEventInstellingen);
        QCOMPARE(e.Nronden, 5);
        QCOMPARE(e.Ntoernooien, 4);
        QCOMPARE(e.Event.Naam, QString("Kampioenschap 2025"));
        // The score table is rebuilt for five rounds; the column counts asserted in these tests
        // grow by three per round: 28 at five, 34 at seven, 40 at nine.
        QCOMPARE(e.sgDatabase.ColCount(), 28);
        QCOMPARE(e.sgDatabase.Cells(10, 0), QString("SCORE"));
        QCOMPARE(e.weergave.cbKiesToernooi.Items,
                 (QStringList{"Alle toernooien", "Toernooi 1", "Toernooi 2", "Toernooi 3", "Toernooi 4"}));
        // "Nooit" followed by one entry per round, counting down from the number of rounds.
        QCOMPARE(e.weergave.cbInstellingenSchoolgenoten.Items,
                 (QStringList{"Nooit", "Vanaf ronde 5", "Vanaf ronde 4", "Vanaf ronde 3", "Vanaf ronde 2",
                              "Vanaf ronde 1"}));
        // The new tournament row is filled in: the round count in column 3 and, in column 5, a
        // file name made from its name plus .smw.
        QCOMPARE(sgT.Cells(3, 4), QString("5"));
        QCOMPARE(sgT.Cells(5, 4), QString("Toernooi 4.smw"));
    }

    // Another number of rounds moves every player's cells with their columns, so a save and a load
    // later still find the schools where they belong.
    void rondenWijzigenBehoudtSpelergegevens() {
        // The Dutch locale makes the reloaded score below come out with a decimal comma.
        ZetNederlandseLocale();
        EventGegevens e;
        OpenPaneel(e);
        ScriptDialogen dlg;
        // Accepting the defaults first lays out the table for seven rounds, so the scores below
        // fill seven result columns.
        bInstellingenOKClick(e, dlg);
        VulScoretabel(e, {{"11",
                           "Anna",
                           "V",
                           "T1",
                           "1",
                           {"1", "½", "0", "1", "1", "0", "½"},
                           "De Wissel",
                           "2404",
                           "K",
                           "9"},
                          {"12",
                           "Bert",
                           "M",
                           "T1",
                           "2",
                           {"0", "½", "1", "0", "0", "1", "½"},
                           "Sint Jan",
                           "2405",
                           "G",
                           "7"},
                          {},
                          {"21",
                           "Cor",
                           "M",
                           "T2",
                           "1",
                           {"1", "1", "1", "1", "1", "1", "1"},
                           "De Wissel",
                           "2404",
                           "K",
                           "14"}});
        // The empty third row is part of the table layout; the reload below must still find both
        // schools.
        BepaalToernooienUitDatabase(e);

        e.weergave.panelen.pEventInstellingen = true;
        // Going from seven to nine rounds.
        e.sgInstellingenToernooien.setCells(3, 1, "9");
        bInstellingenOKClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{});
        const TekstTabel& db = e.sgDatabase;
        QCOMPARE(db.ColCount(), 40);
        // Results of existing rounds stay in place; round 8, which is new, starts empty.
        QCOMPARE(db.Cells(Kol::Resultaat(7), 1), QString("½"));
        QCOMPARE(db.Cells(Kol::Resultaat(8), 1), QString());
        // The school name, school number, category and points move to the columns of the
        // nine-round layout.
        QCOMPARE(db.Cells(Kol::Schoolnaam(9), 2), QString("Sint Jan"));
        QCOMPARE(db.Cells(Kol::Snr(9), 4), QString("2404"));
        QCOMPARE(db.Cells(Kol::Cat(9), 1), QString("K"));
        QCOMPARE(db.Cells(Kol::PuntenTotaal(9), 4), QString("14"));

        EventGegevens geladen;
        EventAanmaken(geladen);
        // Saves the event to lines and reads them into a new event, so the check covers the file
        // format too.
        QVERIFY(LeesEventbestandRegels(geladen, EventbestandRegels(e)));
        QCOMPARE(geladen.Nronden, 9);
        // Two schools, since Anna and Cor both play for De Wissel.
        QCOMPARE(geladen.Nscholen, 2);
        QCOMPARE(geladen.Scholen[1].Naam, QString("De Wissel"));
        QCOMPARE(geladen.Scholen[1].Snr, 2404);
        QCOMPARE(geladen.Scholen[2].Naam, QString("Sint Jan"));
        QCOMPARE(geladen.Scholen[2].Snr, 2405);
        // Cor scored seven times 1, which the reload gives as 7,0 in the nine-round score column.
        QCOMPARE(geladen.sgDatabase.Cells(Kol::Score(9), 4), QString("7,0"));
    }

    // Going back to fewer rounds asks first when a dropped round holds results; "Nee" keeps everything.
    void vervallendeRondenNaVraag_data() {
        QTest::addColumn<int>("antwoord");
        QTest::newRow("nee") << mrNo;
        QTest::newRow("ja") << mrYes;
    }
    void vervallendeRondenNaVraag() {
        QFETCH(int, antwoord);
        EventGegevens e;
        OpenPaneel(e);
        // Starts at nine rounds so round 8 can hold a result.
        e.sgInstellingenToernooien.setCells(3, 1, "9");
        ScriptDialogen dlg;
        bInstellingenOKClick(e, dlg);
        VulScoretabel(e, {{"11",
                           "Anna",
                           "V",
                           "T1",
                           "1",
                           {"1", "½", "0", "1", "1", "0", "½", "1"},
                           "De Wissel",
                           "2404",
                           "K",
                           "9"}});
        BepaalToernooienUitDatabase(e);

        e.weergave.panelen.pEventInstellingen = true;
        // Going down to seven drops round 8, which holds Anna's 1, so the handler asks first.
        e.sgInstellingenToernooien.setCells(3, 1, "7");
        // The queued answer is used by that question.
        dlg.knoppen.enqueue(antwoord);
        bInstellingenOKClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{"Bij 7 ronden vervallen de uitslagen van ronde 8.\n"
                                          "Toch het aantal ronden wijzigen?"});
        const bool ja = antwoord == mrYes;
        // "Nee" leaves the panel open and keeps nine rounds with round 8's result; "Ja" closes it
        // at seven rounds and round 8 reads empty.
        QCOMPARE(e.weergave.panelen.pEventInstellingen, !ja);
        QCOMPARE(e.Nronden, ja ? 7 : 9);
        const int N = e.Nronden;
        QCOMPARE(e.sgDatabase.ColCount(), Kol::Aantal(N));
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(7), 1), QString("½"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(8), 1), QString(ja ? "" : "1"));
        // Either way the school and points are found in the columns of the current layout.
        QCOMPARE(e.sgDatabase.Cells(Kol::Schoolnaam(N), 1), QString("De Wissel"));
        QCOMPARE(e.sgDatabase.Cells(Kol::PuntenTotaal(N), 1), QString("9"));
    }

    // A number of categories that differs from the Event's (chosen without its preset, as after
    // loading a file) rebuilds the schools and the score table from the participant list.
    void categoriewijziging_data() {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<QString>("spelerInTabel");
        QTest::newRow("1 categorie") << 0 << "Anna de Boer";
        QTest::newRow("ongewijzigd") << 2 << "";
    }
    void categoriewijziging() {
        QFETCH(int, keuze);
        QFETCH(QString, spelerInTabel);
        EventGegevens e;
        OpenPaneel(e);
        TekstTabel& dl = e.sgDeelnemers;
        // Nine cells per participant; the loop below reads anna[k] and bram[k], so DlKol::Aantal
        // must not exceed nine.
        const QStringList anna = {"1", "Anna de Boer", "V", "", "T1", "1", "De Regenboog", "", ""};
        const QStringList bram = {"2", "Bram Visser", "M", "", "T1", "2", "De Regenboog", "", ""};
        for (int k = 0; k < DlKol::Aantal; ++k) {
            dl.setCells(k, 1, anna[k]);
            dl.setCells(k, 2, bram[k]);
        }
        e.Ndeelnemers = 2;
        // Index 0 is taken without filling its preset, as after loading a file, so the grid is
        // filled by hand.
        e.weergave.cbInstellingenCategorie.ItemIndex = keuze;
        TekstTabel& sgC = e.sgInstellingenCategorieen;
        // Row 1 becomes the single category X and rows 2 to 5 are wiped, leaving one category
        // where the event has another number.
        if (keuze == 0) {
            for (int k = 0; k < 4; ++k)
                sgC.setCells(k, 1, QStringList{"X", "Scholen", "20", "15"}[k]);
            for (int c = 2; c <= 5; ++c)
                sgC.wisRij(c);
        }
        ScriptDialogen dlg;
        bInstellingenOKClick(e, dlg);
        QVERIFY(dlg.getoond.isEmpty());
        // Only a changed number of categories marks the change and rebuilds the table from the
        // participants: Anna ends up in row 1 and Bram, in row 2, gets category X. Unchanged
        // leaves the table empty.
        QCOMPARE(e.CategorieGewijzigd, keuze == 0);
        QVERIFY(!e.weergave.panelen.pEventInstellingen);
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), spelerInTabel);
        if (keuze == 0) {
            QCOMPARE(e.Ncategorieen, 1);
            QCOMPARE(e.sgDatabase.Cells(Kol::Cat(e.Nronden), 2), QString("X"));
        }
    }

    // A rejection shows its one message and leaves the panel open and the layout as it was.
    void afwijzen() {
        EventGegevens e;
        OpenPaneel(e);
        // Ten rounds is refused with a single message.
        e.sgInstellingenToernooien.setCells(3, 1, "10");
        ScriptDialogen dlg;
        bInstellingenOKClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Ongeldig aantal ronden"});
        QVERIFY(e.weergave.panelen.pEventInstellingen);
        // The layout stays at the seven-round defaults with 34 columns, and the cell keeps the
        // text typed so it can be corrected.
        QCOMPARE(e.Nronden, 7);
        QCOMPARE(e.sgDatabase.ColCount(), 34);
        QCOMPARE(e.sgInstellingenToernooien.Cells(3, 1), QString("10"));
    }

    // "Nee" to the limited-support question keeps the panel open without a further message.
    void sevillaNietBevestigd() {
        EventGegevens e;
        OpenPaneel(e);
        // Index 1 chooses Sevilla, which the handler asks to confirm.
        e.weergave.cbInstellingenProgramma.ItemIndex = 1;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        bInstellingenOKClick(e, dlg);
        QCOMPARE(dlg.getoond,
                 QStringList{"Er is gekozen voor Sevilla als indelingsprogramma,\nTervalindo biedt "
                             "hiervoor slechts beperkte ondersteuning.\nDesondanks hiervoor kiezen?"});
        QVERIFY(e.weergave.panelen.pEventInstellingen);
        // After "Nee" the previous program, SwissMaster, stays in effect.
        QCOMPARE(e.Event.Indelingsprogramma, QString("SwissMaster"));
    }

    void menuEventOpent() {
        EventGegevens e;
        EventAanmaken(e);
        Weergave::Panelen& p = e.weergave.panelen;
        // Other panels are open to show that opening the settings closes them.
        p.sbHelp = p.pWebsite = p.pIndividueel = true;
        e.sgInstellingenToernooien.setCells(3, 1, "x"); // opening must not validate
        ScriptDialogen dlg;
        // With the settings closed, the menu only opens them; the invalid "x" is not checked.
        MenuEventClick(e, dlg);
        QVERIFY(p.pEventInstellingen);
        QVERIFY(!p.sbHelp && !p.pWebsite && !p.pIndividueel);
        QVERIFY(dlg.getoond.isEmpty());
    }

    // With the settings open, "Event" accepts them like "X": closed when valid, open with the message
    // when not.
    void menuEventAccepteert_data() {
        QTest::addColumn<QString>("ronden");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("meldingen");
        // A valid count closes the panel and takes effect; an invalid one keeps it open with the
        // message and seven rounds.
        QTest::newRow("geldig") << "6" << false << QStringList{};
        QTest::newRow("ongeldig") << "0" << true << QStringList{"Ongeldig aantal ronden"};
    }
    void menuEventAccepteert() {
        QFETCH(QString, ronden);
        QFETCH(bool, open);
        QFETCH(QStringList, meldingen);
        EventGegevens e;
        OpenPaneel(e);
        e.weergave.panelen.sbHelp = true;
        e.sgInstellingenToernooien.setCells(3, 1, ronden);
        ScriptDialogen dlg;
        MenuEventClick(e, dlg);
        QCOMPARE(e.weergave.panelen.pEventInstellingen, open);
        // The help panel closes in both cases.
        QVERIFY(!e.weergave.panelen.sbHelp);
        QCOMPARE(dlg.meldingen, meldingen);
        QCOMPARE(e.Nronden, open ? 7 : 6);
    }

    // The schools panel gives way to the settings panel without an acceptance.
    void menuEventVanuitScholen() {
        EventGegevens e;
        EventAanmaken(e);
        Weergave::Panelen& p = e.weergave.panelen;
        // With the schools panel also open, the menu closes it and leaves the settings open
        // without accepting them, so the invalid "0" raises nothing.
        p.pScholen = true;
        p.pEventInstellingen = true;
        e.sgInstellingenToernooien.setCells(3, 1, "0");
        ScriptDialogen dlg;
        MenuEventClick(e, dlg);
        QVERIFY(!p.pScholen);
        QVERIFY(p.pEventInstellingen);
        QVERIFY(dlg.getoond.isEmpty());
    }
};

TERVALINDO_TEST(TestEventInstellingenPaneel)
#include "tst_eventinstellingenpaneel.moc"
