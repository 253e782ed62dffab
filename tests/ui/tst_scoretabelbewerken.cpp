/*
 * Drives the score-table editing of the main window through real key presses, clicks and the
 * mutation dialog, then checks the columns of e.sgDatabase. Each test builds a FULL-mode
 * VensterOpzet and fills it with Opzetten, which lays out three tournaments separated by blank
 * rows and clears the prompts recorded during set-up. Scripted answers go into o.dlg before the
 * action that asks for them. OpDialoog must be armed before the key or click that opens the
 * mutation dialog, because that dialog runs modally and blocks the call. Kolom joins a whole
 * column into one string, so a complete table order is compared in one step.
 */
#include "DatabaseMutaties.h"
#include "Kolommen.h"
#include "MutatieDialoog.h"
#include "ScoretabelBediening.h"
#include "ScoretabelOpdrachten.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The window in FULL mode, the manual closed, with three tournaments 3A, 3B, 4A of 4 rounds.
void Opzetten(VensterOpzet& o) {
    EventGegevens& e = o.e;
    e.Nronden = 4;
    e.Ntoernooien = 3;
    const char* afk[] = {"3A", "3B", "4A"};
    for (int t = 1; t <= 3; ++t) {
        e.Toernooien[t].Afk = QString::fromLatin1(afk[t - 1]);
        e.Toernooien[t].Naam = QStringLiteral("Groep ") + QString::fromLatin1(afk[t - 1]);
    }
    // Table rows 1 to 8: three players of 3A, a blank row, two of 3B, a blank row, then Fien of
    // 4A. Only Anna's row has an entry in the sixth field, which the move-up refusal later relies
    // on when it says Anna has played round 1.
    VulScoretabel(e, {{"24041001", "Anna", "V", "3A", "1", {"1"}, "De Klimop", "2404", "G"},
                      {"24041002", "Bram", "M", "3A", "2", {}, "De Klimop", "2404", "G"},
                      {"71001003", "Cor", "M", "3A", "3", {}, "Het Anker", "7", "K"},
                      {},
                      {"71001004", "Dirk", "M", "3B", "1", {}, "Het Anker", "7", "K"},
                      {"24041005", "Eva", "V", "3B", "2", {}, "De Klimop", "2404", "G"},
                      {},
                      {"71001006", "Fien", "V", "4A", "1", {}, "Het Anker", "7", "K"}});
    DatabaseMutatiesVerwerken(e);
    // The help action closes the manual; the prompts recorded so far are then cleared, so each
    // test compares only its own.
    o.actie("MenuHelp")->trigger();
    o.dlg.getoond.clear();
    o.dlg.meldingen.clear();
    o.venster->verversen();
}

QString Kolom(const EventGegevens& e, int kol) {
    QStringList uit;
    // Starts at row 1 and joins with '|', so an empty cell shows as two bars side by side:
    // "Anna|Cor||Dirk" has a blank third row.
    for (int r = 1; r < e.sgDatabase.RowCount(); ++r)
        uit << e.sgDatabase.Cells(kol, r);
    return uit.join(u'|');
}

void KiesRij(VensterOpzet& o, int tabelRij) {
    TabelWeergave* grid = o.venster->sgDatabase();
    grid->setFocus();
    // The table row is mapped to a model row through modelRij and column 1 is selected; the grid
    // gets focus first so the following keys go to it.
    grid->setCurrentIndex(grid->model()->index(grid->model()->modelRij(tabelRij), 1));
}

// Runs werk on the mutation dialog as soon as it is open; it must close the dialog.
void OpDialoog(VensterOpzet& o, std::function<void(MutatieDialoog*)> werk) {
    MutatieDialoog* d = o.venster->sgDatabaseBediening()->mutatieDialoog();
    // The timer is parented to the dialog and fires inside its modal loop. If werk leaves the
    // dialog open, reject closes it so the opening key press can return. A failing QVERIFY here
    // returns only from this lambda, but the failure is still recorded.
    QTimer::singleShot(0, d, [d, werk] {
        QVERIFY(d->isVisible());
        werk(d);
        if (d->isVisible()) d->reject();
    });
}

void Kies(QComboBox* cb, const QString& tekst) {
    const int i = cb->findText(tekst);
    QVERIFY(i >= 0);
    cb->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt raises only on user interaction; emitting
    // it by hand runs the code connected to a user's choice.
    emit cb->activated(i);
}

// Looks up the button by object name and returns null when none exists, which knoppenMetHints
// checks.
QPushButton* Knop(VensterOpzet& o, const char* naam) {
    return o.venster->findChild<QPushButton*>(QString::fromLatin1(naam));
}

} // namespace

