/*
 * Builds the main window on a freshly created event, with scripted dialogs and no server
 * connection, and checks how the score-table grid is set up. It covers the column count, one
 * heading, hidden columns, a column width and row selection, and shows that a data row with height
 * -1 is hidden in the grid.
 */
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "HoofdVenster.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestMain.h"

#include <QTest>

// The score table in the main window.
class TestVenster : public QObject {
    Q_OBJECT
private slots:
    void toontScoretabel() {
        EventGegevens e;
        EventAanmaken(e);
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        HoofdVenster venster(e, dlg, server);
        QCOMPARE(venster.windowTitle(), QString("Tervalindo"));
        TabelWeergave* tabel = venster.sgDatabase();
        // A new event gives 34 columns and one model row; column 24 is hidden while 23 is shown.
        QCOMPARE(tabel->model()->columnCount(), 34);
        QCOMPARE(tabel->model()->rowCount(), 1);
        QCOMPARE(tabel->model()->headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("SCORE"));
        QVERIFY(tabel->isColumnHidden(24));
        QVERIFY(!tabel->isColumnHidden(23));
        QCOMPARE(tabel->columnWidth(1), 180);
        QCOMPARE(tabel->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    void verborgenRijen() {
        EventGegevens e;
        EventAanmaken(e);
        e.sgDatabase.setRowCount(4);
        // Cells take data-table rows and the grid is one lower: data row 1, with height -1,
        // becomes hidden grid row 0, and Anna in column 1 of data row 2 appears at grid index (1,
        // 1).
        e.sgDatabase.setCells(1, 2, "Anna");
        e.sgDatabase.setRowHeight(1, -1);
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        HoofdVenster venster(e, dlg, server);
        TabelWeergave* tabel = venster.sgDatabase();
        QVERIFY(tabel->isRowHidden(0));
        QVERIFY(!tabel->isRowHidden(1));
        QCOMPARE(tabel->model()->index(1, 1).data().toString(), QString("Anna"));
    }
};

TERVALINDO_TEST(TestVenster)
#include "tst_venster.moc"
