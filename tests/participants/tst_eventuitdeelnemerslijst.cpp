/*
 * Tests how a participant list table becomes event data: player records, tournament and lot number
 * assignment, school numbers and categories, the score table rebuilt from the list, name lookup
 * and adding one participant. Each test builds a fresh event with EventAanmaken, fills the
 * participant table (sometimes also the score table) through helpers, runs one or two functions
 * under test and compares records and table cells. Where these tests call both
 * BepaalDeelnemersUitDeelnemerslijst and ToernooienEnLotnrsToewijzen, they call them in that
 * order. Several tests check how far a function got before it threw TervalindoFout, because table
 * rows written before the throw stay written.
 */
#include "DeelnemerHulp.h"
#include "DeelnemerToevoegen.h"
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "Toewijzen.h"

#include <QTest>

namespace {

// The score table's later columns come after the round columns, so Kol::Schoolnaam, Kol::Cat and
// Kol::PuntenTotaal take this count to find them.
constexpr int N = 7; // the default number of rounds

// n participants of one school, in tournament trn.
QList<QStringList> School(const QString& naam, int n, const QString& trn = "3A") {
    QList<QStringList> rijen;
    // Rows follow the list's column order: ID, name, gender, group, tournament, lot, school,
    // school number, category; School("Groot", 2) gives IDs G1 and G2, names "Groot 1" and "Groot
    // 2", lots 1 and 2, and school number 77 on every row.
    for (int i = 1; i <= n; ++i)
        rijen << QStringList{naam.left(1) + QString::number(i),
                             naam + " " + QString::number(i),
                             "M",
                             "4",
                             trn,
                             QString::number(i),
                             naam,
                             "77",
                             "X"};
    return rijen;
}

} // namespace

// QTest calls init before each test function, so every test starts with the Dutch locale set.
class TestEventUitDeelnemerslijst : public QObject {
    Q_OBJECT
private slots:
    void init() { ZetNederlandseLocale(); }

    void deelnemersUitLijst() {
        EventGegevens e;
        EventAanmaken(e);
        // The rows test lenient parsing: the non-numeric group "vijf" and lot "12a" become 0, the
        // school number " 17" is read as 17, and the empty third row still yields a player.
        VulDeelnemerslijst(e, {{"24040001", "Anna", "V", "3", "T2", "7", "De Wissel", "2404", "M"},
                               {"x", "Bert", "M", "vijf", "Toernooi 3", "12a", "Het Anker", " 17", "K"},
                               {},
                               {"9", "Cor", "M", "4", "3a", "2", "", "", ""}});
        BepaalDeelnemersUitDeelnemerslijst(e);
        // Spelers is indexed from 1, matching the list's data rows.
        const TSpeler& a = e.Spelers[1];
        QCOMPARE(a.IDstr, QString("24040001"));
        QCOMPARE(a.MV, QString("V"));
        QCOMPARE(a.Groep, 3);
        QCOMPARE(a.Tnr, 2);
        QCOMPARE(a.Lotnr, 7);
        // Dnr is Tnr * 100 + Lotnr: 2 * 100 + 7 = 207; for Bert a lot of 0 gives 3 * 100 + 0 =
        // 300.
        QCOMPARE(a.Dnr, 207);
        QCOMPARE(a.School, QString("De Wissel"));
        QCOMPARE(a.Snr, 2404);
        QCOMPARE(a.Cat, QString("M"));
        const TSpeler& b = e.Spelers[2];
        QCOMPARE(b.Groep, 0);
        QCOMPARE(b.Tnr, 3); // found by name
        QCOMPARE(b.Lotnr, 0);
        QCOMPARE(b.Snr, 17);
        QCOMPARE(b.Dnr, 300);
        QCOMPARE(e.Spelers[3].Naam, QString()); // an empty row gets an entry too
        QCOMPARE(e.Spelers[4].Tnr, 0);          // "3a" is no abbreviation: exact comparison
    }

