/*
 * Tests for the website upload flow bWebsiteUploadClick and for DownloadFile, run against a real
 * local FTP server and, for the download, an HTTPS server on the same folder. Opzet gathers the
 * per-test setup: a ProefOmgeving folder, a python FTP server on it, a connected
 * CurlServerVerbinding and a filled local website folder. Each test runs the flow and then checks
 * the messages recorded by ScriptDialogen, the text appended to the upload log and which files
 * reached the server folder. The refusal cases use a connection built from default settings and
 * expect an empty log.
 */
#include "CurlServerVerbinding.h"
#include "EventGegevens.h"
#include "ProefServers.h"
#include "ScriptDialogen.h"
#include "ServerOverdracht.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The exact failure text, CRLF line endings included, that the dialog must show whenever an upload
// breaks down part way or the server is gone.
const QString Mislukt =
    QStringLiteral("Uploaden MISLUKT\r\n\r\nMogelijke oorzaak:\r\n* Geen internetverbinding\r\n"
                   "* Server is niet operationeel\r\n"
                   "* Firewall blokkeert de toegang tot de server");

// A website folder as the generator leaves it, plus a hidden file and a sub-folder that stay home.
bool MaakWebsitemap(const QString& map) {
    // The && chain returns false at the first step that fails. The space in the last file name and
    // the non-ASCII byte in its content must both reach the server unchanged; the hidden file and
    // the oud folder let websiteUploaden check that only three entries arrive.
    return QDir().mkpath(QDir(map).filePath(QStringLiteral("oud"))) &&
           SchrijfBestand(QDir(map).filePath(QStringLiteral("index.html")), "<HTML>index\r\n") &&
           SchrijfBestand(QDir(map).filePath(QStringLiteral("FrameMenu.html")), "<HTML>menu\r\n") &&
           SchrijfBestand(QDir(map).filePath(QStringLiteral("Teamklassement_Alle scholen.html")),
                          "<HTML>team \xeb\r\n") &&
           SchrijfBestand(QDir(map).filePath(QStringLiteral(".verborgen")), "geheim");
}

} // namespace

// Each slot builds its own Opzet, so servers and temporary folders are torn down between tests.
class TestServerOverdracht : public QObject {
    Q_OBJECT

    // An Event connected to a fresh FTP server, with its website folder ready.
    struct Opzet {
        ProefOmgeving omgeving;
        ProefServer ftp;
        std::unique_ptr<CurlServerVerbinding> server;
        EventGegevens e;
        ScriptDialogen dlg;
        QTemporaryDir lokaal;

        // Port 0 is a placeholder: the FTP server starts first and its announced port is copied in
        // before the connection object is made. MetInternet keeps the connect result, which the
        // upload flow checks, and the URL field names the QT678 folder that ProefOmgeving serves.
        bool start() {
            ServerInstellingen s = omgeving.instellingen(0);
            if (!ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord)) return false;
            s.ftpPoort = ftp.poort;
            server = std::make_unique<CurlServerVerbinding>(s);
            e.MetInternet = server->ConnectToServer();
            e.WebsitemapLokaal = lokaal.filePath(QStringLiteral("WEBSITE"));
            e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.nl/QT678/WEBSITE/");
            return e.MetInternet && MaakWebsitemap(e.WebsitemapLokaal);
        }
        QString opServer(const QString& naam) const { return QDir(omgeving.serverMap()).filePath(naam); }
    };

