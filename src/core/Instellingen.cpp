/*
 * Handles the Event settings panel, whose grids and drop-down lists are plain text data inside
 * EventGegevens. The …NaarGrid functions copy stored settings into the grids, and
 * DefaultInstellingen fills both the stored settings and the grids with defaults.
 * cbInstellingenCategorieChange fills category rows from a preset table. AccepteerInstellingen
 * reads the grids back, checks them step by step and copies them into the stored fields. Grids are
 * addressed as (column, row), with row 0 as a header, and point values are stored doubled so that
 * half points stay whole numbers.
 */
#include "Instellingen.h"

#include "Afleidingen.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "Layout.h"

#include <array>
#include <optional>

namespace {

// One category preset entry: its abbreviation and its full name.
struct Preset {
    const char* afk;
    const char* naam;
};

// Row n-1 holds the preset for n categories. Slots past n are zero-initialised and hold null
// pointers, and cbInstellingenCategorieChange never reads them, because it only reads the first n
// slots of a row.
const std::array<std::array<Preset, 5>, 5> kPresets = {{
    {{{"X", "Scholen"}}},
    {{{"G", "Groot"}, {"K", "Klein"}}},
    {{{"G", "Groot"}, {"M", "Middel"}, {"K", "Klein"}}},
    {{{"G", "Groot"}, {"MG", "Middelgroot"}, {"MK", "Middelklein"}, {"K", "Klein"}}},
    {{{"XG", "Extra Groot"}, {"G", "Groot"}, {"M", "Middel"}, {"K", "Klein"}, {"XK", "Extra Klein"}}},
}};

// Clears every row from rij to the end of the grid. Nothing happens when rij is at or past
// RowCount.
void wisRijVanaf(TekstTabel& t, int rij) {
    for (int r = rij; r < t.RowCount(); ++r) t.wisRij(r);
}

// "ronde 9", "ronden 8 en 9", "ronden 6, 7 en 8".
QString RondenTekst(const QList<int>& ronden) {
    // Example: {6, 7, 8} gives "6", "7", "8"; takeLast removes "8", and the rest join to "ronden
    // 6, 7 en 8". The only caller passes a list it has checked to be non-empty.
    QStringList nummers;
    for (const int k : ronden)
        nummers << QString::number(k);
    if (nummers.size() == 1) return "ronde " + nummers[0];
    const QString laatste = nummers.takeLast();
    return "ronden " + nummers.join(QStringLiteral(", ")) + " en " + laatste;
}

// Fewer rounds drop the results of the rounds that go; the organiser must agree to that first.
bool RondenMogenVervallen(const EventGegevens& e, Dialogen& dlg, int NR) {
    // The rounds past NR in which at least one player row has a result. When there are none, the
    // change loses nothing and no question is asked.
    const QList<int> ronden = VervallendeRondenMetUitslag(e.sgDatabase, NR);
    if (ronden.isEmpty()) return true;
    const QString vraag =
        QStringLiteral("Bij %1 ronden vervallen de uitslagen van %2.\n").arg(NR).arg(RondenTekst(ronden)) +
        QStringLiteral("Toch het aantal ronden wijzigen?");
    // Any answer other than Yes keeps the old number of rounds.
    return VraagJaNee(dlg, vraag) == mrYes;
}

} // namespace

void ToernooiNaarGrid(EventGegevens& e, int t) {
    TekstTabel& sgT = e.sgInstellingenToernooien;
    const TToernooi& tr = e.Toernooien[t];
    // Column 3 gets the Event-wide number of rounds, not a per-tournament value, because all
    // tournaments share Nronden.
    sgT.setCells(0, t, QString::number(t));
    sgT.setCells(1, t, tr.Naam);
    sgT.setCells(2, t, tr.Afk);
    sgT.setCells(3, t, QString::number(e.Nronden));
    sgT.setCells(4, t, tr.Arbiter);
    sgT.setCells(5, t, tr.SMWbestand);
}

void CategorieenNaarGrid(EventGegevens& e) {
    TekstTabel& sgC = e.sgInstellingenCategorieen;
    // Row c shows category c. Rows past Ncategorieen are cleared, so a smaller category count
    // leaves no stale rows.
    for (int c = 1; c < sgC.RowCount(); ++c) {
        if (c > e.Ncategorieen) {
            sgC.wisRij(c);
            continue;
        }
        const TCategorie& cat = e.Categorieen[c];
        sgC.setCells(0, c, cat.Afk);
        sgC.setCells(1, c, cat.Naam);
        sgC.setCells(2, c, QString::number(cat.Nmax));
        sgC.setCells(3, c, QString::number(cat.Nbeste));
    }
}

