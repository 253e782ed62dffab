/*
 * Tests for CurlServerVerbinding and its helpers against the local python FTP and HTTPS servers
 * and a silent TCP listener. One self-signed certificate is made in initTestCase and reused by
 * every test that needs TLS or HTTPS. Table-driven slots cover file-name checks, reading
 * server.ini and building download URLs; the rest connect, store, list, download, time out and
 * cancel, checking both the boolean results and Foutmelding. ProefVoortgang stands in for the
 * progress reporter so a test can see which steps were begun and ended and can cancel a transfer
 * part way.
 */
#include "CurlServerVerbinding.h"
#include "ProefServers.h"
#include "ServerBestandsnaam.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "Voortgang.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// Records what a transfer reports and cancels after a number of updates when asked to.
class ProefVoortgang : public Voortgang {
public:
    // -1 means never cancel; any other value is the number of Bijwerken calls allowed before it
    // returns false.
    int annulerenNa = -1;
    QStringList begonnen;
    int updates = 0;
    int beeindigd = 0;
    void Begin(const QString& omschrijving) override { begonnen.append(omschrijving); }
    // With annulerenNa 2 the calls return true, true, false, leaving updates at 3; while
    // cancelling is not armed the counter never moves.
    bool Bijwerken(qint64, qint64) override { return annulerenNa < 0 || ++updates <= annulerenNa; }
    void Einde() override { ++beeindigd; }
};

} // namespace

class TestServerVerbinding : public QObject {
    Q_OBJECT

    ProefCertificaat certificaat;

private slots:
    // Made once for the class; if it fails, QtTest runs none of the tests, since the TLS and HTTPS
    // cases cannot work without it.
    void initTestCase() { QVERIFY(certificaat.maak()); }

