#include "EventUitDeelnemerslijst.h"

#include "Afleidingen.h"
#include "Deelnemernummer.h"
#include "EventGegevens.h"
#include "Filterlijsten.h"
#include "Fout.h"
#include "Getallen.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Scholentabel.h"

#include <QHash>
#include <QList>

namespace {

// Columns that the participant list fills in the score table; every other column belongs to the
// player's play: results, SCORE, points, opponents and tie-breaks.
bool UitDeelnemerslijst(int kol, int N) {
    return kol <= Kol::LOT || (kol >= Kol::Schoolnaam(N) && kol <= Kol::Cat(N));
}

QString Spelersleutel(const QString& id, const QString& naam) {
    return id + QChar(u'\0') + naam;
}

// Where each player sat in the score table before it is refilled, by ID and name, in table order.
class OudeRijen {
public:
    explicit OudeRijen(const TekstTabel& db) {
        for (int r = 1; r < db.RowCount(); ++r)
            if (!db.Cells(Kol::Deelnemer, r).isEmpty())
                rijen_[Spelersleutel(db.Cells(Kol::ID, r), db.Cells(Kol::Deelnemer, r))].append(r);
    }
    // The next row of this player not handed out yet; 0 when there is none.
    int neem(const QString& id, const QString& naam) {
        const QString sleutel = Spelersleutel(id, naam);
        const auto it = rijen_.constFind(sleutel);
        if (it == rijen_.constEnd()) return 0;
        int& volgende = genomen_[sleutel];
        return volgende < it->size() ? it->at(volgende++) : 0;
    }

private:
    QHash<QString, QList<int>> rijen_;
    QHash<QString, int> genomen_;
};

void ToonLegeRij(TekstTabel& db, int r) {
    db.wisRij(r);
    if (db.RowHeight(r) <= 0) db.setRowHeight(r, db.DefaultRowHeight());
}

} // namespace

void BepaalDeelnemersUitDeelnemerslijst(EventGegevens& e) {
    const TekstTabel& dl = e.sgDeelnemers;
    for (int r = 1; r <= e.Ndeelnemers; ++r) {
        if (r > MaxDeelnemers)
            throw TervalindoFout(QStringLiteral("Meer dan %1 deelnemers").arg(MaxDeelnemers));
        TSpeler& s = e.Spelers[r];
        s.IDstr = dl.Cells(DlKol::ID, r);
        s.Naam = dl.Cells(DlKol::Deelnemer, r);
        s.MV = dl.Cells(DlKol::MV, r);
        s.Groep = LeesHeelGetal(dl.Cells(DlKol::GRP, r), 0);
        s.Tnr = BepaalToernooinrUitAfkOfNaam(e, dl.Cells(DlKol::TRN, r));
        s.Lotnr = LeesHeelGetal(dl.Cells(DlKol::LOT, r), 0);
        s.School = dl.Cells(DlKol::Schoolnaam, r);
        s.Snr = LeesHeelGetal(dl.Cells(DlKol::Snr, r), 0);
        s.Cat = dl.Cells(DlKol::Cat, r);
        if (s.Tnr > 0 && !LotnrPastInSleutel(s.Lotnr)) throw TeveelSpelers(e, s.Tnr);
        s.Dnr = Deelnemernummer(s.Tnr, s.Lotnr);
    }
}

void BepaalScholenUitDeelnemerslijst(EventGegevens& e) {
    TekstTabel& dl = e.sgDeelnemers;

    ScholenWissen(e);

    for (int r = 1; r < dl.RowCount(); ++r) {
        if (dl.Cells(DlKol::Deelnemer, r).isEmpty()) continue;
        const QString naam = dl.Cells(DlKol::Schoolnaam, r);
        if (const int s = ZoekSchool(e, naam); s > 0) {
            ++e.Scholen[s].Nspelers;
            continue;
        }
        VoegSchoolToe(e, naam, LeesHeelGetal(dl.Cells(DlKol::Snr, r), 0));
    }

    // Categories run from the largest schools to the smallest: the last one that holds the school wins.
    for (int s = 1; s <= e.Nscholen; ++s)
        for (int c = 1; c <= e.Ncategorieen; ++c)
            if (e.Categorieen[c].Nmax >= e.Scholen[s].Nspelers) e.Scholen[s].Cat = e.Categorieen[c].Afk;

    for (int r = 1; r < dl.RowCount(); ++r)
        if (const int s = ZoekSchool(e, dl.Cells(DlKol::Schoolnaam, r)); s > 0)
            dl.setCells(DlKol::Cat, r, e.Scholen[s].Cat);

    TekstTabel& sg = e.sgScholen;
    for (int s = 1; s <= e.Nscholen; ++s) {
        if (sg.RowCount() - 2 < e.Nscholen) sg.setRowCount(sg.RowCount() + 1);
        SchoolNaarGrid(e, s);
    }

    e.weergave.panelen.pScholen = true;
    VulSchoolFilter(e);
}

