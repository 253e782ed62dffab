/*
 * Tests BerekenStandIndividueel, which ranks the players of one tournament from sgDatabase into
 * sgIndividueelToernooi, and KwartenTekst, which formats its values. MaakToernooi writes a
 * tournament into the database, the calculation fills the ranked table and Individuen, and
 * Rangorde reads back names and the SCORE to PS columns. Results are "1", "½", "0" or an absence
 * mark, and opponent 0 means no opponent. The tests pin down the tie-break values, the sort order,
 * the table's size and columns, and the exceptions for numbers that are not Dutch decimals.
 */
#include "StandIndividueel.h"

#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// One player per text "naam|results|opponents|SCORE|WP|SB" (results and opponents separated by
// blanks), in lot order, as tournament 1 of an Event with R rounds.
void MaakToernooi(EventGegevens& e, int R, const QStringList& spelers) {
    // Resets the event first, so calling it again replaces the earlier tournament.
    EventAanmaken(e);
    e.Nronden = R;
    TekstTabel& db = e.sgDatabase;
    db.setColCount(Kol::Aantal(R));
    db.setRowCount(1);
    // Row 0 keeps headings and players fill rows 1 to n, leaving row n + 1 empty.
    db.setRowCount(static_cast<int>(spelers.size()) + 2);
    int L = 0;
    for (const QString& speler : spelers) {
        ++L;
        const QStringList v = speler.split(u'|');
        // Lot number L doubles as the player's row; the ID is 100 + L, and odd lots get M, even
        // lots V.
        db.setCells(Kol::ID, L, QString::number(100 + L));
        db.setCells(Kol::Deelnemer, L, v[0]);
        db.setCells(Kol::MV, L, L % 2 ? QStringLiteral("M") : QStringLiteral("V"));
        db.setCells(Kol::TRN, L, QStringLiteral("1"));
        db.setCells(Kol::LOT, L, QString::number(L));
        db.setCells(Kol::Schoolnaam(R), L, QStringLiteral("School %1").arg(L));
        const QStringList uitslagen = v[1].split(u' ', Qt::SkipEmptyParts);
        const QStringList tegenstanders = v[2].split(u' ', Qt::SkipEmptyParts);
        for (int k = 1; k <= R; ++k) {
            db.setCells(Kol::Resultaat(k), L, uitslagen.value(k - 1));
            db.setCells(Kol::Tegenstander(R, k), L, tegenstanders.value(k - 1));
            // Each played round gets its round number as points, so PUNTEN 10 x L differs from
            // their sum.
            db.setCells(Kol::Punten(R, k), L,
                        uitslagen.value(k - 1).isEmpty() ? QString() : QStringLiteral("%1").arg(k));
        }
        db.setCells(Kol::Score(R), L, v[3]);
        db.setCells(Kol::PuntenTotaal(R), L, QString::number(10 * L));
        // value() gives an empty cell when WP or SB is not supplied.
        db.setCells(Kol::WP(R), L, v.value(4));
        db.setCells(Kol::SB(R), L, v.value(5));
    }
    e.Ntoernooien = 1;
    e.Toernooien[1].Naam = QStringLiteral("Groep 5");
    e.Toernooien[1].Rij1 = 1;
    // RijN is the last filled row, equal to the player count.
    e.Toernooien[1].RijN = L;
    e.Toernooien[1].Nspelers = L;
}

// Rows 1..n of the ranked table as "naam|SCORE|PvoorWP|WP|SB|PS".
QStringList Rangorde(const EventGegevens& e, int n) {
    const int R = e.Nronden;
    const TekstTabel& t = e.sgIndividueelToernooi;
    QStringList rijen;
    for (int r = 1; r <= n; ++r) {
        QStringList cellen{t.Cells(IndKol::Naam, r)};
        // Score(R) to PS(R) holds SCORE, PvoorWP, WP, SB and PS in that order.
        for (int kol = IndKol::Score(R); kol <= IndKol::PS(R); ++kol)
            cellen << t.Cells(kol, r);
        rijen << cellen.join(u'|');
    }
    return rijen;
}

} // namespace

