/*
 * Menu commands that import and export pairing-program files per tournament. Single imports ask
 * for an abbreviation through VraagToernooinaamOp and hand a reader to EnkeleImport; the "all"
 * commands run the reader for each tournament through AlleToernooien and, when every one
 * succeeded, set RondenCompleet[0] to the lowest over all tournaments.
 * DeelnemerBijImportToegevoegd is cleared before the readers run and read afterwards to warn about
 * added participants. Exports generate SMW files and then offer to send them to the server with
 * UploadSMWbestanden.
 */
#include "ImportExportOpdrachten.h"

#include "Afleidingen.h"
#include "DeelnemerToevoegen.h"
#include "DeelnemersPaneelOpdrachten.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "PairingBestand.h"
#include "SMWLezer.h"
#include "SMWSchrijver.h"
#include "ScholenNaImport.h"
#include "ServerOverdracht.h"
#include "ServerVerbinding.h"
#include "SevillaLezer.h"
#include "TXTLezer.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

using Lezer = bool (*)(EventGegevens&, Dialogen&, int);

// Shared by the single import and the CSV and TXT "all" imports; the SMW "all" import uses its own
// text.
const QString kLetOpMogelijk = QStringLiteral(
    "LET OP: Er zijn deelnemers toegevoegd aan de deelnemerslijst, daarvan moeten mogelijk nog "
    "enkele gegevens in de deelnemerslijst worden ingevuld.");

// The SMW commands need players in the score table.
bool GeenDeelnemers(EventGegevens& e, Dialogen& dlg) {
    // True means the command must stop; GeenBestandTochDoorgaan is called with false before
    // stopping.
    if (HeeftSpelers(e)) return false;
    GeenBestandTochDoorgaan(e, dlg, false);
    return true;
}

bool DownloadSMWbestand(EventGegevens& e, ServerVerbinding& server, int t) {
    // Downloads to the same path in BestandsDir that the reader later reads.
    return DownloadFile(e, server, PairingBestandspad(e, t));
}

void ZetRondenCompleetAlleToernooien(EventGegevens& e) {
    // Starts at Nronden, so with no tournaments the result is Nronden; with Nronden 7 and
    // tournaments at 5 and 6 it is 5.
    int laagste = e.Nronden;
    for (int t = 1; t <= e.Ntoernooien; ++t)
        laagste = std::min(laagste, e.RondenCompleet[t]);
    e.RondenCompleet[0] = laagste;
}

// The single imports share everything but the caption, the reader and the failure message.
void EnkeleImport(EventGegevens& e, Dialogen& dlg, int t, const QString& Tstr, Lezer lezer,
                  const QString& foutmelding) {
    // Cleared so the flag reflects this import only.
    e.DeelnemerBijImportToegevoegd = false;
    if (!lezer(e, dlg, t)) {
        dlg.ShowMessage(foutmelding);
        return;
    }
    dlg.ShowMessage(QStringLiteral("Import van toernooi ") + Tstr + QStringLiteral(" geslaagd"));
    if (!e.DeelnemerBijImportToegevoegd) return;
    dlg.ShowMessage(kLetOpMogelijk);
    // The participant list is opened and its cursor put on the Deelnemer column, two rows above
    // the row count.
    MenuDeelnemersClick(e, dlg);
    TekstTabel& dl = e.sgDeelnemers;
    dl.Col = DlKol::Deelnemer;
    dl.Row = dl.RowCount() - 2;
}

// Every tournament in turn, whatever the previous one gave. True when all succeeded.
bool AlleToernooien(EventGegevens& e, Dialogen& dlg, Lezer lezer) {
    QString Boodschap;
    // No early stop: with tournaments 2 and 4 failing the message lists "Toernooi 2" and "Toernooi
    // 4", one per line.
    for (int t = 1; t <= e.Ntoernooien; ++t)
        if (!lezer(e, dlg, t)) Boodschap += QStringLiteral("Toernooi ") + QString::number(t) + u'\n';
    if (!Boodschap.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("FOUT bij import van een of meer toernooien:\n") + Boodschap);
        return false;
    }
    dlg.ShowMessage(QStringLiteral("Import geslaagd: ") + QString::number(e.Ntoernooien) +
                    QStringLiteral(" toernooien"));
    return true;
}

