/*
 * Menu actions that write the participant list export and the participant list template into
 * ToernooienDir, each after a yes/no question, and report the outcome through Dialogen. Both the
 * template menu action and the start-up offer write the template through
 * GenereerLedenlijstSjabloon, at the path given by SjabloonPad.
 */
#include "DeelnemerslijstExport.h"

#include "Afleidingen.h"
#include "DeelnemerslijstBestand.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "TekstBestand.h"
#include "Tekstaanpassingen.h"
#include "VeiligeBestandsnaam.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString SjabloonPad(const EventGegevens& e) {
    return QDir(e.ToernooienDir).filePath(QStringLiteral("DeelnemerslijstSjabloon.csv"));
}

void MeldSjabloon(Dialogen& dlg, bool gemaakt) {
    dlg.ShowMessage(gemaakt ? QStringLiteral("Deelnemerslijst-sjabloon aangemaakt")
                            : QStringLiteral("Kan geen deelnemerslijst-sjabloon aanmaken"));
}

} // namespace

void MenuExportDeelnemerslijstClick(EventGegevens& e, Dialogen& dlg) {
    // Without players there is nothing to export, so only the hint to read the score table first
    // is shown.
    if (!HeeftSpelers(e)) {
        dlg.ShowMessage(QStringLiteral("Eerst Totaal-scoretabel (CSV-bestand) inlezen"));
        return;
    }
    if (VraagJaNee(dlg, QStringLiteral("Deelnemerslijst exporteren?")) != mrYes) return;

    const QString naam = VeiligeBestandsnaam(e.Event.Naam + QStringLiteral("_Deelnemerslijst.csv"));
    Tekstaanpassingen aanpassingen;
    if (!SchrijfTekstbestand(QDir(e.ToernooienDir).filePath(naam), DeelnemerslijstRegels(e, &aanpassingen))) {
        dlg.ShowMessage(QStringLiteral("Fout bij maken van deelnemerslijst"));
        return;
    }
    dlg.ShowMessage(QStringLiteral("Deelnemerslijst gemaakt: ") + naam);
    // Cells that had to change are reported only after a successful write, following the file
    // name.
    aanpassingen.Meld(dlg);
}

void MenuExportSjabloonClick(EventGegevens& e, Dialogen& dlg) {
    if (VraagJaNee(dlg, QStringLiteral("Nieuw sjabloon voor deelnemerslijst aanmaken?")) != mrYes) return;
    MeldSjabloon(dlg, GenereerLedenlijstSjabloon(e));
}

bool GenereerLedenlijstSjabloon(const EventGegevens& e) {
    return SchrijfTekstbestand(SjabloonPad(e), SjabloonRegels());
}

void SjabloonAanbiedenBijStart(const EventGegevens& e, Dialogen& dlg) {
    // The start-up offer is made only when no file exists at the template path; the menu action
    // writes regardless.
    if (QFileInfo::exists(SjabloonPad(e))) return;
    if (VraagJaNee(dlg, QStringLiteral("Sjabloon voor deelnemerslijst aanmaken?")) != mrYes) return;
    MeldSjabloon(dlg, GenereerLedenlijstSjabloon(e));
}
