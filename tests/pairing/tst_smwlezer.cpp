/*
 * Drives the SMW reader through its two entry points. LeesSMWregels gets the lines of a file that
 * SMWBestand builds in memory from a header, player lines, a trailer name and arbiter, and one sex
 * per player. ImportSMWbestand finds the file named in the tournament record inside the event's
 * folder. Each test builds a fresh event with DrieEnTwee and queues answers in ScriptDialogen for
 * any question the reader asks. It then checks the returned success, the collected messages and
 * questions, and score-table cells read through R, Cellen and Kolom; the Dutch locale set first is
 * why numbers read back with a decimal comma.
 */
#include "EventGegevens.h"
#include "Kolommen.h"
#include "PairingHulp.h"
#include "SMWLezer.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Round count given to the Kol column helpers, so the columns they name match the event that
// DrieEnTwee builds.
constexpr int N = 7;

// Three players of 3A, two of 3B; the participant list knows all five.
void DrieEnTwee(EventGegevens& e, const QString& map = QString()) {
    // The groups come out as rows 1 to 3 for 3A, an empty separator row 4, and rows 5 and 6 for
    // 3B, which meerSpelersDanRijen and ontbrekendeSpeler rely on. Each school string is
    // name/number/category and ends up in Schoolnaam, its number column and Cat; 3B players get no
    // school.
    MaakEvent(e,
              {{"3A",
                {"Anna de Vries", "Bram Bakker", "Cor Smit"},
                {"Het Anker/2407/M", "De Wissel/2451/K", "Het Anker/2407/M"}},
               {"3B", {"Daan Dijk", "Eva Engel"}}},
              map);
}

// Reads one score-table cell as text, column first and then row; row 1 is the first player of 3A.
QString R(const EventGegevens& e, int kol, int rij) {
    return e.sgDatabase.Cells(kol, rij);
}

} // namespace

