/*
 * Handles the main window's start-up and shut-down. FormCreate runs first: it fixes the screen
 * scale, refuses an unsuitable screen, creates the Event and sizes the window. FormActivate sets
 * the folders and URL, connects to the server, asks for the usage mode, and then takes the LITE or
 * the full path. HoofdvensterSluiten asks before closing and disconnects. The tonen callback
 * redraws between steps so the flags set before it are visible.
 */
#include "Programmaverloop.h"

#include "DeelnemerslijstExport.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "HelpTeksten.h"
#include "Opstart.h"
#include "Scherm.h"
#include "ServerVerbinding.h"
#include "UploadPaneelOpdrachten.h"

#include <QDir>

bool FormCreate(EventGegevens& e, Dialogen& dlg, const SchermFeiten& scherm) {
    // PPI and scale must be set before e.Schaal sizes the window below. An unsuitable screen
    // returns before any Event is created.
    BepaalPPIenSchermSchaal(scherm, e.PPI, e.SchermschaalX4);
    if (!SchermGeschikt(scherm, e.PPI)) {
        dlg.ShowMessage(OngeschiktBeeldschermMelding());
        return false;
    }
    EventAanmaken(e);
    VulHelp(e);
    Weergave& w = e.weergave;
    // The help panel is up from the start; activation decides whether its text is shown.
    w.panelen.sbHelp = true;
    w.panelen.pWebsite = false;
    w.VensterBreedte = e.Schaal(HoofdvensterBreedte);
    w.VensterHoogte = e.Schaal(HoofdvensterHoogte);
    return true;
}

bool FormActivate(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server, const QString& werkmap,
                  const Startscherm& kiesGebruiksmodus, const std::function<void()>& tonen) {
    Weergave& w = e.weergave;
    w.mHelp = false;
    w.Hoofdmenu = false;
    if (tonen) tonen();

    e.ToernooienDir = QDir(werkmap).filePath(QStringLiteral("TOERNOOIEN"));
    e.BestandsDir = e.ToernooienDir;
    e.ZetWebsitemapLokaal();

    // Every "httpdocs" is replaced by the host, giving host + "/QT678/", and "WEBSITE/" is then
    // appended; an empty host yields "/QT678/WEBSITE/".
    e.WebsiteURL = QStringLiteral("httpdocs/QT678/").replace(QStringLiteral("httpdocs"), server.Webhost()) +
                   QStringLiteral("WEBSITE/");
    w.eWebsiteURL = e.WebsiteURL;

    // The wait notice is raised and redrawn before ConnectToServer, which may block for up to its
    // connection time.
    w.mGeduld = true;
    if (tonen) tonen();
    e.MetInternet = server.ConnectToServer();
    w.mGeduld = false;
    // Three notices: connected; no server configured, naming the settings file; or configured but
    // unreachable.
    if (e.MetInternet)
        dlg.ShowMessage(QStringLiteral("Tervalindo is succesvol verbonden met de server."));
    else if (!server.Ingesteld())
        dlg.ShowMessage(QStringLiteral("Er is geen server ingesteld,") + "\n" +
                        QStringLiteral("lokale bestanden zijn wel toegankelijk.") + "\n\n" +
                        QStringLiteral("De server wordt ingesteld in ") + server.Instellingenbestand());
    else
        dlg.ShowMessage(QStringLiteral("Tervalindo kan niet verbinden met de server,") + "\n" +
                        QStringLiteral("lokale bestanden zijn wel toegankelijk"));

    // A folder that cannot be made is not reported here; the commands that use it say so.
    if (!QDir(e.ToernooienDir).exists()) QDir().mkpath(e.ToernooienDir);

    // No chosen mode returns false, and the caller decides what follows.
    const std::optional<TGebruiksmodus> modus = kiesGebruiksmodus();
    if (!modus) return false;
    e.Gebruiksmodus = *modus;

    // LITE hides help, shows the upload panel at a scaled 760 by 760, and fills the list only
    // after redrawing, so a listing notice appears over the new window.
    if (e.Gebruiksmodus == TGebruiksmodus::LITE) {
        w.panelen.sbHelp = false;
        w.panelen.pUpload = true;
        w.VensterBreedte = e.Schaal(760);
        w.VensterHoogte = e.Schaal(760);
        w.Caption = QStringLiteral("Tervalindo - LITE");
        if (tonen) tonen();
        VulBestandenlijstInPanelUpload(e, dlg, server);
        return true;
    }

    w.mHelp = true;
    w.Hoofdmenu = true;
    if (tonen) tonen(); // the menu and manual are back before the template question
    SjabloonAanbiedenBijStart(e, dlg);
    return true;
}

bool HoofdvensterSluiten(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    // A refused close query keeps the window open without disconnecting.
    if (!FormCloseQuery(e, dlg)) return false;
    // Closing goes on whatever the server says.
    try {
        // Any exception is swallowed, so closing still returns true.
        server.DisconnectFromServer();
    } catch (...) {
    }
    return true;
}
