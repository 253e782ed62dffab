#include "SMWLezer.h"

#include "Afleidingen.h"
#include "DeelnemerToevoegen.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "PairingBestand.h"
#include "RijOperaties.h"
#include "Rondeuitslag.h"
#include "Scholentabel.h"

#include <QList>

#include <algorithm>

namespace {

// Raised by the steps below for anything that makes the file unreadable; never leaves this file.
struct Onleesbaar {};

// The lines of the file as read one after the other: past the end a line is empty.
class Regelbron {
public:
    explicit Regelbron(const QStringList& regels) : regels_(regels) {}
    QString lees() {
        laatste_ = volgende_ < regels_.size() ? regels_[volgende_] : QString();
        ++volgende_;
        return laatste_;
    }
    bool eof() const { return volgende_ >= regels_.size(); }
    qsizetype aantal() const { return regels_.size(); }
    const QString& laatste() const { return laatste_; }

private:
    const QStringList& regels_;
    qsizetype volgende_ = 0;
    QString laatste_;
};

struct Kop {
    int Nd = 0;
    int RI = 0;
};

// Every number is followed by one blank; a number without one counts as 0, an empty or
// non-numeric field before a blank makes the file unreadable.
Kop LeesKop(const QString& regel) {
    int waarden[4] = {0, 0, 0, 0};
    qsizetype pos = 0;
    for (int& w : waarden) {
        const qsizetype blank = regel.indexOf(u' ', pos);
        if (blank < 0) break;
        if (!IsHeelGetal(regel.mid(pos, blank - pos), &w)) throw Onleesbaar{};
        pos = blank + 1;
    }
    return {waarden[0], waarden[3]};
}

// A character of the line by its column, counted from 1.
QChar Teken(const QString& regel, int kolom) {
    return kolom <= regel.size() ? regel[kolom - 1] : QChar(u' ');
}

QString Kolommen(const QString& regel, int van, int breedte) {
    return regel.mid(van - 1, breedte);
}

// "½" stands for a half; the pairing program's score always gets a comma.
QString ScoreTekst(const QString& regel) {
    if (regel.size() < 61) return QStringLiteral("0");
    QString score = Kolommen(regel, 60, 3).trimmed();
    if (score.isEmpty()) return QStringLiteral("0");
    if (score.endsWith(u'½')) {
        score.chop(1);
        return score.isEmpty() ? QStringLiteral("0,5") : score + QStringLiteral(",5");
    }
    return score;
}

struct School {
    QString naam;
    QString snr;
    QString cat;
};

School SchoolVanDeelnemer(const EventGegevens& e, int rij) {
    const TekstTabel& dl = e.sgDeelnemers;
    return {dl.Cells(DlKol::Schoolnaam, rij), dl.Cells(DlKol::Snr, rij), dl.Cells(DlKol::Cat, rij)};
}

School SchoolVanNummer(const EventGegevens& e, int schoolnr) {
    const int s = ZoekSchoolOpNummer(e, schoolnr);
    if (s == 0) return {QString(), QStringLiteral("0"), QString()};
    return {e.Scholen[s].Naam, QString::number(e.Scholen[s].Snr), e.Scholen[s].Cat};
}

class SMWLezer {
public:
    SMWLezer(EventGegevens& e, Dialogen& dlg, int t, const QStringList& regels)
        : e_(e), dlg_(dlg), t_(t), bron_(regels) {}

