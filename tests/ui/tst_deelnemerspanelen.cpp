/*
 * Widget tests for the participant and school panels and the participant list import and export,
 * all driven through the main window's menu actions. Importeer is shared by most tests: it writes
 * a fixed CSV into the fixture's work folder, queues the file choice and three "Ja" answers in the
 * scripted dialogs, and then triggers the import action. Cel, Kolom and Kies read grids and drive
 * combo boxes the way the panels' own slots see user input. Each test builds its own VensterOpzet,
 * so no state is shared between tests.
 */
#include "DeelnemersPaneel.h"
#include "InstellingenPaneel.h"
#include "Kolommen.h"
#include "ScholenPaneel.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Four pupils of two schools; TRN and LOT left blank for one, S-NR for another.
const QByteArray kLijst = "ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT\r\n"
                          "11;Zo\xEB Visser;V;4;;;De Wissel;2404;\r\n"
                          "12;Bram Smit;M;3;GR3;2;Het Anker;;\r\n"
                          "13;Anna Bos;V;3;GR3;1;De Wissel;2404;\r\n"
                          "14;Cor Bakker;M;4;GR4;2;Het Anker;2405;\r\n";

// The window after "Bestand" > "Import" > "Deelnemerslijst" with "Ja" to every question.
void Importeer(VensterOpzet& o) {
    // The file is written into the fixture's temporary work folder, so every test imports its own
    // copy.
    const QString pad = QDir(o.werk.path()).filePath("lijst.csv");
    QFile f(pad);
    // QVERIFY returns from this helper on failure, so a failed open stops before anything is
    // queued.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kLijst);
    f.close();
    // The scripted dialogs hand out queued answers in order: first this path for the file choice,
    // then one answer per question the import asks.
    o.dlg.bestanden.enqueue(pad);
    // Three answers are queued because the import asks that many questions here; any question
    // beyond them would find the queue empty.
    o.dlg.knoppen << mrYes << mrYes << mrYes;
    o.actie("MenuImportDeelnemerslijst")->trigger();
}

// Row and column are 0-based model indices, and the display role is returned as text, e.g. the LOT
// column gives "1" rather than a number.
QString Cel(TabelWeergave* grid, int rij, int kol) {
    return grid->model()->index(rij, kol).data().toString();
}

// Collects the first rijen rows of one column, top to bottom in view order, so the result can be
// compared with a whole expected list at once.
QStringList Kolom(TabelWeergave* grid, int kol, int rijen) {
    QStringList cellen;
    for (int r = 0; r < rijen; ++r)
        cellen << Cel(grid, r, kol);
    return cellen;
}

// setCurrentIndex alone emits only currentIndexChanged, never activated, which Qt sends only on
// user interaction, so the signal is emitted by hand to reach the panels' handlers.
void Kies(QComboBox* cb, int index) {
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

} // namespace

class TestDeelnemersPanelen : public QObject {
    Q_OBJECT
private slots:
    // Checks both submenus' action texts in order, including the mnemonic ampersands.
    void menuOpdrachten() {
        VensterOpzet o(TGebruiksmodus::FULL);
        QStringList import, export_;
        for (const QAction* a : o.venster->findChild<QMenu*>("MenuImport")->actions())
            import << a->text();
        for (const QAction* a : o.venster->findChild<QMenu*>("MenuExport")->actions())
            export_ << a->text();
        QCOMPARE(import, (QStringList{"&Deelnemerslijst", "&SMW-bestand", "SMW-&bestanden", "&CSV-bestand",
                                      "CSV-b&estanden", "&TXT-bestand", "TXT-bestande&n"}));
        QCOMPARE(export_,
                 (QStringList{"Deelnemerslijst&sjabloon", "&Deelnemerslijst", "S&MW-bestand", "SMW-&bestanden"}));
    }

