/*
 * Test helpers that bring up real network peers on 127.0.0.1. ProefCertificaat runs openssl to
 * write a self-signed certificate and key into its temporary folder. ProefServer launches python3
 * with the compiled-in PROEFSERVER_SCRIPT plus a mode and arguments, reads the announced port from
 * its first output line, and holds the process until stop or destruction. StilleServer opens a
 * listening socket on a port the kernel picks, and ProefOmgeving turns its temporary folder into
 * ServerInstellingen for localhost.
 */
#include "ProefServers.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Fails at once when the temporary folder could not be made; otherwise success means openssl
// finished within 60 seconds with exit code 0. -nodes leaves the key unencrypted so the server
// script can load it without a passphrase, and the IP subjectAltName lets clients that check the
// address accept 127.0.0.1.
bool ProefCertificaat::maak() {
    if (!map.isValid()) return false;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", sleutel(), "-out", cert(),
                   "-days", "3650", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

ProefServer::~ProefServer() {
    stop();
}

// Does nothing when no process is held, so the destructor and start can call it freely; waiting
// after kill keeps the QProcess from being destroyed while the child still runs.
void ProefServer::stop() {
    if (!proces_) return;
    proces_->kill();
    proces_->waitForFinished(10000);
    proces_.reset();
}

// Any earlier server is stopped first, so one ProefServer holds at most one process; separate
// channels keep stderr out of the port line and available for fout.
bool ProefServer::start(const QStringList& argumenten) {
    stop();
    proces_ = std::make_unique<QProcess>();
    proces_->setProcessChannelMode(QProcess::SeparateChannels);
    proces_->start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(PROEFSERVER_SCRIPT)} + argumenten);
    if (!proces_->waitForStarted(10000)) {
        fout = QStringLiteral("python3 start niet");
        return false;
    }
    QByteArray uitvoer;
    // Reads until a whole line has come, since the announcement may arrive in pieces; if nothing
    // arrives for 20 seconds or the script ends, its stderr text becomes fout.
    while (!uitvoer.contains('\n')) {
        if (!proces_->waitForReadyRead(20000)) {
            fout = QString::fromUtf8(proces_->readAllStandardError());
            return false;
        }
        uitvoer += proces_->readAllStandardOutput();
    }
    // The line must be exactly two words, e.g. "POORT 2121\n" trims and splits to
    // {"POORT","2121"}, giving poort 2121; any other shape, or a word toInt cannot read, leaves 0
    // and puts the raw output in fout.
    const QList<QByteArray> delen = uitvoer.trimmed().split(' ');
    poort = delen.size() == 2 && delen[0] == "POORT" ? delen[1].toInt() : 0;
    if (poort == 0) fout = QString::fromUtf8(uitvoer);
    return poort != 0;
}

bool ProefServer::startFtp(const QString& root, const QString& gebruiker, const QString& wachtwoord,
                           const ProefCertificaat* tls) {
    QStringList argumenten{QStringLiteral("ftp"), root, gebruiker, wachtwoord};
    // Passing certificate and key as two extra arguments is how the script is asked for FTP with
    // TLS; without them it serves plain FTP.
    if (tls) argumenten << tls->cert() << tls->sleutel();
    return start(argumenten);
}

bool ProefServer::startHttps(const QString& root, const ProefCertificaat& certificaat) {
    return start({QStringLiteral("https"), root, certificaat.cert(), certificaat.sleutel()});
}

// The FTP working folder is created here so tests can place files before a server starts; callers
// often pass port 0 and fill in the real port after ProefServer::start.
ServerInstellingen ProefOmgeving::instellingen(int ftpPoort, int httpsPoort) const {
    QDir().mkpath(serverMap());
    ServerInstellingen s;
    s.host = QStringLiteral("127.0.0.1");
    s.gebruiker = QStringLiteral("scheidsr");
    s.wachtwoord = QStringLiteral("geheim12");
    s.ftpPoort = ftpPoort;
    s.httpsPoort = httpsPoort;
    s.verbindTijd = 10;
    s.leesTijd = 10;
    return s;
}

StilleServer::StilleServer() {
    // Binding to port 0 on loopback lets the kernel choose a free port, which getsockname reads
    // back into adres; on any failure the constructor returns early with poort still 0, which
    // tests check.
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lengte = sizeof adres;
    // The kernel completes the handshakes; nobody ever accepts or answers.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
        ::listen(socket_, 8) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&adres), &lengte) != 0)
        return;
    poort = ntohs(adres.sin_port);
}

StilleServer::~StilleServer() {
    if (socket_ >= 0) ::close(socket_);
}
