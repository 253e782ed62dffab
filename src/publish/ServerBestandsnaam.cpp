/*
 * Accepts a server file name only if it is non-empty, is not "." or "..", and contains no slash,
 * backslash or control character.
 */
#include "ServerBestandsnaam.h"

bool IsGewoneBestandsnaam(const QString& naam) {
    if (naam.isEmpty() || naam == QStringLiteral(".") || naam == QStringLiteral("..")) return false;
    for (const QChar c : naam)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    return true;
}
