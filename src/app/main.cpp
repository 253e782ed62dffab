#include "CurlServerVerbinding.h"
#include "EventGegevens.h"
#include "HoofdVenster.h"
#include "Programmaverloop.h"
#include "QtDialogen.h"
#include "Scherm.h"
#include "ServerInstellingen.h"
#include "Toepassing.h"
#include "VoortgangDialoog.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QTimer>

namespace {

// The screens as start-up checks them: the primary screen's size in its own pixels, and per
// monitor the logical pixels per inch (Qt has already taken the device pixel ratio out of that).
SchermFeiten SchermFeitenVanPlatform() {
    SchermFeiten feiten;
    const QScreen* primair = QGuiApplication::primaryScreen();
    if (primair) {
        const QSize pixels = primair->size() * primair->devicePixelRatio();
        feiten.breedte = pixels.width();
        feiten.hoogte = pixels.height();
    }
    for (const QScreen* scherm : QGuiApplication::screens())
        feiten.monitoren.append({scherm == primair, qRound(scherm->logicalDotsPerInch())});
    return feiten;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::system());
    ToepassingInrichten();

    EventGegevens e;
    QtDialogen dialogen;
    if (!FormCreate(e, dialogen, SchermFeitenVanPlatform())) return 1;

    // The web host and FTP account come from the user's settings file, never from the code.
    const QString instellingen = StandaardInstellingenbestand();
    CurlServerVerbinding server(LeesServerInstellingen(instellingen), instellingen);
    HoofdVenster venster(e, dialogen, server);
    dialogen.setOuder(&venster);
    VoortgangDialoog voortgang(&venster, [&venster] { venster.verversen(); });
    server.ZetVoortgang(&voortgang);
    venster.plaatsLinksBoven();
    venster.show();
    QTimer::singleShot(0, &venster, [&] {
        if (!venster.FormActivate(QDir::currentPath())) QApplication::exit(0);
    });
    return app.exec();
}
