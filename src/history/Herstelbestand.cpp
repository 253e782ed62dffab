/*
 * Keeps a recovery copy of the Event on disk and offers it back at start-up. The copy is a header
 * line (kKop plus the percent-encoded Event file path) followed by the Event's own lines.
 * Herstelschrijver shares volgende_, bezig_ and stoppen_ with a low-priority thread under slot_:
 * Bewaar drops in the newest copy and wakes the thread, which writes it outside the lock and then
 * signals klaar_ for Wacht. HerstelAanbieden reads the file back, drops it when the Event file is
 * at least as new, and otherwise loads it or keeps it as a numbered backup.
 */
#include "Herstelbestand.h"

#include "Dialogen.h"
#include "EventBestand.h"
#include "Reservekopie.h"
#include "TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// A first line without this marker makes HerstelAanbieden remove the file without asking.
const QString kKop = QStringLiteral("Tervalindo-herstel;");

// The Event file's path in the first line, percent-encoded so that any name survives 8-bit text.
QStringList HerstelRegels(const EventGegevens& e) {
    // Percent-encoding leaves only ASCII, so fromLatin1 loses nothing and HerstelAanbieden can
    // reverse it; an Event without a file name gives a line that is just kKop.
    QStringList regels{kKop + QString::fromLatin1(QUrl::toPercentEncoding(e.Bestandsnaam))};
    regels += EventbestandRegels(e);
    return regels;
}

} // namespace

bool SchrijfHerstelbestand(const QString& pad, const EventGegevens& e) {
    // The result of mkpath is not checked; only the write's outcome is returned.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    return SchrijfTekstbestand(pad, HerstelRegels(e));
}

Herstelschrijver::Herstelschrijver(QString pad) : pad_(std::move(pad)) {
    // The lambda holds this, so the thread must be joined before any member goes away, which the
    // destructor does first.
    draad_ = QThread::create([this] { Werk(); });
    draad_->start(QThread::LowPriority);
}

Herstelschrijver::~Herstelschrijver() {
    {
        // Setting stoppen_ under the lock means the worker cannot test it and then miss the wake
        // before it waits.
        QMutexLocker slot(&slot_);
        stoppen_ = true;
        wakker_.wakeAll();
    }
    // The worker writes a pending copy before it returns, so destruction can block on that write.
    draad_->wait();
    delete draad_;
}

void Herstelschrijver::Bewaar(const EventGegevens& e) {
    QMutexLocker slot(&slot_);
    // An older copy not yet picked up is replaced, never queued.
    volgende_ = e;
    wakker_.wakeAll();
}

void Herstelschrijver::Wacht() {
    QMutexLocker slot(&slot_);
    // bezig_ covers a copy already taken out of volgende_ but still being written; without it
    // Wacht could return mid-write.
    while (volgende_ || bezig_)
        klaar_.wait(&slot_);
}

void Herstelschrijver::Verwijder() {
    Wacht();
    // Waiting first stops a write in flight from recreating the file right after it is removed.
    QFile::remove(pad_);
}

void Herstelschrijver::Werk() {
    QMutexLocker slot(&slot_);
    for (;;) {
        // The loop also absorbs spurious wakeups.
        while (!volgende_ && !stoppen_)
            wakker_.wait(&slot_);
        // What was handed over is still written on the way out: it may be the only copy of the work.
        if (!volgende_) return;
        // Taking the copy and setting bezig_ both happen under the lock, so Wacht never sees
        // neither.
        EventGegevens e = std::move(*volgende_);
        volgende_.reset();
        bezig_ = true;
        // Unlocked for the disk write so Bewaar never waits on it.
        slot.unlock();
        SchrijfHerstelbestand(pad_, e);
        slot.relock();
        bezig_ = false;
        // Wacht rechecks volgende_, since a new copy may have arrived during the write.
        klaar_.wakeAll();
    }
}

bool HerstelAanbieden(EventGegevens& e, Dialogen& dlg, const QString& pad) {
    const QFileInfo herstel(pad);
    if (!herstel.exists()) return false;
    QStringList regels;
    QString eventbestand;
    const bool leesbaar =
        LeesTekstbestand(pad, regels) && !regels.isEmpty() && regels.first().startsWith(kKop);
    // Strips the marker and removes the header line, so regels holds only the Event's lines for
    // both loading and keeping.
    if (leesbaar) eventbestand = QUrl::fromPercentEncoding(regels.takeFirst().mid(kKop.size()).toLatin1());
    const QFileInfo event(eventbestand);
    // Saved after the recovery file was written: the file holds all of it.
    if (!leesbaar ||
        (!eventbestand.isEmpty() && event.exists() && event.lastModified() >= herstel.lastModified())) {
        QFile::remove(pad);
        return false;
    }
    const QDateTime tijd = herstel.lastModified();
    const QString vraag = QStringLiteral("Er is niet-opgeslagen werk gevonden van %1. Terughalen?")
                              .arg(tijd.toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    if (VraagJaNee(dlg, vraag) == mrYes) {
        QString reden;
        // Read into a copy so a failed read leaves e as it was.
        EventGegevens hersteld = e;
        if (LeesEventbestandRegels(hersteld, regels, &reden)) {
            hersteld.Bestandsnaam = eventbestand;
            hersteld.BestandsDir = eventbestand.isEmpty() ? e.BestandsDir : event.absolutePath();
            hersteld.ZetWebsitemapLokaal();
            e = std::move(hersteld);
            QFile::remove(pad);
            return true;
        }
        dlg.ShowMessage("Fout bij inlezen van bestand\n" + reden);
    }
    // Kept aside rather than thrown away: it may still be wanted.
    const QString naast =
        eventbestand.isEmpty() ? herstel.absoluteDir().filePath(QStringLiteral("Herstel.csv")) : eventbestand;
    // naast gives both the folder and the base name; with no Event file and the recovery file in
    // /werk, the backup goes to /werk/backup named after "Herstel".
    const QString map = ReservekopieMap(naast);
    QDir().mkpath(map);
    int volgnummer = 1;
    QString doel;
    // The first try (volgnummer 1) carries no number; then "-2", "-3" and so on until a free name
    // is found.
    do {
        doel = QDir(map).filePath(ReservekopieNaam(naast, tijd, volgnummer++, QStringLiteral("herstel")));
    } while (QFileInfo::exists(doel));
    // When this write fails the recovery file stays, so it is offered again at the next start.
    if (!SchrijfTekstbestand(doel, regels)) return false;
    QFile::remove(pad);
    return false;
}
