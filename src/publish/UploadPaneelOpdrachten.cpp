/*
 * Holds the commands of the LITE transfer panel. VulBestandenlijstInPanelUpload fills the parallel
 * lists clbUploadBestanden and clbUploadAangevinkt from the server listing, with "Alle bestanden"
 * at index 0. clbUploadBestandenClickCheck keeps the ticks. The two buttons read the ticked names
 * and the folder in mUploadBestandsmap, store that folder in SMWdir, and try every ticked file,
 * reporting each failure separately.
 */
#include "UploadPaneelOpdrachten.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "ServerBestandsnaam.h"
#include "ServerOverdracht.h"
#include "ServerVerbinding.h"

#include <QDir>

namespace {

// A tournament file as the program names it: abbreviation (one to three characters) + ".smw".
bool IsToernooibestand(const QString& naam) {
    // The base length must be 1 to 3. So "ABC.smw" (7 − 4 = 3) and "a.SMW" pass, while ".smw" (0)
    // and "ABCD.smw" (4) fail.
    const QString extensie = QStringLiteral(".smw");
    return IsGewoneBestandsnaam(naam) && naam.endsWith(extensie, Qt::CaseInsensitive) &&
           naam.size() - extensie.size() >= 1 && naam.size() - extensie.size() <= 3;
}

bool GeenMapGekozen(const QString& map) {
    // Any value containing "Bestandsmap", in any case, counts as no choice, so a real path with
    // that word in it is refused too.
    return map.isEmpty() || map.contains(QStringLiteral("Bestandsmap"), Qt::CaseInsensitive);
}

// The ticked file names, in list order; "Alle bestanden" never counts.
QStringList AangevinkteBestanden(const Weergave& w) {
    QStringList namen;
    // Counting starts at 1 to skip "Alle bestanden" and stops at the shorter list, so lists of
    // unequal length are never indexed past their end.
    for (int i = 1; i < w.clbUploadBestanden.size() && i < w.clbUploadAangevinkt.size(); ++i)
        if (w.clbUploadAangevinkt[i]) namen.append(w.clbUploadBestanden[i]);
    return namen;
}

} // namespace

void VulBestandenlijstInPanelUpload(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    QStringList lijst;
    // When the listing fails, the earlier list and ticks stay as they were. The server's reason is
    // added on a new line only when it gave one.
    if (!server.Lijst(lijst)) {
        const QString reden = server.Foutmelding();
        dlg.ShowMessage(QStringLiteral("Kan de bestanden op de server niet opvragen.") +
                        (reden.isEmpty() ? QString() : "\n" + reden));
        return;
    }
    QStringList namen;
    for (const QString& naam : lijst)
        if (IsToernooibestand(naam)) namen.append(naam);
    if (namen.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Geen bestanden beschikbaar om te downloaden."));
        return;
    }
    // An exchange sort with QString's operator<, which compares UTF-16 code units: "B.smw" comes
    // before "a.smw", and duplicates are kept.
    for (int i = 0; i < namen.size() - 1; ++i)
        for (int j = i + 1; j < namen.size(); ++j)
            if (namen[j] < namen[i]) namen.swapItemsAt(i, j);

    Weergave& w = e.weergave;
    // The whole list is replaced, and the tick list gets the same length with every entry false,
    // so both lists stay index-aligned.
    w.clbUploadBestanden = QStringList{QStringLiteral("Alle bestanden")} + namen;
    w.clbUploadAangevinkt = QList<bool>(w.clbUploadBestanden.size(), false);
}

void clbUploadBestandenClickCheck(EventGegevens& e, int index, bool aangevinkt) {
    QList<bool>& vinkjes = e.weergave.clbUploadAangevinkt;
    // An index outside the tick list is ignored.
    if (index < 0 || index >= vinkjes.size()) return;
    vinkjes[index] = aangevinkt;
    // Ticking item 0 sets every entry, item 0 included. Ticking a single file leaves item 0 as it
    // is.
    if (index == 0) vinkjes.fill(aangevinkt);
}

void mUploadBestandsmapClick(EventGegevens& e, Dialogen& dlg) {
    // SMWdir is emptied even when the choice is cancelled; a download or upload sets it again from
    // the chosen folder.
    e.SMWdir.clear();
    QString gekozen;
    // The field changes only when KiesMap returns true; the dialog starts in BestandsDir.
    if (dlg.KiesMap(QStringLiteral("Kies bestandsmap"), e.BestandsDir, gekozen))
        e.weergave.mUploadBestandsmap = gekozen;
}

void bUploadDownloadenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    const QString map = e.weergave.mUploadBestandsmap;
    const QStringList namen = AangevinkteBestanden(e.weergave);
    if (GeenMapGekozen(map) || namen.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Eerst downloadbestand(en) en bestandsmap kiezen."));
        return;
    }
    // A folder that does not exist is refused before any file is fetched.
    if (!QDir(map).exists()) {
        dlg.ShowMessage(QStringLiteral("Ongeldige bestandsmap"));
        return;
    }
    e.SMWdir = map;
    bool alles = true;
    // Each ticked file is tried even after a failure, each failure gets its own notice, and the
    // success notice appears only when none failed.
    for (const QString& naam : namen) {
        if (!DownloadFile(e, server, QDir(e.SMWdir).filePath(naam))) {
            alles = false;
            dlg.ShowMessage(QStringLiteral("FOUT bij downloaden van bestand ") + naam);
        }
    }
    if (alles) dlg.ShowMessage(QStringLiteral("Downloaden van bestand(en) geslaagd."));
}

void bUploadUploadenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server) {
    const QString map = e.weergave.mUploadBestandsmap;
    const QStringList namen = AangevinkteBestanden(e.weergave);
    if (GeenMapGekozen(map) || namen.isEmpty()) {
        dlg.ShowMessage(QStringLiteral("Eerst uploadbestand(en) en bestandsmap kiezen."));
        return;
    }
    e.SMWdir = map;
    bool alles = true;
    for (const QString& naam : namen) {
        // UploadFile also adds one line per file to the website transfer log.
        if (!UploadFile(e, server, naam, e.SMWdir)) {
            alles = false;
            dlg.ShowMessage(QStringLiteral("FOUT bij uploaden van bestand ") + naam);
        }
    }
    if (alles) dlg.ShowMessage(QStringLiteral("Uploaden van bestand(en) geslaagd"));
}
