/*
 * Checks how SorteerDeelnemers and SorteerScholen order the participant list and the schools table
 * for each sort key. The data slots feed rows, a key and the expected order; each run builds a
 * fresh Event, fills the table, sorts it, and compares one column joined with '|'. The cases cover
 * text versus numeric comparison, tie-breakers, upper before lower case, reversed ties, an empty
 * ID staying in place and unknown keys leaving the order unchanged. A last test maps sort-list
 * indexes to keys.
 */
#include "DeelnemerHulp.h"
#include "EventGegevens.h"
#include "Opstart.h"
#include "Sorteren.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Rows given as ID, DEELNEMER, TRN, LOT, SCHOOLNAAM, S-NR, CAT.
QList<QStringList> Deelnemers(const QList<QStringList>& kort) {
    // Expands each 7-field short row to the 9 columns of the participant list by inserting "M"
    // (M/V) and "4" (group) after the name. For example, {"1","Ada","3B",...} becomes
    // {"1","Ada","M","4","3B",...}.
    QList<QStringList> rijen;
    for (const QStringList& k : kort)
        rijen << QStringList{k[0], k[1], "M", "4", k[2], k[3], k[4], k[5], k[6]};
    return rijen;
}

// Fills rows 1..n with name, S-NR, #SPELERS and CAT, after shrinking the table to the header and
// growing it to n + 2 rows. With 3 schools, row 4 is the last row, which scholen() fills
// separately.
void VulScholen(EventGegevens& e, const QList<QStringList>& scholen) {
    TekstTabel& sg = e.sgScholen;
    sg.setRowCount(1);
    sg.setRowCount(static_cast<int>(scholen.size()) + 2);
    for (int r = 1; r <= scholen.size(); ++r)
        for (int k = 0; k < 4; ++k)
            sg.setCells(k, r, scholen[r - 1][k]);
}

} // namespace

class TestSorteren : public QObject {
    Q_OBJECT
private slots:
    void deelnemers_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QList<QStringList>>("rijen");
        QTest::addColumn<QString>("volgorde");

