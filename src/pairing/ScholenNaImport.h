#pragma once

struct EventGegevens;

// After a Sevilla or text import the score table can name teams that the Event's schools do not
// hold (an Event run without a participant list still has the default schools). Then the schools
// are derived from the score table again, and a school that was already known keeps the number and
// category it had. Nothing changes when every team named is known. More than 50 schools raises
// TervalindoFout.
void ScholenNaImport(EventGegevens& e);
