#pragma once

#include <QString>
#include <QStringList>

class Dialogen;
class Tekstaanpassingen;
struct EventGegevens;

// The Event file: the settings followed by the score table, 8-bit text with CR LF.

// True only when the score table is empty, Vragen is true and the user answers "Ja".
// With Vragen false and an empty table it shows why the command cannot go on.
bool GeenBestandTochDoorgaan(EventGegevens& e, Dialogen& dlg, bool Vragen);

// "Bestand" > "Opslaan". True when the file was written.
bool MenuBestandOpslaanClick(EventGegevens& e, Dialogen& dlg);

// "Bestand" > "Inlezen".
void MenuBestandInlezenClick(EventGegevens& e, Dialogen& dlg);

// "Bestand" > "Nieuw": default settings, then the settings panel. When the Event has players the
// organiser is asked first; "Nee" changes nothing.
void MenuBestandNieuwClick(EventGegevens& e, Dialogen& dlg);

// "Reset": after the save question, an empty score table with the default settings.
void MenuResetClick(EventGegevens& e, Dialogen& dlg);

// Asked when the main window is about to close; true when it may close. The caller then
// disconnects from the server.
bool FormCloseQuery(EventGegevens& e, Dialogen& dlg);

// The lines of the Event file for the current Event; texts that had to change to fit the file are
// noted in aanpassingen. Reading them back is false, with the reason in Dutch, when the lines are not
// an Event file or a value lies beyond a capacity; the Event is then left as it was.
QStringList EventbestandRegels(const EventGegevens& e, Tekstaanpassingen* aanpassingen = nullptr);
bool LeesEventbestandRegels(EventGegevens& e, const QStringList& regels, QString* reden = nullptr);
