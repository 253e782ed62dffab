#include "ScholenUitDatabase.h"

#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Fout.h"
#include "Getallen.h"
#include "Kolommen.h"

namespace {

// "<=9" -> 9: the size limit written in a category's name, 0 when there is none.
int GrensUitCategorienaam(const QString& naam) {
    int i = 0;
    while (i < naam.size() && (naam[i] == u'<' || naam[i] == u'=')) ++i;
    return LeesHeelGetal(naam.mid(i), 0);
}

int ZoekSchool(const EventGegevens& e, const QString& naam) {
    for (int s = 1; s <= e.Nscholen; ++s)
        if (e.Scholen[s].Naam == naam) return s;
    return 0;
}

} // namespace

void BepaalScholenUitDatabase(EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;

    e.Nscholen = 0;
    for (int s = 1; s <= MaxScholen; ++s) {
        TSchool& school = e.Scholen[s];
        school.Naam.clear();
        school.Cat.clear();
        school.Snr = 0;
        school.Nspelers = 0;
        school.Bruto = 0;
        school.Netto = 0;
    }

    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
        const QString S = db.Cells(Kol::Schoolnaam(N), r);
        if (const int s = ZoekSchool(e, S); s > 0) {
            ++e.Scholen[s].Nspelers;
            continue;
        }
        if (e.Nscholen == MaxScholen) throw TervalindoFout(QStringLiteral("Meer dan %1 scholen").arg(MaxScholen));
        ++e.Nscholen;
        TSchool& school = e.Scholen[e.Nscholen];
        school.Naam = S;
        school.Nspelers = 1;
        school.Cat = db.Cells(Kol::Cat(N), r);
        school.Snr = LeesHeelGetal(db.Cells(Kol::Snr(N), r), 0);
    }

    TekstTabel& sg = e.sgScholen;
    sg.setRowCount(e.Nscholen + 2);
    sg.wisRij(e.Nscholen + 1);
    e.sgStanden.setRowCount(e.Nscholen + e.Ncategorieen + 1);

    const int N9 = e.Ncategorieen == 3 ? GrensUitCategorienaam(e.Categorieen[3].Naam) : 0;
    const int N14 = e.Ncategorieen == 3 ? GrensUitCategorienaam(e.Categorieen[2].Naam) : 0;
    for (int s = 1; s <= e.Nscholen; ++s) {
        TSchool& school = e.Scholen[s];
        if (school.Cat.isEmpty() && e.Ncategorieen == 3) {
            if (school.Nspelers <= N9)
                school.Cat = e.Categorieen[3].Afk;
            else if (school.Nspelers <= N14)
                school.Cat = e.Categorieen[2].Afk;
            else
                school.Cat = e.Categorieen[1].Afk;
        }
        sg.setCells(0, s, school.Naam);
        sg.setCells(1, s, QString::number(school.Snr));
        sg.setCells(2, s, QString::number(school.Nspelers));
        sg.setCells(3, s, school.Cat);
    }

    VulSchoolFilter(e);
}
