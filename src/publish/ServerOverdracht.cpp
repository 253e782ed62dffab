/*
 * Moves files between the local disk and the server through a ServerVerbinding, keeping the
 * Event's display flags and transfer log in step. UploadFile and DownloadFile each handle one file
 * and report only by their result. bWebsiteUploadClick first checks the URL field and the
 * connection found at start-up. It then sends every plain file of WebsitemapLokaal, in
 * case-insensitive name order, through UploadFile while mWebsiteGeduld is raised.
 */
#include "ServerOverdracht.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "ServerVerbinding.h"
#include "WebsiteMappen.h"

#include <QDir>
#include <QFileInfo>

bool UploadFile(EventGegevens& e, ServerVerbinding& server, const QString& Filenaam,
                const QString& WebsitemapLokaal) {
    // The log line is written in two halves: the name and dots before the transfer, then the
    // outcome and CR LF after it.
    QString& logboek = e.weergave.mWebsiteLogboek;
    logboek += QStringLiteral("Upload van: ") + Filenaam + QStringLiteral(" .......");
    // The local path is the folder joined with the name, and the server name is the bare name, so
    // both sides carry the same file name.
    const bool gelukt = server.Opslaan(QDir(WebsitemapLokaal).filePath(Filenaam), Filenaam);
    logboek += (gelukt ? QStringLiteral("OK.") : QStringLiteral("MISLUKT.")) + QStringLiteral("\r\n");
    return gelukt;
}

bool DownloadFile(EventGegevens& e, ServerVerbinding& server, const QString& Bestandsnaam) {
    e.weergave.mGeduld = true;
    // Only the last part of the local path names the server file. For example, "D:/T/ABC.smw"
    // fetches "ABC.smw" into that full path.
    const bool gelukt = server.Downloaden(QFileInfo(Bestandsnaam).fileName(), Bestandsnaam);
    e.weergave.mGeduld = false;
    return gelukt;
}

void bWebsiteUploadClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    // The URL field is validated and WebsiteURL is set before the connection is checked, so an
    // invalid URL is reported even when offline.
    if (!CorrigeerWebsitemap(e, dlg)) return;
    if (!e.MetInternet) {
        dlg.ShowMessage(QStringLiteral("Geen verbinding met server."));
        return;
    }
    // The folder used last, not whatever the field holds now; hidden files and folders stay home.
    const QStringList bestanden =
        QDir(e.WebsitemapLokaal).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (bestanden.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Geen bestanden in de map ") + e.WebsitemapLokaal +
                        QStringLiteral(" gevonden"));
        return;
    }
    e.weergave.mWebsiteGeduld = true;
    bool alles = true;
    // The loop stops at the first failed file, so later files are not tried; files already
    // uploaded stay on the server.
    for (const QString& naam : bestanden) {
        if (!UploadFile(e, server, naam, e.WebsitemapLokaal)) {
            alles = false;
            break;
        }
    }
    e.weergave.mWebsiteGeduld = false;
    if (alles)
        dlg.ShowMessage(QStringLiteral("Uploaden GESLAAGD"));
    else
        dlg.ShowMessage(
            QStringLiteral("Uploaden MISLUKT\r\n\r\nMogelijke oorzaak:\r\n* Geen internetverbinding\r\n"
                           "* Server is niet operationeel\r\n"
                           "* Firewall blokkeert de toegang tot de server"));
}
