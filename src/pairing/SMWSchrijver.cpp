/*
 * Builds the lines of a Swiss Master for Windows file for one tournament and writes them to the
 * tournament's pairing file. SMWbestandRegels first writes a header and one player line per lot
 * number, finding each player by the number Toernooinr * 100 + lot. It then adds the tournament
 * name, the same-school pairs from the tournament's block of the score table, fixed setting lines,
 * the arbiter and one data line per block row. GenereerSMWbestand checks the tournament number and
 * writes the file only when every line could be made.
 */
#include "SMWSchrijver.h"

#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "PairingBestand.h"
#include "TekstBestand.h"

namespace {

// A player's number is Toernooinr * 100 + lot, so a lot of 100 or more would reach into the next
// tournament's numbers.
constexpr int MaxSpelersPerToernooi = 99;
constexpr int MaxSchoolgenotenparen = 100;

// A linear search over Spelers 1..Ndeelnemers where the first match wins; null when no player has
// the number, as with a gap in the lot numbers.
const TSpeler* SpelerMetDnr(const EventGegevens& e, int dnr) {
    for (int i = 1; i <= e.Ndeelnemers; ++i)
        if (e.Spelers[i].Dnr == dnr) return &e.Spelers[i];
    return nullptr;
}

// Name and ID are padded as the file will hold them: a letter Windows-1252 lacks becomes its nearest
// letter and an emoji (two UTF-16 units) one "?", so the columns after them stay in place.
QString Spelerregel(const TSpeler& speler, int s, int N) {
    // Fixed widths: the lot twice in fields of 4, then name 27, '0', 10 blanks, "NED ", ID 8, 5
    // blanks, colour and a blank, 65 characters in all, then an empty 11-character field per
    // round; with N = 5 a line is 120 characters. Odd lots get W and even lots get B.
    QString regel = VulAanStr(QString::number(s), 4) + VulAanStr(QString::number(s), 4) +
                    VulAanStr(Windows1252Benadering(speler.Naam), 27) + u'0' + QString(10, u' ') +
                    QStringLiteral("NED ") + VulAanStr(Windows1252Benadering(speler.IDstr), 8) +
                    QString(5, u' ') + (s % 2 == 1 ? u'W' : u'B') + u' ';
    for (int R = 1; R <= N; ++R)
        regel += QStringLiteral(" v  -1--   ");
    return regel;
}

// A player absent in every round, or struck out, is marked absent for the whole tournament.
QString Spelerdataregel(const TekstTabel& db, int r, int N) {
    // The round results are joined, so the whole-tournament mark applies only when every round
    // holds exactly "-" or every round exactly "x"; with N = 5 the quoted range becomes "1-5".
    QString uitslagen;
    for (int R = 1; R <= N; ++R)
        uitslagen += db.Cells(Kol::Resultaat(R), r);
    if (uitslagen == QString(N, u'-') || uitslagen == QString(N, u'x'))
        return QStringLiteral("M ---..-.... \"1-") + QString::number(N) + QStringLiteral("\" \"\"");
    return QStringLiteral("M ..-..-.... \"\" \"\"");
}

} // namespace

// regels is cleared first, and on false it keeps the lines built so far.
bool SMWbestandRegels(const EventGegevens& e, int Toernooinr, QStringList& regels) {
    const TToernooi& tr = e.Toernooien[Toernooinr];
    const TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    regels.clear();
    if (tr.Nspelers > MaxSpelersPerToernooi) return false;

    // The reader takes the first number as the player count and the fourth as rounds played, which
    // is 0 here.
    regels << QString::number(tr.Nspelers) + u' ' + QString::number(N) + QStringLiteral(" 0 0 0");
    for (int s = 1; s <= tr.Nspelers; ++s) {
        // Tournament 2, lot 7 looks for player 207.
        const TSpeler* speler = SpelerMetDnr(e, Toernooinr * 100 + s);
        if (!speler) return false;
        regels << Spelerregel(*speler, s, N);
    }
    regels << u'$' + tr.Naam;

    QStringList paren;
    // Each pair of block rows is visited once (s1 < s2), and rows with equal Snr text make a pair.
    // A pair line is the first LOT padded to 2, "  against " and the second LOT.
    for (int s1 = tr.Rij1; s1 <= tr.RijN - 1; ++s1)
        for (int s2 = s1 + 1; s2 <= tr.RijN; ++s2) {
            if (db.Cells(Kol::Snr(N), s1) != db.Cells(Kol::Snr(N), s2)) continue;
            // The check comes before appending, so exactly 100 pairs are allowed and a 101st
            // fails.
            if (paren.size() == MaxSchoolgenotenparen) return false;
            paren << VulAanStr(db.Cells(Kol::LOT, s1), 2) + QStringLiteral("  against ") +
                         db.Cells(Kol::LOT, s2);
        }
    // The count always gives the real number of pairs, even when the list itself is left out
    // below.
    regels << QStringLiteral("1 0 ") + QString::number(paren.size());
    // From round 1 on schoolmates may meet anyway, so the pairs are counted but not listed.
    if (e.Event.Schoolgenoten != QStringLiteral("Vanaf ronde 1")) regels << paren;

    regels << QStringLiteral("$0") << QStringLiteral("$0 4") << QStringLiteral("$0") << QStringLiteral("$0");
    regels << QStringLiteral(
        "$Additional tournament data for Swiss Master for Windows -- do not remove this line");
    regels << QStringLiteral("2 3 0 0 0 0 0 0 0 0 0 0");
    regels << u'$' + tr.Arbiter;
    regels << QStringLiteral("$Doriveru") << QStringLiteral("$NED") << QStringLiteral("$29-06-2024")
           << QStringLiteral("$29-06-2030") << QStringLiteral("$10 min pp + 10 sec increment");
    regels << QStringLiteral(
        "$Additional player data for Swiss Master for Windows -- do not remove this line");
    // Data line i comes from block row Rij1 + i - 1.
    for (int i = 1; i <= tr.Nspelers; ++i)
        regels << Spelerdataregel(db, tr.Rij1 + i - 1, N);

    regels << QStringLiteral("[R1COLPREF \"WHITE\"]") << QStringLiteral("[PABSCORE \"WIN\"]")
           << QStringLiteral("[USEBAKUACCEL \"FALSE\"]") << QStringLiteral("[STRICTFIDE \"1\"]")
           << QStringLiteral("[RNDDATES \"\"]") << QStringLiteral("[DOUBLEROUNDED \"0\"]")
           << QStringLiteral("[DEPARB \"\"]") << QStringLiteral("[TABLEPREFIX \"\"]")
           << QStringLiteral("[SMWVERSION \"5.7 build 8\"]");
    return true;
}

bool GenereerSMWbestand(const EventGegevens& e, int Toernooinr) {
    // Checked before Toernooien is indexed.
    if (Toernooinr < 1 || Toernooinr > e.Ntoernooien) return false;
    QStringList regels;
    if (!SMWbestandRegels(e, Toernooinr, regels)) return false;
    // The file is written only after all lines exist, so a failure in SMWbestandRegels leaves any
    // existing file untouched.
    return SchrijfTekstbestand(PairingBestandspad(e, Toernooinr), regels);
}
