/*
 * Checks how VerwerkInstellingenInLayout shapes the score table and the lists from the Event
 * settings. This covers the columns and headings for a given number of rounds, widths scaled by
 * the screen factor, the school-mates list and its selection, and the filter lists. It also checks
 * which rows go when tournaments are removed, and that player cells move with their columns when
 * the round count changes. VervallendeRondenMetUitslag is tested for which dropped rounds still
 * hold results. After filling players with VulScoretabel, the tests call
 * BepaalToernooienUitDatabase before changing the layout.
 */
#include "Afleidingen.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Layout.h"
#include "Opstart.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void kolommen_data() {
        QTest::addColumn<int>("ronden");
        QTest::addColumn<int>("kolommen");
        QTest::addColumn<QStringList>("koppen");
        // There are 13 fixed columns plus three per round: 1 round gives 16 columns, 7 give 34 and
        // 9 give 40.
        QTest::newRow("1 ronde") << 1 << 16
                                 << QStringList{"ID", "DEELNEMER", "M/V", "TRN", "LOT", "R1", "SCORE", "SCHOOLNAAM",
                                                "S-NR", "CAT", "R1", "PUNTEN", "T1", "WP", "SB", "PS"};
        QStringList zeven{"ID", "DEELNEMER", "M/V", "TRN", "LOT"};
        for (int k = 1; k <= 7; ++k) zeven << "R" + QString::number(k);
        zeven << "SCORE" << "SCHOOLNAAM" << "S-NR" << "CAT";
        for (int k = 1; k <= 7; ++k) zeven << "R" + QString::number(k);
        zeven << "PUNTEN";
        for (int k = 1; k <= 7; ++k) zeven << "T" + QString::number(k);
        zeven << "WP" << "SB" << "PS";
        QTest::newRow("7 ronden") << 7 << 34 << zeven;
        QTest::newRow("9 ronden") << 9 << 40 << QStringList{};
    }
    void kolommen() {
        QFETCH(int, ronden);
        QFETCH(int, kolommen);
        QFETCH(QStringList, koppen);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = ronden;
        VerwerkInstellingenInLayout(e);
        const TekstTabel& db = e.sgDatabase;
        QCOMPARE(db.ColCount(), kolommen);
        QCOMPARE(db.RowCount(), 2);
        if (!koppen.isEmpty()) {
            QStringList gelezen;
            for (int k = 0; k < db.ColCount(); ++k) gelezen << db.Cells(k, 0);
            QCOMPARE(gelezen, koppen);
        }
        QCOMPARE(db.Cells(Kol::PS(ronden), 0), QString("PS"));
        // Every opponent column has width -1, while fixed columns such as DEELNEMER have a set
        // width.
        for (int k = 1; k <= ronden; ++k) QCOMPARE(db.ColWidth(Kol::Tegenstander(ronden, k)), -1);
        QCOMPARE(db.ColWidth(Kol::Deelnemer), 180);
        QCOMPARE(db.ColWidth(Kol::PuntenTotaal(ronden)), 60);
        // The school-mates list has one entry per round plus one more.
        QCOMPARE(e.weergave.cbInstellingenSchoolgenoten.Items.size(), ronden + 1);
    }

    void geschaaldeBreedtes_data() {
        QTest::addColumn<int>("schaal");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<int>("breedte");
        QTest::newRow("DEELNEMER 125%") << 5 << int(Kol::Deelnemer) << 225;
        QTest::newRow("M/V 125%") << 5 << int(Kol::MV) << 44;
        QTest::newRow("SCORE 150%") << 6 << Kol::Score(7) << 75;
        // Opponent columns stay at -1 whatever the scale.
        QTest::newRow("T1 niet geschaald") << 6 << Kol::Tegenstander(7, 1) << -1;
    }
    void geschaaldeBreedtes() {
        QFETCH(int, schaal);
        QFETCH(int, kolom);
        QFETCH(int, breedte);
        EventGegevens e;
        // The scale is set before EventAanmaken, so the widths built there already use it. 5 and 6
        // quarters give 125% and 150%.
        e.SchermschaalX4 = schaal;
        EventAanmaken(e);
        QCOMPARE(e.sgDatabase.ColWidth(kolom), breedte);
    }

    void schoolgenoten_data() {
        QTest::addColumn<int>("ronden");
        QTest::addColumn<QString>("schoolgenoten");
        QTest::addColumn<int>("index");
        // Index 1 is the last round, and the list counts down from there. "Vanaf ronde 3" with 7
        // rounds lands on 1 + (7 − 3) = 5, and round 1 of 9 on 1 + 8 = 9. A round above the count,
        // or "Nooit", gives index 0.
        QTest::newRow("ronde 3 van 7") << 7 << "Vanaf ronde 3" << 5;
        QTest::newRow("ronde 3 van 2") << 2 << "Vanaf ronde 3" << 0;
        QTest::newRow("nooit") << 7 << "Nooit" << 0;
        QTest::newRow("ronde 1 van 9") << 9 << "Vanaf ronde 1" << 9;
    }
    void schoolgenoten() {
        QFETCH(int, ronden);
        QFETCH(QString, schoolgenoten);
        QFETCH(int, index);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = ronden;
        e.Event.Schoolgenoten = schoolgenoten;
        VerwerkInstellingenInLayout(e);
        const Keuzelijst& lijst = e.weergave.cbInstellingenSchoolgenoten;
        QCOMPARE(lijst.ItemIndex, index);
        QCOMPARE(lijst.Items[1], QString("Vanaf ronde %1").arg(ronden));
    }

    void programmaZonderGelijkeTekst() {
        EventGegevens e;
        EventAanmaken(e);
        e.weergave.cbInstellingenProgramma.ItemIndex = 1;
        // The text differs from the first entry only in letter case and matches nothing, so the
        // earlier selection 1 stays. The exact text then selects index 0.
        e.Event.Indelingsprogramma = "Swissmaster";
        VerwerkInstellingenInLayout(e);
        QCOMPARE(e.weergave.cbInstellingenProgramma.ItemIndex, 1);
        e.Event.Indelingsprogramma = "SwissMaster";
        VerwerkInstellingenInLayout(e);
        QCOMPARE(e.weergave.cbInstellingenProgramma.ItemIndex, 0);
    }

    void filterlijsten() {
        EventGegevens e;
        EventAanmaken(e);
        QCOMPARE(e.weergave.cbKiesToernooi.Items,
                 (QStringList{"Alle toernooien", "Toernooi 1", "Toernooi 2", "Toernooi 3"}));
        QCOMPARE(e.weergave.cbKiesCategorie.Items, (QStringList{"Alle categorieën", "Groot", "Middel", "Klein"}));
        // Each filter list starts with an "all" entry, so 25 schools give 26 items, the last being
        // the 25th school.
        QCOMPARE(e.weergave.cbKiesSchool.Items.size(), 26);
        QCOMPARE(e.weergave.cbKiesSchool.Items[25], QString("School 2045"));
        QCOMPARE(e.sgIndivToernooienLijst.Cells(1, 2), QString("Toernooi 2"));
        QCOMPARE(e.sgIndivToernooienLijst.Cells(2, 0), QString("T-AFK"));
        // The expected width is written as the sum 10 + 30 + 130 + 50 = 220.
        QCOMPARE(e.weergave.sgIndivToernooienLijstBreedte, 10 + 30 + 130 + 50);
        QCOMPARE(e.sgDeelnemers.RowCount(), 102);
        QCOMPARE(e.sgStanden.RowCount(), 25 + 3 + 1);
        // start-up leaves the standings panel in its extended layout
        QCOMPARE(e.weergave.bStandenUitgebreid, QString("Beknopt"));
    }

    // Rows of dropped tournaments go; a tournament without a block yet keeps every player row.
    void rijenNaWijzigingToernooien() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}, {"2", "Bert", "M", "T1", "2"}, {},
                          {"3", "Cor", "M", "T2", "1"}, {},
                          {"4", "Dirk", "M", "T3", "1"}});
        // Together with the heading row, these entries leave the table at 8 rows.
        QCOMPARE(e.sgDatabase.RowCount(), 8);
        BepaalToernooienUitDatabase(e);

        e.Ntoernooien = 4; // a tournament added after the players were entered
        VerwerkInstellingenInLayout(e);
        // Adding a tournament changes no rows, and Dirk stays in row 6.
        QCOMPARE(e.sgDatabase.RowCount(), 8);
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 6), QString("Dirk"));

        e.Ntoernooien = 2;
        VerwerkInstellingenInLayout(e);
        // Cutting to two tournaments removes two rows, and Cor stays in row 4.
        QCOMPARE(e.sgDatabase.RowCount(), 6);
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 4), QString("Cor"));

        e.Ntoernooien = 0; // only the block of unassigned players counts then
        // Setting TRN to "0" on rows 1 and 2 moves both players to the unassigned block. After
        // BepaalToernooienUitDatabase that block spans 2 rows, and the layout then keeps 4 rows.
        e.sgDatabase.setCells(Kol::TRN, 1, "0");
        e.sgDatabase.setCells(Kol::TRN, 2, "0");
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[0].RijN, 2);
        VerwerkInstellingenInLayout(e);
        QCOMPARE(e.sgDatabase.RowCount(), 4);
    }

    // Every cell of a player row moves with its column when the number of rounds changes.
    void cellenVerhuizenMetHunKolom_data() {
        QTest::addColumn<int>("van");
        QTest::addColumn<int>("naar");
        QTest::addColumn<QStringList>("rij");
        QTest::addColumn<QStringList>("verwacht");
        // ID DEELNEMER M/V TRN LOT | R1 R2 | SCORE SCHOOLNAAM S-NR CAT | R1 R2 | PUNTEN | T1 T2 | WP SB PS
        const QStringList twee{"11", "Anna", "V", "T1", "1", "1", "½",   "1,5",  "De Wissel", "2404",
                               "G",  "3",    "2", "5",  "4", "7", "2,5", "3,25", "6"};
        const QStringList drie{"11", "Anna", "V", "T1", "1", "1", "½", "", "1,5", "De Wissel", "2404",
                               "G",  "3",    "2", "",   "5", "4", "7", "", "2,5", "3,25",      "6"};
        QTest::newRow("2 naar 3") << 2 << 3 << twee << drie;
        QStringList vol = drie;
        vol[7] = "0";  // R3 result
        vol[14] = "1"; // R3 points
        vol[18] = "9"; // T3
        // Going from 3 to 2 rounds drops the R3 result, the R3 points and T3 together with their
        // columns, which gives exactly the two-round row.
        QTest::newRow("3 naar 2") << 3 << 2 << vol << twee;
        // Down to one round, the second result, points and opponent ("½", "2" and "7") disappear,
        // and the other cells close up.
        QTest::newRow("2 naar 1") << 2 << 1 << twee
                                  << QStringList{"11",   "Anna", "V", "T1", "1", "1",   "1,5",  "De Wissel",
                                                 "2404", "G",    "3", "5",  "4", "2,5", "3,25", "6"};
    }
    void cellenVerhuizenMetHunKolom() {
        QFETCH(int, van);
        QFETCH(int, naar);
        QFETCH(QStringList, rij);
        QFETCH(QStringList, verwacht);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = van;
        VerwerkInstellingenInLayout(e);
        TekstTabel& db = e.sgDatabase;
        // Four rows: the heading, the full player row, a row with only a name, and one empty row.
        db.setRowCount(4);
        for (int k = 0; k < rij.size(); ++k)
            db.setCells(k, 1, rij[k]);
        db.setCells(Kol::Deelnemer, 2, "Bert"); // a second player with only a name
        BepaalToernooienUitDatabase(e);

        e.Nronden = naar;
        VerwerkInstellingenInLayout(e);
        // The whole row is compared, so a cell left in its old column or put in the wrong new one
        // fails.
        QCOMPARE(db.ColCount(), int(verwacht.size()));
        QStringList gelezen;
        for (int k = 0; k < db.ColCount(); ++k)
            gelezen << db.Cells(k, 1);
        QCOMPARE(gelezen, verwacht);
        QCOMPARE(db.Cells(Kol::Deelnemer, 2), QString("Bert"));
        QCOMPARE(db.Cells(Kol::Schoolnaam(naar), 0), QString("SCHOOLNAAM"));
    }

    // The issue's case: 7 to 9 rounds keeps results, schools and categories under their headings.
    void zevenNaarNegenRonden() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1",
                           "Anna",
                           "V",
                           "T1",
                           "1",
                           {"1", "½", "0", "1", "1", "0", "½"},
                           "De Wissel",
                           "2404",
                           "K",
                           "9"},
                          {"2",
                           "Bert",
                           "M",
                           "T1",
                           "2",
                           {"0", "½", "1", "0", "0", "1", "½"},
                           "Sint Jan",
                           "2405",
                           "G",
                           "7"}});
        BepaalToernooienUitDatabase(e);
        e.Nronden = 9;
        VerwerkInstellingenInLayout(e);
        const TekstTabel& db = e.sgDatabase;
        // After growing to nine rounds, result columns 8 and 9 are empty. School, number, category
        // and point total move to their nine-round positions.
        QCOMPARE(db.Cells(Kol::Resultaat(7), 2), QString("½"));
        QCOMPARE(db.Cells(Kol::Resultaat(8), 1), QString());
        QCOMPARE(db.Cells(Kol::Schoolnaam(9), 1), QString("De Wissel"));
        QCOMPARE(db.Cells(Kol::Snr(9), 2), QString("2405"));
        QCOMPARE(db.Cells(Kol::Cat(9), 1), QString("K"));
        QCOMPARE(db.Cells(Kol::PuntenTotaal(9), 2), QString("7"));
        QCOMPARE(db.Cells(Kol::Punten(9, 9), 1), QString());
    }

    void vervallendeRonden_data() {
        QTest::addColumn<QStringList>("uitslagen");
        QTest::addColumn<int>("naar");
        QTest::addColumn<QList<int>>("ronden");
        QTest::newRow("niets gespeeld") << QStringList{} << 5 << QList<int>{};
        QTest::newRow("alleen vroege ronden") << QStringList{"1", "0", "½"} << 5 << QList<int>{};
        // Any non-empty text counts as a result, even "x". Dropping to 7 rounds therefore reports
        // round 9.
        QTest::newRow("ronde 9") << QStringList{"", "", "", "", "", "", "", "", "x"} << 7 << QList<int>{9};
        // "-" counts as a result too, so rounds 7 and 8 are reported when dropping to 6.
        QTest::newRow("afwezig telt")
            << QStringList{"1", "1", "1", "1", "1", "1", "-", "-"} << 6 << QList<int>{7, 8};
        // Keeping the count at 9 drops no round, so nothing is reported.
        QTest::newRow("meer ronden") << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1"} << 9
                                     << QList<int>{};
    }
    void vervallendeRonden() {
        QFETCH(QStringList, uitslagen);
        QFETCH(int, naar);
        QFETCH(QList<int>, ronden);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = 9;
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1", uitslagen}, {}});
        // An empty row's stray cell is no result of a player.
        e.sgDatabase.setCells(Kol::Resultaat(9), 2, "1");
        // Dropped rounds come back in ascending order. Only rounds above naar that hold a
        // non-empty result on a player row are listed.
        QCOMPARE(VervallendeRondenMetUitslag(e.sgDatabase, naar), ronden);
    }

    void spelerInhoudBlijftOnaangeroerd() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1", {"1", "½"}, "De Wissel", "12", "G", "5"}});
        BepaalToernooienUitDatabase(e);
        e.Ntoernooien = 1;
        // Cutting to one tournament keeps the only player's row, and its cells stay in their
        // columns.
        VerwerkInstellingenInLayout(e);
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(2), 1), QString("½"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Schoolnaam(7), 1), QString("De Wissel"));
    }
};

TERVALINDO_TEST(TestLayout)
#include "tst_layout.moc"