class TestScoretabelBewerken : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test function, so every test starts from the same locale.
    void init() { ZetNederlandseLocale(); }

    // Bram (table row 2) is moved to 4A with choice 2. Before OK his lot shows "?"; afterwards he
    // sits below Fien with lot 2, while Anna and Cor keep lots 1 and 3.
    void verplaatsenViaDeDialoog() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        KiesRij(o, 2);
        QString getoond;
        OpDialoog(o, [&](MutatieDialoog* d) {
            QCOMPARE(d->windowTitle(), QString("Tervalindo - Deelnemer muteren"));
            getoond = d->lDeelnemerData()->text();
            QVERIFY(d->cbMutatieToernooi()->isHidden());
            d->rgMutatie()->button(2)->click();
            QVERIFY(d->cbMutatieToernooi()->isVisible());
            QVERIFY(d->cbMutatieLotnr()->isVisible());
            QVERIFY(d->cbMutatieSchool()->isHidden());
            Kies(d->cbMutatieToernooi(), "Toernooi 4A");
            QCOMPARE(d->lDeelnemerData()->text(),
                     QString("Bram (M), ID = 24041002\nSchool = 2404  De Klimop\nToernooi = 4A, Lotnr = ?"));
            QTest::mouseClick(d->bMutatieOK(), Qt::LeftButton);
        });
        // Return on the grid opens the mutation dialog that OpDialoog is waiting for.
        QTest::keyClick(o.venster->sgDatabase(), Qt::Key_Return);

        QCOMPARE(getoond,
                 QString("Bram (M), ID = 24041002\nSchool = 2404  De Klimop\nToernooi = 3A, Lotnr = 2"));
        QCOMPARE(Kolom(o.e, Kol::Deelnemer), QString("Anna|Cor||Dirk|Eva||Fien|Bram|"));
        QCOMPARE(Kolom(o.e, Kol::TRN), QString("3A|3A||3B|3B||4A|4A|"));
        QCOMPARE(Kolom(o.e, Kol::LOT), QString("1|3||1|2||1|2|"));
        // The grid shows it too.
        QCOMPARE(o.venster->sgDatabase()->model()->index(7, Kol::Deelnemer).data().toString(),
                 QString("Bram"));
    }

    // Space picks choice 0 and Return presses OK. The three queued inputs answer the three prompts
    // in order: "v" is stored as "V", and the ID cell keeps 71001004 although "1234567" was given.
    void gegevensWijzigenMetToetsenbord() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        KiesRij(o, 5);
        o.dlg.invoer << QString("Dirk de Boer") << QString("v") << QString("1234567");
        OpDialoog(o, [&](MutatieDialoog* d) {
            // The first choice has the focus: Space chooses "Gegevens wijzigen", Enter presses OK.
            QTest::keyClick(d->rgMutatie()->button(0), Qt::Key_Space);
            QCOMPARE(d->rgMutatie()->checkedId(), 0);
            QTest::keyClick(d->bMutatieOK(), Qt::Key_Return);
        });
        // F2 opens the dialog on Dirk's row 5.
        QTest::keyClick(o.venster->sgDatabase(), Qt::Key_F2);
        QCOMPARE(o.dlg.getoond, (QStringList{"Geef naam?", "Geef geslacht (M/V)?", "Geef ID?"}));
        QCOMPARE(o.e.sgDatabase.Cells(Kol::Deelnemer, 5), QString("Dirk de Boer"));
        QCOMPARE(o.e.sgDatabase.Cells(Kol::MV, 5), QString("V"));
        QCOMPARE(o.e.sgDatabase.Cells(Kol::ID, 5), QString("71001004"));
    }

    // KiesRij selects Anna, but right-clicking Eva's row must select that row before the dialog
    // opens; Cancel then leaves the names and Eva's school unchanged even though another school
    // was picked.
    void rechtsKlikkenKiestDeRijEnAnnulerenLaatAllesStaan() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        KiesRij(o, 1);
        const QString voor = Kolom(o.e, Kol::Deelnemer);
        QString getoond;
        OpDialoog(o, [&](MutatieDialoog* d) {
            getoond = d->lDeelnemerData()->text();
            d->rgMutatie()->button(1)->click();
            Kies(d->cbMutatieSchool(), "7  Het Anker");
            QTest::mouseClick(d->bMutatieAnnuleren(), Qt::LeftButton);
        });
        TabelWeergave* grid = o.venster->sgDatabase();
        // The centre of the cell in Eva's row, column 1, is clicked on the viewport, which is
        // where the grid receives mouse events.
        const QRect cel = grid->visualRect(grid->model()->index(grid->model()->modelRij(6), 1));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cel.center());
        QVERIFY(getoond.startsWith("Eva (V), ID = 24041005\n"));
        QCOMPARE(Kolom(o.e, Kol::Deelnemer), voor);
        QCOMPARE(o.e.sgDatabase.Cells(Kol::Schoolnaam(4), 6), QString("De Klimop"));
    }

    // One row per editing button: object name, caption and tooltip.
    void knoppenMetHints_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("hint");
        QTest::newRow("+") << "bDatabaseBewerkenPlus"
                           << "+"
                           << "Een speler toevoegen";
        QTest::newRow("^") << "bDatabaseBewerkenUp"
                           << "^"
                           << "Geselecteerde speler omhoog schuiven";
        QTest::newRow("v") << "bDatabaseBewerkenDown"
                           << "v"
                           << "Geselecteerde speler omlaag schuiven";
        QTest::newRow("x") << "bDatabaseBewerkenMin"
                           << "x"
                           << "Geselecteerde speler Afwezig melden";
        QTest::newRow("Controleren") << "bDatabaseControleren"
                                     << "Controleren"
                                     << "Gegevens controleren m.b.v. Deelnemerslijst";
        QTest::newRow("Hernummeren") << "bDatabaseHernummeren"
                                     << "Hernummeren"
                                     << "Lotnrs in de toernooien hernummeren";
    }
    void knoppenMetHints() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(QString, hint);
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        QPushButton* b = Knop(o, naam.toLatin1().constData());
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(b->text(), tekst);
        QCOMPARE(b->toolTip(), hint);
    }

    // Alt+Down on Cor, the last of 3A, gives "Anna|Bram|Dirk||Cor|": Dirk takes row 3 and Cor
    // lands at row 5, below the blank row, and the grid's current row becomes 4.
    void invoegenMetInsertEnVerplaatsenMetAlt() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        KiesRij(o, 3);
        QTest::keyClick(o.venster->sgDatabase(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(Kolom(o.e, Kol::Deelnemer), QString("Anna|Bram|Dirk||Cor|Eva||Fien|"));
        QCOMPARE(o.venster->sgDatabase()->currentIndex().row(), 4);

        // The queued mrYes answers "Hier een speler invoegen?"; the mutation dialog that follows
        // is dismissed with Escape.
        o.dlg.knoppen << mrYes;
        OpDialoog(o, [](MutatieDialoog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        KiesRij(o, 2);
        // Insert on row 2 puts "Nieuwe speler" there, and the lots of that block become 1, 2, 3, 4
        // for Anna, the new player, Bram and Dirk.
        QTest::keyClick(o.venster->sgDatabase(), Qt::Key_Insert);
        QCOMPARE(Kolom(o.e, Kol::Deelnemer), QString("Anna|Nieuwe speler|Bram|Dirk||Cor|Eva||Fien|"));
        QCOMPARE(Kolom(o.e, Kol::LOT), QString("1|2|3|4||1|2||1|"));
        QCOMPARE(o.dlg.getoond,
                 (QStringList{"Hier een speler invoegen?", "Nieuwe speler toegevoegd met ID = 01007"}));

        // Anna has played round 1: moving her up is refused.
        KiesRij(o, 1);
        // Anna's row carries a played round, so the Up button must refuse with a notice rather
        // than move her.
        QTest::mouseClick(Knop(o, "bDatabaseBewerkenUp"), Qt::LeftButton);
        QCOMPARE(o.dlg.meldingen.last(),
                 QString("Er zijn al ronden gespeeld,\nspeler verplaatsen daarom niet meer mogelijk."));
    }

    // Choosing "Groep 3B" hides rows 1-3 and 8 and leaves rows 4-7 visible, the blank rows around
    // 3B included. Ctrl+F needs an active window, hence the wait, and it must focus the search
    // field. Typing "eva" and pressing Return selects table row 6, both in e.sgDatabase.Row and in
    // the grid.
    void filterEnZoeken() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Opzetten(o);
        auto* cb = o.venster->findChild<QComboBox*>("cbKiesToernooi");
        QVERIFY(cb->isEnabled());
        Kies(cb, "Groep 3B");
        TabelWeergave* grid = o.venster->sgDatabase();
        QString zichtbaar;
        for (int r = 1; r <= 8; ++r)
            zichtbaar += grid->isRowHidden(grid->model()->modelRij(r)) ? u'-' : u'+';
        QCOMPARE(zichtbaar, QString("---++++-"));

        o.venster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
        QTest::keyClick(o.venster.get(), Qt::Key_F, Qt::ControlModifier);
        QLineEdit* zoek = o.venster->sgDatabaseBediening()->eZoekInDatabase();
        QVERIFY(zoek->hasFocus());
        QTest::keyClicks(zoek, "eva");
        QTest::keyClick(zoek, Qt::Key_Return);
        QCOMPARE(o.e.sgDatabase.Row, 6);
        QCOMPARE(grid->currentIndex().row(), grid->model()->modelRij(6));
    }
};

TERVALINDO_TEST(TestScoretabelBewerken)
#include "tst_scoretabelbewerken.moc"