void PuntenNaarGrid(EventGegevens& e) {
    TekstTabel& sgP = e.sgInstellingenPunten;
    // The values are stored doubled, so PuntenTekst turns 6 into the text for 3 points. Rows 1 to
    // 4 of column 1 hold win, draw, loss and absence.
    sgP.setCells(1, 1, PuntenTekst(e.Pwinst));
    sgP.setCells(1, 2, PuntenTekst(e.Premise));
    sgP.setCells(1, 3, PuntenTekst(e.Pverlies));
    sgP.setCells(1, 4, PuntenTekst(e.Pafwezig));
}

void DefaultInstellingen(EventGegevens& e) {
    Weergave& w = e.weergave;
    e.Event.Naam = QStringLiteral("QT 678 in 2020 (defaultwaarden)");
    w.Caption = QStringLiteral("Tervalindo");
    w.eInstellingenEvent = e.Event.Naam;

    e.Jaartal = 2020;
    // Doubled points: 6, 4, 2 and 0 stand for 3, 2, 1 and 0 points.
    e.Pwinst = 6;
    e.Premise = 4;
    e.Pverlies = 2;
    e.Pafwezig = 0;
    e.Ntoernooien = 3;
    e.Nronden = 7;
    e.Ncategorieen = 3;
    e.Nscholen = 25;
    e.Ndeelnemers = 100;

    e.Categorieen[1] = {"G", "Groot", 20, 15};
    e.Categorieen[2] = {"M", "Middel", 14, 10};
    e.Categorieen[3] = {"K", "Klein", 9, 5};

    for (int s = 1; s <= e.Nscholen; ++s) {
        TSchool& school = e.Scholen[s];
        // The categories cycle through the three defaults: s = 1 gets category 2 (M), s = 2 gets 3
        // (K), and s = 3 gets 1 (G).
        school.Cat = e.Categorieen[(s % 3) + 1].Afk;
        school.Snr = e.Jaartal + s;
        school.Naam = QStringLiteral("School %1").arg(school.Snr);
    }

    // Runs to MaxToernooien, not just Ntoernooien, so names left by an earlier Event are cleared
    // too.
    for (int t = 1; t <= MaxToernooien; ++t) {
        TToernooi& tr = e.Toernooien[t];
        if (t <= e.Ntoernooien) {
            tr.Naam = QStringLiteral("Toernooi %1").arg(t);
            tr.Afk = QStringLiteral("T%1").arg(t);
            tr.Arbiter = QStringLiteral("Arbiter %1").arg(t);
            tr.SMWbestand = QStringLiteral("Toernooi%1.smw").arg(t);
        } else {
            tr.Naam.clear();
            tr.Afk.clear();
            tr.Arbiter.clear();
            tr.SMWbestand.clear();
        }
    }

    TekstTabel& sgT = e.sgInstellingenToernooien;
    for (int r = 1; r < sgT.RowCount(); ++r) {
        sgT.setCells(0, r, QString::number(r));
        if (r > e.Ntoernooien) {
            // Rows past the tournament count keep their row number in column 0, but every other
            // column is blanked.
            for (int k = 1; k < sgT.ColCount(); ++k) sgT.setCells(k, r, {});
            continue;
        }
        ToernooiNaarGrid(e, r);
    }
    CategorieenNaarGrid(e);
    PuntenNaarGrid(e);

    // Never shrinks the list below its last filled row.
    ZetDeelnemerslijstRijen(e, e.Ndeelnemers + 2);

    w.cbInstellingenProgramma.ItemIndex = 0;
    // Stores the first program entry's text. If the list has no entries, Tekst() gives an empty
    // QString.
    e.Event.Indelingsprogramma = w.cbInstellingenProgramma.Tekst();
    w.cbInstellingenSchoolgenoten.ItemIndex = 0;
}

bool DefaultwaardenToegestaan(const EventGegevens& e, Dialogen& dlg) {
    return !HeeftSpelers(e) ||
           VraagJaNee(dlg, QStringLiteral(
                               "Huidige Event-instellingen vervangen door de standaardwaarden?")) == mrYes;
}

