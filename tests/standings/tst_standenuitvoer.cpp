/*
 * Tests the standings output that follows BerekenStandTeams: the CSV lines from StandenCSVRegels
 * and the printable pages from StandenPaginas. Each test first fills an event with
 * MaakScholenEvent and computes the team standings, then compares lines, bytes against a reference
 * file, or page elements. A page is a list of text, rectangle and line elements in page units.
 * VanSoort and Teksten pick out one kind in page order, so tests index the cells row by row, nine
 * or more per row.
 */
#include "StandTeams.h"
#include "StandenExport.h"
#include "StandenPagina.h"

#include "StandenHulp.h"
#include "TekstBestand.h"
#include "TestMain.h"

#include <QFile>
#include <QLine>
#include <QTest>

namespace {

// The heading holds an en dash, so the CSV bytes depend on how non-ASCII text is encoded.
const QString kKop = QStringLiteral("Schoolklassementen na ronde 5 \u2013 Utrecht");

// Four schools in three categories, with accented names, a decimal-comma result "2,5" and one
// school without any result.
void DrieCategorieen(EventGegevens& e) {
    MaakScholenEvent(e, 3, {2, 2, 2},
                     {{"Sint-Jozefschool", "G", 1, {"3", "2", "1"}},
                      {"De \u00cbik", "M", 2, {"2,5", "1"}},
                      {"Basisschool R\u00e9", "K", 3, {"4"}},
                      {"'t Kleintje", "K", 4, {}}});
    BerekenStandTeams(e);
}

// Fifty schools, ten in each of five categories.
void VijftigScholen(EventGegevens& e) {
    // (s - 1) % 5 cycles through the five categories, so each gets ten schools; s % 7 gives single
    // results from 0 to 6.
    const QStringList cats{"XG", "G", "M", "K", "XK"};
    QList<TestSchool> scholen;
    for (int s = 1; s <= 50; ++s)
        scholen << TestSchool{
            QStringLiteral("School %1").arg(s), cats[(s - 1) % 5], s, {QString::number(s % 7)}};
    MaakScholenEvent(e, 5, {3, 3, 3, 3, 3}, scholen);
    BerekenStandTeams(e);
}

QList<PaginaElement> VanSoort(const StandenPagina& p, PaginaElement::Soort soort) {
    QList<PaginaElement> uit;
    for (const PaginaElement& el : p.elementen)
        if (el.soort == soort) uit << el;
    return uit;
}

QStringList Teksten(const StandenPagina& p) {
    QStringList uit;
    for (const PaginaElement& el : VanSoort(p, PaginaElement::Soort::Tekst))
        uit << el.tekst;
    return uit;
}

// A4 at 600 dots per inch less the printer's margins.
const QSize kA4(4760, 6800);

} // namespace

