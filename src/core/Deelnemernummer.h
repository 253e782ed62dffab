#pragma once

#include "Fout.h"

// A participant's key Dnr packs the tournament and the lot as Tnr * 100 + Lotnr, so a lot number
// must stay below 100. A lot outside 0..99 gets no key at all (-1) rather than one that belongs to a
// player of the next tournament; the arithmetic can then never overflow either.
constexpr int MaxLotnr = 99;

constexpr bool LotnrPastInSleutel(int Lotnr) {
    return Lotnr >= 0 && Lotnr <= MaxLotnr;
}

constexpr int Deelnemernummer(int Tnr, int Lotnr) {
    return LotnrPastInSleutel(Lotnr) ? Tnr * 100 + Lotnr : -1;
}

struct EventGegevens;

// The error for a tournament that would need a lot number above 99: "Meer dan 99 spelers in
// toernooi " and the tournament's abbreviation.
TervalindoFout TeveelSpelers(const EventGegevens& e, int Tnr);
