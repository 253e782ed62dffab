#pragma once

struct EventGegevens;

// The filter lists above the score table. The chosen entry (the list's ItemIndex in the view
// model) shows only the players of that tournament, category or school, or all players for entry 0.
// Each list filters on its own; empty rows keep their height; row 0 is selected afterwards.
void cbKiesToernooiChange(EventGegevens& e);
void cbKiesCategorieChange(EventGegevens& e);
void cbKiesSchoolChange(EventGegevens& e);
