#pragma once

#include "EventRecords.h"

#include <QString>
#include <functional>
#include <optional>

class Dialogen;
class ServerVerbinding;
struct EventGegevens;
struct SchermFeiten;

// The program's life from the main window's creation to its closing, as far as the Event data and
// the user's answers decide it; the windows only carry it out.

// The main window is created: screen check and scale, the default Event, the grid layouts and the
// help texts. False after the unsuitable-screen notice: the program must end at once.
bool FormCreate(EventGegevens& e, Dialogen& dlg, const SchermFeiten& scherm);

// The start screen: the chosen mode, or nothing when the user ended the program there.
using Startscherm = std::function<std::optional<TGebruiksmodus>()>;

// The main window is first shown: working folders under werkmap, the server connection, the mode
// chosen on the start screen and the window set up for it. tonen lets the window show that its menu
// and help text are gone before the first notice. False when the program must end.
bool FormActivate(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server, const QString& werkmap,
                  const Startscherm& kiesGebruiksmodus, const std::function<void()>& tonen = {});

// The main window is about to close: the save question, then the server connection is closed.
// False keeps the program open.
bool HoofdvensterSluiten(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
