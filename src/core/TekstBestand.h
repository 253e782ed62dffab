#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// The program's files are 8-bit Windows-1252 text with CR LF line ends. Every reader and writer
// goes through these functions; writes go through QSaveFile so a failed write leaves the old file.
// Files that spreadsheets and Linux tools save as UTF-8 are recognised and read as such.

enum class Codering { Windows1252, Utf8 };

// UTF-8 when the bytes start with the UTF-8 byte-order mark, or are valid UTF-8 and hold a byte
// outside ASCII; anything else is Windows-1252.
Codering HerkenCodering(const QByteArray& bytes);

QString VanWindows1252(const QByteArray& bytes);
// The text as Windows-1252 can hold it: a character it lacks becomes the nearest letter it has
// (Ł -> L, ź -> z, ǘ -> ü), or "?" when there is none.
QString Windows1252Benadering(const QString& tekst);
// Windows1252Benadering written as bytes.
QByteArray NaarWindows1252(const QString& tekst);

// Decodes as HerkenCodering says (dropping a byte-order mark) and splits at LF, dropping a CR before
// it; a file without any LF is split at CR. A last line without line end counts, an empty tail does not.
QStringList RegelsUitBytes(const QByteArray& bytes);
QByteArray BytesUitRegels(const QStringList& regels);

// Bounds for reading a file whose size the reader's tables limit; 0 means no bound.
struct Leesgrenzen {
    qsizetype maxRegels = 0;
    qsizetype maxRegellengte = 0;
};

// Reads every line of a file. False when it cannot be opened or read, or goes past a bound; foutmelding
// then gets the reason as a Dutch sentence. A file past its bounds is never read further into memory.
bool LeesTekstbestand(const QString& pad, QStringList& regels, QString* foutmelding = nullptr,
                      const Leesgrenzen& grenzen = {});
bool LeesRegels(QIODevice& bron, QStringList& regels);

// Writes the lines, each ended by CR LF, atomically. False (and the old file untouched) on failure.
// A successful write also clears what earlier writes of the same file left when they were killed.
bool SchrijfTekstbestand(const QString& pad, const QStringList& regels, QString* foutmelding = nullptr);

// Removes the temporary copies "<name>.XXXXXX" that interrupted atomic writes of pad left beside it.
void OnderbrokenOpslagOpruimen(const QString& pad);
