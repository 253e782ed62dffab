#include "OpslaanInhoud.h"
#include "TekstBestand.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the child's lines until one equal to regel; false when it ended first.
bool WachtOp(QProcess& kind, const QByteArray& regel) {
    for (;;) {
        while (kind.canReadLine())
            if (kind.readLine().trimmed() == regel) return true;
        if (kind.state() != QProcess::Running || !kind.waitForReadyRead(30000)) return false;
    }
}

} // namespace

class TestOnderbrokenOpslag : public QObject {
    Q_OBJECT

private slots:
    void gedood_data() {
        QTest::addColumn<QByteArray>("moment");
        for (int n = 0; n < 8; ++n) {
            QTest::addRow("tijdens opslag %d", n) << QByteArray("begin " + QByteArray::number(n));
            QTest::addRow("na opslag %d", n) << QByteArray("klaar " + QByteArray::number(n));
        }
    }
    // Killed at any moment, the Event file holds the old or the new version, whole; the next save
    // clears whatever the killed one left beside it.
    void gedood() {
        QFETCH(QByteArray, moment);
        QTemporaryDir map;
        const QString pad = QDir(map.path()).filePath("Event.csv");
        const QByteArray a = BytesUitRegels(OpslaanInhoud('A')), b = BytesUitRegels(OpslaanInhoud('B'));
        QVERIFY(SchrijfTekstbestand(pad, OpslaanInhoud('A')));
        QProcess kind;
        kind.start(QStringLiteral(OPSLAANHULP), {pad});
        QVERIFY(kind.waitForStarted());
        const bool gezien = WachtOp(kind, moment);
        kind.kill();
        kind.waitForFinished();
        QVERIFY(gezien);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        QVERIFY2(bytes == a || bytes == b, qPrintable(QString("%1 bytes").arg(bytes.size())));

        QVERIFY(SchrijfTekstbestand(pad, OpslaanInhoud('A')));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Event.csv"});
    }

    // What a killed save left (its copy with a random suffix) goes with the next save of that file;
    // other files beside it stay.
    void restenOpruimen() {
        QTemporaryDir map;
        const QDir d(map.path());
        const QStringList blijven{"Event.csv.bak", "Event.csv.1", "Event.csv.abc-12", "Ander.csv.Xy12Ab",
                                  "notities.txt"};
        for (const QString& naam : blijven + QStringList{"Event.csv.Xy12Ab", "Event.csv.000aZz"})
            QVERIFY(SchrijfTekstbestand(d.filePath(naam), {"rest"}));
        QVERIFY(SchrijfTekstbestand(d.filePath("Event.csv"), {"nieuw"}));
        QStringList verwacht = blijven + QStringList{"Event.csv"};
        verwacht.sort();
        QCOMPARE(d.entryList(QDir::Files | QDir::Hidden, QDir::Name), verwacht);
    }
};

TERVALINDO_TEST(TestOnderbrokenOpslag)
#include "tst_onderbrokenopslag.moc"
