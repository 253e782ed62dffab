#pragma once

#include "EventGegevens.h"

#include <QString>
#include <deque>

// Undo and redo: every command that changed the Event leaves the whole state from before it, under
// the command's name. A step is a copy of EventGegevens; its texts share their data with the live
// Event until either side changes them, so a step costs little.
class Geschiedenis {
public:
    static constexpr int MaxStappen = 100;

    // Notes that the command naam turned voor into the current state; clears the redo list.
    void Vastleggen(const QString& naam, EventGegevens voor);
    // Puts back the state before the last command (or after the last undone one). False when
    // there is nothing to undo (redo).
    bool OngedaanMaken(EventGegevens& e);
    bool Opnieuw(EventGegevens& e);
    // The names of the commands that undo and redo would act on; empty when there is none.
    QString OngedaanNaam() const;
    QString OpnieuwNaam() const;
    int AantalStappen() const { return static_cast<int>(ongedaan_.size()); }
    void Wissen();

private:
    struct Stap {
        QString naam;
        EventGegevens toestand;
    };
    // Moves the state on top of van into e, and e's current state onto naar.
    static void Wissel(EventGegevens& e, std::deque<Stap>& van, std::deque<Stap>& naar);

    std::deque<Stap> ongedaan_;
    std::deque<Stap> opnieuw_;
};

// True when the command between voor and na changed what the Event holds: its settings, records
// and the score table, participant list and schools (cells, not row heights: a filter is no change).
// Derived output such as the standings does not count.
bool EventGewijzigd(const EventGegevens& voor, const EventGegevens& na);

// Takes a saved state back into e, keeping what belongs to this run of the program rather than to
// the Event: the screen scale, the usage mode, the connection and the window size.
void ToestandTerugzetten(EventGegevens& e, EventGegevens toestand);
