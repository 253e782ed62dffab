#include "EventBestand.h"

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Getallen.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Layout.h"
#include "ScholenUitDatabase.h"
#include "TekstBestand.h"
#include "Tekstaanpassingen.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace {

void ZetBestand(EventGegevens& e, const QString& pad) {
    e.Bestandsnaam = pad;
    e.BestandsDir = QFileInfo(pad).absolutePath();
}

// Field 2 of a settings line: after the first ": " or else the first ";", up to the next ";".
QString LeesVeld2(const QString& regel) {
    qsizetype begin = regel.indexOf(QStringLiteral(": "));
    if (begin >= 0) {
        begin += 2;
    } else {
        begin = regel.indexOf(u';');
        if (begin < 0) return regel;
        begin += 1;
    }
    const qsizetype eind = regel.indexOf(u';', begin);
    return eind < 0 ? regel.mid(begin) : regel.mid(begin, eind - begin);
}

// The most lines an Event file can hold: the settings lines at their capacities, the heading line and
// a score table at capacity, its players plus room for the empty rows between and after the blocks.
constexpr int kMaxInstellingsregels = 5 + MaxToernooien + 1 + MaxCategorieen + 5;
constexpr int kMaxRegels = kMaxInstellingsregels + 1 + MaxDeelnemers + 2 * (MaxToernooien + 1);
// No line the program writes comes near this; it bounds what a foreign file can make us hold.
constexpr int kMaxRegellengte = 16384;

// Reads the file's lines one at a time; past the end every line is empty.
class Regellezer {
public:
    explicit Regellezer(const QStringList& regels) : regels_(regels) {}
    QString volgende() { return positie_++ < regels_.size() ? regels_[positie_ - 1] : QString(); }
    bool klaar() const { return positie_ >= regels_.size(); }
    // The number (from 1) of the line read last, and whether it lay past the end of the file.
    int nummer() const { return static_cast<int>(positie_); }
    bool voorbijEinde() const { return positie_ > regels_.size(); }
    int aantal() const { return static_cast<int>(regels_.size()); }

private:
    const QStringList& regels_;
    qsizetype positie_ = 0;
};

// Walks through the fields of a tournament or category line.
class Veldlezer {
public:
    explicit Veldlezer(const QString& regel) : regel_(regel) {}
    // The text up to the next ";"; empty (and nothing taken) when there is no further ";".
    QString veld() {
        const qsizetype eind = regel_.indexOf(u';', positie_);
        if (eind < 0) return {};
        const QString uit = regel_.mid(positie_, eind - positie_);
        positie_ = eind + 1;
        return uit;
    }
    // The text up to the next ";", or else the rest of the line.
    QString veldOfRest() {
        const qsizetype eind = regel_.indexOf(u';', positie_);
        const QString uit = eind < 0 ? regel_.mid(positie_) : regel_.mid(positie_, eind - positie_);
        positie_ = eind < 0 ? regel_.size() : eind + 1;
        return uit;
    }

private:
    const QString regel_;
    qsizetype positie_ = 0;
};

int LeesAantal(const QString& tekst, int maximum, int regelnr, const QString& wat) {
    const int n = LeesHeelGetal(tekst, 0);
    if (n < 0 || n > maximum)
        throw TervalindoFout(QStringLiteral("Regel %1: %2 %3 ligt niet tussen 0 en %4.")
                                 .arg(regelnr)
                                 .arg(wat)
                                 .arg(n)
                                 .arg(maximum));
    return n;
}

bool BevatTekst(const QString& regel, const QString& woord) {
    return regel.contains(woord, Qt::CaseInsensitive);
}

// Stops the load when the line just read is not what every Event file has there.
void Verwacht(const Regellezer& lezer, const QString& regel, bool klopt, const QString& verwacht) {
    if (klopt) return;
    if (lezer.voorbijEinde())
        throw TervalindoFout(QStringLiteral("\"%1\" verwacht na regel %2, maar het bestand eindigt daar.")
                                 .arg(verwacht)
                                 .arg(lezer.aantal()));
    const QString gevonden = regel.size() > 40 ? regel.left(40) + QStringLiteral("…") : regel;
    throw TervalindoFout(QStringLiteral("Regel %1: \"%2\" verwacht, gevonden: \"%3\".")
                             .arg(lezer.nummer())
                             .arg(verwacht, gevonden));
}

