/*
 * Tests searching a grid with ZoekVeldInStringGrid and inserting a player row with
 * VoegSpelerToeInDatabase. The search starts below the selected row and matches any letter case
 * there; it skips hidden rows and columns and the table's last row. After wrapping to the top it
 * matches only with equal letter case, and a miss shows "Niet gevonden" and keeps the selection.
 * The insertion tests check that the rows below shift down, hidden row heights move with them, and
 * the tournament bookkeeping agrees with BepaalToernooienUitDatabase.
 */
#include "Afleidingen.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "RijOperaties.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Row 3 is hidden, column 2 is hidden, and row 6 is the table's last row.
TekstTabel Zoektabel() {
    // Seven rows including header row 0, and three columns, matching setCells(column, row) below.
    TekstTabel t(3, 7);
    const QStringList rijen[] = {{"ID", "NAAM", "SCHOOL"},     {"1", "Anna de Vries", "Noord"},
                                 {"2", "Bert Anker", "anker"}, {"3", "Cor anker", "Zuid"},
                                 {"4", "anker", "Oost"},       {"5", "Dirk Anker", "West"},
                                 {"6", "anker laatste", ""}};
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 3; ++k)
            t.setCells(k, r, rijen[r][k]);
    // A negative height hides row 3 (Cor) and a negative width hides column 2 (SCHOOL), so neither
    // can match.
    t.setRowHeight(3, -1);
    t.setColWidth(2, -1);
    return t;
}

// Joins the Deelnemer cells of rows 1 to RowCount - 1; an empty row gives an empty field.
QString Namen(const EventGegevens& e) {
    QStringList namen;
    for (int r = 1; r < e.sgDatabase.RowCount(); ++r)
        namen << e.sgDatabase.Cells(Kol::Deelnemer, r);
    return namen.join(u'|');
}

} // namespace

class TestRijOperaties : public QObject {
    Q_OBJECT
private slots:
    void zoeken_data() {
        QTest::addColumn<int>("vanRij");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("kol");
        // From row 1, "Bert Anker" in row 2 matches "anker" in column 1 before the hidden column
        // is reached.
        QTest::newRow("kleine letters vinden een hoofdletter eronder") << 1 << "anker" << 2 << 1;
        QTest::newRow("verborgen rij wordt overgeslagen") << 2 << "anker" << 4 << 1;
        // From row 5 the last row is excluded, so the search wraps; the exact-case "anker" in row
        // 4 is found, while "Bert Anker" no longer matches.
        QTest::newRow("laatste rij doet niet mee, na omslag telt hoofdletter") << 5 << "anker" << 4 << 1;
        QTest::newRow("na omslag gevonden met gelijke letters") << 5 << "Anna" << 1 << 1;
        // Column 0 is searched too: "5" first appears in row 5.
        QTest::newRow("ID-kolom") << 1 << "5" << 5 << 0;
        // Starting at the header row, "VRIES" matches part of "Anna de Vries".
        QTest::newRow("deel van een woord") << 0 << "VRIES" << 1 << 1;
    }
    void zoeken() {
        QFETCH(int, vanRij);
        QFETCH(QString, tekst);
        QFETCH(int, rij);
        QFETCH(int, kol);
        TekstTabel t = Zoektabel();
        t.Row = vanRij;
        ScriptDialogen dlg;
        QVERIFY(ZoekVeldInStringGrid(t, tekst, dlg));
        QCOMPARE(t.Row, rij);
        QCOMPARE(t.Col, kol);
        QVERIFY(dlg.getoond.isEmpty());
    }

    void nietGevonden_data() {
        QTest::addColumn<int>("vanRij");
        QTest::addColumn<QString>("tekst");
        // From row 5 the search can only wrap, and "anna" differs in case from "Anna".
        QTest::newRow("na omslag moeten de letters gelijk zijn") << 5 << "anna";
        QTest::newRow("alleen in een verborgen rij") << 1 << "Cor";
        QTest::newRow("alleen in een verborgen kolom") << 1 << "Noord";
        QTest::newRow("nergens") << 1 << "Xander";
    }
    void nietGevonden() {
        QFETCH(int, vanRij);
        QFETCH(QString, tekst);
        TekstTabel t = Zoektabel();
        t.Row = vanRij;
        t.Col = 0;
        ScriptDialogen dlg;
        QVERIFY(!ZoekVeldInStringGrid(t, tekst, dlg));
        QCOMPARE(dlg.meldingen, QStringList{"Niet gevonden"});
        // A miss keeps the selected row.
        QCOMPARE(t.Row, vanRij);
    }

