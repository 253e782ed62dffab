#pragma once

class QTextStream;
struct EventGegevens;

// An Event at those limits with every result filled in, shared by the benchmarks that derive from it.
void VulStandenEvent(EventGegevens& e);

// The standings at the program's limits: 50 schools in five categories, 18 tournaments of 99
// players after 9 rounds; the school standings and every tournament's individual standing. False
// when a result is not what the Event holds.
bool MeetStanden(QTextStream& uit);
