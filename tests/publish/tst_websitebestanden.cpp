/*
 * Checks website generation for a test event: it writes the stylesheet, frameset and frame pages
 * into a temporary folder and compares them line by line or byte for byte with expected text. Each
 * test builds an EventGegevens with MaakWebsiteEvent, passes it with a ScriptDialogen that records
 * messages to the code under test, then reads back the files, returned flags and recorded
 * messages. Further tests cover HTML escaping, page file names, local folder and URL validation,
 * and the website panel's menu and save handlers.
 */
#include "EventGegevens.h"
#include "Kolommen.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "WebsiteBestanden.h"
#include "WebsiteEvent.h"
#include "WebsiteMappen.h"
#include "WebsitePaneelOpdrachten.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Reads a generated file as bytes and splits it into lines, so a mismatch shows as a differing
// line rather than one long byte dump.
QStringList Regels(const QString& pad) {
    return RegelsUitBytes(LeesBestand(pad));
}

} // namespace

class TestWebsiteBestanden : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the generated file name and the expected file under TESTDATA_DIR/website. The
    // menu uses the one-category expected file because the event is built with MaakWebsiteEvent(e,
    // 1).
    void vasteBestanden_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("golden");
        QTest::newRow("stijlblad") << "StijlenVoorTervalindo.css"
                                   << "StijlenVoorTervalindo.css";
        QTest::newRow("frameset") << "index.html"
                                  << "index.html";
        QTest::newRow("lege inhoud") << "FrameInhoud.html"
                                     << "FrameInhoud.html";
        QTest::newRow("menu") << "FrameMenu.html"
                              << "FrameMenu_een_categorie.html";
    }
    // The comparison is on raw bytes, so encoding and line endings must match the expected file
    // exactly, not just the visible text.
    void vasteBestanden() {
        QFETCH(QString, naam);
        QFETCH(QString, golden);
        EventGegevens e;
        MaakWebsiteEvent(e, 1);
        ScriptDialogen dlg;
        QTemporaryDir map;
        QVERIFY(MaakWebsiteBestanden(e, dlg, map.path()));
        QCOMPARE(LeesBestand(QDir(map.path()).filePath(naam)),
                 LeesBestand(QStringLiteral(TESTDATA_DIR "/website/") + golden));
    }

    void eenCategorie() {
        EventGegevens e;
        MaakWebsiteEvent(e, 1);
        ScriptDialogen dlg;
        QTemporaryDir map;
        // A file of the user's own is placed in the folder first; the listing below proves
        // generation leaves it in place and reports nothing about it.
        QVERIFY(QFile(map.filePath(QStringLiteral("eigen.txt"))).open(QIODevice::WriteOnly));
        QVERIFY(MaakWebsiteBestanden(e, dlg, map.path()));
        QCOMPARE(dlg.meldingen, QStringList());
        // QDir::Name without IgnoreCase sorts case-sensitively, so the capitalised page names come
        // before eigen.txt and index.html.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"FrameInhoud.html", "FrameMenu.html", "Individueel_klassement_3A.html",
                              "Individueel_klassement_GR3.html", "StijlenVoorTervalindo.css",
                              "Teamklassement_Alle scholen.html", "eigen.txt", "index.html"}));
        // Best players: De Regenboog 9 + 12 = 21, Sint-Jozef 3 + 0 = 3; no category column.
        QCOMPARE(Regels(map.filePath(QStringLiteral("Teamklassement_Alle scholen.html"))),
                 (QStringList{
                     "<HTML><HEAD><TITLE>Teamklassement_Alle scholen</TITLE>",
                     R"(<META http-equiv="Content-Type" content="text/html; charset=windows-1252">)",
                     R"(<LINK rel="stylesheet" type="text/css" href="StijlenVoorTervalindo.css">)",
                     "</HEAD>",
                     R"(<BODY bgcolor="yellow" marginwidth="10" marginheight="10">)",
                     "<H1>Teamklassement Alle scholen na ronde 2</H1>",
                     R"(<TABLE bgcolor="white" border=1>)",
                     R"(<TR height="15"><TD><B>&nbsp;NR.&nbsp;</B></TD><TD><B>&nbsp;SCHOOL&nbsp;</B></TD>)"
                     R"(<TD><B>&nbsp;SPELERS&nbsp;</B></TD><TD><B>&nbsp;PUNTEN&nbsp;</B></TD></TR>)",
                     "<TR><TD>&nbsp;1</TD><TD>&nbsp;De "
                     "Regenboog&nbsp;</TD><TD>&nbsp;2&nbsp;</TD><TD>&nbsp;21&nbsp;</TD></TR>",
                     "<TR><TD>&nbsp;2</TD><TD>&nbsp;Sint-Jozef &amp; "
                     "Co&nbsp;</TD><TD>&nbsp;2&nbsp;</TD><TD>&nbsp;3&nbsp;</TD></TR>",
                     "</TABLE>",
                     "</BODY></HTML>",
                 }));
        // Ranked by score; the hostile name shows as typed, the ë as the byte EB.
        const QByteArray individueel = LeesBestand(map.filePath(QStringLiteral("Individueel_klassement_3A.html")));
        // The expected page goes straight from the LINK line to BODY with no separate closing HEAD
        // line; the comparison is exact, so any added line must be added here too. Scores use a
        // decimal comma, as in 1,5.
        QCOMPARE(
            RegelsUitBytes(individueel),
            (QStringList{
                "<HTML><HEAD><TITLE>Individueel_klassement_3A</TITLE>",
                R"(<META http-equiv="Content-Type" content="text/html; charset=windows-1252">)",
                R"(<LINK rel="stylesheet" type="text/css" href="StijlenVoorTervalindo.css">)",
                R"(<BODY bgcolor="yellow" marginwidth="10" marginheight="10">)",
                "<H1>Individueel klassement Toernooi 3A na ronde 2</H1>",
                R"(<TABLE bgcolor="white" border=1>)",
                "<TR><TD><B>&nbsp;NR</B></TD><TD><B>&nbsp;NAAM</B></TD><TD><B>&nbsp;M/V</B></TD><TD><B>&nbsp;"
                "SCHOOL</B></TD><TD width=70><B>&nbsp;SCORE</B></TD><TD "
                "width=80><B>&nbsp;PUNTEN</B></TD></TR>",
                "<TR><TD>&nbsp;1</TD><TD>&nbsp;Noë de Vries&nbsp;</TD><TD>&nbsp;M</TD><TD>&nbsp;De "
                "Regenboog&nbsp;</TD><TD>&nbsp;1,5</TD><TD>&nbsp;9</TD></TR>",
                "<TR><TD>&nbsp;2</TD><TD>&nbsp;&lt;b&gt;Jan&lt;/b&gt; &amp; Piet&nbsp;</TD><TD>&nbsp;M</TD>"
                "<TD>&nbsp;Sint-Jozef &amp; Co&nbsp;</TD><TD>&nbsp;0,5</TD><TD>&nbsp;3</TD></TR>",
                "</TABLE>",
                "</BODY></HTML>",
            }));
        // Checked on the raw bytes because the line comparison above works on decoded text and
        // would not show which byte encodes the ë.
        QVERIFY(individueel.contains("No\xeb de Vries"));
        // The typed tag must appear only escaped, never as literal markup anywhere in the file.
        QVERIFY(!individueel.contains("<b>"));
    }

    // Three categories: one page per name, each with the schools whose category cell is its abbreviation.
    void drieCategorieen() {
        // Three categories make the menu gain one link per category and give one team page per
        // category name.
        EventGegevens e;
        MaakWebsiteEvent(e, 3);
        ScriptDialogen dlg;
        QTemporaryDir map;
        QVERIFY(MaakWebsiteBestanden(e, dlg, map.path()));
        const QStringList menu = Regels(map.filePath(QStringLiteral("FrameMenu.html")));
        QCOMPARE(
            menu.mid(6, 5),
            (QStringList{
                R"(<TR><TD width="350">Teamklassement per categorie:</TD>)",
                R"(<TD Colspan=1>&nbsp;<A HREF="Teamklassement_Groot.html" target="FrameInhoud">Groot</A>&nbsp;</TD>)",
                R"(<TD Colspan=1>&nbsp;<A HREF="Teamklassement_Middel.html" target="FrameInhoud">Middel</A>&nbsp;</TD>)",
                R"(<TD Colspan=1>&nbsp;<A HREF="Teamklassement_Klein.html" target="FrameInhoud">Klein</A>&nbsp;</TD>)",
                "</TR>",
            }));
        // Drops the seven leading lines (HTML head through the TABLE tag) and the two trailing
        // lines (TABLE and BODY close), leaving the header row plus one line per school. For the
        // twelve-line one-category team page that is mid(7, 3): the header and two schools.
        const auto rijen = [&](const QString& naam) {
            const QStringList r = Regels(map.filePath(QStringLiteral("Teamklassement_") + naam + ".html"));
            return r.mid(7, r.size() - 9);
        };
        QCOMPARE(
            rijen(QStringLiteral("Groot")),
            (QStringList{R"(<TR height="15"><TD><B>&nbsp;NR.&nbsp;</B></TD><TD><B>&nbsp;CAT&nbsp;</B></TD>)"
                         R"(<TD><B>&nbsp;SCHOOL&nbsp;</B></TD><TD><B>&nbsp;SPELERS&nbsp;</B></TD>)"
                         R"(<TD><B>&nbsp;PUNTEN&nbsp;</B></TD></TR>)",
                         "<TR><TD>&nbsp;1</TD><TD>&nbsp;G&nbsp;</TD><TD>&nbsp;De Regenboog&nbsp;</TD>"
                         "<TD>&nbsp;2&nbsp;</TD><TD>&nbsp;21&nbsp;</TD></TR>"}));
        // Only the header row: no school of the test event is in this category.
        QCOMPARE(rijen(QStringLiteral("Middel")).size(), 1);
        // Header plus one school.
        QCOMPARE(rijen(QStringLiteral("Klein")).size(), 2);
    }

    // A category or tournament name can never put a file outside the website folder.
    void bestandsnamenBlijvenInDeMap_data() {
        // The second column is the file name TeampaginaNaam must return for the category name in
        // the first.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bestand");
        // Each slash becomes an underscore while the dots stay, so "../../x" yields one flat name
        // inside the folder.
        QTest::newRow("map omhoog") << "../../x"
                                    << "Teamklassement_.._.._x.html";
        // A blank is kept as it is in the file name.
        QTest::newRow("met blanco") << "Alle scholen"
                                    << "Teamklassement_Alle scholen.html";
    }
    void bestandsnamenBlijvenInDeMap() {
        QFETCH(QString, naam);
        // QTEST compares with the current row's "bestand" column.
        QTEST(TeampaginaNaam(naam), "bestand");
    }

    void vijandigeNamenInHetMenu() {
        EventGegevens e;
        MaakWebsiteEvent(e, 1);
        // Gives a tournament an abbreviation that would break out of an attribute if written
        // unescaped.
        e.Toernooien[2].Afk = QStringLiteral("\"><script>");
        ScriptDialogen dlg;
        QTemporaryDir map;
        QVERIFY(MaakWebsiteBestanden(e, dlg, map.path()));
        QCOMPARE(Regels(map.filePath(QStringLiteral("FrameMenu.html")))[11],
                 QStringLiteral(
                     R"(<TD width="40">&nbsp;<A HREF="Individueel_klassement_&quot;&gt;&lt;script&gt;.html" )"
                     R"(target="FrameInhoud">&quot;&gt;&lt;script&gt;</A>&nbsp;</TD>)"));
        // The file on disk keeps the raw abbreviation; escaping applies only to the HTML text that
        // refers to it.
        QVERIFY(QFile::exists(map.filePath(QStringLiteral("Individueel_klassement_\"><script>.html"))));
    }

    void htmlTekst_data() {
        // Each row pairs input text with the HTML that HtmlTekst must produce.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("html");
        QTest::newRow("markup") << "<b>Jan</b> & Piet"
                                << "&lt;b&gt;Jan&lt;/b&gt; &amp; Piet";
        // The single quote stays as is; only the double quote becomes an entity.
        QTest::newRow("aanhalingstekens") << "O'Neil \"Bob\""
                                          << "O'Neil &quot;Bob&quot;";
        // Characters that windows-1252 can hold are left as characters; the file encoding takes
        // care of them.
        QTest::newRow("windows-1252") << "Noë Çelik €"
                                      << "Noë Çelik €";
        // Ł is code point 321, outside windows-1252, so it is written as the numeric reference
        // &#321;.
        QTest::newRow("buiten windows-1252") << "Łukasz"
                                             << "&#321;ukasz";
        // A literal question mark passes through unchanged.
        QTest::newRow("vraagteken") << "Wie?"
                                    << "Wie?";
    }
    void htmlTekst() {
        QFETCH(QString, tekst);
        QTEST(HtmlTekst(tekst), "html");
    }

    void onschrijfbareMapStopt() {
        EventGegevens e;
        MaakWebsiteEvent(e, 1);
        ScriptDialogen dlg;
        QTemporaryDir map;
        // A path under the temporary folder that was never created.
        const QString weg = map.filePath(QStringLiteral("bestaat-niet"));
        // Generation returns false when the folder is missing.
        QVERIFY(!MaakWebsiteBestanden(e, dlg, weg));
        // Exactly one message is recorded, naming the stylesheet, so generation stops at that
        // first failed file rather than trying the rest.
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij aanmaken van bestand " +
                                            QDir(weg).filePath("StijlenVoorTervalindo.css")});
    }

    void lokaleMap_data() {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<QString>("melding");
        // %1 stands for the temporary folder path. A trailing slash or backslash is stripped from
        // the stored folder.
        QTest::newRow("afsluitend scheidingsteken") << "%1/WEBSITE/"
                                                    << "%1/WEBSITE" << true << "";
        QTest::newRow("backslash") << "%1/WEBSITE\\"
                                   << "%1/WEBSITE" << true << "";
        // Two missing levels are refused: the folder b cannot be made while a does not exist.
        QTest::newRow("twee niveaus") << "%1/a/b"
                                      << "%1/a/b" << false << "Kan map %1/a/b niet aanmaken";
        // An empty field gives its own message and an empty folder.
        QTest::newRow("leeg") << ""
                              << "" << false << "Geen lokale map ingevuld";
    }
    void lokaleMap() {
        QFETCH(QString, veld);
        QFETCH(QString, map);
        QFETCH(bool, gelukt);
        QFETCH(QString, melding);
        QTemporaryDir tmp;
        EventGegevens e;
        ScriptDialogen dlg;
        // arg is applied only when the text holds a placeholder; calling it on the empty row would
        // produce a Qt warning and leave the text as is.
        e.weergave.eWebsiteLokaal = veld.contains(u'%') ? veld.arg(tmp.path()) : veld;
        const QString verwacht = map.contains(u'%') ? map.arg(tmp.path()) : map;
        QCOMPARE(CorrigeerLokaleMap(e, dlg), gelukt);
        QCOMPARE(e.WebsitemapLokaal, verwacht);
        // The isEmpty check is needed because QDir with an empty path means the current directory,
        // which exists.
        QCOMPARE(QDir(verwacht).exists() && !verwacht.isEmpty(), gelukt);
        // The expected message is filled with the temporary path too, since it names the folder
        // that could not be made.
        QCOMPARE(dlg.meldingen, melding.isEmpty() ? QStringList() : QStringList{melding.arg(tmp.path())});
    }

    void websitemap_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<QString>("serverMap");
        QTest::newRow("beginwaarde") << "www.schaakclub.nl/QT678/WEBSITE/" << true
                                     << "httpdocs/QT678/WEBSITE";
        // The https scheme is accepted and removed; a URL with only the host gives plain httpdocs.
        QTest::newRow("met https") << "https://www.schaakclub.nl/" << true << "httpdocs";
        // Rejected rows leave WebsiteURL at the value set before, "oud", so a bad entry never
        // overwrites a good one.
        QTest::newRow("geen .nl") << "www.schaakclub.be/QT678/" << false << "oud";
        QTest::newRow("hoofdletters") << "WWW.SCHAAKCLUB.NL" << false << "oud";
        QTest::newRow("leeg") << "" << false << "oud";
    }
    void websitemap() {
        QFETCH(QString, url);
        QFETCH(bool, gelukt);
        EventGegevens e;
        ScriptDialogen dlg;
        e.WebsiteURL = QStringLiteral("oud");
        e.weergave.eWebsiteURL = url;
        // Returns whether the URL was accepted; on rejection one "Geen geldige URL" message is
        // recorded.
        QCOMPARE(CorrigeerWebsitemap(e, dlg), gelukt);
        QTEST(e.WebsiteURL, "serverMap");
        QCOMPARE(dlg.meldingen, gelukt ? QStringList() : QStringList{"Geen geldige URL"});
    }

    void websitePaneel() {
        EventGegevens e;
        MaakWebsiteEvent(e, 1);
        ScriptDialogen dlg;
        QTemporaryDir tmp;
        // The local folder WEBSITE does not exist yet; opening the panel has to create it.
        e.weergave.eWebsiteLokaal = tmp.filePath(QStringLiteral("WEBSITE"));
        e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.nl/QT678/WEBSITE/");
        // The help panel starts open to show that opening the website panel closes it.
        e.weergave.panelen.sbHelp = true;
        // The first click opens the panel and generates the site at once: afterwards the wait flag
        // is clear, the browser page points at index.html and the log shows the step.
        MenuWebsiteClick(e, dlg);
        QVERIFY(e.weergave.panelen.pWebsite);
        QVERIFY(!e.weergave.panelen.sbHelp);
        QVERIFY(!e.weergave.mWebsiteGeduld);
        QCOMPARE(e.weergave.WebBrowserPagina, tmp.filePath(QStringLiteral("WEBSITE/index.html")));
        QCOMPARE(e.weergave.mWebsiteLogboek, QStringLiteral("Websitebestanden maken........."));
        QVERIFY(QFile::exists(tmp.filePath(QStringLiteral("WEBSITE/Individueel_klassement_GR3.html"))));
        // A second click on the same menu item closes the panel.
        MenuWebsiteClick(e, dlg);
        QVERIFY(!e.weergave.panelen.pWebsite);
        QCOMPARE(dlg.meldingen, QStringList());

        // The local "Go!" writes into the folder typed, whatever the URL field says.
        e.weergave.eWebsiteLokaal = tmp.filePath(QStringLiteral("ANDER"));
        // The URL field is invalid on purpose: the local save does not validate it.
        e.weergave.eWebsiteURL = QStringLiteral("geen url");
        bWebsiteOpslaanClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Websitebestanden lokaal opgeslagen"});
        // The folder typed is taken over as the local folder and filled with the site.
        QCOMPARE(e.WebsitemapLokaal, tmp.filePath(QStringLiteral("ANDER")));
        QVERIFY(QFile::exists(tmp.filePath(QStringLiteral("ANDER/index.html"))));
    }

    void websitePaneelZonderDeelnemersOfUrl() {
        EventGegevens e;
        // EventAanmaken gives an event without participants.
        EventAanmaken(e);
        ScriptDialogen dlg;
        QTemporaryDir tmp;
        e.weergave.eWebsiteLokaal = tmp.filePath(QStringLiteral("WEBSITE"));
        // The panel still opens, but only the no-participants message is shown and no folder is
        // made.
        MenuWebsiteClick(e, dlg);
        QVERIFY(e.weergave.panelen.pWebsite);
        QCOMPARE(dlg.meldingen,
                 QStringList{"Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) "
                             "inlezen en/of Deelnemerslijst importeren"});
        QVERIFY(!QDir(tmp.filePath(QStringLiteral("WEBSITE"))).exists());

        // Now with participants, but a .com URL, which is not accepted.
        MaakWebsiteEvent(e, 1);
        e.weergave.eWebsiteLokaal = tmp.filePath(QStringLiteral("WEBSITE"));
        e.weergave.eWebsiteURL = QStringLiteral("www.schaakclub.com");
        dlg.meldingen.clear();
        // The panel flag is reset so the click opens the panel again instead of closing it.
        e.weergave.panelen.pWebsite = false;
        MenuWebsiteClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Geen geldige URL"});
        // The URL check comes before writing: no file appears in the folder and no browser page is
        // set.
        QCOMPARE(QDir(tmp.filePath(QStringLiteral("WEBSITE"))).entryList(QDir::Files), QStringList());
        QCOMPARE(e.weergave.WebBrowserPagina, QString());
    }
};

TERVALINDO_TEST(TestWebsiteBestanden)
#include "tst_websitebestanden.moc"
