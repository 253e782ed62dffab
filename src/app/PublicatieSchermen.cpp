/*
 * Prepares the publishing screens for the screenshot program. ToonWebsitePaneel sets the site
 * folder and URL and opens the website panel. BewaarWebsiteInBrowser renders one page of that
 * folder with headless Chromium into a PNG. ToonServerbestanden fills the upload panel's list from
 * VasteServerlijst, a server that only answers listings, and ticks two of its entries.
 */
#include "PublicatieSchermen.h"

#include "EventGegevens.h"
#include "ServerVerbinding.h"
#include "UploadPaneelOpdrachten.h"
#include "WebsitePaneelOpdrachten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

// A server that only lists: what an arbiter's folder on the web typically holds.
class VasteServerlijst : public ServerVerbinding {
public:
    QString Webhost() const override { return QStringLiteral("www.schaakclub.nl"); }
    bool ConnectToServer() override { return true; }
    void DisconnectFromServer() override {}
    bool Opslaan(const QString&, const QString&) override { return false; }
    // Always the same eleven names, SMW files mixed with others; storing and downloading always
    // fail.
    bool Lijst(QStringList& namen) override {
        namen = {"index.html", "GR5.smw", "3A.smw",  "GR3.smw", "B.smw",  "GR4.smw",
                 "4B.smw",     "GR6.smw", "oud.txt", "GR7.smw", "GR8.smw"};
        return true;
    }
    bool Downloaden(const QString&, const QString&) override { return false; }
};

} // namespace

void ToonWebsitePaneel(EventGegevens& e, Dialogen& dlg, const QString& map) {
    e.weergave.eWebsiteLokaal = map;
    e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.nl/QT678");
    MenuWebsiteClick(e, dlg);
}

bool BewaarWebsiteInBrowser(const QString& map, const QString& pagina, const QDir& uit, const QString& naam) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        std::fprintf(stderr, "chromium ontbreekt: %s overgeslagen\n", qPrintable(naam));
        return true;
    }
    // A throwaway profile, so each run starts without any browser state.
    QTemporaryDir profiel;
    const QString pad = uit.filePath(naam);
    // Removed first, so the existence test below reflects this run only.
    QFile::remove(pad);
    QProcess proces;
    // Local files only: every host name fails to resolve and every proxy request is refused.
    proces.start(chromium,
                 {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--hide-scrollbars",
                  "--disable-extensions", "--disable-sync", "--disable-background-networking",
                  "--disable-component-update", "--host-resolver-rules=MAP * ~NOTFOUND",
                  "--proxy-server=127.0.0.1:9", "--user-data-dir=" + profiel.path(), "--window-size=1280,800",
                  "--screenshot=" + pad, QUrl::fromLocalFile(QDir(map).filePath(pagina)).toString()});
    // Ninety seconds at most; the result is judged by whether the file exists, not by the exit
    // code.
    if (!proces.waitForFinished(90000)) proces.kill();
    if (!QFile::exists(pad)) {
        std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(pad));
        return false;
    }
    std::printf("%s\n", qPrintable(pad));
    return true;
}

void ToonServerbestanden(EventGegevens& e, Dialogen& dlg) {
    VasteServerlijst server;
    VulBestandenlijstInPanelUpload(e, dlg, server);
    // Ticks entries 2 and 4 of the list just filled.
    clbUploadBestandenClickCheck(e, 2, true);
    clbUploadBestandenClickCheck(e, 4, true);
}
