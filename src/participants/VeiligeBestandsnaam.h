#pragma once

#include <QString>

// A file name made from a text the user typed (such as the Event name) that stays in its folder:
// path separators and NUL become "_", and a name of only dots gets "_" for each dot. Every other
// character, blanks and brackets included, stays as it is.
QString VeiligeBestandsnaam(const QString& naam);