class TestStandenUitvoer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    // BytesUitRegels turns the lines into the file bytes, which must match the reference file
    // exactly.
    void csvBytes() {
        EventGegevens e;
        DrieCategorieen(e);
        QFile goud(QStringLiteral(TESTDATA_DIR "/standen_drie_categorieen.csv"));
        QVERIFY(goud.open(QIODevice::ReadOnly));
        QCOMPARE(BytesUitRegels(StandenCSVRegels(e, kKop)), goud.readAll());
    }

    // Five lines: heading, column header, the two schools and one trailing empty row of 31
    // separators.
    void csvRegelBijEenCategorie() {
        EventGegevens e;
        MaakScholenEvent(e, 1, {2}, {{"Andere", "X", 3, {"1"}}, {"De Wissel", "X", 12, {"9", "6", "3"}}});
        BerekenStandTeams(e);
        const QStringList regels = StandenCSVRegels(e, QStringLiteral("Kop"));
        QCOMPARE(regels.size(), 1 + 4);
        QCOMPARE(regels[0], QString("Kop"));
        QCOMPARE(regels[1].left(32), QString("NR.;SCHOOL;S-NR;PUNTEN;BRUTO;SPE"));
        QCOMPARE(regels[2], "1;De Wissel;12;15;18;3;9;6;3;" + QString(22, u';'));
        QCOMPARE(regels[3], "2;Andere;3;1;1;1;1;" + QString(24, u';'));
        QCOMPARE(regels[4], QString(31, u';'));
    }

    // The heading sits at (200, 300), 14 point and bold. The table starts at y = 550 with rows 144
    // high. Column widths 280, 1560, 360, 560, 400, 480, then 280 per result column, put #3's
    // right edge at 4680. #4 would end at 4960, beyond the width 4760.
    void eerstePagina() {
        EventGegevens e;
        MaakScholenEvent(e, 1, {2}, {{"De Wissel", "X", 12, {"9", "6", "3"}}});
        BerekenStandTeams(e);
        const QList<StandenPagina> paginas = StandenPaginas(e, QStringLiteral("Kop"), kA4);
        QCOMPARE(paginas.size(), 1);
        const StandenPagina& p = paginas[0];

        const PaginaElement kop = p.elementen.first();
        QCOMPARE(kop.soort, PaginaElement::Soort::Tekst);
        QCOMPARE(kop.positie, QPoint(200, 300));
        QCOMPARE(kop.tekst, QString("Kop"));
        QCOMPARE(kop.punten, 14);
        QVERIFY(kop.vet);

        // Columns 0-5 and #1-#3 fit on the page; #4 (right edge 4960) does not.
        const QList<PaginaElement> vakken = VanSoort(p, PaginaElement::Soort::Rechthoek);
        // Nine cells in each of three rows: heading row, De Wissel and the trailing empty row.
        QCOMPARE(vakken.size(), 3 * 9);
        QCOMPARE(vakken[0].rechthoek, QRect(200, 550, 280, 144));
        QCOMPARE(vakken[0].vulkleur, StandenWit);
        QCOMPARE(vakken[1].rechthoek, QRect(480, 550, 1560, 144));
        QCOMPARE(vakken[8].rechthoek, QRect(4400, 550, 280, 144));
        QCOMPARE(vakken[9].rechthoek, QRect(200, 694, 280, 144));
        QCOMPARE(vakken[9].vulkleur, StandenLichtgrijs);
        // Shading alternates by row: white, light grey, white.
        QCOMPARE(vakken[18].rechthoek, QRect(200, 838, 280, 144));
        QCOMPARE(vakken[18].vulkleur, StandenWit);

        const QList<PaginaElement> teksten = VanSoort(p, PaginaElement::Soort::Tekst);
        // One text per cell, empty cells included, plus the page heading. Cell text sits 30 units
        // right of and below the cell's top-left corner.
        QCOMPARE(teksten.size(), 1 + 3 * 9);
        QCOMPARE(teksten[1].tekst, QString("NR."));
        QCOMPARE(teksten[1].positie, QPoint(230, 580));
        QCOMPARE(teksten[1].punten, 11);
        QVERIFY(!teksten[1].vet);
        QCOMPARE(teksten[11].tekst, QString("De Wissel"));
        QCOMPARE(teksten[11].positie, QPoint(510, 724));
        // Index 0 is the page heading and 1 to 9 the heading row, so 10 to 18 is the first school
        // row.
        QCOMPARE(Teksten(p).mid(10, 9),
                 (QStringList{"1", "De Wissel", "12", "15", "18", "3", "9", "6", "3"}));

        QList<QLine> lijnen;
        for (const PaginaElement& el : VanSoort(p, PaginaElement::Soort::Lijn))
            lijnen << QLine(el.van, el.naar);
        // Horizontal lines run only at the table top, under the heading row and at the bottom (550
        // + 3 x 144 = 982). Vertical lines run at each of the ten column borders.
        const QList<QLine> verwacht{{200, 550, 4680, 550},  {200, 694, 4680, 694},  {200, 982, 4680, 982},
                                    {200, 550, 200, 982},   {480, 550, 480, 982},   {2040, 550, 2040, 982},
                                    {2400, 550, 2400, 982}, {2960, 550, 2960, 982}, {3360, 550, 3360, 982},
                                    {3840, 550, 3840, 982}, {4120, 550, 4120, 982}, {4400, 550, 4400, 982},
                                    {4680, 550, 4680, 982}};
        QCOMPARE(lijnen, verwacht);
    }

    // Fifty schools in five categories make 55 table rows: 42 fit below the heading row of the first
    // page, the other 13 continue on a second page under the heading line and heading row again.
    void vervolgpagina() {
        // Row 0 of sgStanden holds headings, so 56 rows give 55 table rows.
        EventGegevens e;
        VijftigScholen(e);
        QCOMPARE(e.sgStanden.RowCount(), 56);
        const QList<StandenPagina> paginas = StandenPaginas(e, kKop, kA4);
        QCOMPARE(paginas.size(), 2);

        QStringList namen;
        for (const StandenPagina& p : paginas) {
            const QStringList t = Teksten(p);
            QCOMPARE(t[0], kKop);
            QCOMPARE(t.mid(1, 3), (QStringList{"CAT", "SCHOOL", "S-NR"}));
            // Starting past the page heading and heading row, each step of 9 is one row, and t[i +
            // 1] is its SCHOOL cell.
            for (int i = 1 + 9; i < t.size(); i += 9)
                namen << t[i + 1];
        }
        QStringList verwacht;
        for (int r = 1; r < e.sgStanden.RowCount(); ++r)
            verwacht << e.sgStanden.Cells(StKol::School, r);
        QCOMPARE(namen, verwacht);
        // Five rows have no school name, one per category.
        QCOMPARE(namen.count(QString()), 5);

        // 43 rows fit because 550 + 43 x 144 = 6742 stays within 6800, while a 44th would end at
        // 6886.
        const QList<PaginaElement> vakken1 = VanSoort(paginas[0], PaginaElement::Soort::Rechthoek);
        QCOMPARE(vakken1.size(), 43 * 9);
        QCOMPARE(vakken1.last().rechthoek, QRect(4400, 550 + 42 * 144, 280, 144));
        // Page two holds the heading row plus the remaining 13 rows, and again starts at y = 550.
        const QList<PaginaElement> vakken2 = VanSoort(paginas[1], PaginaElement::Soort::Rechthoek);
        QCOMPARE(vakken2.size(), 14 * 9);
        QCOMPARE(vakken2[0].rechthoek, QRect(200, 550, 280, 144));
        QCOMPARE(vakken2[0].vulkleur, StandenWit);
        // Row 43 keeps its own shade: odd rows are grey on every page.
        QCOMPARE(vakken2[9].rechthoek, QRect(200, 694, 280, 144));
        QCOMPARE(vakken2[9].vulkleur, StandenLichtgrijs);
        const QList<PaginaElement> lijnen2 = VanSoort(paginas[1], PaginaElement::Soort::Lijn);
        // The third line is the bottom border, under the heading row and 13 table rows.
        QCOMPARE(QLine(lijnen2[2].van, lijnen2[2].naar), QLine(200, 694 + 13 * 144, 4680, 694 + 13 * 144));
    }

    void liggendePaginaHeeftMeerKolommen() {
        EventGegevens e;
        VijftigScholen(e);
        // Height 4760 allows 29 rows from y = 550 (ending at 4726): the heading row plus 28.
        const QList<StandenPagina> paginas = StandenPaginas(e, kKop, QSize(6800, 4760));
        // 28 rows below the heading row per page; 200 + 3640 + 11 x 280 = 6920 > 6800: columns #1-#10.
        QCOMPARE(paginas.size(), 2);
        QCOMPARE(Teksten(paginas[0]).mid(1, 16).last(), QString("#10"));
        // Each row has 6 fixed and 10 result columns, so the cell count per page is a multiple of
        // 16.
        QCOMPARE(VanSoort(paginas[0], PaginaElement::Soort::Rechthoek).size() % 16, 0);
    }

    // Rebuilding the on-screen layout must leave the printed texts and cell count unchanged.
    void uitgebreidOfBeknoptGeeftDezelfdePagina() {
        EventGegevens e;
        DrieCategorieen(e);
        const QList<StandenPagina> eerst = StandenPaginas(e, kKop, kA4);
        StandenLayoutMaken(e, e.weergave.bStandenUitgebreid);
        const QList<StandenPagina> daarna = StandenPaginas(e, kKop, kA4);
        QCOMPARE(Teksten(daarna[0]), Teksten(eerst[0]));
        QCOMPARE(VanSoort(daarna[0], PaginaElement::Soort::Rechthoek).size(),
                 VanSoort(eerst[0], PaginaElement::Soort::Rechthoek).size());
    }
};

TERVALINDO_TEST(TestStandenUitvoer)
#include "tst_standenuitvoer.moc"