    void legeZoektekstDoetNiets() {
        TekstTabel t = Zoektabel();
        t.Row = 2;
        ScriptDialogen dlg;
        // An empty search text returns false without a message or a move.
        QVERIFY(!ZoekVeldInStringGrid(t, QString(), dlg));
        QCOMPARE(t.Row, 2);
        QVERIFY(dlg.getoond.isEmpty());
    }

    void herhaaldZoekenLooptRond() {
        TekstTabel t = Zoektabel();
        t.Row = 1;
        ScriptDialogen dlg;
        QList<int> bezocht;
        for (int i = 0; i < 5; ++i) {
            // Trace from row 1: rows 2, 4, 5 below; then a wrap from row 5 finds "Bert Anker" in
            // row 2, and from there row 4 matches again.
            QVERIFY(ZoekVeldInStringGrid(t, "Anker", dlg));
            bezocht << t.Row;
        }
        // Below the selection any letter case matches; from the top only "Anker" itself.
        QCOMPARE(bezocht, (QList<int>{2, 4, 5, 2, 4}));
    }

    void spelerToevoegenInToernooi() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1", "A", "M", "T1", "1"},
                          {"2", "B", "M", "T1", "2"},
                          {},
                          {"3", "C", "V", "T2", "1"},
                          {"4", "D", "V", "T2", "2"},
                          {},
                          {"5", "E", "M", "T3", "1"}});
        // Hides E's row 7, whose height must move with it when a row is inserted above.
        e.sgDatabase.setRowHeight(7, -1);
        // The derived blocks are T1 rows 1-2, T2 rows 4-5 and T3 row 7.
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[3].Rij1, 7);

        // The fifth argument is the tournament number; a new row opens at row 6, below T2's last
        // player.
        VoegSpelerToeInDatabase(e, "F", 6, 2404, 2, 3);

        QCOMPARE(Namen(e), QString("A|B||C|D|||E|"));
        // Nine rows become ten: header, seven rows, the inserted row and the empty last row.
        QCOMPARE(e.sgDatabase.RowCount(), 10);
        QCOMPARE(e.Toernooien[2].Nspelers, 3);
        QCOMPARE(e.Toernooien[2].RijN, 6);
        // T3 shifts down one row; T1 above the insertion keeps its rows.
        QCOMPARE(e.Toernooien[3].Rij1, 8);
        QCOMPARE(e.Toernooien[3].RijN, 8);
        QCOMPARE(e.Toernooien[1].RijN, 2);
        // The hidden row keeps its height at its new place; the new row holds nothing yet.
        QCOMPARE(e.sgDatabase.RowHeight(8), -1);
        QVERIFY(e.sgDatabase.RowHeight(6) > 0);
        for (int k = 0; k < e.sgDatabase.ColCount(); ++k)
            QCOMPARE(e.sgDatabase.Cells(k, 6), QString());

        // Writing the player there gives the blocks the derivation finds.
        e.sgDatabase.setCells(Kol::Deelnemer, 6, "F");
        e.sgDatabase.setCells(Kol::TRN, 6, "T2");
        BepaalToernooienUitDatabase(e);
        QCOMPARE(e.Toernooien[2].RijN, 6);
        QCOMPARE(e.Toernooien[2].Nspelers, 3);
        QCOMPARE(e.Toernooien[3].Rij1, 8);
    }

    void toernooinummerBuitenBereik() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1", "A", "M", "T1", "1"}});
        BepaalToernooienUitDatabase(e);
        // Tournament numbers 19 and -1 both throw TervalindoFout.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, VoegSpelerToeInDatabase(e, "F", 6, 2404, 19, 1));
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, VoegSpelerToeInDatabase(e, "F", 6, 2404, -1, 1));
        // After both throws, the table still has its three rows and T1 is unchanged.
        QCOMPARE(e.sgDatabase.RowCount(), 3);
        QCOMPARE(e.Toernooien[1].Nspelers, 1);
        QCOMPARE(e.Toernooien[1].RijN, 1);
    }
};

TERVALINDO_TEST(TestRijOperaties)
#include "tst_rijoperaties.moc"
