#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class Dialogen;
struct EventGegevens;

// Automatic backups of an Event: files in the folder "backup" beside the Event file, named after
// the Event file, the moment and the command that followed, for instance
// "Schoolschaak_2026-03-14_10-42-07_import SMW-bestanden.csv".

constexpr int MaxReservekopieen = 50;

struct Reservekopie {
    QString pad;
    QDateTime tijd;
    int volgnummer = 1; // more than one backup in the same second
    QString opdracht;
    int rondenCompleet = 0;
    int spelers = 0;
};

QString ReservekopieMap(const QString& eventbestand);
QString ReservekopieNaam(const QString& eventbestand, const QDateTime& tijd, int volgnummer,
                         const QString& opdracht);

// Writes toestand (which must have a file name) as a backup taken at tijd before the command
// opdracht, then removes all but the newest MaxReservekopieen of that Event file. Returns the
// backup's path, or an empty text when it could not be written.
QString SchrijfReservekopie(const EventGegevens& toestand, const QString& opdracht, const QDateTime& tijd);

// The backups of an Event file, newest first, with the completed rounds and players read from each.
QList<Reservekopie> Reservekopieen(const QString& eventbestand);

// "Bestand" > "Reservekopie terugzetten…" once a backup is chosen: asks, then loads it in place of
// the Event, which keeps its own file name. True when the Event was replaced.
bool ReservekopieTerugzetten(EventGegevens& e, Dialogen& dlg, const Reservekopie& kopie);

// "Bestand" > "Reservekopie terugzetten…": kies shows the backups (newest first) and gives the index
// of the chosen one, or -1. True when the Event was replaced.
bool MenuReservekopieTerugzettenClick(EventGegevens& e, Dialogen& dlg,
                                      const std::function<int(const QList<Reservekopie>&)>& kies);

// How a backup is listed: date and time, command, completed rounds and players.
QString ReservekopieOmschrijving(const Reservekopie& kopie);
