#pragma once

#include <QString>

class Dialogen;
struct EventGegevens;

// The two destination fields of the website panel.

// The local folder field becomes WebsitemapLokaal, without a trailing separator; the folder is made
// when missing (one level). False, after a notice, when the field is empty or the folder cannot be made.
bool CorrigeerLokaleMap(EventGegevens& e, Dialogen& dlg);

// The URL field must name a Dutch www address; then WebsiteURL becomes the matching server folder
// ("httpdocs" followed by what comes after the first ".nl"). False after "Geen geldige URL".
bool CorrigeerWebsitemap(EventGegevens& e, Dialogen& dlg);
