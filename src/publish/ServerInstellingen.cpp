/*
 * Locates and reads the server settings. StandaardInstellingenbestand gives the per-user INI path.
 * LeesServerInstellingen starts from a default-built ServerInstellingen and overwrites only the
 * keys present in the [server] group. The path overload opens that file in INI format and hands it
 * to the QSettings overload.
 */
#include "ServerInstellingen.h"

#include <QSettings>

QString StandaardInstellingenbestand() {
    // Only the path of this temporary QSettings object is used; its format, scope, organisation
    // and application together decide where that path lies.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervalindo"),
                     QStringLiteral("server"))
        .fileName();
}

ServerInstellingen LeesServerInstellingen(QSettings& bron) {
    ServerInstellingen s;
    // Every key below is read relative to the group, and endGroup must follow before the caller
    // uses bron again.
    bron.beginGroup(QStringLiteral("server"));
    s.host = bron.value(QStringLiteral("host")).toString().trimmed();
    s.gebruiker = bron.value(QStringLiteral("gebruiker")).toString();
    s.wachtwoord = bron.value(QStringLiteral("wachtwoord")).toString();
    // The struct's own value is passed as the fallback, so a missing key keeps 21, 443, false, 30
    // or 60.
    s.ftpPoort = bron.value(QStringLiteral("ftp_poort"), s.ftpPoort).toInt();
    s.httpsPoort = bron.value(QStringLiteral("https_poort"), s.httpsPoort).toInt();
    // The text is trimmed and lowered first, so " Verplicht" also matches. Any other text,
    // including an empty one, leaves FtpTls::IndienAangeboden.
    const QString tls = bron.value(QStringLiteral("ftp_tls")).toString().trimmed().toLower();
    if (tls == QStringLiteral("verplicht"))
        s.tls = FtpTls::Verplicht;
    else if (tls == QStringLiteral("uit"))
        s.tls = FtpTls::Uit;
    s.passief = bron.value(QStringLiteral("ftp_passief"), s.passief).toBool();
    s.caBestand = bron.value(QStringLiteral("ca_bestand")).toString();
    s.verbindTijd = bron.value(QStringLiteral("verbindtijd"), s.verbindTijd).toInt();
    s.leesTijd = bron.value(QStringLiteral("leestijd"), s.leesTijd).toInt();
    bron.endGroup();
    return s;
}

ServerInstellingen LeesServerInstellingen(const QString& pad) {
    QSettings bron(pad, QSettings::IniFormat);
    return LeesServerInstellingen(bron);
}
