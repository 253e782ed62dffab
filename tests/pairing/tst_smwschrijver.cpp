/*
 * Checks the SMW writer: GenereerSMWbestand writes a tournament's file into the event folder, and
 * SMWbestandRegels hands back the lines for a tournament. Events come from Event, which fills the
 * score table and then derives participants and tournaments from it, so every test writes from
 * that derived state. Output is compared byte for byte with golden files, checked by column
 * position, or read back through LeesSMWregels for names outside Windows-1252. Refused events must
 * leave an earlier file untouched.
 */
#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "PairingHulp.h"
#include "SMWLezer.h"
#include "SMWSchrijver.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two tournaments; the rows of the first one are given, the second holds one player.
void Event(EventGegevens& e, const QString& map, int rondes, const QList<SpelerRij>& eerste,
           const QString& schoolgenoten = QStringLiteral("Nooit")) {
    // The two Bepaal calls come after VulScoretabel because they derive from the filled table; the
    // empty SpelerRij separates the two groups.
    EventAanmaken(e);
    e.BestandsDir = map;
    e.Nronden = rondes;
    e.Ntoernooien = 2;
    e.Event.Schoolgenoten = schoolgenoten;
    e.Toernooien[1] = TToernooi{"Schoolschaak groep 3A", "3A", "Mevr. K. de Boer", "3A.smw"};
    e.Toernooien[2] = TToernooi{"Toernooi 4B", "4B", "Arbiter 2", "4B.smw"};
    QList<SpelerRij> rijen = eerste;
    rijen << SpelerRij{} << SpelerRij{"24070009", "Zoë Zwart", "", "4B", "1", {}, "Het Anker", "2407", "M"};
    VulScoretabel(e, rijen);
    BepaalDeelnemersUitDatabase(e, true);
    BepaalToernooienUitDatabase(e);
}

// Covers a 30-character name, a 7-digit ID, a non-ASCII letter and an empty ID. Three players
// share Het Anker 2407, which gives three schoolmate pairs.
const QList<SpelerRij> kVierSpelers = {
    {"24070001", "Maximiliaan van Oldenbarnevelt", "", "3A", "1", {}, "Het Anker", "2407", "M"},
    {"2451002", "Eva Ëlsen", "", "3A", "2", {}, "De Wissel", "2451", "K"},
    {"24070003", "Cor Smit", "", "3A", "3", {}, "Het Anker", "2407", "M"},
    {"", "Daan Dijk", "", "3A", "4", {}, "Het Anker", "2407", "M"},
};

} // namespace

