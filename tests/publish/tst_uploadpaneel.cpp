/*
 * Tests for the upload panel commands: filling the server file list, ticking entries, choosing the
 * local folder, and the download and upload buttons. LijstServer returns a listing set by the
 * test, while Opzet runs real FTP and HTTPS servers on one folder, so uploads go over FTP and
 * downloads over HTTPS to the same files. ScriptDialogen records messages and supplies scripted
 * folder choices. The checks cover which names reach the list and in what order, the tick states,
 * the messages shown and the files on both sides.
 */
#include "CurlServerVerbinding.h"
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "ProefServers.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "UploadPaneelOpdrachten.h"

#include <QDir>
#include <QTest>

namespace {

// A server whose listing is given by the test (names no real file system would hold).
class LijstServer : public GeenServerVerbinding {
public:
    QStringList namen;
    // Always reports success, so name filtering can be tested without a network.
    bool Lijst(QStringList& uit) override {
        uit = namen;
        return true;
    }
};

// Ticks entries through the check-list handler; entry 0 is Alle bestanden, so each name must be at
// index 1 or later, otherwise the test fails naming it.
void Vink(EventGegevens& e, const QStringList& namen) {
    for (const QString& naam : namen) {
        const int i = e.weergave.clbUploadBestanden.indexOf(naam);
        QVERIFY2(i > 0, qPrintable(naam));
        clbUploadBestandenClickCheck(e, i, true);
    }
}

} // namespace

class TestUploadPaneel : public QObject {
    Q_OBJECT

    ProefCertificaat certificaat;

    // An arbiter's program: FTP and HTTPS servers on one folder, connected, the list filled.
    struct Opzet {
        ProefOmgeving omgeving;
        ProefServer ftp;
        ProefServer https;
        std::unique_ptr<CurlServerVerbinding> server;
        EventGegevens e;
        ScriptDialogen dlg;
        QTemporaryDir lokaal;

        // Files are written before the servers start, each holding "server <name>" so later checks
        // can tell the server copy from a local one. Both ports and the certificate go into the
        // settings before connecting, the list is filled right after connecting, and
        // mUploadBestandsmap is set to the empty local folder.
        bool start(const ProefCertificaat& certificaat, const QStringList& opServer) {
            ServerInstellingen s = omgeving.instellingen(0);
            for (const QString& naam : opServer)
                if (!SchrijfBestand(QDir(omgeving.serverMap()).filePath(naam), "server " + naam.toUtf8()))
                    return false;
            if (!ftp.startFtp(omgeving.root.path(), s.gebruiker, s.wachtwoord)) return false;
            if (!https.startHttps(omgeving.webRoot(), certificaat)) return false;
            s.ftpPoort = ftp.poort;
            s.httpsPoort = https.poort;
            s.caBestand = certificaat.cert();
            server = std::make_unique<CurlServerVerbinding>(s);
            e.MetInternet = server->ConnectToServer();
            VulBestandenlijstInPanelUpload(e, dlg, *server);
            e.weergave.mUploadBestandsmap = lokaal.path();
            return e.MetInternet;
        }
        QString opServer(const QString& naam) const { return QDir(omgeving.serverMap()).filePath(naam); }
    };

private slots:
    void initTestCase() { QVERIFY(certificaat.maak()); }

    // index.html, ABCD.smw, .smw and 3A.smw.bak are left out. The kept names sort
    // case-sensitively, 3B before 3a, behind Alle bestanden, all unticked; oud is created only
    // after the list was filled.
    void lijstVanDeServer() {
        Opzet o;
        QVERIFY2(o.start(certificaat, {"3B.smw", "3A.smw", "GR3.smw", "index.html", "3a.smw", "ABCD.smw",
                                       "X.smw", ".smw", "3A.smw.bak"}),
                 qPrintable(o.ftp.fout + o.https.fout));
        QVERIFY(QDir().mkpath(o.opServer(QStringLiteral("oud"))));
        QCOMPARE(o.dlg.meldingen, QStringList());
        QCOMPARE(o.e.weergave.clbUploadBestanden,
                 (QStringList{"Alle bestanden", "3A.smw", "3B.smw", "3a.smw", "GR3.smw", "X.smw"}));
        QCOMPARE(o.e.weergave.clbUploadAangevinkt, QList<bool>(6, false));
    }

    // Names with a path, .., a drive letter or a backslash are dropped; an upper-case .SMW
    // extension is kept and sorts before 4C.smw.
    void lijstLaatVreemdeNamenWeg() {
        EventGegevens e;
        ScriptDialogen dlg;
        LijstServer server;
        server.namen = {"../3A.smw", "a/b.smw", "..", "C:\\x.smw", "4C.smw", "4B.SMW"};
        VulBestandenlijstInPanelUpload(e, dlg, server);
        QCOMPARE(e.weergave.clbUploadBestanden, (QStringList{"Alle bestanden", "4B.SMW", "4C.smw"}));
    }

