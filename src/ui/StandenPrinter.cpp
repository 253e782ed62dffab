/*
 * Paints lists of StandenPagina on a QPrinter. Pages are laid out in pixel coordinates at
 * StandenPrinterPPI: StandenPaginaGrootte gives the page size in those units, and StandenDrukken
 * scales the painter to the printer's real resolution before StandenPaginaTekenen draws each page.
 * StandenPrinter keeps one printer for both KiesPrinter and Druk, so pages should be laid out with
 * the size KiesPrinter returned. The preview uses a printer of its own and rebuilds the pages on
 * every paint request.
 */
#include "StandenPrinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

void StandenPaginaTekenen(QPainter& schilder, const StandenPagina& pagina) {
    // A thin line that still shows on paper: 4 of 600 dots per inch.
    schilder.setPen(QPen(Qt::black, 4));
    // The pen stays as set above for every element; only rectangles set the brush.
    for (const PaginaElement& el : pagina.elementen) {
        switch (el.soort) {
        case PaginaElement::Soort::Rechthoek:
            // QColor built from a QRgb ignores the alpha byte, so the fill is always opaque.
            schilder.setBrush(QColor(QRgb(el.vulkleur)));
            schilder.drawRect(el.rechthoek);
            break;
        case PaginaElement::Soort::Lijn:
            schilder.drawLine(el.van, el.naar);
            break;
        case PaginaElement::Soort::Tekst: {
            // The size in page pixels, so it is right on a printer, a preview and a scaled image alike.
            QFont letter(QStringLiteral("Arial"));
            // Points are 1/72 inch: at 600 px per inch a 10-pt text is 6000 / 72 = 83 px, because
            // the integer division rounds down.
            letter.setPixelSize(el.punten * StandenPrinterPPI / 72);
            letter.setBold(el.vet);
            schilder.setFont(letter);
            // The huge box only anchors the text's top-left corner at positie, so the text is not
            // cut off.
            schilder.drawText(QRect(el.positie, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop,
                              el.tekst);
            break;
        }
        }
    }
}

QSize StandenPaginaGrootte(const QPrinter& printer) {
    // paintRect leaves out the margins, so the size is the area that can really be printed on.
    const QRectF inch = printer.pageLayout().paintRect(QPageLayout::Inch);
    return QSize(qRound(inch.width() * StandenPrinterPPI), qRound(inch.height() * StandenPrinterPPI));
}

bool StandenDrukken(QPrinter& printer, const QList<StandenPagina>& paginas) {
    QPainter schilder;
    if (!schilder.begin(&printer)) return false;
    // The pages are laid out at 600 dots per inch, whatever the printer's own resolution.
    const double schaal = static_cast<double>(printer.resolution()) / StandenPrinterPPI;
    for (int i = 0; i < paginas.size(); ++i) {
        // newPage comes before every page except the first; if it fails, printing stops with
        // false.
        if (i > 0 && !printer.newPage()) return false;
        // save and restore keep the scale from piling up from page to page.
        schilder.save();
        schilder.scale(schaal, schaal);
        StandenPaginaTekenen(schilder, paginas[i]);
        schilder.restore();
    }
    // The result of end() is passed on, so an error while finishing the job is reported too.
    return schilder.end();
}

StandenPrinter::StandenPrinter(QWidget* ouder)
    : ouder_(ouder), printer_(new QPrinter(QPrinter::HighResolution)) {
    // Pages come out at 1:1 when the printer keeps this resolution; StandenDrukken scales in case
    // it does not.
    printer_->setResolution(StandenPrinterPPI);
}

StandenPrinter::~StandenPrinter() {
    delete printer_;
}

// pagina is only written when the dialog is accepted; on a cancel it keeps its old value.
bool StandenPrinter::KiesPrinter(const QString& titel, QSize& pagina) {
    printer_->setDocName(titel);
    QPrintDialog dialoog(printer_, ouder_);
    dialoog.setWindowTitle(QStringLiteral("Afdrukken"));
    // Every page is printed: rows that do not fit continue on the next one.
    dialoog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialoog.exec() != QDialog::Accepted) return false;
    pagina = StandenPaginaGrootte(*printer_);
    return true;
}

// The printer settings are those chosen in the last KiesPrinter; only the document name is set
// again.
bool StandenPrinter::Druk(const QString& titel, const QList<StandenPagina>& paginas) {
    printer_->setDocName(titel);
    return StandenDrukken(*printer_, paginas);
}

void StandenVoorbeeldTonen(QWidget* ouder, const EventGegevens& e, const QString& kop) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(StandenPrinterPPI);
    printer.setDocName(kop);
    QPrintPreviewDialog voorbeeld(&printer, ouder);
    voorbeeld.setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    // e and kop are captured by reference; this holds because exec() blocks until the dialog
    // closes. Laying out again with each printer's size means a paper change in the preview
    // redraws correctly.
    QObject::connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, &voorbeeld, [&e, &kop](QPrinter* p) {
        StandenDrukken(*p, StandenPaginas(e, kop, StandenPaginaGrootte(*p)));
    });
    voorbeeld.exec();
}
