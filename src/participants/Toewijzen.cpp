/*
 * Fills in numbers an imported participant list left blank. The first function gives each
 * participant a tournament from its group and the next lot number of that tournament, in row
 * order, and writes both into the list. The second numbers the schools by first appearance and
 * writes each participant's school number. Spelers[i] and participant row i are the same
 * participant.
 */
#include "Toewijzen.h"

#include "Deelnemernummer.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"

#include <QStringList>
#include <array>

void ToernooienEnLotnrsToewijzen(EventGegevens& e) {
    TekstTabel& dl = e.sgDeelnemers;
    // One lot counter per tournament, starting at zero on every call. Index 0 stays unused.
    std::array<int, MaxToernooien + 1> lotnummers{};
    for (int i = 1; i <= e.Ndeelnemers; ++i) {
        TSpeler& s = e.Spelers[i];
        // Groups 1 to 5 override whatever Tnr was set before, and they also set the tournament's
        // abbreviation. Any other group keeps s.Tnr.
        if (s.Groep >= 1 && s.Groep <= 3) {
            s.Tnr = 1;
            e.Toernooien[1].Afk = QStringLiteral("GR3");
        } else if (s.Groep == 4) {
            s.Tnr = 2;
            e.Toernooien[2].Afk = QStringLiteral("GR4");
        } else if (s.Groep == 5) {
            s.Tnr = 3;
            e.Toernooien[3].Afk = QStringLiteral("GR5");
        }
        // The error carries the row number and quotes that row's TRN and GRP cells.
        if (s.Tnr == 0)
            throw TervalindoFout(
                QStringLiteral("veld TRN: \"%1\" is geen toernooi en groep \"%2\" ligt niet tussen 1 en 5; "
                               "een toernooi of groep 1 t/m 5 verwacht.")
                    .arg(dl.Cells(DlKol::TRN, i), dl.Cells(DlKol::GRP, i)),
                i);
        // A full tournament throws; participants numbered before it keep their lots.
        if (lotnummers[s.Tnr] == MaxLotnr) throw TeveelSpelers(e, s.Tnr);
        // Pre-increment gives 1 to the first: three group-4 participants in rows 2, 5 and 7 get
        // lots 1, 2 and 3.
        s.Lotnr = ++lotnummers[s.Tnr];
        dl.setCells(DlKol::TRN, i, e.Toernooien[s.Tnr].Afk);
        dl.setCells(DlKol::LOT, i, QString::number(s.Lotnr));
    }
}

void SchoolnrsToewijzen(EventGegevens& e) {
    // With no participants the S-NR column is left as it was.
    if (e.Ndeelnemers == 0) return;
    TekstTabel& dl = e.sgDeelnemers;
    QStringList scholen;
    for (int r = 1; r < dl.RowCount(); ++r) {
        // Rows with an empty participant cell get no number and keep their S-NR cell.
        if (dl.Cells(DlKol::Deelnemer, r).isEmpty()) continue;
        const QString naam = dl.Cells(DlKol::Schoolnaam, r);
        // Names match exactly. The number is the list position plus 1, so schools A, B, A in that
        // order get 1, 2, 1.
        qsizetype plaats = scholen.indexOf(naam);
        if (plaats < 0) {
            // The 51st name throws with its row number; rows above it are already numbered.
            if (scholen.size() == MaxScholen)
                throw TervalindoFout(QStringLiteral("veld SCHOOLNAAM: \"%1\" is de %2e schoolnaam; hoogstens %3 "
                                                    "scholen verwacht.")
                                         .arg(naam)
                                         .arg(MaxScholen + 1)
                                         .arg(MaxScholen),
                                     r);
            scholen.append(naam);
            plaats = scholen.size() - 1;
        }
        const int nummer = static_cast<int>(plaats) + 1;
        dl.setCells(DlKol::Snr, r, QString::number(nummer));
        e.Spelers[r].Snr = nummer;
    }
}
