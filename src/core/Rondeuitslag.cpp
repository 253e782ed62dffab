/*
 * Converts a result cell to a result and back, and scores a result as half game points or as
 * doubled school points.
 */
#include "Rondeuitslag.h"

#include "EventGegevens.h"

Uitslag LeesUitslag(const QString& cel) {
    if (cel.isEmpty()) return Uitslag::Leeg;
    // Only the first character decides, so a cell that starts with "1" and holds more text still
    // reads as Winst; any other first character gives Anders.
    switch (cel[0].unicode()) {
    case u'1': return Uitslag::Winst;
    case u'½': return Uitslag::Remise;
    case u'0': return Uitslag::Verlies;
    case u'-': return Uitslag::Afwezig;
    case u'x': return Uitslag::AfwezigGezet;
    default: return Uitslag::Anders;
    }
}

QString UitslagTekst(Uitslag u) {
    switch (u) {
    case Uitslag::Winst: return QStringLiteral("1");
    case Uitslag::Remise: return QStringLiteral("½");
    case Uitslag::Verlies: return QStringLiteral("0");
    case Uitslag::Afwezig: return QStringLiteral("-");
    case Uitslag::AfwezigGezet: return QStringLiteral("x");
    // Leeg and Anders both give the empty text, so writing back a cell read as Anders does not
    // restore its text.
    case Uitslag::Leeg:
    case Uitslag::Anders: break;
    }
    return {};
}

int HalvePunten(Uitslag u) {
    if (u == Uitslag::Winst) return 2;
    if (u == Uitslag::Remise) return 1;
    return 0;
}

int VerdubbeldePunten(const EventGegevens& e, Uitslag u) {
    switch (u) {
    case Uitslag::Winst: return e.Pwinst;
    case Uitslag::Remise: return e.Premise;
    case Uitslag::Verlies: return e.Pverlies;
    // Leeg also lands here, so an unplayed round passed in counts Pafwezig.
    default: return e.Pafwezig;
    }
}
