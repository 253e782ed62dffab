/*
 * Runs every command under undo history, backups and the recovery file. VoerUit copies the Event,
 * runs the command, and only when EventGewijzigd reports a change writes a backup of the old
 * state, records or clears the history, and hands the new state to the Herstelschrijver. Undo and
 * redo also pass through NaWijziging, so the recovery file follows them.
 */
#include "Vangnet.h"

#include "EventGegevens.h"
#include "Reservekopie.h"

#include <QDir>

// The writer exists only for a non-empty path; otherwise NaWijziging and Afsluiten do nothing.
Vangnet::Vangnet(const QString& herstelbestand) : klok_([] { return QDateTime::currentDateTime(); }) {
    if (!herstelbestand.isEmpty()) herstel_ = std::make_unique<Herstelschrijver>(herstelbestand);
}

void Vangnet::VoerUit(EventGegevens& e, const QString& naam, Stapsoorten soort,
                      const std::function<void()>& opdracht) {
    if (soort.testFlag(Stapsoort::GeenStap)) {
        opdracht();
        return;
    }
    // The state before is copied in full and later moved into the history.
    EventGegevens voor = e;
    const auto vastleggen = [&] {
        if (!EventGewijzigd(voor, e)) return;
        if (soort.testFlag(Stapsoort::Reservekopie) && !voor.Bestandsnaam.isEmpty())
            laatsteReservekopie_ = SchrijfReservekopie(voor, naam, klok_());
        if (soort.testFlag(Stapsoort::NieuweGeschiedenis))
            geschiedenis_.Wissen();
        else
            geschiedenis_.Vastleggen(naam, std::move(voor));
        NaWijziging(e);
    };
    try {
        opdracht();
    } catch (...) {
        // A command that throws still gets its step and recovery copy before the exception goes
        // on.
        vastleggen();
        throw;
    }
    vastleggen();
}

bool Vangnet::OngedaanMaken(EventGegevens& e) {
    if (!geschiedenis_.OngedaanMaken(e)) return false;
    NaWijziging(e);
    return true;
}

bool Vangnet::Opnieuw(EventGegevens& e) {
    if (!geschiedenis_.Opnieuw(e)) return false;
    NaWijziging(e);
    return true;
}

void Vangnet::NaWijziging(EventGegevens& e) {
    if (herstel_) herstel_->Bewaar(e);
}

void Vangnet::Afsluiten() {
    if (herstel_) herstel_->Verwijder();
}

QString HerstelbestandIn(const QString& werkmap) {
    return QDir(werkmap).filePath(QStringLiteral(".tervalindo-herstel.csv"));
}
