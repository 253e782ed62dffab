#pragma once

#include <QString>
#include <QStringList>

// The program's one connection to the web server: opened at start-up, closed when the main window
// closes. Uploads and the file list go through the open connection; downloads fetch the published
// copy and work without it. Every operation reports failure by its result, never by a message.
class ServerVerbinding {
public:
    virtual ~ServerVerbinding() = default;

    // The web host; the published folder is reached under it.
    virtual QString Webhost() const = 0;

    // False when no server is configured at all, so start-up can say so instead of blaming the network.
    virtual bool Ingesteld() const { return true; }
    // The file in which the server is configured, for that notice.
    virtual QString Instellingenbestand() const { return {}; }

    virtual bool ConnectToServer() = 0;
    // Errors while closing are of no interest to anyone.
    virtual void DisconnectFromServer() = 0;

    // Stores a local file in the server folder under the given name, replacing a file of that name.
    virtual bool Opslaan(const QString& lokaalPad, const QString& naamOpServer) = 0;
    // The names of the files in the server folder.
    virtual bool Lijst(QStringList& namen) = 0;
    // Fetches the published file of that name into the local path, replacing an existing file.
    virtual bool Downloaden(const QString& naamOpServer, const QString& lokaalPad) = 0;

    // Why the last operation failed (never holds the password).
    virtual QString Foutmelding() const { return {}; }
};
