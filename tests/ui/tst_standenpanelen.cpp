/*
 * Checks the school standings and individual ranking panels after one round of a four-player
 * tournament. TweeScholen writes the settings, two schools and four score-table rows straight into
 * EventGegevens and refreshes the window, so each test only triggers a menu action and reads the
 * panel's grid through its model. Odd lines are De Wissel players who score "1,0" against the even
 * line after them. The tests check the order, the totals, the layout switch and that closing with
 * OK brings up no prompt.
 */
#include "IndividueelPaneel.h"
#include "Kolommen.h"
#include "StandenPaneel.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Two schools of one tournament after one round: De Wissel's two players beat Het Anker's.
void TweeScholen(VensterOpzet& o) {
    EventGegevens& e = o.e;
    e.Ncategorieen = 1;
    e.Categorieen[1].Afk = QStringLiteral("X");
    e.Categorieen[1].Nbeste = 2;
    e.Nscholen = 2;
    e.Scholen[1].Naam = QStringLiteral("Het Anker");
    e.Scholen[1].Cat = QStringLiteral("X");
    e.Scholen[1].Snr = 7;
    e.Scholen[1].Nspelers = 2;
    e.Scholen[2].Naam = QStringLiteral("De Wissel");
    e.Scholen[2].Cat = QStringLiteral("X");
    e.Scholen[2].Snr = 12;
    e.Scholen[2].Nspelers = 2;
    QList<SpelerRij> rijen;
    const QStringList namen{"Anna Bos", "Bram Smit", "Cor Bakker", "Dirk Vos"};
    for (int L = 1; L <= 4; ++L) {
        const bool wissel = L % 2 == 1;
        rijen << SpelerRij{QString::number(10 + L),
                           namen[L - 1],
                           "M",
                           "1",
                           QString::number(L),
                           {wissel ? "1" : "0"},
                           wissel ? "De Wissel" : "Het Anker",
                           wissel ? "12" : "7",
                           "X",
                           wissel ? "3" : "1"};
    }
    VulScoretabel(e, rijen);
    // N is read after VulScoretabel, so the score and opponent columns used are those of the round
    // count the set-up holds.
    const int N = e.Nronden;
    for (int L = 1; L <= 4; ++L) {
        e.sgDatabase.setCells(Kol::Score(N), L, L % 2 ? QStringLiteral("1,0") : QStringLiteral("0,0"));
        e.sgDatabase.setCells(Kol::Tegenstander(N, 1), L, QString::number(L % 2 ? L + 1 : L - 1));
    }
    e.Ntoernooien = 1;
    e.Toernooien[1].Naam = QStringLiteral("Groep 5");
    // Rij1 to RijN cover all four table rows as the tournament's players.
    e.Toernooien[1].Rij1 = 1;
    e.Toernooien[1].RijN = 4;
    e.Toernooien[1].Nspelers = 4;
    o.venster->verversen();
}

QString Cel(TabelWeergave* grid, int rij, int kol) {
    return grid->model()->index(rij, kol).data().toString();
}

} // namespace

class TestStandenPanelen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void standenScholen() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TweeScholen(o);
        // The prompt count before opening is kept so the end can show that opening, switching and
        // closing added none.
        const int getoond = static_cast<int>(o.dlg.getoond.size());
        o.actie("MenuStanden")->trigger();
        StandenPaneel* p = o.venster->pStanden();
        QVERIFY(p->isVisible());
        QCOMPARE(o.actie("MenuStanden")->text(), QString("S&tanden_Scholen"));
        TabelWeergave* sg = p->sgStanden();
        QCOMPARE(sg->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("NR."));
        // The first standings row must be De Wissel ranked 1 with school number 12; column 5 is
        // not compared.
        QCOMPARE((QStringList{Cel(sg, 0, 0), Cel(sg, 0, 1), Cel(sg, 0, 2), Cel(sg, 0, 3), Cel(sg, 0, 4),
                              Cel(sg, 0, 6)}),
                 (QStringList{"1", "De Wissel", "12", "6", "6", "3"}));
        QCOMPARE(Cel(sg, 1, 1), QString("Het Anker"));

        // After start-up the layout is the extended one across the window; the button switches it.
        QCOMPARE(p->bStandenUitgebreid()->text(), QString("Beknopt"));
        // The extended layout starts at x 0. After the switch the panel moves to Schaal(1150) and
        // takes width Schaal(365), while the OK button's x of 340 is unscaled because it is
        // relative to the panel.
        QCOMPARE(p->x(), 0);
        QTest::mouseClick(p->bStandenUitgebreid(), Qt::LeftButton);
        QCOMPARE(p->bStandenUitgebreid()->text(), QString("Uitgebreid"));
        QCOMPARE(p->x(), o.e.Schaal(1150));
        QCOMPARE(p->width(), o.e.Schaal(365));
        QCOMPARE(p->bStandenOK()->x(), 340);

        QTest::mouseClick(p->bStandenOK(), Qt::LeftButton);
        QVERIFY(!p->isVisible());
        QCOMPARE(o.dlg.getoond.size(), getoond);
    }

    void standenIndividueel() {
        VensterOpzet o(TGebruiksmodus::FULL);
        TweeScholen(o);
        // Row 1 of the tournament list is selected before opening, which the heading "toernooi 1:
        // Groep 5" reflects.
        o.e.sgIndivToernooienLijst.Row = 1;
        o.actie("MenuIndividueel")->trigger();
        IndividueelPaneel* p = o.venster->pIndividueel();
        QVERIFY(p->isVisible());
        QVERIFY(p->lIndividueelKlassement()->isVisible());
        QCOMPARE(p->lIndividueelKlassement()->text(),
                 QString("Individueel klassement van toernooi 1:  Groep 5"));
        TabelWeergave* sg = p->sgIndividueelToernooi();
        // The two winners, Anna and Cor, head the ranking, and Anna's score column shows "1,0".
        QCOMPARE(Cel(sg, 0, IndKol::Naam), QString("Anna Bos"));
        QCOMPARE(Cel(sg, 1, IndKol::Naam), QString("Cor Bakker"));
        QCOMPARE(Cel(sg, 0, IndKol::Score(o.e.Nronden)), QString("1,0"));
        QCOMPARE(sg->model()->headerData(IndKol::SB(o.e.Nronden), Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("SB"));

        QTest::mouseClick(p->bIndividueelOK(), Qt::LeftButton);
        QVERIFY(!p->isVisible());
    }
};

TERVALINDO_TEST(TestStandenPanelen)
#include "tst_standenpanelen.moc"
