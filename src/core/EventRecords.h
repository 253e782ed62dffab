/*
 * Plain records of the Event: its names, and per tournament, category, school and player the texts
 * and counters the derivations fill in.
 */
#pragma once

#include <QString>
#include <array>

struct TEvent {
    QString Naam;
    QString Indelingsprogramma;
    QString Schoolgenoten;
};

struct TToernooi {
    QString Naam;
    QString Afk;
    QString Arbiter;
    QString SMWbestand;
    int Tnr = 0;
    int Nspelers = 0;
    /* First and last score-table row of the tournament's block; Rij1 above RijN marks an empty
       block, which BepaalRondenCompleet skips. */
    int Rij1 = 0;
    int RijN = 0;
};

struct TCategorie {
    QString Afk;
    QString Naam;
    int Nmax = 0;
    int Nbeste = 0;
};

struct TSchool {
    QString Naam;
    QString Cat;
    int Snr = 0;
    int Nspelers = 0;
    int Bruto = 0;
    int Netto = 0;
    std::array<int, 101> PuntenPerSpeler{};
};

struct TSpeler {
    QString Naam;
    QString MV;
    QString School;
    QString Score;
    QString Cat;
    QString IDstr;
    /* The key Tnr * 100 + Lotnr from Deelnemernummer, or -1 when the lot does not fit. */
    int Dnr = 0;
    int Tnr = 0;
    int Snr = 0;
    int Groep = 0;
    int Punten = 0;
    int Lotnr = 0;
    int Rangnr = 0;
    int WP = 0;
    int SB = 0;
    int PS = 0;
    int PvoorWP = 0;
};

enum class TGebruiksmodus { LITE = 0, FULL = 1 };
