/*
 * Implements the server connection on libcurl. ConnectToServer opens one easy handle, ftp_.
 * Opslaan and Lijst reset that handle and set their options again, so the FTP control connection
 * stays in use between calls. Downloaden uses its own handle over HTTPS and needs a host but no
 * connection. Every transfer runs through Uitvoeren, which reports progress, can be cancelled, and
 * stores a failure text for Foutmelding.
 */
#include "CurlServerVerbinding.h"

#include "ServerBestandsnaam.h"
#include "Voortgang.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <curl/curl.h>
#include <mutex>

namespace {

// The folder of the account that the web server publishes under /QT678/.
const QString ServerMap = QStringLiteral("httpdocs/QT678/");
// The same folder as it appears in download URLs. ServerMap is its path in FTP URLs, relative to
// where the login lands.
const QString WebMap = QStringLiteral("/QT678/");

// curl_global_init must run once before any handle, whatever the number of instances or threads.
void CurlStarten() {
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Shared between the transfer thread and the caller's thread.
struct Overdracht {
    // Atomic because the curl callback writes these on the transfer thread while the timer reads
    // them on the window's thread.
    std::atomic<qint64> gedaan{0};
    std::atomic<qint64> totaal{0};
    std::atomic<bool> annuleren{false};
};

// Any non-zero upload figure marks an upload. Returning 1 makes curl stop the transfer with
// CURLE_ABORTED_BY_CALLBACK.
int OverdrachtInfo(void* data, curl_off_t dlTotaal, curl_off_t dlGedaan, curl_off_t ulTotaal,
                   curl_off_t ulGedaan) {
    auto* o = static_cast<Overdracht*>(data);
    const bool upload = ulTotaal > 0 || ulGedaan > 0;
    o->gedaan = upload ? ulGedaan : dlGedaan;
    o->totaal = upload ? ulTotaal : dlTotaal;
    return o->annuleren ? 1 : 0;
}

size_t NaarBuffer(char* data, size_t grootte, size_t aantal, void* doel) {
    // Returning the full byte count tells curl everything was taken; any other count would end the
    // transfer with an error.
    static_cast<QByteArray*>(doel)->append(data, qsizetype(grootte * aantal));
    return grootte * aantal;
}

size_t NaarBestand(char* data, size_t grootte, size_t aantal, void* doel) {
    // A failed or short write returns less than curl offered, so the transfer fails and the
    // download is discarded.
    const qint64 n = static_cast<QSaveFile*>(doel)->write(data, qint64(grootte * aantal));
    return n < 0 ? 0 : size_t(n);
}

// Percent-encodes the UTF-8 bytes: "a b.htm" becomes "a%20b.htm", and a '/' becomes "%2F".
QByteArray Gecodeerd(const QString& naam) {
    return QUrl::toPercentEncoding(naam);
}

} // namespace

CurlServerVerbinding::CurlServerVerbinding(ServerInstellingen instellingen, QString instellingenbestand)
    : inst_(std::move(instellingen)), instellingenbestand_(std::move(instellingenbestand)) {
    CurlStarten();
}

CurlServerVerbinding::~CurlServerVerbinding() {
    DisconnectFromServer();
}

QString CurlServerVerbinding::DownloadURL(const QString& naamOpServer) const {
    QString poort;
    if (inst_.httpsPoort != 443) poort = QLatin1Char(':') + QString::number(inst_.httpsPoort);
    return QStringLiteral("https://") + inst_.host + poort + WebMap +
           QString::fromLatin1(Gecodeerd(naamOpServer));
}

QByteArray CurlServerVerbinding::FtpURL(const QString& naamOpServer) const {
    return QStringLiteral("ftp://%1:%2/").arg(inst_.host).arg(inst_.ftpPoort).toUtf8() + ServerMap.toUtf8() +
           Gecodeerd(naamOpServer);
}

void CurlServerVerbinding::ZetAlgemeneOpties(CURL* curl) const {
    // Needed because transfers run on a worker thread; libcurl must not use signals for its
    // timeouts there.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(inst_.verbindTijd));
    // A server that stops answering ends the transfer instead of hanging it.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Fewer than 1 byte per second for leesTijd seconds ends the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(inst_.leesTijd));
    if (!inst_.caBestand.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, inst_.caBestand.toLocal8Bit().constData());
    // The progress callback is called only with NOPROGRESS off. Its data pointer is set per
    // transfer in Uitvoeren.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OverdrachtInfo);
}

void CurlServerVerbinding::ZetFtpOpties(CURL* curl) const {
    ZetAlgemeneOpties(curl);
    curl_easy_setopt(curl, CURLOPT_USERNAME, inst_.gebruiker.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, inst_.wachtwoord.toUtf8().constData());
    // Verplicht fails without TLS, Uit never asks for it, and any other setting uses TLS when the
    // server offers it.
    const long tls = inst_.tls == FtpTls::Verplicht ? CURLUSESSL_ALL
                     : inst_.tls == FtpTls::Uit     ? CURLUSESSL_NONE
                                                    : CURLUSESSL_TRY;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, tls);
    // A null value means passive mode; "-" means active mode on the default address.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, inst_.passief ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(inst_.leesTijd));
    // This option is in milliseconds, while leesTijd is in seconds.
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, long(inst_.leesTijd) * 1000L);
    // Binary transfer, so files arrive byte for byte.
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
}

