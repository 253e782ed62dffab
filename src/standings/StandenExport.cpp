/*
 * Writes the school standings as CSV. Each row of sgStanden becomes one line of cells, each cell
 * followed by ';', below the heading line. StandenExporteren asks for a path and then writes those
 * lines.
 */
#include "StandenExport.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "TekstBestand.h"

QStringList StandenCSVRegels(const EventGegevens& e, const QString& Koptekst) {
    const TekstTabel& st = e.sgStanden;
    QStringList regels{Koptekst};
    // Row 0 is included, so the table's column headings follow Koptekst. A row with cells "a", "",
    // "b" gives "a;;b;".
    for (int r = 0; r < st.RowCount(); ++r) {
        QString regel;
        for (int c = 0; c < st.ColCount(); ++c)
            regel += st.Cells(c, r) + u';';
        regels << regel;
    }
    return regels;
}

void StandenExporteren(EventGegevens& e, Dialogen& dlg, const QString& Koptekst) {
    QString pad;
    if (!dlg.OpslaanBestand(QStringLiteral("Standen opslaan als CSV-bestand"), e.ToernooienDir,
                            QStringLiteral("ToernooiX.csv"), QStringLiteral("CSV-bestand (*.csv)"), pad))
        return;
    // A failed write leaves any earlier file as it was, and the user hears of it.
    if (!SchrijfTekstbestand(pad, StandenCSVRegels(e, Koptekst))) {
        dlg.ShowMessage(QStringLiteral("Fout bij opslaan van CSV-bestand") + u'\n' + pad);
        return;
    }
    dlg.ShowMessage(QStringLiteral("Standen opgeslagen als CSV-bestand"));
}
