/*
 * Commands of the school standings panel. Opening the panel computes the standings with
 * BerekenStandTeams, and the layout button rebuilds the grid. Printing and CSV export both ask for
 * the heading line first. Printing goes through an Afdrukker: its dialog first, then the pages
 * built by StandenPaginas.
 */
#include "StandenOpdrachten.h"

#include "Afdrukker.h"
#include "Afleidingen.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "StandTeams.h"
#include "StandenExport.h"
#include "StandenLayout.h"

void MenuStandenClick(EventGegevens& e, Dialogen& dlg) {
    Weergave::Panelen& p = e.weergave.panelen;
    p.WisAlleGrotePanels();
    if (p.pStanden) {
        p.pStanden = false;
        return;
    }
    p.pStanden = true;
    if (HeeftSpelers(e))
        BerekenStandTeams(e);
    else
        GeenBestandTochDoorgaan(e, dlg, false);
}

void bStandenOKClick(EventGegevens& e) {
    e.weergave.panelen.pStanden = false;
}

void bStandenUitgebreidClick(EventGegevens& e) {
    // The layout follows the current state of the button kept in weergave.
    StandenLayoutMaken(e, e.weergave.bStandenUitgebreid);
}

QString StandenKopregelVragen(Dialogen& dlg) {
    return dlg.InputBox(QStringLiteral("Schoolklassementen afdrukken"), QStringLiteral("Geef kopregel:"),
                        QStringLiteral("Schoolklassementen na ronde X"));
}

void bStandenAfdrukkenClick(EventGegevens& e, Dialogen& dlg, Afdrukker& printer) {
    // The heading is asked before the print dialog, so the dialog already gets it as the document
    // title.
    StandenAfdrukken(e, dlg, printer, StandenKopregelVragen(dlg));
}

void bStandenCSVClick(EventGegevens& e, Dialogen& dlg) {
    StandenExporteren(e, dlg, StandenKopregelVragen(dlg));
}

void StandenAfdrukken(EventGegevens& e, Dialogen& dlg, Afdrukker& printer, const QString& Koptekst) {
    QSize pagina;
    // Cancelling the dialog ends without a message. pagina receives the printable area the pages
    // are laid out for.
    if (!printer.KiesPrinter(Koptekst, pagina)) return;
    if (!printer.Druk(Koptekst, StandenPaginas(e, Koptekst, pagina))) {
        dlg.ShowMessage(QStringLiteral("Fout bij afdrukken van standen"));
        return;
    }
    dlg.ShowMessage(QStringLiteral("Standen afgedrukt"));
}