// Returns false so callers can write "return Mislukt(...)".
bool CurlServerVerbinding::Mislukt(const QString& reden) {
    fout_ = reden;
    return false;
}

bool CurlServerVerbinding::Uitvoeren(CURL* curl, const QString& omschrijving) {
    Overdracht overdracht;
    // Local to this call. It is detached from the handle before returning, so the handle never
    // keeps a pointer to it.
    char foutbuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &overdracht);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, foutbuffer);
    CURLcode resultaat = CURLE_OK;

    if (voortgang_) voortgang_->Begin(omschrijving);
    QCoreApplication* app = QCoreApplication::instance();
    // Only the application's main thread gets the worker thread and event loop; on any other
    // thread the transfer blocks in place.
    if (app && QThread::currentThread() == app->thread()) {
        // The window's thread keeps handling events (repaints, the cancel button) meanwhile.
        QEventLoop wachten;
        QTimer peilen;
        QThread* werk = QThread::create([&] { resultaat = curl_easy_perform(curl); });
        // Connected before the thread starts, so a very quick finish still reaches the loop once
        // exec runs.
        QObject::connect(werk, &QThread::finished, &wachten, &QEventLoop::quit);
        QObject::connect(&peilen, &QTimer::timeout, &wachten, [&] {
            if (overdracht.annuleren) return; // asked once; the transfer stops at its next check
            // Bijwerken returning false requests cancellation; curl sees it at its next progress
            // callback.
            if (voortgang_ && !voortgang_->Bijwerken(overdracht.gedaan, overdracht.totaal))
                overdracht.annuleren = true;
        });
        peilen.start(50);
        werk->start();
        wachten.exec();
        // Waits until the thread has fully ended before deleting it and reading resultaat.
        werk->wait();
        delete werk;
    } else {
        resultaat = curl_easy_perform(curl);
    }
    if (voortgang_) voortgang_->Einde();
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    if (resultaat == CURLE_OK) {
        fout_.clear();
        return true;
    }
    if (resultaat == CURLE_ABORTED_BY_CALLBACK) return Mislukt(QStringLiteral("Geannuleerd"));
    // Prefers curl's detailed message and falls back to the generic text for the code.
    return Mislukt(QString::fromLocal8Bit(foutbuffer[0] ? foutbuffer : curl_easy_strerror(resultaat)));
}

bool CurlServerVerbinding::ConnectToServer() {
    // Any open connection is closed first, so calling again reconnects.
    DisconnectFromServer();
    if (!Ingesteld()) return Mislukt(QStringLiteral("Geen server ingesteld"));
    ftp_ = curl_easy_init();
    if (!ftp_) return Mislukt(QStringLiteral("libcurl kan niet starten"));
    // Log in and change to the server folder, without a data connection; the control connection
    // stays open in the handle for the uploads and the listing.
    ZetFtpOpties(ftp_);
    curl_easy_setopt(ftp_, CURLOPT_URL, FtpURL({}).constData());
    curl_easy_setopt(ftp_, CURLOPT_NOBODY, 1L);
    // The connection counts as open only after the login succeeded.
    verbonden_ = Uitvoeren(ftp_, QStringLiteral("Verbinden met de server"));
    return verbonden_;
}

void CurlServerVerbinding::DisconnectFromServer() {
    if (ftp_) curl_easy_cleanup(ftp_); // sends QUIT on the open control connection
    ftp_ = nullptr;
    verbonden_ = false;
}

