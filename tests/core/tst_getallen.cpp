/*
 * Table-driven checks of the number helpers. Each *_data slot lists input rows, and the slot of
 * the same name runs once per row and compares the result. Whole numbers may have leading spaces
 * and a sign, but no trailing text, and must fit in a 32-bit int. Decimals use the comma and
 * reject the point. Rounding goes half to even, both when called directly and when points are
 * doubled or sizes are scaled by a factor counted in quarters.
 */
#include "Getallen.h"
#include "TestMain.h"

#include <QTest>

class TestGetallen : public QObject {
    Q_OBJECT
private slots:
    void heelGetal_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("geldig");
        QTest::addColumn<int>("waarde");
        QTest::newRow("gewoon") << "12" << true << 12;
        QTest::newRow("voorloopspaties") << "   12" << true << 12;
        QTest::newRow("min") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("spatie erachter") << "12 " << false << 0;
        QTest::newRow("letter erachter") << "1a" << false << 0;
        QTest::newRow("decimaal") << "7,5" << false << 0;
        QTest::newRow("leeg") << "" << false << 0;
        QTest::newRow("alleen teken") << "-" << false << 0;
        QTest::newRow("grootste") << "2147483647" << true << 2147483647;
        // One past the int maximum must be rejected rather than wrap round to a negative value.
        QTest::newRow("te groot") << "2147483648" << false << 0;
        // The literal goes through long long because 2147483648 on its own does not fit in int
        // before the minus is applied.
        QTest::newRow("kleinste") << "-2147483648" << true << int(-2147483648LL);
    }
    void heelGetal() {
        QFETCH(QString, tekst);
        QFETCH(bool, geldig);
        QFETCH(int, waarde);
        // The value starts at -99, so a call that reports success without writing the out-value
        // fails the comparison below. For rejected rows the out-value is not checked at all.
        int uit = -99;
        QCOMPARE(IsHeelGetal(tekst, &uit), geldig);
        if (geldig) QCOMPARE(uit, waarde);
        // The second argument is the fallback. Every rejected row must give -1, and every accepted
        // row must give the same value as IsHeelGetal.
        QCOMPARE(LeesHeelGetal(tekst, -1), geldig ? waarde : -1);
    }

    void decimaal_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("geldig");
        QTest::addColumn<double>("waarde");
        QTest::newRow("komma") << "0,5" << true << 0.5;
        QTest::newRow("heel") << "3" << true << 3.0;
        // Unlike whole numbers, spaces are accepted on both sides here.
        QTest::newRow("spaties") << " 2,5 " << true << 2.5;
        QTest::newRow("punt is geen decimaalteken") << "0.5" << false << 0.0;
        QTest::newRow("duizendtal") << "1.000" << false << 0.0;
        QTest::newRow("tekst") << "abc" << false << 0.0;
        QTest::newRow("leeg") << "" << false << 0.0;
    }
    void decimaal() {
        QFETCH(QString, tekst);
        QFETCH(bool, geldig);
        QFETCH(double, waarde);
        double uit = -1;
        QCOMPARE(LeesDecimaal(tekst, &uit), geldig);
        if (geldig) QCOMPARE(uit, waarde);
    }

    void tekstVanGetal_data() {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("kortste");
        QTest::addColumn<QString>("eenDecimaal");
        QTest::newRow("3") << 3.0 << "3" << "3,0";
        QTest::newRow("1,5") << 1.5 << "1,5" << "1,5";
        QTest::newRow("0") << 0.0 << "0" << "0,0";
        // With one decimal, 1.25 becomes "1,3", so this conversion does not round half to even the
        // way AfrondenHalfEven does.
        QTest::newRow("1,25") << 1.25 << "1,25" << "1,3";
        QTest::newRow("2020") << 2020.0 << "2020" << "2020,0";
    }
    void tekstVanGetal() {
        QFETCH(double, waarde);
        QFETCH(QString, kortste);
        QFETCH(QString, eenDecimaal);
        QCOMPARE(KortsteDecimaal(waarde), kortste);
        QCOMPARE(EenDecimaal(waarde), eenDecimaal);
    }

    void halfNaarEven_data() {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<int>("uit");
        QTest::newRow("2,5") << 2.5 << 2;
        QTest::newRow("3,5") << 3.5 << 4;
        QTest::newRow("0,5") << 0.5 << 0;
        QTest::newRow("2,4") << 2.4 << 2;
        QTest::newRow("2,6") << 2.6 << 3;
        // Negative halves follow the same rule: -1,5 goes to -2 and -2,5 also goes to -2, the even
        // neighbour each time.
        QTest::newRow("-1,5") << -1.5 << -2;
        QTest::newRow("-2,5") << -2.5 << -2;
    }
    void halfNaarEven() {
        QFETCH(double, waarde);
        QFETCH(int, uit);
        QCOMPARE(AfrondenHalfEven(waarde), uit);
    }

    void verdubbeldePunten_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("verdubbeld");
        QTest::newRow("3 punten") << "3" << 6;
        QTest::newRow("halve punt") << "0,5" << 1;
        // Points are kept doubled. 1,25 × 2 = 2,5 rounds down to the even 2, while 1,75 × 2 = 3,5
        // rounds up to 4.
        QTest::newRow("1,25 naar even") << "1,25" << 2;
        QTest::newRow("1,75") << "1,75" << 4;
    }
    void verdubbeldePunten() {
        QFETCH(QString, tekst);
        QFETCH(int, verdubbeld);
        int uit = -1;
        QVERIFY(LeesVerdubbeldePunten(tekst, &uit));
        QCOMPARE(uit, verdubbeld);
        // PuntenTekst undoes the doubling: 1 gives "0,5", and 6 gives "3" with no decimal part.
        QCOMPARE(PuntenTekst(1), QString("0,5"));
        QCOMPARE(PuntenTekst(6), QString("3"));
    }

    void geschaald_data() {
        QTest::addColumn<int>("grootte");
        QTest::addColumn<int>("schaal");
        QTest::addColumn<int>("uit");
        QTest::newRow("100%") << 35 << 4 << 35;
        // The scale counts quarters, so 5 means 125%: 35 × 5 / 4 = 43,75, which becomes 44.
        QTest::newRow("M/V 125%") << 35 << 5 << 44;
        QTest::newRow("DEELNEMER 125%") << 180 << 5 << 225;
        QTest::newRow("SCORE 150%") << 50 << 6 << 75;
        // 18 × 5 / 4 = 22,5 rounds down to the even 22. In the next row, 30 × 5 / 4 = 37,5 rounds
        // up to 38.
        QTest::newRow("half naar even omlaag") << 18 << 5 << 22;
        QTest::newRow("half naar even omhoog") << 30 << 5 << 38;
        QTest::newRow("LITE 150%") << 760 << 6 << 1140;
    }
    void geschaald() {
        QFETCH(int, grootte);
        QFETCH(int, schaal);
        QFETCH(int, uit);
        QCOMPARE(Geschaald(grootte, schaal), uit);
    }

    void vulAanStr_data() {
        QTest::addColumn<QString>("S");
        QTest::addColumn<int>("L");
        QTest::addColumn<QString>("uit");
        // The result always has length L: shorter text is padded with spaces on the right, and
        // longer text is cut off.
        QTest::newRow("aanvullen") << "Jan" << 5 << "Jan  ";
        QTest::newRow("afkappen") << "Amsterdam" << 4 << "Amst";
        QTest::newRow("leeg") << "" << 3 << "   ";
        QTest::newRow("precies") << "abc" << 3 << "abc";
    }
    void vulAanStr() {
        QFETCH(QString, S);
        QFETCH(int, L);
        QFETCH(QString, uit);
        QCOMPARE(VulAanStr(S, L), uit);
    }
};

TERVALINDO_TEST(TestGetallen)
#include "tst_getallen.moc"
