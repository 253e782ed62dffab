/*
 * Checks the functions that rebuild Spelers, Scholen and the tables derived from them out of the
 * score table that VulScoretabel fills. It also checks the limits on schools and participants, and
 * the reprocessing after score-table rows change place. Each test names tournaments 1 and 2 "3A"
 * and "3B", fills the table, calls one Bepaal function or DatabaseMutatiesVerwerken, and compares
 * the resulting arrays, tables and chooser items.
 */
#include "DatabaseMutaties.h"
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScholenUitDatabase.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Tournaments 1 and 2 get the abbreviations the score rows use; any other TRN text, such as
// "Toernooi 9", matches no tournament.
void tweeToernooien(EventGegevens& e) {
    EventAanmaken(e);
    e.Toernooien[1].Afk = "3A";
    e.Toernooien[2].Afk = "3B";
}

} // namespace

class TestDeelnemers : public QObject {
    Q_OBJECT
private slots:
    void deelnemersUitScoretabel() {
        EventGegevens e;
        tweeToernooien(e);
        // A leftover row beyond the new list, which the rebuild must clear.
        e.sgDeelnemers.setCells(DlKol::Deelnemer, 6, "oude rij");
        VulScoretabel(e, {{"11", "Anna", "V", "3A", "1", {}, "De Wissel", "2404", "M", "12"},
                          {"12", "Bert", "M", "3A", "2", {}, "De Wissel", "2405", "K", "12,5"},
                          {"13", "Cor", "M", "3A", "3", {}, "Het Anker", "7", "G", ""},
                          {},
                          {"21", "Dirk", "M", "3B", "7", {}, "Het Anker", "7", "G", "3"},
                          {"22", "Eva", "V", "Toernooi 9", "4", {}, "", "", "", "x"}});
        BepaalDeelnemersUitDatabase(e, true);
        // The empty score row is skipped, so six rows give five participants.
        QCOMPARE(e.Ndeelnemers, 5);
        QCOMPARE(e.Spelers[4].Naam, QString("Dirk"));
        QCOMPARE(e.Spelers[4].Tnr, 2);
        // Dnr follows tournament × 100 + lot: Dirk gets 2 × 100 + 7 = 207, and Eva, without a
        // tournament, 0 × 100 + 4 = 4.
        QCOMPARE(e.Spelers[4].Dnr, 207);
        QCOMPARE(e.Spelers[1].Punten, 12);
        // "12,5" gives no points, while "12" gives 12.
        QCOMPARE(e.Spelers[2].Punten, 0);
        QCOMPARE(e.Spelers[2].Snr, 2405);
        QCOMPARE(e.Spelers[5].Tnr, 0);
        QCOMPARE(e.Spelers[5].Dnr, 4);

        const TekstTabel& dl = e.sgDeelnemers;
        // Header row, five participants and one empty row.
        QCOMPARE(dl.RowCount(), 7);
        QStringList rij;
        for (int k = 0; k < DlKol::Aantal; ++k) rij << dl.Cells(k, 4);
        // The participant row puts "0" in the group column, which the score table does not have.
        QCOMPARE(rij, (QStringList{"21", "Dirk", "M", "0", "3B", "7", "Het Anker", "7", "G"}));
        QCOMPARE(dl.Cells(DlKol::TRN, 5), QString());
        QCOMPARE(dl.Cells(DlKol::Deelnemer, 6), QString());
    }

    void scholenUitScoretabel() {
        EventGegevens e;
        tweeToernooien(e);
        VulScoretabel(e, {{"1", "Anna", "V", "3A", "1", {}, "De Wissel", "2404", "M"},
                          {"2", "Bert", "M", "3A", "2", {}, "De Wissel", "2405", "K"},
                          {},
                          {"3", "Cor", "M", "3B", "1", {}, "", "", ""}});
        BepaalScholenUitDatabase(e);
        // Cor's empty school still counts as a second school.
        QCOMPARE(e.Nscholen, 2);
        QCOMPARE(e.Scholen[1].Naam, QString("De Wissel"));
        QCOMPARE(e.Scholen[1].Snr, 2404);
        QCOMPARE(e.Scholen[1].Cat, QString("M"));
        QCOMPARE(e.Scholen[1].Nspelers, 2);
        QCOMPARE(e.Scholen[2].Naam, QString());
        QCOMPARE(e.Scholen[2].Cat, QString("G")); // default names give thresholds 0: category 1
        QCOMPARE(e.sgScholen.RowCount(), 4);
        QCOMPARE(e.sgScholen.Cells(2, 1), QString("2"));
        QCOMPARE(e.sgScholen.Cells(3, 2), QString("G"));
        QCOMPARE(e.sgStanden.RowCount(), 2 + 3 + 1);
        // The school chooser lists the unnamed school as an empty entry.
        QCOMPARE(e.weergave.cbKiesSchool.Items, (QStringList{"Alle scholen", "De Wissel", ""}));
        QCOMPARE(e.Scholen[3].Naam, QString()); // slots after the last are cleared
    }

