/*
 * Checks the team standings: each test builds an Event of schools with MaakScholenEvent, runs
 * BerekenStandTeams and reads the standings grid sgStanden by column or by row. The data-driven
 * cases cover the order of the category blocks and their empty separator rows. They also check how
 * a school's points, gross total, player count and sorted player points follow from its category's
 * best-N. Further cases cover more players than a row shows, rows hidden in the score table,
 * school names that do not match exactly, and a recomputation that must clear every earlier
 * result.
 */
#include "StandTeams.h"

#include "StandenHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// "naam:cat:p1,p2,..." -> a school; snr is its position in the list.
QList<TestSchool> Scholen(const QStringList& beschrijvingen) {
    QList<TestSchool> scholen;
    int snr = 0;
    for (const QString& b : beschrijvingen) {
        const QStringList delen = b.split(u':');
        // The counter makes the first school snr 1, the next 2, and so on. An empty points field
        // gives no players at all, because splitting an empty string yields one empty entry, which
        // would count as a player scoring 0.
        scholen << TestSchool{delen[0], delen[1], ++snr,
                              delen[2].isEmpty() ? QStringList{} : delen[2].split(u',')};
    }
    return scholen;
}

// Both ends are included: Reeks(1, 30) gives "1" up to "30".
QStringList Reeks(int van, int tot) {
    QStringList punten;
    for (int p = van; p <= tot; ++p)
        punten << QString::number(p);
    return punten;
}

} // namespace

