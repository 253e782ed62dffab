#pragma once

#include <QString>
#include <QStringList>

class Dialogen;
struct EventGegevens;

// Where a tournament's pairing-program file lives, which names a reader accepts, and how a reader
// gets the file's lines.

// BestandsDir followed by the tournament's SMWbestand.
QString PairingBestandspad(const EventGegevens& e, int Toernooinr);

// At least 5 characters whose last three are the extension: exactly as given when
// hoofdlettergevoelig, otherwise in any letter case.
bool BestandsnaamAanvaard(const QString& naam, const QString& extensie, bool hoofdlettergevoelig);

// "FOUT bij inlezen van " + soort + "-bestand", with the reason on a second line when there is one.
QString Inleesfout(const QString& soort, const QString& waarom = QString());

// A reader of one tournament's file, given as lines.
using Pairingregellezer = bool (*)(EventGegevens& e, Dialogen& dlg, int Toernooinr,
                                   const QStringList& regels);

// Reads the tournament's file and hands its lines to the reader. A name the reader does not accept
// (extensie, in any letter case unless hoofdlettergevoelig) gives false without a message; a file
// that cannot be read gives false with Inleesfout(soort).
bool LeesPairingbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr, const QString& extensie,
                        bool hoofdlettergevoelig, const QString& soort, Pairingregellezer lezer);

// The index of the first line of a Sevilla or text report that contains kenmerk (any letter case);
// -1 when there is none, or when it is the last line, since a report without player lines is no report.
qsizetype ZoekRapportkop(const QStringList& regels, const QString& kenmerk);
