/*
 * Widget tests for the Event settings panel: accepting values still being typed into an open cell,
 * rejection of an invalid value, the Event name, category presets, default values with and without
 * players, and the read-only numbering column. Typ edits a cell through a real cell editor, the
 * way a user would, and leaves it open. Both helpers take a table row and map it to a model row
 * with modelRij before reading or writing. Every test opens the panel with the Event menu command,
 * and the OK button or a second Event command then accepts or rejects the values.
 */
#include "InstellingenPaneel.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Types into a cell the way a user does: the cell editor opens and stays open.
QLineEdit* Typ(TabelWeergave* grid, int kolom, int tabelRij, const QString& tekst) {
    // tabelRij is the row as counted by the table; modelRij converts it to the model's row index.
    const QModelIndex index = grid->model()->index(grid->model()->modelRij(tabelRij), kolom);
    grid->setCurrentIndex(index);
    // edit() opens the delegate's line editor in the viewport.
    grid->edit(index);
    // Editors closed earlier linger hidden until they are deleted.
    QLineEdit* editor = nullptr;
    // The last visible line editor is taken as the current one.
    for (QLineEdit* kandidaat : grid->viewport()->findChildren<QLineEdit*>())
        if (!kandidaat->isHidden()) editor = kandidaat;
    // Returning nullptr makes the caller's QVERIFY fail when no editor opened.
    if (!editor) return nullptr;
    // selectAll makes the typed text replace the cell's old value.
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    return editor;
}

// Takes column before row, unlike the row-then-column Cel of the participant tests.
QString Cel(TabelWeergave* grid, int kolom, int tabelRij) {
    return grid->model()->index(grid->model()->modelRij(tabelRij), kolom).data().toString();
}

} // namespace

class TestInstellingenpaneel : public QObject {
    Q_OBJECT
private slots:
    // What is typed counts even while its cell is still being edited when "X" is pressed.
    void accepterenMetOpenCel() {
        VensterOpzet o(TGebruiksmodus::FULL);
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        QVERIFY(p->isVisible());
        // Both cells are left open: Toernooi 4 goes into the name column, and 5 into column 3 of
        // row 1.
        QVERIFY(Typ(p->sgInstellingenToernooien(), 1, 4, "Toernooi 4"));
        QVERIFY(Typ(p->sgInstellingenToernooien(), 3, 1, "5"));
        QTest::mouseClick(p->bInstellingenOK(), Qt::LeftButton);

        // Accepting produces no message beyond the start-up notice.
        QCOMPARE(o.dlg.meldingen, QStringList{GeenVerbinding});
        QVERIFY(!p->isVisible());
        // A fourth tournament name raises the tournament count to 4, and 5 becomes the number of
        // rounds.
        QCOMPARE(o.e.Nronden, 5);
        QCOMPARE(o.e.Ntoernooien, 4);
        QCOMPARE(o.venster->sgDatabase()->model()->columnCount(), 28);
        // Column 5 of row 4 is filled in with the tournament name plus ".smw".
        QCOMPARE(Cel(p->sgInstellingenToernooien(), 5, 4), QString("Toernooi 4.smw"));
        // The school-mates combo box is rebuilt for the new number of rounds.
        QCOMPARE(p->cbInstellingenSchoolgenoten()->count(), 6);
        QCOMPARE(p->cbInstellingenSchoolgenoten()->itemText(1), QString("Vanaf ronde 5"));
    }

    // A rejection shows its message; the panel stays open with what was typed.
    void afwijzing() {
        VensterOpzet o(TGebruiksmodus::FULL);
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        // "0,5" goes into row 3 of the points grid, whose message calls it points for a loss.
        QVERIFY(Typ(p->sgInstellingenPunten(), 1, 3, "0,5"));
        // Triggering Event a second time tries to accept and close the panel.
        o.actie("MenuEvent")->trigger();
        QCOMPARE(o.dlg.meldingen.last(), QString("Ongeldige waarde voor Punten voor Verlies"));
        QVERIFY(p->isVisible());
        // The rejected text stays in the cell, and the stored value is unchanged at 2.
        QCOMPARE(Cel(p->sgInstellingenPunten(), 1, 3), QString("0,5"));
        QCOMPARE(o.e.Pverlies, 2);
    }

