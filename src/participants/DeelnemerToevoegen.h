#pragma once

#include <QHash>
#include <QString>

struct EventGegevens;

// Finding and adding participants for the readers of pairing-program files, which meet players by
// the name (cut to 25 characters) that the pairing program holds.

// The first participant row whose name, trimmed, cut to 25 characters and put in Windows-1252 as a
// pairing file holds it, equals SpelersNaam treated the same way; 0 when there is none.
int RijVanSpelerInDeelnemerslijst(const EventGegevens& e, const QString& SpelersNaam);

// The same search for many names at once: the key of a name, and the first row of every key.
QString Spelersnaamsleutel(const QString& naam);
QHash<QString, int> DeelnemerrijenOpNaam(const EventGegevens& e);

// Appends a participant after row Ndeelnemers; its school is the first school numbered Schoolnr
// (none when no school has that number). Sets DeelnemerBijImportToegevoegd. A Toernooinr outside 0..18 or a
// list already holding 1800 participants raises TervalindoFout before anything changes.
void VoegSpelerToeInDeelnemerslijst(EventGegevens& e, const QString& Spelernaam, int SpelerID, int Schoolnr,
                                    int Toernooinr, int Lotnr);

// Whether the participant list allows generating every pairing-program file; no condition is known.
bool DeelnemerslijstCompleet(const EventGegevens& e);
