#include "StandTeams.h"

#include "Afleidingen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"

#include <utility>

namespace {

constexpr int kSlots = 100;

// A PUNTEN text in half points; anything that is not a number counts as 0.
int HalvePuntenUitTekst(const QString& tekst) {
    int verdubbeld = 0;
    return LeesVerdubbeldePunten(tekst, &verdubbeld) ? verdubbeld : 0;
}

QString CategorieKort(const QString& cat) {
    if (cat.size() > 4 && cat.startsWith(QStringLiteral("Cat"))) return cat.mid(4);
    return cat;
}

void VerzamelPunten(EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::Deelnemer, r).isEmpty() || !db.RijZichtbaar(r)) continue;
        const QString naam = db.Cells(Kol::Schoolnaam(N), r);
        int s = 1;
        while (s <= e.Nscholen && e.Scholen[s].Naam != naam)
            ++s;
        if (s > e.Nscholen) continue;
        TSchool& school = e.Scholen[s];
        const int P = HalvePuntenUitTekst(db.Cells(Kol::PuntenTotaal(N), r));
        school.Bruto += P;
        // Beyond 100 players a school keeps its 100 best in the vakken: a newcomer with more points
        // replaces the lowest, so the net total is still that of the best players.
        auto& vakken = school.PuntenPerSpeler;
        int laagste = 1;
        for (int k = 1; k <= kSlots; ++k) {
            if (vakken[k] == -1) {
                laagste = k;
                break;
            }
            if (vakken[k] < vakken[laagste]) laagste = k;
        }
        if (vakken[laagste] == -1 || P > vakken[laagste]) vakken[laagste] = P;
    }
}

void VulStanden(EventGegevens& e) {
    TekstTabel& st = e.sgStanden;
    for (int s = 1; s <= e.Nscholen && s < st.RowCount(); ++s) {
        const TSchool& school = e.Scholen[s];
        st.setCells(StKol::Cat, s, CategorieKort(school.Cat));
        st.setCells(StKol::School, s, school.Naam);
        st.setCells(StKol::Snr, s, QString::number(school.Snr));
        st.setCells(StKol::Punten, s, PuntenTekst(school.Netto));
        st.setCells(StKol::Bruto, s, PuntenTekst(school.Bruto));
        st.setCells(StKol::Spelers, s, QString::number(school.Nspelers));
        for (int k = 1; k <= StKol::AantalPuntenPerSpeler; ++k) {
            const int p = school.PuntenPerSpeler[k];
            st.setCells(StKol::PuntenPerSpeler(k), s, p == -1 ? QString() : PuntenTekst(p));
        }
    }
}

// The last row at or above vanaf whose category cell is non-empty and differs from anders (any
// non-empty one when anders is empty); 0 when there is none.
int LaatsteRijMetCategorie(const TekstTabel& st, int vanaf, const QString& anders) {
    for (int r = vanaf; r >= 1; --r) {
        const QString cat = st.Cells(StKol::Cat, r);
        if (!cat.isEmpty() && cat != anders) return r;
    }
    return 0;
}

// An exchange with a row beyond the table does not take place.
void WisselAlsBinnen(TekstTabel& st, int a, int b) {
    if (a >= 0 && b >= 0 && a < st.RowCount() && b < st.RowCount()) st.WisselStringGridRows(a, b);
}

void MaakScheidingsrijen(EventGegevens& e) {
    TekstTabel& st = e.sgStanden;
    const int R9 = LaatsteRijMetCategorie(st, st.RowCount() - 1, QString());
    const int R14 = R9 > 1 ? LaatsteRijMetCategorie(st, R9 - 1, st.Cells(StKol::Cat, R9)) : 0;
    const int R20 = R14 > 1 ? LaatsteRijMetCategorie(st, R14 - 1, st.Cells(StKol::Cat, R14)) : 0;
    if (0 < R14 && R14 < R9)
        for (int r = 1; r <= R9 - R14; ++r)
            WisselAlsBinnen(st, R9 + 3 - r, R9 + 1 - r);
    if (0 < R20 && R20 < R14)
        for (int r = 1; r <= R14 - R20; ++r)
            WisselAlsBinnen(st, R14 + 2 - r, R14 + 1 - r);
}

} // namespace

void BerekenStandTeams(EventGegevens& e) {
    for (int s = 0; s <= MaxScholen; ++s) {
        TSchool& school = e.Scholen[s];
        school.Bruto = 0;
        school.Netto = 0;
        school.PuntenPerSpeler.fill(-1);
    }
    // The table always has its layout's shape, so no school and no separator row falls off it.
    TekstTabel& st = e.sgStanden;
    st.setColCount(StKol::Aantal);
    st.setRowCount(e.Nscholen + e.Ncategorieen + 1);
    for (int r = 1; r < st.RowCount(); ++r)
        st.wisRij(r);

    VerzamelPunten(e);

    for (int s = 1; s <= e.Nscholen; ++s) {
        const int c = BepaalCatnrUitCat(e, e.Scholen[s].Cat);
        const int N = c >= 0 && c <= MaxCategorieen ? e.Categorieen[c].Nbeste : 0;
        SorteerPuntenPerSpeler(e, s);
        TSchool& school = e.Scholen[s];
        for (int k = 1; k <= N && k <= kSlots; ++k)
            if (school.PuntenPerSpeler[k] != -1) school.Netto += school.PuntenPerSpeler[k];
    }

    VulStanden(e);
    SorteerStandTeams(e);

    if (e.Ncategorieen == 1) {
        st.setCells(StKol::Cat, 0, QStringLiteral("NR."));
        for (int r = 1; r <= e.Nscholen && r < st.RowCount(); ++r)
            st.setCells(StKol::Cat, r, QString::number(r));
    } else if (e.Ncategorieen > 1) {
        MaakScheidingsrijen(e);
    }
}

void SorteerPuntenPerSpeler(EventGegevens& e, int Schoolnr) {
    auto& p = e.Scholen[Schoolnr].PuntenPerSpeler;
    for (int i = 1; i <= kSlots; ++i)
        for (int j = i + 1; j <= kSlots; ++j)
            if (p[j] > p[i]) std::swap(p[i], p[j]);
}

void SorteerStandTeams(EventGegevens& e) {
    TekstTabel& st = e.sgStanden;
    for (int i = 1; i <= st.RowCount() - 2; ++i) {
        for (int j = i + 1; j <= st.RowCount() - 1; ++j) {
            const QString pi = st.Cells(StKol::Punten, i);
            const QString pj = st.Cells(StKol::Punten, j);
            if (pi.isEmpty() || pj.isEmpty()) continue;
            const int ci = BepaalCatnrUitCat(e, st.Cells(StKol::Cat, i));
            const int cj = BepaalCatnrUitCat(e, st.Cells(StKol::Cat, j));
            // Net totals compare in half points, so 4,5 ranks above 4.
            const int ki = ci == cj ? HalvePuntenUitTekst(pi) : 10 - ci;
            const int kj = ci == cj ? HalvePuntenUitTekst(pj) : 10 - cj;
            if (kj > ki) st.WisselStringGridRows(i, j);
        }
    }
}
