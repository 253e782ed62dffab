#pragma once

class QTextStream;

// The batch SMW import at the program's limits: 18 tournaments of 99 players, 9 rounds played,
// imported in one batch and saved, beside the time it takes merely to read the same files. False
// when the import did not succeed.
bool MeetSMWImport(QTextStream& uit);
