#pragma once

#include <QString>

class QSettings;

// When FTP uses TLS: whenever the server offers it, always (refuse servers without it), or never
// (for a server that breaks on it).
enum class FtpTls { IndienAangeboden, Verplicht, Uit };

// Where and how the program reaches its web server. These values live in a settings file, never
// in the code, and the password is never shown, logged or written to the Event file.
struct ServerInstellingen {
    QString host;       // the web host; empty means no server is configured
    QString gebruiker;  // FTP account
    QString wachtwoord; // FTP password
    int ftpPoort = 21;
    int httpsPoort = 443;
    FtpTls tls = FtpTls::IndienAangeboden;
    bool passief = false; // active data connections unless the network needs passive ones
    QString caBestand;    // extra trusted certificates (a server with its own certificate)
    int verbindTijd = 30; // seconds to reach the server
    int leesTijd = 60;    // seconds without any answer or data before a transfer fails
};

// The settings file of the user: ~/.config/Tervalindo/server.ini on Linux.
QString StandaardInstellingenbestand();

// Reads the [server] group; missing keys keep their defaults, unknown TLS texts mean "when offered".
ServerInstellingen LeesServerInstellingen(QSettings& bron);
ServerInstellingen LeesServerInstellingen(const QString& pad);