class TestSMWSchrijver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void gouden_data() {
        QTest::addColumn<QString>("schoolgenoten");
        QTest::addColumn<QString>("gouden");
        // Nooit lists the three Het Anker pairs (3·2/2 = 3), while Vanaf ronde 1 writes only their
        // count.
        QTest::newRow("nooit: drie paren") << "Nooit"
                                           << "smw_schoolgenoten_nooit.smw";
        QTest::newRow("vanaf ronde 1: alleen het aantal") << "Vanaf ronde 1"
                                                          << "smw_schoolgenoten_vanaf_ronde_1.smw";
    }
    void gouden() {
        QFETCH(QString, schoolgenoten);
        QFETCH(QString, gouden);
        QTemporaryDir map;
        EventGegevens e;
        Event(e, map.path(), 7, kVierSpelers, schoolgenoten);
        QVERIFY(GenereerSMWbestand(e, 1));
        QCOMPARE(LeesBestand(map.filePath("3A.smw")), LeesBestand(QDir(TESTDATA_DIR).filePath(gouden)));
    }

    void afwezigInElkeRonde() {
        QTemporaryDir map;
        EventGegevens e;
        // Lot order differs from the row order: the player lines follow the lots, the data lines the rows.
        Event(
            e, map.path(), 5,
            {{"24070001", "Anna de Vries", "", "3A", "1", {}, "Het Anker", "2407", "M"},
             {"24070002", "Bram Bakker", "", "3A", "2", {"-", "-", "-", "-", "-"}, "Het Anker", "2407", "M"},
             {"24510003", "Cor Smit", "", "3A", "3", {"x", "x", "x", "x", "x"}, "De Wissel", "2451", "K"},
             {"24990004", "Daan Dijk", "", "3A", "4", {"1", "-", "0", "-", "-"}, "", "", ""}});
        // Put all four in different schools so no pair is listed.
        e.sgDatabase.setCells(Kol::Snr(5), 2, "2408");
        QVERIFY(GenereerSMWbestand(e, 1));
        QCOMPARE(LeesBestand(map.filePath("3A.smw")),
                 LeesBestand(QDir(TESTDATA_DIR).filePath("smw_afwezig.smw")));
    }

    void spelerregelKolommen() {
        QTemporaryDir map;
        EventGegevens e;
        Event(e, map.path(), 7, kVierSpelers);
        QStringList regels;
        QVERIFY(SMWbestandRegels(e, 1, regels));
        // The header is written as five numbers: players, rounds and three zeros.
        QCOMPARE(regels[0], QString("4 7 0 0 0"));
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(regels[s].size(), 142);
        QCOMPARE(regels[1].mid(8, 27), QString("Maximiliaan van Oldenbarnev"));
        QCOMPARE(regels[1].mid(50, 8), QString("24070001"));
        QCOMPARE(regels[2].mid(50, 8), QString("2451002 "));
        // Offset 63 holds W for the first player and B for the second.
        QCOMPARE(regels[1][63], QChar(u'W'));
        QCOMPARE(regels[2][63], QChar(u'B'));
        QCOMPARE(regels[3].mid(8, 27), QString("Cor Smit                   "));
        // The second tournament gets its own file with its own player.
        QVERIFY(SMWbestandRegels(e, 2, regels));
        QCOMPARE(regels[0], QString("1 7 0 0 0"));
        QCOMPARE(regels[1].left(35), QString("1   1   Zoë Zwart                  "));
        QCOMPARE(regels[2], QString("$Toernooi 4B"));
    }

    void weigertEnSchrijftNiets_data() {
        QTest::addColumn<QString>("geval");
        QTest::newRow("gat in de lotnummers") << "gat";
        QTest::newRow("meer dan 99 spelers") << "99";
        QTest::newRow("meer dan 100 paren") << "paren";
    }
    void weigertEnSchrijftNiets() {
        QFETCH(QString, geval);
        QTemporaryDir map;
        EventGegevens e;
        QList<SpelerRij> spelers;
        // 100 players exceed 99; 15 players of one school give 15·14/2 = 105 pairs, over 100;
        // otherwise 3 players with lots 1, 2 and 4.
        const int aantal = geval == "99" ? 100 : geval == "paren" ? 15 : 3;
        for (int s = 1; s <= aantal; ++s) {
            const int lot = geval == "gat" && s == 3 ? 4 : s; // lots 1, 2, 4
            spelers << SpelerRij{QString::number(24000000 + s),
                                 "Speler " + QString::number(s),
                                 "",
                                 "3A",
                                 QString::number(lot),
                                 {},
                                 "School " + QString::number(geval == "paren" ? 1 : s),
                                 QString::number(geval == "paren" ? 1 : s),
                                 "M"};
        }
        Event(e, map.path(), 7, spelers);
        const QString pad = map.filePath("3A.smw");
        QVERIFY(SchrijfTekstbestand(pad, {"eerder bestand"}));
        QVERIFY(!GenereerSMWbestand(e, 1));
        // The earlier file survives byte for byte, CRLF included.
        QCOMPARE(LeesBestand(pad), QByteArray("eerder bestand\r\n"));
    }

    void veertienSchoolgenotenPassen() {
        QTemporaryDir map;
        EventGegevens e;
        QList<SpelerRij> spelers;
        for (int s = 1; s <= 14; ++s)
            spelers << SpelerRij{QString::number(s),
                                 "Speler " + QString::number(s),
                                 "",
                                 "3A",
                                 QString::number(s),
                                 {},
                                 "Een",
                                 "1",
                                 "M"};
        Event(e, map.path(), 7, spelers);
        QStringList regels;
        QVERIFY(SMWbestandRegels(e, 1, regels));
        // 14 schoolmates make 14·13/2 = 91 pairs, within the limit; the last pair listed is 13
        // against 14.
        QVERIFY(regels.contains("1 0 91"));
        QVERIFY(regels.contains("13  against 14"));
    }

    // A letter Windows-1252 lacks, and an emoji, take one byte each in the file: the columns after the
    // name stay in place, and the player read back is found in the participant list.
    void naamBuitenWindows1252() {
        QTemporaryDir map;
        EventGegevens e;
        MaakEvent(e, {{"3A", {"Paweł Żak 😀", "Anna"}, {"Het Anker/2407/M", "Het Anker/2407/M"}}}, map.path());
        QVERIFY(GenereerSMWbestand(e, 1));
        QFile f(map.filePath("3A.smw"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> regels = f.readAll().split('\n');
        // Splitting on LF leaves the CR at the end of each line.
        QCOMPARE(regels[1].size(), 142 + 1); // and the CR
        QCOMPARE(regels[1].mid(50, 8), QByteArray("2401001 "));
        // What the arbiter sees in the pairing program, and what comes back into the score table.
        QCOMPARE(regels[1].mid(8, 12), QByteArray("Pawel Zak ? "));

        QStringList gelezen;
        QVERIFY(LeesTekstbestand(map.filePath("3A.smw"), gelezen));
        gelezen[0] = "2 7 0 0 ";
        ScriptDialogen dlg;
        QVERIFY(LeesSMWregels(e, dlg, 1, gelezen));
        // No question means the folded name matched a participant, so nothing was added and
        // Ndeelnemers stays 2.
        QVERIFY(dlg.vragen.isEmpty());
        QCOMPARE(e.sgDatabase.Cells(Kol::Schoolnaam(7), 1), QString("Het Anker"));
        QCOMPARE(e.sgDatabase.Cells(Kol::ID, 1), QString("2401001 "));
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Pawel Zak ?"));
        QCOMPARE(e.Ndeelnemers, 2);
    }

    void mapOntbreekt() {
        QTemporaryDir map;
        EventGegevens e;
        Event(e, map.filePath("bestaat-niet"), 7, kVierSpelers);
        // A folder that does not exist makes generation fail.
        QVERIFY(!GenereerSMWbestand(e, 1));
    }
};

TERVALINDO_TEST(TestSMWSchrijver)
#include "tst_smwschrijver.moc"
