/*
 * These tests check how a result cell is read as an Uitslag and turned into points. LeesUitslag
 * looks only at the cell's first character. HalvePunten gives half points per result.
 * VerdubbeldePunten takes its value from the event's Pwinst, Premise, Pverlies and Pafwezig
 * settings. UitslagTekst writes a result back as cell text.
 */
#include "EventGegevens.h"
#include "Rondeuitslag.h"
#include "TestMain.h"

#include <QtTest>

// Registers Uitslag so it can serve as a QTest data column type.
Q_DECLARE_METATYPE(Uitslag)

class TestRondeuitslag : public QObject {
    Q_OBJECT
private slots:
    void lezen_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<Uitslag>("uitslag");
        QTest::addColumn<int>("halven");
        QTest::addColumn<int>("verdubbeld");
        // Points 3/2/1 with 0,5 for an absence, so every kind of result gives its own number.
        QTest::newRow("winst") << "1" << Uitslag::Winst << 2 << 6;
        QTest::newRow("remise") << "½" << Uitslag::Remise << 1 << 4;
        QTest::newRow("verlies") << "0" << Uitslag::Verlies << 0 << 2;
        QTest::newRow("afwezig") << "-" << Uitslag::Afwezig << 0 << 1;
        QTest::newRow("afwezig gezet") << "x" << Uitslag::AfwezigGezet << 0 << 1;
        QTest::newRow("leeg") << "" << Uitslag::Leeg << 0 << 1;
        // The trailing "x" is ignored, so "1x" reads as a win and not as an absence.
        QTest::newRow("alleen eerste teken telt") << "1x" << Uitslag::Winst << 2 << 6;
        QTest::newRow("onbekend") << "+" << Uitslag::Anders << 0 << 1;
        // Reading is case-sensitive: only a lowercase "x" means AfwezigGezet, so "X" falls through
        // to Anders.
        QTest::newRow("hoofdletter X") << "X" << Uitslag::Anders << 0 << 1;
    }
    void lezen() {
        QFETCH(QString, cel);
        QFETCH(Uitslag, uitslag);
        QFETCH(int, halven);
        QFETCH(int, verdubbeld);
        EventGegevens e;
        // The four settings are given distinct values so that each expected number shows which
        // setting was used. Here Leeg and Anders both yield Pafwezig (1).
        e.Pwinst = 6;
        e.Premise = 4;
        e.Pverlies = 2;
        e.Pafwezig = 1;
        QCOMPARE(LeesUitslag(cel), uitslag);
        QCOMPARE(HalvePunten(uitslag), halven);
        QCOMPARE(VerdubbeldePunten(e, uitslag), verdubbeld);
    }
    void tekst() {
        // Anders is left out of the round trip because its text is empty, and an empty cell reads
        // back as Leeg.
        for (Uitslag u : {Uitslag::Winst, Uitslag::Remise, Uitslag::Verlies, Uitslag::Afwezig,
                          Uitslag::AfwezigGezet, Uitslag::Leeg})
            QCOMPARE(LeesUitslag(UitslagTekst(u)), u);
        QCOMPARE(UitslagTekst(Uitslag::Anders), QString());
    }
};

TERVALINDO_TEST(TestRondeuitslag)
#include "tst_rondeuitslag.moc"
