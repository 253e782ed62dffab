/*
 * The three handlers check their list's selected index against the list's count and pass the
 * chosen entry's abbreviation or school name to Filter. Filter hides each non-matching player row
 * by giving it height -1 and gives every other player row the default height.
 */
#include "ScoretabelFilters.h"

#include "EventGegevens.h"
#include "Kolommen.h"

namespace {

// Hides every player row whose cell in column kol differs from waarde; i = 0 shows them all.
void Filter(EventGegevens& e, int i, int kol, const QString& waarde) {
    TekstTabel& db = e.sgDatabase;
    for (int r = 1; r < db.RowCount(); ++r) {
        // Separator rows are skipped, so they keep whatever height they had.
        if (db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
        const bool verbergen = i > 0 && db.Cells(kol, r) != waarde;
        db.setRowHeight(r, verbergen ? -1 : db.DefaultRowHeight());
    }
    db.Row = 0;
}

} // namespace

void cbKiesToernooiChange(EventGegevens& e) {
    const int i = e.weergave.cbKiesToernooi.ItemIndex;
    if (i < 0 || i > e.Ntoernooien) return;
    Filter(e, i, Kol::TRN, i > 0 ? e.Toernooien[i].Afk : QString());
}

void cbKiesCategorieChange(EventGegevens& e) {
    const int i = e.weergave.cbKiesCategorie.ItemIndex;
    if (i < 0 || i > e.Ncategorieen) return;
    Filter(e, i, Kol::Cat(e.Nronden), i > 0 ? e.Categorieen[i].Afk : QString());
}

void cbKiesSchoolChange(EventGegevens& e) {
    const int i = e.weergave.cbKiesSchool.ItemIndex;
    if (i < 0 || i > e.Nscholen) return;
    Filter(e, i, Kol::Schoolnaam(e.Nronden), i > 0 ? e.Scholen[i].Naam : QString());
}