    // When no usable name is listed the user is told so and the previous list stays as it was.
    void geenBestandenOpDeServer() {
        EventGegevens e;
        ScriptDialogen dlg;
        LijstServer server;
        e.weergave.clbUploadBestanden = {"Alle bestanden", "3A.smw"};
        server.namen = {"index.html", "GR3A.smw"};
        VulBestandenlijstInPanelUpload(e, dlg, server);
        QCOMPARE(dlg.meldingen, QStringList{"Geen bestanden beschikbaar om te downloaden."});
        QCOMPARE(e.weergave.clbUploadBestanden, (QStringList{"Alle bestanden", "3A.smw"}));
    }

    // Three files give four entries. Ticking Alle bestanden ticks all; unticking one file leaves
    // Alle bestanden ticked; unticking Alle bestanden clears every entry.
    void allesAanvinken() {
        EventGegevens e;
        ScriptDialogen dlg;
        LijstServer server;
        server.namen = {"3A.smw", "3B.smw", "3C.smw"};
        VulBestandenlijstInPanelUpload(e, dlg, server);
        clbUploadBestandenClickCheck(e, 2, true);
        QCOMPARE(e.weergave.clbUploadAangevinkt, (QList<bool>{false, false, true, false}));
        clbUploadBestandenClickCheck(e, 0, true);
        QCOMPARE(e.weergave.clbUploadAangevinkt, QList<bool>(4, true));
        clbUploadBestandenClickCheck(e, 1, false);
        QCOMPARE(e.weergave.clbUploadAangevinkt, (QList<bool>{true, false, true, true}));
        clbUploadBestandenClickCheck(e, 0, false);
        QCOMPARE(e.weergave.clbUploadAangevinkt, QList<bool>(4, false));
    }

    // The first scripted answer is a cancelled choice, which clears SMWdir and resets the field to
    // Bestandsmap; the second picks /tmp/gekozen. The first dialog opens in BestandsDir.
    void mapKiezen() {
        EventGegevens e;
        ScriptDialogen dlg;
        e.BestandsDir = QStringLiteral("/tmp/toernooien");
        e.SMWdir = QStringLiteral("/tmp/oud");
        dlg.bestanden.enqueue(std::nullopt);
        dlg.bestanden.enqueue(QStringLiteral("/tmp/gekozen"));
        mUploadBestandsmapClick(e, dlg);
        QCOMPARE(e.SMWdir, QString());
        QCOMPARE(e.weergave.mUploadBestandsmap, QStringLiteral("Bestandsmap"));
        mUploadBestandsmapClick(e, dlg);
        QCOMPARE(e.weergave.mUploadBestandsmap, QStringLiteral("/tmp/gekozen"));
        QCOMPARE(dlg.keuzes.size(), 2);
        QCOMPARE(dlg.keuzes[0].map, QStringLiteral("/tmp/toernooien"));
    }

