/*
 * Derives the Event's schools again from the score table when it names a team the schools lack,
 * and carries over the number and category of each school whose name is still found.
 */
#include "ScholenNaImport.h"

#include "EventGegevens.h"
#include "Kolommen.h"
#include "ScholenUitDatabase.h"
#include "Scholentabel.h"

namespace {

bool AlleTeamsBekend(const EventGegevens& e) {
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    // Row 0 is not checked.
    for (int r = 1; r < db.RowCount(); ++r) {
        const QString team = db.Cells(Kol::Schoolnaam(N), r);
        // A text list names no team at all.
        if (!db.Cells(Kol::Deelnemer, r).isEmpty() && !team.isEmpty() && ZoekSchool(e, team) == 0)
            return false;
    }
    return true;
}

} // namespace

void ScholenNaImport(EventGegevens& e) {
    if (AlleTeamsBekend(e)) return;
    // A snapshot is taken before BepaalScholenUitDatabase replaces the schools. A match needs the
    // exact name, an empty old category keeps the derived one, and only matched schools are
    // written back with SchoolNaarGrid.
    const auto vorige = e.Scholen;
    const int nVorige = e.Nscholen;
    BepaalScholenUitDatabase(e);
    for (int s = 1; s <= e.Nscholen; ++s)
        for (int v = 1; v <= nVorige; ++v) {
            if (vorige[v].Naam != e.Scholen[s].Naam) continue;
            e.Scholen[s].Snr = vorige[v].Snr;
            if (!vorige[v].Cat.isEmpty()) e.Scholen[s].Cat = vorige[v].Cat;
            SchoolNaarGrid(e, s);
            break;
        }
}
