#pragma once

#include "EventGegevens.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <optional>

class Dialogen;

// The recovery file: the Event as it stood after the last command that changed it, so that a crash
// or a power cut loses nothing. Its first line names the Event file it belongs to; the Event file's
// own lines follow.

// Writes the recovery file off the window's thread: a command hands over a copy of the Event (cheap,
// its texts are shared) and goes on; the thread turns the newest copy into lines and writes it
// atomically. Copies that arrive while one is being written replace each other: only the newest counts.
class Herstelschrijver {
public:
    explicit Herstelschrijver(QString pad);
    ~Herstelschrijver();
    Herstelschrijver(const Herstelschrijver&) = delete;
    Herstelschrijver& operator=(const Herstelschrijver&) = delete;

    const QString& pad() const { return pad_; }
    void Bewaar(const EventGegevens& e);
    // Returns once everything handed over is on disk.
    void Wacht();
    // A clean exit: nothing is left to recover.
    void Verwijder();

private:
    void Werk();

    QString pad_;
    QMutex slot_;
    QWaitCondition wakker_;
    QWaitCondition klaar_;
    std::optional<EventGegevens> volgende_;
    bool bezig_ = false;
    bool stoppen_ = false;
    QThread* draad_ = nullptr;
};

bool SchrijfHerstelbestand(const QString& pad, const EventGegevens& e);

// At start-up: when the recovery file at pad is newer than the Event file it belongs to (or that
// Event has no file), asks "Er is niet-opgeslagen werk gevonden van <datum tijd>. Terughalen?".
// "Ja" loads it into e (the Event keeps its file name and is not saved); "Nee" keeps it as a backup
// beside its Event file (or beside the recovery file when the Event had none). Either way the
// recovery file is gone afterwards. True when e was replaced.
bool HerstelAanbieden(EventGegevens& e, Dialogen& dlg, const QString& pad);
