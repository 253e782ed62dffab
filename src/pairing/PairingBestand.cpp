#include "PairingBestand.h"

#include "EventGegevens.h"

#include <QDir>

QString PairingBestandspad(const EventGegevens& e, int Toernooinr) {
    return QDir(e.BestandsDir).filePath(e.Toernooien[Toernooinr].SMWbestand);
}

bool BestandsnaamAanvaard(const QString& naam, const QString& extensie, bool hoofdlettergevoelig) {
    if (naam.size() < 5) return false;
    return naam.right(3).compare(extensie, hoofdlettergevoelig ? Qt::CaseSensitive : Qt::CaseInsensitive) ==
           0;
}
