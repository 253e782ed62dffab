/*
 * Tests start-up and closing of the main window. FormCreate checks the screen and scales the
 * window. FormActivate asks for the start mode, connects to the server, prepares the working
 * folder and may offer the participant-list template. HoofdvensterSluiten asks whether to save and
 * closes the server connection. Every test calls FormCreate before FormActivate. ScriptDialogen
 * holds queued answers (knoppen, bestanden) and records the questions and messages. ProefServer
 * overrides the connection calls so a test can choose whether connecting succeeds and count the
 * disconnects.
 */
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "Programmaverloop.h"
#include "Scherm.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A server whose connection succeeds or not, and that counts how often it was closed.
class ProefServer : public GeenServerVerbinding {
public:
    // Drives both ConnectToServer and the result of Lijst.
    bool verbindt = true;
    // Returned by Ingesteld; false gives the "no server set" message.
    bool ingesteld = true;
    // Raised once per DisconnectFromServer call; the close tests compare it with 1 or 0.
    int verbroken = 0;
    QStringList namen;
    QString Webhost() const override { return QStringLiteral("www.voorbeeld.nl"); }
    bool Ingesteld() const override { return ingesteld; }
    QString Instellingenbestand() const override {
        return QStringLiteral("/home/org/.config/Tervalindo/server.ini");
    }
    bool ConnectToServer() override { return verbindt; }
    // uit is filled even when the connection fails; only the returned flag tells the caller
    // whether to use it.
    bool Lijst(QStringList& uit) override {
        uit = namen;
        return verbindt;
    }
    void DisconnectFromServer() override { ++verbroken; }
};

// One monitor entry carrying the given ppi, alongside the screen size.
SchermFeiten Scherm(int breedte, int hoogte, int ppi) {
    SchermFeiten s;
    s.breedte = breedte;
    s.hoogte = hoogte;
    s.monitoren = {{true, ppi}};
    return s;
}

// The start-screen callback returns the chosen mode; nullopt makes FormActivate return false. If
// gevraagd is given, it counts how often the start screen was asked.
Startscherm Kies(std::optional<TGebruiksmodus> modus, int* gevraagd = nullptr) {
    return [modus, gevraagd] {
        if (gevraagd) ++*gevraagd;
        return modus;
    };
}

// A working folder from an earlier start: TOERNOOIEN holds the participant-list template, so
// start-up asks nothing beyond the server notice.
void EerderGestart(const QTemporaryDir& werk) {
    // With the template already present, start-up skips the "Sjabloon ... aanmaken?" question.
    const QString map = QDir(werk.path()).filePath("TOERNOOIEN");
    QDir().mkpath(map);
    SchrijfTekstbestand(QDir(map).filePath("DeelnemerslijstSjabloon.csv"), {"ID;DEELNEMER"});
}

// The exact message expected whenever the server cannot be reached.
const QString GeenVerbinding =
    QStringLiteral("Tervalindo kan niet verbinden met de server,\nlokale bestanden zijn wel toegankelijk");

} // namespace

