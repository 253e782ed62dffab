#pragma once

#include "ServerInstellingen.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A throw-away certificate for 127.0.0.1, made with openssl in a temporary folder.
struct ProefCertificaat {
    QTemporaryDir map;
    QString cert() const { return map.filePath(QStringLiteral("cert.pem")); }
    QString sleutel() const { return map.filePath(QStringLiteral("sleutel.pem")); }
    bool maak();
};

// A real FTP or HTTPS server on 127.0.0.1, run by /usr/bin/python3 for the length of a test.
class ProefServer {
public:
    ~ProefServer();
    // False (with a test failure message in fout) when the server does not come up.
    bool startFtp(const QString& root, const QString& gebruiker, const QString& wachtwoord,
                  const ProefCertificaat* tls = nullptr);
    bool startHttps(const QString& root, const ProefCertificaat& certificaat);
    void stop();

    int poort = 0;
    QString fout;

private:
    bool start(const QStringList& argumenten);
    std::unique_ptr<QProcess> proces_;
};

// A port on 127.0.0.1 that accepts connections and never says a word.
class StilleServer {
public:
    StilleServer();
    ~StilleServer();
    int poort = 0;

private:
    int socket_ = -1;
};

// The account's home folder of a test: FTP works in httpdocs/QT678/ under it, and the HTTPS server
// serves httpdocs, so /QT678/ on the web is the same folder. The account is "scheidsr" / "geheim12".
struct ProefOmgeving {
    QTemporaryDir root;
    QString serverMap() const { return root.filePath(QStringLiteral("httpdocs/QT678")); }
    QString webRoot() const { return root.filePath(QStringLiteral("httpdocs")); }
    ServerInstellingen instellingen(int ftpPoort, int httpsPoort = 443) const;
};
