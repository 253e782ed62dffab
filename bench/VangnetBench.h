#pragma once

class QTextStream;
struct EventGegevens;

// The cost of the undo history at the program's limits: one step (the copy before a command, the
// check whether it changed the Event, the step itself), one undo, and handing the state to the
// recovery file's thread, each averaged over many commands that change one cell. False on a wrong result.
bool MeetVangnet(QTextStream& uit, EventGegevens& e);