    void categorieUitGrootte_data() {
        QTest::addColumn<int>("categorieen");
        QTest::addColumn<int>("spelers");
        QTest::addColumn<QString>("cat");
        QTest::newRow("9 spelers") << 3 << 9 << "K";
        // The expected categories show the boundaries: up to 9 players "K", 10 to 14 "M", 15 and
        // more "G"; with four categories, 9 players get no letter.
        QTest::newRow("10 spelers") << 3 << 10 << "M";
        QTest::newRow("14 spelers") << 3 << 14 << "M";
        QTest::newRow("15 spelers") << 3 << 15 << "G";
        QTest::newRow("vier categorieën") << 4 << 9 << "";
    }
    void categorieUitGrootte() {
        QFETCH(int, categorieen);
        QFETCH(int, spelers);
        QFETCH(QString, cat);
        EventGegevens e;
        tweeToernooien(e);
        e.Ncategorieen = categorieen;
        e.Categorieen[1].Naam = "<=20";
        e.Categorieen[2].Naam = "<=14";
        e.Categorieen[3].Naam = "<=9";
        QList<SpelerRij> rijen;
        for (int i = 1; i <= spelers; ++i)
            rijen << SpelerRij{QString::number(i), "P" + QString::number(i), "M", "3A", QString::number(i),
                               {}, "Klein Duimpje", "1", ""};
        VulScoretabel(e, rijen);
        BepaalScholenUitDatabase(e);
        QCOMPARE(e.Scholen[1].Cat, cat);
        QCOMPARE(e.sgScholen.Cells(3, 1), cat);
        QCOMPARE(e.sgDatabase.Cells(Kol::Cat(7), 1), QString()); // the score table is not changed
    }

    void teVeelScholen() {
        EventGegevens e;
        tweeToernooien(e);
        QList<SpelerRij> rijen;
        // 51 different school names, one past the limit, must throw rather than be cut off.
        for (int i = 1; i <= 51; ++i)
            rijen << SpelerRij{QString::number(i), "P", "M", "3A", "1", {}, "School " + QString::number(i), "1", "G"};
        VulScoretabel(e, rijen);
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, BepaalScholenUitDatabase(e));
    }

    void teVeelDeelnemers() {
        EventGegevens e;
        tweeToernooien(e);
        QList<SpelerRij> rijen;
        // 1801 participants, one past the limit, must throw.
        for (int i = 1; i <= 1801; ++i) rijen << SpelerRij{QString::number(i), "P", "M", "3A", "1"};
        VulScoretabel(e, rijen);
        QVERIFY_THROWS_EXCEPTION(TervalindoFout, BepaalDeelnemersUitDatabase(e, true));
    }

    void mutatiesVerwerken() {
        EventGegevens e;
        tweeToernooien(e);
        VulScoretabel(e, {{"1", "Anna", "V", "3A", "1", {}, "De Wissel", "1", "G"},
                          {},
                          {"2", "Bert", "M", "3B", "1", {}, "Het Anker", "2", "K"}});
        // Anna and Bert exchange rows, so the rebuild must put Bert first in Spelers, in the
        // participant list and among the schools.
        e.sgDatabase.WisselStringGridRows(1, 3);
        DatabaseMutatiesVerwerken(e);
        QCOMPARE(e.Spelers[1].Naam, QString("Bert"));
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 1), QString("Bert"));
        QCOMPARE(e.Scholen[1].Naam, QString("Het Anker"));
        QCOMPARE(e.Toernooien[2].Rij1, 3);
        QCOMPARE(e.Toernooien[2].RijN, 3);
    }
};

TERVALINDO_TEST(TestDeelnemers)
#include "tst_deelnemers.moc"