void VulDatabaseUitDeelnemerslijst(EventGegevens& e) {
    if (e.Ndeelnemers <= 0) return;
    const TekstTabel& dl = e.sgDeelnemers;
    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    const TekstTabel oud = db;
    OudeRijen oudeRijen(oud);

    QString vorigeTRN = QStringLiteral("Dummy");
    int doel = 0;
    for (int r = 1; r <= e.Ndeelnemers; ++r) {
        const QString naam = dl.Cells(DlKol::Deelnemer, r);
        // A row without a name is no player; in the score table it would end its tournament's block
        // halfway and push the last tournament out.
        if (naam.isEmpty()) continue;
        const QString trn = dl.Cells(DlKol::TRN, r);
        if (trn != vorigeTRN) {
            // The row skipped here separates two blocks and must be empty.
            if (doel >= 1) ToonLegeRij(db, doel);
            ++doel;
        }
        if (db.RowCount() < doel + 2) db.setRowCount(doel + 2);

        const QString id = dl.Cells(DlKol::ID, r);
        const int bron = oudeRijen.neem(id, naam);
        for (int k = 0; k < db.ColCount(); ++k)
            if (!UitDeelnemerslijst(k, N)) db.setCells(k, doel, bron > 0 ? oud.Cells(k, bron) : QString());
        db.setCells(Kol::ID, doel, id);
        db.setCells(Kol::Deelnemer, doel, naam);
        db.setCells(Kol::MV, doel, dl.Cells(DlKol::MV, r));
        db.setCells(Kol::TRN, doel, trn);
        db.setCells(Kol::LOT, doel, dl.Cells(DlKol::LOT, r));
        db.setCells(Kol::Schoolnaam(N), doel, dl.Cells(DlKol::Schoolnaam, r));
        db.setCells(Kol::Snr(N), doel, dl.Cells(DlKol::Snr, r));
        db.setCells(Kol::Cat(N), doel, dl.Cells(DlKol::Cat, r));
        if (db.RowHeight(doel) <= 0) db.setRowHeight(doel, db.DefaultRowHeight());

        ++doel;
        vorigeTRN = trn;
    }
    // Players of an earlier, longer table must not linger after the last block.
    for (int r = doel; r < db.RowCount(); ++r)
        db.wisRij(r);
}

void VulEventUitDeelnemerslijst(EventGegevens& e) {
    const TekstTabel& dl = e.sgDeelnemers;
    int t = 0;
    for (int r = 1; r <= e.Ndeelnemers; ++r) {
        const QString T = dl.Cells(DlKol::TRN, r);
        if (T == QLatin1String("0") || T.isEmpty() || T == dl.Cells(DlKol::TRN, r - 1)) continue;
        if (t == MaxToernooien)
            throw TervalindoFout(QStringLiteral("Meer dan %1 toernooien: \"%2\" is het %3e.")
                                     .arg(MaxToernooien)
                                     .arg(T)
                                     .arg(MaxToernooien + 1));
        ++t;
        TToernooi& toernooi = e.Toernooien[t];
        toernooi.Afk = T;
        toernooi.Naam = QStringLiteral("Toernooi ") + T;
        toernooi.SMWbestand = T + QStringLiteral(".smw");
        toernooi.Arbiter = QStringLiteral("Arbiter ") + QString::number(t);
    }
    e.Ntoernooien = t;

    for (int i = 1; i <= t; ++i)
        ToernooiNaarGrid(e, i);
    // The settings must hold exactly the list's tournaments: rows of an earlier Event would come
    // back as empty tournaments when the settings are accepted.
    TekstTabel& sgT = e.sgInstellingenToernooien;
    for (int r = t + 1; r < sgT.RowCount(); ++r)
        for (int k = 1; k < sgT.ColCount(); ++k)
            sgT.setCells(k, r, QString());

    e.weergave.panelen.pScholen = false;
    e.weergave.panelen.pEventInstellingen = true;
}

void CategoriewijzigingDoorvoeren(EventGegevens& e) {
    BepaalScholenUitDeelnemerslijst(e);
    VulDatabaseUitDeelnemerslijst(e);
}
