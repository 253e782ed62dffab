#pragma once

class Dialogen;
struct EventGegevens;

// The website panel: opening it generates the site and shows it; the local "Go!" only writes it.
// The URL field's "Go!" is bWebsiteUploadClick (ServerOverdracht.h).

// The menu entry "Website": closes the panel when it is open; otherwise opens it and, when the
// score table holds players and both fields are valid, generates the site and shows index.html.
void MenuWebsiteClick(EventGegevens& e, Dialogen& dlg);

// The local folder's "Go!": the site into the folder typed, then "Websitebestanden lokaal opgeslagen".
void bWebsiteOpslaanClick(EventGegevens& e, Dialogen& dlg);

void bWebsiteOKClick(EventGegevens& e);