class TestStandTeams : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void volgordeEnScheidingsrijen_data() {
        QTest::addColumn<int>("categorieen");
        QTest::addColumn<QStringList>("scholen");
        QTest::addColumn<QString>("kolom0");
        QTest::addColumn<QString>("namen");
        // Net totals 5, 10, 10, 20 in slots 1-4: the later of two equal totals comes first.
        QTest::newRow("een categorie, gelijke totalen")
            << 1 << QStringList{"A:X:5", "B:X:10", "C:X:10", "D:X:20"} << "1|2|3|4|"
            << "D|C|B|A|";
        // Blocks come out as G, M, K whatever the order of the list, each sorted from the highest
        // total down (G3's 8 before the two 5s, M2's 9 before M1's 7), with an empty row after
        // each block.
        QTest::newRow("drie categorieen door elkaar")
            << 3 << QStringList{"K1:K:10", "G1:G:5", "M1:M:7", "G2:G:5", "K2:K:10", "M2:M:9", "G3:G:8"}
            << "G|G|G||M|M||K|K|"
            << "G3|G2|G1||M2|M1||K1|K2|";
        QTest::newRow("drie categorieen, blokken 3, 1, 1")
            << 3 << QStringList{"A:G:3", "B:G:2", "C:G:1", "D:M:1", "E:K:1"} << "G|G|G||M||K|"
            << "A|B|C||D||E|";
        // Five rows: the two G schools, two empty rows, then K with nothing after it.
        QTest::newRow("twee categorieen: twee lege rijen")
            << 2 << QStringList{"A:G:4", "B:K:6", "C:G:8"} << "G|G|||K"
            << "C|A|||B";
        // The expected eight rows: G and MG with no empty row between them, one empty row before
        // MK and one before K, and two empty rows after K.
        QTest::newRow("vier categorieen: de eerste twee blokken zonder lege rij")
            << 4 << QStringList{"sK:K:1", "sMK:MK:1", "sMG:MG:1", "sG:G:1"} << "G|MG||MK||K||"
            << "sG|sMG||sMK||sK||";
        QTest::newRow("vijf categorieen")
            << 5 << QStringList{"sXK:XK:1", "sK:K:1", "sM:M:1", "sG:G:1", "sXG:XG:1"} << "XG|G|M||K||XK|||"
            << "sXG|sG|sM||sK||sXK|||";
        // Three categories but no M school: the empty M block leaves only its separator row, so
        // two empty rows lie between G and K.
        QTest::newRow("categorietekst met Cat ervoor wordt ingekort")
            << 3 << QStringList{"A:Cat K:2", "B:Cat G:1"} << "G|||K|"
            << "B|||A|";
    }
    void volgordeEnScheidingsrijen() {
        QFETCH(int, categorieen);
        QFETCH(QStringList, scholen);
        QFETCH(QString, kolom0);
        QFETCH(QString, namen);
        EventGegevens e;
        MaakScholenEvent(e, categorieen, {9, 9, 9, 9, 9}, Scholen(scholen));
        BerekenStandTeams(e);
        // One header row, one row per school and one empty row per category; the two-category case
        // gives 3 + 2 + 1 = 6 rows.
        QCOMPARE(e.sgStanden.RowCount(), static_cast<int>(scholen.size()) + categorieen + 1);
        QCOMPARE(StandenKolom(e.sgStanden, StKol::Cat), kolom0);
        QCOMPARE(StandenKolom(e.sgStanden, StKol::School), namen);
        // With one category the first column numbers the schools, as "1|2|3|4|" above, so its
        // header differs from the category header.
        QCOMPARE(e.sgStanden.Cells(StKol::Cat, 0), categorieen == 1 ? QString("NR.") : QString("CAT"));
    }

    void besteSpelers_data() {
        QTest::addColumn<int>("categorieen");
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QStringList>("punten");
        QTest::addColumn<QStringList>(
            "verwacht"); // PUNTEN, BRUTO, SPELERS, #1, #2, ... up to the first empty
        // M is the second of three categories, so Nbeste 4: sorted 9 6 6 3 3, best four 9 + 6 + 6
        // + 3 = 24, gross 27, five players.
        QTest::newRow("Nbeste 4 van 9 6 6 3 3") << 3 << "M" << QStringList{"3", "9", "6", "3", "6"}
                                                << QStringList{"24", "27", "5", "9", "6", "6", "3", "3", ""};
        QTest::newRow("minder spelers dan Nbeste")
            << 3 << "G" << QStringList{"2", "7"} << QStringList{"9", "9", "2", "7", "2", ""};
        QTest::newRow("school zonder spelers") << 3 << "K" << QStringList{} << QStringList{"0", "0", "0", ""};
        // Half points are counted and shown as the score table shows points.
        QTest::newRow("halve punten") << 3 << "M" << QStringList{"1,5", "1,5", "1,5"}
                                      << QStringList{"4,5", "4,5", "3", "1,5", "1,5", "1,5", ""};
        QTest::newRow("7,5 telt als 7,5")
            << 3 << "M" << QStringList{"7,5", "2"} << QStringList{"9,5", "9,5", "2", "7,5", "2", ""};
        // "abc" and the empty cell still count as players, so SPELERS is 3, each of them with 0.
        QTest::newRow("tekst en leeg tellen als 0")
            << 3 << "M" << QStringList{"abc", "", "4"} << QStringList{"4", "4", "3", "4", "0", "0", ""};
        // The Event's own categories decide the best-N: MK is category 3 of four (Nbeste 3), not MG's 2.
        QTest::newRow("MK bij vier categorieen") << 4 << "MK" << QStringList{"5", "4", "3", "2"}
                                                 << QStringList{"12", "14", "4", "5", "4", "3", "2", ""};
        QTest::newRow("K bij vier categorieen") << 4 << "K" << QStringList{"5", "4", "3", "2", "1"}
                                                << QStringList{"14", "15", "5", "5", "4", "3", "2", "1", ""};
        // Five categories in the order XG, G, M, K, XK make G the second, so Nbeste 2: 5 + 4 = 9
        // out of a gross 12.
        QTest::newRow("G bij vijf categorieen")
            << 5 << "G" << QStringList{"5", "4", "3"} << QStringList{"9", "12", "3", "5", "4", "3", ""};
        // K is the second of G and K, so its Nbeste is the 2 of {3, 2}: 5 + 4 = 9.
        QTest::newRow("K bij twee categorieen")
            << 2 << "K" << QStringList{"5", "4", "3"} << QStringList{"9", "12", "3", "5", "4", "3", ""};
    }
    void besteSpelers() {
        QFETCH(int, categorieen);
        QFETCH(QString, cat);
        QFETCH(QStringList, punten);
        QFETCH(QStringList, verwacht);
        EventGegevens e;
        // Each category its own best-N, so a school counted with another category's shows it.
        const QList<int> nbeste = categorieen == 3   ? QList<int>{3, 4, 2}
                                  : categorieen == 4 ? QList<int>{1, 2, 3, 4}
                                  : categorieen == 5 ? QList<int>{1, 2, 3, 4, 5}
                                                     : QList<int>{3, 2};
        MaakScholenEvent(e, categorieen, nbeste, {{"De Wissel", cat, 12, punten}});
        BerekenStandTeams(e);
        const QStringList rij = StandenRij(e.sgStanden, 1);
        // Cells 0 to 2 are category, school name and snr; with several categories the first cell
        // shows the category rather than a position.
        QCOMPARE(rij.mid(0, 3), (QStringList{cat, "De Wissel", "12"}));
        // Comparing verwacht.size() cells from StKol::Punten includes the trailing "", so the cell
        // after the last listed player must be empty.
        QCOMPARE(rij.mid(StKol::Punten, verwacht.size()), verwacht);
    }

    void dertigSpelers() {
        EventGegevens e;
        MaakScholenEvent(e, 1, {27}, {{"Groot", "X", 3, Reeks(1, 30)}});
        BerekenStandTeams(e);
        const QStringList rij = StandenRij(e.sgStanden, 1);
        // 31 cells: the six fixed ones and the 25 highest players, 30 down to 6; the five lowest
        // still count in the totals but get no cell.
        QCOMPARE(rij.size(), 31);
        // The best 27 of 1 to 30 leave out 1, 2 and 3: 465 - 6 = 459; the gross 465 covers all 30
        // players.
        QStringList verwacht{"1", "Groot", "3", QString::number(465 - 6), "465", "30"};
        for (int p = 30; p >= 6; --p)
            verwacht << QString::number(p);
        QCOMPARE(rij, verwacht);
        QCOMPARE(e.Scholen[1].PuntenPerSpeler[30], 2); // 1 point, doubled
        // Slot 30 holds the last and lowest player; slot 31 holds -1, the mark of an unused slot.
        QCOMPARE(e.Scholen[1].PuntenPerSpeler[31], -1);
    }

    void meerDanHonderdSpelers() {
        QStringList punten(100, QStringLiteral("1"));
        punten << QStringLiteral("9");
        EventGegevens e;
        MaakScholenEvent(e, 1, {2}, {{"Reus", "X", 1, punten}});
        BerekenStandTeams(e);
        // The 101st player, scoring 9, is still counted and sorted first: Nbeste 2 gives 9 + 1 =
        // 10, gross 100 + 9 = 109, and 101 players.
        QCOMPARE(StandenRij(e.sgStanden, 1).mid(StKol::Punten, 5),
                 (QStringList{"10", "109", "101", "9", "1"}));
    }

    void filterTeltAlleenZichtbareRijen() {
        EventGegevens e;
        MaakScholenEvent(e, 1, {5}, {{"A", "X", 1, {"3", "4"}}, {"B", "X", 2, {"5"}}});
        e.sgDatabase.setRowHeight(2, 0); // A's 4 points filtered away
        BerekenStandTeams(e);
        // With A's 4 hidden, A has 3 against B's 5, so B leads.
        QCOMPARE(StandenKolom(e.sgStanden, StKol::School), QString("B|A|"));
        QCOMPARE(StandenKolom(e.sgStanden, StKol::Punten), QString("5|3|"));
        e.sgDatabase.setRowHeight(2, 24);
        BerekenStandTeams(e);
        // Height 24 makes the row count again: A's 7 now leads B's 5.
        QCOMPARE(StandenKolom(e.sgStanden, StKol::School), QString("A|B|"));
        QCOMPARE(StandenKolom(e.sgStanden, StKol::Punten), QString("7|5|"));
    }

    void onbekendeSchoolEnNieuweBerekening() {
        EventGegevens e;
        MaakScholenEvent(e, 1, {5}, {{"A", "X", 1, {"3"}}, {"B", "X", 2, {"2"}}});
        // Exact comparison: "a" and "A " are not school A.
        e.sgDatabase.setCells(Kol::Schoolnaam(e.Nronden), 2, QStringLiteral("a"));
        // Stale values are planted before the run; each must be overwritten or cleared by it.
        e.Scholen[1].Netto = 77;
        e.Scholen[2].PuntenPerSpeler[5] = 8;
        e.sgStanden.setCells(20, 2, QStringLiteral("oud"));
        BerekenStandTeams(e);
        QCOMPARE(StandenRij(e.sgStanden, 1).mid(0, 7), (QStringList{"1", "A", "1", "3", "3", "1", "3"}));
        // B's only player no longer matches B, so B gets 0 points and 0 gross and no player points
        // are listed.
        QCOMPARE(StandenRij(e.sgStanden, 2).mid(0, 7), (QStringList{"2", "B", "2", "0", "0", "1", ""}));
        QCOMPARE(e.sgStanden.Cells(20, 2), QString());
        QCOMPARE(e.Scholen[2].PuntenPerSpeler[5], -1);
        // Netto holds A's 3 points doubled, as PuntenPerSpeler does, so 6 replaces the planted 77.
        QCOMPARE(e.Scholen[1].Netto, 6);
    }

    void sorteerPuntenPerSpeler() {
        EventGegevens e;
        auto& p = e.Scholen[1].PuntenPerSpeler;
        p.fill(-1);
        p[1] = 2;
        p[2] = 9;
        p[4] = 6; // a gap: slot 3 empty
        p[100] = 7;
        SorteerPuntenPerSpeler(e, 1);
        // Slots from 1 on are sorted high to low with the -1 gaps moved to the end, slot 100
        // included (its 7 lands in slot 2); slot 0 stays -1.
        QCOMPARE((QList<int>{p[0], p[1], p[2], p[3], p[4], p[5], p[100]}),
                 (QList<int>{-1, 9, 7, 6, 2, -1, -1}));
    }
};

// Registers the class so that the shared main in TestMain runs it.
TERVALINDO_TEST(TestStandTeams)
#include "tst_standteams.moc"
