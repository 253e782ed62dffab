/*
 * Rebuilds the school list from the score table. It empties the school slots, then walks the rows.
 * A school, matched by its exact name, is added at its first row, taking its number and category
 * from that row, and each later row only raises its player count. The schools grid is then sized
 * to the school count, and the standings grid to schools plus categories. With three categories, a
 * school that has no category gets one by comparing its size with the limits in the names of
 * categories 3 and 2. Finally each school is shown and the filter list is refilled.
 */
#include "ScholenUitDatabase.h"

#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Scholentabel.h"

namespace {

// "<=9" -> 9: the size limit written in a category's name, 0 when there is none.
int GrensUitCategorienaam(const QString& naam) {
    // Skips every leading '<' and '=' before reading the number: "<=14" gives i = 2 and reads
    // "14".
    int i = 0;
    while (i < naam.size() && (naam[i] == u'<' || naam[i] == u'=')) ++i;
    return LeesHeelGetal(naam.mid(i), 0);
}

} // namespace

void BepaalScholenUitDatabase(EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;

    ScholenWissen(e);

    // Row 0 is not read. Rows with an empty Deelnemer cell belong to no school and are not
    // counted.
    for (int r = 1; r < db.RowCount(); ++r) {
        if (db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
        const QString S = db.Cells(Kol::Schoolnaam(N), r);
        // VoegSchoolToe starts a school at 1 player, so only the later rows of a known school are
        // counted here.
        if (const int s = ZoekSchool(e, S); s > 0) {
            ++e.Scholen[s].Nspelers;
            continue;
        }
        // A 51st school throws from VoegSchoolToe; the schools added before it stay.
        const int nieuw = VoegSchoolToe(e, S, LeesHeelGetal(db.Cells(Kol::Snr(N), r), 0));
        e.Scholen[nieuw].Cat = db.Cells(Kol::Cat(N), r);
    }

    TekstTabel& sg = e.sgScholen;
    // Row 0, one row per school, and one extra row that is emptied next.
    sg.setRowCount(e.Nscholen + 2);
    sg.wisRij(e.Nscholen + 1);
    e.sgStanden.setRowCount(e.Nscholen + e.Ncategorieen + 1);

    // With limits 9 and 14 from category names "<=9" and "<=14", a school of 9 players gets
    // category 3, one of 10 to 14 gets category 2, and 15 or more gets category 1.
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
        SchoolNaarGrid(e, s);
    }

    VulSchoolFilter(e);
}
