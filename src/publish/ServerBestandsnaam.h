#pragma once

#include <QString>

// A name the server gave or a caller passed that may be used as a file name in one folder: not
// empty, not "." or "..", no path separator, no control character. Anything else could make a
// transfer read or write outside the folder it was meant for.
bool IsGewoneBestandsnaam(const QString& naam);
