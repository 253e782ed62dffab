/*
 * These tests check the text file layer. SchrijfTekstbestand encodes the lines as Windows-1252
 * with CRLF after each. LeesTekstbestand reads the whole file, lets HerkenCodering choose between
 * UTF-8 and Windows-1252, and splits the result with RegelsUitBytes. It also enforces optional
 * line-count and line-length bounds. Windows1252Benadering and NaarWindows1252 give the
 * approximated text and its bytes for characters Windows-1252 lacks. A failed read or write
 * reports its reason through an optional QString pointer.
 */
#include "TekstBestand.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestTekstBestand : public QObject {
    Q_OBJECT
private slots:
    void schrijftWindows1252MetCrLf() {
        QTemporaryDir map;
        const QString pad = map.filePath("t.csv");
        // The empty middle line still gets its own CRLF, the last line gets one too, and "→" is
        // written as "?".
        QVERIFY(SchrijfTekstbestand(pad, {"Zoë;½;€", "", "→"}));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Zo\xEB;\xBD;\x80\r\n\r\n?\r\n"));
    }

    void leestCrLfEnLf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("crlf") << QByteArray("a;\xBD\r\nb\r\n") << QStringList{"a;½", "b"};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // A final line without a line end is still returned. A trailing line end, by contrast,
        // adds no empty last line.
        QTest::newRow("zonder einde") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lege regel") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // Empty input gives no lines at all, not one empty line.
        QTest::newRow("leeg") << QByteArray() << QStringList{};
    }
    void leestCrLfEnLf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        QCOMPARE(RegelsUitBytes(bytes), regels);
    }

    void mislukteSchrijfactieLaatOudBestandHeel() {
        QTemporaryDir map;
        // A folder in the way of the target: the write cannot complete.
        const QString pad = map.filePath("bezet");
        QVERIFY(QDir(map.path()).mkdir("bezet"));
        QString fout;
        // The write fails and fills the reason string.
        QVERIFY(!SchrijfTekstbestand(pad, {"x"}, &fout));
        QVERIFY(!fout.isEmpty());
        // The directory standing at the target path survives the failed write.
        QVERIFY(QFileInfo(pad).isDir());
    }

    void ontbrekendBestand() {
        QStringList regels;
        QString fout;
        QVERIFY(!LeesTekstbestand("/bestaat/niet.csv", regels, &fout));
        // The reason is a fixed Dutch sentence, compared exactly.
        QCOMPARE(fout, QString("Het bestand kan niet worden geopend."));
    }

    // Spreadsheets save "CSV UTF-8" with a byte-order mark; Linux tools write UTF-8 without one.
    void codering_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("utf-8 met bom") << QByteArray("\xEF\xBB\xBFID;Chlo\xC3\xAB Mar\xC3\xA9"
                                                     "chal\r\n")
                                       << QStringList{"ID;Chloë Maréchal"};
        QTest::newRow("utf-8 met bom, alleen ascii")
            << QByteArray("\xEF\xBB\xBFID;A\r\n") << QStringList{"ID;A"};
        QTest::newRow("utf-8 zonder bom")
            << QByteArray("De B\xC3\xBChne\n\xC5\x81ukasz\n") << QStringList{"De Bühne", "Łukasz"};
        QTest::newRow("windows-1252") << QByteArray("Bj\xF6rn;\xBD\r\n") << QStringList{"Björn;½"};
        // One byte that is not UTF-8 makes the whole file Windows-1252, also its UTF-8-looking part.
        QTest::newRow("gemengd") << QByteArray("\xC3\xAB\r\n\xEB\r\n") << QStringList{"Ã«", "ë"};
        QTest::newRow("alleen ascii") << QByteArray("a;b\r\n") << QStringList{"a;b"};
        // In a file without LF, a lone CR ends a line, and two CRs in a row give an empty line.
        QTest::newRow("cr als regeleinde") << QByteArray("a\rb\r\rc") << QStringList{"a", "b", "", "c"};
        // Once the file contains LF, a lone CR is kept as part of the line.
        QTest::newRow("losse cr in lf-bestand") << QByteArray("a\rb\nc\n") << QStringList{"a\rb", "c"};
    }
    void codering() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        QCOMPARE(RegelsUitBytes(bytes), regels);
        // The same bytes read through a real file must give the same lines as RegelsUitBytes.
        QTemporaryDir map;
        QFile f(map.filePath("t.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QStringList gelezen;
        QVERIFY(LeesTekstbestand(f.fileName(), gelezen));
        QCOMPARE(gelezen, regels);
    }

    void coderingHerkend_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        // A byte-order mark on its own is enough to count as UTF-8.
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("geldig") << QByteArray("\xE2\x9C\x93") << true;
        // A multi-byte sequence cut off at the end rules out UTF-8.
        QTest::newRow("afgebroken reeks") << QByteArray("ok \xE2\x9C") << false;
        // An overlong encoding is refused, not accepted as valid UTF-8.
        QTest::newRow("te lange vorm") << QByteArray("\xC0\xAF") << false;
        // Empty input is not taken as UTF-8.
        QTest::newRow("leeg") << QByteArray() << false;
    }
    void coderingHerkend() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QCOMPARE(HerkenCodering(bytes) == Codering::Utf8, utf8);
    }

    // What Windows-1252 cannot hold is written as its nearest letter, "?" when it has none.
    void benadering_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("benaderd");
        QTest::addColumn<QByteArray>("bytes");
        // Characters that Windows-1252 has, including those in its extra range such as € and Š,
        // are kept unchanged.
        QTest::newRow("onveranderd") << "Zoë ß € ½ Š"
                                     << "Zoë ß € ½ Š" << QByteArray("Zo\xEB \xDF \x80 \xBD \x8A");
        QTest::newRow("poolse stad") << "Toernooi Łódź ✓"
                                     << "Toernooi Lódz ?"
                                     << QByteArray("Toernooi L\xF3"
                                                   "dz ?");
        QTest::newRow("łukasz") << "Łukasz ł"
                                << "Lukasz l" << QByteArray("Lukasz l");
        QTest::newRow("tekens weg") << "Ştefan Ğ ő ă"
                                    << "Stefan G o a" << QByteArray("Stefan G o a");
        QTest::newRow("een teken blijft") << QString::fromUtf8("\xC7\x98") << "ü" << QByteArray("\xFC");
        QTest::newRow("los teken") << QString::fromUtf8("e\xCC\x81 q\xCC\x83") << "é q"
                                   << QByteArray("\xE9 q");
        // These letters have no mark to strip, yet each still maps to a plain letter instead of
        // "?".
        QTest::newRow("đ en ħ") << "Đuro đ Ħ ı"
                                << "Duro d H i" << QByteArray("Duro d H i");
        // A ligature expands into its letters, so the result can be longer than the input.
        QTest::newRow("ligatuur") << QString::fromUtf8("\xEF\xAC\x81"
                                                       "ets")
                                  << "fiets" << QByteArray("fiets");
        // A character outside the BMP becomes a single "?", not one per UTF-16 unit.
        QTest::newRow("buiten bmp") << QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                         "b")
                                    << "a?b" << QByteArray("a?b");
        // Letters with no Latin counterpart become "?", one per character.
        QTest::newRow("cyrillisch") << "Иван"
                                    << "????" << QByteArray("????");
        // A special dash becomes a plain hyphen.
        QTest::newRow("streepje") << QString::fromUtf8("a\xE2\x80\x91"
                                                       "b")
                                  << "a-b" << QByteArray("a-b");
    }
    void benadering() {
        QFETCH(QString, tekst);
        QFETCH(QString, benaderd);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Windows1252Benadering(tekst), benaderd);
        QCOMPARE(NaarWindows1252(tekst), bytes);
    }

    // A file beyond its bounds is refused after reading no more than the bounds allow.
    void grenzen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<QString>("fout");
        // The bounds {3, 8} allow at most 3 lines of at most 8 characters each. A line end after
        // the third line does not count as a fourth line.
        QTest::newRow("precies 3 regels") << QByteArray("a\r\nb\r\nc\r\n") << true << QString();
        QTest::newRow("3 regels zonder einde") << QByteArray("a\nb\nc") << true << QString();
        QTest::newRow("4 regels") << QByteArray("a\nb\nc\nd") << false
                                  << "Het bestand heeft meer dan 3 regels.";
        QTest::newRow("4 regels met cr")
            << QByteArray("a\rb\rc\rd\r") << false << "Het bestand heeft meer dan 3 regels.";
        QTest::newRow("regel van 8") << QByteArray("12345678\r\nb") << true << QString();
        // Lines are numbered from 1 in the length message, and a line of exactly 8 characters
        // still passes.
        QTest::newRow("regel van 9") << QByteArray("a\r\n123456789\r\n") << false
                                     << "Regel 2 is langer dan 8 tekens.";
        // A file holding only line ends fails on the line count, with the same message as four
        // real lines.
        QTest::newRow("veel regels") << QByteArray(5'000'000, '\n') << false
                                     << "Het bestand heeft meer dan 3 regels.";
    }
    void grenzen() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gelukt);
        QFETCH(QString, fout);
        QTemporaryDir map;
        QFile f(map.filePath("t.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The list starts as {"oud"} so that on failure the test can show it was left untouched.
        QStringList regels{"oud"};
        QString reden;
        // On success the reason stays empty, and on failure it holds the exact message.
        QCOMPARE(LeesTekstbestand(f.fileName(), regels, &reden, {3, 8}), gelukt);
        QCOMPARE(reden, fout);
        if (!gelukt) QCOMPARE(regels, QStringList{"oud"});
    }
};

TERVALINDO_TEST(TestTekstBestand)
#include "tst_tekstbestand.moc"
