/*
 * Tests the score-table check behind bDatabaseControlerenClick. It first asks "Totaal-scoretabel
 * controleren en corrigeren?", and only on Yes does it correct tournament names and lots, school
 * information and score columns, reporting each step in drieMeldingen. The tournament checks treat
 * runs of players separated by empty rows as blocks, renaming them in block order and renumbering
 * lots from 1 without moving rows. More than 18 blocks stops everything with a message.
 * Controleren answers Yes and runs the check, and each test compares the grid afterwards.
 */
#include "Dialogen.h"
#include "ScoretabelControle.h"
#include "ScoretabelHulp.h"
#include "ScriptDialogen.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Shown in this order after the confirmation, one per kind of correction.
const QStringList drieMeldingen{
    "Toernooinamen, toernooideelnemers en lotnummers gecontroleerd en waar nodig gecorrigeerd",
    "Schoolinformatie gecontroleerd en waar nodig gecorrigeerd",
    "Score-informatie gecontroleerd en waar nodig gecorrigeerd"};

void Controleren(EventGegevens& e, ScriptDialogen& dlg) {
    // The Yes is queued before the click because the first question reads it.
    dlg.knoppen.enqueue(mrYes);
    bDatabaseControlerenClick(e, dlg);
}

} // namespace

class TestScoretabelControle : public QObject {
    Q_OBJECT
private slots:
    // The Dutch locale gives the decimal commas expected in punten, such as "1,5".
    void init() { ZetNederlandseLocale(); }