    void eventnaam() {
        VensterOpzet o(TGebruiksmodus::FULL);
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        // The field is cleared first because keyClicks appends to existing text.
        p->eInstellingenEvent()->clear();
        QTest::keyClicks(p->eInstellingenEvent(), "Kampioenschap 2025");
        QTest::mouseClick(p->bInstellingenOK(), Qt::LeftButton);
        QCOMPARE(o.e.Event.Naam, QString("Kampioenschap 2025"));
    }

    // Choosing a number of categories puts its preset into the grid at once.
    void categoriekeuze() {
        VensterOpzet o(TGebruiksmodus::FULL);
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        // The category count defaults to 3.
        QCOMPARE(p->cbInstellingenCategorie()->currentText(), QString("3"));
        // setCurrentIndex is enough here: the preset is applied on the index change without an
        // activated signal.
        p->cbInstellingenCategorie()->setCurrentIndex(3);
        TabelWeergave* cat = p->sgInstellingenCategorieen();
        // Row 0 holds the abbreviations in columns 1 to 5.
        const QStringList afkortingen = {Cel(cat, 0, 1), Cel(cat, 0, 2), Cel(cat, 0, 3), Cel(cat, 0, 4),
                                         Cel(cat, 0, 5)};
        // Index 3 gives four categories, so the fifth column stays empty.
        QCOMPARE(afkortingen, (QStringList{"G", "MG", "MK", "K", ""}));
        // Row 1 holds the full names.
        QCOMPARE(Cel(cat, 1, 2), QString("Middelgroot"));
        QCOMPARE(o.e.Ncategorieen, 4);
    }

    void defaultwaarden() {
        VensterOpzet o(TGebruiksmodus::FULL);
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        // Without players the Default button asks nothing and replaces the typed tournament name
        // and the program choice.
        QVERIFY(Typ(p->sgInstellingenToernooien(), 1, 2, "Groep 3B"));
        p->cbInstellingenProgramma()->setCurrentIndex(1);
        QTest::mouseClick(p->bInstellingenDefault(), Qt::LeftButton);
        QCOMPARE(Cel(p->sgInstellingenToernooien(), 1, 2), QString("Toernooi 2"));
        QCOMPARE(p->cbInstellingenProgramma()->currentText(), QString("SwissMaster"));
        QVERIFY(p->isVisible());
    }

    // With players in the score table the button and "Nieuw" ask before the defaults replace anything.
    void defaultwaardenMetSpelers_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<int>("antwoord");
        QTest::newRow("knop, nee") << "knop" << int(mrNo);
        QTest::newRow("knop, ja") << "knop" << int(mrYes);
        QTest::newRow("nieuw, nee") << "MenuBestandNieuw" << int(mrNo);
        QTest::newRow("nieuw, ja") << "MenuBestandNieuw" << int(mrYes);
    }
    void defaultwaardenMetSpelers() {
        QFETCH(QString, opdracht);
        QFETCH(int, antwoord);
        VensterOpzet o(TGebruiksmodus::FULL);
        // One player in the score table is what makes the defaults ask first.
        VulScoretabel(o.e, {{"1", "Anna", "V", "T1", "1"}});
        o.actie("MenuEvent")->trigger();
        InstellingenPaneel* p = o.venster->pEventInstellingen();
        QVERIFY(Typ(p->sgInstellingenToernooien(), 1, 2, "Groep 3B"));
        o.dlg.knoppen.enqueue(antwoord);
        if (opdracht == "knop")
            QTest::mouseClick(p->bInstellingenDefault(), Qt::LeftButton);
        else
            o.actie(opdracht)->trigger();
        // Exactly one question, with the same text whether it comes from the button or from Nieuw.
        QCOMPARE(o.dlg.vragen.size(), 1);
        QCOMPARE(o.dlg.vragen[0].tekst,
                 QString("Huidige Event-instellingen vervangen door de standaardwaarden?"));
        // "Ja" puts back the default name, and "Nee" keeps the typed one.
        QCOMPARE(Cel(p->sgInstellingenToernooien(), 1, 2),
                 QString(antwoord == mrYes ? "Toernooi 2" : "Groep 3B"));
        // Either way the player in the score table stays.
        QCOMPARE(o.e.sgDatabase.Cells(1, 1), QString("Anna"));
    }

    // The fixed column of row numbers cannot be edited.
    void vasteKolom() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TabelModel* m = o.venster->pEventInstellingen()->sgInstellingenToernooien()->model();
        // Column 0 holds the row numbers and is read-only, while column 1 is editable.
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    }
};

TERVALINDO_TEST(TestInstellingenpaneel)
#include "tst_instellingenpaneel.moc"
