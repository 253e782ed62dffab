#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct EventGegevens;

// One thing drawn on a printed page, in printer pixels (600 per inch) from the top-left corner of
// the printable area. The printer only paints these, in order.
struct PaginaElement {
    enum class Soort { Rechthoek, Lijn, Tekst };
    Soort soort = Soort::Tekst;
    QRect rechthoek;           // Rechthoek: filled with vulkleur, outlined with the black pen
    unsigned int vulkleur = 0; // 0xRRGGBB
    QPoint van, naar;          // Lijn
    QPoint positie;            // Tekst: the top-left corner of the text
    QString tekst;
    int punten = 0; // Arial, this many points
    bool vet = false;
};

struct StandenPagina {
    QList<PaginaElement> elementen;
};

constexpr int StandenPrinterPPI = 600;
constexpr unsigned int StandenLichtgrijs = 0xE6E6E6;
constexpr unsigned int StandenWit = 0xFFFFFF;

// The school standings on pages of the given printable size. The first page has the heading line at
// (200, 300) and the table from y = 550; rows that do not fit continue on further pages, each with
// the heading line and the table's heading row again. Columns that do not fit wholly within the page's
// width are left out; a landscape page holds more of them.
QList<StandenPagina> StandenPaginas(const EventGegevens& e, const QString& Koptekst, QSize pagina);
