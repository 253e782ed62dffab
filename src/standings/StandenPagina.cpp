/*
 * Lays out the school standings for printing as drawing elements per page. KolommenOpPagina fixes
 * once which columns fit the width. PaginaBouwer then walks the rows of sgStanden: it opens each
 * page with the heading line and the table's row 0 and adds rows until the next would pass the
 * page height. It closes each page with the frame and column lines. Screen sizes become printer
 * pixels by the fixed factors below.
 */
#include "StandenPagina.h"

#include "EventGegevens.h"
#include "StandenLayout.h"

namespace {

constexpr int kLinks = 200;
constexpr int kKopY = 300;
constexpr int kTabelY = 550;
constexpr int kSchaalX = 8; // printer pixels per screen pixel of a column width
constexpr int kSchaalY = 6; // printer pixels per screen pixel of a row height
constexpr int kTekstMarge = 30;

PaginaElement Tekst(QPoint positie, const QString& tekst, int punten, bool vet) {
    PaginaElement el;
    el.soort = PaginaElement::Soort::Tekst;
    el.positie = positie;
    el.tekst = tekst;
    el.punten = punten;
    el.vet = vet;
    return el;
}

PaginaElement Lijn(QPoint van, QPoint naar) {
    PaginaElement el;
    el.soort = PaginaElement::Soort::Lijn;
    el.van = van;
    el.naar = naar;
    return el;
}

// The columns printed: those shown on screen that fit wholly within the page width, with their widths.
QList<QPair<int, int>> KolommenOpPagina(const TekstTabel& st, int paginaBreedte) {
    QList<QPair<int, int>> kolommen;
    int x = kLinks;
    for (int c = 0; c < st.ColCount(); ++c) {
        // A width of 0 or 1 marks a column hidden on screen, which is skipped.
        if (st.ColWidth(c) <= 1) continue;
        const int breedte = kSchaalX * StandenKolomBreedte(c);
        // Every column after the first that does not fit is dropped too. With a page 2000 wide and
        // widths of 8 * 100, columns end at 1000 and 1800, so the third (2600) stops the loop.
        if (x + breedte > paginaBreedte) break;
        kolommen.append({c, breedte});
        x += breedte;
    }
    return kolommen;
}

class PaginaBouwer {
public:
    PaginaBouwer(const TekstTabel& st, const QString& koptekst, QSize pagina)
        : st_(st), koptekst_(koptekst), hoogte_(pagina.height()),
          kolommen_(KolommenOpPagina(st, pagina.width())) {}

    QList<StandenPagina> bouw() {
        int r = 1;
        // The do-while gives one page even when the table has only its heading row.
        do {
            nieuwePagina();
            bool rijGetekend = false;
            for (; r < st_.RowCount(); ++r) {
                const int h = st_.RowHeight(r);
                // Every page takes at least one row, however small the page.
                if (h > 1 && rijGetekend && y_ + kSchaalY * h > hoogte_) break;
                // rij(r) is called first, so every row is drawn whatever rijGetekend already
                // holds.
                rijGetekend = rij(r) || rijGetekend;
            }
            sluitPagina();
        } while (r < st_.RowCount());
        return paginas_;
    }

private:
    void nieuwePagina() {
        pagina_ = {};
        pagina_.elementen.append(Tekst({kLinks, kKopY}, koptekst_, 14, true));
        y_ = kTabelY;
        xLaatste_ = kLinks;
        // Row 0 is repeated on each page, and onderKop_ keeps the line below it.
        rij(0);
        onderKop_ = y_;
    }

    // Draws row r at y_ and moves y_ below it; false when the row is hidden.
    bool rij(int r) {
        const int h = st_.RowHeight(r);
        if (h <= 1) return false;
        const int y2 = y_ + kSchaalY * h;
        int x = kLinks;
        for (const auto& [c, breedte] : kolommen_) {
            PaginaElement vak;
            vak.soort = PaginaElement::Soort::Rechthoek;
            vak.rechthoek = QRect(x, y_, breedte, y2 - y_);
            // Odd rows are light grey and even rows white, so the heading row is white.
            vak.vulkleur = r % 2 == 1 ? StandenLichtgrijs : StandenWit;
            pagina_.elementen.append(vak);
            pagina_.elementen.append(Tekst({x + kTekstMarge, y_ + kTekstMarge}, st_.Cells(c, r), 11, false));
            x += breedte;
        }
        // The right edge for the frame lines stays kLinks when no column fits.
        xLaatste_ = x;
        y_ = y2;
        return true;
    }

    void sluitPagina() {
        QList<PaginaElement>& el = pagina_.elementen;
        // The lines run along the top, below the heading row, along the bottom and down the left
        // edge, then at each column's right edge.
        el.append(Lijn({kLinks, kTabelY}, {xLaatste_, kTabelY}));
        el.append(Lijn({kLinks, onderKop_}, {xLaatste_, onderKop_}));
        el.append(Lijn({kLinks, y_}, {xLaatste_, y_}));
        el.append(Lijn({kLinks, kTabelY}, {kLinks, y_}));
        int x = kLinks;
        for (const auto& kolom : kolommen_) {
            x += kolom.second;
            el.append(Lijn({x, kTabelY}, {x, y_}));
        }
        paginas_.append(pagina_);
    }

    const TekstTabel& st_;
    const QString koptekst_;
    const int hoogte_;
    const QList<QPair<int, int>> kolommen_;
    QList<StandenPagina> paginas_;
    StandenPagina pagina_;
    int y_ = kTabelY;
    int onderKop_ = kTabelY;
    int xLaatste_ = kLinks;
};

} // namespace

QList<StandenPagina> StandenPaginas(const EventGegevens& e, const QString& Koptekst, QSize pagina) {
    return PaginaBouwer(e.sgStanden, Koptekst, pagina).bouw();
}
