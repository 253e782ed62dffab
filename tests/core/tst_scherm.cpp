/*
 * These tests check screen handling. BepaalPPIenSchermSchaal takes the PPI of the primary monitor
 * and derives a scale in quarters. SchermGeschikt judges the screen size together with that PPI.
 * VensterInGebied fits a frame and its client area into a work area. The fixed warning text for an
 * unsuitable screen is also checked. Tests of SchermGeschikt run BepaalPPIenSchermSchaal first,
 * since its PPI result is an input.
 */
#include "Scherm.h"
#include "TestMain.h"

#include <QTest>

class TestScherm : public QObject {
    Q_OBJECT
private slots:
    void schaalUitPPI_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("verwachtPPI");
        QTest::addColumn<int>("schaalX4");
        // The scale is the PPI divided by 24 and rounded down, but never below 4. For example,
        // 119/24 gives 4, 168/24 gives 7, 200/24 gives 8, and 72 still gives 4.
        QTest::newRow("96") << 96 << 96 << 4;
        QTest::newRow("119") << 119 << 119 << 4;
        QTest::newRow("120") << 120 << 120 << 5;
        QTest::newRow("144") << 144 << 144 << 6;
        QTest::newRow("167") << 167 << 167 << 6;
        QTest::newRow("168") << 168 << 168 << 7;
        QTest::newRow("191") << 191 << 191 << 7;
        QTest::newRow("192") << 192 << 192 << 8;
        QTest::newRow("200") << 200 << 200 << 8;
        QTest::newRow("72") << 72 << 72 << 4;
    }
    void schaalUitPPI() {
        QFETCH(int, ppi);
        QFETCH(int, verwachtPPI);
        QFETCH(int, schaalX4);
        SchermFeiten scherm;
        // The first monitor is a non-primary one at 144 PPI. Each expected result follows the
        // second, primary monitor, which shows that primacy is what decides, not position.
        scherm.monitoren = {{false, 144}, {true, ppi}};
        int PPI = 0;
        int schaal = 0;
        BepaalPPIenSchermSchaal(scherm, PPI, schaal);
        QCOMPARE(PPI, verwachtPPI);
        QCOMPARE(schaal, schaalX4);
    }

    // Only the first ten monitors are looked at; without a primary one the defaults stand.
    void geenPrimaireMonitor() {
        SchermFeiten scherm;
        for (int i = 0; i < 10; ++i)
            scherm.monitoren.append({false, 192});
        // The only primary monitor is the eleventh, so it is ignored.
        scherm.monitoren.append({true, 192});
        int PPI = 0;
        int schaal = 0;
        BepaalPPIenSchermSchaal(scherm, PPI, schaal);
        QCOMPARE(PPI, 96);
        QCOMPARE(schaal, 4);
    }

    void schermcontrole_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<bool>("geschikt");
        // 1600 x 900 is the smallest size accepted, and falling one pixel short in either
        // direction fails.
        QTest::newRow("precies 1600 x 900") << 1600 << 900 << 96 << true;
        QTest::newRow("1600 x 899") << 1600 << 899 << 96 << false;
        QTest::newRow("1599 x 900") << 1599 << 900 << 96 << false;
        QTest::newRow("1920 x 1080 op 125 %") << 1920 << 1080 << 120 << true;
        // A large screen at 72 PPI is still refused, so the PPI check stands apart from the size
        // check.
        QTest::newRow("72 ppi") << 1920 << 1080 << 72 << false;
    }
    void schermcontrole() {
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        QFETCH(int, ppi);
        QFETCH(bool, geschikt);
        SchermFeiten scherm;
        scherm.breedte = breedte;
        scherm.hoogte = hoogte;
        scherm.monitoren = {{true, ppi}};
        int PPI = 0;
        int schaal = 0;
        BepaalPPIenSchermSchaal(scherm, PPI, schaal);
        QCOMPARE(SchermGeschikt(scherm, PPI), geschikt);
    }

    // The main window's client area: the frame at the area's top-left corner, never beyond the area.
    void vensterInGebied_data() {
        QTest::addColumn<QSize>("gewenst");
        QTest::addColumn<QRect>("gebied");
        QTest::addColumn<QMargins>("kader");
        QTest::addColumn<QRect>("client");
        // The client area starts at the area's corner plus the left and top margins. Its size is
        // the desired size, cut down to what the area leaves after all four margins.
        QTest::newRow("past op Full HD") << QSize(1514, 800) << QRect(0, 0, 1920, 1040)
                                         << QMargins(4, 30, 4, 4) << QRect(4, 30, 1514, 800);
        // Worked example: y is 32 + 37 = 69, the width is 1600 - 1 - 1 = 1598, and the height is
        // 868 - 37 - 1 = 830. Both are smaller than the desired 1893 x 988.
        QTest::newRow("1600 x 900 op 125 %, paneel boven")
            << QSize(1893, 988) << QRect(0, 32, 1600, 868) << QMargins(1, 37, 1, 1)
            << QRect(1, 69, 1598, 830);
        // Here 1514 + 4 + 4 = 1522 and 800 + 30 + 4 = 834, so the client area just fits without
        // shrinking.
        QTest::newRow("precies passend")
            << QSize(1514, 800) << QRect(0, 0, 1522, 834) << QMargins(4, 30, 4, 4) << QRect(4, 30, 1514, 800);
        // Only the height is cut: 700 - 30 - 4 = 666, while the width of 1514 fits and stays.
        QTest::newRow("alleen te hoog")
            << QSize(1514, 800) << QRect(0, 0, 1920, 700) << QMargins(4, 30, 4, 4) << QRect(4, 30, 1514, 666);
        // The area's own offset is kept, so a monitor starting at x = 1920 puts the client area at
        // 1922.
        QTest::newRow("tweede beeldscherm rechts") << QSize(760, 760) << QRect(1920, 0, 1600, 860)
                                                   << QMargins(2, 2, 2, 2) << QRect(1922, 2, 760, 760);
        // With empty margins the client area is simply the desired size clipped to the area.
        QTest::newRow("geen kader bekend")
            << QSize(1514, 800) << QRect(0, 0, 800, 600) << QMargins() << QRect(0, 0, 800, 600);
    }
    void vensterInGebied() {
        QFETCH(QSize, gewenst);
        QFETCH(QRect, gebied);
        QFETCH(QMargins, kader);
        QFETCH(QRect, client);
        QCOMPARE(VensterInGebied(gewenst, gebied, kader), client);
    }

    void melding() {
        // This is an exact comparison, so any change to the wording or line break of the warning
        // must be made here as well.
        QCOMPARE(
            OngeschiktBeeldschermMelding(),
            QString("Ongeschikt beeldscherm: \nTervalindo vereist een beeldscherm van minimaal 1600 x 900 "
                    "pixels met de schaal van het beeldscherm ingesteld op 100% of meer."));
    }
};

TERVALINDO_TEST(TestScherm)
#include "tst_scherm.moc"