    bool lees() {
        const Kop kop = LeesKop(bron_.lees());
        if (kop.Nd <= 0) return false;
        // Past the file's end every player line is empty, so a count beyond its lines reads the same
        // as the line count itself, without a loop or an allocation the size of a hostile header.
        Nd_ = static_cast<int>(std::min<qsizetype>(kop.Nd, bron_.aantal()));
        // The score table has columns for Nronden rounds; rounds beyond them are not read.
        RI_ = std::clamp(kop.RI, 0, e_.Nronden);
        rijVanRegel_.fill(0, Nd_ + 1);

        if (!Spelerpas()) return false;
        VernieuwRondenCompleet();
        OngespeeldeLaatsteRonde();
        NaamEnArbiter();
        Geslachtpas();
        return true;
    }

private:
    // False after "Stop".
    bool Spelerpas() {
        bool jaOpAlles = false;
        bool neeOpAlles = false;
        int r = e_.Toernooien[t_].Rij1 - 1;
        // One pass over the participant list instead of one per player line.
        QHash<QString, int> deelnemers = DeelnemerrijenOpNaam(e_);
        for (int i = 1; i <= Nd_; ++i) {
            const QString regel = bron_.lees();
            if (regel.size() < 60) continue;
            ++r;
            rijVanRegel_[i] = r;

            const int lot = LeesHeelGetal(Kolommen(regel, 1, 2).trimmed(), 0);
            const QString speler = Kolommen(regel, 9, 25).trimmed();
            const QString relnrStr = Kolommen(regel, 51, 8);
            const int id = LeesHeelGetal(relnrStr, 0);
            const int schoolnr = LeesHeelGetal(relnrStr.left(4), 0);

            School school;
            if (const int dr = deelnemers.value(Spelersnaamsleutel(speler), 0); dr > 0) {
                school = SchoolVanDeelnemer(e_, dr);
            } else {
                int antwoord = jaOpAlles ? mrYes : neeOpAlles ? mrNo : VraagToevoegen(i, speler);
                if (antwoord == mrCancel) return false;
                if (antwoord == mrYesToAll) jaOpAlles = true;
                if (antwoord == mrNoToAll) neeOpAlles = true;
                if (antwoord != mrYes && antwoord != mrYesToAll) continue;
                VoegSpelerToeInDatabase(e_, speler, id, schoolnr, t_, lot);
                VoegSpelerToeInDeelnemerslijst(e_, speler, id, schoolnr, t_, lot);
                deelnemers = DeelnemerrijenOpNaam(e_);
                school = SchoolVanNummer(e_, schoolnr);
            }
            MaakRuimte(r);
            SchrijfSpeler(r, regel, lot, speler, relnrStr, school);
        }
        return true;
    }

    int VraagToevoegen(int i, const QString& speler) {
        const QString vraag = QStringLiteral("Speler ") + QString::number(i) +
                              QStringLiteral(" van Toernooi ") + e_.Toernooien[t_].Afk +
                              QStringLiteral(" komt niet voor in deelnemerslijst: ") + speler +
                              QStringLiteral(" toevoegen?");
        const int antwoord = dlg_.MijnMessageDlg(
            vraag, DlgType::Bevestiging,
            DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel | DlgKnop::NoToAll | DlgKnop::YesToAll,
            {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Stop"),
             QStringLiteral("Nee op alles"), QStringLiteral("Ja op alles")},
            QString());
        // Closing the question gives mrCancel and stops, like "Stop".
        return antwoord;
    }

    // A file with more players than the block has rows grows the block instead of writing over the
    // next tournament; lot numbers stay below 100, so a block never holds more than 99 players.
    void MaakRuimte(int r) {
        TToernooi& tr = e_.Toernooien[t_];
        while (r > tr.RijN) {
            if (tr.RijN - tr.Rij1 + 1 >= 99) throw Onleesbaar{};
            VoegSpelerToeInDatabase(e_, QString(), 0, 0, t_, 0);
        }
    }

    void SchrijfSpeler(int r, const QString& regel, int lot, const QString& speler, const QString& relnrStr,
                       const School& school) {
        TekstTabel& db = e_.sgDatabase;
        const int N = e_.Nronden;
        db.setCells(Kol::ID, r, relnrStr);
        db.setCells(Kol::Deelnemer, r, speler);
        db.setCells(Kol::MV, r, QString());
        db.setCells(Kol::TRN, r, e_.Toernooien[t_].Afk);
        db.setCells(Kol::LOT, r, QString::number(lot));
        db.setCells(Kol::Score(N), r, ScoreTekst(regel));
        db.setCells(Kol::Schoolnaam(N), r, school.naam);
        db.setCells(Kol::Snr(N), r, school.snr);
        db.setCells(Kol::Cat(N), r, school.cat);

        int totaal = 0;
        for (int R = 1; R <= RI_; ++R) {
            if (regel.size() < 11 * R + 60) break;
            const QChar markering = Teken(regel, 11 * R + 55);
            QChar c = Teken(regel, 11 * R + 60);
            const QChar erna = Teken(regel, 11 * R + 61);
            int p = 0;
            const Uitslag u = LeesUitslag(QString(c));
            if (u == Uitslag::Verlies && markering == u'd') {
                p = VerdubbeldePunten(e_, Uitslag::Afwezig);
                c = u'-';
            } else if (u == Uitslag::Winst || u == Uitslag::Remise || u == Uitslag::Verlies) {
                p = VerdubbeldePunten(e_, u);
            }
            const int tegenLot =
                erna == u'#' ? LeesHeelGetal(Kolommen(regel, 11 * R + 62, 2).trimmed(), 0) : 0;
            db.setCells(Kol::Tegenstander(N, R), r, QString::number(tegenLot));
            totaal += p;
            db.setCells(Kol::Resultaat(R), r, QString(c));
            db.setCells(Kol::Punten(N, R), r, PuntenTekst(p));
            if (R == RI_) resultatenLaatsteRonde_ += c;
        }
        for (int R = RI_ + 1; R <= N; ++R) {
            db.setCells(Kol::Resultaat(R), r, QString());
            db.setCells(Kol::Punten(N, R), r, QString());
        }
        db.setCells(Kol::PuntenTotaal(N), r, PuntenTekst(totaal));
    }

