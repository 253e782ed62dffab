/*
 * Reads a semicolon-separated ranking report into a tournament's fixed block. The header line is
 * the first one containing "Pos;", and its first 15 fields are given column kinds. Every non-empty
 * line after it is taken as a player line. A first pass only checks round counts and block size,
 * so a refusal changes nothing. The second pass writes each row, builds a round order from the
 * win, draw, loss and bye counts, and closes the block with BlokAfsluiten.
 */
#include "SevillaLezer.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "PairingBestand.h"
#include "Rondeuitslag.h"
#include "VasteBlokken.h"

#include <QList>

namespace {

enum class Soort { Geen, Pos, Naam, Team, Score, Wrst, SBgr, W, R, V, Bye, MV, ID };

// Order matters: the containment tests come first, so "TEAMSCORE" is a Team column and "NAAM POS"
// a Pos column. W, R, V, BYE, M/V and ID match only as the whole heading.
Soort KolomSoort(const QString& kop) {
    const QString k = kop.trimmed().toUpper();
    if (k.contains(QStringLiteral("POS"))) return Soort::Pos;
    if (k.contains(QStringLiteral("NAAM"))) return Soort::Naam;
    if (k.contains(QStringLiteral("TEAM")) || k.contains(QStringLiteral("SCHOOL"))) return Soort::Team;
    if (k.contains(QStringLiteral("SCORE"))) return Soort::Score;
    if (k.contains(QStringLiteral("WRST")) || k.contains(QStringLiteral("WP"))) return Soort::Wrst;
    if (k.contains(QStringLiteral("SB"))) return Soort::SBgr;
    if (k == QStringLiteral("W")) return Soort::W;
    if (k == QStringLiteral("R")) return Soort::R;
    if (k == QStringLiteral("V")) return Soort::V;
    if (k == QStringLiteral("BYE")) return Soort::Bye;
    if (k == QStringLiteral("M/V")) return Soort::MV;
    if (k == QStringLiteral("ID")) return Soort::ID;
    return Soort::Geen;
}

// What one player line says; fields a line lacks keep the previous line's value, except M/V and ID.
struct Spelerwaarden {
    // One instance is reused for every line, and Lees overwrites only the fields a line has, which
    // is why values carry over; W, R, V and B parse to 0 when not numeric.
    QString pos, naam, team, score, wrst, sbgr, mv, id;
    int W = 0, R = 0, V = 0, B = 0;

    void Lees(const QString& regel, const QList<Soort>& kolommen) {
        mv.clear();
        id.clear();
        const QStringList velden = regel.split(u';');
        // Fields beyond the known columns, or columns beyond a short line's fields, are ignored.
        for (qsizetype i = 0; i < kolommen.size() && i < velden.size(); ++i) {
            const QString& v = velden[i];
            switch (kolommen[i]) {
            case Soort::Pos:
                pos = v;
                break;
            case Soort::Naam:
                naam = v;
                break;
            case Soort::Team:
                team = v;
                break;
            case Soort::Score:
                score = v;
                break;
            case Soort::Wrst:
                wrst = v;
                break;
            case Soort::SBgr:
                sbgr = v;
                break;
            case Soort::W:
                W = LeesHeelGetal(v, 0);
                break;
            case Soort::R:
                R = LeesHeelGetal(v, 0);
                break;
            case Soort::V:
                V = LeesHeelGetal(v, 0);
                break;
            case Soort::Bye:
                B = LeesHeelGetal(v, 0);
                break;
            case Soort::MV:
                mv = v;
                break;
            case Soort::ID:
                id = v;
                break;
            case Soort::Geen:
                break;
            }
        }
    }
    // Negative counts from a damaged report count as none.
    int Gespeeld() const { return qMax(0, W) + qMax(0, R) + qMax(0, V) + qMax(0, B); }
};

void Weiger(Dialogen& dlg, const QString& waarom) {
    dlg.ShowMessage(Inleesfout(QStringLiteral("CSV"), waarom));
}

} // namespace

