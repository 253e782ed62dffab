#pragma once

struct EventGegevens;

// Rebuilds Scholen and Nscholen from the score table (a school's number and category come from its
// first row), fills the schools grid and the school filter list, and gives a school without a
// category one from its size when there are three categories. More than 50 schools raises TervalindoFout.
void BepaalScholenUitDatabase(EventGegevens& e);
