/*
 * Writes, lists and restores automatic backups of an Event file. ReservekopieNaam builds the names
 * and LeesNaam parses them back, so the two formats must stay in step. KopieenOpNaam scans the
 * backup folder and sorts newest first; SchrijfReservekopie uses it both to choose a sequence
 * number and to prune beyond MaxReservekopieen. Reservekopieen loads every backup to show rounds
 * and players, and the menu command lets the caller pick one and restores it in place of the
 * Event.
 */
#include "Reservekopie.h"

#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Used both to name and to parse; dashes instead of colons keep the time usable in a file name.
const QString kDatumNaam = QStringLiteral("yyyy-MM-dd");
const QString kTijdNaam = QStringLiteral("HH-mm-ss");

// A command's name as part of a file name: characters that a file system may refuse become "_".
QString VeiligDeel(const QString& opdracht) {
    // QChar::isLetterOrNumber accepts letters of any script; "import SMW/bestanden" becomes
    // "import SMW_bestanden".
    QString deel = opdracht;
    for (QChar& c : deel)
        if (!(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'.')) c = u'_';
    return deel;
}

// Reads the name of a backup of the Event file with base name basis; false when it is not one.
bool LeesNaam(const QString& bestandsnaam, const QString& basis, Reservekopie& kopie) {
    // Matched against what follows the base name: "_<date>_<time>", an optional "-n", then
    // "_<command>.csv"; a name ending in "-2_Reset.csv" gives volgnummer 2 and opdracht "Reset".
    static const QRegularExpression patroon(
        QStringLiteral(R"(^_(\d{4}-\d{2}-\d{2})_(\d{2}-\d{2}-\d{2})(?:-(\d{1,4}))?_(.*)\.csv$)"));
    // The leading "_" in the pattern must follow the base name directly, so a file of another
    // Event whose name merely starts the same way is rejected unless its rest fits the pattern.
    if (!bestandsnaam.startsWith(basis)) return false;
    const QRegularExpressionMatch m = patroon.match(bestandsnaam.mid(basis.size()));
    if (!m.hasMatch()) return false;
    kopie.tijd =
        QDateTime(QDate::fromString(m.captured(1), kDatumNaam), QTime::fromString(m.captured(2), kTijdNaam));
    // A date or time that does not exist, such as month 13, fails here and the file is skipped.
    if (!kopie.tijd.isValid()) return false;
    kopie.volgnummer = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
    kopie.opdracht = m.captured(4);
    return true;
}

QList<Reservekopie> KopieenOpNaam(const QString& eventbestand) {
    QList<Reservekopie> kopieen;
    // completeBaseName drops only the last suffix, matching the name ReservekopieNaam builds.
    const QString basis = QFileInfo(eventbestand).completeBaseName();
    const QDir map(ReservekopieMap(eventbestand));
    // The glob only narrows the listing; LeesNaam does the exact check.
    for (const QFileInfo& info : map.entryInfoList({basis + QStringLiteral("_*.csv")}, QDir::Files)) {
        Reservekopie kopie;
        if (!LeesNaam(info.fileName(), basis, kopie)) continue;
        kopie.pad = info.absoluteFilePath();
        kopieen.append(kopie);
    }
    std::sort(kopieen.begin(), kopieen.end(), [](const Reservekopie& a, const Reservekopie& b) {
        // Newest first and, within one second, the higher number first; this order makes
        // everything from index MaxReservekopieen on the oldest.
        return a.tijd != b.tijd ? a.tijd > b.tijd : a.volgnummer > b.volgnummer;
    });
    return kopieen;
}

bool LeesKopie(const QString& pad, EventGegevens& e, QString& reden) {
    QStringList regels;
    // Short-circuits, so reden comes from whichever step failed.
    return LeesTekstbestand(pad, regels, &reden) && LeesEventbestandRegels(e, regels, &reden);
}

int AantalSpelers(const EventGegevens& e) {
    int n = 0;
    // Row 0 is skipped; a row counts when its Deelnemer cell is not empty.
    for (int r = 1; r < e.sgDatabase.RowCount(); ++r)
        if (!e.sgDatabase.Cells(Kol::Deelnemer, r).isEmpty()) ++n;
    return n;
}

} // namespace

QString ReservekopieMap(const QString& eventbestand) {
    return QFileInfo(eventbestand).absoluteDir().filePath(QStringLiteral("backup"));
}

