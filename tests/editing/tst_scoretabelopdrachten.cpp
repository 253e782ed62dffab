/*
 * Exercises the scoretable editing commands (moving a player up or down, marking one absent,
 * inserting a player, renumbering lot numbers) and the view filters. Each test loads a fixture
 * into EventGegevens with ScoretabelOpzetten, picks a row through sgDatabase.Row, and calls a
 * command with a ScriptDialogen. That ScriptDialogen answers questions from its queued buttons and
 * records what was asked or shown. Results are read back with Kolom, which joins a column from row
 * 1 down with a "|" after each row, so "Anna|Bram|Cor||..." shows the empty separator rows between
 * tournaments. Row 0 is the heading row, and several tests check that it stays unchanged.
 */
#include "Dialogen.h"
#include "ScoretabelFilters.h"
#include "ScoretabelHulp.h"
#include "ScoretabelOpdrachten.h"
#include "ScriptDialogen.h"
#include "TestMain.h"

#include <QTest>

namespace {

// The dialog as an organiser who closes it at once (or with OK after choosing a school).
MutatieTonen Sluiten(int school = -1) {
    // With the default school of -1 only FormActivate runs, so no OK is clicked and the calling
    // command deals with an untouched form. A school of 0 or more is a combo index: the
    // school-change option is chosen, the index is set and the change handler fires before OK, in
    // the order a user would do it. geenVragen has nothing queued, so the option click gets no
    // scripted answers.
    return [school](DeelnemerMutatie& m) {
        m.FormActivate();
        if (school < 0) return;
        ScriptDialogen geenVragen;
        m.rgMutatieClick(DeelnemerMutatie::SchoolWijzigen, geenVragen);
        m.cbMutatieSchool.ItemIndex = school;
        m.cbMutatieSchoolChange();
        m.bMutatieOKClick();
    };
}

} // namespace

