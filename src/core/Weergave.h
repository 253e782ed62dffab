#pragma once

#include "Keuzelijst.h"

#include <QString>

// What the logic decides about the main window besides the tables: list contents and selections,
// which panels are shown, captions and a few geometries. The windows render this and feed user
// input back into it; nothing here is a widget.
struct Weergave {
    QString Caption = QStringLiteral("Tervalindo");

    // Main window: client size (scaled), whether the main menu is present, and the help texts.
    // mHelp stands for the help text and its close button; sbHelp (in panelen) for the panel holding them.
    int VensterBreedte = 0;
    int VensterHoogte = 0;
    bool Hoofdmenu = true;
    bool mHelp = true;
    QStringList mHelpRegels;
    QStringList mUploadHelpRegels;

    // Settings panel
    QString eInstellingenEvent;
    Keuzelijst cbInstellingenCategorie{{"1", "2", "3", "4", "5"}, 2};
    Keuzelijst cbInstellingenProgramma{{"SwissMaster", "Sevilla"}, 0};
    Keuzelijst cbInstellingenSchoolgenoten{{"Nooit"}, 0};

    // Filter lists above the score table
    Keuzelijst cbKiesToernooi;
    Keuzelijst cbKiesCategorie;
    Keuzelijst cbKiesSchool;

    // Sort lists of the participants and schools panels; without a choice they show "Kies sortering"
    Keuzelijst cbDeelnemersSorteren{
        {"Volgnr (ID)", "Deelnemer", "Toernooi (TRN)", "Schoolnaam", "Schoolnr (S-NR)", "Categorie"}, -1};
    Keuzelijst cbScholenSorteren{{"Schoolnaam", "Schoolnr", "#Spelers"}, -1};

    // Schools panel edit mode
    QString bScholenWijzigen = QStringLiteral("Wijzigen");
    bool sgScholenBewerkbaar = false;

    // School standings panel: its toggle and geometry (unscaled values already scaled)
    QString bStandenUitgebreid = QStringLiteral("Uitgebreid");
    int pStandenLinks = 0;
    int pStandenBreedte = 0;
    int sgStandenBreedte = 0;
    int bStandenOKLinks = 0;

    // Tournament list of the individual standings panel, and the label naming the ranked tournament
    int sgIndivToernooienLijstBreedte = 0;
    QString lIndividueelKlassement;
    bool lIndividueelKlassementZichtbaar = false;

    QString eWebsiteLokaal;
    QString eWebsiteURL;

    // Wait notices while the server is reached, and the transfer log (one line per upload attempt)
    bool mGeduld = false;
    bool mWebsiteGeduld = false;
    QString mWebsiteLogboek;

    // LITE transfer panel: entry 0 is "Alle bestanden", then the server's file names
    QStringList clbUploadBestanden;
    QList<bool> clbUploadAangevinkt;
    QString mUploadBestandsmap = QStringLiteral("Bestandsmap");

    // Website panel: the generated site's start page shown in the viewer, or no page
    QString WebBrowserPagina;

    struct Panelen {
        bool pEventInstellingen = false;
        bool pDeelnemers = false;
        bool pScholen = false;
        bool pStanden = false;
        bool pIndividueel = false;
        bool pWebsite = false;
        bool sbHelp = false;
        bool pUpload = false;

        // The large panels cover the whole window; one at a time is shown.
        void WisAlleGrotePanels() { pIndividueel = pWebsite = sbHelp = false; }
    } panelen;
};
