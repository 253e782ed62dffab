/*
 * Builds the fixtures for the pairing tests. MaakEvent fills a score table from per-tournament
 * player lists, then runs the participant, school and tournament derivations in that order.
 * SMWSpelerregel, VulRondeIn and VulScoreIn build and edit fixed-width player lines, where round R
 * starts at offset 11·R+54. SMWBestand wraps such lines with a trailer. Cellen, Kolom and Rij
 * flatten table cells into a string or a list so tests can compare them.
 */
#include "PairingHulp.h"

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScholenUitDatabase.h"
#include "TestHulp.h"

void MaakEvent(EventGegevens& e, const QList<Toernooispelers>& toernooien, const QString& map) {
    EventAanmaken(e);
    e.BestandsDir = map;
    e.Ntoernooien = static_cast<int>(toernooien.size());
    QList<SpelerRij> rijen;
    // IDs are pre-incremented and run on across tournaments with no gap for separator rows: the
    // first player gets 2401001, and after two players the next tournament starts at 2401003.
    int id = 2401000;
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const Toernooispelers& ts = toernooien[t - 1];
        e.Toernooien[t] =
            TToernooi{"Toernooi " + ts.afk, ts.afk, "Arbiter " + QString::number(t), ts.afk + ".smw"};
        // An empty row separates consecutive tournaments; none comes before the first.
        if (!rijen.isEmpty()) rijen << SpelerRij{};
        for (int s = 1; s <= ts.namen.size(); ++s) {
            // A missing or empty entry falls back to the default school; value() gives an empty
            // string for any part the split lacks, so "X/12" leaves the category empty.
            const QString school = s <= ts.scholen.size() && !ts.scholen[s - 1].isEmpty()
                                       ? ts.scholen[s - 1]
                                       : QStringLiteral("School A/2401/M");
            const QStringList delen = school.split(u'/');
            rijen << SpelerRij{
                QString::number(++id), ts.namen[s - 1], "", ts.afk, QString::number(s), {}, delen.value(0),
                delen.value(1),        delen.value(2)};
        }
    }
    VulScoretabel(e, rijen);
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

QString SMWSpelerregel(int lot, const QString& naam, const QString& relnr, const QString& score,
                       const QList<SMWRonde>& rondes, int N) {
    // With each padded field at its given width, the fixed part is 4+4+27+1+10+4+8+5+1+1 = 65
    // characters. Odd lots get W and even lots B, and the score slot 59-61 lies inside the five
    // blanks.
    QString regel = VulAanStr(QString::number(lot), 4) + VulAanStr(QString::number(lot), 4) +
                    VulAanStr(naam, 27) + u'0' + QString(10, u' ') + QStringLiteral("NED ") +
                    VulAanStr(relnr, 8) + QString(5, u' ') + (lot % 2 == 1 ? u'W' : u'B') + u' ';
    // Each round starts as the 11-character placeholder, so rounds past rondes.size() stay
    // untouched; round R begins at 65 + 11·(R−1) = 11·R+54.
    for (int R = 1; R <= N; ++R)
        regel += QStringLiteral(" v  -1--   ");
    VulScoreIn(regel, score);
    for (int R = 1; R <= rondes.size(); ++R)
        VulRondeIn(regel, R, rondes[R - 1]);
    return regel;
}

void VulRondeIn(QString& regel, int R, const SMWRonde& ronde) {
    // The field is 1+4+1+3+2 = 11 characters, the width replaced below, so the line length is
    // kept.
    QString veld = QString(ronde.markering) + QStringLiteral("    ") + ronde.uitslag;
    veld += ronde.tegenstander > 0 ? u'#' + VulAanStr(QString::number(ronde.tegenstander), 2)
                                   : QStringLiteral("-  ");
    veld += QStringLiteral("  ");
    regel.replace(11 * R + 54, 11, veld);
}

void VulScoreIn(QString& regel, const QString& score) {
    regel.replace(59, 3, VulAanStr(score, 3));
}

QStringList SMWBestand(const QString& kop, const QStringList& spelerregels, const QString& naam,
                       const QString& arbiter, const QStringList& geslachten) {
    QStringList regels{kop};
    regels << spelerregels << "$" + naam << "1 0 0"
           << "$0"
           << "$0 4"
           << "$0"
           << "$0"
           << "$Additional tournament data for Swiss Master for Windows -- do not remove this line"
           << "2 3 0 0 0 0 0 0 0 0 0 0"
           << "$" + arbiter << "$Doriveru"
           << "$NED"
           << "$Additional player data for Swiss Master for Windows -- do not remove this line";
    for (const QString& g : geslachten)
        regels << g + " ..-..-.... \"\" \"\"";
    regels << "[R1COLPREF \"WHITE\"]";
    return regels;
}

QString Cellen(const EventGegevens& e, int rij, int van, int tot) {
    QStringList cellen;
    for (int k = van; k <= tot; ++k)
        cellen << e.sgDatabase.Cells(k, rij);
    return cellen.join(u'|');
}

QString Kolom(const TekstTabel& t, int kol, int totRij) {
    QStringList cellen;
    // A negative totRij means up to RowCount-1; row 0 is never included.
    const int laatste = totRij < 0 ? t.RowCount() - 1 : totRij;
    for (int r = 1; r <= laatste; ++r)
        cellen << t.Cells(kol, r);
    return cellen.join(u'|');
}

QStringList Rij(const TekstTabel& t, int rij) {
    QStringList cellen;
    for (int k = 0; k < t.ColCount(); ++k)
        cellen << t.Cells(k, rij);
    return cellen;
}
