/*
 * Sets up the shared Event data: the constructor gives each text table its size and fixed rows or
 * columns, Schaal scales a size by the screen factor, and the local website folder is derived from
 * the Event folder.
 */
#include "EventGegevens.h"

#include "Getallen.h"
#include "Kolommen.h"

#include <QDir>

int EventGegevens::Schaal(int grootte) const {
    // SchermschaalX4 counts quarters: 4 keeps every size, 6 makes it 1.5 times larger.
    return Geschaald(grootte, SchermschaalX4);
}

EventGegevens::EventGegevens()
    : sgDatabase(Kol::Aantal(7), 2), sgDeelnemers(DlKol::Aantal, MaxDeelnemers + 1), sgScholen(4, 27),
      sgStanden(31, 2), sgIndividueelToernooi(3 * 7 + 10, 2), sgIndivToernooienLijst(3, MaxToernooien + 1),
      sgInstellingenToernooien(6, MaxToernooien + 1), sgInstellingenCategorieen(4, MaxCategorieen + 1),
      sgInstellingenPunten(2, 5) {
    sgInstellingenToernooien.FixedCols = 1;
    sgInstellingenCategorieen.FixedCols = 0;
    sgInstellingenPunten.FixedCols = 1;
    sgInstellingenPunten.FixedRows = 0;
    sgDatabase.FixedCols = 1;
}

void EventGegevens::ZetWebsitemapLokaal() {
    WebsitemapLokaal = QDir(BestandsDir).filePath(QStringLiteral("WEBSITE"));
    weergave.eWebsiteLokaal = WebsitemapLokaal;
}
