/*
 * Shared helpers for the pairing-file readers: the path of a tournament's file in BestandsDir, a
 * check of its extension, a Dutch read-error text, and a loader that checks the name, reads the
 * lines and passes them to a reader for one format.
 */
#include "PairingBestand.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "TekstBestand.h"

#include <QDir>

QString PairingBestandspad(const EventGegevens& e, int Toernooinr) {
    return QDir(e.BestandsDir).filePath(e.Toernooien[Toernooinr].SMWbestand);
}

bool BestandsnaamAanvaard(const QString& naam, const QString& extensie, bool hoofdlettergevoelig) {
    // Only the last three characters are compared, so extensie is given without its dot; with case
    // ignored "x.SMW" passes for "smw".
    if (naam.size() < 5) return false;
    return naam.right(3).compare(extensie, hoofdlettergevoelig ? Qt::CaseSensitive : Qt::CaseInsensitive) ==
           0;
}

QString Inleesfout(const QString& soort, const QString& waarom) {
    QString fout = QStringLiteral("FOUT bij inlezen van ") + soort + QStringLiteral("-bestand");
    if (!waarom.isEmpty()) fout += u'\n' + waarom;
    return fout;
}

bool LeesPairingbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QString& extensie,
                        bool hoofdlettergevoelig, const QString& soort, Pairingregellezer lezer) {
    const QString pad = PairingBestandspad(e, Toernooinr);
    // A wrong extension returns false without a message.
    if (!BestandsnaamAanvaard(pad, extensie, hoofdlettergevoelig)) return false;
    QStringList regels;
    if (!LeesTekstbestand(pad, regels)) {
        dlg.ShowMessage(Inleesfout(soort));
        return false;
    }
    return lezer(e, dlg, Toernooinr, regels);
}

qsizetype ZoekRapportkop(const QStringList& regels, const QString& kenmerk) {
    // The last line is never checked, and an empty list gives no pass at all; -1 when nothing
    // matches.
    for (qsizetype i = 0; i < regels.size() - 1; ++i)
        if (regels[i].contains(kenmerk, Qt::CaseInsensitive)) return i;
    return -1;
}
