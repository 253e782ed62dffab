#include "EventGegevens.h"
#include "ScriptDialogen.h"
#include "TestMain.h"
#include "WebsiteBestanden.h"
#include "WebsiteEvent.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The generated pages as a reader sees them: headless Chromium opens them from disk and its DOM
// gives the text on screen, so an encoding the browser misreads or markup that slips through shows.

namespace {

// The DOM Chromium builds for a local file, or an empty text with a test failure. Every request
// that is not for a file is refused, so the browser never reaches the network.
QString ChromiumDom(const QString& pad) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        QTest::qFail("chromium is niet geinstalleerd (scripts/setup)", __FILE__, __LINE__);
        return {};
    }
    QTemporaryDir profiel;
    QProcess proces;
    proces.start(chromium,
                 {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-extensions",
                  "--disable-sync", "--disable-background-networking", "--disable-component-update",
                  "--host-resolver-rules=MAP * ~NOTFOUND", "--proxy-server=127.0.0.1:9",
                  "--user-data-dir=" + profiel.path(), "--dump-dom", QUrl::fromLocalFile(pad).toString()});
    if (!proces.waitForFinished(90000)) {
        proces.kill();
        proces.waitForFinished(5000);
        QTest::qFail("chromium gaf binnen 90 seconden geen DOM", __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// The text of serialized DOM without its tags; a serialized text node escapes its own "<", so every
// "<" left is a tag.
QString Zichtbaar(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.replace(QChar(0xA0), u' ').simplified();
}

// The heading and every table row as shown, the cells of a row joined by " | ".
QStringList Tekst(const QString& dom) {
    QStringList regels;
    const QRegularExpression kop(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (const auto& m : kop.globalMatch(dom))
        regels << Zichtbaar(m.captured(1));
    const QRegularExpression rij(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cel(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (const auto& r : rij.globalMatch(dom)) {
        QStringList cellen;
        for (const auto& c : cel.globalMatch(r.captured(1)))
            cellen << Zichtbaar(c.captured(1));
        regels << cellen.join(QStringLiteral(" | "));
    }
    return regels;
}

} // namespace

class TestWebsiteBrowser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        EventGegevens e;
        MaakWebsiteEvent(e, 3);
        ScriptDialogen dlg;
        QVERIFY(site_.isValid());
        QVERIFY(MaakWebsiteBestanden(e, dlg, site_.path()));
        QCOMPARE(dlg.meldingen, QStringList());
    }

    void framesetToontMenuEnInhoud() {
        const QString dom = ChromiumDom(site_.filePath(QStringLiteral("index.html")));
        if (QTest::currentTestFailed()) return;
        const QRegularExpression frame(QStringLiteral(R"x(<frame name="([^"]*)" src="([^"]*)")x"));
        QStringList frames;
        for (const auto& m : frame.globalMatch(dom))
            frames << m.captured(1) + u'=' + m.captured(2);
        QCOMPARE(frames, (QStringList{"FrameMenu=FrameMenu.html", "FrameInhoud=FrameInhoud.html"}));
        QVERIFY2(dom.contains(QStringLiteral("<frameset rows=\"85,600\">")), qPrintable(dom));
        QVERIFY2(!dom.contains(QStringLiteral("<body")), qPrintable(dom));
    }

    void paginas_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QStringList>("tekst");
        QTest::newRow("menu") << "FrameMenu.html"
                              << QStringList{"Schoolschaak <b>Utrecht</b> & Zeist ë",
                                             "Teamklassement per categorie: | Groot | Middel | Klein",
                                             "Individueel klassement per toernooi: | 3A | GR3"};
        QTest::newRow("categorie") << "Teamklassement_Klein.html"
                                   << QStringList{"Teamklassement Klein na ronde 2",
                                                  "NR. | CAT | SCHOOL | SPELERS | PUNTEN",
                                                  "1 | K | Sint-Jozef & Co | 2 | 3"};
        QTest::newRow("groep") << "Individueel_klassement_3A.html"
                               << QStringList{"Individueel klassement Toernooi 3A na ronde 2",
                                              "NR | NAAM | M/V | SCHOOL | SCORE | PUNTEN",
                                              "1 | Noë de Vries | M | De Regenboog | 1,5 | 9",
                                              "2 | <b>Jan</b> & Piet | M | Sint-Jozef & Co | 0,5 | 3"};
    }
    void paginas() {
        QFETCH(QString, pagina);
        const QString dom = ChromiumDom(site_.filePath(pagina));
        if (QTest::currentTestFailed()) return;
        QTEST(Tekst(dom), "tekst");
        // Typed markup stays text: the browser made no element of it.
        QVERIFY2(!dom.contains(QStringLiteral("<b>Jan")) && !dom.contains(QStringLiteral("<b>Utrecht")),
                 qPrintable(dom));
    }

private:
    QTemporaryDir site_;
};

TERVALINDO_TEST(TestWebsiteBrowser)
#include "tst_websitebrowser.moc"
