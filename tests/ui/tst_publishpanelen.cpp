/*
 * Widget tests for the LITE transfer panel and the FULL website panel. A scripted server records
 * every download and can run a user action in the middle of one, while the main window runs on a
 * fixed 1920 x 1080 screen. Venster builds the whole start-up: the screen facts, a template file
 * so the start asks nothing, and a start screen that picks the given mode. The tests then drive
 * the panels by clicks and signals and check the recorded downloads and the messages shown.
 */
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "HoofdVenster.h"
#include "Programmaverloop.h"
#include "Scherm.h"
#include "ScriptDialogen.h"
#include "TestMain.h"
#include "UploadPaneel.h"
#include "WebsiteEvent.h"
#include "WebsitePaneel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <utility>

namespace {

// A server with a file list that records what is fetched and sent.
class LijstServer : public GeenServerVerbinding {
public:
    // namen is returned as the server's file list, and gedownload receives one "name -> path"
    // entry per download.
    QStringList namen;
    QStringList gedownload;
    // What the user does while a transfer runs (the window keeps handling events meanwhile).
    std::function<void()> tijdensOverdracht;
    // Always reports a connection and a successful download.
    QString Webhost() const override { return QStringLiteral("www.schaakclub.nl"); }
    bool ConnectToServer() override { return true; }
    bool Lijst(QStringList& uit) override {
        uit = namen;
        return true;
    }
    bool Downloaden(const QString& naam, const QString& pad) override {
        gedownload << naam + " -> " + pad;
        // std::exchange clears the hook before calling it, so it runs for one download only, even
        // when the action inside it starts another transfer.
        if (tijdensOverdracht) std::exchange(tijdensOverdracht, nullptr)();
        return true;
    }
};

// The main window started in a mode, on a screen of 1920 x 1080 at 96 pixels per inch.
struct Venster {
    // opServer is the file list the server will report.
    explicit Venster(TGebruiksmodus modus, QStringList opServer = {}) {
        server.namen = std::move(opServer);
        SchermFeiten scherm;
        scherm.breedte = 1920;
        scherm.hoogte = 1080;
        scherm.monitoren = {{true, 96}};
        // qFatal is used because a constructor cannot return a QVERIFY failure.
        if (!FormCreate(e, dlg, scherm)) qFatal("scherm afgewezen");
        // An earlier start left the template, so start-up asks no question.
        QDir().mkpath(werk.filePath("TOERNOOIEN"));
        QFile sjabloon(werk.filePath("TOERNOOIEN/DeelnemerslijstSjabloon.csv"));
        if (!sjabloon.open(QIODevice::WriteOnly)) qFatal("geen sjabloon");
        sjabloon.close();
        venster = std::make_unique<HoofdVenster>(e, dlg, server);
        // The start screen is skipped by returning the chosen mode at once.
        venster->setStartscherm([modus] { return std::optional(modus); });
        venster->show();
        // FormActivate needs the work folder with the template already in place.
        if (!venster->FormActivate(werk.path())) qFatal("start afgebroken");
    }
    // Members are destroyed in reverse order, so the window, which was built from e, dlg and
    // server, goes before them and before the work folder.
    QTemporaryDir werk;
    EventGegevens e;
    ScriptDialogen dlg;
    LijstServer server;
    std::unique_ptr<HoofdVenster> venster;
};

// A checked item gets a trailing "+", so check states can be compared as text.
QStringList Items(const QListWidget* lijst) {
    QStringList items;
    for (int i = 0; i < lijst->count(); ++i)
        items << lijst->item(i)->text() + (lijst->item(i)->checkState() == Qt::Checked ? "+" : "");
    return items;
}

} // namespace

class TestPublishPanelen : public QObject {
    Q_OBJECT

private slots:
    void litePaneel() {
        // The file list shows an "Alle bestanden" entry first, then only the .smw files in sorted
        // order; index.html is left out.
        Venster v(TGebruiksmodus::LITE, {"3B.smw", "index.html", "3A.smw", "GR3.smw"});
        UploadPaneel* p = v.venster->pUpload();
        QVERIFY(p->isVisible());
        QListWidget* lijst = p->clbUploadBestanden();
        QCOMPARE(Items(lijst), (QStringList{"Alle bestanden", "3A.smw", "3B.smw", "GR3.smw"}));
        QCOMPARE(p->mUploadBestandsmap()->toPlainText(), QStringLiteral("Bestandsmap"));

        // Checking "Alle bestanden" checks every file.
        lijst->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(Items(lijst), (QStringList{"Alle bestanden+", "3A.smw+", "3B.smw+", "GR3.smw+"}));
        // Unchecking one file leaves "Alle bestanden" still checked.
        lijst->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(Items(lijst), (QStringList{"Alle bestanden+", "3A.smw+", "3B.smw", "GR3.smw+"}));

        // A click on the folder's label opens the folder choice at the Event's folder.
        QTemporaryDir map;
        v.dlg.bestanden.enqueue(map.path());
        // The click on the label must open exactly one folder choice.
        QTest::mouseClick(p->lUploadBestandsmap(), Qt::LeftButton);
        QCOMPARE(v.dlg.keuzes.size(), 1);
        QCOMPARE(v.dlg.keuzes[0].map, v.e.BestandsDir);
        QCOMPARE(p->mUploadBestandsmap()->toPlainText(), map.path());

        // Only the checked files are downloaded, each into the chosen folder under its own name.
        p->bUploadDownloaden()->click();
        QCOMPARE(v.server.gedownload, (QStringList{"3A.smw -> " + QDir(map.path()).filePath("3A.smw"),
                                                   "GR3.smw -> " + QDir(map.path()).filePath("GR3.smw")}));
        QCOMPARE(v.dlg.meldingen.last(), QStringLiteral("Downloaden van bestand(en) geslaagd."));
    }