QString ReservekopieNaam(const QString& eventbestand, const QDateTime& tijd, int volgnummer,
                         const QString& opdracht) {
    QString naam = QFileInfo(eventbestand).completeBaseName() + u'_' + tijd.toString(kDatumNaam) + u'_' +
                   tijd.toString(kTijdNaam);
    if (volgnummer > 1) naam += u'-' + QString::number(volgnummer);
    return naam + u'_' + VeiligDeel(opdracht) + QStringLiteral(".csv");
}

QString SchrijfReservekopie(const EventGegevens& toestand, const QString& opdracht, const QDateTime& tijd) {
    // Without a file name there is no folder to put it in, so nothing is written.
    if (toestand.Bestandsnaam.isEmpty()) return {};
    const QString map = ReservekopieMap(toestand.Bestandsnaam);
    if (!QDir().mkpath(map)) return {};
    // A second backup in the same second gets the next number rather than replacing the first.
    int volgnummer = 1;
    // With backups numbered 1 and 2 at the same tijd, the new one gets 3.
    for (const Reservekopie& k : KopieenOpNaam(toestand.Bestandsnaam))
        if (k.tijd == tijd) volgnummer = std::max(volgnummer, k.volgnummer + 1);
    const QString pad =
        QDir(map).filePath(ReservekopieNaam(toestand.Bestandsnaam, tijd, volgnummer, opdracht));
    if (!SchrijfTekstbestand(pad, EventbestandRegels(toestand))) return {};
    // Listed again after writing so the new file counts; with 50 kept, the 51st and older are
    // removed.
    const QList<Reservekopie> kopieen = KopieenOpNaam(toestand.Bestandsnaam);
    for (qsizetype i = MaxReservekopieen; i < kopieen.size(); ++i)
        QFile::remove(kopieen[i].pad);
    return pad;
}

QList<Reservekopie> Reservekopieen(const QString& eventbestand) {
    QList<Reservekopie> kopieen = KopieenOpNaam(eventbestand);
    for (Reservekopie& kopie : kopieen) {
        EventGegevens e;
        QString reden;
        // A backup that cannot be read stays in the list with zero rounds and players.
        if (!LeesKopie(kopie.pad, e, reden)) continue;
        // Index 0 holds the value over all tournaments, which the import commands set to the
        // lowest of them.
        kopie.rondenCompleet = e.RondenCompleet[0];
        kopie.spelers = AantalSpelers(e);
    }
    return kopieen;
}

QString ReservekopieOmschrijving(const Reservekopie& kopie) {
    return kopie.tijd.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) + QStringLiteral("  ") +
           kopie.opdracht + QStringLiteral(" — ") + QString::number(kopie.rondenCompleet) +
           QStringLiteral(" ronden compleet, ") + QString::number(kopie.spelers) + QStringLiteral(" spelers");
}

bool ReservekopieTerugzetten(EventGegevens& e, Dialogen& dlg, const Reservekopie& kopie) {
    const QString vraag =
        QStringLiteral("Reservekopie van %1 (%2) terugzetten?\nHet huidige Event wordt vervangen.")
            .arg(kopie.tijd.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")), kopie.opdracht);
    if (VraagJaNee(dlg, vraag) != mrYes) return false;
    // Kept before LeesKopie overwrites e, so the Event keeps its own file and folder.
    const QString bestandsnaam = e.Bestandsnaam;
    const QString bestandsDir = e.BestandsDir;
    QString reden;
    if (!LeesKopie(kopie.pad, e, reden)) {
        dlg.ShowMessage("Fout bij inlezen van bestand\n" + reden);
        return false;
    }
    // The backup takes the Event's place; saving writes the Event's own file, not the backup.
    e.Bestandsnaam = bestandsnaam;
    e.BestandsDir = bestandsDir;
    e.ZetWebsitemapLokaal();
    dlg.ShowMessage(QStringLiteral("Reservekopie teruggezet. Sla het Event op om het bestand te vervangen."));
    return true;
}

bool MenuReservekopieTerugzettenClick(EventGegevens& e, Dialogen& dlg,
                                      const std::function<int(const QList<Reservekopie>&)>& kies) {
    if (e.Bestandsnaam.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Dit Event is nog niet opgeslagen en heeft dus geen reservekopieën."));
        return false;
    }
    const QList<Reservekopie> kopieen = Reservekopieen(e.Bestandsnaam);
    if (kopieen.isEmpty()) {
        dlg.ShowMessage("Er zijn nog geen reservekopieën van dit Event in de map\n" +
                        ReservekopieMap(e.Bestandsnaam));
        return false;
    }
    const int i = kies(kopieen);
    // -1 or any index outside the list means nothing was chosen.
    if (i < 0 || i >= kopieen.size()) return false;
    return ReservekopieTerugzetten(e, dlg, kopieen[i]);
}
