/*
 * Builds the school standings grid: a heading row, a row per school plus one per category, six
 * named columns and point columns after them, then sizes and places its panel for the compact or
 * the extended view.
 */
#include "StandenLayout.h"

#include "EventGegevens.h"

namespace {
constexpr int kBreedtes[6] = {35, 195, 45, 70, 50, 60};
constexpr int kPuntKolomBreedte = 35;
} // namespace

int StandenKolomBreedte(int kol) {
    // Columns 0 to 5 have their own widths; every column from 6 on is a point column 35 wide.
    return kol < 6 ? kBreedtes[kol] : kPuntKolomBreedte;
}

void StandenLayoutMaken(EventGegevens& e, const QString& knoptekst) {
    TekstTabel& t = e.sgStanden;
    Weergave& w = e.weergave;
    // With 12 schools and 2 categories this gives 15 rows, row 0 holding the headings.
    t.setRowCount(e.Nscholen + e.Ncategorieen + 1);
    t.setColCount(StKol::Aantal);
    const QStringList koppen = {
        e.Ncategorieen == 1 ? "NR" : "CAT", "SCHOOL", "S-NR", "PUNTEN", "BRUTO", "SPELERS"};
    // W sums the unscaled column widths on top of a start of 30 and is scaled only where a panel
    // width is set.
    int W = 30;
    for (int k = 0; k < StKol::Aantal; ++k) {
        const int breedte = StandenKolomBreedte(k);
        // Point columns are numbered from 1: column 6 gets "#1", column 7 "#2".
        t.setCells(k, 0, k < 6 ? koppen[k] : "#" + QString::number(k - 5));
        t.setColWidth(k, e.Schaal(breedte));
        W += breedte;
    }
    // The caption names the layout to switch to: pressing "Beknopt" sets the compact layout and
    // makes the button offer "Uitgebreid".
    if (knoptekst == QStringLiteral("Beknopt")) {
        w.bStandenUitgebreid = QStringLiteral("Uitgebreid");
        w.pStandenBreedte = e.Schaal(365);
        w.pStandenLinks = e.Schaal(1150);
        w.sgStandenBreedte = e.Schaal(W);
        w.bStandenOKLinks = 340;
    } else {
        w.bStandenUitgebreid = QStringLiteral("Beknopt");
        w.pStandenBreedte = e.Schaal(HoofdvensterBreedte);
        w.pStandenLinks = 0;
        w.sgStandenBreedte = e.Schaal(W + 950);
        w.bStandenOKLinks = e.Schaal(HoofdvensterBreedte - 40);
    }
}
