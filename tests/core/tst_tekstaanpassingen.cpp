/*
 * These tests check Tekstaanpassingen. Veld makes a text storable by replacing ";" with ",", each
 * line break with one space, and characters outside Windows-1252 with an approximation. It also
 * records every distinct original it had to change. Aanpassingen lists those records, Melding
 * builds a summary text from them, and Meld hands that text to a ScriptDialogen.
 */
#include "ScriptDialogen.h"
#include "Tekstaanpassingen.h"
#include "TestMain.h"

#include <QTest>

class TestTekstaanpassingen : public QObject {
    Q_OBJECT
private slots:
    void veld_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("veld");
        QTest::newRow("ongewijzigd") << "Zoë de Bruïn ½"
                                     << "Zoë de Bruïn ½";
        QTest::newRow("puntkomma") << "Jansen; Piet"
                                   << "Jansen, Piet";
        QTest::newRow("toernooi") << "Groep 7;B;12"
                                  << "Groep 7,B,12";
        // A CRLF pair becomes one space, not two, while a lone LF or CR each becomes one space.
        QTest::newRow("regeleinden") << "a\r\nb\nc\rd"
                                     << "a b c d";
        // Every rule at once: Ł and ź lose their marks, ó is kept, ";" becomes ",", the newline
        // becomes a space, and ✓ becomes "?".
        QTest::newRow("alles samen") << "Łódź;\n✓"
                                     << "Lódz, ?";
        QTest::newRow("leeg") << ""
                              << "";
    }
    void veld() {
        QFETCH(QString, tekst);
        QFETCH(QString, veld);
        Tekstaanpassingen a;
        QCOMPARE(a.Veld(tekst), veld);
        // Leeg is true only when the single call changed nothing.
        QCOMPARE(a.Leeg(), tekst == veld);
        // ZonderScheidingstekens applies only the separator and line-break rules, as a free
        // function with no recording.
        QCOMPARE(ZonderScheidingstekens("x;y\r\nz"), QString("x,y z"));
    }

    void meldingNoemtElkeTekstEenmaal() {
        Tekstaanpassingen a;
        a.Veld("Jansen; Piet");
        a.Veld("Gewoon");
        a.Veld("Toernooi Łódź ✓");
        // The repeated text is recorded once, and the unchanged "Gewoon" is not recorded at all,
        // which leaves 2 entries.
        a.Veld("Jansen; Piet");
        QCOMPARE(a.Aanpassingen().size(), 2);
        ScriptDialogen dlg;
        a.Meld(dlg);
        // The entries appear in order of first use, each as "original" als "stored".
        QCOMPARE(dlg.meldingen, QStringList{"Niet alle teksten konden ongewijzigd worden opgeslagen:\n"
                                            "\"Jansen; Piet\" als \"Jansen, Piet\"\n"
                                            "\"Toernooi Łódź ✓\" als \"Toernooi Lódz ?\""});
    }

    void langeLijstIngekort_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("slot");
        // With 10 changes the message ends at the tenth entry, with no remainder line.
        QTest::newRow("10") << 10 << "\"9;\" als \"9,\"";
        // One text over the limit uses the singular "tekst"; more than one, as in the row for 14,
        // uses "teksten".
        QTest::newRow("11") << 11 << "\"9;\" als \"9,\"\nen nog 1 andere tekst";
        QTest::newRow("14") << 14 << "\"9;\" als \"9,\"\nen nog 4 andere teksten";
    }
    void langeLijstIngekort() {
        QFETCH(int, aantal);
        QFETCH(QString, slot);
        Tekstaanpassingen a;
        // Every "i;" text gets changed, so the count of texts equals the count of changes.
        for (int i = 0; i < aantal; ++i)
            a.Veld(QString::number(i) + ';');
        const QString melding = a.Melding();
        QVERIFY2(melding.endsWith("\n" + slot), qPrintable(melding));
        // The listing stops at ten entries, whatever the total.
        QCOMPARE(melding.count(" als "), 10);
    }

    void nietsGewijzigdGeenMelding() {
        Tekstaanpassingen a;
        a.Veld("Anna");
        ScriptDialogen dlg;
        a.Meld(dlg);
        // With nothing changed, Meld shows no dialog and Melding is an empty string.
        QCOMPARE(dlg.getoond, QStringList{});
        QCOMPARE(a.Melding(), QString());
    }
};

TERVALINDO_TEST(TestTekstaanpassingen)
#include "tst_tekstaanpassingen.moc"
