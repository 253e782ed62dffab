/*
 * Turns the website panel's two text fields into EventGegevens values: the local folder
 * WebsitemapLokaal and the server folder WebsiteURL. Each reports a problem through a notice and
 * returns false.
 */
#include "WebsiteMappen.h"

#include "Dialogen.h"
#include "EventGegevens.h"

#include <QDir>

bool CorrigeerLokaleMap(EventGegevens& e, Dialogen& dlg) {
    QString map = e.weergave.eWebsiteLokaal;
    // Only one trailing separator is removed, and a lone "/" is kept because of the size check;
    // "C:/web//" becomes "C:/web/". WebsitemapLokaal is set even when the checks below then fail.
    if ((map.endsWith(u'/') || map.endsWith(u'\\')) && map.size() > 1) map.chop(1);
    e.WebsitemapLokaal = map;
    if (map.trimmed().isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Geen lokale map ingevuld"));
        return false;
    }
    // mkdir makes only the last level, so a missing parent folder makes this fail.
    if (!QDir(map).exists() && !QDir().mkdir(map)) {
        dlg.ShowMessage(QStringLiteral("Kan map ") + map + QStringLiteral(" niet aanmaken"));
        return false;
    }
    return true;
}

bool CorrigeerWebsitemap(EventGegevens& e, Dialogen& dlg) {
    QString url = e.weergave.eWebsiteURL;
    if (url.endsWith(u'/')) url.chop(1);
    if (!url.contains(QStringLiteral("www.")) || !url.contains(QStringLiteral(".nl"))) {
        dlg.ShowMessage(QStringLiteral("Geen geldige URL"));
        return false;
    }
    e.WebsiteURL = QStringLiteral("httpdocs") + url.mid(url.indexOf(QStringLiteral(".nl")) + 3);
    return true;
}