// Reads the settings and the score table into e. Throws TervalindoFout on a value beyond a capacity.
void LeesInGegevens(EventGegevens& e, const QStringList& regels) {
    if (std::all_of(regels.begin(), regels.end(), [](const QString& r) { return r.isEmpty(); }))
        throw TervalindoFout(QStringLiteral("Het bestand is leeg."));
    if (regels.size() > kMaxRegels)
        throw TervalindoFout(QStringLiteral("Het bestand heeft meer dan %1 regels.").arg(kMaxRegels));
    Regellezer lezer(regels);

    QString regel = lezer.volgende();
    e.Event.Naam = regel.section(u';', 0, 0);
    e.weergave.Caption = "Tervelindo - " + e.Event.Naam;
    e.weergave.eInstellingenEvent = e.Event.Naam;

    regel = lezer.volgende();
    if (BevatTekst(regel, QStringLiteral("Jaartal"))) {
        e.Jaartal = LeesHeelGetal(LeesVeld2(regel), 2020);
        regel = lezer.volgende();
    }
    if (BevatTekst(regel, QStringLiteral("Indeling"))) {
        e.Event.Indelingsprogramma = LeesVeld2(regel);
        regel = lezer.volgende();
    }
    if (BevatTekst(regel, QStringLiteral("Schoolgenoten"))) {
        e.Event.Schoolgenoten = LeesVeld2(regel);
        regel = lezer.volgende();
    }
    // Without this line the tournament lines would be counted by the previous Event's settings.
    Verwacht(lezer, regel, BevatTekst(regel, QStringLiteral("Toernooien")),
             QStringLiteral("Aantal Toernooien:"));
    e.Ntoernooien =
        LeesAantal(LeesVeld2(regel), MaxToernooien, lezer.nummer(), QStringLiteral("aantal toernooien"));

    for (int t = 1; t <= e.Ntoernooien; ++t) {
        Veldlezer velden(lezer.volgende());
        TToernooi& tr = e.Toernooien[t];
        tr.Naam = velden.veld();
        tr.Afk = velden.veld();
        e.Nronden = LeesAantal(velden.veld(), MaxRonden, lezer.nummer(), QStringLiteral("aantal ronden"));
        tr.Arbiter = velden.veldOfRest();
        tr.SMWbestand = velden.veldOfRest();
        tr.Nspelers = 0;
    }

    // With the tournament count line, this label is what makes the lines an Event file.
    const QString catregel = lezer.volgende();
    Verwacht(lezer, catregel, BevatTekst(catregel, QStringLiteral("Categorie")),
             QStringLiteral("Aantal Categorieën:"));
    e.Ncategorieen =
        LeesAantal(LeesVeld2(catregel), MaxCategorieen, lezer.nummer(), QStringLiteral("aantal categorieën"));
    for (int c = 1; c <= e.Ncategorieen; ++c) {
        QString catregel = lezer.volgende();
        if (catregel.isEmpty()) catregel = QStringLiteral("?;?;?;?");
        Veldlezer velden(catregel);
        TCategorie& cat = e.Categorieen[c];
        cat.Afk = catregel.contains(u';') ? velden.veld() : QStringLiteral("X");
        cat.Naam = velden.veld();
        cat.Nmax = LeesHeelGetal(velden.veldOfRest(), 0);
        cat.Nbeste = LeesHeelGetal(velden.veldOfRest(), 0);
    }

    lezer.volgende(); // "Puntentelling:"
    int* punten[] = {&e.Pwinst, &e.Premise, &e.Pverlies, &e.Pafwezig};
    const int standaard[] = {6, 4, 2, 0};
    for (int i = 0; i < 4; ++i)
        if (!LeesVerdubbeldePunten(LeesVeld2(lezer.volgende()), punten[i])) *punten[i] = standaard[i];

    const QString koppen = lezer.volgende();
    if (e.Nronden == 0) {
        for (int k = 1; k <= MaxRonden && BevatTekst(koppen, ";R" + QString::number(k)); ++k) e.Nronden = k;
        if (e.Nronden == 0) e.Nronden = 7;
    }

    QStringList tabelregels;
    while (!lezer.klaar()) tabelregels << lezer.volgende();
    int spelers = 0;
    for (const QString& r : tabelregels)
        if (!r.section(u';', Kol::Deelnemer, Kol::Deelnemer).isEmpty()) ++spelers;
    if (spelers > MaxDeelnemers)
        throw TervalindoFout(
            QStringLiteral("Het bestand bevat %1 deelnemers; de Totaal-scoretabel kan er %2 houden.")
                .arg(spelers)
                .arg(MaxDeelnemers));

    TekstTabel& db = e.sgDatabase;
    const int kolommen = Kol::Aantal(e.Nronden);
    const bool laatsteLeeg = !tabelregels.isEmpty() && tabelregels.last().count(u';') == tabelregels.last().size();
    db.setRowCount(1);
    db.setColCount(kolommen);
    db.setRowCount(static_cast<int>(tabelregels.size()) + (laatsteLeeg ? 1 : 2));
    for (int i = 1; i < db.RowCount(); ++i) db.setRowHeight(i, db.DefaultRowHeight());
    for (int i = 1; i <= tabelregels.size(); ++i) {
        const QStringList velden = tabelregels[i - 1].split(u';');
        for (int k = 0; k < kolommen && k < velden.size(); ++k) db.setCells(k, i, velden[k]);
    }

    if (e.Event.Indelingsprogramma == QStringLiteral("SwissMaster")) BepaalScoresUitDatabase(e);
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
    VerwerkInstellingenInLayout(e);
    BepaalRondenCompleet(e);
    e.weergave.cbDeelnemersSorteren.ItemIndex = 0;
    e.weergave.cbScholenSorteren.ItemIndex = 1;
}

} // namespace

