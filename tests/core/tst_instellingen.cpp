/*
 * Tests the settings flow on a newly created Event: the default values, the category presets
 * chosen from a list, and AccepteerInstellingen. AccepteerInstellingen reads the tournament,
 * category and points grids plus the combo boxes, validates them, and stores them in the Event. A
 * ScriptDialogen takes the place of real dialogs: it records each message shown and each question
 * asked, and answers questions from a queue of button results. The tests also pin down what is
 * already stored when an accept fails part-way. Reducing the rounds so that results would be lost
 * needs a confirmation. The defaults button asks first only when players exist.
 */
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Layout.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// A fresh Event as the main window creates it.
void nieuwEvent(EventGegevens& e) {
    EventAanmaken(e);
}

// Collects only the text of each recorded question, in the order asked, so a test can compare the
// questions as a plain list.
QStringList Vragen(const ScriptDialogen& dlg) {
    QStringList teksten;
    for (const auto& v : dlg.vragen)
        teksten << v.tekst;
    return teksten;
}

} // namespace

class TestInstellingen : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        EventGegevens e;
        nieuwEvent(e);
        QCOMPARE(e.Event.Naam, QString("QT 678 in 2020 (defaultwaarden)"));
        QCOMPARE(e.weergave.eInstellingenEvent, e.Event.Naam);
        QCOMPARE(e.Ntoernooien, 3);
        QCOMPARE(e.Nronden, 7);
        QCOMPARE(e.Ncategorieen, 3);
        QCOMPARE(e.Nscholen, 25);
        QCOMPARE(e.Scholen[1].Naam, QString("School 2021"));
        QCOMPARE(e.Scholen[1].Cat, QString("M"));
        QCOMPARE(e.Scholen[2].Cat, QString("K"));
        QCOMPARE(e.Scholen[3].Cat, QString("G"));
        QCOMPARE(e.Toernooien[2].SMWbestand, QString("Toernooi2.smw"));
        // Grid cells are addressed column first, then row: Cells(1, 3) is the third tournament's
        // name and Cells(3, 3) its number of rounds.
        QCOMPARE(e.sgInstellingenToernooien.Cells(1, 3), QString("Toernooi 3"));
        QCOMPARE(e.sgInstellingenToernooien.Cells(3, 3), QString("7"));
        // Column 0 numbers the rows, so this check also shows the tournament grid reaches at least
        // row 18.
        QCOMPARE(e.sgInstellingenToernooien.Cells(0, 18), QString("18"));
        QCOMPARE(e.sgInstellingenCategorieen.Cells(1, 2), QString("Middel"));
        QCOMPARE(e.sgInstellingenCategorieen.Cells(3, 3), QString("5"));
        const QStringList punten = {e.sgInstellingenPunten.Cells(1, 1), e.sgInstellingenPunten.Cells(1, 2),
                                    e.sgInstellingenPunten.Cells(1, 3), e.sgInstellingenPunten.Cells(1, 4)};
        // The grid shows points as entered, while the Event keeps them doubled. The default win of
        // 3 is therefore stored as Pwinst 6, as the later rejection test checks.
        QCOMPARE(punten, (QStringList{"3", "2", "1", "0"}));
        QCOMPARE(e.Event.Indelingsprogramma, QString("SwissMaster"));
    }

    void presets_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QStringList>("afkortingen");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("1") << 1 << QStringList{"X"} << QStringList{"Scholen"};
        QTest::newRow("2") << 2 << QStringList{"G", "K"} << QStringList{"Groot", "Klein"};
        QTest::newRow("4") << 4 << QStringList{"G", "MG", "MK", "K"}
                           << QStringList{"Groot", "Middelgroot", "Middelklein", "Klein"};
        QTest::newRow("5") << 5 << QStringList{"XG", "G", "M", "K", "XK"}
                           << QStringList{"Extra Groot", "Groot", "Middel", "Klein", "Extra Klein"};
    }
    void presets() {
        QFETCH(int, aantal);
        QFETCH(QStringList, afkortingen);
        QFETCH(QStringList, namen);
        EventGegevens e;
        nieuwEvent(e);
        // The list index is the category count minus one. The change handler rewrites the
        // abbreviation and name columns and sets Ncategorieen straight away, before any accept.
        e.weergave.cbInstellingenCategorie.ItemIndex = aantal - 1;
        cbInstellingenCategorieChange(e);
        QCOMPARE(e.Ncategorieen, aantal);
        for (int c = 1; c <= aantal; ++c) {
            QCOMPARE(e.sgInstellingenCategorieen.Cells(0, c), afkortingen[c - 1]);
            QCOMPARE(e.sgInstellingenCategorieen.Cells(1, c), namen[c - 1]);
        }
        // Abbreviations in rows beyond the chosen count are cleared, up to row 5.
        for (int c = aantal + 1; c <= 5; ++c) QCOMPARE(e.sgInstellingenCategorieen.Cells(0, c), QString());
        // #MAX and #BESTE of the preset rows keep what they held
        if (aantal >= 3) QCOMPARE(e.sgInstellingenCategorieen.Cells(2, 3), QString("9"));
    }

    // Each row sets one cell (column, row) of a grid and expects exactly one message.
    void afwijzingen_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("melding");
        QTest::newRow("geen toernooi") << "T" << 1 << 1 << "" << "Er moet minimaal één toernooinaam ingevuld worden";
        QTest::newRow("lange afkorting") << "T" << 2 << 2 << "ABCD"
                                         << "Toernooi-afkortingen mogen maximaal 3 tekens lang zijn";
        // Ten rounds and zero rounds are both rejected, while 9 is accepted elsewhere in this
        // file. Text that is not a number gives the same message.
        QTest::newRow("10 ronden") << "T" << 3 << 1 << "10" << "Ongeldig aantal ronden";
        QTest::newRow("0 ronden") << "T" << 3 << 1 << "0" << "Ongeldig aantal ronden";
        QTest::newRow("x ronden") << "T" << 3 << 1 << "x" << "Ongeldig aantal ronden";
        // An empty abbreviation and an empty name both count as too few category names, and the
        // message names no category.
        QTest::newRow("lege cat") << "C" << 0 << 2 << "" << "Er zijn te weinig categorienamen ingevuld";
        QTest::newRow("lege naam") << "C" << 1 << 3 << "" << "Er zijn te weinig categorienamen ingevuld";
        // Unlike the other category errors, these messages are prefixed with the abbreviation of
        // the row they concern.
        QTest::newRow("lange cat") << "C" << 0 << 2 << "MMM"
                                   << "Cat MMM: Categorie-afkortingen mogen maximaal 2 tekens lang zijn";
        QTest::newRow("max") << "C" << 2 << 1 << "veel" << "Cat G: Ongeldige waarde voor #MAX";
        QTest::newRow("beste") << "C" << 3 << 3 << "5,5" << "Cat K: Ongeldige waarde voor #BESTE";
        QTest::newRow("beste groter") << "C" << 3 << 2 << "15" << "Cat M: #BESTE mag niet groter zijn dan #MAX";
        QTest::newRow("winst") << "P" << 1 << 1 << "drie" << "Ongeldige waarde voor Punten voor Winst";
        QTest::newRow("remise") << "P" << 1 << 2 << "" << "Ongeldige waarde voor Punten voor Remise";
        QTest::newRow("verlies half") << "P" << 1 << 3 << "0,5" << "Ongeldige waarde voor Punten voor Verlies";
        QTest::newRow("afwezig") << "P" << 1 << 4 << "1.5" << "Ongeldige waarde voor Punten voor Afwezig";
    }
    void afwijzingen() {
        QFETCH(QString, grid);
        QFETCH(int, kolom);
        QFETCH(int, rij);
        QFETCH(QString, waarde);
        QFETCH(QString, melding);
        EventGegevens e;
        nieuwEvent(e);
        // The grid is picked by letter: T for tournaments, C for categories, and anything else for
        // points.
        TekstTabel& t = grid == "T" ? e.sgInstellingenToernooien
                        : grid == "C" ? e.sgInstellingenCategorieen
                                      : e.sgInstellingenPunten;
        t.setCells(kolom, rij, waarde);
        // The first tournament name is always filled in, so only the tested cell is invalid. When
        // the tested cell is that name itself, the tested value is written back instead.
        e.sgInstellingenToernooien.setCells(1, 1, grid == "T" && kolom == 1 ? waarde : "Nieuwe naam");
        ScriptDialogen dlg;
        QVERIFY(!AccepteerInstellingen(e, dlg));
        QCOMPARE(dlg.getoond, QStringList{melding});
        // Nothing but the categories is stored before the points are accepted.
        QCOMPARE(e.Toernooien[1].Naam, QString("Toernooi 1"));
        QCOMPARE(e.Nronden, 7);
    }

    void categorieenBlijvenBijLatereAfwijzing() {
        EventGegevens e;
        nieuwEvent(e);
        e.sgInstellingenCategorieen.setCells(1, 1, "Groot!");
        e.sgInstellingenPunten.setCells(1, 1, "??");
        ScriptDialogen dlg;
        QVERIFY(!AccepteerInstellingen(e, dlg));
        QCOMPARE(e.Categorieen[1].Naam, QString("Groot!"));
        // Categories are stored before the points are read. A rejected point value therefore
        // leaves the new category name in place, while Pwinst keeps its default of 6.
        QCOMPARE(e.Pwinst, 6);
    }

    void aanvaarden() {
        EventGegevens e;
        nieuwEvent(e);
        TekstTabel& t = e.sgInstellingenToernooien;
        t.setCells(3, 1, "5");
        t.setCells(3, 2, "8");  // other rows' rounds are overwritten by row 1's
        t.setCells(5, 2, "");   // an empty file name gets the tournament name
        t.setCells(1, 3, "");   // row 3 empty: row 4 is not taken
        t.setCells(1, 4, "Vierde");
        e.sgInstellingenPunten.setCells(1, 1, "1,25");
        e.sgInstellingenPunten.setCells(1, 2, "0,5");
        e.weergave.eInstellingenEvent = "Kampioenschap 2026";
        ScriptDialogen dlg;
        QVERIFY(AccepteerInstellingen(e, dlg));
        QCOMPARE(dlg.getoond, QStringList{});
        // Row 3 is empty, so only rows 1 and 2 count, and rounds come from row 1. The win of 1,25
        // doubles to 2,5 and rounds to the even 2. The draw of 0,5 doubles to 1.
        QCOMPARE(e.Ntoernooien, 2);
        QCOMPARE(e.Nronden, 5);
        QCOMPARE(t.Cells(3, 2), QString("5"));
        // The empty file name is filled with the tournament name plus ".smw", both in the grid and
        // in the Event.
        QCOMPARE(t.Cells(5, 2), QString("Toernooi 2.smw"));
        QCOMPARE(e.Toernooien[2].SMWbestand, QString("Toernooi 2.smw"));
        QCOMPARE(e.Pwinst, 2);
        QCOMPARE(e.Premise, 1);
        QCOMPARE(e.Event.Naam, QString("Kampioenschap 2026"));
        // With the combo box left as created, Schoolgenoten ends up as "Nooit".
        QCOMPARE(e.Event.Schoolgenoten, QString("Nooit"));
        QVERIFY(!e.CategorieGewijzigd);
    }

    void opschonenEnGewijzigd() {
        EventGegevens e;
        nieuwEvent(e);
        e.sgInstellingenCategorieen.setCells(0, 4, "XK");
        e.sgInstellingenCategorieen.setCells(1, 5, "Rest");
        ScriptDialogen dlg;
        QVERIFY(AccepteerInstellingen(e, dlg));
        // Partly filled rows beyond the category count are cleared and reported in one message,
        // and the accept still succeeds.
        QCOMPARE(dlg.getoond, QStringList{"Categorieëntabel is opgeschoond"});
        QCOMPARE(e.sgInstellingenCategorieen.Cells(0, 4), QString());
        QVERIFY(!e.CategorieGewijzigd);

        // A loaded Event with 2 categories while the list still says 3
        e.Ncategorieen = 2;
        QVERIFY(AccepteerInstellingen(e, dlg));
        // CategorieGewijzigd is set because the accepted count of 3 differs from the 2 the Event
        // held before.
        QVERIFY(e.CategorieGewijzigd);
        QCOMPARE(e.Ncategorieen, 3);
    }

    void defaultsMetVijfGekozen() {
        EventGegevens e;
        nieuwEvent(e);
        e.weergave.cbInstellingenCategorie.ItemIndex = 4;
        cbInstellingenCategorieChange(e);
        // DefaultInstellingen keeps the list choice of five but resets the grid to three
        // categories. The next accept therefore finds too few names for five rows.
        DefaultInstellingen(e);
        QCOMPARE(e.weergave.cbInstellingenCategorie.ItemIndex, 4);
        QCOMPARE(e.Ncategorieen, 3);
        ScriptDialogen dlg;
        QVERIFY(!AccepteerInstellingen(e, dlg));
        QCOMPARE(dlg.getoond, QStringList{"Er zijn te weinig categorienamen ingevuld"});
    }

    void sevillaVraag_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("aanvaard");
        QTest::newRow("ja") << mrYes << true;
        QTest::newRow("nee") << mrNo << false;
        QTest::newRow("gesloten") << mrCancel << false;
    }
    void sevillaVraag() {
        QFETCH(int, antwoord);
        QFETCH(bool, aanvaard);
        EventGegevens e;
        nieuwEvent(e);
        // Index 1 of the program list triggers a confirmation question, and the queued button
        // answers it.
        e.weergave.cbInstellingenProgramma.ItemIndex = 1;
        e.weergave.cbInstellingenSchoolgenoten.ItemIndex = 3; // "Vanaf ronde 5"
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(antwoord);
        QCOMPARE(AccepteerInstellingen(e, dlg), aanvaard);
        // The question is asked exactly once whatever the answer. Only Yes stores the program and
        // the school-mates choice; No and closing the dialog leave both unchanged.
        QCOMPARE(dlg.vragen.size(), 1);
        QCOMPARE(dlg.vragen[0].tekst, QString("Er is gekozen voor Sevilla als indelingsprogramma,\n"
                                              "Tervalindo biedt hiervoor slechts beperkte ondersteuning.\n"
                                              "Desondanks hiervoor kiezen?"));
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(dlg.vragen[0].titel, QString());
        QCOMPARE(dlg.vragen[0].type, DlgType::Bevestiging);
        QCOMPARE(e.Event.Indelingsprogramma, QString(aanvaard ? "Sevilla" : "SwissMaster"));
        QCOMPARE(e.Event.Schoolgenoten, QString(aanvaard ? "Vanaf ronde 5" : ""));
    }

    // Fewer rounds drop results: only after a question that names the rounds, and "Nee" stores nothing.
    void rondenMetUitslagVervallen_data() {
        QTest::addColumn<QString>("ronden");
        QTest::addColumn<QStringList>("uitslagen");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<bool>("aanvaard");
        // The ninth entry is "-", which still counts as a result, so rounds 8 and 9 both hold
        // content.
        const QStringList negen{"1", "1", "0", "½", "1", "0", "1", "½", "-"};
        QTest::newRow("twee ronden, ja") << "7" << negen << mrYes
                                         << "Bij 7 ronden vervallen de uitslagen van ronden 8 en 9.\n"
                                            "Toch het aantal ronden wijzigen?"
                                         << true;
        QTest::newRow("twee ronden, nee") << "7" << negen << mrNo
                                          << "Bij 7 ronden vervallen de uitslagen van ronden 8 en 9.\n"
                                             "Toch het aantal ronden wijzigen?"
                                          << false;
        QTest::newRow("drie ronden, gesloten")
            << "5" << QStringList{"1", "1", "1", "1", "1", "1", "1", "1"} << mrCancel
            << "Bij 5 ronden vervallen de uitslagen van ronden 6, 7 en 8.\n"
               "Toch het aantal ronden wijzigen?"
            << false;
        QTest::newRow("een ronde")
            << "8" << negen << mrYes
            << "Bij 8 ronden vervallen de uitslagen van ronde 9.\nToch het aantal ronden wijzigen?" << true;
        // Only dropped rounds that hold a result trigger the question. With two results, cutting
        // rounds 8 and 9 happens silently, so no answer is queued.
        QTest::newRow("lege ronden vervallen zonder vraag")
            << "7" << QStringList{"1", "0"} << 0 << QString() << true;
    }
    void rondenMetUitslagVervallen() {
        QFETCH(QString, ronden);
        QFETCH(QStringList, uitslagen);
        QFETCH(int, antwoord);
        QFETCH(QString, vraag);
        QFETCH(bool, aanvaard);
        EventGegevens e;
        nieuwEvent(e);
        // The first accept uses 9 rounds and the layout is built, so the score table has nine
        // result columns before the player row is filled.
        e.sgInstellingenToernooien.setCells(3, 1, "9");
        ScriptDialogen dlg;
        QVERIFY(AccepteerInstellingen(e, dlg));
        VerwerkInstellingenInLayout(e);
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1", uitslagen}});

        e.sgInstellingenToernooien.setCells(3, 1, ronden);
        e.weergave.eInstellingenEvent = "Nieuwe naam";
        e.weergave.cbInstellingenCategorie.ItemIndex = 1; // 2 categories: stored only when accepted
        cbInstellingenCategorieChange(e);
        // Ncategorieen is set back to 3 after the handler set it to 2. This lets the test see
        // whether the accept stores the 2 or leaves the old count.
        e.Ncategorieen = 3;
        if (antwoord) dlg.knoppen.enqueue(antwoord);
        QCOMPARE(AccepteerInstellingen(e, dlg), aanvaard);
        QCOMPARE(Vragen(dlg), vraag.isEmpty() ? QStringList{} : QStringList{vraag});
        // A refusal aborts the whole accept: rounds, category count and Event name all keep their
        // earlier values.
        QCOMPARE(e.Nronden, aanvaard ? ronden.toInt() : 9);
        QCOMPARE(e.Ncategorieen, aanvaard ? 2 : 3);
        QCOMPARE(e.Event.Naam, QString(aanvaard ? "Nieuwe naam" : "QT 678 in 2020 (defaultwaarden)"));
        // The round 9 cell is compared with the input in every case, so accepting alone does not
        // clear it. QList::value gives an empty string when fewer than nine results were given.
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(9), 1), uitslagen.value(8));
    }

    // "Kies defaultwaarden voor alles" asks first when the Event has players.
    void defaultwaardenKnop_data() {
        QTest::addColumn<bool>("spelers");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("vervangen");
        QTest::newRow("zonder spelers") << false << 0 << true;
        QTest::newRow("met spelers, ja") << true << mrYes << true;
        QTest::newRow("met spelers, nee") << true << mrNo << false;
        QTest::newRow("met spelers, gesloten") << true << mrCancel << false;
    }
    void defaultwaardenKnop() {
        QFETCH(bool, spelers);
        QFETCH(int, antwoord);
        QFETCH(bool, vervangen);
        EventGegevens e;
        nieuwEvent(e);
        e.sgInstellingenToernooien.setCells(1, 1, "Groep 3");
        e.weergave.eInstellingenEvent = "Schoolschaak Utrecht";
        ScriptDialogen dlg;
        QVERIFY(AccepteerInstellingen(e, dlg));
        // A player in a later row counts too.
        if (spelers) VulScoretabel(e, {{}, {"1", "Anna", "V", "T1", "1"}});
        if (antwoord) dlg.knoppen.enqueue(antwoord);
        // The question comes only when the table has a player. Without one, the defaults replace
        // the settings at once.
        bInstellingenDefaultClick(e, dlg);
        QCOMPARE(Vragen(dlg),
                 spelers ? QStringList{"Huidige Event-instellingen vervangen door de standaardwaarden?"}
                         : QStringList{});
        if (spelers) QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(e.Event.Naam,
                 QString(vervangen ? "QT 678 in 2020 (defaultwaarden)" : "Schoolschaak Utrecht"));
        QCOMPARE(e.Toernooien[1].Naam, QString(vervangen ? "Toernooi 1" : "Groep 3"));
        // Refusing keeps the stored tournament name and the grid cell alike.
        QCOMPARE(e.sgInstellingenToernooien.Cells(1, 1), QString(vervangen ? "Toernooi 1" : "Groep 3"));
    }

    void zonderSelectieBlijftVorigeWaarde() {
        EventGegevens e;
        nieuwEvent(e);
        e.Event.Schoolgenoten = "Vanaf ronde 2";
        // An index of -1 counts as no choice: the program, the school-mates setting and the
        // category count keep their earlier values.
        e.weergave.cbInstellingenProgramma.ItemIndex = -1;
        e.weergave.cbInstellingenSchoolgenoten.ItemIndex = -1;
        e.weergave.cbInstellingenCategorie.ItemIndex = -1;
        ScriptDialogen dlg;
        QVERIFY(AccepteerInstellingen(e, dlg));
        QCOMPARE(e.Event.Indelingsprogramma, QString("SwissMaster"));
        QCOMPARE(e.Event.Schoolgenoten, QString("Vanaf ronde 2"));
        QCOMPARE(e.Ncategorieen, 3);
    }
};

TERVALINDO_TEST(TestInstellingen)
#include "tst_instellingen.moc"
