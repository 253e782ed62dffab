#pragma once

#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "HoofdVenster.h"
#include "ScriptDialogen.h"

#include <QTemporaryDir>
#include <memory>

class QAction;

// A server whose closing is counted.
class ProefServer : public GeenServerVerbinding {
public:
    int verbroken = 0;
    void DisconnectFromServer() override { ++verbroken; }
};

// A working folder from an earlier start: TOERNOOIEN holds the participant-list template, so
// start-up asks nothing beyond the server notice.
void EerderGestart(const QString& werkmap);

// The main window as the program starts it: created on a 1920 x 1080 screen with the given pixels
// per inch (a task bar leaves 1920 x 1040 free, unless another free area is given; a null area is
// the offscreen platform's own screen), placed, shown, and activated in the chosen mode with a
// working folder of its own.
struct VensterOpzet {
    explicit VensterOpzet(TGebruiksmodus modus, int ppi = 96, const QRect& gebied = QRect(0, 0, 1920, 1040));

    QAction* actie(const QString& naam) const;

    QTemporaryDir werk;
    EventGegevens e;
    ScriptDialogen dlg;
    ProefServer server;
    std::unique_ptr<HoofdVenster> venster;
};

// Two groups of two pupils, GR3 and GR4, with the Event's folder the window's working folder and
// participants, schools and blocks derived.
void TweeGroepen(VensterOpzet& o);

inline const QString GeenVerbinding =
    QStringLiteral("Tervalindo kan niet verbinden met de server,\nlokale bestanden zijn wel toegankelijk");