    void neeLaatAllesStaan() {
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        // A wrong TRN for Dirk is left in place, so the unchanged printout shows that No corrects
        // nothing.
        rijen[4].trn = "4A";
        ScoretabelOpzetten(e, rijen);
        const QStringList voor = Afdruk(e.sgDatabase);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        bDatabaseControlerenClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{"Totaal-scoretabel controleren en corrigeren?"});
        QCOMPARE(Afdruk(e.sgDatabase), voor);
    }

    void toernooienEnLotnummers() {
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        // The second block carries another tournament's text, a TRN is missing, lots have gaps.
        rijen[4].trn = "3A";
        rijen[5].trn = "4A";
        rijen[1].trn = "";
        rijen[2].lot = "9";
        rijen[7].lot = "";
        ScoretabelOpzetten(e, rijen);
        ScriptDialogen dlg;
        Controleren(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{"Totaal-scoretabel controleren en corrigeren?"} + drieMeldingen);
        // Each block gets one name, 3A, 3B and 4A in block order, whatever its cells held.
        QCOMPARE(Kolom(e, Kol::TRN), QString("3A|3A|3A||3B|3B||4A|"));
        // Lots are renumbered 1, 2, 3 within each block, so Cor's 9 and Fien's empty lot are both
        // replaced.
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|2|3||1|2||1|"));
        // Names stay in their rows; the check renames and renumbers but does not reorder.
        QCOMPARE(Kolom(e, Kol::Deelnemer), QString("Anna|Bram|Cor||Dirk|Eva||Fien|"));
        QCOMPARE(e.Ntoernooien, 3);
        QCOMPARE(e.Toernooien[2].Rij1, 5);
        QCOMPARE(e.Toernooien[2].RijN, 6);
        QCOMPARE(e.Toernooien[2].Nspelers, 2);
    }

    void blokkenVanHonderdRijenMetVerborgenReserverijen() {
        EventGegevens e;
        QList<SpelerRij> rijen{{"1", "A", "M", "3A", "1"},
                               {"2", "B", "M", "3A", "2"},
                               {},
                               {},
                               {},
                               {},
                               {"3", "C", "M", "??", "7"},
                               {},
                               {},
                               {"4", "D", "M", "", ""}};
        ScoretabelOpzetten(e, rijen);
        // Hides some of the empty rows, but the blocks stay separated by the empty rows around
        // them.
        for (int r : {4, 5, 6, 9})
            e.sgDatabase.setRowHeight(r, -1);
        ScriptDialogen dlg;
        Controleren(e, dlg);
        // C's block becomes 3B and D's becomes 4A, each with lot 1.
        QCOMPARE(Kolom(e, Kol::TRN), QString("3A|3A|||||3B|||4A|"));
        QCOMPARE(Kolom(e, Kol::LOT), QString("1|2|||||1|||1|"));
        QCOMPARE(e.Ntoernooien, 3);
        QCOMPARE(e.Toernooien[1].RijN, 2);
        QCOMPARE(e.Toernooien[2].Rij1, 7);
        QCOMPARE(e.Toernooien[2].RijN, 7);
        QCOMPARE(e.Toernooien[3].Rij1, 10);
        // The spare rows stay empty and hidden.
        QCOMPARE(e.sgDatabase.RowHeight(5), -1);
        QCOMPARE(e.sgDatabase.Cells(Kol::LOT, 5), QString());
    }

    // A block tagged "0" keeps TRN 0 and gets lot 0; the next block is named 3A and is the only
    // tournament counted.
    void blokNulBehoudtNul() {
        EventGegevens e;
        ScoretabelOpzetten(
            e, {{"1", "A", "M", "0", "4"}, {"2", "B", "M", "0", "2"}, {}, {"3", "C", "M", "3B", "5"}});
        ScriptDialogen dlg;
        Controleren(e, dlg);
        QCOMPARE(Kolom(e, Kol::TRN), QString("0|0||3A|"));
        QCOMPARE(Kolom(e, Kol::LOT), QString("0|0||1|"));
        QCOMPARE(e.Ntoernooien, 1);
    }

    void meerDanAchttienBlokken() {
        EventGegevens e;
        QList<SpelerRij> rijen;
        // Nineteen one-player blocks, each followed by an empty row.
        for (int t = 1; t <= 19; ++t)
            rijen << SpelerRij{QString::number(t), "Speler " + QString::number(t), "M", "3A", "1"}
                  << SpelerRij{};
        ScoretabelOpzetten(e, rijen);
        const QStringList voor = Afdruk(e.sgDatabase);
        ScriptDialogen dlg;
        Controleren(e, dlg);
        // Only the limit message is shown, and the unchanged printout confirms that nothing was
        // corrected.
        QCOMPARE(dlg.meldingen,
                 QStringList{"De Totaal-scoretabel heeft meer dan 18 toernooien; er is niets gecorrigeerd."});
        QCOMPARE(Afdruk(e.sgDatabase), voor);
    }

    void scholen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("verwacht");
        // Row 2 is Bram. An exact name wins over the same number held by the earlier De Klimop, so
        // Het Anker gets category K.
        QTest::newRow("naam gaat voor een nummer van een eerdere school") << "Het Anker"
                                                                          << "2404"
                                                                          << "Het Anker|2404|K";
        // A name that matches no school falls back to the number, taking the first school with
        // 2404, and the name is corrected.
        QTest::newRow("verschreven naam, nummer klopt") << "Klimop"
                                                        << "2404"
                                                        << "De Klimop|2404|G";
        // An exact name corrects the number to 31 and sets category M.
        QTest::newRow("naam klopt, nummer niet") << "De Linde"
                                                 << "99"
                                                 << "De Linde|31|M";
        // Number 0 is not matched against the school holding 0, so the cells stay as written.
        QTest::newRow("nummer 0 vindt geen school met 0") << "Onbekend"
                                                          << "0"
                                                          << "Onbekend|0|";
        // With neither name nor number matching, all three cells keep their values, including
        // category Q.
        QTest::newRow("niets klopt: cellen blijven") << "Elders"
                                                     << "5"
                                                     << "Elders|5|Q";
    }
    void scholen() {
        QFETCH(QString, naam);
        QFETCH(QString, nummer);
        QFETCH(QString, verwacht);
        EventGegevens e;
        ScoretabelOpzetten(e, DrieToernooien());
        e.Nscholen = 4;
        // Two schools share 2404 through a typo; a fourth carries 0.
        e.Scholen[1] = TSchool{"De Klimop", "G", 2404};
        e.Scholen[2] = TSchool{"Het Anker", "K", 2404};
        e.Scholen[3] = TSchool{"De Linde", "M", 31};
        e.Scholen[4] = TSchool{"Zonder nummer", "K", 0};
        const int N = e.Nronden;
        e.sgDatabase.setCells(Kol::Schoolnaam(N), 2, naam);
        e.sgDatabase.setCells(Kol::Snr(N), 2, nummer);
        // The category is left empty for number 0, so the expected empty category shows that
        // nothing was filled in.
        e.sgDatabase.setCells(Kol::Cat(N), 2, nummer == "0" ? "" : "Q");
        ScriptDialogen dlg;
        Controleren(e, dlg);
        QCOMPARE(QStringList({e.sgDatabase.Cells(Kol::Schoolnaam(N), 2), e.sgDatabase.Cells(Kol::Snr(N), 2),
                              e.sgDatabase.Cells(Kol::Cat(N), 2)})
                     .join(u'|'),
                 verwacht);
    }

    void punten_data() {
        QTest::addColumn<QList<int>>("instellingen"); // Pwinst, Premise, Pverlies, Pafwezig (doubled)
        QTest::addColumn<QStringList>("resultaten");
        QTest::addColumn<QString>("rondepunten");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("punten");
        // Settings are doubled: 6, 4, 2, 0 give 3, 2, 1, 0 per round. The score is 1 + ½ = 1,5 and
        // the points 3 + 2 + 1 + 0 = 6.
        QTest::newRow("winst remise verlies x")
            << QList<int>{6, 4, 2, 0} << QStringList{"1", "½", "0", "x"} << "3|2|1|0"
            << "1,5"
            << "6";
        // Empty rounds get no points, not Pafwezig: 3 + 1 = 4.
        QTest::newRow("lege ronden tellen niet als afwezig")
            << QList<int>{6, 4, 2, 2} << QStringList{"1", "0", "", ""} << "3|1||"
            << "1"
            << "4";
        // Each "x" counts as absent, 2 / 2 = 1, four times.
        QTest::newRow("vier keer x telt vier afwezigheden")
            << QList<int>{6, 4, 2, 2} << QStringList{"x", "x", "x", "x"} << "1|1|1|1"
            << "0"
            << "4";
        // "-" and "+" count as absent, 1 / 2 = 0,5 each; with the win's 3 the points are 4 and the
        // score 1.
        QTest::newRow("streep en onbekend teken zijn afwezig")
            << QList<int>{6, 4, 2, 1} << QStringList{"-", "+", "1", ""} << "0,5|0,5|3|"
            << "1"
            << "4";
        // Premise 3 gives 1,5 per draw: 3 × 1,5 + 3 = 7,5 points, and a score of 3 × ½ + 1 = 2,5.
        QTest::newRow("halve punten")
            << QList<int>{6, 3, 2, 0} << QStringList{"½", "½", "½", "1"} << "1,5|1,5|1,5|3"
            << "2,5"
            << "7,5";
    }
    void punten() {
        QFETCH(QList<int>, instellingen);
        QFETCH(QStringList, resultaten);
        QFETCH(QString, rondepunten);
        QFETCH(QString, score);
        QFETCH(QString, punten);
        EventGegevens e;
        QList<SpelerRij> rijen = DrieToernooien();
        rijen[1].resultaten = resultaten;
        // A stale total of 99 must be replaced by the computed points.
        rijen[1].punten = "99";
        ScoretabelOpzetten(e, rijen);
        e.Pwinst = instellingen[0];
        e.Premise = instellingen[1];
        e.Pverlies = instellingen[2];
        e.Pafwezig = instellingen[3];
        const int N = e.Nronden;
        // Every round's points cell starts at "7", so the expected values show that each cell is
        // rewritten, and that empty rounds are cleared.
        for (int k = 1; k <= N; ++k)
            e.sgDatabase.setCells(Kol::Punten(N, k), 2, "7");
        ScriptDialogen dlg;
        Controleren(e, dlg);
        QStringList cellen;
        for (int k = 1; k <= N; ++k)
            cellen << e.sgDatabase.Cells(Kol::Punten(N, k), 2);
        QCOMPARE(cellen.join(u'|'), rondepunten);
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(N), 2), score);
        QCOMPARE(e.sgDatabase.Cells(Kol::PuntenTotaal(N), 2), punten);
        // Empty rows get nothing.
        QCOMPARE(e.sgDatabase.Cells(Kol::PuntenTotaal(N), 4), QString());
    }
};

TERVALINDO_TEST(TestScoretabelControle)
#include "tst_scoretabelcontrole.moc"
