#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringList>

struct EventGegevens;

// Tests run under a Dutch locale (decimal comma), as the program's users do.
inline void ZetNederlandseLocale() {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

// A file's bytes; "<ontbreekt>" when it cannot be read, so that a comparison shows the file is missing.
QByteArray LeesBestand(const QString& pad);

// Writes the bytes as the whole file; false when that fails.
bool SchrijfBestand(const QString& pad, const QByteArray& bytes);

// A score table row for N rounds from its leading fields; the rest stays empty.
struct SpelerRij {
    QString id{}, naam{}, mv{}, trn{}, lot{};
    QStringList resultaten{};
    QString school{}, snr{}, cat{}, punten{};
};

// Writes players into the score table, blocks separated by one empty row and one empty row at the
// end, as the layout requires. An entry with an empty name is an empty separator row.
void VulScoretabel(EventGegevens& e, const QList<SpelerRij>& rijen);