// The teams of imported Sevilla and text rows count in the school standings.
void ScholenBijwerken(EventGegevens& e, Dialogen& dlg) {
    try {
        // Only TervalindoFout becomes this message; any other exception passes on.
        ScholenNaImport(e);
    } catch (const TervalindoFout&) {
        dlg.ShowMessage(QStringLiteral("Meer dan 50 scholen in de Totaal-scoretabel"));
    }
}

} // namespace

bool VraagToernooinaamOp(EventGegevens& e, Dialogen& dlg, const QString& Koptekst, QString& Tstr, int& t) {
    // Shows the first and last abbreviation, as in "Welk toernooi (A-D)?"; std::max keeps the
    // index from going below 0.
    const QString vraag = QStringLiteral("Welk toernooi (") + e.Toernooien[1].Afk + u'-' +
                          e.Toernooien[std::max(e.Ntoernooien, 0)].Afk + QStringLiteral(")?");
    if (!dlg.InputQuery(Koptekst, vraag, Tstr)) return false;
    // Case-sensitive and exact; the first match wins.
    for (int i = 1; i <= e.Ntoernooien; ++i)
        if (e.Toernooien[i].Afk == Tstr) {
            t = i;
            return true;
        }
    dlg.ShowMessage(QStringLiteral("Ongeldige toernooinaam"));
    return false;
}

bool UploadSMWbestanden(EventGegevens& e, ServerVerbinding& server, int t) {
    // t 0 means every tournament from 1 to Ntoernooien; any other t only that one.
    const int van = t == 0 ? 1 : t;
    const int tot = t == 0 ? e.Ntoernooien : t;
    bool gelukt = true;
    for (int i = van; i <= tot; ++i) {
        const QString naam = e.Toernooien[i].SMWbestand;
        const QString bron = QDir(e.BestandsDir).filePath(naam);
        // Without an SMW folder of its own the file is sent from where it was written.
        QString pad = bron;
        if (!e.SMWdir.isEmpty()) {
            pad = QDir(e.SMWdir).filePath(naam);
            if (e.SMWdir != e.BestandsDir) {
                // Removed first because QFile::copy does not overwrite an existing file.
                QFile::remove(pad);
                QFile::copy(bron, pad); // a failing copy sends what is there
            }
        }
        // A failure does not stop the loop, so the other files are still sent.
        if (!server.Opslaan(pad, naam)) gelukt = false;
    }
    return gelukt;
}

void MenuImportSMWbestandClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    if (GeenDeelnemers(e, dlg)) return;
    QString Tstr;
    int t = 0;
    if (!VraagToernooinaamOp(e, dlg, QStringLiteral("SMW-bestand importeren"), Tstr, t)) return;
    // Downloads only on "Ja"; a failed download stops before the import.
    if (VraagJaNee(dlg, QStringLiteral("Eerst downloaden vanaf de server?")) == mrYes &&
        !DownloadSMWbestand(e, server, t)) {
        dlg.ShowMessage(QStringLiteral("FOUT bij downloaden van SMW-bestand"));
        return;
    }
    EnkeleImport(e, dlg, t, Tstr, ImportSMWbestand, QStringLiteral("Fout bij import van SMW-bestand"));
}

void MenuImportSMWbestandenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    if (GeenDeelnemers(e, dlg)) return;
    // Cleared once before the loop, so the flag gathers what every tournament's import added.
    e.DeelnemerBijImportToegevoegd = false;
    if (VraagJaNee(dlg, QStringLiteral("Eerst downloaden vanaf de server?")) == mrYes) {
        // The first failed download stops the command before any import.
        for (int t = 1; t <= e.Ntoernooien; ++t)
            if (!DownloadSMWbestand(e, server, t)) {
                dlg.ShowMessage(QStringLiteral("FOUT bij downloaden van een of meer SMW-bestanden"));
                return;
            }
    }
    // RondenCompleet[0] changes only when every tournament imported.
    if (AlleToernooien(e, dlg, ImportSMWbestand)) ZetRondenCompleetAlleToernooien(e);
    if (e.DeelnemerBijImportToegevoegd)
        dlg.ShowMessage(
            QStringLiteral("LET OP: Er zijn deelnemers toegevoegd aan de deelnemerslijst, daarvan "
                           "moeten de bijbehorende Scholen nog in de deelnemerslijst worden ingevuld."));
    // Scores are recomputed even when some imports failed.
    BepaalScoresUitDatabase(e);
}