    // Accepted are a plain name, a name with a space and a double dot inside a name; rejected are
    // empty, . and .., a path with either kind of slash, an absolute path, and a name carrying
    // CR/LF followed by a second command.
    void gewoneBestandsnaam_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("gewoon");
        QTest::newRow("toernooibestand") << "3A.smw" << true;
        QTest::newRow("met blanco") << "Teamklassement_Alle scholen.html" << true;
        QTest::newRow("leeg") << "" << false;
        QTest::newRow("punt") << "." << false;
        QTest::newRow("twee punten") << ".." << false;
        QTest::newRow("map ervoor") << "../3A.smw" << false;
        QTest::newRow("absoluut") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\3A.smw" << false;
        QTest::newRow("regeleinde") << "3A.smw\r\nDELE x" << false;
        QTest::newRow("punten in naam") << "a..smw" << true;
    }
    void gewoneBestandsnaam() {
        QFETCH(QString, naam);
        QFETCH(bool, gewoon);
        QCOMPARE(IsGewoneBestandsnaam(naam), gewoon);
    }

    // An empty file gives the defaults: no host, TLS IndienAangeboden, active mode, port 21.
    // ftp_tls is read both as lower-case verplicht and as Uit, an unknown word falls back to
    // IndienAangeboden, and the host comes back without its surrounding spaces.
    void instellingenUitBestand_data() {
        QTest::addColumn<QString>("inhoud");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("tls");
        QTest::addColumn<bool>("passief");
        QTest::addColumn<int>("ftpPoort");
        QTest::newRow("leeg bestand") << ""
                                      << "" << int(FtpTls::IndienAangeboden) << false << 21;
        QTest::newRow("alles")
            << "[server]\nhost=www.schaakclub.nl\ngebruiker=qtbeheer\nwachtwoord=x;y=z\nftp_tls=verplicht\n"
               "ftp_passief=true\nftp_poort=2121\n"
            << "www.schaakclub.nl" << int(FtpTls::Verplicht) << true << 2121;
        QTest::newRow("tls uit") << "[server]\nhost=www.a.nl\nftp_tls=Uit\n"
                                 << "www.a.nl" << int(FtpTls::Uit) << false << 21;
        QTest::newRow("onbekende tls") << "[server]\nhost= www.a.nl \nftp_tls=soms\n"
                                       << "www.a.nl" << int(FtpTls::IndienAangeboden) << false << 21;
    }
    void instellingenUitBestand() {
        QFETCH(QString, inhoud);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("server.ini"));
        QVERIFY(SchrijfBestand(pad, inhoud.toUtf8()));
        const ServerInstellingen s = LeesServerInstellingen(pad);
        QTEST(s.host, "host");
        QTEST(int(s.tls), "tls");
        QTEST(s.passief, "passief");
        QTEST(s.ftpPoort, "ftpPoort");
        // A connection counts as configured exactly when its host is non-empty.
        QCOMPARE(CurlServerVerbinding(s).Ingesteld(), !s.host.isEmpty());
    }

    // The default port 443 is left out of the URL and any other port follows the host; the QT678
    // folder precedes the name and a space becomes %20.
    void downloadURL_data() {
        QTest::addColumn<int>("poort");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("url");
        QTest::newRow("standaardpoort") << 443 << "3A.smw"
                                        << "https://www.schaakclub.nl/QT678/3A.smw";
        QTest::newRow("eigen poort") << 8443 << "GR3.smw"
                                     << "https://www.schaakclub.nl:8443/QT678/GR3.smw";
        QTest::newRow("blanco") << 443 << "Alle scholen.html"
                                << "https://www.schaakclub.nl/QT678/Alle%20scholen.html";
    }
    void downloadURL() {
        QFETCH(int, poort);
        QFETCH(QString, naam);
        ServerInstellingen s;
        s.host = QStringLiteral("www.schaakclub.nl");
        s.httpsPoort = poort;
        QTEST(CurlServerVerbinding(s).DownloadURL(naam), "url");
    }

    // Columns: whether the test server speaks TLS, the client's TLS policy, whether the client
    // trusts the test certificate, the password sent, and the expected outcome. Against a TLS
    // server only a trusted certificate with the right password connects; Verplicht against a
    // plain server fails, as does Uit against a server that demands TLS.
    void verbinden_data() {
        QTest::addColumn<bool>("serverTls");
        QTest::addColumn<int>("beleid");
        QTest::addColumn<bool>("vertrouwd");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<bool>("verbonden");
        const int aangeboden = int(FtpTls::IndienAangeboden);
        QTest::newRow("gewoon ftp") << false << aangeboden << false << "geheim12" << true;
        QTest::newRow("verkeerd wachtwoord") << false << aangeboden << false << "geheim13" << false;
        QTest::newRow("tls verplicht, server zonder")
            << false << int(FtpTls::Verplicht) << false << "geheim12" << false;
        QTest::newRow("tls aangeboden en gebruikt") << true << aangeboden << true << "geheim12" << true;
        QTest::newRow("tls met onbekend certificaat") << true << aangeboden << false << "geheim12" << false;
        QTest::newRow("tls uit, server eist het") << true << int(FtpTls::Uit) << true << "geheim12" << false;
        QTest::newRow("tls verkeerd wachtwoord") << true << aangeboden << true << "fout" << false;
    }
    void verbinden() {
        QFETCH(bool, serverTls);
        QFETCH(int, beleid);
        QFETCH(bool, vertrouwd);
        QFETCH(QString, wachtwoord);
        QFETCH(bool, verbonden);
        ProefOmgeving omgeving;
        // The server always gets the correct password from the settings; only the client's copy is
        // swapped below, so the wrong-password rows are refused by the server.
        ServerInstellingen s = omgeving.instellingen(0);
        ProefServer ftp;
        QVERIFY2(
            ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord, serverTls ? &certificaat : nullptr),
            qPrintable(ftp.fout));
        s.ftpPoort = ftp.poort;
        s.tls = FtpTls(beleid);
        s.wachtwoord = wachtwoord;
        if (vertrouwd) s.caBestand = certificaat.cert();
        CurlServerVerbinding server(s);
        // A message exists exactly when connecting fails, and it must never contain the password
        // text.
        QVERIFY2(server.ConnectToServer() == verbonden, qPrintable(server.Foutmelding()));
        QCOMPARE(server.Foutmelding().isEmpty(), verbonden);
        QVERIFY(!server.Foutmelding().contains(QStringLiteral("geheim")));
        // Only a connection that was opened stores files.
        const QString bron = omgeving.root.filePath(QStringLiteral("bron.smw"));
        QVERIFY(SchrijfBestand(bron, "inhoud"));
        if (serverTls) return; // the test server's TLS data connections do not interoperate with libcurl
        // On a plain server the store succeeds, and the file shows up in the QT678 folder, only
        // when connected.
        QCOMPARE(server.Opslaan(bron, QStringLiteral("3A.smw")), verbonden);
        QCOMPARE(QFile::exists(QDir(omgeving.serverMap()).filePath(QStringLiteral("3A.smw"))), verbonden);
    }

    // Passive mode with a 300000-byte payload; i % 251 cycles through bytes 0 to 250, so zero and
    // other non-text bytes must arrive unchanged.
    void opslaanEnLijstInPassieveModus() {
        ProefOmgeving omgeving;
        ServerInstellingen s = omgeving.instellingen(0);
        ProefServer ftp;
        QVERIFY2(ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord), qPrintable(ftp.fout));
        s.ftpPoort = ftp.poort;
        s.passief = true;
        CurlServerVerbinding server(s);
        QVERIFY2(server.ConnectToServer(), qPrintable(server.Foutmelding()));
        QByteArray inhoud;
        for (int i = 0; i < 300000; ++i)
            inhoud.append(char(i % 251));
        const QString bron = omgeving.root.filePath(QStringLiteral("groot.bin"));
        QVERIFY(SchrijfBestand(bron, inhoud));
        QVERIFY(server.Opslaan(bron, QStringLiteral("Alle scholen.html")));
        QVERIFY(server.Opslaan(bron, QStringLiteral("3A.smw")));
        QCOMPARE(LeesBestand(QDir(omgeving.serverMap()).filePath(QStringLiteral("Alle scholen.html"))), inhoud);
        QStringList namen;
        // The listing's order is not relied on, hence the sort; the source file lies in root,
        // outside the listed folder.
        QVERIFY(server.Lijst(namen));
        namen.sort();
        QCOMPARE(namen, (QStringList{"3A.smw", "Alle scholen.html"}));
    }

    // A remote name with ../ is refused before anything is written, so nothing lands in httpdocs
    // above the working folder; a missing local source also makes Opslaan fail.
    void opslaanWeigertNaamMetPad() {
        ProefOmgeving omgeving;
        ServerInstellingen s = omgeving.instellingen(0);
        ProefServer ftp;
        QVERIFY2(ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord), qPrintable(ftp.fout));
        s.ftpPoort = ftp.poort;
        CurlServerVerbinding server(s);
        QVERIFY(server.ConnectToServer());
        const QString bron = omgeving.root.filePath(QStringLiteral("bron.smw"));
        QVERIFY(SchrijfBestand(bron, "x"));
        QVERIFY(!server.Opslaan(bron, QStringLiteral("../index.html")));
        QVERIFY(!QFile::exists(omgeving.root.filePath(QStringLiteral("httpdocs/index.html"))));
        QVERIFY(!server.Opslaan(omgeving.root.filePath(QStringLiteral("ontbreekt.smw")),
                                QStringLiteral("3A.smw")));
    }

    // After the server process is killed, Opslaan fails with a message, and Lijst returns false
    // and empties the list it was given, so stale names such as oud do not survive a failed
    // listing.
    void serverVerdwijntTijdensDeSessie() {
        ProefOmgeving omgeving;
        ServerInstellingen s = omgeving.instellingen(0);
        ProefServer ftp;
        QVERIFY2(ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord), qPrintable(ftp.fout));
        s.ftpPoort = ftp.poort;
        CurlServerVerbinding server(s);
        QVERIFY(server.ConnectToServer());
        ftp.stop();
        const QString bron = omgeving.root.filePath(QStringLiteral("bron.smw"));
        QVERIFY(SchrijfBestand(bron, "x"));
        QVERIFY(!server.Opslaan(bron, QStringLiteral("3A.smw")));
        QVERIFY(!server.Foutmelding().isEmpty());
        QStringList namen{QStringLiteral("oud")};
        QVERIFY(!server.Lijst(namen));
        QVERIFY(namen.isEmpty());
    }

    // A server that accepts the connection but never says a word: the time-out ends the wait.
    void zwijgendeServer() {
        // leesTijd 1 keeps the wait short; exactly one Begin with the connect text and one Einde
        // show the progress is closed even when connecting fails.
        StilleServer stil;
        QVERIFY(stil.poort != 0);
        ServerInstellingen s;
        s.host = QStringLiteral("127.0.0.1");
        s.ftpPoort = stil.poort;
        s.leesTijd = 1;
        CurlServerVerbinding server(s);
        ProefVoortgang voortgang;
        server.ZetVoortgang(&voortgang);
        QVERIFY(!server.ConnectToServer());
        QCOMPARE(voortgang.begonnen, QStringList{"Verbinden met de server"});
        QCOMPARE(voortgang.beeindigd, 1);
    }

    // The caller's event loop runs during a transfer, so the cancel button is heard.
    void annuleren() {
        // The long time-outs would make the test hang if cancelling had no effect; the third
        // Bijwerken call returns false and connecting ends with the message Geannuleerd.
        StilleServer stil;
        QVERIFY(stil.poort != 0);
        ServerInstellingen s;
        s.host = QStringLiteral("127.0.0.1");
        s.ftpPoort = stil.poort;
        s.leesTijd = 600;
        s.verbindTijd = 600;
        CurlServerVerbinding server(s);
        ProefVoortgang voortgang;
        voortgang.annulerenNa = 2;
        server.ZetVoortgang(&voortgang);
        QVERIFY(!server.ConnectToServer());
        QCOMPARE(server.Foutmelding(), QStringLiteral("Geannuleerd"));
        QCOMPARE(voortgang.updates, 3);
    }

    // The server folder holds 3A.smw and 3B.smw, a 3B.smw.afbreken file that asks for the 3B
    // transfer to break off, and no 3C.smw. The non-ASCII byte in 3A checks a byte-exact copy, and
    // the final listing shows no partial or temporary file left beside the three local files.
    void downloaden() {
        ProefOmgeving omgeving;
        ServerInstellingen s = omgeving.instellingen(21);
        const QString op = omgeving.serverMap();
        QVERIFY(SchrijfBestand(QDir(op).filePath(QStringLiteral("3A.smw")), "nieuw\xbd"));
        QVERIFY(SchrijfBestand(QDir(op).filePath(QStringLiteral("3B.smw")), "half"));
        QVERIFY(SchrijfBestand(QDir(op).filePath(QStringLiteral("3B.smw.afbreken")), ""));
        ProefServer https;
        QVERIFY2(https.startHttps(omgeving.webRoot(), certificaat), qPrintable(https.fout));
        s.httpsPoort = https.poort;
        s.caBestand = certificaat.cert();
        CurlServerVerbinding server(s);
        QTemporaryDir lokaal;
        const QString a = lokaal.filePath(QStringLiteral("3A.smw"));
        const QString b = lokaal.filePath(QStringLiteral("3B.smw"));
        const QString c = lokaal.filePath(QStringLiteral("3C.smw"));
        QVERIFY(SchrijfBestand(a, "oud"));
        QVERIFY(SchrijfBestand(b, "goed oud bestand"));
        QVERIFY(SchrijfBestand(c, "blijft"));
        // No FTP connection is needed for a download.
        QVERIFY(server.Downloaden(QStringLiteral("3A.smw"), a));
        QCOMPARE(LeesBestand(a), QByteArray("nieuw\xbd"));
        // Broken off halfway or missing on the server: the good local file stays.
        QVERIFY(!server.Downloaden(QStringLiteral("3B.smw"), b));
        QCOMPARE(LeesBestand(b), QByteArray("goed oud bestand"));
        QVERIFY(!server.Downloaden(QStringLiteral("3C.smw"), c));
        QCOMPARE(LeesBestand(c), QByteArray("blijft"));
        QCOMPARE(QDir(lokaal.path()).entryList(QDir::Files), (QStringList{"3A.smw", "3B.smw", "3C.smw"}));
    }

    // Without caBestand the self-signed certificate is not trusted, so the download fails and no
    // local file is created at all.
    void downloadenZonderVertrouwdCertificaat() {
        ProefOmgeving omgeving;
        ServerInstellingen s = omgeving.instellingen(21);
        QVERIFY(SchrijfBestand(QDir(omgeving.serverMap()).filePath(QStringLiteral("3A.smw")), "nieuw"));
        ProefServer https;
        QVERIFY2(https.startHttps(omgeving.webRoot(), certificaat), qPrintable(https.fout));
        s.httpsPoort = https.poort;
        CurlServerVerbinding server(s);
        QTemporaryDir lokaal;
        const QString a = lokaal.filePath(QStringLiteral("3A.smw"));
        QVERIFY(!server.Downloaden(QStringLiteral("3A.smw"), a));
        QVERIFY(!QFile::exists(a));
    }
};

TERVALINDO_TEST(TestServerVerbinding)
#include "tst_serververbinding.moc"
