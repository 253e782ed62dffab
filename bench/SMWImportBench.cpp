/*
 * Times the batch import of SMW files at the program's limits. GrootEvent builds an Event of 18
 * tournaments of 99 players and derives its participants, schools and tournaments. MeetSMWImport
 * then writes each tournament's SMW file and plays every round in it with VulRonden. It times
 * three steps in order: reading the raw files, importing them all through the menu command, and
 * saving the Event file. StilleDialogen answers the dialogs, and its collected notices decide
 * success; all files live in a temporary folder that is removed when the measurement returns.
 */
#include "SMWImportBench.h"

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "SMWSchrijver.h"
#include "ScholenUitDatabase.h"
#include "TekstBestand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The sizes the bench runs at; the notice expected at the end hard-codes 18 tournaments as well.
constexpr int Toernooien = 18;
constexpr int Spelers = 99;
constexpr int Ronden = 9;

// Answers every question with "Nee" and keeps the notices, so the bench can tell success.
class StilleDialogen : public Dialogen {
public:
    // Every ShowMessage text in order; MeetSMWImport requires exactly one, the success notice.
    QStringList meldingen;
    int MijnMessageDlg(const QString&, DlgType, DlgKnoppen, const QStringList&, const QString&) override {
        return mrNo;
    }
    void ShowMessage(const QString& tekst) override { meldingen << tekst; }
    QString InputBox(const QString&, const QString&, const QString& standaard) override { return standaard; }
    // Every query and every file or folder choice reports a cancel.
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    bool OpenBestand(const QString&, const QString&, const QString&, const QString&, QString&) override {
        return false;
    }
    bool OpslaanBestand(const QString&, const QString&, const QString&, const QString&, QString&) override {
        return false;
    }
    bool KiesMap(const QString&, const QString&, QString&) override { return false; }
};

// Fills e as the Event to import into: each tournament gets a name, an abbreviation T1–T18 and a
// file name T<t>.smw in map, and each player a database row with ID, name, tournament, lot,
// school, school number and category G; the three Bepaal calls then derive the rest from those
// rows.
void GrootEvent(EventGegevens& e, const QString& map) {
    EventAanmaken(e);
    e.BestandsDir = map;
    e.Nronden = Ronden;
    e.Ntoernooien = Toernooien;
    TekstTabel& db = e.sgDatabase;
    db.setColCount(Kol::Aantal(Ronden));
    db.setRowCount(1);
    // One row per player plus one empty row after each tournament, after row 0: 18 × 100 + 1 =
    // 1801. Tournament 1 uses rows 1–99, row 100 stays empty, and tournament 2 starts at 101.
    db.setRowCount(Toernooien * (Spelers + 1) + 1);
    int r = 1;
    for (int t = 1; t <= Toernooien; ++t, ++r) {
        e.Toernooien[t] = {QString("Toernooi %1").arg(t), QString("T%1").arg(t), "Arbiter",
                           QString("T%1.smw").arg(t)};
        for (int s = 1; s <= Spelers; ++s, ++r) {
            // Spreads the players over schools 1–50; t = 1, s = 1 gives (99 + 1) % 50 + 1 = 1.
            const int school = (t * Spelers + s) % 50 + 1;
            // The school number followed by t·100 + s padded to four digits: t = 1, s = 1 in
            // school 1 gives "2401" + "0101" = "24010101".
            db.setCells(Kol::ID, r, QString("%1%2").arg(2400 + school).arg(t * 100 + s, 4, 10, QChar(u'0')));
            db.setCells(Kol::Deelnemer, r, QString("Leerling %1-%2").arg(t).arg(s));
            db.setCells(Kol::TRN, r, e.Toernooien[t].Afk);
            db.setCells(Kol::LOT, r, QString::number(s));
            db.setCells(Kol::Schoolnaam(Ronden), r, QString("School %1").arg(school));
            db.setCells(Kol::Snr(Ronden), r, QString::number(2400 + school));
            db.setCells(Kol::Cat(Ronden), r, "G");
        }
    }
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

// All rounds played: lot p meets the lot next to it in a rotating order; the lower lot wins.
bool VulRonden(const QString& pad) {
    QStringList regels;
    if (!LeesTekstbestand(pad, regels)) return false;
    // The first line becomes the player count followed by the round count three times: "99 9 9 9
    // ".
    regels[0] = QString("%1 %2 %2 %2 ").arg(Spelers).arg(Ronden);
    for (int p = 1; p <= Spelers; ++p) {
        QString& regel = regels[p];
        for (int R = 1; R <= Ronden; ++R) {
            // Lot p sits at position (p − 1 + R) mod 99 in round R and meets the lot on the
            // neighbouring position pos ^ 1 (0↔1, 2↔3, …). Position 98's neighbour 99 does not
            // exist, so its lot has the bye; in round 1 that is lot 98.
            const int pos = (p - 1 + R) % Spelers;
            const int partner = pos ^ 1;
            QString veld;
            if (partner >= Spelers) {
                veld = QStringLiteral("     1-     ");
            } else {
                // Inverts the position formula to find the opponent's lot: p = 1, R = 1 gives pos
                // 1, partner 0, q = ((0 − 1) % 99 + 99) % 99 + 1 = 99, and lot 99 in turn lands on
                // position 0 and meets lot 1.
                const int q = ((partner - R) % Spelers + Spelers) % Spelers + 1;
                veld = QStringLiteral("     ") + (p < q ? u'1' : u'0') + u'#' +
                       QString::number(q).leftJustified(2) + QStringLiteral("  ");
            }
            // Each round's field is 11 characters wide and starts at column 11·R + 54, so 65 for
            // round 1 and 153 for round 9; left(11) trims the bye text, which is 12 long.
            regel.replace(11 * R + 54, 11, veld.left(11));
        }
    }
    return SchrijfTekstbestand(pad, regels);
}

} // namespace