bool GeenBestandTochDoorgaan(EventGegevens& e, Dialogen& dlg, bool Vragen) {
    if (HeeftSpelers(e)) return false;
    if (Vragen) return VraagJaNee(dlg, QStringLiteral("Er zijn nog geen deelnemers. Toch doorgaan?")) == mrYes;
    dlg.ShowMessage(QStringLiteral("Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) inlezen "
                                   "en/of Deelnemerslijst importeren"));
    return false;
}

QStringList EventbestandRegels(const EventGegevens& e, Tekstaanpassingen* aanpassingen) {
    Tekstaanpassingen eigen;
    Tekstaanpassingen& a = aanpassingen ? *aanpassingen : eigen;
    QStringList regels;
    regels << a.Veld(e.Event.Naam.isEmpty() ? QStringLiteral("Tervalindo-bestand") : e.Event.Naam);
    regels << "Jaartal:;" + QString::number(e.Jaartal);
    regels << "Indelingsprogramma:;" + a.Veld(e.Event.Indelingsprogramma);
    regels << "Schoolgenoten tegen elkaar:;" + a.Veld(e.Event.Schoolgenoten);
    regels << "Aantal Toernooien:;" + QString::number(e.Ntoernooien);
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        const TToernooi& tr = e.Toernooien[t];
        regels << QStringList{a.Veld(tr.Naam), a.Veld(tr.Afk), QString::number(e.Nronden), a.Veld(tr.Arbiter),
                              a.Veld(tr.SMWbestand)}
                      .join(u';');
    }
    regels << "Aantal Categorieën:;" + QString::number(e.Ncategorieen);
    for (int c = 1; c <= e.Ncategorieen; ++c) {
        const TCategorie& cat = e.Categorieen[c];
        regels << QStringList{a.Veld(cat.Afk), a.Veld(cat.Naam), QString::number(cat.Nmax),
                              QString::number(cat.Nbeste)}
                      .join(u';');
    }
    regels << QStringLiteral("Puntentelling:");
    regels << "Punten voor winst:;" + PuntenTekst(e.Pwinst);
    regels << "Punten voor remise:;" + PuntenTekst(e.Premise);
    regels << "Punten voor verlies:;" + PuntenTekst(e.Pverlies);
    regels << "Punten voor afwezig:;" + PuntenTekst(e.Pafwezig);

    // Row 1 may be empty while later rows hold players (a fixed block whose tournament has none yet);
    // those players must still be saved.
    const TekstTabel& db = e.sgDatabase;
    bool spelers = false;
    for (int r = 1; r < db.RowCount() && !spelers; ++r) spelers = !db.Cells(Kol::Deelnemer, r).isEmpty();
    if (!spelers) return regels;
    for (int r = 0; r < db.RowCount(); ++r) {
        // Hidden empty rows are the spare rows of a fixed block and stay out of the file; a player
        // hidden by a filter is still a player and is written.
        if (!db.RijZichtbaar(r) && db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
        QString regel;
        for (int k = 0; k < db.ColCount(); ++k)
            regel += a.Veld(db.Cells(k, r)) + u';';
        regels << regel;
    }
    return regels;
}

bool LeesEventbestandRegels(EventGegevens& e, const QStringList& regels, QString* reden) {
    // Work on a copy: a file that fails half-way leaves the Event exactly as it was, so a later
    // save can never write a half-read table over a good file.
    EventGegevens nieuw = e;
    try {
        LeesInGegevens(nieuw, regels);
    } catch (const TervalindoFout& fout) {
        if (reden) *reden = fout.Tekst();
        return false;
    } catch (const std::bad_alloc&) {
        if (reden) *reden = QStringLiteral("Er is onvoldoende geheugen om het bestand in te lezen.");
        return false;
    }
    e = std::move(nieuw);
    return true;
}

