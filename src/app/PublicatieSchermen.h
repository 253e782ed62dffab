#pragma once

#include <QString>

class Dialogen;
class QDir;
struct EventGegevens;

// The publishing states of the screenshots: the website panel with a generated site, that site as a
// browser shows it, and the LITE panel with the server's tournament files.

// Generates the site of the Event into map and opens the website panel on it.
void ToonWebsitePaneel(EventGegevens& e, Dialogen& dlg, const QString& map);

// A page of the site in map as headless Chromium renders it, saved as naam in uit. True with a line
// on stderr when chromium is not installed, as the other screenshots do not need it.
bool BewaarWebsiteInBrowser(const QString& map, const QString& pagina, const QDir& uit, const QString& naam);

// Fills the LITE panel's list from a server holding a few tournament files (and files it leaves out).
void ToonServerbestanden(EventGegevens& e, Dialogen& dlg);