bool LeesCSVregels(EventGegevens& e, Dialogen& dlg, int t, const QStringList& regels) {
    // No header gives false without a message.
    const qsizetype kop = ZoekRapportkop(regels, QStringLiteral("Pos;"));
    if (kop < 0) return false;

    QList<Soort> kolommen;
    for (const QString& veld : regels[kop].split(u';').mid(0, 15))
        kolommen << KolomSoort(veld);

    QStringList spelerregels;
    // Any non-empty line after the header takes a row, whatever it holds; blank lines take none.
    for (qsizetype i = kop + 1; i < regels.size(); ++i)
        if (!regels[i].isEmpty()) spelerregels << regels[i];

    // Refuse what the round columns or the block cannot hold before anything changes.
    const TToernooi& tr = e.Toernooien[t];
    {
        // A separate instance, so values carry over exactly as in the writing pass.
        Spelerwaarden w;
        for (const QString& regel : spelerregels) {
            w.Lees(regel, kolommen);
            // With 7 rounds, W=4, R=2, V=1 and B=1 give 8 results and the report is refused.
            if (w.Gespeeld() > e.Nronden) {
                Weiger(dlg, QStringLiteral("Speler %1 heeft meer uitslagen dan de %2 ronden van toernooi %3")
                                .arg(w.naam.trimmed())
                                .arg(e.Nronden)
                                .arg(tr.Afk));
                return false;
            }
        }
    }

    // This comes after the round check, so a too-many-results player is reported before a block
    // problem.
    if (const QString waarom = BlokVoorbereiden(e, t, spelerregels.size()); !waarom.isEmpty()) {
        Weiger(dlg, waarom);
        return false;
    }

    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    // RondenCompleet becomes the largest number of results seen so far in the report.
    e.RondenCompleet[t] = 0;
    int Nd = 0;
    Spelerwaarden w;
    for (const QString& regel : spelerregels) {
        w.Lees(regel, kolommen);
        const int NP = w.Gespeeld();
        if (e.RondenCompleet[t] < NP) e.RondenCompleet[t] = NP;
        const int afwezig = e.RondenCompleet[t] - NP;

        ++Nd;
        const int r = EersteBlokrij(t) + Nd - 1;
        db.setRowHeight(r, TekstTabel::standaardRijhoogte);
        db.setCells(Kol::LOT, r, QString::number(LeesHeelGetal(w.pos, 0)));
        db.setCells(Kol::ID, r, w.id);
        db.setCells(Kol::Deelnemer, r, w.naam);
        db.setCells(Kol::MV, r, w.mv);
        db.setCells(Kol::TRN, r, tr.Afk);

        // Wins, draws, losses, byes, then absences up to the rounds seen so far.
        int R = 0;
        int totaal = 0;
        // R and totaal are shared across the calls below, so their order fixes the order of the
        // results: wins, draws, losses, byes, absences.
        const auto vul = [&](int aantal, Uitslag u, int punten) {
            for (int i = 0; i < aantal; ++i) {
                ++R;
                db.setCells(Kol::Resultaat(R), r, UitslagTekst(u));
                db.setCells(Kol::Punten(N, R), r, PuntenTekst(punten));
                totaal += punten;
            }
        };
        vul(qMax(0, w.W), Uitslag::Winst, VerdubbeldePunten(e, Uitslag::Winst));
        vul(qMax(0, w.R), Uitslag::Remise, VerdubbeldePunten(e, Uitslag::Remise));
        vul(qMax(0, w.V), Uitslag::Verlies, VerdubbeldePunten(e, Uitslag::Verlies));
        // Byes are written as wins with win points.
        vul(qMax(0, w.B), Uitslag::Winst, VerdubbeldePunten(e, Uitslag::Winst));
        // Every count is at most RondenCompleet, which the first pass keeps at or below Nronden,
        // so R never passes N.
        vul(afwezig, Uitslag::Afwezig, VerdubbeldePunten(e, Uitslag::Afwezig));

        db.setCells(Kol::Score(N), r, w.score);
        db.setCells(Kol::Schoolnaam(N), r, w.team);
        // Only the team name is kept; school number and category are cleared.
        db.setCells(Kol::Snr(N), r, QString());
        db.setCells(Kol::Cat(N), r, QString());
        db.setCells(Kol::PuntenTotaal(N), r, PuntenTekst(totaal));
        db.setCells(Kol::WP(N), r, w.wrst);
        db.setCells(Kol::SB(N), r, w.sbgr);
    }
    BlokAfsluiten(e, t, Nd, 0);
    return true;
}

bool ImportCSVbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr) {
    // "CSV" is matched in any letter case.
    return LeesPairingbestand(e, dlg, Toernooinr, QStringLiteral("CSV"), false, QStringLiteral("CSV"),
                              LeesCSVregels);
}
