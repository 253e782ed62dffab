#pragma once

#include "Geschiedenis.h"
#include "Herstelbestand.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <functional>
#include <memory>

struct EventGegevens;

// What a command needs besides an undo step.
enum class Stapsoort : unsigned {
    Gewoon = 0,
    // Round imports, Reset, "Nieuw", loading and restoring: the Event as it was goes into a backup
    // beside its file first.
    Reservekopie = 1u << 0,
    // Loading another Event: the history starts afresh.
    NieuweGeschiedenis = 1u << 1,
    // Start-up and closing: not a change of the Event, so no step and no recovery file.
    GeenStap = 1u << 2,
};
Q_DECLARE_FLAGS(Stapsoorten, Stapsoort)
Q_DECLARE_OPERATORS_FOR_FLAGS(Stapsoorten)

// The safety net under every command: undo and redo, backups and the recovery file. The window runs
// each command through VoerUit with the command's name; nothing else needs to know.
class Vangnet {
public:
    // herstelbestand: where the recovery file lives; empty writes none.
    explicit Vangnet(const QString& herstelbestand = {});

    // Runs opdracht on e. When it changed the Event, the state before becomes an undo step named
    // naam, a backup when soort asks for one, and the new state goes to the recovery file.
    // A command that changed nothing leaves no step. Exceptions from opdracht pass through after the
    // same bookkeeping, so what a failing command did can still be undone.
    void VoerUit(EventGegevens& e, const QString& naam, Stapsoorten soort,
                 const std::function<void()>& opdracht);

    // "Bewerken" > "Ongedaan maken" / "Opnieuw".
    bool OngedaanMaken(EventGegevens& e);
    bool Opnieuw(EventGegevens& e);
    const Geschiedenis& geschiedenis() const { return geschiedenis_; }
    Geschiedenis& geschiedenis() { return geschiedenis_; }

    // The path of the last backup written; empty when none.
    const QString& laatsteReservekopie() const { return laatsteReservekopie_; }
    Herstelschrijver* herstel() { return herstel_.get(); }
    // The moment a backup is named after; tests set their own.
    void setKlok(std::function<QDateTime()> klok) { klok_ = std::move(klok); }
    // A clean exit: the recovery file goes.
    void Afsluiten();

private:
    void NaWijziging(EventGegevens& e);

    Geschiedenis geschiedenis_;
    std::unique_ptr<Herstelschrijver> herstel_;
    std::function<QDateTime()> klok_;
    QString laatsteReservekopie_;
};

// The recovery file's place: hidden in the program's working folder, beside its TOERNOOIEN.
QString HerstelbestandIn(const QString& werkmap);
