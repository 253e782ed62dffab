#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

// What start-up needs to know about the screens. main() reads it from the platform; tests fill it
// themselves. Sizes are in the screen's own pixels; ppi is the logical pixels per inch (Qt scales
// for the device pixel ratio itself, so that is 96 on most systems).
struct SchermFeiten {
    struct Monitor {
        bool primair = false;
        int ppi = 96;
    };
    int breedte = 0;
    int hoogte = 0;
    QList<Monitor> monitoren;
};

// PPI of the primary monitor and the scale derived from it (4 = 100 %, 5 = 125 %, .., 8 = 200 %).
void BepaalPPIenSchermSchaal(const SchermFeiten& scherm, int& PPI, int& SchermschaalX4);

// True when the program fits: at least 1600 x 900 pixels and at least 96 pixels per inch.
bool SchermGeschikt(const SchermFeiten& scherm, int PPI);

// The notice shown before the program ends on an unsuitable screen.
QString OngeschiktBeeldschermMelding();

// Where the main window's client area goes in the screen's available area (what panels and task
// bars leave free), given the window frame around it: the frame at the area's top-left corner, so
// the title bar is always on screen, and the client area at its wanted size but never larger than
// the area leaves. Content that does not fit then scrolls inside the window.
QRect VensterInGebied(const QSize& gewenst, const QRect& gebied, const QMargins& kader);