class TestStandIndividueel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    // Player texts are "naam|results|opponents|SCORE[|WP|SB]", with opponents given by lot number.
    // Expected rows are "naam|SCORE|PvoorWP|WP|SB|PS", and empty cells stand for negative values.
    void rangorde_data() {
        QTest::addColumn<int>("ronden");
        QTest::addColumn<QStringList>("spelers");
        QTest::addColumn<QStringList>("verwacht");
        // A: 1, ½, 0 against PvoorWP 8, 10, 6: WP 24, SB 8 + 5 + 0, PS 4 + 6 + 6.
        QTest::newRow("1 ½ 0 tegen 8 10 6")
            << 3 << QStringList{"A|1 ½ 0|2 3 4|1,5", "B|||2,0", "C|||2,5", "D|||1,5"}
            << QStringList{"C|2,5|2,5|0,0|0,00|0,0", "B|2,0|2,0|0,0|0,00|0,0", "A|1,5|1,5|6,0|3,25|4,0",
                           "D|1,5|1,5|0,0|0,00|0,0"};
        // Bye in round 2 of 5: PvoorWP 14 - 2; WP 8+0+12+4+10 and SB 8+0+0+4+5, each + 2 x (5 - 2).
        QTest::newRow("bye in ronde 2 van 5")
            << 5 << QStringList{"P|1 1 0 1 ½|2 0 3 4 5|3,5", "L2|||2,0", "L3|||3,0", "L4|||1,0", "L5|||2,5"}
            << QStringList{"P|3,5|3,0|10,0|5,75|11,5", "L3|3,0|3,0|0,0|0,00|0,0", "L5|2,5|2,5|0,0|0,00|0,0",
                           "L2|2,0|2,0|0,0|0,00|0,0", "L4|1,0|1,0|0,0|0,00|0,0"};
        // Z and X have no points and a round without opponent: PvoorWP -2 (empty), and Y's WP and SB
        // each get -2 from both of them.
        QTest::newRow("geen punten en een ronde zonder tegenstander")
            << 2 << QStringList{"Z|- 0|0 2|0,0", "Y|1 1|3 1|2,0", "X|0 -|2 0|0,0"}
            << QStringList{"Y|2,0|2,0|||3,0", "Z|0,0||2,5|0,50|0,0", "X|0,0||2,0|0,00|0,0"};
        // Every player has ½ against one opponent with PvoorWP 0,5, giving WP 0,5 and SB 0,25 for
        // all, so lot order decides.
        QTest::newRow("alles gelijk: lotnummer oplopend")
            << 1 << QStringList{"D|½|2|0,5", "C|½|1|0,5", "B|½|4|0,5", "A|½|3|0,5"}
            << QStringList{"D|0,5|0,5|0,5|0,25|0,5", "C|0,5|0,5|0,5|0,25|0,5", "B|0,5|0,5|0,5|0,25|0,5",
                           "A|0,5|0,5|0,5|0,25|0,5"};
        // "-" and "x" count 0; C had no opponent in round 1, so A's WP gets -2 from C.
        QTest::newRow("afwezig telt 0")
            << 2 << QStringList{"A|1 -|2 3|1,0", "B|0 1|1 3|1,0", "C|x 0|0 2|0,0"}
            << QStringList{"A|1,0|1,0|0,5|1,00|2,0", "B|1,0|1,0|0,5||1,0", "C|0,0||1,5|0,50|0,0"};
        // Delivered by the pairing program: no PvoorWP or PS, WP and SB as delivered.
        QTest::newRow("aangeleverde WP en SB")
            << 2 << QStringList{"P|1 ½|2 2|1,5|3,5|2,75", "Q|0 ½|1 1|1,5|3,5|3"}
            << QStringList{"Q|1,5||3,5|3,00|", "P|1,5||3,5|2,75|"};
        // Only rounds 1-3 of 7 played: WP 4+8+6, SB 4+8+3, PS 4+8+10.
        QTest::newRow("ronde 1 tot 3 van 7")
            << 7 << QStringList{"P|1 1 ½|2 3 4|2,5", "L2|||1,0", "L3|||2,0", "L4|||1,5"}
            << QStringList{"P|2,5|2,5|4,5|3,75|5,5", "L3|2,0|2,0|0,0|0,00|0,0", "L4|1,5|1,5|0,0|0,00|0,0",
                           "L2|1,0|1,0|0,0|0,00|0,0"};
        // Before round 1 every player ranks above the empty rows, in lot order.
        QTest::newRow("voor ronde 1") << 7 << QStringList{"A|||", "B|||", "C|||"}
                                      << QStringList{"A|0,0|0,0|0,0|0,00|0,0", "B|0,0|0,0|0,0|0,00|0,0",
                                                     "C|0,0|0,0|0,0|0,00|0,0", "|||||"};
        // P's only opponent had no opponent in round 1: P's WP is negative and P still ranks above
        // the empty rows.
        QTest::newRow("negatieve WP boven de lege rijen")
            << 1 << QStringList{"P|0|2|0,0", "Q|-|0|0,0"}
            << QStringList{"Q|0,0||0,0|0,00|0,0", "P|0,0|0,0||0,00|0,0", "|||||"};
    }
    // Three and ten-player events both get 100 rows, and columns are 3 x R + 10.
    void rangorde() {
        QFETCH(int, ronden);
        QFETCH(QStringList, spelers);
        QFETCH(QStringList, verwacht);
        EventGegevens e;
        MaakToernooi(e, ronden, spelers);
        BerekenStandIndividueel(e, 1);
        QCOMPARE(e.sgIndividueelToernooi.RowCount(), 100);
        QCOMPARE(e.sgIndividueelToernooi.ColCount(), 3 * ronden + 10);
        QCOMPARE(Rangorde(e, static_cast<int>(verwacht.size())), verwacht);
    }

    // A scores 1 and ½ against B, whose PvoorWP is 0,5. WP is 0,5 + 0,5 = 1,0, SB is 1 x 0,5 + ½ x
    // 0,5 = 0,75, and PS is 1 + 1,5 = 2,5.
    void kopieVanDeSpelers() {
        EventGegevens e;
        MaakToernooi(e, 2, {"A|1 ½|2 2|1,5", "B|0 ½|1 1|0,5"});
        BerekenStandIndividueel(e, 1);
        QStringList koppen, rij;
        for (int k = 0; k < e.sgIndividueelToernooi.ColCount(); ++k) {
            koppen << e.sgIndividueelToernooi.Cells(k, 0);
            rij << e.sgIndividueelToernooi.Cells(k, 1);
        }
        // Four player columns, R and T per round, five ranking columns, R points per round and
        // PUNTEN: 4 + 2R + 5 + R + 1 = 3R + 10.
        QCOMPARE(koppen, (QStringList{"LOT", "NAAM", "M/V", "SCHOOL", "R1", "T1", "R2", "T2", "SCORE",
                                      "PvoorWP", "WP", "SB", "PS", "R1", "R2", "PUNTEN"}));
        QCOMPARE(rij, (QStringList{"1", "A", "M", "School 1", "1", "2", "½", "2", "1,5", "1,5", "1,0", "0,75",
                                   "2,5", "1", "2", "10"}));
        // Individuen keeps quarters: B's PvoorWP 0,5 is 2, and A's SB 0,75 is 3.
        QCOMPARE(e.Individuen[2].PvoorWP, 2);
        QCOMPARE(e.Individuen[1].SB, 3);
    }

    void layoutVoorHetHuidigeAantalRonden() {
        EventGegevens e;
        MaakToernooi(e, 3, {"A|1|2|1,0", "B|0|1|0,0"});
        // The table still has the 7-round layout from EventAanmaken until the calculation rebuilds
        // it for 3 rounds.
        QCOMPARE(e.sgIndividueelToernooi.ColCount(), 3 * 7 + 10);
        BerekenStandIndividueel(e, 1);
        QCOMPARE(e.sgIndividueelToernooi.ColCount(), 19);
        QCOMPARE(e.sgIndividueelToernooi.ColWidth(IndKol::Tegenstander(3)), -1);
        QCOMPARE(e.sgIndividueelToernooi.ColWidth(IndKol::PvoorWP(3)), -1);
        QCOMPARE(e.sgIndividueelToernooi.Cells(IndKol::PuntenTotaal(3), 0), QString("PUNTEN"));
    }

    // The second, smaller tournament must leave row 3 empty rather than keep C from the first
    // calculation.
    void oudeRijenWordenGewist() {
        EventGegevens e;
        MaakToernooi(e, 1, {"A|1|2|1,0", "B|0|1|0,0", "C|||0,0"});
        BerekenStandIndividueel(e, 1);
        MaakToernooi(e, 1, {"A|1|2|1,0", "B|0|1|0,0"});
        BerekenStandIndividueel(e, 1);
        QCOMPARE(Rangorde(e, 3), (QStringList{"A|1,0|1,0|0,0|0,00|1,0", "B|0,0|0,0|1,0|0,00|0,0", "|||||"}));
    }

    // Only S100 has a point, so it ranks first, and the 99 tied players follow in lot order,
    // putting S99 at row 100.
    void honderdSpelers() {
        QStringList spelers;
        for (int L = 1; L <= 100; ++L)
            spelers << QStringLiteral("S%1|||%2").arg(L).arg(L == 100 ? "1,0" : "0,0");
        EventGegevens e;
        MaakToernooi(e, 1, spelers);
        BerekenStandIndividueel(e, 1);
        QCOMPARE(e.sgIndividueelToernooi.RowCount(), 101);
        QCOMPARE(e.sgIndividueelToernooi.Cells(IndKol::Naam, 1), QString("S100"));
        QCOMPARE(e.sgIndividueelToernooi.Cells(IndKol::Naam, 100), QString("S99"));
    }

    // Under the Dutch locale "3.5" is rejected just like "veel", and the calculation throws
    // TervalindoFout with the value in quotes.
    void scoreGeenGetal_data() {
        QTest::addColumn<QStringList>("spelers");
        QTest::addColumn<QString>("melding");
        QTest::newRow("SCORE") << QStringList{"A|1|2|1,0", "B|0|1|veel"}
                               << "'veel' is geen geldige decimale waarde";
        QTest::newRow("WP") << QStringList{"A|1|2|1,0|3.5|2", "B|0|1|0,0"}
                            << "'3.5' is geen geldige decimale waarde";
    }
    void scoreGeenGetal() {
        QFETCH(QStringList, spelers);
        QFETCH(QString, melding);
        EventGegevens e;
        MaakToernooi(e, 1, spelers);
        try {
            BerekenStandIndividueel(e, 1);
            QFAIL("geen fout");
        } catch (const TervalindoFout& fout) {
            QCOMPARE(QString::fromStdString(fout.what()), melding);
        }
    }

    // Values come in quarters: 13 is 3,25, shown with one decimal as 3,3, and 15 (3,75) as 3,8.
    // Negatives give an empty text, as seen in the ranking cells.
    void kwartenTekst_data() {
        QTest::addColumn<int>("kwarten");
        QTest::addColumn<int>("decimalen");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0 << 1 << "0,0";
        QTest::newRow("13 een decimaal") << 13 << 1 << "3,3";
        QTest::newRow("15 een decimaal") << 15 << 1 << "3,8";
        QTest::newRow("13 twee decimalen") << 13 << 2 << "3,25";
        QTest::newRow("40 twee decimalen") << 40 << 2 << "10,00";
        QTest::newRow("negatief") << -2 << 1 << "";
    }
    void kwartenTekst() {
        QFETCH(int, kwarten);
        QFETCH(int, decimalen);
        QFETCH(QString, tekst);
        QCOMPARE(KwartenTekst(kwarten, decimalen), tekst);
    }
};

TERVALINDO_TEST(TestStandIndividueel)
#include "tst_standindividueel.moc"