        const QList<QStringList> trn = Deelnemers({{"1", "Ada", "3B", "1", "S", "1", "G"},
                                                   {"2", "Bas", "3A", "10", "S", "1", "G"},
                                                   {"3", "Cas", "3A", "2", "S", "1", "G"},
                                                   {"4", "Dik", "3A", "100", "S", "1", "G"},
                                                   {"5", "Eef", "3A", "20", "S", "1", "G"}});
        // 3A sorts before 3B, and within 3A LOT orders as numbers 2, 10, 20, 100 (IDs 3, 2, 5, 4),
        // not as text.
        QTest::newRow("TRN dan LOT met voorloopnul") << "TRN" << trn << "3|2|4|5|1";
        // Text order: "10" < "2" < "9".
        QTest::newRow("ID als tekst") << "ID"
                                      << Deelnemers({{"9", "A", "", "", "", "", ""},
                                                     {"10", "B", "", "", "", "", ""},
                                                     {"2", "C", "", "", "", "", ""}})
                                      << "10|2|9";
        // "Anna" < "Bert" < "anna": capitals come first.
        QTest::newRow("hoofdletters voor kleine letters") << "DEELNEMER"
                                                          << Deelnemers({{"1", "anna", "", "", "", "", ""},
                                                                         {"2", "Bert", "", "", "", "", ""},
                                                                         {"3", "Anna", "", "", "", "", ""}})
                                                          << "3|2|1";
        // The two equal "Bep" rows come out as ID 2 before ID 1, reversed from input.
        QTest::newRow("gelijke sleutels wisselen van volgorde")
            << "DEELNEMER"
            << Deelnemers({{"1", "Bep", "", "", "", "", ""},
                           {"2", "Bep", "", "", "", "", ""},
                           {"3", "Ad", "", "", "", "", ""}})
            << "3|2|1";
        // "10" < "9" as text; the tie on "10" is broken by ID, 3 before 5.
        QTest::newRow("S-NR als tekst, dan ID") << "S-NR"
                                                << Deelnemers({{"7", "A", "", "", "X", "9", ""},
                                                               {"5", "B", "", "", "X", "10", ""},
                                                               {"3", "C", "", "", "X", "10", ""}})
                                                << "3|5|7";
        QTest::newRow("SCHOOLNAAM dan ID") << "SCHOOLNAAM"
                                           << Deelnemers({{"2", "A", "", "", "Wissel", "", ""},
                                                          {"3", "B", "", "", "Anker", "", ""},
                                                          {"1", "C", "", "", "Wissel", "", ""}})
                                           << "3|1|2";
        // "G" before "M"; within M, S-NR 1 before 2, then ID 2 before 4.
        QTest::newRow("CAT dan S-NR dan ID") << "CAT"
                                             << Deelnemers({{"4", "A", "", "", "", "2", "M"},
                                                            {"3", "B", "", "", "", "1", "M"},
                                                            {"2", "C", "", "", "", "2", "M"},
                                                            {"1", "D", "", "", "", "9", "G"}})
                                             << "1|3|2|4";
        // The row without an ID keeps position 2 while IDs 1, 2, 3 fill the other places.
        QTest::newRow("lege ID blijft staan") << "ID"
                                              << Deelnemers({{"3", "A", "", "", "", "", ""},
                                                             {"", "Zonder ID", "", "", "", "", ""},
                                                             {"1", "C", "", "", "", "", ""},
                                                             {"2", "D", "", "", "", "", ""}})
                                              << "1||2|3";
        // An unknown key leaves the TRN rows in their input order 1..5.
        QTest::newRow("onbekende sleutel") << "Schoolnr" << trn << "1|2|3|4|5";
    }
    void deelnemers() {
        QFETCH(QString, sleutel);
        QFETCH(QList<QStringList>, rijen);
        QFETCH(QString, volgorde);
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, rijen);
        SorteerDeelnemers(e, sleutel);
        // Joins the ID cells of the first rijen.size() data rows with '|', giving the form of the
        // volgorde strings.
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::ID, static_cast<int>(rijen.size())), volgorde);
    }

    // Whole rows move together with their row height: Bas's row height of -1 follows him from row
    // 1 to row 2.
    void deelnemersRijenBlijvenHeel() {
        EventGegevens e;
        EventAanmaken(e);
        VulDeelnemerslijst(e, {{"2", "Bas", "M", "5", "3A", "2", "Wissel", "7", "K"},
                               {"1", "Ada", "V", "4", "3A", "1", "Anker", "3", "G"}});
        e.sgDeelnemers.setRowHeight(1, -1);
        SorteerDeelnemers(e, "TRN");
        QCOMPARE(Rij(e.sgDeelnemers, 1), (QStringList{"1", "Ada", "V", "4", "3A", "1", "Anker", "3", "G"}));
        QCOMPARE(Rij(e.sgDeelnemers, 2), (QStringList{"2", "Bas", "M", "5", "3A", "2", "Wissel", "7", "K"}));
        QCOMPARE(e.sgDeelnemers.RowHeight(2), -1);
        QVERIFY(e.sgDeelnemers.RowHeight(1) > 0);
    }

    void scholen_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("volgorde");
        // Klein (5 players) comes first; the tie at 12 is broken by S-NR as text, "30" < "4", so
        // Dertig comes before Vier. Noord stays last.
        QTest::newRow("#SPELERS met voorloopnul, dan S-NR als tekst") << "#SPELERS"
                                                                      << "Klein|Dertig|Vier|Noord";
        QTest::newRow("SCHOOLNAAM") << "SCHOOLNAAM"
                                    << "Dertig|Klein|Vier|Noord";
        QTest::newRow("S-NR als tekst") << "S-NR"
                                        << "Dertig|Vier|Klein|Noord";
        // An unknown key keeps the input order.
        QTest::newRow("onbekende sleutel") << "Schoolnr"
                                           << "Vier|Dertig|Klein|Noord";
    }
    void scholen() {
        QFETCH(QString, sleutel);
        QFETCH(QString, volgorde);
        EventGegevens e;
        EventAanmaken(e);
        // The last row takes no part, whatever it holds.
        VulScholen(e, {{"Vier", "4", "12", "M"}, {"Dertig", "30", "12", "M"}, {"Klein", "8", "5", "K"}});
        e.sgScholen.setCells(0, 4, "Noord");
        e.sgScholen.setCells(1, 4, "1");
        e.sgScholen.setCells(2, 4, "1");
        SorteerScholen(e, sleutel);
        QCOMPARE(Kolom(e.sgScholen, 0), volgorde);
    }

    // Maps a sort-list index to its key; -1 for participants and 3 for schools give an empty
    // string.
    void sorteerlijsten() {
        QCOMPARE(DeelnemersSorteersleutel(0), QString("ID"));
        QCOMPARE(DeelnemersSorteersleutel(2), QString("TRN"));
        QCOMPARE(DeelnemersSorteersleutel(5), QString("CAT"));
        QCOMPARE(DeelnemersSorteersleutel(-1), QString());
        QCOMPARE(ScholenSorteersleutel(1), QString("S-NR"));
        QCOMPARE(ScholenSorteersleutel(2), QString("#SPELERS"));
        QCOMPARE(ScholenSorteersleutel(3), QString());
    }
};

TERVALINDO_TEST(TestSorteren)
#include "tst_sorteren.moc"
