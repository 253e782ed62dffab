/*
 * Drives the participant-mutation dialog with scripted answers and checks how each choice changes
 * the score table that ScoretabelOpzetten builds from DrieToernooien. That table has Anna, Bram
 * and Cor in 3A, Dirk and Eva in 3B and Fien in 4A, with empty rows between the blocks. Each test
 * selects a grid row, opens the dialog through sgDatabaseDblClick and, inside the callback, calls
 * FormActivate, then makes a choice, then presses OK or Annuleren; Muteren wraps that order.
 * ScriptDialogen serves queued text answers (invoer) and button answers (knoppen), and records the
 * prompts (invoervragen) and shown texts (getoond) so tests can compare them afterwards.
 */
#include "DeelnemerMutatie.h"
#include "Dialogen.h"
#include "ScoretabelHulp.h"
#include "ScriptDialogen.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Opens the dialog on a row, lets keuzes work on it, and closes it with OK (or Annuleren).
void Muteren(EventGegevens& e, ScriptDialogen& dlg, int rij,
             const std::function<void(DeelnemerMutatie&)>& keuzes, bool ok = true) {
    // A new dialog object for every call, so nothing chosen in an earlier mutation is still set.
    DeelnemerMutatie m;
    // The double click works on the selected row, so Row must be set before it.
    e.sgDatabase.Row = rij;
    sgDatabaseDblClick(e, dlg, m, [&](DeelnemerMutatie& d) {
        // FormActivate fills the data text and the three combo lists that vullenEnTonen checks;
        // choices made before it would act on empty lists.
        d.FormActivate();
        keuzes(d);
        // ok picks the closing button; annulerenNaKeuzesLaatAllesStaan passes false to check that
        // Annuleren undoes every choice made in keuzes.
        if (ok)
            d.bMutatieOKClick();
        else
            d.bMutatieAnnulerenClick();
    });
}

// Selects Verplaatsen first, because the tournament combo only applies to that choice, then picks
// the entry by its text. For example, afk "4A" looks up "Toernooi 4A", which is index 2 in the
// list that vullenEnTonen expects.
void KiesToernooi(DeelnemerMutatie& m, ScriptDialogen& dlg, const QString& afk) {
    m.rgMutatieClick(DeelnemerMutatie::Verplaatsen, dlg);
    // indexOf gives -1 when the text is absent; the cast narrows the qsizetype result to the int
    // that ItemIndex holds.
    m.cbMutatieToernooi.ItemIndex = static_cast<int>(m.cbMutatieToernooi.Items.indexOf("Toernooi " + afk));
    // A failing QVERIFY here only returns from this helper, but QTest still records the failure
    // for the running test.
    QVERIFY(m.cbMutatieToernooi.ItemIndex >= 0);
    // Setting ItemIndex does not fire the change handler, so it is called by hand to apply the
    // move.
    m.cbMutatieToernooiChange();
}

} // namespace