bool CurlServerVerbinding::Opslaan(const QString& lokaalPad, const QString& naamOpServer) {
    if (!verbonden_) return Mislukt(QStringLiteral("Geen verbinding met de server"));
    // The name is checked before the local file is opened.
    if (!IsGewoneBestandsnaam(naamOpServer)) return Mislukt(QStringLiteral("Ongeldige bestandsnaam"));
    std::FILE* bron = std::fopen(QFile::encodeName(lokaalPad).constData(), "rb");
    if (!bron) return Mislukt(QStringLiteral("Bestand niet gevonden: ") + lokaalPad);
    std::fseek(bron, 0, SEEK_END);
    // The size goes to INFILESIZE; an ftell failure (-1) is sent as 0.
    const long grootte = std::ftell(bron);
    std::rewind(bron);

    // Clears the previous transfer's options (NOBODY, UPLOAD, DIRLISTONLY) while keeping the open
    // connection, so all options are set again.
    curl_easy_reset(ftp_);
    ZetFtpOpties(ftp_);
    curl_easy_setopt(ftp_, CURLOPT_URL, FtpURL(naamOpServer).constData());
    curl_easy_setopt(ftp_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(ftp_, CURLOPT_READDATA, bron);
    curl_easy_setopt(ftp_, CURLOPT_INFILESIZE_LARGE, curl_off_t(grootte < 0 ? 0 : grootte));
    const bool gelukt = Uitvoeren(ftp_, QStringLiteral("Upload van: ") + naamOpServer);
    // Closed whatever the outcome.
    std::fclose(bron);
    return gelukt;
}

bool CurlServerVerbinding::Lijst(QStringList& namen) {
    // Emptied first, so any failure returns an empty list.
    namen.clear();
    if (!verbonden_) return Mislukt(QStringLiteral("Geen verbinding met de server"));
    QByteArray lijst;
    curl_easy_reset(ftp_);
    ZetFtpOpties(ftp_);
    curl_easy_setopt(ftp_, CURLOPT_URL, FtpURL({}).constData());
    curl_easy_setopt(ftp_, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(ftp_, CURLOPT_WRITEFUNCTION, NaarBuffer);
    curl_easy_setopt(ftp_, CURLOPT_WRITEDATA, &lijst);
    if (!Uitvoeren(ftp_, QStringLiteral("Bestanden op de server opvragen"))) return false;
    // Splits on '\n' and drops a trailing '\r'. Empty lines, such as the one after the last
    // newline, are skipped.
    for (const QByteArray& regel : lijst.split('\n')) {
        const QString naam = QString::fromUtf8(regel.endsWith('\r') ? regel.chopped(1) : regel);
        if (!naam.isEmpty()) namen.append(naam);
    }
    return true;
}

bool CurlServerVerbinding::Downloaden(const QString& naamOpServer, const QString& lokaalPad) {
    if (!Ingesteld()) return Mislukt(QStringLiteral("Geen server ingesteld"));
    if (!IsGewoneBestandsnaam(naamOpServer)) return Mislukt(QStringLiteral("Ongeldige bestandsnaam"));
    // The old file stays until the new one is complete.
    QSaveFile doel(lokaalPad);
    // QSaveFile writes to a temporary file; the target changes only at commit.
    if (!doel.open(QIODevice::WriteOnly)) return Mislukt(doel.errorString());

    CURL* curl = curl_easy_init();
    if (!curl) return Mislukt(QStringLiteral("libcurl kan niet starten"));
    ZetAlgemeneOpties(curl);
    const QByteArray url = DownloadURL(naamOpServer).toUtf8();
    curl_slist* koppen = nullptr;
    // Always the server's current copy, never one kept by a cache on the way.
    koppen = curl_slist_append(koppen, "Cache-Control: no-cache");
    koppen = curl_slist_append(koppen, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, koppen);
    // An HTTP error status fails the transfer, so an error page is never saved as the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, NaarBestand);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &doel);
    bool gelukt = Uitvoeren(curl, QStringLiteral("Downloaden van: ") + naamOpServer);
    curl_easy_cleanup(curl);
    // The header list is freed only after the handle that points to it is gone.
    curl_slist_free_all(koppen);

    // Commit replaces the target with the finished file; its failure text becomes the message.
    if (gelukt && !doel.commit()) gelukt = Mislukt(doel.errorString());
    // Discards the temporary file, so the old target stays as it was.
    if (!gelukt) doel.cancelWriting();
    return gelukt;
}