void MenuImportCSVbestandClick(EventGegevens& e, Dialogen& dlg) {
    QString Tstr;
    int t = 0;
    if (!VraagToernooinaamOp(e, dlg, QStringLiteral("CSV-bestand afkomstig van Sevilla importeren"), Tstr, t))
        return;
    EnkeleImport(e, dlg, t, Tstr, ImportCSVbestand, QStringLiteral("Fout bij import van CSV-bestand"));
    ScholenBijwerken(e, dlg);
}

void MenuImportCSVbestandenClick(EventGegevens& e, Dialogen& dlg) {
    e.DeelnemerBijImportToegevoegd = false;
    if (AlleToernooien(e, dlg, ImportCSVbestand)) ZetRondenCompleetAlleToernooien(e);
    if (e.DeelnemerBijImportToegevoegd) dlg.ShowMessage(kLetOpMogelijk);
    ScholenBijwerken(e, dlg);
}

void MenuImportTXTbestandClick(EventGegevens& e, Dialogen& dlg) {
    QString Tstr;
    int t = 0;
    if (!VraagToernooinaamOp(
            e, dlg, QStringLiteral("TXT-bestand afkomstig van SwissMaster Report importeren"), Tstr, t))
        return;
    EnkeleImport(e, dlg, t, Tstr, ImportTXTbestand, QStringLiteral("Fout bij import van TXT-bestand"));
    ScholenBijwerken(e, dlg);
}

void MenuImportTXTbestandenClick(EventGegevens& e, Dialogen& dlg) {
    e.DeelnemerBijImportToegevoegd = false;
    // RondenCompleet[0] is not updated here, and scores are recomputed only for SwissMaster
    // events.
    AlleToernooien(e, dlg, ImportTXTbestand);
    if (e.DeelnemerBijImportToegevoegd) dlg.ShowMessage(kLetOpMogelijk);
    if (e.Event.Indelingsprogramma == QStringLiteral("SwissMaster")) BepaalScoresUitDatabase(e);
    ScholenBijwerken(e, dlg);
}

void MenuExportSMWbestandClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    if (GeenDeelnemers(e, dlg)) return;
    QString Tstr;
    int t = 0;
    if (!VraagToernooinaamOp(
            e, dlg, QStringLiteral("SMW-bestand genereren (LET OP: huidige SMW-bestand wordt overschreven)"),
            Tstr, t))
        return;
    // The file is generated before the upload question, so a "Nee" leaves it written but not sent.
    if (!GenereerSMWbestand(e, t)) {
        dlg.ShowMessage(QStringLiteral("FOUT in genereren van SMW-bestand."));
        return;
    }
    if (VraagJaNee(dlg, QStringLiteral("SMW-bestand voor toernooi ") + Tstr +
                            QStringLiteral(" gegenereerd.\nnu uploaden naar server?")) != mrYes)
        return;
    dlg.ShowMessage(UploadSMWbestanden(e, server, t) ? QStringLiteral("SMW-bestand geupload naar server.")
                                                     : QStringLiteral("FOUT bij uploaden van SMW-bestand."));
}

void MenuExportSMWbestandenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    if (GeenDeelnemers(e, dlg)) return;
    bool OK = true;
    // Answering "Nee", or an incomplete participant list, skips generation without an error, and
    // the upload question still follows.
    if (VraagJaNee(dlg,
                   QStringLiteral("SMW-bestanden genereren?\nLET OP: Evt. bestaande bestanden worden hierbij "
                                  "overschreven.")) == mrYes &&
        DeelnemerslijstCompleet(e)) {
        // Generation goes on after a failure, so every tournament gets its try.
        for (int t = 1; t <= e.Ntoernooien; ++t)
            if (!GenereerSMWbestand(e, t)) OK = false;
    }
    if (!OK) {
        dlg.ShowMessage(QStringLiteral("FOUT in genereren van SMW-bestanden."));
        return;
    }
    if (VraagJaNee(dlg, QStringLiteral("SMW-bestanden gegenereerd.\nnu uploaden naar server?")) != mrYes)
        return;
    // t 0 sends the file of every tournament.
    dlg.ShowMessage(UploadSMWbestanden(e, server, 0)
                        ? QStringLiteral("SMW-bestanden geupload naar server.")
                        : QStringLiteral("FOUT bij uploaden van SMW-bestanden."));
}