    void toernooienEnLotnummers() {
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"1", "A", "M", "3", ""},
                               {"2", "B", "M", "4", "T1", "9"},
                               {"3", "C", "M", "3", ""},
                               {"4", "D", "M", "5", ""},
                               {"5", "E", "M", "1", "T3", "1"},
                               {"6", "F", "M", "6", "Toernooi 2", ""},
                               {"7", "G", "M", "2", ""}});
        BepaalDeelnemersUitDeelnemerslijst(e);
        ToernooienEnLotnrsToewijzen(e);
        const TekstTabel& dl = e.sgDeelnemers;
        // Every row gets a tournament and lot number, even rows 2 and 5 that named one; lots count
        // per tournament in row order, so the four GR3 rows (1, 3, 5, 7) get 1 to 4 and the two
        // GR4 rows get 1 and 2.
        QCOMPARE(Kolom(dl, DlKol::TRN, 7), QString("GR3|GR4|GR3|GR5|GR3|GR4|GR3"));
        QCOMPARE(Kolom(dl, DlKol::LOT, 7), QString("1|1|2|1|3|2|4"));
        QCOMPARE(e.Spelers[6].Tnr, 2);
        QCOMPARE(e.Spelers[6].Lotnr, 2);
        QCOMPARE(e.Spelers[5].Dnr, 301); // Dnr is left for the import to derive again
        // The tournament records take the assigned abbreviations but keep their names, so
        // tournament 1 is "Toernooi 1" with abbreviation GR3.
        QCOMPARE(e.Toernooien[1].Afk, QString("GR3"));
        QCOMPARE(e.Toernooien[1].Naam, QString("Toernooi 1"));
        QCOMPARE(e.Toernooien[3].Afk, QString("GR5"));
    }

    // Lot numbers stay below 100, or a player's key Tnr * 100 + Lotnr would name a player of the next
    // tournament.
    void honderdsteLotnummer_data() {
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("toegewezen") << true;
        QTest::newRow("uit de lijst") << false;
    }
    // Both paths throw at the hundredth player, but automatic assignment leaves row 100's lot cell
    // empty, while the list path keeps the "100" that was read.
    void honderdsteLotnummer() {
        QFETCH(bool, automatisch);
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> rijen;
        for (int i = 1; i <= 100; ++i)
            rijen << QStringList{QString::number(i),      "Speler " + QString::number(i),       "M", "4",
                                 automatisch ? "" : "T2", automatisch ? "" : QString::number(i)};
        VulDeelnemerslijst(e, rijen);
        try {
            BepaalDeelnemersUitDeelnemerslijst(e);
            // Without automatic assignment all 100 rows name T2 with lots 1 to 100, so the read
            // step itself must throw.
            if (automatisch) ToernooienEnLotnrsToewijzen(e);
            QFAIL("geen fout");
        } catch (const TervalindoFout& fout) {
            // The message names the tournament by the abbreviation it has at that point: GR4 after
            // assignment for group 4, T2 as given in the list.
            QCOMPARE(QString::fromStdString(fout.what()),
                     QString(automatisch ? "Meer dan 99 spelers in toernooi GR4"
                                         : "Meer dan 99 spelers in toernooi T2"));
        }
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::LOT, 100), QString(automatisch ? "" : "100"));
    }

    void lotnummerUitBestandZonderOverloop_data() {
        QTest::addColumn<QString>("lot");
        QTest::addColumn<int>("dnr");
        QTest::addColumn<QString>("lijstLot");
        QTest::newRow("gewoon") << "7" << 207 << "7";
        QTest::newRow("99") << "99" << 299 << "99";
        QTest::newRow("100") << "100" << -1 << "100";
        QTest::newRow("grootste getal") << "2147483647" << -1 << "2147483647";
        QTest::newRow("negatief") << "-3" << -1 << "-3";
    }
    // Importing from the score table: lots 7 and 99 in T2 give Dnr 207 and 299, while 100, the
    // largest int and -3 all give Dnr -1, and in every case the list's lot cell keeps the text as
    // read.
    void lotnummerUitBestandZonderOverloop() {
        QFETCH(QString, lot);
        QFETCH(int, dnr);
        QFETCH(QString, lijstLot);
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"1", "Anna", "V", "T2", lot}});
        BepaalDeelnemersUitDatabase(e, true);
        QCOMPARE(e.Spelers[1].Dnr, dnr);
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::LOT, 1), lijstLot);
    }

    void groepZonderToernooi() {
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(
            e, {{"1", "A", "M", "3", ""}, {"2", "B", "M", "7", "8A", ""}, {"3", "C", "M", "4", ""}});
        BepaalDeelnemersUitDeelnemerslijst(e);
        // The throw comes at row 2, the group 7 row: row 1 already has GR3 and lot 1, row 2 keeps
        // its given 8A and no lot, and row 3 is not reached.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, ToernooienEnLotnrsToewijzen(e));
        // The rows before the participant without a tournament are done, the rest untouched.
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::TRN, 3), QString("GR3|8A|"));
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::LOT, 3), QString("1||"));
    }

    void schoolnummers() {
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"1", "A", "", "", "", "", "De Wissel", "2404"},
                               {"2", "B", "", "", "", "", "Het Anker", ""},
                               {"", "", "", "", "", "", "Zonder naam", "5"},
                               {"3", "C", "", "", "", "", "De Wissel", "9"},
                               {"4", "D", "", "", "", "", "Sint Jan", ""}});
        // Schools are numbered by first appearance: De Wissel 1, Het Anker 2, Sint Jan 3, whatever
        // number the list gave; the row without a player name keeps its 5 and is not counted, so
        // Sint Jan gets 3, not 4.
        SchoolnrsToewijzen(e);
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::Snr, 5), QString("1|2|5|1|3"));
        // The player records get the same numbers as the table cells.
        QCOMPARE(e.Spelers[4].Snr, 1);
        QCOMPARE(e.Spelers[5].Snr, 3);
    }

    void teVeelScholenVoorNummers() {
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> rijen;
        for (int s = 1; s <= 51; ++s)
            rijen << QStringList{QString::number(s), "P", "", "", "", "", "S" + QString::number(s)};
        VulDeelnemerslijst(e, rijen);
        // Numbers up to 50 are written before the throw; the 51st school's cell stays empty.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, SchoolnrsToewijzen(e));
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Snr, 50), QString("50"));
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Snr, 51), QString());
    }

    void scholenMetCategorieen() {
        EventGegevens e;
        EventAanmaken(e);
        // Column 0, row 6 of the schools grid gets an old value that must survive the rebuild.
        e.sgScholen.setCells(0, 6, "oud");
        QList<QStringList> rijen =
            School("Groot", 20) + School("Middel", 14) + School("Klein", 9) + School("Reus", 21);
        // Only Groot's first row number counts, so 2405 on its second row is ignored.
        rijen[0][DlKol::Snr] = "2404";
        rijen[1][DlKol::Snr] = "2405";
        rijen << QStringList{"", "", "", "", "", "", "Klein", "", "oud"}; // a row without a name
        VulDeelnemerslijst(e, rijen);
        BepaalScholenUitDeelnemerslijst(e);

        QCOMPARE(e.Nscholen, 4);
        QCOMPARE(e.Scholen[1].Snr, 2404); // from the school's first row
        QCOMPARE(e.Scholen[1].Nspelers, 20);
        QStringList cats;
        for (int s = 1; s <= 4; ++s)
            cats << e.Scholen[s].Cat;
        QCOMPARE(cats, (QStringList{"G", "M", "K", ""}));
        const TekstTabel& dl = e.sgDeelnemers;
        // Each list row gets its school's category; row 65 is the nameless Klein row, whose "oud"
        // is replaced by K.
        QCOMPARE(dl.Cells(DlKol::Cat, 1), QString("G"));
        QCOMPARE(dl.Cells(DlKol::Cat, 21), QString("M"));
        QCOMPARE(dl.Cells(DlKol::Cat, 43), QString("K"));
        QCOMPARE(dl.Cells(DlKol::Cat, 44), QString());
        QCOMPARE(dl.Cells(DlKol::Cat, 65), QString("K")); // also rows without a name
        // A schools grid row holds name, school number, player count and category.
        QCOMPARE(Rij(e.sgScholen, 2), (QStringList{"Middel", "77", "14", "M"}));
        QCOMPARE(Rij(e.sgScholen, 4), (QStringList{"Reus", "77", "21", ""}));
        QCOMPARE(e.sgScholen.Cells(0, 6), QString("oud")); // rows after the schools are not cleared
        // With four schools the grid still has 27 rows.
        QCOMPARE(e.sgScholen.RowCount(), 27);
        QVERIFY(e.weergave.panelen.pScholen);
        // The school chooser lists "Alle scholen" first, then the schools in order of first
        // appearance, with the first entry selected.
        QCOMPARE(e.weergave.cbKiesSchool.Items,
                 (QStringList{"Alle scholen", "Groot", "Middel", "Klein", "Reus"}));
        QCOMPARE(e.weergave.cbKiesSchool.ItemIndex, 0);
    }

    void scholengridGroeit() {
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> rijen;
        for (int s = 1; s <= 30; ++s)
            rijen += School("School " + QString::number(s), 1);
        VulDeelnemerslijst(e, rijen);
        BepaalScholenUitDeelnemerslijst(e);
        // With 30 schools the grid grows to 32 rows, and row 30 holds the last school.
        QCOMPARE(e.sgScholen.RowCount(), 32);
        QCOMPARE(e.sgScholen.Cells(0, 30), QString("School 30"));
    }

    void teVeelScholen() {
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> rijen;
        for (int s = 1; s <= 51; ++s)
            rijen += School("S" + QString::number(s), 1);
        VulDeelnemerslijst(e, rijen);
        // Fifty-one schools, one player each, exceed the school limit also checked by
        // teVeelScholenVoorNummers.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, BepaalScholenUitDeelnemerslijst(e));
    }

    void scoretabelUitLijst() {
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"11", "Anna", "V", "5", "3A", "1", "De Wissel", "2404", "M"},
                               {"12", "Bert", "M", "5", "3A", "2", "De Wissel", "2404", "M"},
                               {"21", "Cor", "M", "6", "3B", "1", "Het Anker", "7", "K"}});
        VulDatabaseUitDeelnemerslijst(e);
        const TekstTabel& db = e.sgDatabase;
        // Each tournament's players are followed by an empty row, giving Anna, Bert, blank, Cor,
        // blank below row 0.
        QCOMPARE(db.RowCount(), 6);
        QCOMPARE(Kolom(db, Kol::Deelnemer), QString("Anna|Bert||Cor|"));
        QStringList rij4 = Rij(db, 4);
        QCOMPARE(rij4.mid(0, 5), (QStringList{"21", "Cor", "M", "3B", "1"}));
        // Besides these five cells and the school name, number and category, Cor's row has nothing
        // written.
        QCOMPARE(rij4.mid(Kol::Schoolnaam(N), 3), (QStringList{"Het Anker", "7", "K"}));
        rij4.remove(Kol::Schoolnaam(N), 3);
        rij4.remove(0, 5);
        QCOMPARE(rij4.join(QString()), QString()); // GRP is not copied; no other cell is written
    }

    void spelgegevensBlijvenBijDeSpeler() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"11", "Anna", "V", "3A", "1", {"1", "½"}, "De Wissel", "2404", "M", "5"},
                          {"12", "Bert", "M", "3A", "2", {"0", "½"}, "De Wissel", "2404", "M", "3"},
                          {"13", "Cor", "M", "3A", "3", {"1", "1"}, "Het Anker", "7", "K", "6"},
                          {"14", "Dirk", "M", "3A", "4", {"0", "0"}, "Het Anker", "7", "K", "2"}});
        // Bert's row is hidden before the rebuild; afterwards every row must be visible again.
        e.sgDatabase.setRowHeight(2, -1); // filtered out
        // The list in another order, Dirk gone, Eva new and in another tournament.
        VulDeelnemerslijst(e, {{"13", "Cor", "M", "", "3A", "1", "Het Anker", "7", "G"},
                               {"11", "Anna", "V", "", "3A", "2", "De Wissel", "2404", "G"},
                               {"12", "Bert", "M", "", "3A", "3", "De Wissel", "2404", "G"},
                               {"15", "Eva", "V", "", "3B", "1", "Het Anker", "7", "G"}});
        // The list reorders the players, drops Dirk and adds Eva in 3B, so each player's results
        // and total must follow the player to the new row.
        VulDatabaseUitDeelnemerslijst(e);
        const TekstTabel& db = e.sgDatabase;
        QCOMPARE(Kolom(db, Kol::Deelnemer), QString("Cor|Anna|Bert||Eva|"));
        // Cor moved from row 3 to row 1 and takes his 1 and 1 with him; Eva's new row and the
        // separator rows stay empty.
        QCOMPARE(Kolom(db, Kol::Resultaat(1)), QString("1|1|0|||"));
        QCOMPARE(Kolom(db, Kol::Resultaat(2)), QString("1|½|½|||"));
        QCOMPARE(Kolom(db, Kol::PuntenTotaal(N)), QString("6|5|3|||"));
        // The category comes from the list, so every player now shows G; Dirk's K is gone with
        // him.
        QCOMPARE(Kolom(db, Kol::Cat(N)), QString("G|G|G||G|"));
        for (int r = 1; r <= 5; ++r)
            QVERIFY(db.RowHeight(r) > 0);
    }

    void toernooienUitLijst() {
        EventGegevens e;
        EventAanmaken(e);
        // Rows with tournament "0" do not create a tournament, leaving only 3A and 3B.
        VulDeelnemerslijst(e, {{"1", "A", "", "", "0"},
                               {"2", "B", "", "", "0"},
                               {"3", "C", "", "", "3A"},
                               {"4", "D", "", "", "3A"},
                               {"5", "E", "", "", "3B"}});
        e.weergave.panelen.pScholen = true;
        // The schools panel is switched on beforehand so the test can see it replaced by the event
        // settings panel.
        VulEventUitDeelnemerslijst(e);
        QCOMPARE(e.Ntoernooien, 2);
        QCOMPARE(e.Toernooien[1].Naam, QString("Toernooi 3A"));
        QCOMPARE(e.Toernooien[2].Afk, QString("3B"));
        QCOMPARE(e.Toernooien[2].SMWbestand, QString("3B.smw"));
        QCOMPARE(e.Toernooien[2].Arbiter, QString("Arbiter 2"));
        QCOMPARE(Rij(e.sgInstellingenToernooien, 1),
                 (QStringList{"1", "Toernooi 3A", "3A", "7", "Arbiter 1", "3A.smw"}));
        QCOMPARE(Rij(e.sgInstellingenToernooien, 2),
                 (QStringList{"2", "Toernooi 3B", "3B", "7", "Arbiter 2", "3B.smw"}));
        // Rows after the new tournaments are emptied: accepting the settings must not bring back T3.
        QCOMPARE(Rij(e.sgInstellingenToernooien, 3), (QStringList{"3", "", "", "", "", ""}));
        QVERIFY(!e.weergave.panelen.pScholen);
        QVERIFY(e.weergave.panelen.pEventInstellingen);
    }

    void teVeelToernooien() {
        EventGegevens e;
        EventAanmaken(e);
        QList<QStringList> rijen;
        for (int t = 1; t <= 19; ++t)
            rijen << QStringList{QString::number(t), "P", "", "", "T" + QString::number(t)};
        VulDeelnemerslijst(e, rijen);
        // Nineteen distinct tournaments exceed the limit, but the first 18 are stored before the
        // throw.
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, VulEventUitDeelnemerslijst(e));
        QCOMPARE(e.Toernooien[18].Afk, QString("T18"));
    }

    void categoriewijziging() {
        EventGegevens e;
        EventAanmaken(e);
        VulScoretabel(e, {{"11", "Anna", "V", "T1", "1", {"1"}, "De Wissel", "2404", "G", "3"},
                          {"12", "Bert", "M", "T1", "2", {"0"}, "Het Anker", "7", "G", "1"}});
        VulDeelnemerslijst(e, {{"11", "Anna", "V", "0", "T1", "1", "De Wissel", "2404", "G"},
                               {"12", "Bert", "M", "0", "T1", "2", "Het Anker", "7", "G"}});
        e.Ncategorieen = 2;
        e.Categorieen[1] = {"G", "Groot", 20, 15};
        e.Categorieen[2] = {"K", "Klein", 9, 5};
        // With these two categories both one-player schools move to K; in the score table only the
        // category column changes, results and totals stay.
        CategoriewijzigingDoorvoeren(e);
        QCOMPARE(Kolom(e.sgDatabase, Kol::Cat(N)), QString("K|K|"));
        QCOMPARE(Kolom(e.sgDatabase, Kol::Resultaat(1)), QString("1|0|"));
        QCOMPARE(Kolom(e.sgDatabase, Kol::PuntenTotaal(N)), QString("3|1|"));
        QCOMPARE(e.Scholen[2].Cat, QString("K"));
    }

    void spelerZoekenOpNaam_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("rij");
        // The stored name is longer than 25 characters; a search that agrees with it in its first
        // 25 characters finds row 2.
        QTest::newRow("afgekapt op 25 tekens") << "Maximiliaan van Oldenbarne" << 2;
        // Both the search text and the stored name " Anna de Vries" are trimmed before comparing.
        QTest::newRow("spaties eromheen") << "  Anna de Vries " << 1;
        // An empty search matches the first empty row, row 3, after the two filled rows.
        QTest::newRow("lege naam vindt de eerste lege rij") << "" << 3;
        // The comparison is case-sensitive; 0 means no row was found.
        QTest::newRow("hoofdletters tellen") << "anna de vries" << 0;
    }
    void spelerZoekenOpNaam() {
        QFETCH(QString, naam);
        QFETCH(int, rij);
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"1", " Anna de Vries"}, {"2", "Maximiliaan van Oldenbarnevelt"}});
        QCOMPARE(RijVanSpelerInDeelnemerslijst(e, naam), rij);
    }

    void deelnemerToevoegen_data() {
        QTest::addColumn<int>("schoolnr");
        QTest::addColumn<QStringList>("school");
        // The school is found by its number, not by the slot its last two digits would name.
        QTest::newRow("school met dat nummer") << 2407 << QStringList{"Het Anker", "2407", "M"};
        QTest::newRow("laatste cijfers boven 50") << 2451 << QStringList{"De Wissel", "2451", "K"};
        // An unknown number leaves the school name and category empty and writes 0 as the number.
        QTest::newRow("onbekend nummer") << 2412 << QStringList{"", "0", ""};
    }
    void deelnemerToevoegen() {
        QFETCH(int, schoolnr);
        QFETCH(QStringList, school);
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"1", "Anna"}});
        e.Nscholen = 2;
        e.Scholen[1] = TSchool{"Het Anker", "M", 2407};
        e.Scholen[2] = TSchool{"De Wissel", "K", 2451};
        e.Scholen[7] = TSchool{"Slot Zeven", "G", 7};
        e.Toernooien[2].Afk = "4B";
        e.DeelnemerBijImportToegevoegd = false;
        // The arguments are name, ID, school number, tournament 2 (abbreviation 4B) and lot 7.
        VoegSpelerToeInDeelnemerslijst(e, "Nieuwe Speler", 24070007, schoolnr, 2, 7);
        QCOMPARE(e.Ndeelnemers, 2);
        QCOMPARE(Rij(e.sgDeelnemers, 2),
                 (QStringList{"24070007", "Nieuwe Speler", "", "", "4B", "7"} + school));
        // The list grows to four rows for two participants.
        QCOMPARE(e.sgDeelnemers.RowCount(), 4);
        QVERIFY(e.DeelnemerBijImportToegevoegd);
    }

    void deelnemerToevoegenBuitenBereik_data() {
        QTest::addColumn<int>("schoolnr");
        QTest::addColumn<int>("toernooinr");
        QTest::newRow("toernooi 19") << 2412 << 19;
        QTest::newRow("negatief toernooi") << 2412 << -1;
    }
    void deelnemerToevoegenBuitenBereik() {
        QFETCH(int, schoolnr);
        QFETCH(int, toernooinr);
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"1", "Anna"}});
        QVERIFY_THROWS_EXCEPTION(TervalindoFout,
                                 VoegSpelerToeInDeelnemerslijst(e, "X", 1, schoolnr, toernooinr, 1));
        QCOMPARE(e.Ndeelnemers, 1);
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 2), QString());
    }
};

TERVALINDO_TEST(TestEventUitDeelnemerslijst)
#include "tst_eventuitdeelnemerslijst.moc"
