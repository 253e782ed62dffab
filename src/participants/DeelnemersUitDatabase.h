#pragma once

struct EventGegevens;

// Rebuilds Spelers and Ndeelnemers from the player rows of the score table and, when asked,
// refills the participant list in score-table order. More than 1800 players raises TervalindoFout.
void BepaalDeelnemersUitDatabase(EventGegevens& e, bool OokDeelnemerslijstVullen);
