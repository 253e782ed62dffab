/*
 * Turns an EventGegevens into text lines so a test can compare two whole states with one QCOMPARE.
 * VolledigeToestand starts with the Event file lines, then adds the file name, folder, caption and
 * the five counts. Tabel then dumps each of six grids, cell by cell with row heights and the
 * current cell, and Lijst dumps each of three filter lists with its selection. Any difference in
 * any of these shows up as a differing line.
 */
#include "HistorieHulp.h"

#include "EventBestand.h"

namespace {

void Tabel(QStringList& uit, const QString& naam, const TekstTabel& t) {
    // Header line gives columns before rows, then the current column before the row; a 3-column,
    // 2-row grid with the current cell at column 1, row 0 gives "sgDatabase 3x2 @1,0".
    uit << QStringLiteral("%1 %2x%3 @%4,%5")
               .arg(naam)
               .arg(t.ColCount())
               .arg(t.RowCount())
               .arg(t.Col)
               .arg(t.Row);
    for (int r = 0; r < t.RowCount(); ++r) {
        // Each row line starts with its height, so a changed row height alone also makes the lines
        // differ.
        QStringList rij{QString::number(t.RowHeight(r))};
        for (int k = 0; k < t.ColCount(); ++k)
            rij << t.Cells(k, r);
        uit << rij.join(u'|');
    }
}

void Lijst(QStringList& uit, const QString& naam, const Keuzelijst& l) {
    // For example, items 3A and 3B with the first selected give "cbKiesToernooi:3A|3B@0".
    uit << naam + u':' + l.Items.join(u'|') + u'@' + QString::number(l.ItemIndex);
}

} // namespace

QStringList VolledigeToestand(const EventGegevens& e) {
    // Whatever the Event file lines hold is compared first; the grid dumps after them add current
    // cells and row heights whether or not the file carries them.
    QStringList uit = EventbestandRegels(e);
    uit << e.Bestandsnaam << e.BestandsDir << e.weergave.Caption;
    uit << QStringLiteral("N %1 %2 %3 %4 %5")
               .arg(e.Ntoernooien)
               .arg(e.Nronden)
               .arg(e.Ncategorieen)
               .arg(e.Nscholen)
               .arg(e.Ndeelnemers);
    Tabel(uit, QStringLiteral("sgDatabase"), e.sgDatabase);
    Tabel(uit, QStringLiteral("sgDeelnemers"), e.sgDeelnemers);
    Tabel(uit, QStringLiteral("sgScholen"), e.sgScholen);
    Tabel(uit, QStringLiteral("sgInstellingenToernooien"), e.sgInstellingenToernooien);
    Tabel(uit, QStringLiteral("sgInstellingenCategorieen"), e.sgInstellingenCategorieen);
    Tabel(uit, QStringLiteral("sgInstellingenPunten"), e.sgInstellingenPunten);
    Lijst(uit, QStringLiteral("cbKiesToernooi"), e.weergave.cbKiesToernooi);
    Lijst(uit, QStringLiteral("cbKiesCategorie"), e.weergave.cbKiesCategorie);
    Lijst(uit, QStringLiteral("cbKiesSchool"), e.weergave.cbKiesSchool);
    return uit;
}