class TestProgrammaverloop : public QObject {
    Q_OBJECT
private slots:
    // Each row misses the minimum of 1600 x 900 at 96 ppi (100 %) on exactly one count: height
    // 899, width 1599, or 72 ppi.
    void ongeschiktSchermStoptMeteen_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<int>("ppi");
        QTest::newRow("1600 x 899") << 1600 << 899 << 96;
        QTest::newRow("1599 x 900") << 1599 << 900 << 96;
        QTest::newRow("72 ppi") << 1920 << 1080 << 72;
    }
    void ongeschiktSchermStoptMeteen() {
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        QFETCH(int, ppi);
        EventGegevens e;
        ScriptDialogen dlg;
        // FormCreate returns false and leaves e empty, as the checks below show.
        QVERIFY(!FormCreate(e, dlg, Scherm(breedte, hoogte, ppi)));
        QCOMPARE(dlg.meldingen,
                 QStringList{
                     "Ongeschikt beeldscherm: \nTervalindo vereist een beeldscherm van minimaal 1600 x 900 "
                     "pixels met de schaal van het beeldscherm ingesteld op 100% of meer."});
        // Nothing else ran: no default Event.
        QCOMPARE(e.Ntoernooien, 0);
        QVERIFY(e.Event.Naam.isEmpty());
    }

    void formCreateGeschaald_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<int>("deelnemerKolom");
        // Sizes scale with ppi/96; for example the Deelnemer column goes 180 → 180·120/96 = 225 →
        // 180·144/96 = 270.
        QTest::newRow("100 %") << 96 << 1514 << 771 << 180;
        QTest::newRow("125 %") << 120 << 1892 << 964 << 225;
        QTest::newRow("150 %") << 144 << 2271 << 1156 << 270;
    }
    void formCreateGeschaald() {
        QFETCH(int, ppi);
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        QFETCH(int, deelnemerKolom);
        EventGegevens e;
        ScriptDialogen dlg;
        // A 1600 x 900 screen just passes the check, so only ppi varies between rows.
        QVERIFY(FormCreate(e, dlg, Scherm(1600, 900, ppi)));
        QVERIFY(dlg.getoond.isEmpty());
        QCOMPARE(e.weergave.VensterBreedte, breedte);
        QCOMPARE(e.weergave.VensterHoogte, hoogte);
        QCOMPARE(e.sgDatabase.ColWidth(1), deelnemerKolom);
        QCOMPARE(e.Event.Naam, QString("QT 678 in 2020 (defaultwaarden)"));
        // The score table has 34 columns right after FormCreate.
        QCOMPARE(e.sgDatabase.ColCount(), 34);
        QCOMPARE(
            e.weergave.mHelpRegels.value(7),
            QString(
                "KORTE HANDLEIDING (bij gebruik in combinatie met SwissMaster; voor Sevilla zie onderaan)"));
        QVERIFY(e.weergave.panelen.sbHelp);
        QVERIFY(!e.weergave.panelen.pEventInstellingen);
    }

    void fullMode() {
        QTemporaryDir werk;
        EerderGestart(werk);
        EventGegevens e;
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        int gevraagd = 0;
        // Before the mode is chosen the menu is gone and the help text hidden.
        const Startscherm kies = [&]() -> std::optional<TGebruiksmodus> {
            ++gevraagd;
            if (e.weergave.Hoofdmenu || e.weergave.mHelp) return std::nullopt;
            return TGebruiksmodus::FULL;
        };
        QVERIFY(FormActivate(e, dlg, server, werk.path(), kies));
        // The start screen is asked exactly once.
        QCOMPARE(gevraagd, 1);
        QCOMPARE(dlg.meldingen, QStringList{GeenVerbinding});
        // GeenServerVerbinding never connects, so MetInternet stays false and GeenVerbinding is
        // the only message.
        QVERIFY(!e.MetInternet);
        QCOMPARE(e.Gebruiksmodus, TGebruiksmodus::FULL);

        const QString toernooien = QDir(werk.path()).filePath("TOERNOOIEN");
        // Both the tournament folder and the file folder become TOERNOOIEN under the working path,
        // and the local website folder lies inside it.
        QCOMPARE(e.ToernooienDir, toernooien);
        QCOMPARE(e.BestandsDir, toernooien);
        QCOMPARE(e.WebsitemapLokaal, QDir(toernooien).filePath("WEBSITE"));
        QCOMPARE(e.weergave.eWebsiteLokaal, e.WebsitemapLokaal);

        const Weergave& w = e.weergave;
        QVERIFY(w.Hoofdmenu);
        QVERIFY(w.mHelp);
        QVERIFY(w.panelen.sbHelp);
        QVERIFY(!w.panelen.pUpload);
        QCOMPARE(w.Caption, QString("Tervalindo"));
        // In FULL on a 1920 x 1080 screen at 96 ppi, the window keeps the 100 % size that
        // FormCreate sets.
        QCOMPARE(w.VensterBreedte, 1514);
        QCOMPARE(w.VensterHoogte, 771);
    }

    // LITE at 150 %: a square window of 1140, no menu, only the transfer panel.
    void liteMode() {
        QTemporaryDir werk;
        EventGegevens e;
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        QVERIFY(FormCreate(e, dlg, Scherm(2400, 1350, 144)));
        // 144 ppi is 1.5 times 96; times four gives 6.
        QCOMPARE(e.SchermschaalX4, 6);
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::LITE)));
        const Weergave& w = e.weergave;
        QCOMPARE(e.Gebruiksmodus, TGebruiksmodus::LITE);
        QCOMPARE(w.VensterBreedte, 1140);
        QCOMPARE(w.VensterHoogte, 1140);
        QCOMPARE(w.Caption, QString("Tervalindo - LITE"));
        QVERIFY(!w.Hoofdmenu);
        QVERIFY(!w.panelen.sbHelp);
        QVERIFY(w.panelen.pUpload);
        // Without a connection the server's file list cannot be had either.
        QCOMPARE(dlg.meldingen,
                 (QStringList{GeenVerbinding, "Kan de bestanden op de server niet opvragen."}));
        QCOMPARE(w.clbUploadBestanden, QStringList());
        // Even in a fresh folder, LITE creates TOERNOOIEN.
        QVERIFY(QFileInfo(QDir(werk.path()).filePath("TOERNOOIEN")).isDir());
    }

    // LITE fills the transfer panel's list from the server once the window shows the panel.
    void liteModeVultBestandenlijst() {
        QTemporaryDir werk;
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        server.namen = {"3B.smw", "index.html", "3A.smw"};
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        bool paneelVoorDeLijst = false;
        bool geduldTijdensVerbinden = false;
        // This callback runs whenever FormActivate shows the window. It records whether the busy
        // indicator mGeduld was up, and whether the transfer panel was already visible while its
        // list was still empty.
        const auto tonen = [&] {
            if (e.weergave.mGeduld) geduldTijdensVerbinden = true;
            if (e.weergave.panelen.pUpload && e.weergave.clbUploadBestanden.isEmpty())
                paneelVoorDeLijst = true;
        };
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::LITE), tonen));
        QVERIFY(geduldTijdensVerbinden);
        // The busy indicator is down again once FormActivate returns.
        QVERIFY(!e.weergave.mGeduld);
        QVERIFY(paneelVoorDeLijst);
        // From the server's names only the two .smw files appear, in ascending order, after the
        // "Alle bestanden" entry; index.html is left out.
        QCOMPARE(e.weergave.clbUploadBestanden, (QStringList{"Alle bestanden", "3A.smw", "3B.smw"}));
        QCOMPARE(dlg.meldingen, QStringList{"Tervalindo is succesvol verbonden met de server."});
    }

    // No host in the settings file: the program says so and where to set it, then works locally.
    void geenServerIngesteld() {
        QTemporaryDir werk;
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        // Neither set up nor connecting; the message then points to the Instellingenbestand path.
        // FormActivate is false here because Kies(std::nullopt) leaves the start screen.
        server.ingesteld = false;
        server.verbindt = false;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        QVERIFY(!FormActivate(e, dlg, server, werk.path(), Kies(std::nullopt)));
        QVERIFY(!e.MetInternet);
        QCOMPARE(dlg.meldingen,
                 QStringList{"Er is geen server ingesteld,\nlokale bestanden zijn wel toegankelijk.\n\n"
                             "De server wordt ingesteld in /home/org/.config/Tervalindo/server.ini"});
    }

    // A first FULL start offers the participant-list template in the working folder.
    void sjabloonBijEersteStart_data() {
        QTest::addColumn<int>("antwoord");
        // Yes writes the template and adds the "aangemaakt" message; No writes nothing.
        QTest::newRow("Ja") << mrYes;
        QTest::newRow("Nee") << mrNo;
    }
    void sjabloonBijEersteStart() {
        QFETCH(int, antwoord);
        QTemporaryDir werk;
        EventGegevens e;
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        // The answer is queued before FormActivate so the template question takes it.
        dlg.knoppen.enqueue(antwoord);
        // The window shows its menu and manual again before it asks.
        bool menuVoorDeVraag = false;
        const auto tonen = [&] {
            // An empty vragen means the question has not been asked yet, so the flag proves the
            // menu and manual were visible beforehand.
            if (dlg.vragen.isEmpty() && e.weergave.Hoofdmenu && e.weergave.mHelp) menuVoorDeVraag = true;
        };
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::FULL), tonen));
        QVERIFY(menuVoorDeVraag);
        QCOMPARE(dlg.vragen.size(), 1);
        QCOMPARE(dlg.vragen[0].tekst, QString("Sjabloon voor deelnemerslijst aanmaken?"));
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        const QString sjabloon = QDir(werk.path()).filePath("TOERNOOIEN/DeelnemerslijstSjabloon.csv");
        QCOMPARE(QFile::exists(sjabloon), antwoord == mrYes);
        QStringList meldingen{GeenVerbinding};
        if (antwoord == mrYes) meldingen << "Deelnemerslijst-sjabloon aangemaakt";
        QCOMPARE(dlg.meldingen, meldingen);
    }

    void exitOpStartscherm() {
        QTemporaryDir werk;
        EventGegevens e;
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        // Leaving the start screen without a mode makes FormActivate fail and keeps the menu
        // hidden.
        QVERIFY(!FormActivate(e, dlg, server, werk.path(), Kies(std::nullopt)));
        QVERIFY(!e.weergave.Hoofdmenu);
    }

    void verbondenMetServer() {
        QTemporaryDir werk;
        EerderGestart(werk);
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::FULL)));
        QVERIFY(e.MetInternet);
        QCOMPARE(dlg.meldingen, QStringList{"Tervalindo is succesvol verbonden met de server."});
        // The URL starts with ProefServer's Webhost and ends in "/WEBSITE/".
        QCOMPARE(e.WebsiteURL, QString("www.voorbeeld.nl/QT678/WEBSITE/"));
        QCOMPARE(e.weergave.eWebsiteURL, e.WebsiteURL);
    }

    // The working folder follows the current folder and an existing one is kept as it is.
    void bestaandeWerkmapBlijft() {
        QTemporaryDir werk;
        EerderGestart(werk);
        const QString toernooien = QDir(werk.path()).filePath("TOERNOOIEN");
        // An Event.csv already in the folder must still read "oud" after start-up.
        QVERIFY(SchrijfTekstbestand(QDir(toernooien).filePath("Event.csv"), {"oud"}));
        EventGegevens e;
        ScriptDialogen dlg;
        GeenServerVerbinding server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::FULL)));
        QStringList regels;
        QVERIFY(LeesTekstbestand(QDir(toernooien).filePath("Event.csv"), regels));
        QCOMPARE(regels, QStringList{"oud"});
    }

    // The close question: "Ja" saves and closes, "Nee" closes, "Annuleren" keeps the program open.
    // The server connection is closed only when the program really closes.
    void sluiten_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("opslaanKiezen");
        QTest::addColumn<bool>("sluit");
        QTest::addColumn<bool>("opgeslagen");
        // Yes with a file chosen saves and closes. Yes with the save dialog cancelled still closes
        // without a file. No closes. Cancel keeps the program open with no disconnect.
        QTest::newRow("Ja") << mrYes << true << true << true;
        QTest::newRow("Ja, opslaan geannuleerd") << mrYes << false << true << false;
        QTest::newRow("Nee") << mrNo << false << true << false;
        QTest::newRow("Annuleren") << mrCancel << false << false << false;
    }
    void sluiten() {
        QFETCH(int, antwoord);
        QFETCH(bool, opslaanKiezen);
        QFETCH(bool, sluit);
        QFETCH(bool, opgeslagen);
        QTemporaryDir werk;
        EerderGestart(werk);
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        QVERIFY(FormActivate(e, dlg, server, werk.path(), Kies(TGebruiksmodus::FULL)));
        // A score row gives the Event data, so closing asks the save question; the test below,
        // with no data, is asked nothing.
        VulScoretabel(e, {{"1", "Anna de Boer", "V", "T1", "1"}});
        const QString pad = QDir(werk.path()).filePath("Event.csv");
        e.Bestandsnaam = pad;
        // Clears start-up messages so the checks see only what closing produced.
        dlg.getoond.clear();
        dlg.meldingen.clear();
        dlg.knoppen.enqueue(antwoord);
        // The bestanden queue answers the save-file dialog: the path, or nullopt to cancel it.
        if (antwoord == mrYes) dlg.bestanden.enqueue(opslaanKiezen ? std::optional(pad) : std::nullopt);

        QCOMPARE(HoofdvensterSluiten(e, dlg, server), sluit);
        QCOMPARE(dlg.vragen.first().tekst, QString("Bestand opslaan?"));
        QCOMPARE(dlg.vragen.first().captions, (QStringList{"Ja", "Nee", "Annuleren"}));
        QCOMPARE(dlg.vragen.first().titel, QString());
        // The connection is closed exactly once, and only when the program really closes.
        QCOMPARE(server.verbroken, sluit ? 1 : 0);
        QCOMPARE(QFile::exists(pad), opgeslagen);
        QCOMPARE(dlg.meldingen, opgeslagen ? QStringList{"Bestand opgeslagen: \n" + pad} : QStringList{});
    }

    void sluitenZonderBestandVraagtNiets() {
        EventGegevens e;
        ScriptDialogen dlg;
        ProefServer server;
        QVERIFY(FormCreate(e, dlg, Scherm(1920, 1080, 96)));
        // With nothing loaded, closing returns true at once, shows no dialog and disconnects once.
        QVERIFY(HoofdvensterSluiten(e, dlg, server));
        QVERIFY(dlg.getoond.isEmpty());
        QCOMPARE(server.verbroken, 1);
    }
};

TERVALINDO_TEST(TestProgrammaverloop)
#include "tst_programmaverloop.moc"
