#pragma once

#include "Programmaverloop.h"

#include "Reservekopie.h"
#include "Vangnet.h"
#include "VensterDialogen.h"

#include <QMainWindow>
#include <QRect>
#include <functional>

class DeelnemersPaneel;
class Dialogen;
class HelpPaneel;
class IndividueelPaneel;
class InstellingenPaneel;
class QComboBox;
class QLabel;
class QScrollArea;
class QMenu;
class QMenuBar;
class ScholenPaneel;
class ScoretabelBediening;
class StandenPaneel;
class ServerVerbinding;
class TabelWeergave;
class UploadPaneel;
class WebsitePaneel;
struct EventGegevens;
struct Keuzelijst;

// The main window (Form2): the score table with its label and filter lists, the panels over it and
// the menu. It shows the Event data and its view model; every command runs in the layers below
// and is followed by verversen().
class HoofdVenster : public QMainWindow {
    Q_OBJECT
public:
    HoofdVenster(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server, QWidget* ouder = nullptr);

    // Shows the current state of the Event data and the view model.
    void verversen();

    // Start-up once the window is shown: folders under werkmap (the current folder), the server, the
    // start screen and the usage mode. False when the user ended the program on the start screen.
    bool FormActivate(const QString& werkmap);
    // The start screen to ask; tests and the screenshots answer it themselves.
    void setStartscherm(Startscherm kies) { startscherm_ = std::move(kies); }
    // Undo, redo, backups and the recovery file of every command.
    Vangnet& vangnet() { return *vangnet_; }
    // Gives the recovery file another place than the working folder's.
    void setHerstelbestand(const QString& pad) {
        vangnet_ = std::make_unique<Vangnet>(pad);
        herstelGekozen_ = true;
    }
    // The backup to restore; tests answer it themselves.
    void setReservekopieKiezer(std::function<int(const QList<Reservekopie>&)> kies) {
        reservekopieKiezer_ = std::move(kies);
    }

    // The screen area the window must fit in: the available area of its screen, unless one was set
    // (tests and the screenshots pretend a screen of their own).
    QRect beschikbaarGebied() const;
    void setBeschikbaarGebied(const QRect& gebied) { gebied_ = gebied; }
    // Puts the window's frame at the top-left corner of the available area, title bar on screen.
    void plaatsLinksBoven();
    // The scrolled area that holds the score table and the panels at their designed size.
    QScrollArea* schuifvlak() const { return schuifvlak_; }

    TabelWeergave* sgDatabase() const { return sgDatabase_; }
    ScoretabelBediening* sgDatabaseBediening() const { return sgDatabaseBediening_; }
    InstellingenPaneel* pEventInstellingen() const { return pEventInstellingen_; }
    DeelnemersPaneel* pDeelnemers() const { return pDeelnemers_; }
    ScholenPaneel* pScholen() const { return pScholen_; }
    HelpPaneel* sbHelp() const { return sbHelp_; }
    UploadPaneel* pUpload() const { return pUpload_; }
    WebsitePaneel* pWebsite() const { return pWebsite_; }
    StandenPaneel* pStanden() const { return pStanden_; }
    IndividueelPaneel* pIndividueel() const { return pIndividueel_; }

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void menusMaken();
    // The import and export entries for the pairing-program files.
    void pairingMenus(QMenu* importeren, QMenu* exporteren);
    // A menu entry (in a menu or on the menu bar) that runs werk as a command.
    QAction* opdracht(QWidget* menu, const QString& naam, const QString& tekst, const QKeySequence& toets,
                      std::function<void()> werk);
    // Runs a command: cells being edited are taken along first, the window is refreshed after.
    // A command that changes the Event becomes an undo step named stap. While one command runs
    // (a transfer keeps the window responsive), another click or the close button does nothing.
    void uitvoeren(const std::function<void()>& werk, const QString& stap = {},
                   Stapsoorten soort = Stapsoort::Gewoon);
    // The "Bewerken" menu: "Ongedaan maken" and "Opnieuw".
    void bewerkenMenu(QMenuBar* balk);
    QComboBox* filterlijst(const QString& naam);
    void scoretabelPlaatsen();
    // Shows the smaller panels side by side, so none covers another's controls; gives the right
    // and bottom edges they need.
    QSize kleinePanelenPlaatsen();
    // The window frame around the client area, guessed until the window manager has framed it.
    QMargins kader() const;

    EventGegevens& e_;
    VensterDialogen dlg_;
    ServerVerbinding& server_;
    Startscherm startscherm_;
    std::unique_ptr<Vangnet> vangnet_;
    bool herstelGekozen_ = false;
    bool bezig_ = false;
    std::function<int(const QList<Reservekopie>&)> reservekopieKiezer_;
    QAction* ongedaanMaken_ = nullptr;
    QAction* opnieuw_ = nullptr;
    QList<QAction*> menuActies_;
    QRect gebied_;

    QScrollArea* schuifvlak_;
    QWidget* midden_;

    QLabel* lDatabase_;
    QComboBox* cbKiesToernooi_;
    QComboBox* cbKiesCategorie_;
    QComboBox* cbKiesSchool_;
    TabelWeergave* sgDatabase_;
    ScoretabelBediening* sgDatabaseBediening_;
    InstellingenPaneel* pEventInstellingen_;
    DeelnemersPaneel* pDeelnemers_;
    ScholenPaneel* pScholen_;
    HelpPaneel* sbHelp_;
    UploadPaneel* pUpload_;
    WebsitePaneel* pWebsite_;
    StandenPaneel* pStanden_;
    IndividueelPaneel* pIndividueel_;
};
