#pragma once

#include "ServerVerbinding.h"

#include <QDir>
#include <QFile>

// A server folder on the local disk: downloads copy from it, uploads copy into it. Each call is
// recorded; a name in weiger fails.
class NepServer : public ServerVerbinding {
public:
    explicit NepServer(const QString& map) : map_(map) {}

    QStringList weiger;
    QStringList opgeslagen; // "local path -> name"
    QStringList gedownload; // "name -> local path"

    QString Webhost() const override { return QStringLiteral("127.0.0.1"); }
    bool ConnectToServer() override { return true; }
    void DisconnectFromServer() override {}
    bool Opslaan(const QString& lokaalPad, const QString& naamOpServer) override {
        opgeslagen << lokaalPad + " -> " + naamOpServer;
        if (weiger.contains(naamOpServer) || !QFile::exists(lokaalPad)) return false;
        QFile::remove(map_.filePath(naamOpServer));
        return QFile::copy(lokaalPad, map_.filePath(naamOpServer));
    }
    bool Lijst(QStringList& namen) override {
        namen = map_.entryList(QDir::Files);
        return true;
    }
    bool Downloaden(const QString& naamOpServer, const QString& lokaalPad) override {
        gedownload << naamOpServer + " -> " + lokaalPad;
        if (weiger.contains(naamOpServer) || !map_.exists(naamOpServer)) return false;
        QFile::remove(lokaalPad);
        return QFile::copy(map_.filePath(naamOpServer), lokaalPad);
    }

private:
    QDir map_;
};
