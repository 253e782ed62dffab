#pragma once

class QTextStream;

// The website at the program's limits (the standings bench's Event): the time to generate every
// page, and the upload of that site to a local FTP server by the program beside curl sending the
// same files. The upload part is skipped, with a line saying so, when no FTP server can be started.
// False when a step fails.
bool MeetWebsite(QTextStream& uit);
