#pragma once

#include "StandenPagina.h"

#include <QList>
#include <QSize>
#include <QString>

// The printer as the standings see it: the print dialog, then the pages to paint. The program uses
// Qt's print dialog and printer (paper or PDF); tests use a recording one.
class Afdrukker {
public:
    virtual ~Afdrukker() = default;
    // Asks for the printer; false when the user cancels. pagina gets the printable area in printer
    // pixels at StandenPrinterPPI.
    virtual bool KiesPrinter(const QString& titel, QSize& pagina) = 0;
    // Prints the pages as a document named titel; false when printing failed.
    virtual bool Druk(const QString& titel, const QList<StandenPagina>& paginas) = 0;
};
