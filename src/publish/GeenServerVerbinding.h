#pragma once

#include "ServerVerbinding.h"

// The connection of a program that has no server configured: every operation fails, so start-up
// reports that it cannot connect and the program works with local files.
class GeenServerVerbinding : public ServerVerbinding {
public:
    QString Webhost() const override { return {}; }
    bool ConnectToServer() override { return false; }
    void DisconnectFromServer() override {}
    bool Opslaan(const QString&, const QString&) override { return false; }
    bool Lijst(QStringList&) override { return false; }
    bool Downloaden(const QString&, const QString&) override { return false; }
};
