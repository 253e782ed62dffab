#pragma once

#include <QString>
#include <QStringList>

class Dialogen;
struct EventGegevens;

// The lines of the standings CSV: the heading line, then every row of sgStanden (heading row and
// empty rows included) as its 31 cells each followed by ";".
QStringList StandenCSVRegels(const EventGegevens& e, const QString& Koptekst);

// Asks where to save (proposing "ToernooiX.csv" in ToernooienDir) and writes the CSV file.
void StandenExporteren(EventGegevens& e, Dialogen& dlg, const QString& Koptekst);