    // The message names download or upload according to the button. A field still reading
    // Bestandsmap counts as unchosen, as does a path holding that word in capitals; an existing
    // folder with nothing ticked is refused the same way, and a path that does not exist gives
    // Ongeldige bestandsmap.
    void eerstKiezen_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("aangevinkt");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("melding");
        const QString bestaand = QDir::tempPath();
        QTest::newRow("niets aangevinkt")
            << bestaand << false << true << "Eerst downloadbestand(en) en bestandsmap kiezen.";
        QTest::newRow("beginwaarde") << "Bestandsmap" << true << true
                                     << "Eerst downloadbestand(en) en bestandsmap kiezen.";
        QTest::newRow("woord in pad") << "/home/jan/BESTANDSMAPPEN" << true << true
                                      << "Eerst downloadbestand(en) en bestandsmap kiezen.";
        QTest::newRow("leeg") << "" << true << false << "Eerst uploadbestand(en) en bestandsmap kiezen.";
        QTest::newRow("upload niets aangevinkt")
            << bestaand << false << false << "Eerst uploadbestand(en) en bestandsmap kiezen.";
        QTest::newRow("bestaat niet") << "/bestaat/niet" << true << true << "Ongeldige bestandsmap";
    }
    void eerstKiezen() {
        QFETCH(QString, map);
        QFETCH(bool, aangevinkt);
        QFETCH(bool, download);
        QFETCH(QString, melding);
        EventGegevens e;
        ScriptDialogen dlg;
        LijstServer server; // every transfer fails, but none may be tried
        server.namen = {"3A.smw"};
        VulBestandenlijstInPanelUpload(e, dlg, server);
        e.weergave.mUploadBestandsmap = map;
        if (aangevinkt) clbUploadBestandenClickCheck(e, 0, true); // "Alle bestanden" itself is no file
        if (aangevinkt) clbUploadBestandenClickCheck(e, 1, true);
        if (download)
            bUploadDownloadenClick(e, dlg, server);
        else
            bUploadUploadenClick(e, dlg, server);
        // Exactly one message and an empty log show the checks stop the command before any
        // transfer.
        QCOMPARE(dlg.meldingen, QStringList{melding});
        QCOMPARE(e.weergave.mWebsiteLogboek, QString());
    }

    // Unticking the only file after ticking all leaves no file ticked, so the upload is refused
    // although entry 0 stays ticked.
    void alleenAlleBestandenAangevinktTeltNiet() {
        EventGegevens e;
        ScriptDialogen dlg;
        LijstServer server;
        server.namen = {"3A.smw"};
        VulBestandenlijstInPanelUpload(e, dlg, server);
        clbUploadBestandenClickCheck(e, 0, true);
        clbUploadBestandenClickCheck(e, 1, false);
        e.weergave.mUploadBestandsmap = QDir::tempPath();
        bUploadUploadenClick(e, dlg, server);
        QCOMPARE(dlg.meldingen, QStringList{"Eerst uploadbestand(en) en bestandsmap kiezen."});
    }

    // Ticked files are fetched into mUploadBestandsmap, which also becomes SMWdir; only the two
    // ticked files appear there, with the server's content.
    void downloaden() {
        Opzet o;
        QVERIFY2(o.start(certificaat, {"3A.smw", "3B.smw", "GR3.smw"}),
                 qPrintable(o.ftp.fout + o.https.fout));
        Vink(o.e, {"GR3.smw", "3A.smw"});
        bUploadDownloadenClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"Downloaden van bestand(en) geslaagd."});
        QCOMPARE(o.e.SMWdir, o.lokaal.path());
        QCOMPARE(QDir(o.lokaal.path()).entryList(QDir::Files), (QStringList{"3A.smw", "GR3.smw"}));
        QCOMPARE(LeesBestand(o.lokaal.filePath(QStringLiteral("GR3.smw"))), QByteArray("server GR3.smw"));
    }

    // The first file breaks off: its message at once, the old copy stays, the next is still fetched.
    void downloadBreektAf() {
        Opzet o;
        QVERIFY2(o.start(certificaat, {"3A.smw", "3A.smw.afbreken", "3B.smw"}), qPrintable(o.ftp.fout));
        QVERIFY(SchrijfBestand(o.lokaal.filePath(QStringLiteral("3A.smw")), "ronde 4"));
        // Entry 0 ticks both files; the 3A.smw.afbreken file on the server, itself kept out of the
        // list, is what makes the 3A download fail.
        clbUploadBestandenClickCheck(o.e, 0, true);
        bUploadDownloadenClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"FOUT bij downloaden van bestand 3A.smw"});
        QCOMPARE(LeesBestand(o.lokaal.filePath(QStringLiteral("3A.smw"))), QByteArray("ronde 4"));
        QCOMPARE(LeesBestand(o.lokaal.filePath(QStringLiteral("3B.smw"))), QByteArray("server 3B.smw"));
    }

    // The second ticked file is missing locally: reported, the others still go up.
    void uploaden() {
        Opzet o;
        QVERIFY2(o.start(certificaat, {"3A.smw", "3B.smw", "GR3.smw"}), qPrintable(o.ftp.fout));
        QVERIFY(SchrijfBestand(o.lokaal.filePath(QStringLiteral("3A.smw")), "ronde 5 3A"));
        QVERIFY(SchrijfBestand(o.lokaal.filePath(QStringLiteral("GR3.smw")), "ronde 5 GR3"));
        // Ticking all selects 3A, 3B and GR3, but only 3A and GR3 exist locally, so 3B's server
        // copy keeps the content written by Opzet::start.
        clbUploadBestandenClickCheck(o.e, 0, true);
        bUploadUploadenClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"FOUT bij uploaden van bestand 3B.smw"});
        QCOMPARE(o.e.weergave.mWebsiteLogboek, QStringLiteral("Upload van: 3A.smw .......OK.\r\n"
                                                              "Upload van: 3B.smw .......MISLUKT.\r\n"
                                                              "Upload van: GR3.smw .......OK.\r\n"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("3A.smw"))), QByteArray("ronde 5 3A"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("3B.smw"))), QByteArray("server 3B.smw"));
        QCOMPARE(LeesBestand(o.opServer(QStringLiteral("GR3.smw"))), QByteArray("ronde 5 GR3"));

        o.dlg.meldingen.clear();
        // Entry 2 is 3B; with it unticked only files that exist locally remain, so the second
        // upload succeeds.
        clbUploadBestandenClickCheck(o.e, 2, false);
        bUploadUploadenClick(o.e, o.dlg, *o.server);
        QCOMPARE(o.dlg.meldingen, QStringList{"Uploaden van bestand(en) geslaagd"});
    }

    // Without ConnectToServer the listing fails, the user gets the two-line message, and the list
    // stays empty, without even the Alle bestanden entry.
    void zonderVerbindingBlijftDeLijstLeeg() {
        EventGegevens e;
        ScriptDialogen dlg;
        ServerInstellingen s;
        s.host = QStringLiteral("127.0.0.1");
        CurlServerVerbinding server(s); // never connected
        VulBestandenlijstInPanelUpload(e, dlg, server);
        QCOMPARE(dlg.meldingen, QStringList{"Kan de bestanden op de server niet opvragen.\n"
                                            "Geen verbinding met de server"});
        QCOMPARE(e.weergave.clbUploadBestanden, QStringList());
    }
};

TERVALINDO_TEST(TestUploadPaneel)
#include "tst_uploadpaneel.moc"
