#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The readers of outside files, each fed raw bytes as a file would bring them. Each returns false
// when the reader left the Event in a state that breaks one of its rules (a crash needs no return).
// The fuzz targets and the corpus replay in the normal test run share these.

bool FuzzRegels(const QByteArray& bytes);          // the 8-bit/UTF-8 line reader
bool FuzzEventbestand(const QByteArray& bytes);    // the Event file
bool FuzzDeelnemerslijst(const QByteArray& bytes); // the participant list
bool FuzzSMW(const QByteArray& bytes);             // a Swiss Master file
bool FuzzSevilla(const QByteArray& bytes);         // a Sevilla CSV export
bool FuzzTXT(const QByteArray& bytes);             // a text report

// The target of a corpus folder name ("regels", "eventbestand", ...); nullptr when unknown.
using FuzzDoel = bool (*)(const QByteArray&);
FuzzDoel FuzzDoelVoor(const QString& naam);
QStringList FuzzDoelNamen();
