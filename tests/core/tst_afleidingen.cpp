/*
 * Tests the derivations made from an Event's score table: whether it has players, how
 * BepaalToernooienUitDatabase divides rows into tournament blocks, per-player score totals, rounds
 * complete per tournament, and lookups of a tournament or category by text. Each test starts from
 * EventAanmaken, fills sgDatabase either through VulScoretabel or cell by cell, runs the
 * derivation and compares its results. In VulScoretabel's row list an empty SpelerRij is a
 * separator row; cell by cell, hidden rows build the fixed 100-row layout.
 */
#include "Afleidingen.h"
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

SpelerRij speler(const QString& naam, const QString& trn, const QStringList& uitslagen = {}) {
    // A counter shared by every call, so each player gets a distinct, non-empty ID across all
    // tests.
    static int id = 0;
    // The ID comes first, the name second, the tournament text fourth and the results sixth.
    return {QString::number(++id), naam, "M", trn, "1", uitslagen, "School", "1", "G", "0"};
}

} // namespace

class TestAfleidingen : public QObject {
    Q_OBJECT
private slots:
    // Fixed 100-row blocks leave row 1 empty while tournament 1 has no players yet.
    void heeftSpelers_data() {
        QTest::addColumn<int>("spelerrij");
        QTest::addColumn<bool>("spelers");
        QTest::newRow("geen") << 0 << false;
        QTest::newRow("rij 1") << 1 << true;
        QTest::newRow("alleen in het tweede blok") << 101 << true;
        QTest::newRow("laatste rij") << 201 << true;
    }
    void heeftSpelers() {
        QFETCH(int, spelerrij);
        QFETCH(bool, spelers);
        EventGegevens e;
        EventAanmaken(e);
        // Rows up to 201, so "laatste rij" puts a name on the last row.
        e.sgDatabase.setRowCount(202);
        if (spelerrij > 0) e.sgDatabase.setCells(Kol::Deelnemer, spelerrij, "Anna");
        // An ID on row 50 with no name beside it must leave "geen" false.
        e.sgDatabase.setCells(Kol::ID, 50, "24040011"); // an ID without a name is no player
        QCOMPARE(HeeftSpelers(e), spelers);
    }