class TestSMWLezer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void kopregel_data() {
        QTest::addColumn<QString>("kop");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<QString>("ronde1"); // result, points and opponent of round 1 for Anna
        // Worked row: Anna beat player 2 in round 1, so the result is 1 and the round points are 3
        // under the scoring this event uses.
        QTest::newRow("vier getallen met blank") << "3 7 1 1 " << true << QStringList{} << "1|3|2";
        // No round read: results and points emptied, opponents left as they were.
        QTest::newRow("geen blank na RI") << "3 7 3 3" << true << QStringList{} << "||";
        // The five-number form reads like the case without a trailing blank: the read succeeds but
        // no round is read.
        QTest::newRow("vijf getallen zoals geschreven") << "3 7 0 0 0" << true << QStringList{} << "||";
        // A player count of zero fails without any message.
        QTest::newRow("geen spelers") << "0 7 1 1 " << false << QStringList{} << "|";
        // A leading blank, a doubled blank and a non-number each fail with the same single
        // message.
        QTest::newRow("blank vooraan")
            << " 3 7 1 1 " << false << QStringList{"FOUT bij inlezen van SMW-bestand"} << "|";
        QTest::newRow("twee blanks") << "3  7 1 1 " << false
                                     << QStringList{"FOUT bij inlezen van SMW-bestand"} << "|";
        QTest::newRow("geen getal") << "3 7 a 1 " << false << QStringList{"FOUT bij inlezen van SMW-bestand"}
                                    << "|";
    }
    // The file has three 3A players with one round each and trailer name "Toernooi 3A Utrecht", so
    // on success Naam would change.
    void kopregel() {
        QFETCH(QString, kop);
        QFETCH(bool, gelukt);
        QFETCH(QStringList, meldingen);
        QFETCH(QString, ronde1);
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        const QStringList regels =
            SMWBestand(kop,
                       {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", {{u' ', u'1', 2}}),
                        SMWSpelerregel(2, "Bram Bakker", "24510002", "0", {{u' ', u'0', 1}}),
                        SMWSpelerregel(3, "Cor Smit", "24070003", "", {{u' ', u'1', 0}})},
                       "Toernooi 3A Utrecht", "J. Jansen", {"M", "F", "M"});
        QCOMPARE(LeesSMWregels(e, dlg, 1, regels), gelukt);
        QCOMPARE(dlg.meldingen, meldingen);
        // Only a successful read is checked for the opponent. On failure the trailer must not have
        // renamed the tournament, so Naam keeps the name that MaakEvent gave it.
        if (gelukt) {
            QCOMPARE(R(e, Kol::Resultaat(1), 1) + "|" + R(e, Kol::Punten(N, 1), 1) + "|" +
                         R(e, Kol::Tegenstander(N, 1), 1),
                     ronde1);
        } else {
            // Nothing of the players was written.
            QCOMPARE(R(e, Kol::Resultaat(1), 1) + "|" + R(e, Kol::Punten(N, 1), 1), ronde1);
            QCOMPARE(e.Toernooien[1].Naam, QString("Toernooi 3A"));
        }
    }

    // A header claiming more players than the file has lines reads as the lines that are there.
    void kopMetOnmogelijkVeelSpelers() {
        // Builds the same two-player file each time. An empty kop means the header is set to the
        // file's own line count, trailer lines included, which is the most players those lines can
        // stand for.
        const auto lees = [](const QString& kop, EventGegevens& e, ScriptDialogen& dlg) {
            DrieEnTwee(e);
            QStringList regels =
                SMWBestand(kop,
                           {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", {{u' ', u'1', 2}}),
                            SMWSpelerregel(2, "Bram Bakker", "24510002", "0", {{u' ', u'0', 1}})},
                           "Toernooi 3A Utrecht", "J. Jansen", {"M", "F"});
            if (kop.isEmpty()) regels[0] = QString::number(regels.size()) + " 7 1 1 ";
            dlg.knoppen << mrNoToAll; // the trailer's long lines read as players too
            return LeesSMWregels(e, dlg, 1, regels);
        };
        EventGegevens verwacht, e;
        ScriptDialogen dlgVerwacht, dlg;
        // The reference read, whose count matches the lines, must succeed, and so must the read
        // that claims the largest int; every check below compares the second read to the first.
        QVERIFY(lees(QString(), verwacht, dlgVerwacht));
        QVERIFY(lees("2147483647 7 1 1 ", e, dlg));
        QCOMPARE(dlg.meldingen, dlgVerwacht.meldingen);
        QCOMPARE(dlg.vragen.size(), dlgVerwacht.vragen.size());
        // Anna's and Bram's round-1 results show the player lines were really read and not
        // skipped.
        QCOMPARE(R(e, Kol::Resultaat(1), 1) + "|" + R(e, Kol::Resultaat(1), 2), QString("1|0"));
        // Equality over every cell of the reference table shows that the huge count changed
        // nothing beyond what the present lines give.
        for (int r = 0; r < verwacht.sgDatabase.RowCount(); ++r)
            for (int k = 0; k < verwacht.sgDatabase.ColCount(); ++k)
                QCOMPARE(e.sgDatabase.Cells(k, r), verwacht.sgDatabase.Cells(k, r));
        QCOMPARE(e.Toernooien[1].Naam, verwacht.Toernooien[1].Naam);
    }

    void rondesEnPunten_data() {
        QTest::addColumn<QChar>("markering");
        QTest::addColumn<QChar>("uitslag");
        QTest::addColumn<int>("tegen");
        QTest::addColumn<QString>("cellen"); // result | round points | opponent
        // Round points here are 3 for a win, 2 for a draw and 1 for a loss. The opponent number is
        // copied as written even when, as with 12, the group has no such player.
        QTest::newRow("winst") << QChar(u' ') << QChar(u'1') << 12 << "1|3|12";
        QTest::newRow("remise") << QChar(u' ') << QChar(u'½') << 3 << "½|2|3";
        QTest::newRow("verlies") << QChar(u' ') << QChar(u'0') << 7 << "0|1|7";
        // With Pafwezig 0, the absence marker d on a loss turns the result into - and gives no
        // points.
        QTest::newRow("afwezig met d") << QChar(u'd') << QChar(u'0') << 0 << "-|0|0";
        QTest::newRow("d bij winst telt niet") << QChar(u'd') << QChar(u'1') << 4 << "1|3|4";
        // A + or a blank result is kept as written and scores nothing.
        QTest::newRow("plusteken") << QChar(u' ') << QChar(u'+') << 5 << "+|0|5";
        QTest::newRow("blank") << QChar(u' ') << QChar(u' ') << 0 << " |0|0";
        QTest::newRow("zonder hekje geen tegenstander") << QChar(u' ') << QChar(u'1') << 0 << "1|3|0";
    }
    // Reads round 2 of Anna's line and checks the result, points and opponent cells, the total,
    // and that later rounds are cleared without any message.
    void rondesEnPunten() {
        QFETCH(QChar, markering);
        QFETCH(QChar, uitslag);
        QFETCH(int, tegen);
        QFETCH(QString, cellen);
        EventGegevens e;
        DrieEnTwee(e);
        // Absence is worth nothing here, so the d case adds 0 to the total.
        e.Pafwezig = 0;
        ScriptDialogen dlg;
        // Round 2 holds the case; round 1 a draw, so PUNTEN is 2 + the case's points. The other players
        // lost round 2, so it is a played round.
        QList<SMWRonde> rondes{{u' ', u'½', 2}, {markering, uitslag, tegen}};
        const QList<SMWRonde> verloren{{u' ', u'½', 1}, {u' ', u'0', 1}};
        const QStringList regels = SMWBestand("3 7 2 2 ",
                                              {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", rondes),
                                               SMWSpelerregel(2, "Bram Bakker", "24510002", "½", verloren),
                                               SMWSpelerregel(3, "Cor Smit", "24070003", "½", verloren)},
                                              "3A", "J", {"M", "M", "M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        QCOMPARE(R(e, Kol::Resultaat(2), 1) + "|" + R(e, Kol::Punten(N, 2), 1) + "|" +
                     R(e, Kol::Tegenstander(N, 2), 1),
                 cellen);
        // Worked number: in the remise case p is 2, so PUNTEN totaal must read 2 + 2 = 4.
        const int p = cellen.section(u'|', 1, 1).toInt();
        QCOMPARE(R(e, Kol::PuntenTotaal(N), 1), QString::number(2 + p));
        // Rounds after RI are emptied; their opponents stay.
        QCOMPARE(Cellen(e, 1, Kol::Resultaat(3), Kol::Resultaat(7)), QString("||||"));
        QVERIFY(dlg.meldingen.isEmpty());
    }

    // One player with an absence and then a draw, read with non-default point values.
    void afwezigPuntenEnHalvePunten() {
        EventGegevens e;
        DrieEnTwee(e);
        e.Pafwezig = 1; // half a point for an absence
        e.Premise = 3;  // 1,5 for a draw
        ScriptDialogen dlg;
        const QStringList regels = SMWBestand(
            "1 7 2 2 ",
            {SMWSpelerregel(1, "Anna de Vries", "24070001", "½", {{u'd', u'0', 0}, {u' ', u'½', 3}})}, "3A",
            "J", {"M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        // Both values print with the Dutch decimal comma, and the total 0,5 + 1,5 prints as a
        // whole 2.
        QCOMPARE(Cellen(e, 1, Kol::Punten(N, 1), Kol::Punten(N, 2)), QString("0,5|1,5"));
        QCOMPARE(R(e, Kol::PuntenTotaal(N), 1), QString("2"));
    }

    void score_data() {
        QTest::addColumn<QString>("kolommen");
        QTest::addColumn<QString>("score");
        // The score-column text becomes a number: ½ adds a half, a leading blank is ignored, and
        // an empty column gives 0.
        QTest::newRow("half alleen") << "½"
                                     << "0,5";
        QTest::newRow("drie en een half") << "3½"
                                          << "3,5";
        QTest::newRow("rechts uitgelijnd") << " 4½"
                                           << "4,5";
        QTest::newRow("blank") << ""
                               << "0";
        QTest::newRow("heel") << "5"
                              << "5";
    }
    // A single player with no rounds, so only the SCORE cell changes.
    void score() {
        QFETCH(QString, kolommen);
        QFETCH(QString, score);
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        const QStringList regels = SMWBestand(
            "1 7 0 0 ", {SMWSpelerregel(1, "Anna de Vries", "24070001", kolommen, {})}, "3A", "J", {"M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        QCOMPARE(R(e, Kol::Score(N), 1), score);
    }

    // Checks that file lines land in rows by file order, with IDs, names and sex taken from the
    // file and the school from the participant list.
    void spelerVeldenEnSchool() {
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        // Pairing order differs from the rows: Cor first. A 30-character name in the list is found by
        // its first 25 characters.
        e.sgDeelnemers.setCells(DlKol::Deelnemer, 2, "Bram Bakker van Oldenburgen");
        const QStringList regels =
            SMWBestand("2 7 0 0 ",
                       {SMWSpelerregel(3, "Cor Smit", "24070003", "1", {}),
                        SMWSpelerregel(2, "Bram Bakker van Oldenburgen", "2451002", "", {})},
                       "3A", "J", {"M", "F"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        // Columns 0 to 4 are ID, name, sex, group and pairing number; the file's ID and pairing
        // number 3 replace what row 1 held.
        QCOMPARE(Cellen(e, 1, 0, 4), QString("24070003|Cor Smit|M|3A|3"));
        QCOMPARE(Cellen(e, 1, Kol::Schoolnaam(N), Kol::Cat(N)), QString("Het Anker|2407|M"));
        // An ID shorter than 8 keeps its trailing blank; the name arrives cut to 25 characters.
        QCOMPARE(Cellen(e, 2, 0, 4), QString("2451002 |Bram Bakker van Oldenburg|V|3A|2"));
        // Bram is found under his longer list name and gets the school that DrieEnTwee gave him.
        QCOMPARE(Cellen(e, 2, Kol::Schoolnaam(N), Kol::Cat(N)), QString("De Wissel|2451|K"));
        // Row 3 was not in the file and stays as it was; 3B is untouched.
        QCOMPARE(Cellen(e, 3, 0, 4), QString("2401003|Cor Smit||3A|3"));
        QCOMPARE(Cellen(e, 5, 0, 4), QString("2401004|Daan Dijk||3B|1"));
    }

    void naamEnArbiter() {
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        const QStringList regels =
            SMWBestand("1 7 0 0 ", {SMWSpelerregel(1, "Anna de Vries", "24070001", "", {})},
                       "Schoolschaak 3A", "Mevr. K. de Boer", {"M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        // The trailer's name and arbiter replace the tournament's own, while the abbreviation must
        // stay 3A.
        QCOMPARE(e.Toernooien[1].Naam, QString("Schoolschaak 3A"));
        QCOMPARE(e.Toernooien[1].Arbiter, QString("Mevr. K. de Boer"));
        QCOMPARE(e.Toernooien[1].Afk, QString("3A"));
    }

    void ongespeeldeLaatsteRonde_data() {
        QTest::addColumn<QChar>("derdeUitslag");
        QTest::addColumn<bool>("teruggenomen");
        // If every round-2 result is 1, the round is taken as not played and is taken back; a
        // single 0 keeps it.
        QTest::newRow("iedereen 1") << QChar(u'1') << true;
        QTest::newRow("een speler 0") << QChar(u'0') << false;
    }
    void ongespeeldeLaatsteRonde() {
        QFETCH(QChar, derdeUitslag);
        QFETCH(bool, teruggenomen);
        EventGegevens e;
        DrieEnTwee(e);
        // Starts from a higher count so that the test can see it being reset from the file.
        e.RondenCompleet[1] = 5;
        ScriptDialogen dlg;
        const QStringList regels = SMWBestand(
            "3 7 2 2 ",
            {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", {{u' ', u'1', 2}, {u' ', u'1', 3}}),
             SMWSpelerregel(2, "Bram Bakker", "24510002", "0", {{u' ', u'0', 1}, {u' ', u'1', 0}}),
             SMWSpelerregel(3, "Cor Smit", "24070003", "½", {{u' ', u'½', 0}, {u' ', derdeUitslag, 1}})},
            "3A", "J", {"M", "M", "M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        if (teruggenomen) {
            // Taken back: round 2 is emptied and the totals come from round 1 alone (Anna's win 3,
            // Bram's loss 1, Cor's draw 2). RondenCompleet falls from 5 to 1.
            QCOMPARE(Kolom(e.sgDatabase, Kol::Resultaat(2), 3), QString("||"));
            QCOMPARE(Kolom(e.sgDatabase, Kol::Punten(N, 2), 3), QString("||"));
            QCOMPARE(Kolom(e.sgDatabase, Kol::PuntenTotaal(N), 3), QString("3|1|2"));
            QCOMPARE(e.RondenCompleet[1], 1);
        } else {
            QCOMPARE(Kolom(e.sgDatabase, Kol::Resultaat(2), 3), QString("1|1|0"));
            // Kept: the totals add both rounds, Anna 3 + 3, Bram 1 + 3 and Cor 2 + 1.
            QCOMPARE(Kolom(e.sgDatabase, Kol::PuntenTotaal(N), 3), QString("6|4|3"));
            // Refreshed from the block: two rounds complete now.
            QCOMPARE(e.RondenCompleet[1], 2);
        }
    }

    void geslachtInEigenRij() {
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        // The second line is too short to be a player and takes no row; its sex line is passed over.
        const QStringList regels = SMWBestand("3 7 0 0 ",
                                              {SMWSpelerregel(1, "Anna de Vries", "24070001", "", {}), "kort",
                                               SMWSpelerregel(3, "Cor Smit", "24070003", "", {})},
                                              "3A", "J", {"F", "M", "F"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        // Cor's line takes row 2, the next row after Anna; row 3 keeps the old Cor Smit.
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer, 3), QString("Anna de Vries|Cor Smit|Cor Smit"));
        // Sex lines pair with player lines by position. Cor gets the third one, F, shown as V, and
        // the untouched row 3 has none.
        QCOMPARE(Kolom(e.sgDatabase, Kol::MV, 3), QString("V|V|"));
    }

    void ontbrekendeSpeler_data() {
        QTest::addColumn<QList<int>>("antwoorden");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<int>("vragen");
        QTest::addColumn<QString>("namen3A"); // DEELNEMER of the block after the import
        QTest::addColumn<int>("ndeelnemers");
        // Every added player adds a row at the block's end; Bram, not in the file, gave his row to
        // the file's fourth player, so the last added row stays empty.
        QTest::newRow("ja, ja") << QList<int>{mrYes, mrYes} << true << 2
                                << "Anna de Vries|Xander Nieuw|Yara Nieuw|Cor Smit|" << 7;
        // Yes to all answers the first question and adds Yara without asking again.
        QTest::newRow("ja op alles") << QList<int>{mrYesToAll} << true << 1
                                     << "Anna de Vries|Xander Nieuw|Yara Nieuw|Cor Smit|" << 7;
        // Refused players leave their rows as they were; the fourth line needs a row the block does
        // not have, so the block grows rather than overwrite 3B.
        QTest::newRow("nee, nee") << QList<int>{mrNo, mrNo} << true << 2
                                  << "Anna de Vries|Bram Bakker|Cor Smit|Cor Smit" << 5;
        QTest::newRow("nee op alles")
            << QList<int>{mrNoToAll} << true << 1 << "Anna de Vries|Bram Bakker|Cor Smit|Cor Smit" << 5;
        // Cancel stops the read at the first question: the read fails, and the block and
        // participant count stay as they were.
        QTest::newRow("stop") << QList<int>{mrCancel} << false << 1 << "Anna de Vries|Bram Bakker|Cor Smit"
                              << 5;
    }
    // The file names Xander and Yara, who are not in the list, and leaves out Bram. Answers are
    // queued in order, one per question the reader asks.
    void ontbrekendeSpeler() {
        QFETCH(QList<int>, antwoorden);
        QFETCH(bool, gelukt);
        QFETCH(int, vragen);
        QFETCH(QString, namen3A);
        QFETCH(int, ndeelnemers);
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        for (int a : antwoorden)
            dlg.knoppen.enqueue(a);
        const QStringList regels =
            SMWBestand("4 7 1 1 ",
                       {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", {{u' ', u'1', 2}}),
                        SMWSpelerregel(2, "Xander Nieuw", "24510009", "0", {{u' ', u'0', 1}}),
                        SMWSpelerregel(3, "Yara Nieuw", "99990010", "1", {{u' ', u'1', 4}}),
                        SMWSpelerregel(4, "Cor Smit", "24070003", "0", {{u' ', u'0', 3}})},
                       "3A", "J", {"M", "F", "F", "M"});
        QCOMPARE(LeesSMWregels(e, dlg, 1, regels), gelukt);
        QCOMPARE(dlg.vragen.size(), vragen);
        // The wording, captions, button set and empty title are checked on the first question
        // only.
        const ScriptDialogen::Vraag& v = dlg.vragen.first();
        QCOMPARE(
            v.tekst,
            QString("Speler 2 van Toernooi 3A komt niet voor in deelnemerslijst: Xander Nieuw toevoegen?"));
        QCOMPARE(v.captions, (QStringList{"Ja", "Nee", "Stop", "Nee op alles", "Ja op alles"}));
        QCOMPARE(v.knoppen,
                 DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel | DlgKnop::NoToAll | DlgKnop::YesToAll);
        QCOMPARE(v.titel, QString());
        if (vragen == 2)
            QCOMPARE(
                dlg.vragen[1].tekst,
                QString("Speler 3 van Toernooi 3A komt niet voor in deelnemerslijst: Yara Nieuw toevoegen?"));

        // RijN is the block's last row after the import, so the growth shows in how many names
        // Kolom returns.
        const int rijN = e.Toernooien[1].RijN;
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer, rijN), namen3A);
        QCOMPARE(e.Ndeelnemers, ndeelnemers);
        // The flag is set exactly when the participant list grew past its five names.
        QCOMPARE(e.DeelnemerBijImportToegevoegd, ndeelnemers > 5);
        // 3B follows its separator row, whatever was inserted before it.
        QCOMPARE(R(e, Kol::Deelnemer, rijN + 1), QString());
        QCOMPARE(R(e, Kol::Deelnemer, rijN + 2), QString("Daan Dijk"));
        QCOMPARE(e.Toernooien[2].Rij1, rijN + 2);
        if (ndeelnemers == 7) {
            // Both tables take the school found by the number: 2451 is De Wissel, 9999 is none.
            QCOMPARE(Cellen(e, 2, Kol::Schoolnaam(N), Kol::Cat(N)), QString("De Wissel|2451|K"));
            // No school has number 9999, so Yara's school name and category stay empty and the
            // number reads 0.
            QCOMPARE(Cellen(e, 3, Kol::Schoolnaam(N), Kol::Cat(N)), QString("|0|"));
            // New participant rows follow the five originals and carry ID, name, two empty fields,
            // group, pairing number and school data.
            QCOMPARE(Rij(e.sgDeelnemers, 6).mid(0, 9),
                     (QStringList{"24510009", "Xander Nieuw", "", "", "3A", "2", "De Wissel", "2451", "K"}));
            QCOMPARE(Rij(e.sgDeelnemers, 7).mid(0, 9),
                     (QStringList{"99990010", "Yara Nieuw", "", "", "3A", "3", "", "0", ""}));
            QCOMPARE(Kolom(e.sgDatabase, Kol::MV, 4), QString("M|V|V|M"));
        }
        if (!gelukt) QCOMPARE(e.Toernooien[1].Naam, QString("Toernooi 3A")); // trailer not read
    }

    // Four file players for a three-row block whose next row is the separator before 3B.
    void meerSpelersDanRijen() {
        EventGegevens e;
        DrieEnTwee(e);
        ScriptDialogen dlg;
        // Daan Dijk of 3B shows up in 3A's file: the block grows instead of overwriting 3B.
        const QStringList regels =
            SMWBestand("4 7 1 1 ",
                       {SMWSpelerregel(1, "Anna de Vries", "24070001", "1", {{u' ', u'1', 2}}),
                        SMWSpelerregel(2, "Bram Bakker", "24510002", "0", {{u' ', u'0', 1}}),
                        SMWSpelerregel(3, "Cor Smit", "24070003", "1", {{u' ', u'1', 4}}),
                        SMWSpelerregel(4, "Daan Dijk", "24010004", "0", {{u' ', u'0', 3}})},
                       "3A", "J", {"M", "M", "M", "M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer),
                 QString("Anna de Vries|Bram Bakker|Cor Smit|Daan Dijk||Daan Dijk|Eva Engel|"));
        // 3A now ends at row 4 and 3B starts at 6, after the separator at 5. 3B's own Daan row
        // gets no round result from 3A's file.
        QCOMPARE(e.Toernooien[1].RijN, 4);
        QCOMPARE(e.Toernooien[2].Rij1, 6);
        QCOMPARE(R(e, Kol::Resultaat(1), 6), QString());
    }

    void meerRondenDanHetToernooi() {
        EventGegevens e;
        DrieEnTwee(e);
        // The event has two rounds and the table only the columns for two, while the file claims
        // three rounds.
        e.Nronden = 2;
        e.sgDatabase.setColCount(Kol::Aantal(2));
        ScriptDialogen dlg;
        const QStringList regels =
            SMWBestand("1 7 3 3 ",
                       {SMWSpelerregel(1, "Anna de Vries", "24070001", "2",
                                       {{u' ', u'1', 2}, {u' ', u'0', 3}, {u' ', u'1', 4}})},
                       "3A", "J", {"M"});
        QVERIFY(LeesSMWregels(e, dlg, 1, regels));
        // Two rounds read; SCORE, school and PUNTEN sit in their own columns.
        QCOMPARE(Cellen(e, 1, Kol::Resultaat(1), Kol::Aantal(2) - 1),
                 QString("1|0|2|Het Anker|2407|M|3|1|4|2|3|||"));
    }

    void bestandsnaam_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<QStringList>("meldingen");
        // Only a lower-case .smw name is imported. Other names fail without any message, while a
        // missing file gives the error message.
        QTest::newRow("kleine letters") << "3A.smw" << true << true << QStringList{};
        QTest::newRow("hoofdletters geweigerd") << "3A.SMW" << true << false << QStringList{};
        QTest::newRow("ander type") << "3A.csv" << true << false << QStringList{};
        QTest::newRow("bestand ontbreekt")
            << "3A.smw" << false << false << QStringList{"FOUT bij inlezen van SMW-bestand"};
    }
    void bestandsnaam() {
        QFETCH(QString, naam);
        QFETCH(bool, bestaat);
        QFETCH(bool, gelukt);
        QFETCH(QStringList, meldingen);
        QTemporaryDir map;
        EventGegevens e;
        // The temporary folder becomes the event's folder, where ImportSMWbestand looks for the
        // file named in SMWbestand.
        DrieEnTwee(e, map.path());
        e.Toernooien[1].SMWbestand = naam;
        if (bestaat)
            QVERIFY(SchrijfTekstbestand(map.filePath(naam),
                                        SMWBestand("1 7 0 0 ",
                                                   {SMWSpelerregel(1, "Anna de Vries", "24070001", "½", {})},
                                                   "3A", "J", {"F"})));
        ScriptDialogen dlg;
        QCOMPARE(ImportSMWbestand(e, dlg, 1), gelukt);
        QCOMPARE(dlg.meldingen, meldingen);
        // SCORE reads 0,5 only when the file was read; otherwise the cell stays empty.
        QCOMPARE(R(e, Kol::Score(N), 1), QString(gelukt ? "0,5" : ""));
    }
};

TERVALINDO_TEST(TestSMWLezer)
#include "tst_smwlezer.moc"
