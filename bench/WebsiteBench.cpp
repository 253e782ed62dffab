/*
 * Generates the website of the standings bench's Event and times it, then times uploading that
 * site to a local FTP server. MeetWebsite names the categories and tournaments, generates the
 * pages into a temporary folder and checks their count. MeetUpload starts the test server and lets
 * the program upload through CurlServerVerbinding. It checks the server folder against the site,
 * then empties it and repeats the upload with the curl command line for comparison. When no FTP
 * server can be started, or curl is absent, that part is skipped with a line and counts as
 * success.
 */
#include "WebsiteBench.h"

#include "CurlServerVerbinding.h"
#include "EventGegevens.h"
#include "ProefServers.h"
#include "ScriptDialogen.h"
#include "ServerOverdracht.h"
#include "StandenBench.h"
#include "WebsiteBestanden.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

namespace {

const QString kGebruiker = QStringLiteral("scheidsr");
const QString kWachtwoord = QStringLiteral("geheim12");

// Plain files only, sorted by name, so two listings compare element by element.
QStringList Bestanden(const QString& map) {
    return QDir(map).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The same files with the same bytes on both sides.
bool Gelijk(const QString& lokaal, const QString& server) {
    // Compares the name lists and then each file's size; the contents themselves are not read.
    const QStringList namen = Bestanden(lokaal);
    if (namen != Bestanden(server)) return false;
    for (const QString& naam : namen)
        if (QFileInfo(QDir(lokaal).filePath(naam)).size() != QFileInfo(QDir(server).filePath(naam)).size())
            return false;
    return true;
}

bool LeegMap(const QString& map) {
    for (const QString& naam : Bestanden(map))
        if (!QFile::remove(QDir(map).filePath(naam))) return false;
    return true;
}

// One curl run storing every file, on one connection, in active mode as the program does.
bool CurlUpload(const QString& map, int poort, QString& fout) {
    // --ftp-port - puts curl in active mode on the control connection's address; user and password
    // are the ones the test server was started with.
    QStringList argumenten{QStringLiteral("--silent"),   QStringLiteral("--show-error"),
                           QStringLiteral("--ftp-port"), QStringLiteral("-"),
                           QStringLiteral("--user"),     kGebruiker + u':' + kWachtwoord};
    // One -T file and URL pair per file; the name is percent-encoded so spaces and reserved
    // characters survive in the URL.
    for (const QString& naam : Bestanden(map))
        argumenten << QStringLiteral("-T") << QDir(map).filePath(naam)
                   << QStringLiteral("ftp://127.0.0.1:%1/httpdocs/QT678/").arg(poort) +
                          QString::fromLatin1(QUrl::toPercentEncoding(naam));
    QProcess curl;
    curl.start(QStringLiteral("curl"), argumenten);
    // Waits up to ten minutes; on a timeout or a non-zero exit code the error text is kept for the
    // report and the process is killed.
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
        fout = QString::fromLocal8Bit(curl.readAllStandardError()).trimmed();
        curl.kill();
        return false;
    }
    return true;
}

bool MeetUpload(QTextStream& uit, EventGegevens& e, const QString& site) {
    ProefOmgeving omgeving;
    ProefServer ftp;
    // No FTP server means no upload measurement, not a failure: the line is printed and true
    // returned.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")) ||
        !ftp.startFtp(omgeving.root.path(), kGebruiker, kWachtwoord)) {
        uit << "upload overgeslagen: geen FTP-server op 127.0.0.1 (python3 met pyftpdlib ontbreekt)\n";
        return true;
    }
    const ServerInstellingen instellingen = omgeving.instellingen(ftp.poort);
    const QString serverMap = omgeving.serverMap();
    const int n = Bestanden(site).size();

    QElapsedTimer klok;
    klok.start();
    CurlServerVerbinding server(instellingen);
    // The connection's result becomes e.MetInternet before the upload command runs.
    e.MetInternet = server.ConnectToServer();
    ScriptDialogen dlg;
    e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.nl/QT678");
    e.WebsitemapLokaal = site;
    bWebsiteUploadClick(e, dlg, server);
    server.DisconnectFromServer();
    const qint64 eigen = klok.elapsed();
    // Success needs exactly the single success notice and a server folder equal to the site by the
    // Gelijk test.
    if (dlg.meldingen != QStringList{QStringLiteral("Uploaden GESLAAGD")} || !Gelijk(site, serverMap)) {
        uit << "upload door het programma mislukt: " << dlg.meldingen.join(u' ') << ' '
            << server.Foutmelding() << '\n';
        return false;
    }
    uit << "upload door het programma (" << n << " bestanden): " << eigen << " ms\n";

    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        uit << "vergelijking met curl overgeslagen: curl ontbreekt\n";
        return true;
    }
    // The program's upload is removed first, so the comparison below only sees what curl sent.
    if (!LeegMap(serverMap)) return false;
    QString fout;
    klok.restart();
    if (!CurlUpload(site, ftp.poort, fout) || !Gelijk(site, serverMap)) {
        uit << "upload door curl mislukt: " << fout << '\n';
        return false;
    }
    const qint64 metCurl = klok.elapsed();
    uit << "upload door curl (" << n << " bestanden): " << metCurl << " ms\n";
    uit << "verhouding programma / curl: "
        << QString::number(double(eigen) / double(qMax<qint64>(metCurl, 1)), 'f', 2) << '\n';
    return true;
}

} // namespace

bool MeetWebsite(QTextStream& uit) {
    EventGegevens e;
    VulStandenEvent(e);
    // Names for the pages: one team page per category and one page per tournament.
    const QStringList categorieen{"Extra groot", "Groot", "Middel", "Klein", "Extra klein"};
    for (int c = 1; c <= e.Ncategorieen; ++c)
        e.Categorieen[c].Naam = categorieen[c - 1];
    for (int t = 1; t <= e.Ntoernooien; ++t)
        e.Toernooien[t].Afk = QStringLiteral("T%1").arg(t, 2, 10, QChar(u'0'));
    e.Event.Naam = QStringLiteral("Schoolschaakkampioenschap Utrecht");

    QTemporaryDir site;
    ScriptDialogen dlg;
    QElapsedTimer klok;
    klok.start();
    if (!MaakWebsiteBestanden(e, dlg, site.path())) return false;
    const qint64 tijd = klok.elapsed();
    qint64 bytes = 0;
    const QStringList namen = Bestanden(site.path());
    for (const QString& naam : namen)
        bytes += QFileInfo(QDir(site.path()).filePath(naam)).size();
    uit << "website (" << namen.size() << " bestanden, " << bytes / 1024 << " kB): " << tijd << " ms\n";
    // Frameset, menu, empty content, style sheet, five team pages and eighteen tournament pages.
    if (namen.size() != 4 + e.Ncategorieen + e.Ntoernooien) return false;
    // Flushes the website line before the upload, which can take long.
    uit.flush();
    return MeetUpload(uit, e, site.path());
}
