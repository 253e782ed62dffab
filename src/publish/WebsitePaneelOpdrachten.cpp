/*
 * Holds the website panel's commands. MenuWebsiteClick toggles pWebsite. When opening, it
 * generates the site into WebsitemapLokaal once both folder fields pass, then points
 * WebBrowserPagina at index.html. bWebsiteOpslaanClick checks only the local field and writes.
 * Geduld keeps mWebsiteGeduld raised for the duration of one generation.
 */
#include "WebsitePaneelOpdrachten.h"

#include "Afleidingen.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "WebsiteBestanden.h"
#include "WebsiteMappen.h"

#include <QDir>

namespace {

// The wait notice goes away whatever happens during the generation.
struct Geduld {
    bool& zichtbaar;
    // The constructor raises the flag and the destructor lowers it, so the flag also goes down
    // when an exception leaves the block.
    explicit Geduld(bool& z) : zichtbaar(z) { zichtbaar = true; }
    ~Geduld() { zichtbaar = false; }
};

} // namespace

void MenuWebsiteClick(EventGegevens& e, Dialogen& dlg) {
    Weergave& w = e.weergave;
    if (w.panelen.pWebsite) {
        w.panelen.pWebsite = false;
        return;
    }
    w.panelen.WisAlleGrotePanels();
    // The page is cleared before any check, so a refused or failed generation shows no stale site.
    w.WebBrowserPagina.clear();
    w.panelen.pWebsite = true;
    // Without players, GeenBestandTochDoorgaan takes over and the panel stays open with nothing
    // generated.
    if (!HeeftSpelers(e)) {
        GeenBestandTochDoorgaan(e, dlg, false);
        return;
    }
    // The URL field is checked only after the local folder passes, so at most one notice appears.
    if (!CorrigeerLokaleMap(e, dlg) || !CorrigeerWebsitemap(e, dlg)) return;
    bool gemaakt = false;
    {
        Geduld geduld(w.mWebsiteGeduld);
        gemaakt = MaakWebsiteBestanden(e, dlg, e.WebsitemapLokaal);
    }
    if (gemaakt) w.WebBrowserPagina = QDir(e.WebsitemapLokaal).filePath(QStringLiteral("index.html"));
}

void bWebsiteOpslaanClick(EventGegevens& e, Dialogen& dlg) {
    if (!CorrigeerLokaleMap(e, dlg)) return;
    // Success is only reported when every file was written.
    if (MaakWebsiteBestanden(e, dlg, e.WebsitemapLokaal))
        dlg.ShowMessage(QStringLiteral("Websitebestanden lokaal opgeslagen"));
}

void bWebsiteOKClick(EventGegevens& e) {
    e.weergave.panelen.pWebsite = false;
}
