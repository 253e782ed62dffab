#pragma once

#include "Afdrukker.h"

class QPainter;
class QPrinter;
class QWidget;

// Paints one page of the standings, given in printer pixels at StandenPrinterPPI, on any painter
// whose coordinates are those pixels.
void StandenPaginaTekenen(QPainter& schilder, const StandenPagina& pagina);

// The printable area of a printer in pixels at StandenPrinterPPI.
QSize StandenPaginaGrootte(const QPrinter& printer);

// Paints the pages on the printer, one sheet each; false when the printer cannot be opened.
bool StandenDrukken(QPrinter& printer, const QList<StandenPagina>& paginas);

// Qt's print dialog and printer: paper, or a PDF file through the dialog's "Print to File".
class StandenPrinter : public Afdrukker {
public:
    explicit StandenPrinter(QWidget* ouder);
    ~StandenPrinter() override;

    bool KiesPrinter(const QString& titel, QSize& pagina) override;
    bool Druk(const QString& titel, const QList<StandenPagina>& paginas) override;

private:
    QWidget* ouder_;
    QPrinter* printer_;
};

struct EventGegevens;

// Qt's print preview of the school standings under the heading line kop; it can print from there too.
void StandenVoorbeeldTonen(QWidget* ouder, const EventGegevens& e, const QString& kop);
