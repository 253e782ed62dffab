#pragma once

#include <QString>

struct EventGegevens;

// The steps both school derivations share: emptying the school slots, finding a school by its exact
// name, adding one (more than 50 raises TervalindoFout) and showing a school in the schools grid.
void ScholenWissen(EventGegevens& e);
int ZoekSchool(const EventGegevens& e, const QString& naam);
// The first of schools 1..Nscholen with that number; 0 when none has it.
int ZoekSchoolOpNummer(const EventGegevens& e, int snr);
int VoegSchoolToe(EventGegevens& e, const QString& naam, int snr);
void SchoolNaarGrid(EventGegevens& e, int s);
