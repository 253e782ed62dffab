/*
 * Refills the three filter lists of the view model from the current counts and names.
 */
#include "Filterlijsten.h"

#include "EventGegevens.h"

namespace {

// Rebuilds the list from scratch: entry 0 is the "Alle ..." text and entries 1 to aantal the names
// by 1-based index, so three tournaments give four items and DropDownCount 4.
template <typename NaamVan> void vul(Keuzelijst& lijst, const QString& eerste, int aantal, NaamVan naam) {
    lijst.Items = QStringList{eerste};
    for (int i = 1; i <= aantal; ++i) lijst.Items << naam(i);
    lijst.DropDownCount = aantal + 1;
    lijst.ItemIndex = 0;
}

} // namespace

void VulToernooiFilter(EventGegevens& e) {
    vul(e.weergave.cbKiesToernooi, QStringLiteral("Alle toernooien"), e.Ntoernooien,
        [&](int t) { return e.Toernooien[t].Naam; });
}

void VulCategorieFilter(EventGegevens& e) {
    vul(e.weergave.cbKiesCategorie, QStringLiteral("Alle categorieën"), e.Ncategorieen,
        [&](int c) { return e.Categorieen[c].Naam; });
}

void VulSchoolFilter(EventGegevens& e) {
    vul(e.weergave.cbKiesSchool, QStringLiteral("Alle scholen"), e.Nscholen,
        [&](int s) { return e.Scholen[s].Naam; });
}
