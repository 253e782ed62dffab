#pragma once

struct EventGegevens;

// The filter lists above the score table: "Alle ..." followed by the names, entry 0 selected.
void VulToernooiFilter(EventGegevens& e);
void VulCategorieFilter(EventGegevens& e);
void VulSchoolFilter(EventGegevens& e);