void bInstellingenDefaultClick(EventGegevens& e, Dialogen& dlg) {
    if (DefaultwaardenToegestaan(e, dlg)) DefaultInstellingen(e);
}

void cbInstellingenCategorieChange(EventGegevens& e) {
    // ItemIndex -1 (no selection) gives n = 0, which returns without changes. Example: index 2
    // gives n = 3, the G/M/K preset.
    const int n = e.weergave.cbInstellingenCategorie.ItemIndex + 1;
    if (n < 1 || n > MaxCategorieen) return;
    // The count changes at once, before AccepteerInstellingen runs.
    e.Ncategorieen = n;
    TekstTabel& sgC = e.sgInstellingenCategorieen;
    for (int c = 1; c <= n; ++c) {
        // Only the abbreviation and name columns are set. The #MAX and #BESTE columns of rows 1 to
        // n keep what they held.
        sgC.setCells(0, c, kPresets[n - 1][c - 1].afk);
        sgC.setCells(1, c, kPresets[n - 1][c - 1].naam);
    }
    wisRijVanaf(sgC, n + 1);
}

bool AccepteerInstellingen(EventGegevens& e, Dialogen& dlg) {
    const TekstTabel& sgT = e.sgInstellingenToernooien;
    TekstTabel& sgC = e.sgInstellingenCategorieen;
    const TekstTabel& sgP = e.sgInstellingenPunten;
    Weergave& w = e.weergave;

    // 1-2: tournaments are the rows up to the first empty name
    if (sgT.Cells(1, 1).isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Er moet minimaal één toernooinaam ingevuld worden"));
        return false;
    }
    int aantalToernooien = 0;
    // Counts tournament names from row 1 until the first empty name, the grid's end or
    // MaxToernooien. Names after a gap are ignored.
    while (aantalToernooien + 1 < sgT.RowCount() && aantalToernooien < MaxToernooien &&
           !sgT.Cells(1, aantalToernooien + 1).isEmpty())
        ++aantalToernooien;
    for (int t = 1; t <= aantalToernooien; ++t) {
        if (sgT.Cells(2, t).size() > 3) {
            dlg.ShowMessage(QStringLiteral("Toernooi-afkortingen mogen maximaal 3 tekens lang zijn"));
            return false;
        }
    }

    // 3: rounds come from row 1
    const int NR = LeesHeelGetal(sgT.Cells(3, 1), 0);
    if (NR < 1 || NR > MaxRonden) {
        dlg.ShowMessage(QStringLiteral("Ongeldig aantal ronden"));
        return false;
    }

    // 4-5: categories. Without a selection the current number stays.
    e.CategorieGewijzigd = false;
    const int gekozen = w.cbInstellingenCategorie.ItemIndex + 1;
    // ItemIndex -1 gives 0, which falls outside the range and keeps Ncategorieen.
    const int NC = (gekozen >= 1 && gekozen <= MaxCategorieen) ? gekozen : e.Ncategorieen;
    for (int c = 1; c <= NC; ++c) {
        const QString X = sgC.Cells(0, c);
        if (X.isEmpty() || sgC.Cells(1, c).isEmpty()) {
            dlg.ShowMessage(QStringLiteral("Er zijn te weinig categorienamen ingevuld"));
            return false;
        }
        if (X.size() > 2) {
            dlg.ShowMessage("Cat " + X + ": Categorie-afkortingen mogen maximaal 2 tekens lang zijn");
            return false;
        }
        int nmax = 0;
        int nbeste = 0;
        if (!IsHeelGetal(sgC.Cells(2, c), &nmax)) {
            dlg.ShowMessage("Cat " + X + ": Ongeldige waarde voor #MAX");
            return false;
        }
        if (!IsHeelGetal(sgC.Cells(3, c), &nbeste)) {
            dlg.ShowMessage("Cat " + X + ": Ongeldige waarde voor #BESTE");
            return false;
        }
        // Example: #MAX 5 with #BESTE 6 is rejected.
        if (nmax < nbeste) {
            dlg.ShowMessage("Cat " + X + ": #BESTE mag niet groter zijn dan #MAX");
            return false;
        }
    }

    // 6: rows past the chosen number are cleaned up
    bool opgeschoond = false;
    // Clears rows NC+1 up to MaxCategorieen. The message appears only when a cleared cell actually
    // held text.
    for (int c = NC + 1; c <= MaxCategorieen && c < sgC.RowCount(); ++c) {
        for (int k = 0; k < sgC.ColCount(); ++k) {
            if (!sgC.Cells(k, c).isEmpty()) {
                sgC.setCells(k, c, {});
                opgeschoond = true;
            }
        }
    }
    if (opgeschoond) dlg.ShowMessage(QStringLiteral("Categorieëntabel is opgeschoond"));

    // Asked before anything is stored, so "Nee" leaves the Event as it was.
    if (!RondenMogenVervallen(e, dlg, NR)) return false;

    // 7: the categories are stored from here on, even when a later check fails
    if (NC != e.Ncategorieen) e.CategorieGewijzigd = true;
    e.Ncategorieen = NC;
    for (int c = 1; c <= NC; ++c) {
        TCategorie& cat = e.Categorieen[c];
        cat.Afk = sgC.Cells(0, c);
        cat.Naam = sgC.Cells(1, c);
        // The texts already passed IsHeelGetal above, so the default 0 is not used here.
        cat.Nmax = LeesHeelGetal(sgC.Cells(2, c), 0);
        cat.Nbeste = LeesHeelGetal(sgC.Cells(3, c), 0);
    }

    // 8: points, held back until step 13
    int winst = 0, remise = 0, verlies = 0, afwezig = 0;
    if (!LeesVerdubbeldePunten(sgP.Cells(1, 1), &winst)) {
        dlg.ShowMessage(QStringLiteral("Ongeldige waarde voor Punten voor Winst"));
        return false;
    }
    if (!LeesVerdubbeldePunten(sgP.Cells(1, 2), &remise)) {
        dlg.ShowMessage(QStringLiteral("Ongeldige waarde voor Punten voor Remise"));
        return false;
    }
    int verliesHeel = 0;
    // Loss points must be whole (no halves). The ±100000000 bound keeps the doubling below within
    // int. Example: "1" becomes 2.
    if (!IsHeelGetal(sgP.Cells(1, 3), &verliesHeel) || verliesHeel > 100000000 || verliesHeel < -100000000) {
        dlg.ShowMessage(QStringLiteral("Ongeldige waarde voor Punten voor Verlies"));
        return false;
    }
    verlies = verliesHeel * 2;
    if (!LeesVerdubbeldePunten(sgP.Cells(1, 4), &afwezig)) {
        dlg.ShowMessage(QStringLiteral("Ongeldige waarde voor Punten voor Afwezig"));
        return false;
    }

    // 9: limited support for other pairing programs must be confirmed
    const Keuzelijst& programma = w.cbInstellingenProgramma;
    // Entry 0 needs no confirmation. A No returns false after the categories were stored in step
    // 7.
    if (programma.ItemIndex > 0) {
        const QString vraag = "Er is gekozen voor " + programma.Tekst() + " als indelingsprogramma,\n" +
                              "Tervalindo biedt hiervoor slechts beperkte ondersteuning.\n" +
                              "Desondanks hiervoor kiezen?";
        if (VraagJaNee(dlg, vraag) != mrYes) return false;
    }

    // 10: a list without a selection keeps the previous value
    if (programma.ItemIndex >= 0) e.Event.Indelingsprogramma = programma.Tekst();
    if (w.cbInstellingenSchoolgenoten.ItemIndex >= 0)
        e.Event.Schoolgenoten = w.cbInstellingenSchoolgenoten.Tekst();

    // 11-13
    e.Ntoernooien = 0;
    e.Nronden = NR;
    TekstTabel& sgTw = e.sgInstellingenToernooien;
    for (int t = 1; t <= aantalToernooien; ++t) {
        e.Ntoernooien = t;
        TToernooi& tr = e.Toernooien[t];
        tr.Naam = sgTw.Cells(1, t);
        tr.Afk = sgTw.Cells(2, t);
        // Each row's rounds cell is overwritten with row 1's value.
        sgTw.setCells(3, t, sgTw.Cells(3, 1));
        tr.Arbiter = sgTw.Cells(4, t);
        // An empty file name defaults to the tournament name plus ".smw", and the grid is updated
        // too.
        if (sgTw.Cells(5, t).isEmpty()) sgTw.setCells(5, t, tr.Naam + ".smw");
        tr.SMWbestand = sgTw.Cells(5, t);
    }
    e.Event.Naam = w.eInstellingenEvent;
    e.Pwinst = winst;
    e.Premise = remise;
    e.Pverlies = verlies;
    e.Pafwezig = afwezig;
    return true;
}