class TestScoretabelOpdrachten : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: the expected texts use Dutch decimal commas such as "0,0",
    // so the locale must be set each time.
    void init() { ZetNederlandseLocale(); }

    // Columns are the selected row, the direction, the Deelnemer, TRN and LOT columns afterwards,
    // the selection afterwards, the expected message (empty for none), whether the participant
    // count is derived again, and one extra player with a result. In case one, row 3 (Cor) moves
    // down and swaps names with row 5 (Dirk), while TRN and LOT stay with the rows. Cor becomes 3B
    // lot 1, Dirk becomes 3A lot 3, and the selection follows to row 5. Only the selected row's
    // own results block a move; a neighbour with results is still swapped.
    void verschuiven_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<bool>("omlaag");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QString>("trn");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<int>("gekozen");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("afgeleid");
        QTest::addColumn<int>("gespeeld"); // a further player (index in the list) with a result in round 1
        QTest::newRow("laatste van 3A omlaag wordt eerste van 3B")
            << 3 << true << "Anna|Bram|Dirk||Cor|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 5 << "" << true << -1;
        QTest::newRow("eerste van 3B omhoog wordt laatste van 3A")
            << 5 << false << "Anna|Bram|Dirk||Cor|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 3 << "" << true << 2;
        QTest::newRow("buur met resultaten ruilt wel") << 2 << false << "Bram|Anna|Cor||Dirk|Eva||Fien|"
                                                       << "3A|3A|3A||3B|3B||4A|"
                                                       << "1|2|3||1|2||1|" << 1 << "" << true << 0;
        QTest::newRow("eerste speler omhoog: niets te ruilen, wel afgeleid")
            << 1 << false << "Anna|Bram|Cor||Dirk|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 1 << "" << true << -1;
        QTest::newRow("laatste speler omlaag: niets te ruilen")
            << 8 << true << "Anna|Bram|Cor||Dirk|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 8 << "" << true << -1;
        // Row 6 (Eva) always gets a result in the test body, so moving her is refused with this
        // message and nothing is derived.
        QTest::newRow("al gespeeld")
            << 6 << false << "Anna|Bram|Cor||Dirk|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 6
            << "Er zijn al ronden gespeeld,\nspeler verplaatsen daarom niet meer mogelijk." << false << -1;
        // An empty separator row asks for a player first; the selection and the columns stay as
        // they were.
        QTest::newRow("lege rij blijft staan") << 4 << true << "Anna|Bram|Cor||Dirk|Eva||Fien|"
                                               << "3A|3A|3A||3B|3B||4A|"
                                               << "1|2|3||1|2||1|" << 4 << KiesEerstEenSpeler << false << -1;
        // The heading row's R1 cell is not empty.
        QTest::newRow("kopregel blijft staan")
            << 0 << true << "Anna|Bram|Cor||Dirk|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "1|2|3||1|2||1|" << 0
            << "Er zijn al ronden gespeeld,\nspeler verplaatsen daarom niet meer mogelijk." << false << -1;
    }
    // Ndeelnemers is zeroed before the command, so the expected 6 afterwards proves a recount
    // happened. kop keeps the printed heading row to show it is never touched, even when row 0 is
    // the selection.
    void verschuiven() {
        QFETCH(int, rij);
        QFETCH(bool, omlaag);
        QFETCH(QString, namen);
        QFETCH(QString, trn);
        QFETCH(QString, lot);
        QFETCH(int, gekozen);
        QFETCH(QString, melding);
        QFETCH(bool, afgeleid);
        QFETCH(int, gespeeld);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        // gespeeld indexes the fixture list, which fills the table from row 1, so index 2 is table
        // row 3.
        if (gespeeld >= 0) rijen[gespeeld].resultaten = {"1", "0"};
        // rijen[5] is table row 6 (Eva); this result is what makes the "al gespeeld" case refuse.
        rijen[5].resultaten = {"½"};
        ScoretabelOpzetten(e, rijen);
        const QStringList kop = Afdruk(e.sgDatabase).mid(0, 1);
        e.Ndeelnemers = 0;
        e.sgDatabase.Row = rij;
        ScriptDialogen dlg;

        if (omlaag)
            bDatabaseBewerkenDownClick(e, dlg);
        else
            bDatabaseBewerkenUpClick(e, dlg);

        QCOMPARE(Kolom(e, Kol::Deelnemer), namen);
        QCOMPARE(Kolom(e, Kol::TRN), trn);
        QCOMPARE(Kolom(e, Kol::LOT), lot);
        QCOMPARE(e.sgDatabase.Row, gekozen);
        // An empty melding means no message at all, not one empty message.
        QCOMPARE(dlg.meldingen, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(e.Ndeelnemers, afgeleid ? 6 : 0);
        QCOMPARE(Afdruk(e.sgDatabase).mid(0, 1), kop);
    }

    // The results belong to fixture player 1, table row 2 (Bram). Ja overwrites all four result
    // cells with "x", played ones included; Nee leaves them as given. The played results in the
    // first and third rows add the LET OP line, and with no results the question is the plain one.
    void afwezig_data() {
        QTest::addColumn<QStringList>("resultaten");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("met gespeelde ronden")
            << QStringList{"1", "½", "", ""} << mrYes
            << "Deze speler op Afwezig zetten?\nLET OP: Deze speler heeft al ronden gespeeld."
            << "x|x|x|x";
        QTest::newRow("nog niets gespeeld") << QStringList{} << mrYes << "Deze speler op Afwezig zetten?"
                                            << "x|x|x|x";
        QTest::newRow("Nee")
            << QStringList{"0", "-"} << mrNo
            << "Deze speler op Afwezig zetten?\nLET OP: Deze speler heeft al ronden gespeeld."
            << "0|-||";
    }
    void afwezig() {
        QFETCH(QStringList, resultaten);
        QFETCH(int, antwoord);
        QFETCH(QString, vraag);
        QFETCH(QString, daarna);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        rijen[1].resultaten = resultaten;
        rijen[1].punten = "9";
        ScoretabelOpzetten(e, rijen);
        e.sgDatabase.Row = 2;
        ScriptDialogen dlg;
        // One answer is queued, and the Ja/Nee question consumes it.
        dlg.knoppen.enqueue(antwoord);

        bDatabaseBewerkenMinClick(e, dlg);

        QCOMPARE(dlg.getoond, QStringList{vraag});
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QStringList cellen;
        for (int k = 1; k <= 4; ++k)
            cellen << e.sgDatabase.Cells(Kol::Resultaat(k), 2);
        QCOMPARE(cellen.join(u'|'), daarna);
        // Points stay until the check command or the next import.
        QCOMPARE(e.sgDatabase.Cells(Kol::PuntenTotaal(4), 2), QString("9"));
        // Row 1 (Anna), next to the changed row, keeps an empty first result: only the selected
        // row is filled.
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(1), 1), QString());
    }

    // Heading row 0 and empty row 4 get only the choose-a-player message, and the printed table
    // must be identical before and after, so nothing was written anywhere.
    void afwezigNietOpKopOfLegeRij_data() {
        QTest::addColumn<int>("rij");
        QTest::newRow("kopregel") << 0;
        QTest::newRow("lege rij") << 4;
    }
    void afwezigNietOpKopOfLegeRij() {
        QFETCH(int, rij);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        const QStringList voor = Afdruk(e.sgDatabase);
        e.sgDatabase.Row = rij;
        ScriptDialogen dlg;
        bDatabaseBewerkenMinClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{KiesEerstEenSpeler});
        QCOMPARE(Afdruk(e.sgDatabase), voor);
    }

    // The new player takes the TRN of the row it is inserted at and pushes the rows below down by
    // one. On the empty row after 3A it joins 3A at the end, and the empty row moves to 5. LOT
    // numbers of the receiving tournament are renumbered from 1, so 3A becomes 1..4 while the
    // other tournaments keep theirs.
    void invoegen_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QString>("trn");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("id");
        QTest::newRow("bij de tweede van 3A") << 2 << "Anna|Nieuwe speler|Bram|Cor||Dirk|Eva||Fien|"
                                              << "3A|3A|3A|3A||3B|3B||4A|"
                                              << "1|2|3|4||1|2||1|"
                                              << "01007";
        QTest::newRow("op de lege rij na 3A: achteraan 3A")
            << 4 << "Anna|Bram|Cor|Nieuwe speler||Dirk|Eva||Fien|"
            << "3A|3A|3A|3A||3B|3B||4A|"
            << "1|2|3|4||1|2||1|"
            << "01007";
        QTest::newRow("bij de eerste van de tabel") << 1 << "Nieuwe speler|Anna|Bram|Cor||Dirk|Eva||Fien|"
                                                    << "3A|3A|3A|3A||3B|3B||4A|"
                                                    << "1|2|3|4||1|2||1|"
                                                    << "01007";
        QTest::newRow("bij de eerste van 3B krijgt 3B") << 5 << "Anna|Bram|Cor||Nieuwe speler|Dirk|Eva||Fien|"
                                                        << "3A|3A|3A||3B|3B|3B||4A|"
                                                        << "1|2|3||1|2|3||1|"
                                                        << "01007";
    }
    // Sluiten() only opens the form without OK, yet the player is still added: one queued Ja
    // answers the insert question, and a message then reports the new ID. The new row starts with
    // a total score of "0,0".
    void invoegen() {
        QFETCH(int, rij);
        QFETCH(QString, namen);
        QFETCH(QString, trn);
        QFETCH(QString, lot);
        QFETCH(QString, id);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        e.sgDatabase.Row = rij;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        DeelnemerMutatie m;

        bDatabaseBewerkenPlusClick(e, dlg, m, Sluiten());

        QCOMPARE(Kolom(e, Kol::Deelnemer), namen);
        QCOMPARE(Kolom(e, Kol::TRN), trn);
        QCOMPARE(Kolom(e, Kol::LOT), lot);
        QCOMPARE(e.sgDatabase.Cells(Kol::ID, rij), id);
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(4), rij), QString("0,0"));
        QCOMPARE(dlg.getoond,
                 (QStringList{"Hier een speler invoegen?", "Nieuwe speler toegevoegd met ID = " + id}));
        // The participant list follows the table, the new player included.
        QCOMPARE(e.Ndeelnemers, 7);
        // Nspelers of each tournament is derived again too: 3A, 3B and 4A hold 4+2+1 or 3+3+1
        // players, which sum to 7 either way.
        QCOMPARE(e.Toernooien[1].Nspelers + e.Toernooien[2].Nspelers + e.Toernooien[3].Nspelers, 7);
    }

    // A single tournament with no separator rows: inserting at row 3 puts the new player third and
    // renumbers LOT 1..6 by position.
    void invoegenMetLotnummersVanVijf() {
        EventGegevens e;
        ScoretabelOpzetten(e, {{"1", "A", "M", "3A", "1"},
                               {"2", "B", "M", "3A", "2"},
                               {"3", "C", "M", "3A", "3"},
                               {"4", "D", "M", "3A", "4"},
                               {"5", "E", "M", "3A", "5"}});
        e.sgDatabase.Row = 3;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        DeelnemerMutatie m;
        bDatabaseBewerkenPlusClick(e, dlg, m, Sluiten());
        QCOMPARE(Kolom(e, Kol::Deelnemer), QString("A|B|Nieuwe speler|C|D|E|"));
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|2|3|4|5|6|"));
    }

    // Here the form is confirmed with school index 0, and the participant count is preset to 120.
    // The expected ID differs from the "01007" of the plain insert, and the row gets that school's
    // name and category G.
    void invoegenGeeftIDMetGekozenSchool() {
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        e.Ndeelnemers = 120;
        e.sgDatabase.Row = 2;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        DeelnemerMutatie m;
        // School slot 1 is De Klimop (2404), the first school of the table.
        bDatabaseBewerkenPlusClick(e, dlg, m, Sluiten(0));
        // Kolom's first entry is row 1, so the list index plus 1 gives the table row.
        const int r = static_cast<int>(Kolom(e, Kol::Deelnemer).split(u'|').indexOf("Nieuwe speler")) + 1;
        QCOMPARE(e.sgDatabase.Cells(Kol::ID, r), QString("24041121"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Schoolnaam(4), r), QString("De Klimop"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Cat(4), r), QString("G"));
        // meldingen holds only the confirmation; the insert question appears in getoond, which
        // records both.
        QCOMPARE(dlg.meldingen, QStringList{"Nieuwe speler toegevoegd met ID = 24041121"});
    }

    // With Nee the question is asked and declined. On the heading row only the choose-a-player
    // message appears, and the queued Nee is never used.
    void invoegenNeeOfKopregel_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QStringList>("getoond");
        QTest::newRow("Nee") << 2 << QStringList{"Hier een speler invoegen?"};
        QTest::newRow("kopregel") << 0 << QStringList{KiesEerstEenSpeler};
    }
    void invoegenNeeOfKopregel() {
        QFETCH(int, rij);
        QFETCH(QStringList, getoond);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        const QStringList voor = Afdruk(e.sgDatabase);
        e.sgDatabase.Row = rij;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        DeelnemerMutatie m;
        bool geopend = false;
        // The callback only records that it ran. The form must not open in either case, and the
        // table print must match the one taken before.
        bDatabaseBewerkenPlusClick(e, dlg, m, [&](DeelnemerMutatie&) { geopend = true; });
        QCOMPARE(dlg.getoond, getoond);
        QVERIFY(!geopend);
        QCOMPARE(Afdruk(e.sgDatabase), voor);
    }

    // The selected row decides the question. A player row or the heading row gets three buttons,
    // the middle one naming that row's TRN cell; an empty row gets Ja/Nee about all tournaments.
    // Yes renumbers every tournament from 1, and No on the three-button question renumbers only
    // the named one. Cancel, or No on Ja/Nee, changes nothing and shows no message. In the "Alleen
    // 3B" case, 3B's lots 3,9 become 1,2, while 3A keeps 1,4,7 and 4A keeps 5.
    void hernummeren_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("alleen"); // the middle button; empty for the Ja/Nee question
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QStringList>("meldingen");
        QTest::newRow("Allemaal") << 5 << mrYes << "Alleen 3B"
                                  << "1|2|3||1|2||1|" << QStringList{"Lotnrs in alle Toernooien hernummerd"};
        QTest::newRow("Alleen 3B") << 5 << mrNo << "Alleen 3B"
                                   << "1|4|7||1|2||5|" << QStringList{"Lotnrs in Toernooi 3B hernummerd"};
        QTest::newRow("Annuleren") << 5 << mrCancel << "Alleen 3B"
                                   << "1|4|7||3|9||5|" << QStringList{};
        QTest::newRow("lege rij, Ja")
            << 4 << mrYes << ""
            << "1|2|3||1|2||1|" << QStringList{"Lotnrs in alle Toernooien hernummerd"};
        QTest::newRow("lege rij, Nee") << 4 << mrNo << ""
                                       << "1|4|7||3|9||5|" << QStringList{};
        // The heading row's TRN cell names no tournament: "Alleen TRN" renumbers nothing.
        QTest::newRow("kopregel, Alleen TRN")
            << 0 << mrNo << "Alleen TRN"
            << "1|4|7||3|9||5|" << QStringList{"Lotnrs in Toernooi TRN hernummerd"};
        QTest::newRow("kopregel, Allemaal")
            << 0 << mrYes << "Alleen TRN"
            << "1|2|3||1|2||1|" << QStringList{"Lotnrs in alle Toernooien hernummerd"};
    }
    // The starting lots come from the list below, one per fixture row; its empty entries fall on
    // separator rows 4 and 7.
    void hernummeren() {
        QFETCH(int, rij);
        QFETCH(int, antwoord);
        QFETCH(QString, alleen);
        QFETCH(QString, lot);
        QFETCH(QStringList, meldingen);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        const QStringList lots{"1", "4", "7", "", "3", "9", "", "5"};
        for (int i = 0; i < rijen.size(); ++i)
            rijen[i].lot = lots[i];
        ScoretabelOpzetten(e, rijen);
        e.sgDatabase.Row = rij;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(antwoord);

        bDatabaseHernummerenClick(e, dlg);

        QCOMPARE(dlg.vragen.size(), 1);
        if (!alleen.isEmpty()) {
            QCOMPARE(dlg.vragen[0].tekst, QString("Welk(e) toernooi(en) hernummeren?"));
            QCOMPARE(dlg.vragen[0].captions, (QStringList{"Allemaal", alleen, "Annuleren"}));
            QCOMPARE(dlg.vragen[0].titel, QString("Hernummeren"));
        } else {
            QCOMPARE(dlg.vragen[0].tekst, QString("Alle toernooien hernummeren"));
            QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        }
        QCOMPARE(Kolom(e, Kol::LOT), lot);
        QCOMPARE(dlg.meldingen, meldingen);
        // The heading's TRN and LOT texts survive every answer, including renumbering everything
        // from the heading row.
        QCOMPARE(e.sgDatabase.Cells(Kol::TRN, 0), QString("TRN"));
        QCOMPARE(e.sgDatabase.Cells(Kol::LOT, 0), QString("LOT"));
    }

    // As the results show, each lot follows the row's distance from the tournament's first row
    // rather than a count of its players. Renumbering only 3A from row 1 gives A and C lots 1 and
    // 3, because B of 3B sits between them and keeps 5. Renumbering only XX from row 4 gives D lot
    // 1, and E, two rows further past the empty row, lot 3. Rows are never reordered, and XX is
    // renumbered even though it names no tournament.
    void hernummerenMetGatEnOnbekendToernooi() {
        EventGegevens e;
        // A 3B player among 3A leaves a gap; "XX" names no tournament.
        ScoretabelOpzetten(e, {{"1", "A", "M", "3A", "5"},
                               {"2", "B", "M", "3B", "5"},
                               {"3", "C", "M", "3A", "5"},
                               {"4", "D", "M", "XX", "5"},
                               {},
                               {"5", "E", "M", "XX", "8"}});
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        e.sgDatabase.Row = 1;
        bDatabaseHernummerenClick(e, dlg);
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|5|3|5||8|"));

        dlg.knoppen.enqueue(mrNo);
        e.sgDatabase.Row = 4;
        bDatabaseHernummerenClick(e, dlg);
        QCOMPARE(dlg.vragen.last().captions[1], QString("Alleen XX"));
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|5|3|1||3|"));
        QCOMPARE(Kolom(e, Kol::Deelnemer), QString("A|B|C|D||E|"));
        QCOMPARE(dlg.meldingen.last(), QString("Lotnrs in Toernooi XX hernummerd"));
    }

    // zichtbaar lists rows 1 to the last as "+" for a positive row height and "-" otherwise.
    // Choosing item 2 of the tournament list leaves 3B's block and the last row visible and moves
    // the selection back to heading row 0. Each list replaces the previous filter instead of
    // narrowing it: the category step shows rows the school step had hidden, and setting the
    // school back to item 0 shows every row again.
    void filters() {
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        const auto zichtbaar = [&] {
            QString uit;
            for (int r = 1; r < e.sgDatabase.RowCount(); ++r)
                uit += e.sgDatabase.RowHeight(r) > 0 ? u'+' : u'-';
            return uit;
        };
        e.sgDatabase.Row = 5;
        e.weergave.cbKiesToernooi.ItemIndex = 2;
        cbKiesToernooiChange(e);
        QCOMPARE(zichtbaar(), QString("---++++-+"));
        QCOMPARE(e.sgDatabase.Row, 0);

        // The school list filters on its own: Het Anker's players also outside 3B.
        const int anker = static_cast<int>(e.weergave.cbKiesSchool.Items.indexOf("Het Anker"));
        // Must be greater than 0 because item 0 is the entry that later shows every row.
        QVERIFY(anker > 0);
        e.weergave.cbKiesSchool.ItemIndex = anker;
        cbKiesSchoolChange(e);
        QCOMPARE(zichtbaar(), QString("--+++-+++"));

        e.weergave.cbKiesCategorie.ItemIndex =
            static_cast<int>(e.weergave.cbKiesCategorie.Items.indexOf("Groot"));
        cbKiesCategorieChange(e);
        QCOMPARE(zichtbaar(), QString("++-+-++-+"));
        e.weergave.cbKiesSchool.ItemIndex = 0;
        cbKiesSchoolChange(e);
        QCOMPARE(zichtbaar(), QString("+++++++++"));
    }
};

TERVALINDO_TEST(TestScoretabelOpdrachten)
#include "tst_scoretabelopdrachten.moc"
