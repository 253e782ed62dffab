#pragma once

#include "EventRecords.h"
#include "Keuzelijst.h"

#include <QString>
#include <array>
#include <functional>

class Dialogen;
struct EventGegevens;

// The participant mutation dialog ("Tervalindo - Deelnemer muteren") without its widgets: the copy of
// one player that the main window fills, the choices the organiser makes on it, and what the window
// shows. The dialog only edits this copy; sgDatabaseDblClick writes it back into the score table.
class DeelnemerMutatie {
public:
    enum Keuze { Geen = -1, GegevensWijzigen = 0, SchoolWijzigen = 1, Verplaatsen = 2, Afmelden = 3 };
    enum Lotkeuze { Onderaan = 0, SpecifiekLotnr = 1 };

    TSpeler SpelerX;
    // Entries 1..25: the tournaments that can be chosen (abbreviations); entry 0 the player's TRN.
    std::array<QString, 26> Toernooienlijst;
    // Entries 1..50: number, two spaces, name of each school; entry 0 the player's school likewise.
    std::array<QString, 51> Scholenlijst;
    bool MutatieDoorvoeren = false;
    // The previous value of a field while a new one is asked.
    QString Data;

    // What the dialog shows: the three lines about the player, the chosen action and the lists.
    QString lDeelnemerData;
    int rgMutatie = Geen;
    Keuzelijst cbMutatieSchool;
    Keuzelijst cbMutatieToernooi;
    Keuzelijst cbMutatieLotnr;
    bool cbMutatieSchoolZichtbaar = false;
    bool cbMutatieToernooiZichtbaar = false;
    bool cbMutatieLotnrZichtbaar = false;

    // Every opening starts here: no choice, the lists hidden and filled again.
    void FormActivate();
    void ToonDataVanSpelerX();
    // The organiser picks one of the four actions; "Gegevens wijzigen" and "Afmelden" ask at once.
    void rgMutatieClick(int keuze, Dialogen& dlg);
    // The lists' ItemIndex holds the organiser's choice.
    void cbMutatieSchoolChange();
    void cbMutatieToernooiChange();
    void cbMutatieLotnrChange(Dialogen& dlg);
    void bMutatieOKClick() { MutatieDoorvoeren = true; }
    void bMutatieAnnulerenClick() { MutatieDoorvoeren = false; }
};

// Shows the dialog modally: calls FormActivate, lets the organiser work, returns when it is closed.
using MutatieTonen = std::function<void(DeelnemerMutatie&)>;

// Opens the dialog for the selected row of the score table and applies the result: new name, sex,
// ID and school; a move to the end of another tournament's block; or a withdrawal, after which the
// rounds still to play are set to "x". The heading row and empty rows open nothing.
void sgDatabaseDblClick(EventGegevens& e, Dialogen& dlg, DeelnemerMutatie& m, const MutatieTonen& tonen);
