#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// The program's files are 8-bit Windows-1252 text with CR LF line ends. Every reader and writer
// goes through these functions; writes go through QSaveFile so a failed write leaves the old file.

QString VanWindows1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray NaarWindows1252(const QString& tekst);

// Splits at LF and drops a CR before it; a last line without line end counts, an empty tail does not.
QStringList RegelsUitBytes(const QByteArray& bytes);
QByteArray BytesUitRegels(const QStringList& regels);

// Reads every line of a file. False when it cannot be opened or read; foutmelding gets the reason.
bool LeesTekstbestand(const QString& pad, QStringList& regels, QString* foutmelding = nullptr);
bool LeesRegels(QIODevice& bron, QStringList& regels);

// Writes the lines, each ended by CR LF, atomically. False (and the old file untouched) on failure.
bool SchrijfTekstbestand(const QString& pad, const QStringList& regels, QString* foutmelding = nullptr);
