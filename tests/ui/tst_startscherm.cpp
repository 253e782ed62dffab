/*
 * Checks the start screen's texts and the usage mode it returns. keuze runs the modal exec() and
 * uses a zero-delay timer to click or close from inside its loop; keuze() then yields the chosen
 * mode, or nothing, which the test writes as -1.
 */
#include "StartScherm.h"
#include "TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

class TestStartscherm : public QObject {
    Q_OBJECT
private slots:
    void teksten() {
        StartScherm s;
        QCOMPARE(s.windowTitle(), QString("Tervalindo - Gebruiksmodus kiezen"));
        QCOMPARE(s.rbLite()->text(),
                 QString("LITE:    Alleen voor downloaden en uploaden van SMW-bestanden"));
        QCOMPARE(s.rbFull()->text(), QString("FULL:  Voor de volledige functionaliteit"));
        QCOMPARE(s.findChild<QGroupBox*>("rgStartscherm")->title(), QString("Kies de gebruiksmodus:"));
        QStringList labels;
        // The comparison depends on findChildren returning exactly these two labels, in this
        // order.
        for (const QLabel* l : s.findChildren<QLabel*>())
            labels << l->text();
        QCOMPARE(labels, (QStringList{"Tervalindo", "Programma voor verwerking van QT678-toernooien"}));
        QCOMPARE(s.bStartschermOK()->text(), QString("OK"));
        QCOMPARE(s.bStartschermExit()->text(), QString("Exit"));
        // LITE is checked at the start, so rows without kiesFull expect LITE when OK is pressed or
        // the window is closed.
        QVERIFY(s.rbLite()->isChecked());
    }

    // What the user does on the start screen, and the mode that follows (-1: the program ends).
    void keuze_data() {
        QTest::addColumn<bool>("kiesFull");
        QTest::addColumn<QString>("actie");
        QTest::addColumn<int>("modus");
        QTest::newRow("OK") << false << "OK" << int(TGebruiksmodus::LITE);
        QTest::newRow("FULL, OK") << true << "OK" << int(TGebruiksmodus::FULL);
        // Exit yields no mode whichever option is checked, while closing the window keeps the
        // checked mode.
        QTest::newRow("Exit") << false << "Exit" << -1;
        QTest::newRow("FULL, Exit") << true << "Exit" << -1;
        QTest::newRow("venster sluiten") << false << "sluiten" << int(TGebruiksmodus::LITE);
        QTest::newRow("FULL, venster sluiten") << true << "sluiten" << int(TGebruiksmodus::FULL);
    }
    void keuze() {
        QFETCH(bool, kiesFull);
        QFETCH(QString, actie);
        QFETCH(int, modus);
        StartScherm s;
        // The timer is parented to s and fires once exec's loop is running.
        QTimer::singleShot(0, &s, [&] {
            if (kiesFull) QTest::mouseClick(s.rbFull(), Qt::LeftButton);
            if (actie == "OK") QTest::mouseClick(s.bStartschermOK(), Qt::LeftButton);
            if (actie == "Exit") QTest::mouseClick(s.bStartschermExit(), Qt::LeftButton);
            if (actie == "sluiten") s.close();
        });
        s.exec();
        const std::optional<TGebruiksmodus> keuze = s.keuze();
        // An empty optional becomes -1 to match the data table.
        QCOMPARE(keuze ? int(*keuze) : -1, modus);
    }
};

TERVALINDO_TEST(TestStartscherm)
#include "tst_startscherm.moc"