    // A second click or the close button during a transfer does nothing: the transfer's connection
    // is still in use.
    void tijdensOverdrachtGeenTweedeOpdracht() {
        Venster v(TGebruiksmodus::LITE, {"3A.smw", "3B.smw"});
        UploadPaneel* p = v.venster->pUpload();
        QTemporaryDir map;
        v.dlg.bestanden.enqueue(map.path());
        QTest::mouseClick(p->lUploadBestandsmap(), Qt::LeftButton);
        // Item 1 is 3A.smw, since item 0 is "Alle bestanden".
        p->clbUploadBestanden()->item(1)->setCheckState(Qt::Checked);
        bool gesloten = true;
        // The hook runs during the first download and tries a second download and a window close.
        v.server.tijdensOverdracht = [&] {
            p->bUploadDownloaden()->click();
            gesloten = v.venster->close();
        };
        // Messages are counted from here, so the check below sees only those of this download.
        const qsizetype eerder = v.dlg.meldingen.size();
        p->bUploadDownloaden()->click();
        // Only one download took place, so the second click had no effect.
        QCOMPARE(v.server.gedownload, QStringList{"3A.smw -> " + QDir(map.path()).filePath("3A.smw")});
        QCOMPARE(v.dlg.meldingen.mid(eerder), QStringList{"Downloaden van bestand(en) geslaagd."});
        // The close during the transfer was refused and the window stays open.
        QVERIFY(!gesloten);
        QVERIFY(v.venster->isVisible());
    }

    void websitePaneel() {
        Venster v(TGebruiksmodus::FULL);
        // MaakWebsiteEvent with argument 1 builds the Event the website is made from.
        MaakWebsiteEvent(v.e, 1);
        v.e.ZetWebsitemapLokaal();
        // Set before opening the panel, which reads it.
        v.e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.nl/QT678/WEBSITE/");
        v.venster->findChild<QAction*>("MenuWebsite")->trigger();
        WebsitePaneel* p = v.venster->pWebsite();
        QVERIFY(p->isVisible());
        // The local folder field starts at the Event folder's WEBSITE subfolder.
        QCOMPARE(p->eWebsiteLokaal()->text(), QDir(v.e.BestandsDir).filePath("WEBSITE"));
        QCOMPARE(p->bWebsiteOpslaan()->toolTip(), QStringLiteral("Lokaal opslaan"));
        QCOMPARE(p->bWebsiteUpload()->toolTip(), QStringLiteral("Uploaden"));
        // The menu frame shows the names as typed; a menu link opens its page below it.
        QVERIFY(p->menuFrame()->isVisible());
        const QString menu = p->menuFrame()->toPlainText();
        // The plain text keeps "<b>" and "&" as characters, so names are shown as typed and not
        // read as markup.
        QVERIFY2(menu.startsWith(QStringLiteral("Schoolschaak <b>Utrecht</b> & Zeist ë")),
                 qPrintable(menu + v.dlg.meldingen.join(u'|')));
        QVERIFY(menu.contains(QStringLiteral("Alle scholen")));
        // Emitting anchorClicked acts like a click on the menu link, and the page loads into the
        // content frame.
        emit p->menuFrame()->anchorClicked(QUrl(QStringLiteral("Individueel_klassement_3A.html")));
        const QString pagina = p->inhoudFrame()->toPlainText();
        // The page text keeps the names' markup characters and accented letters as well.
        QVERIFY2(pagina.contains(QStringLiteral("Individueel klassement Toernooi 3A na ronde 2")),
                 qPrintable(pagina));
        QVERIFY(pagina.contains(QStringLiteral("<b>Jan</b> & Piet")));
        QVERIFY(pagina.contains(QStringLiteral("Noë de Vries")));

        // The typed folder is what the local "Go!" writes to.
        QTemporaryDir ander;
        p->eWebsiteLokaal()->setFocus();
        QTest::keyClicks(p->eWebsiteLokaal(), QStringLiteral("x"));
        // The field ends with only the typed path, after a keystroke and a clear.
        p->eWebsiteLokaal()->clear();
        QTest::keyClicks(p->eWebsiteLokaal(), ander.filePath("SITE"));
        // Saving writes into the typed folder, creating SITE with an index.html in it.
        p->bWebsiteOpslaan()->click();
        QCOMPARE(v.dlg.meldingen.last(), QStringLiteral("Websitebestanden lokaal opgeslagen"));
        QVERIFY(QFile::exists(ander.filePath("SITE/index.html")));

        // OK hides the website panel.
        p->bWebsiteOK()->click();
        QVERIFY(!p->isVisible());
    }
};

TERVALINDO_TEST(TestPublishPanelen)
#include "tst_publishpanelen.moc"