    // The rounds this tournament has complete now; the other tournaments' counts stay as they are.
    void VernieuwRondenCompleet() {
        const auto vorige = e_.RondenCompleet;
        BepaalRondenCompleet(e_);
        const int eigen = e_.RondenCompleet[t_];
        e_.RondenCompleet = vorige;
        e_.RondenCompleet[t_] = eigen;
    }

    // A last round in which everybody "won" is the empty round the pairing program has paired but
    // nobody has played yet.
    void OngespeeldeLaatsteRonde() {
        if (RI_ == 0 || resultatenLaatsteRonde_ != QString(Nd_, u'1')) return;
        TekstTabel& db = e_.sgDatabase;
        const int N = e_.Nronden;
        const TToernooi& tr = e_.Toernooien[t_];
        e_.RondenCompleet[t_] = RI_ - 1;
        for (int r = tr.Rij1; r <= tr.RijN; ++r) {
            db.setCells(Kol::Resultaat(RI_), r, QString());
            db.setCells(Kol::Punten(N, RI_), r, QString());
            double punten = 0;
            if (!LeesDecimaal(db.Cells(Kol::PuntenTotaal(N), r), &punten)) throw Onleesbaar{};
            db.setCells(Kol::PuntenTotaal(N), r, KortsteDecimaal(punten - e_.Pwinst / 2.0));
        }
    }

    QString LeesTotRegelMet(const QString& tekst, Qt::CaseSensitivity hoofdletters) {
        QString regel = bron_.laatste();
        while (!regel.contains(tekst, hoofdletters) && !bron_.eof())
            regel = bron_.lees();
        return regel;
    }

    void NaamEnArbiter() {
        TToernooi& tr = e_.Toernooien[t_];
        // The search starts at the last player line itself.
        tr.Naam = LeesTotRegelMet(QStringLiteral("$"), Qt::CaseSensitive).mid(1);
        bron_.lees();
        LeesTotRegelMet(QStringLiteral("$Additional tournament data"), Qt::CaseInsensitive);
        bron_.lees();
        const QString arbiter = LeesTotRegelMet(QStringLiteral("$"), Qt::CaseSensitive);
        tr.Arbiter = arbiter.contains(u'$') ? arbiter.mid(1) : QString();
        bron_.lees();
        LeesTotRegelMet(QStringLiteral("$Additional player data"), Qt::CaseInsensitive);
    }

    // Each sex goes to the row its player line took; a line that took no row has no row to go to.
    void Geslachtpas() {
        TekstTabel& db = e_.sgDatabase;
        for (int i = 1; i <= Nd_; ++i) {
            const QString regel = bron_.lees();
            const int r = rijVanRegel_[i];
            if (regel.size() <= 1 || r == 0) continue;
            const QString geslacht = regel[0] == u'F' ? QStringLiteral("V") : QString(regel[0]);
            if (!db.Cells(Kol::Deelnemer, r).isEmpty()) db.setCells(Kol::MV, r, geslacht);
        }
    }

    EventGegevens& e_;
    Dialogen& dlg_;
    const int t_;
    Regelbron bron_;
    int Nd_ = 0;
    int RI_ = 0;
    QString resultatenLaatsteRonde_;
    QList<int> rijVanRegel_;
};

} // namespace

bool LeesSMWregels(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QStringList& regels) {
    try {
        SMWLezer lezer(e, dlg, Toernooinr, regels);
        return lezer.lees();
    } catch (const Onleesbaar&) {
    } catch (const TervalindoFout&) {
    }
    dlg.ShowMessage(Inleesfout(QStringLiteral("SMW")));
    return false;
}

bool ImportSMWbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr) {
    return LeesPairingbestand(e, dlg, Toernooinr, QStringLiteral("smw"), true, QStringLiteral("SMW"),
                              LeesSMWregels);
}
