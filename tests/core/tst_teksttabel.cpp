/*
 * These tests check two containers. TekstTabel is a grid of strings addressed as (column, row),
 * with a height per row. Reading outside it gives an empty string, while writing or swapping
 * outside it throws TervalindoFout. VasteTabel<T, N> is a fixed table whose index checks throw
 * that same exception.
 */
#include "Fout.h"
#include "TekstTabel.h"
#include "TestMain.h"
#include "VasteTabel.h"

#include <QTest>

class TestTekstTabel : public QObject {
    Q_OBJECT
private slots:
    void wisselenNeemtHoogteMee() {
        TekstTabel t(3, 4);
        t.setCells(0, 1, "zichtbaar");
        t.setCells(2, 1, "z2");
        t.setCells(0, 2, "verborgen");
        // The height of -1 must move with the row's cells when rows are swapped.
        t.setRowHeight(2, -1);
        // The swap moves whole rows, every column along with each row's height. The old row 1 had
        // the default height, which row 2 receives.
        t.WisselStringGridRows(1, 2);
        QCOMPARE(t.Cells(0, 1), QString("verborgen"));
        QCOMPARE(t.RowHeight(1), -1);
        QCOMPARE(t.Cells(0, 2), QString("zichtbaar"));
        QCOMPARE(t.Cells(2, 2), QString("z2"));
        QCOMPARE(t.RowHeight(2), TekstTabel::standaardRijhoogte);
    }

    void buitenDeTabel() {
        TekstTabel t(2, 2);
        // A read far outside the table returns an empty string instead of throwing.
        QCOMPARE(t.Cells(5, 5), QString());
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, t.setCells(2, 0, "x"));
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, t.setCells(0, 2, "x"));
        // Swapping with a row past the end throws even though row 1 exists.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, t.WisselStringGridRows(1, 2));
    }

    void vormWijzigenBehoudtInhoud() {
        TekstTabel t(2, 2);
        t.setCells(1, 1, "b");
        t.setColCount(5);
        t.setRowCount(10);
        QCOMPARE(t.Cells(1, 1), QString("b"));
        // Shrinking to 1 row discards row 1, so growing back gives an empty cell rather than "b".
        t.setRowCount(1);
        t.setRowCount(2);
        QCOMPARE(t.Cells(1, 1), QString());
    }

    void vasteTabelCapaciteit() {
        VasteTabel<int, 18> tabel;
        // Index 18 is valid for N = 18, so the valid indexes run from 0 through N and the table
        // holds N + 1 entries.
        tabel[18] = 5;
        QCOMPARE(tabel[18], 5);
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, tabel[19]);
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, tabel[-1]);
    }
};

TERVALINDO_TEST(TestTekstTabel)
#include "tst_teksttabel.moc"