bool MenuBestandOpslaanClick(EventGegevens& e, Dialogen& dlg) {
    if (!HeeftSpelers(e) && !GeenBestandTochDoorgaan(e, dlg, true)) return false;
    QString pad;
    if (!dlg.OpslaanBestand(QStringLiteral("Totaal-scoretabel opslaan"), e.BestandsDir, e.Bestandsnaam,
                            QStringLiteral("CSV-bestanden (*.csv);;Alle bestanden (*)"), pad))
        return false;
    const QString naam = QFileInfo(pad).fileName();
    if (naam.size() > 4 && !naam.endsWith(QStringLiteral(".csv"))) pad += QStringLiteral(".csv");
    if (QFileInfo::exists(pad) && VraagJaNee(dlg, QStringLiteral("Bestand bestaat al, overschrijven?")) != mrYes)
        return false;
    ZetBestand(e, pad);
    Tekstaanpassingen aanpassingen;
    if (!SchrijfTekstbestand(pad, EventbestandRegels(e, &aanpassingen))) {
        dlg.ShowMessage("Fout bij opslaan van bestand\n" + e.Bestandsnaam);
        return false;
    }
    dlg.ShowMessage("Bestand opgeslagen: \n" + e.Bestandsnaam);
    aanpassingen.Meld(dlg);
    e.ZetWebsitemapLokaal();
    return true;
}

void MenuBestandInlezenClick(EventGegevens& e, Dialogen& dlg) {
    QString pad;
    if (!dlg.OpenBestand(QStringLiteral("Totaal-scoretabel inlezen"), e.BestandsDir, e.Bestandsnaam,
                         QStringLiteral("CSV-bestanden (*.csv);;Alle bestanden (*)"), pad))
        return;
    QStringList regels;
    QString reden;
    if (!LeesTekstbestand(pad, regels, &reden, {kMaxRegels, kMaxRegellengte}) ||
        !LeesEventbestandRegels(e, regels, &reden)) {
        dlg.ShowMessage("Fout bij inlezen van bestand\n" + reden);
        return;
    }
    ZetBestand(e, pad);
    if (e.Ndeelnemers > 0)
        dlg.ShowMessage(QStringLiteral("Bestand met alle deelnemers en scholen ingelezen."));
    else
        dlg.ShowMessage(QStringLiteral("Bestand ingelezen, maar dit bevat nog geen deelnemers.\n"
                                       "Deelnemers toe te voegen via Bestand->Import->Deelnemerslijst of \n"
                                       "Bestand->Import->SMWbestand(en) of \n"
                                       "Bestand->Import->CSV-bestand(en)."));
    e.ZetWebsitemapLokaal();
}

void MenuBestandNieuwClick(EventGegevens& e, Dialogen& dlg) {
    if (!DefaultwaardenToegestaan(e, dlg)) return;
    DefaultInstellingen(e);
    e.weergave.panelen.pEventInstellingen = true;
}

void MenuResetClick(EventGegevens& e, Dialogen& dlg) {
    const int antwoord = VraagJaNeeAnnuleren(dlg, QStringLiteral("Eerst bestand opslaan?"));
    if (antwoord != mrYes && antwoord != mrNo) return;
    if (antwoord == mrYes) MenuBestandOpslaanClick(e, dlg);

    TekstTabel& db = e.sgDatabase;
    for (int r = 1; r < db.RowCount(); ++r) db.wisRij(r);
    DefaultInstellingen(e);
    VerwerkInstellingenInLayout(e);

    Weergave::Panelen& p = e.weergave.panelen;
    p.sbHelp = p.pEventInstellingen = p.pDeelnemers = p.pStanden = p.pScholen = false;
    e.weergave.bScholenWijzigen = QStringLiteral("Wijzigen");
    e.weergave.sgScholenBewerkbaar = false;

    e.Bestandsnaam.clear();
    p.WisAlleGrotePanels();
}

bool FormCloseQuery(EventGegevens& e, Dialogen& dlg) {
    if (e.Bestandsnaam.isEmpty()) return true;
    switch (VraagJaNeeAnnuleren(dlg, QStringLiteral("Bestand opslaan?"))) {
    case mrYes: MenuBestandOpslaanClick(e, dlg); return true;
    case mrNo: return true;
    default: return false;
    }
}
