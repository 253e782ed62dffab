/*
 * Tests the commands of the participants panel and the schools panel: opening and closing by menu,
 * sorting, searching, and the schools grid's edit mode, which writes the grid back into the
 * e.Scholen slots. VulLijst fills a grid below its header row and leaves one empty last row;
 * DrieScholen also fills the school slots in the same order as the grid rows. MetScoretabel adds a
 * one-player score table, which decides whether opening a panel shows kGeenDeelnemers and whether
 * the schools grid is sorted on opening. ScriptDialogen records messages (meldingen), questions
 * with their buttons (vragen) and everything shown (getoond).
 */
#include "DeelnemersPaneelOpdrachten.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScholenPaneelOpdrachten.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// The message expected whenever a panel opens without a score table.
const QString kGeenDeelnemers =
    "Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) inlezen en/of "
    "Deelnemerslijst importeren";

// A single player, Anna, at school De Wissel (12), enough for the panels to count as having
// participants.
void MetScoretabel(EventGegevens& e) {
    VulScoretabel(e, {{"1", "Anna", "V", "T1", "1", {}, "De Wissel", "12", "G"}});
}

void VulLijst(TekstTabel& t, const QList<QStringList>& rijen) {
    // The final size is the header row, one row per entry and one empty last row; three entries
    // give five rows.
    t.setRowCount(1);
    t.setRowCount(static_cast<int>(rijen.size()) + 2);
    // Data row r takes entry r - 1; row 0, the header, is never written.
    for (int r = 1; r <= rijen.size(); ++r)
        for (int k = 0; k < rijen[r - 1].size(); ++k)
            t.setCells(k, r, rijen[r - 1][k]);
}

// Joins rows 1 to RowCount - 1, so the empty last row gives a trailing "|"; three IDs read
// "3|1|2|".
QString Kolom(const TekstTabel& t, int kol) {
    QStringList cellen;
    for (int r = 1; r < t.RowCount(); ++r)
        cellen << t.Cells(kol, r);
    return cellen.join(u'|');
}

// Three schools in slot order Wissel (12), Anker (7), Sint Jan (9); the grid as the panel shows it.
void DrieScholen(EventGegevens& e) {
    // Columns are name, number, player count and category, matching the slot fields filled below.
    const QList<QStringList> scholen = {
        {"De Wissel", "12", "5", "M"}, {"Het Anker", "7", "3", "K"}, {"Sint Jan", "9", "21", "G"}};
    VulLijst(e.sgScholen, scholen);
    e.Nscholen = 3;
    // Slots are 1-based and follow the grid's row order.
    for (int s = 1; s <= 3; ++s) {
        e.Scholen[s].Naam = scholen[s - 1][0];
        e.Scholen[s].Snr = scholen[s - 1][1].toInt();
        e.Scholen[s].Nspelers = scholen[s - 1][2].toInt();
        e.Scholen[s].Cat = scholen[s - 1][3];
    }
}

} // namespace

class TestPaneelOpdrachten : public QObject {
    Q_OBJECT
private slots:
    // With no score table, opening hides the help panel, shows kGeenDeelnemers and leaves the sort
    // choice at -1.
    void deelnemersOpenenEnSluiten() {
        EventGegevens e;
        EventAanmaken(e);
        e.weergave.panelen.sbHelp = true;
        ScriptDialogen dlg;
        MenuDeelnemersClick(e, dlg);
        QVERIFY(e.weergave.panelen.pDeelnemers);
        QVERIFY(!e.weergave.panelen.sbHelp);
        QCOMPARE(dlg.meldingen, QStringList{kGeenDeelnemers});
        QCOMPARE(e.weergave.cbDeelnemersSorteren.ItemIndex, -1);
        // A second menu click closes the panel and shows no new message.
        MenuDeelnemersClick(e, dlg);
        QVERIFY(!e.weergave.panelen.pDeelnemers);
        QCOMPARE(dlg.meldingen.size(), 1);
    }