private slots:
    // The log text set beforehand must stay as a prefix, showing the flow appends to
    // mWebsiteLogboek. Files are logged as FrameMenu, index, Teamklassement, alphabetical ignoring
    // case, while the QDir::Name listing below is case-sensitive and so puts Teamklassement before
    // index.
    void websiteUploaden() {
        Opzet o;
        QVERIFY2(o.start(), qPrintable(o.ftp.fout));
        o.e.weergave.mWebsiteLogboek = QStringLiteral("Websitebestanden maken.........");
        bWebsiteUploadClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"Uploaden GESLAAGD"});
        QCOMPARE(o.e.weergave.mWebsiteLogboek,
                 QStringLiteral("Websitebestanden maken.........Upload van: FrameMenu.html .......OK.\r\n"
                                "Upload van: index.html .......OK.\r\n"
                                "Upload van: Teamklassement_Alle scholen.html .......OK.\r\n"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("Teamklassement_Alle scholen.html"))),
                 QByteArray("<HTML>team \xeb\r\n"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("index.html"))), QByteArray("<HTML>index\r\n"));
        // Hidden together with AllEntries would also list .verborgen or the oud folder had either
        // been uploaded.
        QCOMPARE(QDir(o.omgeving.serverMap())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"FrameMenu.html", "Teamklassement_Alle scholen.html", "index.html"}));
        // The server path is derived from the URL typed in eWebsiteURL, and mWebsiteGeduld must be
        // cleared once the upload ends.
        QCOMPARE(o.e.WebsiteURL, QStringLiteral("httpdocs/QT678/WEBSITE"));
        QVERIFY(!o.e.weergave.mWebsiteGeduld);
    }

    // The server refuses the second file: the upload stops there, the first stays on the server.
    void websiteUploadMisluktHalverwege() {
        Opzet o;
        QVERIFY2(o.start(), qPrintable(o.ftp.fout));
        // A folder occupying the name index.html makes writing that file fail, while
        // FrameMenu.html, uploaded first, goes through.
        QVERIFY(QDir().mkpath(o.opServer(QStringLiteral("index.html"))));
        bWebsiteUploadClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{Mislukt});
        QCOMPARE(o.e.weergave.mWebsiteLogboek, QStringLiteral("Upload van: FrameMenu.html .......OK.\r\n"
                                                              "Upload van: index.html .......MISLUKT.\r\n"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("FrameMenu.html"))), QByteArray("<HTML>menu\r\n"));
        // Nothing after the failed file is tried, so the third file never appears.
        QVERIFY(!QFile::exists(o.opServer(QStringLiteral("Teamklassement_Alle scholen.html"))));
    }

    // Stopping the server after a successful connect makes the very first file fail; the log holds
    // only that MISLUKT line, so the flow stops at the first failure.
    void websiteUploadServerWeg() {
        Opzet o;
        QVERIFY2(o.start(), qPrintable(o.ftp.fout));
        o.ftp.stop();
        bWebsiteUploadClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{Mislukt});
        QCOMPARE(o.e.weergave.mWebsiteLogboek,
                 QStringLiteral("Upload van: FrameMenu.html .......MISLUKT.\r\n"));
    }

    // The folder used last counts, not whatever the field shows now.
    void websiteUploadGebruiktLaatsteMap() {
        Opzet o;
        QVERIFY2(o.start(), qPrintable(o.ftp.fout));
        // The field now names a folder that does not exist; the upload still succeeds because the
        // flow reads WebsitemapLokaal, set in Opzet::start.
        o.e.weergave.eWebsiteLokaal = o.lokaal.filePath(QStringLiteral("getypt"));
        bWebsiteUploadClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"Uploaden GESLAAGD"});
        QVERIFY(QFile::exists(o.opServer(QStringLiteral("index.html"))));
    }

    void websiteUploadWeigert_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("metInternet");
        QTest::addColumn<bool>("legeMap");
        QTest::addColumn<QString>("melding");
        QTest::newRow("geen .nl") << "www.schaakclub.com/QT678/" << true << false << "Geen geldige URL";
        QTest::newRow("geen www.") << "schaakclub.nl/QT678/" << false << false << "Geen geldige URL";
        QTest::newRow("geen verbinding")
            << "www.schaakclub.nl/QT678/" << false << false << "Geen verbinding met server.";
        QTest::newRow("lege map") << "www.schaakclub.nl/QT678/" << true << true
                                  << "Geen bestanden in de map %1 gevonden";
    }
    void websiteUploadWeigert() {
        QFETCH(QString, url);
        QFETCH(bool, metInternet);
        QFETCH(bool, legeMap);
        QFETCH(QString, melding);
        EventGegevens e;
        ScriptDialogen dlg;
        QTemporaryDir lokaal;
        CurlServerVerbinding server(ServerInstellingen{}); // nothing may reach a server here
        e.MetInternet = metInternet;
        e.weergave.eWebsiteURL = url;
        e.WebsitemapLokaal = lokaal.filePath(QStringLiteral("WEBSITE"));
        // The sub folder exists in every row, so lege map shows that folders alone do not count as
        // files.
        QVERIFY(QDir().mkpath(QDir(e.WebsitemapLokaal).filePath(QStringLiteral("sub"))));
        if (!legeMap) QVERIFY(SchrijfBestand(QDir(e.WebsitemapLokaal).filePath(QStringLiteral("index.html")), "x"));
        bWebsiteUploadClick(e, dlg, server);
        QCOMPARE(dlg.meldingen,
                 QStringList{melding.contains(u'%') ? melding.arg(e.WebsitemapLokaal) : melding});
        // An empty log shows that no transfer was attempted.
        QCOMPARE(e.weergave.mWebsiteLogboek, QString());
    }

    // Port 21 fills ftpPoort but no FTP server runs. The file is written under serverMap, which
    // the HTTPS server exposes as /QT678/3A.smw through webRoot; caBestand lets the download trust
    // the self-signed certificate, and the last part of the local path, 3A.smw, picks the remote
    // name. mGeduld must be cleared afterwards.
    void downloadFileGebruiktLaatsteDeelVanPad() {
        ProefOmgeving omgeving;
        ProefCertificaat certificaat;
        QVERIFY(certificaat.maak());
        ServerInstellingen s = omgeving.instellingen(21);
        QVERIFY(SchrijfBestand(QDir(omgeving.serverMap()).filePath(QStringLiteral("3A.smw")), "van de server"));
        ProefServer https;
        QVERIFY2(https.startHttps(omgeving.webRoot(), certificaat), qPrintable(https.fout));
        s.httpsPoort = https.poort;
        s.caBestand = certificaat.cert();
        CurlServerVerbinding server(s); // never connected: downloads do not need FTP
        EventGegevens e;
        QTemporaryDir lokaal;
        const QString pad = lokaal.filePath(QStringLiteral("3A.smw"));
        QVERIFY(DownloadFile(e, server, pad));
        QCOMPARE(LeesBestand(pad), QByteArray("van de server"));
        QVERIFY(!e.weergave.mGeduld);
    }
};

TERVALINDO_TEST(TestServerOverdracht)
#include "tst_serveroverdracht.moc"