    // After an import the participants and Event panels are shown and the schools panel is not,
    // and the only message is the start-up notice that there is no server connection.
    void importerenToontDeLijstEnHetEvent() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o);
        HoofdVenster& v = *o.venster;
        QCOMPARE(o.dlg.meldingen, QStringList{GeenVerbinding});
        QVERIFY(v.pDeelnemers()->isVisible());
        QVERIFY(v.pEventInstellingen()->isVisible());
        QVERIFY(!v.pScholen()->isVisible());
        TabelWeergave* dl = v.pDeelnemers()->sgDeelnemers();
        // The grid shows the GR3 pupils before the GR4 ones, not the file's order 11, 12, 13, 14,
        // even though the sort box reads "Volgnr (ID)".
        QCOMPARE(Kolom(dl, DlKol::Deelnemer, 4),
                 (QStringList{"Bram Smit", "Anna Bos", "Zoë Visser", "Cor Bakker"}));
        // The file gave Bram lot 2 and Anna lot 1, but the grid shows them as 1 and 2, so the lot
        // numbers shown are not the ones from the file.
        QCOMPARE(Kolom(dl, DlKol::LOT, 4), (QStringList{"1", "2", "1", "2"}));
        QCOMPARE(v.pDeelnemers()->cbDeelnemersSorteren()->currentText(), QString("Volgnr (ID)"));
        // Zoë had an empty TRN-AFK in the file, and the database grid shows her under GR4.
        QCOMPARE(Cel(v.sgDatabase(), 3, Kol::Deelnemer), QString("Zoë Visser"));
        QCOMPARE(Cel(v.sgDatabase(), 3, Kol::TRN), QString("GR4"));
        // The tournament imported as GR4 appears in the Event settings grid as "Toernooi GR4" in
        // its second row.
        QCOMPARE(Cel(v.pEventInstellingen()->sgInstellingenToernooien(), 1, 1), QString("Toernooi GR4"));
    }

    // While the user chooses the file and answers the questions, the participants panel is already
    // up, and after loading it shows the sorted list.
    void importerenToontHetPaneelTijdensDeVragen() {
        // The bijElkeDialoog hook runs at each scripted dialog and takes a snapshot of the panel's
        // state at that moment.
        VensterOpzet o(TGebruiksmodus::FULL);
        QStringList gezien;
        o.dlg.bijElkeDialoog = [&](const QString& wat) {
            const bool paneel = o.venster->pDeelnemers()->isVisible();
            const QString eerste = Cel(o.venster->pDeelnemers()->sgDeelnemers(), 0, DlKol::Deelnemer);
            // Each entry is the first 20 characters of the dialog text, whether the panel was
            // visible, and the first participant name, e.g. "open | paneel | " while the grid is
            // still empty.
            gezien << wat.left(20) + (paneel ? " | paneel | " : " | - | ") + eerste;
        };
        Importeer(o);
        // The panel is already visible at the first dialog, the file choice, before anything has
        // been loaded.
        QCOMPARE(gezien.first(), QString("open | paneel | "));
        // The last dialog is the import's closing message (cut to 20 characters), and by then the
        // grid is sorted with Bram Smit first.
        QCOMPARE(gezien.last(), QString("Deelnemerslijst geïm | paneel | Bram Smit"));
    }

    void deelnemersSorterenZoekenEnBewerken() {
        VensterOpzet o(TGebruiksmodus::FULL);
        // Opening the panel with no participants shows it anyway, with no sort chosen and a
        // message saying what to load first.
        o.actie("MenuDeelnemers")->trigger();
        DeelnemersPaneel* p = o.venster->pDeelnemers();
        QVERIFY(p->isVisible());
        // Index -1 means no sort is chosen, so the combo box shows its placeholder text.
        QCOMPARE(p->cbDeelnemersSorteren()->currentIndex(), -1);
        QCOMPARE(p->cbDeelnemersSorteren()->placeholderText(), QString("Kies sortering"));
        QCOMPARE(o.dlg.meldingen.last(),
                 QString("Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) "
                         "inlezen en/of Deelnemerslijst importeren"));

        Importeer(o);
        // Sort option 1 gives alphabetical order by name.
        Kies(p->cbDeelnemersSorteren(), 1);
        QCOMPARE(Kolom(p->sgDeelnemers(), DlKol::Deelnemer, 4),
                 (QStringList{"Anna Bos", "Bram Smit", "Cor Bakker", "Zoë Visser"}));

        // Typing "anker" and pressing Return moves the current cell to the first row whose school
        // name matches.
        QTest::keyClicks(p->eDeelnemersZoeken(), "anker");
        QTest::keyClick(p->eDeelnemersZoeken(), Qt::Key_Return);
        // Row 1 is Bram Smit, the first "Het Anker" pupil in alphabetical order.
        QCOMPARE(p->sgDeelnemers()->currentIndex().row(), 1);
        QCOMPARE(p->sgDeelnemers()->currentIndex().column(), DlKol::Schoolnaam);
        // A second Return moves on to the next match, Cor Bakker in row 2.
        QTest::keyClick(p->eDeelnemersZoeken(), Qt::Key_Return);
        QCOMPARE(p->sgDeelnemers()->currentIndex().row(), 2);

        // Cells are edited in place, straight into the participant list.
        const QModelIndex cel = p->sgDeelnemers()->model()->index(0, DlKol::MV);
        // Grid cells are editable, and setData on the view's model writes through at once.
        QVERIFY(p->sgDeelnemers()->model()->flags(cel) & Qt::ItemIsEditable);
        QVERIFY(p->sgDeelnemers()->model()->setData(cel, QString("M"), Qt::EditRole));
        // Cells is called with the column first; grid row 0 (Anna Bos after sorting) is read here
        // as row 1 of the underlying list.
        QCOMPARE(o.e.sgDeelnemers.Cells(DlKol::MV, 1), QString("M"));

        // The OK button hides the panel.
        QTest::mouseClick(p->bDeelnemersOK(), Qt::LeftButton);
        QVERIFY(!p->isVisible());
    }

    void scholenWijzigen() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o);
        o.actie("MenuScholen")->trigger();
        ScholenPaneel* p = o.venster->pScholen();
        QVERIFY(p->isVisible());
        // The schools panel is recognised by its fixed green background.
        QCOMPARE(p->palette().color(QPalette::Window), QColor(117, 250, 80));
        // It opens sorted by school number, and the print and CSV buttons start out disabled.
        QCOMPARE(p->cbScholenSorteren()->currentText(), QString("Schoolnr"));
        QVERIFY(!p->bScholenAfdrukken()->isEnabled());
        QVERIFY(!p->bScholenCSV()->isEnabled());
        TabelWeergave* sg = p->sgScholen();
        // Column 0 holds the school names, so the two schools of the import show up in number
        // order: De Wissel (2404) before Het Anker.
        QCOMPARE(Kolom(sg, 0, 2), (QStringList{"De Wissel", "Het Anker"}));
        // Outside edit mode the grid selects whole rows and its cells are read-only.
        QCOMPARE(sg->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!(sg->model()->flags(sg->model()->index(0, 0)) & Qt::ItemIsEditable));

        // The same button switches between entering edit mode and committing: its caption changes
        // and single cells become selectable and editable.
        QTest::mouseClick(p->bScholenWijzigen(), Qt::LeftButton);
        QCOMPARE(p->bScholenWijzigen()->text(), QString("Wijzigingen doorvoeren"));
        QCOMPARE(sg->selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(sg->model()->setData(sg->model()->index(1, 0), QString("Het Anker-Zuid"), Qt::EditRole));
        // The second click commits the changes and reports it.
        QTest::mouseClick(p->bScholenWijzigen(), Qt::LeftButton);
        QCOMPARE(o.dlg.meldingen.last(), QString("Wijzigingen worden doorgevoerd"));
        // The slots take the grid's order (sorted by number), with the new name.
        QCOMPARE(o.e.Scholen[1].Naam, QString("De Wissel"));
        QCOMPARE(o.e.Scholen[2].Naam, QString("Het Anker-Zuid"));
        // After the commit the button and grid are back in read-only row mode.
        QCOMPARE(p->bScholenWijzigen()->text(), QString("Wijzigen"));
        QVERIFY(!(sg->model()->flags(sg->model()->index(0, 0)) & Qt::ItemIsEditable));

        // Re-sorting by option 0 keeps the renamed school in the list.
        Kies(p->cbScholenSorteren(), 0);
        QCOMPARE(Kolom(sg, 0, 2), (QStringList{"De Wissel", "Het Anker-Zuid"}));
    }

    // Closing the panel while in edit mode asks whether to commit; answering "Nee" discards the
    // edit.
    void scholenSluitenInWijzigmodus() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o);
        o.actie("MenuScholen")->trigger();
        ScholenPaneel* p = o.venster->pScholen();
        QTest::mouseClick(p->bScholenWijzigen(), Qt::LeftButton);
        p->sgScholen()->model()->setData(p->sgScholen()->model()->index(0, 0), QString("Nieuw"),
                                         Qt::EditRole);
        // This "Nee" answers the commit question that OK raises.
        o.dlg.knoppen << mrNo;
        QTest::mouseClick(p->bScholenOK(), Qt::LeftButton);
        QCOMPARE(o.dlg.vragen.last().tekst, QString("Wijzigingen doorvoeren?"));
        QVERIFY(!p->isVisible());
        // Without a commit the slots keep their import order, Het Anker first, unlike the grid
        // order that a commit writes in scholenWijzigen.
        QCOMPARE(o.e.Scholen[1].Naam, QString("Het Anker"));
        QCOMPARE(o.e.Scholen[2].Naam, QString("De Wissel"));
        // Reopened, the panel is still in its edit mode.
        o.actie("MenuScholen")->trigger();
        // Edit mode is not reset by closing, so the button still offers to commit.
        QCOMPARE(p->bScholenWijzigen()->text(), QString("Wijzigingen doorvoeren"));
    }

    void exporterenEnSjabloon() {
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o);
        // One "Ja" for each of the two exports.
        o.dlg.knoppen << mrYes << mrYes;
        o.actie("MenuExportDeelnemerslijst")->trigger();
        o.actie("MenuExportSjabloon")->trigger();
        // Exports go to the Event's tournaments folder, under a name made from the default Event
        // name and "_Deelnemerslijst.csv".
        const QDir toernooien(o.e.ToernooienDir);
        QFile lijst(toernooien.filePath("QT 678 in 2020 (defaultwaarden)_Deelnemerslijst.csv"));
        QVERIFY(lijst.open(QIODevice::ReadOnly));
        // The export is written with no header and holds renumbered lot and school numbers (1 or
        // 2) and category K, e.g. Bram keeps lot 1 and Het Anker becomes school 2.
        QCOMPARE(lijst.readAll(), QByteArray("12;Bram Smit;M;3;GR3;1;Het Anker;2;K\r\n"
                                             "13;Anna Bos;V;3;GR3;2;De Wissel;1;K\r\n"
                                             "11;Zo\xEB Visser;V;4;GR4;1;De Wissel;1;K\r\n"
                                             "14;Cor Bakker;M;4;GR4;2;Het Anker;2;K\r\n"));
        // mid(1) skips the first message, the start-up notice about the missing server connection.
        QCOMPARE(o.dlg.meldingen.mid(1), (QStringList{"Deelnemerslijst gemaakt: QT 678 in 2020 "
                                                      "(defaultwaarden)_Deelnemerslijst.csv",
                                                      "Deelnemerslijst-sjabloon aangemaakt"}));
    }
};

TERVALINDO_TEST(TestDeelnemersPanelen)
#include "tst_deelnemerspanelen.moc"
