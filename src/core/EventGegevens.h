#pragma once

#include "EventRecords.h"
#include "TekstTabel.h"
#include "VasteTabel.h"
#include "Weergave.h"

#include <QString>

// Capacities of the data model.
constexpr int MaxToernooien = 18;
constexpr int MaxCategorieen = 5;
constexpr int MaxScholen = 50;
constexpr int MaxDeelnemers = 1800;
constexpr int MaxIndividuen = 100;
constexpr int MaxRonden = 9;

// Main window size at 100 %.
constexpr int HoofdvensterBreedte = 1514;
constexpr int HoofdvensterHoogte = 771;

// Everything the program knows about the Event: the records and their tables (1-based, fixed
// capacities), the counters and settings, the text tables that hold the players, and the view
// model of the main window. One instance lives for the whole run and every command works on it.
struct EventGegevens {
    TEvent Event;
    VasteTabel<TToernooi, MaxToernooien> Toernooien;
    VasteTabel<TCategorie, MaxCategorieen> Categorieen;
    VasteTabel<TSchool, MaxScholen> Scholen;
    VasteTabel<TSpeler, MaxDeelnemers> Spelers;
    VasteTabel<TSpeler, MaxIndividuen> Individuen;
    VasteTabel<int, MaxToernooien> RondenCompleet;

    int Ntoernooien = 0;
    int Nronden = 0;
    int Ncategorieen = 0;
    int Nscholen = 0;
    int Ndeelnemers = 0;
    int Jaartal = 0;

    // Points per result, doubled: 6 means 3 points.
    int Pwinst = 0;
    int Premise = 0;
    int Pverlies = 0;
    int Pafwezig = 0;

    QString ToernooienDir;
    QString BestandsDir;
    QString Bestandsnaam;
    QString WebsitemapLokaal;
    QString WebsiteURL;
    QString SMWdir;

    bool DeelnemerBijImportToegevoegd = false;
    bool MetInternet = false;
    bool CategorieGewijzigd = false;

    int PPI = 96;
    int SchermschaalX4 = 4;
    TGebruiksmodus Gebruiksmodus = TGebruiksmodus::LITE;

    // The text tables. sgDatabase is the score table, the master store of the Event.
    TekstTabel sgDatabase;
    TekstTabel sgDeelnemers;
    TekstTabel sgScholen;
    TekstTabel sgStanden;
    TekstTabel sgIndividueelToernooi;
    TekstTabel sgIndivToernooienLijst;
    TekstTabel sgInstellingenToernooien;
    TekstTabel sgInstellingenCategorieen;
    TekstTabel sgInstellingenPunten;

    Weergave weergave;

    // Gives the grids their designed shape; the contents come from DefaultInstellingen and the layouts.
    EventGegevens();

    int Schaal(int grootte) const;

    // The local website folder follows the Event file's folder.
    void ZetWebsitemapLokaal();
};