// Every slot builds its own EventGegevens and ScriptDialogen, so no table state is shared between
// rows of test data.
class TestDeelnemerMutatie : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function and every data row, so each case starts with the Dutch
    // locale that the expected texts assume.
    void init() { ZetNederlandseLocale(); }

    void opentNietOpKopOfLegeRij_data() {
        QTest::addColumn<int>("rij");
        // Row 0 is the header row and row 4 is the empty row between 3A and 3B; on both, the
        // callback must never run.
        QTest::newRow("kopregel") << 0;
        QTest::newRow("lege rij") << 4;
    }
    void opentNietOpKopOfLegeRij() {
        QFETCH(int, rij);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        DeelnemerMutatie m;
        ScriptDialogen dlg;
        bool geopend = false;
        e.sgDatabase.Row = rij;
        // geopend only turns true if the dialog is actually shown.
        sgDatabaseDblClick(e, dlg, m, [&](DeelnemerMutatie&) { geopend = true; });
        QVERIFY(!geopend);
    }

    void vullenEnTonen_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("tekst");
        // Row 1 holds Anna (V, ID 24041001, school 2404, tournament 3A). The data text puts name
        // and gender, school number and name (two spaces apart), and tournament and lot on three
        // lines.
        QTest::newRow("V, 2404, 3A, lot 1")
            << 1 << "1"
            << "Anna (V), ID = 24041001\nSchool = 2404  De Klimop\nToernooi = 3A, Lotnr = 1";
        // A lot of 0 is shown as "?" rather than as a number.
        QTest::newRow("lot 0 toont ?")
            << 1 << "0"
            << "Anna (V), ID = 24041001\nSchool = 2404  De Klimop\nToernooi = 3A, Lotnr = ?";
        // Row 3 holds Cor from school 7; a lot cell that is not a number also shows "?".
        QTest::newRow("lot geen getal toont ?")
            << 3 << "drie"
            << "Cor (M), ID = 71001003\nSchool = 7  Het Anker\nToernooi = 3A, Lotnr = ?";
    }
    void vullenEnTonen() {
        QFETCH(int, rij);
        QFETCH(QString, lot);
        QFETCH(QString, tekst);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        // The lot cell is overwritten before the dialog opens, so the data text reflects the
        // changed value.
        e.sgDatabase.setCells(Kol::LOT, rij, lot);
        DeelnemerMutatie m;
        ScriptDialogen dlg;
        e.sgDatabase.Row = rij;
        sgDatabaseDblClick(e, dlg, m, [](DeelnemerMutatie& d) { d.FormActivate(); });
        QCOMPARE(m.lDeelnemerData, tekst);
        // The radio group starts at Geen, so no mutation is pending when the dialog opens.
        QCOMPARE(m.rgMutatie, int(DeelnemerMutatie::Geen));
        // The tournament list follows the table's block order, each entry prefixed with "Toernooi
        // ".
        QCOMPARE(m.cbMutatieToernooi.Items, (QStringList{"Toernooi 3A", "Toernooi 3B", "Toernooi 4A"}));
        QCOMPARE(m.cbMutatieSchool.Items, (QStringList{"2404  De Klimop", "7  Het Anker"}));
        QCOMPARE(m.cbMutatieLotnr.Items, (QStringList{"Onderaan toevoegen", "Een specifiek lotnr kiezen"}));
        // All three combos stay hidden until a mutation is chosen; schoolWijzigen checks that
        // choosing one makes only its own combo visible.
        QVERIFY(!m.cbMutatieSchoolZichtbaar && !m.cbMutatieToernooiZichtbaar && !m.cbMutatieLotnrZichtbaar);
        QCOMPARE(m.cbMutatieSchool.ItemIndex, -1);
    }

    // Runs without a score table by filling SpelerX directly. An MV of "?" drops the gender in
    // parentheses, and the school and tournament lines print Scholenlijst[0] and
    // Toernooienlijst[0] verbatim.
    void zonderGeslachtGeenHaakjes() {
        DeelnemerMutatie m;
        m.SpelerX.Naam = "Jip";
        m.SpelerX.MV = "?";
        m.SpelerX.IDstr = "12345678";
        m.Scholenlijst[0] = "  ";
        m.Toernooienlijst[0] = "0";
        m.ToonDataVanSpelerX();
        QCOMPARE(m.lDeelnemerData, QString("Jip, ID = 12345678\nSchool =   \nToernooi = 0, Lotnr = ?"));
    }

    // The answers are consumed in the order name, gender, ID; verwacht is ID|name|gender as read
    // from row 2 afterwards.
    void gegevensWijzigen_data() {
        QTest::addColumn<QStringList>("antwoorden");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("alles nieuw, v wordt V")
            << QStringList{"Bram Bos", "v", "24049999"} << "24049999|Bram Bos|V";
        QTest::newRow("lege naam, X en 7 tekens houden het oude")
            << QStringList{"", "X", "2404999"} << "24041002|Bram|M";
        QTest::newRow("9 tekens houden het oude ID")
            << QStringList{"Bram", "m", "240499999"} << "24041002|Bram|M";
    }
    void gegevensWijzigen() {
        QFETCH(QStringList, antwoorden);
        QFETCH(QString, verwacht);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        ScriptDialogen dlg;
        for (const QString& a : antwoorden)
            dlg.invoer.enqueue(a);
        // Row 2 is Bram (M, 24041002), whose values appear as the prompt defaults below.
        Muteren(e, dlg, 2,
                [&](DeelnemerMutatie& m) { m.rgMutatieClick(DeelnemerMutatie::GegevensWijzigen, dlg); });
        // Exactly three prompts, each defaulting to the current value of its field.
        QCOMPARE(dlg.invoervragen.size(), 3);
        QCOMPARE(dlg.invoervragen[0].titel, QString("Naam wijzigen"));
        QCOMPARE(dlg.invoervragen[0].vraag, QString("Geef naam?"));
        QCOMPARE(dlg.invoervragen[0].standaard, QString("Bram"));
        QCOMPARE(dlg.invoervragen[1].titel, QString("Geslacht wijzigen"));
        QCOMPARE(dlg.invoervragen[1].vraag, QString("Geef geslacht (M/V)?"));
        QCOMPARE(dlg.invoervragen[1].standaard, QString("M"));
        QCOMPARE(dlg.invoervragen[2].titel, QString("ID wijzigen"));
        QCOMPARE(dlg.invoervragen[2].vraag, QString("Geef ID?"));
        QCOMPARE(dlg.invoervragen[2].standaard, QString("24041002"));
        const TekstTabel& db = e.sgDatabase;
        QCOMPARE(
            QStringList({db.Cells(Kol::ID, 2), db.Cells(Kol::Deelnemer, 2), db.Cells(Kol::MV, 2)}).join(u'|'),
            verwacht);
        // Nothing else moved.
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|2|3||1|2||1|"));
    }

    void verplaatsen_data() {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("naar");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QString>("trn");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QList<int>>("blokken"); // Rij1, RijN of the tournaments with players
        // Bram leaves 3A and is added after Fien in 4A with lot 2. Cor keeps lot 3, so the
        // remaining lots are not renumbered, and the row count stays the same. blokken lists Rij1
        // and RijN of each non-empty tournament.
        QTest::newRow("naar een later toernooi") << 2 << "4A"
                                                 << "Anna|Cor||Dirk|Eva||Fien|Bram|"
                                                 << "3A|3A||3B|3B||4A|4A|"
                                                 << "1|3||1|2||1|2|" << QList<int>{1, 2, 4, 5, 7, 8};
        // Fien joins 3A as lot 4. Tournament 4A is left without players, so only two blocks are
        // listed.
        QTest::newRow("naar een eerder toernooi") << 8 << "3A"
                                                  << "Anna|Bram|Cor|Fien||Dirk|Eva||"
                                                  << "3A|3A|3A|3A||3B|3B||"
                                                  << "1|2|3|4||1|2||" << QList<int>{1, 4, 6, 7};
        // Dirk moves to 4A, which leaves Eva alone in 3B with her old lot 2, so 3B becomes rows 5
        // to 5.
        QTest::newRow("naar het volgende toernooi") << 5 << "4A"
                                                    << "Anna|Bram|Cor||Eva||Fien|Dirk|"
                                                    << "3A|3A|3A||3B||4A|4A|"
                                                    << "1|2|3||2||1|2|" << QList<int>{1, 3, 5, 5, 7, 8};
        // Choosing Anna's own tournament moves no row; her lot becomes the block's player count,
        // 3.
        QTest::newRow("eigen toernooi: lot wordt het aantal, geen verplaatsing")
            << 1 << "3A"
            << "Anna|Bram|Cor||Dirk|Eva||Fien|"
            << "3A|3A|3A||3B|3B||4A|"
            << "3|2|3||1|2||1|" << QList<int>{1, 3, 5, 6, 8, 8};
    }
    void verplaatsen() {
        QFETCH(int, rij);
        QFETCH(QString, naar);
        QFETCH(QString, namen);
        QFETCH(QString, trn);
        QFETCH(QString, lot);
        QFETCH(QList<int>, blokken);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        // Results move with the row.
        rijen[rij - 1].resultaten = {"1", "½"};
        ScoretabelOpzetten(e, rijen);
        // The name is read before the move so that the player's new row can be found afterwards.
        const QString naam = e.sgDatabase.Cells(Kol::Deelnemer, rij);
        ScriptDialogen dlg;
        Muteren(e, dlg, rij, [&](DeelnemerMutatie& m) { KiesToernooi(m, dlg, naar); });
        QCOMPARE(Kolom(e, Kol::Deelnemer), namen);
        QCOMPARE(Kolom(e, Kol::TRN), trn);
        QCOMPARE(Kolom(e, Kol::LOT), lot);
        // Kolom starts at grid row 1, so the index in the split list plus one is the grid row.
        const int nieuw = static_cast<int>(Kolom(e, Kol::Deelnemer).split(u'|').indexOf(naam)) + 1;
        // The second result, "½", sits in the moved player's new row.
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(2), nieuw), QString("½"));
        // The selection keeps its row number even though the player now sits elsewhere.
        QCOMPARE(e.sgDatabase.Row, rij);
        QList<int> gevonden;
        // Tournaments without players are skipped, so an emptied block adds no pair to gevonden.
        for (int t = 1; t <= 3; ++t)
            if (e.Toernooien[t].Nspelers > 0) gevonden << e.Toernooien[t].Rij1 << e.Toernooien[t].RijN;
        QCOMPARE(gevonden, blokken);
        // A move asks no confirmation and shows no message.
        QVERIFY(dlg.getoond.isEmpty());
    }

    void specifiekLotnummer_data() {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("lot");
        // A numeric answer becomes the lot as typed.
        QTest::newRow("5") << "5"
                           << "5";
        // A non-numeric answer puts the player at the end: lot 2, after Fien's lot 1.
        QTest::newRow("geen getal: achteraan") << "vijf"
                                               << "2";
    }
    void specifiekLotnummer() {
        QFETCH(QString, antwoord);
        QFETCH(QString, lot);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        ScriptDialogen dlg;
        dlg.invoer.enqueue(antwoord);
        Muteren(e, dlg, 2, [&](DeelnemerMutatie& m) {
            KiesToernooi(m, dlg, "4A");
            // Choosing SpecifiekLotnr and calling the change handler is what triggers the "Lotnr
            // kiezen" prompt.
            m.cbMutatieLotnr.ItemIndex = DeelnemerMutatie::SpecifiekLotnr;
            m.cbMutatieLotnrChange(dlg);
        });
        QCOMPARE(dlg.invoervragen.size(), 1);
        QCOMPARE(dlg.invoervragen[0].titel, QString("Lotnr kiezen"));
        QCOMPARE(dlg.invoervragen[0].vraag, QString("Geef Lotnr?"));
        // The prompt's default is "0".
        QCOMPARE(dlg.invoervragen[0].standaard, QString("0"));
        // Bram moves to row 8 at the end of 4A, whatever lot he is given.
        QCOMPARE(Kolom(e, Kol::Deelnemer), QString("Anna|Cor||Dirk|Eva||Fien|Bram|"));
        QCOMPARE(e.sgDatabase.Cells(Kol::LOT, 8), lot);
        QCOMPARE(e.sgDatabase.Cells(Kol::TRN, 8), QString("4A"));
    }

    void schoolWijzigen_data() {
        QTest::addColumn<int>("school");
        QTest::addColumn<QString>("verwacht");
        // School index 1 is "7  Het Anker" in the combo order that vullenEnTonen checks; verwacht
        // is name|number|category.
        QTest::newRow("een nummer van een cijfer") << 1 << "Het Anker|7|K";
        // Index 0 is 2404 De Klimop, category G.
        QTest::newRow("vier cijfers") << 0 << "De Klimop|2404|G";
    }
    void schoolWijzigen() {
        QFETCH(int, school);
        QFETCH(QString, verwacht);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        ScriptDialogen dlg;
        Muteren(e, dlg, 5, [&](DeelnemerMutatie& m) {
            m.rgMutatieClick(DeelnemerMutatie::SchoolWijzigen, dlg);
            // Only the school combo becomes visible for this choice.
            QVERIFY(m.cbMutatieSchoolZichtbaar && !m.cbMutatieToernooiZichtbaar);
            m.cbMutatieSchool.ItemIndex = school;
            m.cbMutatieSchoolChange();
        });
        // The school columns are placed after the round columns, so their indices depend on
        // Nronden.
        const int N = e.Nronden;
        const TekstTabel& db = e.sgDatabase;
        QCOMPARE(
            QStringList({db.Cells(Kol::Schoolnaam(N), 5), db.Cells(Kol::Snr(N), 5), db.Cells(Kol::Cat(N), 5)})
                .join(u'|'),
            verwacht);
        // Row 5 is Dirk; a school change leaves his name and lot as they were.
        QCOMPARE(db.Cells(Kol::Deelnemer, 5), QString("Dirk"));
        QCOMPARE(db.Cells(Kol::LOT, 5), QString("1"));
    }

    void afmelden_data() {
        QTest::addColumn<QList<int>>("antwoorden");
        QTest::addColumn<QString>("resultaten");
        QTest::addColumn<QStringList>("vragen");
        // Eva (row 6) has results in rounds 1 and 2. Two Yes answers fill the remaining rounds 3
        // and 4 with "x".
        QTest::newRow("Ja en Ja") << QList<int>{mrYes, mrYes} << "1|½|x|x"
                                  << QStringList{"Speler afmelden?", "Speler definitief afmelden?"};
        QTest::newRow("Ja, dan niet definitief")
            << QList<int>{mrYes, mrNo} << "1|½||"
            << QStringList{"Speler afmelden?", "Speler definitief afmelden?"};
        // No to the first question skips the second one, and OK then changes nothing.
        QTest::newRow("Nee: gewoon OK") << QList<int>{mrNo} << "1|½||" << QStringList{"Speler afmelden?"};
    }
    void afmelden() {
        QFETCH(QList<int>, antwoorden);
        QFETCH(QString, resultaten);
        QFETCH(QStringList, vragen);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        rijen[5].resultaten = {"1", "½"};
        ScoretabelOpzetten(e, rijen);
        ScriptDialogen dlg;
        for (int a : antwoorden)
            dlg.knoppen.enqueue(a);
        Muteren(e, dlg, 6, [&](DeelnemerMutatie& m) { m.rgMutatieClick(DeelnemerMutatie::Afmelden, dlg); });
        QCOMPARE(dlg.getoond, vragen);
        QStringList cellen;
        for (int k = 1; k <= 4; ++k)
            cellen << e.sgDatabase.Cells(Kol::Resultaat(k), 6);
        QCOMPARE(cellen.join(u'|'), resultaten);
        // Withdrawal keeps the player's ID and row; the names column is unchanged too.
        QCOMPARE(e.sgDatabase.Cells(Kol::ID, 6), QString("24041005"));
        QCOMPARE(Kolom(e, Kol::Deelnemer), QString("Anna|Bram|Cor||Dirk|Eva||Fien|"));
    }

    // Answers for GegevensWijzigen and a move to 4A are both supplied before Annuleren.
    void annulerenNaKeuzesLaatAllesStaan() {
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        const QStringList voor = Afdruk(e.sgDatabase);
        ScriptDialogen dlg;
        // Three answers queued with <<, in the order name, gender, ID.
        dlg.invoer << QString("Ander") << QString("V") << QString("11112222");
        Muteren(
            e, dlg, 2,
            [&](DeelnemerMutatie& m) {
                m.rgMutatieClick(DeelnemerMutatie::GegevensWijzigen, dlg);
                KiesToernooi(m, dlg, "4A");
            },
            false);
        // Comparing the full printout shows that no cell was changed by the cancelled choices.
        QCOMPARE(Afdruk(e.sgDatabase), voor);
    }
};

TERVALINDO_TEST(TestDeelnemerMutatie)
#include "tst_deelnemermutatie.moc"
