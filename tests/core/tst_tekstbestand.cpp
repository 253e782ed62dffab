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
        QTest::newRow("zonder einde") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lege regel") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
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
        QVERIFY(!SchrijfTekstbestand(pad, {"x"}, &fout));
        QVERIFY(!fout.isEmpty());
        QVERIFY(QFileInfo(pad).isDir());
    }

    void ontbrekendBestand() {
        QStringList regels;
        QVERIFY(!LeesTekstbestand("/bestaat/niet.csv", regels));
    }
};

TERVALINDO_TEST(TestTekstBestand)
#include "tst_tekstbestand.moc"
