/*
 * Tests that QtDialogen's message dialog puts the given captions on its buttons by position, sets
 * the given title, keeps the message text and returns the code of the pressed button, and that its
 * notice shows plain text with a single button. Each test arms BijDialoog before it makes the
 * blocking dialog call. The zero-delay timer then fires inside the dialog's own event loop, reads
 * what is shown and clicks a button or closes the box, which ends the call. KnoppenVanLinks orders
 * the visible buttons by screen position, so a data row can name a button by its index.
 */
#include "QtDialogen.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// The visible buttons of a message box from left to right.
QList<QAbstractButton*> KnoppenVanLinks(QMessageBox* box) {
    QList<QAbstractButton*> knoppen;
    for (QAbstractButton* k : box->buttons())
        if (k->isVisible()) knoppen << k;
    // Sorting by the global x of each button's top-left corner gives the on-screen order, whatever
    // order buttons() lists them in.
    std::sort(knoppen.begin(), knoppen.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return knoppen;
}

// Runs wat on the message box as soon as it is shown.
void BijDialoog(const std::function<void(QMessageBox*)>& wat) {
    // A zero-delay timer runs only once an event loop turns; because the caller opens a modal box
    // right after arming it, that loop is the box's own, so activeModalWidget is the box by then.
    // Anything else aborts the run instead of leaving a dialog open with no one to answer it.
    QTimer::singleShot(0, [wat] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) qFatal("geen dialoog");
        wat(box);
    });
}

} // namespace

class TestQtDialogen : public QObject {
    Q_OBJECT
private slots:
    // Captions are given by position; buttons without one keep their standard caption. The result
    // is the code of the button pressed; closing the window gives 2.
    void mijnMessageDlg_data() {
        QTest::addColumn<int>("knoppen");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<int>("klik");
        QTest::addColumn<int>("resultaat");
        // Button sets travel through the data table as plain ints and are turned back into
        // DlgKnoppen with fromInt in the test.
        const int janee = int(DlgKnop::Yes | DlgKnop::No);
        const int janeeannuleren = int(DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel);
        const int vijf =
            int(DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel | DlgKnop::NoToAll | DlgKnop::YesToAll);
        const QStringList jn = {"Ja", "Nee"};
        QTest::newRow("Ja") << janee << jn << jn << 0 << mrYes;
        QTest::newRow("Nee") << janee << jn << jn << 1 << mrNo;
        // klik -1 means close the window instead of clicking a button.
        QTest::newRow("venster sluiten") << janee << jn << jn << -1 << mrCancel;
        // Two captions for three buttons: the third keeps its standard caption, which must read
        // "Annuleren".
        QTest::newRow("derde knop zonder caption")
            << janeeannuleren << jn << QStringList{"Ja", "Nee", "Annuleren"} << 2 << mrCancel;
        const QStringList alles = {"Ja", "Nee", "Stop", "Nee op alles", "Ja op alles"};
        QTest::newRow("Nee op alles") << vijf << alles << alles << 3 << mrNoToAll;
        QTest::newRow("Ja op alles") << vijf << alles << alles << 4 << mrYesToAll;
        const QStringList hernummeren = {"Allemaal", "Alleen 3A", "Annuleren"};
        // Captions go by position, not meaning: the second button reads "Alleen 3A" but is still
        // the No button, so clicking it returns mrNo.
        QTest::newRow("Alleen 3A") << janeeannuleren << hernummeren << hernummeren << 1 << mrNo;
    }
    void mijnMessageDlg() {
        QFETCH(int, knoppen);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, getoond);
        QFETCH(int, klik);
        QFETCH(int, resultaat);
        QtDialogen dlg;
        QStringList teksten;
        QString titel;
        QString bericht;
        // Capturing by reference is sound here because MijnMessageDlg blocks until this callback
        // clicks or closes, so the locals are still alive.
        BijDialoog([&](QMessageBox* box) {
            const QList<QAbstractButton*> lijst = KnoppenVanLinks(box);
            for (const QAbstractButton* k : lijst)
                teksten << k->text();
            titel = box->windowTitle();
            bericht = box->text();
            if (klik < 0)
                box->close();
            else
                QTest::mouseClick(lijst.value(klik), Qt::LeftButton);
        });
        // The message holds HTML tags and must come back unchanged; the empty last argument must
        // leave the window title empty.
        const int antwoord = dlg.MijnMessageDlg("Bestand <b>opslaan</b>?", DlgType::Bevestiging,
                                                DlgKnoppen::fromInt(knoppen), captions, {});
        QCOMPARE(teksten, getoond);
        QCOMPARE(titel, QString());
        QCOMPARE(bericht, QString("Bestand <b>opslaan</b>?"));
        QCOMPARE(antwoord, resultaat);
    }

    // The fifth argument becomes the window title; the box is just closed, and the result is not
    // checked.
    void titel() {
        QtDialogen dlg;
        QString titel;
        BijDialoog([&](QMessageBox* box) {
            titel = box->windowTitle();
            box->close();
        });
        dlg.MijnMessageDlg("Hernummeren?", DlgType::Bevestiging, DlgKnop::Yes | DlgKnop::No, {"Ja", "Nee"},
                           "Hernummeren");
        QCOMPARE(titel, QString("Hernummeren"));
    }

    // A notice shows its text as it is, with one button.
    void melding() {
        QtDialogen dlg;
        QString tekst;
        Qt::TextFormat opmaak = Qt::AutoText;
        qsizetype aantal = 0;
        BijDialoog([&](QMessageBox* box) {
            tekst = box->text();
            opmaak = box->textFormat();
            aantal = KnoppenVanLinks(box).size();
            QTest::mouseClick(KnoppenVanLinks(box).value(0), Qt::LeftButton);
        });
        dlg.ShowMessage("Cat <X>: Ongeldige waarde voor #MAX");
        QCOMPARE(tekst, QString("Cat <X>: Ongeldige waarde voor #MAX"));
        QCOMPARE(opmaak, Qt::PlainText);
        QCOMPARE(aantal, 1);
    }
};

TERVALINDO_TEST(TestQtDialogen)
#include "tst_qtdialogen.moc"