    // With a score table, opening resets the sort choice from 3 to 0 but leaves the rows in the
    // order "3|1|2|".
    void deelnemersOpenenSorteertNiet() {
        EventGegevens e;
        EventAanmaken(e);
        MetScoretabel(e);
        VulLijst(e.sgDeelnemers, {{"3", "Cor"}, {"1", "Anna"}, {"2", "Bert"}});
        e.weergave.cbDeelnemersSorteren.ItemIndex = 3;
        ScriptDialogen dlg;
        MenuDeelnemersClick(e, dlg);
        QVERIFY(e.weergave.panelen.pDeelnemers);
        QCOMPARE(e.weergave.cbDeelnemersSorteren.ItemIndex, 0);
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::ID), QString("3|1|2|"));
        QVERIFY(dlg.getoond.isEmpty());
        bDeelnemersOKClick(e);
        QVERIFY(!e.weergave.panelen.pDeelnemers);
    }

    // IDs are 3 Bert/Anker, 1 Cor/Wissel and 2 Anna/Noord. By name: Anna(2), Bert(3), Cor(1); by
    // school: Anker(3), Noord(2), Wissel(1).
    void deelnemersSorteren_data() {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<QString>("volgorde");
        QTest::newRow("Volgnr (ID)") << 0 << "1|2|3|";
        QTest::newRow("Deelnemer") << 1 << "2|3|1|";
        QTest::newRow("Schoolnaam") << 3 << "3|2|1|";
        // A choice of -1 leaves the rows as they were.
        QTest::newRow("geen keuze") << -1 << "3|1|2|";
    }
    void deelnemersSorteren() {
        QFETCH(int, keuze);
        QFETCH(QString, volgorde);
        EventGegevens e;
        EventAanmaken(e);
        VulLijst(e.sgDeelnemers, {{"3", "Bert", "", "", "", "", "Anker"},
                                  {"1", "Cor", "", "", "", "", "Wissel"},
                                  {"2", "Anna", "", "", "", "", "Noord"}});
        e.weergave.cbDeelnemersSorteren.ItemIndex = keuze;
        cbDeelnemersSorterenChange(e);
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::ID), volgorde);
    }

    void deelnemersZoeken() {
        EventGegevens e;
        EventAanmaken(e);
        VulLijst(e.sgDeelnemers,
                 {{"1", "Anna", "", "", "", "", "Wissel"}, {"2", "Bert", "", "", "", "", "Anker"}});
        e.sgDeelnemers.Row = 1;
        ScriptDialogen dlg;
        // An empty search text leaves the selected row alone.
        eDeelnemersZoekenKeyPress(e, dlg, QString());
        QCOMPARE(e.sgDeelnemers.Row, 1);
        // A lowercase search finds "Anker" and selects its school cell.
        eDeelnemersZoekenKeyPress(e, dlg, "anker");
        QCOMPARE(e.sgDeelnemers.Row, 2);
        QCOMPARE(e.sgDeelnemers.Col, DlKol::Schoolnaam);
        eDeelnemersZoekenKeyPress(e, dlg, "Xander");
        // A miss shows "Niet gevonden".
        QCOMPARE(dlg.meldingen, QStringList{"Niet gevonden"});
    }

    void scholenOpenenSorteertOpNummer() {
        EventGegevens e;
        EventAanmaken(e);
        MetScoretabel(e);
        DrieScholen(e);
        // Swapping the first and last school rows gives the opening sort something to put back in
        // order.
        e.sgScholen.WisselStringGridRows(1, 3);
        e.weergave.panelen.pWebsite = true;
        ScriptDialogen dlg;
        MenuScholenClick(e, dlg);
        QVERIFY(e.weergave.panelen.pScholen);
        QVERIFY(!e.weergave.panelen.pWebsite);
        // Opening selects sort choice 1, which compares school numbers as text, and closes the
        // website panel.
        QCOMPARE(e.weergave.cbScholenSorteren.ItemIndex, 1);
        QCOMPARE(Kolom(e.sgScholen, 0), QString("De Wissel|Het Anker|Sint Jan|")); // "12" < "7" < "9"
        MenuScholenClick(e, dlg);
        QVERIFY(!e.weergave.panelen.pScholen);
        QVERIFY(dlg.getoond.isEmpty());
    }

    // Without a score table the panel still opens, but it shows the message and leaves the swapped
    // order unsorted.
    void scholenZonderScoretabel() {
        EventGegevens e;
        EventAanmaken(e);
        DrieScholen(e);
        e.sgScholen.WisselStringGridRows(1, 3);
        ScriptDialogen dlg;
        MenuScholenClick(e, dlg);
        QVERIFY(e.weergave.panelen.pScholen);
        QCOMPARE(dlg.meldingen, QStringList{kGeenDeelnemers});
        QCOMPARE(Kolom(e.sgScholen, 0), QString("Sint Jan|Het Anker|De Wissel|"));
    }

    void scholenSorteren() {
        EventGegevens e;
        EventAanmaken(e);
        DrieScholen(e);
        // Choice 2 sorts on player count; unlike opening, the change handler sorts with no score
        // table present.
        e.weergave.cbScholenSorteren.ItemIndex = 2;
        cbScholenSorterenChange(e);
        QCOMPARE(Kolom(e.sgScholen, 0), QString("Het Anker|De Wissel|Sint Jan|")); // "03" < "05" < "21"
    }

    void wijzigingenDoorvoerenNaSorteren() {
        EventGegevens e;
        EventAanmaken(e);
        MetScoretabel(e);
        DrieScholen(e);
        ScriptDialogen dlg;
        // The first click switches on edit mode and relabels the button, without asking or showing
        // anything.
        bScholenWijzigenClick(e, dlg);
        QCOMPARE(e.weergave.bScholenWijzigen, QString("Wijzigingen doorvoeren"));
        QVERIFY(e.weergave.sgScholenBewerkbaar);
        QVERIFY(dlg.getoond.isEmpty());

        // Sorted by number of players: Het Anker, De Wissel, Sint Jan; then edited by grid row.
        e.weergave.cbScholenSorteren.ItemIndex = 2;
        cbScholenSorterenChange(e);
        QCOMPARE(Kolom(e.sgScholen, 0), QString("Het Anker|De Wissel|Sint Jan|"));
        // Edits by grid row after sorting: rename Het Anker, set De Wissel's player count, a
        // non-numeric number and a new category for Sint Jan.
        e.sgScholen.setCells(0, 1, "Het Anker-Noord");
        e.sgScholen.setCells(2, 2, " 22");
        e.sgScholen.setCells(1, 3, "negen");
        e.sgScholen.setCells(3, 3, "MG");
        // The second click applies the grid to the slots and leaves edit mode.
        bScholenWijzigenClick(e, dlg);

        QCOMPARE(dlg.meldingen, QStringList{"Wijzigingen worden doorgevoerd"});
        QCOMPARE(e.weergave.bScholenWijzigen, QString("Wijzigen"));
        QVERIFY(!e.weergave.sgScholenBewerkbaar);
        // The slots take the grid's order.
        QCOMPARE(e.Scholen[1].Naam, QString("Het Anker-Noord"));
        QCOMPARE(e.Scholen[1].Snr, 7);
        QCOMPARE(e.Scholen[1].Nspelers, 3);
        QCOMPARE(e.Scholen[2].Naam, QString("De Wissel"));
        QCOMPARE(e.Scholen[2].Snr, 12);
        // " 22" with a leading space is still read as 22.
        QCOMPARE(e.Scholen[2].Nspelers, 22);
        QCOMPARE(e.Scholen[3].Naam, QString("Sint Jan"));
        QCOMPARE(e.Scholen[3].Snr, 9); // "negen" is no number: unchanged
        QCOMPARE(e.Scholen[3].Cat, QString("MG"));
        QCOMPARE(e.Scholen[4].Naam, QString()); // the grid's empty last row
        QCOMPARE(e.Nscholen, 3);
        // The school choice list is rebuilt from the new slots, with "Alle scholen" first.
        QCOMPARE(e.weergave.cbKiesSchool.Items,
                 (QStringList{"Alle scholen", "Het Anker-Noord", "De Wissel", "Sint Jan"}));
        // The score table keeps the old name until it is checked.
        QCOMPARE(e.sgDatabase.Cells(Kol::Schoolnaam(7), 1), QString("De Wissel"));
    }

    // Fills MaxScholen rows and renames row 50, checking that applying the grid reaches slot 50.
    void vijftigScholen() {
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> scholen;
        for (int s = 1; s <= MaxScholen; ++s)
            scholen << QStringList{"School " + QString::number(s), QString::number(s), "1", "K"};
        VulLijst(e.sgScholen, scholen);
        e.sgScholen.setCells(0, 50, "De Laatste");
        ScriptDialogen dlg;
        // Applying is called directly, without the button or edit mode.
        ScholenWijzigingenDoorvoeren(e, dlg);
        QCOMPARE(e.Scholen[50].Naam, QString("De Laatste"));
        QCOMPARE(e.Scholen[49].Snr, 49);
    }

    void sluitenInWijzigmodus_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("naam");
        // Yes applies the renamed first school before the panel closes; No closes and keeps "De
        // Wissel".
        QTest::newRow("Ja voert door") << mrYes << "Nieuw";
        QTest::newRow("Nee sluit zonder doorvoeren") << mrNo << "De Wissel";
    }
    void sluitenInWijzigmodus() {
        QFETCH(int, antwoord);
        QFETCH(QString, naam);
        EventGegevens e;
        EventAanmaken(e);
        DrieScholen(e);
        e.weergave.panelen.pScholen = true;
        ScriptDialogen dlg;
        bScholenWijzigenClick(e, dlg);
        e.sgScholen.setCells(0, 1, "Nieuw");
        // Queues the button answer for the question that closing in edit mode asks.
        dlg.knoppen << antwoord;
        bScholenOKClick(e, dlg);
        // Exactly one question, with the captions Ja and Nee.
        QCOMPARE(dlg.vragen.size(), 1);
        QCOMPARE(dlg.vragen[0].tekst, QString("Wijzigingen doorvoeren?"));
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(e.Scholen[1].Naam, naam);
        QVERIFY(!e.weergave.panelen.pScholen);
        // The edit mode outlasts closing the panel.
        QCOMPARE(e.weergave.bScholenWijzigen, QString("Wijzigingen doorvoeren"));
        QVERIFY(e.weergave.sgScholenBewerkbaar);
    }

    // Outside edit mode, OK closes the panel without any question.
    void sluitenZonderWijzigmodusVraagtNiets() {
        EventGegevens e;
        EventAanmaken(e);
        DrieScholen(e);
        e.weergave.panelen.pScholen = true;
        ScriptDialogen dlg;
        bScholenOKClick(e, dlg);
        QVERIFY(dlg.getoond.isEmpty());
        QVERIFY(!e.weergave.panelen.pScholen);
    }
};

TERVALINDO_TEST(TestPaneelOpdrachten)
#include "tst_paneelopdrachten.moc"
