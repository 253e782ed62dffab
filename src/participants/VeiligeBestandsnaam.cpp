/*
 * Replaces '/' and NUL with '_', and turns "." or ".." into the same number of underscores.
 */
#include "VeiligeBestandsnaam.h"

QString VeiligeBestandsnaam(const QString& naam) {
    QString uit = naam;
    for (QChar& c : uit)
        if (c == u'/' || c == u'\0') c = u'_';
    if (uit == QLatin1String(".") || uit == QLatin1String("..")) uit.fill(u'_');
    return uit;
}
