/*
 * Keeps schools in slots 1..Nscholen of e.Scholen. Slot s is shown in row s of the schools grid,
 * and 0 stands for "no school".
 */
#include "Scholentabel.h"

#include "EventGegevens.h"
#include "Fout.h"

void ScholenWissen(EventGegevens& e) {
    e.Nscholen = 0;
    // Clears all MaxScholen slots, not just 1..Nscholen, so a shorter new list keeps nothing from
    // a longer old one.
    for (int s = 1; s <= MaxScholen; ++s) {
        TSchool& school = e.Scholen[s];
        school.Naam.clear();
        school.Cat.clear();
        school.Snr = 0;
        school.Nspelers = 0;
        school.Bruto = 0;
        school.Netto = 0;
    }
}

// Compares names exactly, case included, and returns the first match.
int ZoekSchool(const EventGegevens& e, const QString& naam) {
    for (int s = 1; s <= e.Nscholen; ++s)
        if (e.Scholen[s].Naam == naam) return s;
    return 0;
}

int ZoekSchoolOpNummer(const EventGegevens& e, int snr) {
    for (int s = 1; s <= e.Nscholen; ++s)
        if (e.Scholen[s].Snr == snr) return s;
    return 0;
}

int VoegSchoolToe(EventGegevens& e, const QString& naam, int snr) {
    // Throws before anything changes, so Nscholen stays at MaxScholen.
    if (e.Nscholen == MaxScholen)
        throw TervalindoFout(QStringLiteral("Meer dan %1 scholen: \"%2\" is de %3e schoolnaam.")
                                 .arg(MaxScholen)
                                 .arg(naam)
                                 .arg(MaxScholen + 1));
    ++e.Nscholen;
    TSchool& school = e.Scholen[e.Nscholen];
    school.Naam = naam;
    // Starts at 1 because the callers add a school at its first participant and count only the
    // later ones.
    school.Nspelers = 1;
    school.Snr = snr;
    return e.Nscholen;
}

void SchoolNaarGrid(EventGegevens& e, int s) {
    TekstTabel& sg = e.sgScholen;
    const TSchool& school = e.Scholen[s];
    // Columns 0 to 3 hold name, number, player count and category.
    sg.setCells(0, s, school.Naam);
    sg.setCells(1, s, QString::number(school.Snr));
    sg.setCells(2, s, QString::number(school.Nspelers));
    sg.setCells(3, s, school.Cat);
}
