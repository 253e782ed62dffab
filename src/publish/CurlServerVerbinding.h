#pragma once

#include "ServerInstellingen.h"
#include "ServerVerbinding.h"

#include <functional>

class Voortgang;
typedef void CURL;

// The server connection on libcurl: uploads and the listing over FTP (TLS whenever the server offers
// it, unless the settings say otherwise) on one control connection kept open from ConnectToServer
// to DisconnectFromServer; downloads over HTTPS into a temporary file that replaces the target only
// once it is complete. Transfers run off the window's thread while the caller's event loop keeps
// the window alive; a Voortgang, when set, shows progress and can cancel.
class CurlServerVerbinding : public ServerVerbinding {
public:
    explicit CurlServerVerbinding(ServerInstellingen instellingen, QString instellingenbestand = {});
    ~CurlServerVerbinding() override;
    CurlServerVerbinding(const CurlServerVerbinding&) = delete;
    CurlServerVerbinding& operator=(const CurlServerVerbinding&) = delete;

    QString Webhost() const override { return inst_.host; }
    bool Ingesteld() const override { return !inst_.host.isEmpty(); }
    QString Instellingenbestand() const override { return instellingenbestand_; }

    bool ConnectToServer() override;
    void DisconnectFromServer() override;
    bool Opslaan(const QString& lokaalPad, const QString& naamOpServer) override;
    bool Lijst(QStringList& namen) override;
    bool Downloaden(const QString& naamOpServer, const QString& lokaalPad) override;
    QString Foutmelding() const override { return fout_; }

    void ZetVoortgang(Voortgang* voortgang) { voortgang_ = voortgang; }

    // The address a download of that name fetches.
    QString DownloadURL(const QString& naamOpServer) const;

private:
    QByteArray FtpURL(const QString& naamOpServer) const;
    void ZetFtpOpties(CURL* curl) const;
    void ZetAlgemeneOpties(CURL* curl) const;
    // Runs the prepared transfer; the caller's window stays responsive meanwhile.
    bool Uitvoeren(CURL* curl, const QString& omschrijving);
    bool Mislukt(const QString& reden);

    ServerInstellingen inst_;
    QString instellingenbestand_;
    CURL* ftp_ = nullptr;
    bool verbonden_ = false;
    Voortgang* voortgang_ = nullptr;
    QString fout_;
};