bool MeetSMWImport(QTextStream& uit) {
    QTemporaryDir map;
    EventGegevens e;
    GrootEvent(e, map.path());
    // Each tournament's file goes into the temporary folder and then has all its rounds played;
    // either step failing ends the measurement with false.
    for (int t = 1; t <= Toernooien; ++t)
        if (!GenereerSMWbestand(e, t) || !VulRonden(QDir(map.path()).filePath(e.Toernooien[t].SMWbestand)))
            return false;

    QElapsedTimer klok;
    klok.start();
    // Baseline: only the bytes of every file are read, with no parsing, so the import's cost can
    // be set against it.
    qint64 bytes = 0;
    for (int t = 1; t <= Toernooien; ++t) {
        QFile f(QDir(map.path()).filePath(e.Toernooien[t].SMWbestand));
        if (!f.open(QIODevice::ReadOnly)) return false;
        bytes += f.readAll().size();
    }
    const double lezen = klok.nsecsElapsed() / 1e6;

    klok.restart();
    StilleDialogen dlg;
    GeenServerVerbinding server;
    // The import itself, without a server; afterwards dlg.meldingen holds whatever it reported.
    MenuImportSMWbestandenClick(e, dlg, server);
    const double importeren = klok.nsecsElapsed() / 1e6;
    klok.restart();
    // Saving the Event after the import is timed on its own and counted in the ratio below.
    if (!SchrijfTekstbestand(QDir(map.path()).filePath("event.csv"), EventbestandRegels(e))) return false;
    const double opslaan = klok.nsecsElapsed() / 1e6;

    // Ratio example: 40 ms of import plus 10 ms of saving over 2 ms of reading prints 25.0.
    uit << "SMW-import (" << Toernooien << " x " << Spelers << " spelers, " << Ronden << " ronden, " << bytes
        << " bytes): alleen lezen " << QString::number(lezen, 'f', 2) << " ms, importeren "
        << QString::number(importeren, 'f', 2) << " ms, opslaan " << QString::number(opslaan, 'f', 2)
        << " ms, verhouding (importeren + opslaan) / lezen "
        << QString::number((importeren + opslaan) / lezen, 'f', 1) << "\n";
    // Success only when the single notice is the import's success message for all 18 tournaments;
    // any extra warning fails the bench.
    return dlg.meldingen == QStringList{QStringLiteral("Import geslaagd: 18 toernooien")};
}
