// Capacity benchmark: an Event at the data model's limits (18 tournaments of 100 players, 9 rounds,
// 50 schools) is derived, saved and loaded again; prints the time of each step.

#include "Afleidingen.h"
#include "DatabaseMutaties.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Layout.h"
#include "Opstart.h"
#include "SMWImportBench.h"
#include "StandenBench.h"
#include "VangnetBench.h"
#include "WebsiteBench.h"
#include "TekstBestand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Fills e directly at the limits: MaxDeelnemers / MaxToernooien players per tournament (integer
// division), each round's result cycling through five symbols by (s + k) % 5, plus school name,
// school number and category G. Every tournament block is followed by one empty row.
void VulGrootEvent(EventGegevens& e) {
    EventAanmaken(e);
    e.Ntoernooien = MaxToernooien;
    e.Nronden = MaxRonden;
    const int perToernooi = MaxDeelnemers / MaxToernooien;
    TekstTabel& db = e.sgDatabase;
    db.setColCount(Kol::Aantal(e.Nronden));
    db.setRowCount(MaxToernooien * (perToernooi + 1) + 1);
    const QStringList uitslagen = {"1", "½", "0", "-", "x"};
    int r = 1;
    for (int t = 1; t <= MaxToernooien; ++t) {
        e.Toernooien[t] = {QString("Toernooi %1").arg(t), QString("T%1").arg(t), "Arbiter", QString("T%1.smw").arg(t)};
        for (int s = 1; s <= perToernooi; ++s, ++r) {
            const int school = (t * perToernooi + s) % MaxScholen + 1;
            db.setCells(Kol::ID, r, QString::number(t * 1000 + s));
            db.setCells(Kol::Deelnemer, r, QString("Leerling %1-%2").arg(t).arg(s));
            db.setCells(Kol::TRN, r, e.Toernooien[t].Afk);
            db.setCells(Kol::LOT, r, QString::number(s));
            for (int k = 1; k <= e.Nronden; ++k) db.setCells(Kol::Resultaat(k), r, uitslagen[(s + k) % 5]);
            db.setCells(Kol::Schoolnaam(e.Nronden), r, QString("School %1").arg(school));
            // Here the school number is the school's index itself, without the 2400 offset of the
            // other benches.
            db.setCells(Kol::Snr(e.Nronden), r, QString::number(school));
            db.setCells(Kol::Cat(e.Nronden), r, "G");
        }
        ++r; // separator row
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QElapsedTimer klok;

    EventGegevens e;
    VulGrootEvent(e);
    klok.start();
    // The four derivations are timed together as one step.
    BepaalScoresUitDatabase(e);
    DatabaseMutatiesVerwerken(e);
    VerwerkInstellingenInLayout(e);
    BepaalRondenCompleet(e);
    uit << "afleidingen (" << e.Ndeelnemers << " spelers, " << e.Nscholen << " scholen): " << klok.restart()
        << " ms\n";

    QTemporaryDir map;
    const QString pad = map.filePath("groot.csv");
    if (!SchrijfTekstbestand(pad, EventbestandRegels(e))) return 1;
    uit << "opslaan: " << klok.restart() << " ms\n";

    QStringList regels;
    // A fresh Event, so reading back shows what the saved file alone carries.
    EventGegevens geladen;
    EventAanmaken(geladen);
    if (!LeesTekstbestand(pad, regels) || !LeesEventbestandRegels(geladen, regels)) return 1;
    uit << "inlezen: " << klok.restart() << " ms (" << geladen.Ndeelnemers << " spelers)\n";
    // The undo bench works on the Event read back; the other benches build their own.
    if (!MeetVangnet(uit, geladen)) return 1;
    if (!MeetSMWImport(uit)) return 1;
    if (!MeetStanden(uit)) return 1;
    if (!MeetWebsite(uit)) return 1;
    // Exit 0 only if every bench passed and the file returned as many participants as were saved.
    return geladen.Ndeelnemers == e.Ndeelnemers ? 0 : 1;
}
