#pragma once

#include <QString>

class Dialogen;
struct EventGegevens;

// The static website with the current standings: style sheet, frameset, menu frame, an empty content
// frame, one team page per category and one individual page per tournament, all Windows-1252 with
// CR LF. Every text from the Event is HTML-escaped, and every page declares its encoding.

// Writes every file into map (other files there stay). False after a notice when a file cannot be
// written; the files written before it stay.
bool MaakWebsiteBestanden(EventGegevens& e, Dialogen& dlg, const QString& map);

// The file names of the pages, safe to use inside the website folder.
QString TeampaginaNaam(const QString& categorie);
QString IndividuelePaginaNaam(const QString& afkorting);

// A text from the Event as HTML: markup characters escaped, characters Windows-1252 lacks as
// numeric references, so nothing typed can change the page.
QString HtmlTekst(const QString& tekst);
