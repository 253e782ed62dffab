#pragma once

#include <QString>

class Dialogen;
class ServerVerbinding;
struct EventGegevens;

// The transfers as the commands use them: one upload with its line in the transfer log, one
// download under the wait notice, and the website panel's upload of the whole website folder.

// Stores WebsitemapLokaal/Filenaam on the server as Filenaam and writes "Upload van: ..." with "OK."
// or "MISLUKT." to the transfer log. Shows nothing.
bool UploadFile(EventGegevens& e, ServerVerbinding& server, const QString& Filenaam,
                const QString& WebsitemapLokaal);

// Fetches the published file named like the last part of Bestandsnaam into Bestandsnaam.
bool DownloadFile(EventGegevens& e, ServerVerbinding& server, const QString& Bestandsnaam);

// The URL field's "Go!": every file of the local website folder to the server, stopping at the
// first failure.
void bWebsiteUploadClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
