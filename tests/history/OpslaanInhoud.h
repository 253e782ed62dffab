#pragma once

#include <QStringList>

// The two versions of the file that the interrupted-save test and its child process save in turn:
// large enough that a save takes a while, each line telling which version it belongs to.
inline QStringList OpslaanInhoud(char soort) {
    QStringList regels;
    for (int i = 0; i < 5000; ++i)
        regels << QStringLiteral("%1;%2;Speler nummer %2 van versie %1;")
                      .arg(QChar(soort))
                      .arg(i)
                      .leftJustified(100, u'x');
    return regels;
}