    void blokkenMetNietIngedeeldBlok() {
        EventGegevens e;
        EventAanmaken(e);
        // Empty rows separate blocks. The first block's tournament text is "0", and its rows land
        // in Toernooien[0]; the next blocks fill 1 and 2, and tournament 3 starts at row 9, past E
        // on row 7 and the empty row after it. The choice box shows four entries with the first
        // selected.
        VulScoretabel(e, {speler("A", "0"), speler("B", "0"), {}, speler("C", "3A"), speler("D", "3A"), {},
                          speler("E", "3B")});
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[0].Rij1, 1);
        QCOMPARE(e.Toernooien[0].RijN, 2);
        QCOMPARE(e.Toernooien[0].Nspelers, 2);
        QCOMPARE(e.Toernooien[1].Rij1, 4);
        QCOMPARE(e.Toernooien[1].RijN, 5);
        QCOMPARE(e.Toernooien[2].Rij1, 7);
        QCOMPARE(e.Toernooien[2].RijN, 7);
        QCOMPARE(e.Toernooien[2].Nspelers, 1);
        QCOMPARE(e.Toernooien[3].Rij1, 9);
        QCOMPARE(e.Toernooien[3].Nspelers, 0);
        QCOMPARE(e.weergave.cbKiesToernooi.ItemIndex, 0);
        QCOMPARE(e.weergave.cbKiesToernooi.DropDownCount, 4);
    }

    void tweeBlokkenVanTwaalf() {
        EventGegevens e;
        EventAanmaken(e);
        QList<SpelerRij> rijen;
        for (int i = 0; i < 12; ++i) rijen << speler("P" + QString::number(i), "T1");
        rijen << SpelerRij{};
        for (int i = 0; i < 12; ++i) rijen << speler("Q" + QString::number(i), "T2");
        VulScoretabel(e, rijen);
        // Two rows beyond the 25 given: 12 players, one separator, 12 players.
        QCOMPARE(e.sgDatabase.RowCount(), 27);
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[1].Rij1, 1);
        QCOMPARE(e.Toernooien[1].RijN, 12);
        QCOMPARE(e.Toernooien[1].Nspelers, 12);
        QCOMPARE(e.Toernooien[2].Rij1, 14);
        QCOMPARE(e.Toernooien[2].RijN, 25);
        QCOMPARE(e.Toernooien[2].Nspelers, 12);
        // As above, the first unused tournament starts two rows past the last player: 25 gives 27.
        QCOMPARE(e.Toernooien[3].Rij1, 27);
    }

    // The fixed 100-row layout of the CSV readers: runs of hidden empty rows are one separator.
    // Fixed 100-row blocks, also with tournament 1 still empty (its block is only its empty row 1):
    // the players of row 101 on stay tournament 2's.
    void vasteBlokkenVanHonderd_data() {
        QTest::addColumn<int>("spelers1");
        QTest::addColumn<int>("rij1Van2");
        QTest::newRow("beide gevuld") << 3 << 101;
        QTest::newRow("toernooi 1 leeg") << 0 << 101;
    }
    void vasteBlokkenVanHonderd() {
        QFETCH(int, spelers1);
        QFETCH(int, rij1Van2);
        EventGegevens e;
        EventAanmaken(e);
        TekstTabel& db = e.sgDatabase;
        db.setRowCount(202);
        for (int r = 1; r <= spelers1; ++r) db.setCells(Kol::Deelnemer, r, "A" + QString::number(r));
        for (int r = 101; r <= 104; ++r) db.setCells(Kol::Deelnemer, r, "B" + QString::number(r));
        // Row spelers1 + 1 stays visible as the empty separator and the rest of the block is
        // hidden; with spelers1 = 0 that visible row is row 1 itself, tournament 1's whole block.
        for (int r = spelers1 + 2; r <= 100; ++r) db.setRowHeight(r, -1);
        // Row 105 stays visible and closes tournament 2 after its four players on rows 101 to 104.
        for (int r = 106; r <= 200; ++r) db.setRowHeight(r, -1);
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[1].Rij1, 1);
        QCOMPARE(e.Toernooien[1].RijN, spelers1);
        QCOMPARE(e.Toernooien[1].Nspelers, spelers1);
        QCOMPARE(e.Toernooien[2].Rij1, rij1Van2);
        QCOMPARE(e.Toernooien[2].RijN, 104);
        QCOMPARE(e.Toernooien[2].Nspelers, 4);
        QCOMPARE(e.Toernooien[3].Nspelers, 0);
        // A tournament without players has RijN 0.
        QCOMPARE(e.Toernooien[3].RijN, 0);
    }

    // The saved file holds no hidden rows: an empty tournament 1 is the empty row 1 before the others.
    void legeEersteToernooiInOpgeslagenTabel() {
        EventGegevens e;
        EventAanmaken(e);
        // RijN 0 below marks tournament 1 empty even though its block holds row 1.
        VulScoretabel(e, {{}, {"1", "Bea", "V", "3B", "1"}, {"2", "Bas", "M", "3B", "2"}});
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[1].Rij1, 1);
        QCOMPARE(e.Toernooien[1].RijN, 0);
        QCOMPARE(e.Toernooien[1].Nspelers, 0);
        QCOMPARE(e.Toernooien[2].Rij1, 2);
        QCOMPARE(e.Toernooien[2].RijN, 3);
        QCOMPARE(e.Toernooien[2].Nspelers, 2);
    }

    void tabelEindigtOpSpeler() {
        EventGegevens e;
        EventAanmaken(e);
        TekstTabel& db = e.sgDatabase;
        // Three rows: players on 1 and 2 with no empty row after them, so the last block ends
        // where the table ends.
        db.setRowCount(3);
        db.setCells(Kol::Deelnemer, 1, "A");
        db.setCells(Kol::Deelnemer, 2, "B");
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[1].RijN, 2);
        QCOMPARE(e.Toernooien[1].Nspelers, 2);
    }

    void nooitVoorbijAchttienToernooien() {
        EventGegevens e;
        EventAanmaken(e);
        QList<SpelerRij> rijen;
        // Twenty players, each followed by a separator except the last, put player t on row 2t −
        // 1; tournament 18 is row 35, and the blocks of players 19 and 20 must not change it.
        for (int t = 1; t <= 20; ++t) rijen << speler("S" + QString::number(t), "X") << SpelerRij{};
        rijen.removeLast();
        VulScoretabel(e, rijen);
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[18].Rij1, 35);
        QCOMPARE(e.Toernooien[18].RijN, 35);
    }

    void scores() {
        EventGegevens e;
        EventAanmaken(e);
        // A's total is 1 + ½ + 0 + 1 = 2,5, with "-", "x" and the empty entry adding nothing;
        // totals are written with a comma and one decimal.
        VulScoretabel(e, {speler("A", "T1", {"1", "½", "0", "-", "x", "", "1"}),
                          speler("B", "T1", {"½", "½", "10", "", "", "", ""}), speler("C", "T1")});
        // Column Score(7) is where the totals are compared; row 3 loses its ID, so its "oud" must
        // survive.
        e.sgDatabase.setCells(Kol::ID, 3, ""); // no ID: row left alone
        e.sgDatabase.setCells(Kol::Score(7), 3, "oud");
        BepaalScoresUitDatabase(e);
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(7), 1), QString("2,5"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(7), 2), QString("2,0"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(7), 3), QString("oud"));
    }

    void rondenCompleet() {
        EventGegevens e;
        EventAanmaken(e);
        const QStringList vier{"1", "0", "½", "x"};
        // Expected: T1 has 4, A's four results against B's five; T2 reaches 7 with its "-"
        // counted; D's empty second entry stops T3 at 1; index 0 holds 1, the least of them.
        VulScoretabel(e, {speler("A", "T1", vier), speler("B", "T1", vier + QStringList{"1"}), {},
                          speler("C", "T2", {"1", "0", "1", "0", "1", "0", "-"}), {},
                          speler("D", "T3", {"1", "", "1"})});
        BepaalToernooienUitDatabase(e);
        BepaalRondenCompleet(e);
        QCOMPARE(e.RondenCompleet[1], 4);
        QCOMPARE(e.RondenCompleet[2], 7);
        QCOMPARE(e.RondenCompleet[3], 1);
        QCOMPARE(e.RondenCompleet[0], 1);
    }

    void rondenCompleetZonderSpelers() {
        EventGegevens e;
        EventAanmaken(e);
        BepaalToernooienUitDatabase(e);
        // Values left over must be reset to 0 when no tournament has players.
        e.RondenCompleet[0] = e.RondenCompleet[1] = 5; // left from an earlier Event
        BepaalRondenCompleet(e);
        QCOMPARE(e.RondenCompleet[0], 0);
        QCOMPARE(e.RondenCompleet[1], 0);

        // A tournament without players does not hold the others back.
        VulScoretabel(e, {speler("A", "T1", {"1", "1"})});
        BepaalToernooienUitDatabase(e);
        BepaalRondenCompleet(e);
        QCOMPARE(e.RondenCompleet[1], 2);
        // Tournament 2 has no players and shows 0, yet index 0 follows tournament 1's 2.
        QCOMPARE(e.RondenCompleet[2], 0);
        QCOMPARE(e.RondenCompleet[0], 2);

        // With no tournaments counted at all, index 0 falls back to 0.
        e.Ntoernooien = 0;
        BepaalRondenCompleet(e);
        QCOMPARE(e.RondenCompleet[0], 0);
    }

    void toernooiOpzoeken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("nummer");
        QTest::newRow("afkorting") << "T2" << 2;
        QTest::newRow("naam") << "Toernooi 3" << 3;
        // Matching is exact: another case, a trailing space, "0" or an empty text all give 0, no
        // tournament.
        QTest::newRow("kleine letter") << "t2" << 0;
        QTest::newRow("spatie") << "T2 " << 0;
        QTest::newRow("nul") << "0" << 0;
        QTest::newRow("leeg") << "" << 0;
    }
    void toernooiOpzoeken() {
        QFETCH(QString, tekst);
        QFETCH(int, nummer);
        EventGegevens e;
        EventAanmaken(e);
        QCOMPARE(BepaalToernooinrUitAfkOfNaam(e, tekst), nummer);
    }

    void categorieOpzoeken_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("nummer");
        QTest::newRow("leeg") << 3 << "" << 1;
        QTest::newRow("Cat K") << 3 << "Cat K" << 3;
        QTest::newRow("M") << 3 << "M" << 2;
        QTest::newRow("naam Klein") << 3 << "Klein" << 3;
        // The Event's own categories come before the G/M/K rule.
        QTest::newRow("G bij vijf") << 5 << "G" << 2;
        QTest::newRow("M bij vijf") << 5 << "M" << 3;
        QTest::newRow("K bij vijf") << 5 << "K" << 4;
        // With five categories XG and XK are abbreviations of their own, giving 1 and 5, and a
        // leading "Cat " is passed over as in "Cat XK".
        QTest::newRow("XG bij vijf") << 5 << "XG" << 1;
        QTest::newRow("XK bij vijf") << 5 << "XK" << 5;
        QTest::newRow("Cat XK bij vijf") << 5 << "Cat XK" << 5;
        QTest::newRow("MG bij vier") << 4 << "MG" << 2;
        QTest::newRow("MK bij vier") << 4 << "MK" << 3;
        QTest::newRow("K bij vier") << 4 << "K" << 4;
        QTest::newRow("naam Middelklein bij vier") << 4 << "Middelklein" << 3;
        QTest::newRow("K bij twee") << 2 << "K" << 2;
        QTest::newRow("G bij twee") << 2 << "G" << 1;
        QTest::newRow("X bij een") << 1 << "X" << 1;
        // When no abbreviation matches, the first letter decides: "Kx" at three gives 3, as "K"
        // would.
        QTest::newRow("G bij een valt terug op de beginletter") << 1 << "G" << 1;
        QTest::newRow("Kx bij drie valt terug op de beginletter") << 3 << "Kx" << 3;
        // An unknown letter, or "Cat" with nothing after it, gives 0, whereas an empty text gives
        // category 1.
        QTest::newRow("onbekend") << 3 << "Z" << 0;
        QTest::newRow("alleen Cat") << 3 << "Cat" << 0;
    }
    void categorieOpzoeken() {
        QFETCH(int, preset);
        QFETCH(QString, tekst);
        QFETCH(int, nummer);
        EventGegevens e;
        EventAanmaken(e);
        // ItemIndex counts from 0, so preset categories means index preset − 1; the loop then
        // copies the abbreviation and name columns of sgInstellingenCategorieen into Categorieen
        // for each of them.
        e.weergave.cbInstellingenCategorie.ItemIndex = preset - 1;
        cbInstellingenCategorieChange(e);
        for (int c = 1; c <= preset; ++c) {
            e.Categorieen[c].Afk = e.sgInstellingenCategorieen.Cells(0, c);
            e.Categorieen[c].Naam = e.sgInstellingenCategorieen.Cells(1, c);
        }
        QCOMPARE(BepaalCatnrUitCat(e, tekst), nummer);
    }
};

TERVALINDO_TEST(TestAfleidingen)
#include "tst_afleidingen.moc"
