#include "FuzzDoelen.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every file of every fuzz corpus goes through its reader once more, without sanitizers: an input
// that once crashed a reader keeps proving it no longer does.
class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpus_data() {
        QTest::addColumn<QString>("doel");
        QTest::addColumn<QString>("pad");
        const QDir corpus(QStringLiteral(FUZZ_CORPUS));
        for (const QString& doel : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir map(corpus.filePath(doel));
            for (const QString& naam : map.entryList(QDir::Files))
                QTest::addRow("%s/%s", qPrintable(doel), qPrintable(naam)) << doel << map.filePath(naam);
        }
    }
    void corpus() {
        QFETCH(QString, doel);
        QFETCH(QString, pad);
        const FuzzDoel lees = FuzzDoelVoor(doel);
        QVERIFY2(lees, qPrintable("geen lezer voor map " + doel));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(lees(f.readAll()));
    }

    // Each reader has a corpus with files in it.
    void elkeLezerEenCorpus() {
        const QDir corpus(QStringLiteral(FUZZ_CORPUS));
        for (const QString& doel : FuzzDoelNamen())
            QVERIFY2(!QDir(corpus.filePath(doel)).entryList(QDir::Files).isEmpty(), qPrintable(doel));
    }
};

TERVALINDO_TEST(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
