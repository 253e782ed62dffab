/*
 * Keeps two stacks of whole-Event copies. Vastleggen pushes the state from before a command onto
 * the undo stack, drops the oldest step past MaxStappen and empties redo. Undo and redo each pop
 * one stack, push the live state onto the other and restore the popped copy through
 * ToestandTerugzetten. EventGewijzigd decides whether a command changed anything by comparing grid
 * cells and the Event file's lines.
 */
#include "Geschiedenis.h"

#include "EventBestand.h"

namespace {

bool ZelfdeCellen(const TekstTabel& a, const TekstTabel& b) {
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount()) return false;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int k = 0; k < a.ColCount(); ++k)
            if (a.Cells(k, r) != b.Cells(k, r)) return false;
    return true;
}

} // namespace

void Geschiedenis::Vastleggen(const QString& naam, EventGegevens voor) {
    ongedaan_.push_back({naam, std::move(voor)});
    // Loops so the undo list never holds more than MaxStappen steps.
    while (ongedaan_.size() > MaxStappen)
        ongedaan_.pop_front();
    opnieuw_.clear();
}

void Geschiedenis::Wissel(EventGegevens& e, std::deque<Stap>& van, std::deque<Stap>& naar) {
    Stap stap = std::move(van.back());
    van.pop_back();
    // The live state is pushed before e is overwritten, so the opposite command can return to it.
    naar.push_back({stap.naam, e});
    ToestandTerugzetten(e, std::move(stap.toestand));
}

bool Geschiedenis::OngedaanMaken(EventGegevens& e) {
    if (ongedaan_.empty()) return false;
    Wissel(e, ongedaan_, opnieuw_);
    return true;
}

bool Geschiedenis::Opnieuw(EventGegevens& e) {
    if (opnieuw_.empty()) return false;
    Wissel(e, opnieuw_, ongedaan_);
    return true;
}

QString Geschiedenis::OngedaanNaam() const {
    return ongedaan_.empty() ? QString() : ongedaan_.back().naam;
}

QString Geschiedenis::OpnieuwNaam() const {
    return opnieuw_.empty() ? QString() : opnieuw_.back().naam;
}

void Geschiedenis::Wissen() {
    ongedaan_.clear();
    opnieuw_.clear();
}

bool EventGewijzigd(const EventGegevens& voor, const EventGegevens& na) {
    if (voor.Bestandsnaam != na.Bestandsnaam) return true;
    if (!ZelfdeCellen(voor.sgDatabase, na.sgDatabase) || !ZelfdeCellen(voor.sgDeelnemers, na.sgDeelnemers) ||
        !ZelfdeCellen(voor.sgScholen, na.sgScholen))
        return true;
    // The file's lines hold every setting, record and counter that is kept.
    return EventbestandRegels(voor) != EventbestandRegels(na);
}

void ToestandTerugzetten(EventGegevens& e, EventGegevens toestand) {
    // Fields copied from e survive the restore; every other field comes from the saved state.
    toestand.PPI = e.PPI;
    toestand.SchermschaalX4 = e.SchermschaalX4;
    toestand.Gebruiksmodus = e.Gebruiksmodus;
    toestand.MetInternet = e.MetInternet;
    toestand.weergave.VensterBreedte = e.weergave.VensterBreedte;
    toestand.weergave.VensterHoogte = e.weergave.VensterHoogte;
    toestand.weergave.Hoofdmenu = e.weergave.Hoofdmenu;
    e = std::move(toestand);
}
