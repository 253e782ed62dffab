/*
 * Sets the fixed layout of the main window's grids: headings in row 0, widths scaled with
 * e.Schaal, fixed rows and columns and starting row counts, plus the individual standings table
 * whose columns depend on the number of rounds. MaakTabelLayoutsAan reads e.Nronden and
 * e.Nscholen, so the settings must be in place first.
 */
#include "TabelLayouts.h"

#include "EventGegevens.h"

#include <initializer_list>
#include <utility>

namespace {

// Writes headings into row 0 from column 0 on, so the table needs a row and as many columns as
// pairs, or setCells throws.
void koppen(EventGegevens& e, TekstTabel& t, std::initializer_list<std::pair<const char*, int>> kolommen) {
    int k = 0;
    for (const auto& [kop, breedte] : kolommen) {
        t.setCells(k, 0, QString::fromUtf8(kop));
        t.setColWidth(k, e.Schaal(breedte));
        ++k;
    }
}

} // namespace

void IndividueelLayoutMaken(EventGegevens& e, int N) {
    TekstTabel& t = e.sgIndividueelToernooi;
    // Per round k a result column 2k+2 and a hidden T column 2k+3, five score columns 2N+4 to
    // 2N+8, round columns again at 2N+9 to 3N+8 and PUNTEN at 3N+9; with N = 5 that is 25 columns.
    t.setColCount(3 * N + 10);
    // Rows are only added, never cut, so rows already filled survive a new layout.
    if (t.RowCount() < 2) t.setRowCount(2);
    auto zet = [&](int kol, const QString& kop, int breedte) {
        t.setCells(kol, 0, kop);
        // A width of -1 is passed on unscaled so it keeps its hidden meaning.
        t.setColWidth(kol, breedte < 0 ? -1 : e.Schaal(breedte));
    };
    zet(0, "LOT", 35);
    zet(1, "NAAM", 150);
    zet(2, "M/V", 35);
    zet(3, "SCHOOL", 150);
    for (int k = 1; k <= N; ++k) {
        zet(2 * k + 2, "R" + QString::number(k), 30);
        zet(2 * k + 3, "T" + QString::number(k), -1);
        zet(2 * N + 8 + k, "R" + QString::number(k), 30);
    }
    zet(2 * N + 4, "4*PNT", 60);
    zet(2 * N + 5, "4*PvoorWP", -1);
    zet(2 * N + 6, "4*WP", 60);
    zet(2 * N + 7, "4*SB", 60);
    zet(2 * N + 8, "4*PS", 60);
    zet(3 * N + 9, "PUNTEN", 60);
}

void MaakTabelLayoutsAan(EventGegevens& e) {
    IndividueelLayoutMaken(e, e.Nronden);

    TekstTabel& sgT = e.sgInstellingenToernooien;
    sgT.setColCount(6);
    // The heading row plus one row per tournament, each numbered in the fixed first column below.
    sgT.setRowCount(MaxToernooien + 1);
    sgT.FixedCols = 1;
    sgT.FixedRows = 1;
    koppen(e, sgT, {{"T", 30}, {"TOERNOOI-NAAM", 130}, {"T-AFK", 50}, {"#RONDEN", 65}, {"ARBITER", 120},
                    {"TOERNOOI-BESTAND", 130}});
    for (int r = 1; r <= MaxToernooien; ++r) sgT.setCells(0, r, QString::number(r));

    TekstTabel& sgC = e.sgInstellingenCategorieen;
    sgC.setColCount(4);
    sgC.setRowCount(MaxCategorieen + 1);
    sgC.FixedCols = 0;
    sgC.FixedRows = 1;
    koppen(e, sgC, {{"CAT", 40}, {"NAAM", 80}, {"#MAX", 50}, {"#BESTE", 60}});

    TekstTabel& sgP = e.sgInstellingenPunten;
    sgP.setColCount(2);
    // No heading row here: row 0 holds "PUNTENTELLING" as a label above the four point rows.
    sgP.setRowCount(5);
    sgP.FixedCols = 1;
    sgP.FixedRows = 0;
    const char* puntenKoppen[] = {"PUNTENTELLING", "Punten voor Winst", "Punten voor Remise",
                                  "Punten voor Verlies", "Punten voor Afwezig"};
    for (int r = 0; r < 5; ++r) sgP.setCells(0, r, puntenKoppen[r]);
    sgP.setColWidth(0, e.Schaal(180));
    sgP.setColWidth(1, e.Schaal(50));
    e.weergave.cbInstellingenSchoolgenoten.ItemIndex = 0;

    TekstTabel& sgD = e.sgDeelnemers;
    sgD.setColCount(9);
    sgD.setRowCount(MaxDeelnemers + 1);
    koppen(e, sgD, {{"ID", 60}, {"DEELNEMER", 130}, {"M/V", 35}, {"GRP", 35}, {"TRN", 35}, {"LOT", 35},
                    {"SCHOOLNAAM", 145}, {"S-NR", 35}, {"CAT", 35}});

    TekstTabel& sgS = e.sgScholen;
    sgS.setColCount(4);
    // At least 27 rows, else two more than the schools: 30 schools give 32.
    sgS.setRowCount(std::max(e.Nscholen + 2, 27));
    koppen(e, sgS, {{"SCHOOLNAAM", 320}, {"S-NR", 50}, {"#SPELERS", 60}, {"CAT", 40}});
    e.weergave.cbScholenSorteren.ItemIndex = 1;
    e.weergave.bScholenWijzigen = QStringLiteral("Wijzigen");
    e.weergave.sgScholenBewerkbaar = false;

    // The score table starts as the heading row and one empty row.
    e.sgDatabase.setRowCount(2);
}
