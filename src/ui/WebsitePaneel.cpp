/*
 * Builds the website panel, writes what the user types in its two fields straight into
 * e_.weergave, and in verversen shows weergave's fields, wait notice, log and page. The site is
 * shown by loading FrameMenu.html and FrameInhoud.html from the folder of WebBrowserPagina into
 * the two text browsers; getoond_ holds the page last loaded, so the frames load again only when
 * that page changes. Links never navigate by themselves: linkGevolgd loads the linked file from
 * the site's folder into the lower frame.
 */
#include "WebsitePaneel.h"

#include "EventGegevens.h"
#include "Paneelopmaak.h"
#include "TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

WebsitePaneel::WebsitePaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), lTitel_(new QLabel(QStringLiteral("Website"), this)),
      lLokaal_(new QLabel(QStringLiteral("Lokaal:"), this)), eLokaal_(new QLineEdit(this)),
      bOpslaan_(new QPushButton(QStringLiteral("Go!"), this)),
      lURL_(new QLabel(QStringLiteral("URL:"), this)), eURL_(new QLineEdit(this)),
      bUpload_(new QPushButton(QStringLiteral("Go!"), this)),
      bOK_(new QPushButton(QStringLiteral("X"), this)),
      mWebsiteGeduld_(new QLabel(QStringLiteral("\n\nEven geduld a.u.b......."), this)),
      mWebsiteLogboek_(new QPlainTextEdit(this)), menu_(new QTextBrowser(this)),
      inhoud_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("pWebsite"));
    setAutoFillBackground(true);
    Vet(lTitel_);
    eLokaal_->setObjectName(QStringLiteral("eWebsiteLokaal"));
    eURL_->setObjectName(QStringLiteral("eWebsiteURL"));
    bOpslaan_->setObjectName(QStringLiteral("bWebsiteOpslaan"));
    bOpslaan_->setToolTip(QStringLiteral("Lokaal opslaan"));
    bUpload_->setObjectName(QStringLiteral("bWebsiteUpload"));
    bUpload_->setToolTip(QStringLiteral("Uploaden"));
    bOK_->setObjectName(QStringLiteral("bWebsiteOK"));
    mWebsiteGeduld_->setObjectName(QStringLiteral("mWebsiteGeduld"));
    mWebsiteGeduld_->setAutoFillBackground(true);
    mWebsiteLogboek_->setObjectName(QStringLiteral("mWebsiteLogboek"));
    mWebsiteLogboek_->setReadOnly(true);
    mWebsiteLogboek_->hide();
    menu_->setObjectName(QStringLiteral("FrameMenu"));
    inhoud_->setObjectName(QStringLiteral("FrameInhoud"));
    // With link opening off, a click only emits anchorClicked, and linkGevolgd decides what loads.
    for (QTextBrowser* frame : {menu_, inhoud_})
        frame->setOpenLinks(false);

    connect(eLokaal_, &QLineEdit::textEdited, this,
            [this](const QString& t) { e_.weergave.eWebsiteLokaal = t; });
    connect(eURL_, &QLineEdit::textEdited, this, [this](const QString& t) { e_.weergave.eWebsiteURL = t; });
    connect(bOpslaan_, &QPushButton::clicked, this, &WebsitePaneel::bWebsiteOpslaanClick);
    connect(bUpload_, &QPushButton::clicked, this, &WebsitePaneel::bWebsiteUploadClick);
    connect(bOK_, &QPushButton::clicked, this, &WebsitePaneel::bWebsiteOKClick);
    connect(menu_, &QTextBrowser::anchorClicked, this, &WebsitePaneel::linkGevolgd);
    connect(inhoud_, &QTextBrowser::anchorClicked, this, &WebsitePaneel::linkGevolgd);
}

void WebsitePaneel::toon(QTextBrowser* frame, const QString& pad) {
    QFile bestand(pad);
    // A page that cannot be opened shows as an empty frame.
    QString html = bestand.open(QIODevice::ReadOnly) ? VanWindows1252(bestand.readAll()) : QString();
    // Most pages never close their head; Qt's reader would then take the whole page for the head.
    const qsizetype body = html.indexOf(QStringLiteral("<BODY"), 0, Qt::CaseInsensitive);
    // Cut only when something precedes the body: not found (−1) keeps the whole text, and position
    // 0 already starts there.
    if (body > 0) html = html.mid(body);
    // Relative images and links in the page resolve against its own folder.
    frame->setSearchPaths({QFileInfo(pad).absolutePath()});
    frame->setHtml(html);
}

void WebsitePaneel::linkGevolgd(const QUrl& link) {
    // Only pages of the site itself, by their file name in the site's folder.
    const QString naam = QFileInfo(link.path()).fileName();
    // Before any page is shown, or for a link without a file name, nothing loads.
    if (getoond_.isEmpty() || naam.isEmpty()) return;
    toon(inhoud_, QDir(QFileInfo(getoond_).absolutePath()).filePath(naam));
}

void WebsitePaneel::verversen() {
    const Weergave& w = e_.weergave;
    // A field the user is typing in is left as it stands.
    if (!eLokaal_->hasFocus() && eLokaal_->text() != w.eWebsiteLokaal) eLokaal_->setText(w.eWebsiteLokaal);
    if (!eURL_->hasFocus() && eURL_->text() != w.eWebsiteURL) eURL_->setText(w.eWebsiteURL);
    mWebsiteGeduld_->setVisible(w.mWebsiteGeduld);
    if (mWebsiteLogboek_->toPlainText() != w.mWebsiteLogboek)
        mWebsiteLogboek_->setPlainText(w.mWebsiteLogboek);

    const bool zichtbaar = !w.WebBrowserPagina.isEmpty();
    if (zichtbaar && w.WebBrowserPagina != getoond_) {
        // The frameset's two frames: the menu, and the empty content page until a link is chosen.
        const QDir map = QFileInfo(w.WebBrowserPagina).absoluteDir();
        toon(menu_, map.filePath(QStringLiteral("FrameMenu.html")));
        toon(inhoud_, map.filePath(QStringLiteral("FrameInhoud.html")));
    }
    // Stored even when empty, so a page cleared and then set again loads afresh.
    getoond_ = w.WebBrowserPagina;
    menu_->setVisible(zichtbaar);
    inhoud_->setVisible(zichtbaar);
}

void WebsitePaneel::resizeEvent(QResizeEvent* gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    const auto s = [this](int grootte) { return e_.Schaal(grootte); };
    lTitel_->setGeometry(s(10), s(12), s(80), s(24));
    lLokaal_->setGeometry(s(100), s(12), s(50), s(24));
    eLokaal_->setGeometry(s(150), s(10), s(420), s(28));
    bOpslaan_->setGeometry(s(575), s(10), s(40), s(28));
    lURL_->setGeometry(s(640), s(12), s(40), s(24));
    eURL_->setGeometry(s(680), s(10), s(420), s(28));
    bUpload_->setGeometry(s(1105), s(10), s(40), s(28));
    bOK_->setGeometry(width() - s(45), s(10), s(35), s(28));
    mWebsiteGeduld_->setGeometry(s(500), s(200), s(300), s(80));
    mWebsiteLogboek_->setGeometry(s(1160), s(10), s(200), s(28));
    // The site's frameset divides its height 85 : 600.
    const int breedte = width() - s(70);
    const int menuHoogte = s(110);
    menu_->setGeometry(s(5), s(50), breedte, menuHoogte);
    // The lower frame takes the rest: with Schaal leaving sizes unchanged and a height of 700 it
    // starts at 160 and is 700 − 55 − 110 = 535 tall.
    inhoud_->setGeometry(s(5), s(50) + menuHoogte, breedte, height() - s(55) - menuHoogte);
    // The notice is made before the two browsers, which therefore lie above it; raising it keeps
    // it on top.
    mWebsiteGeduld_->raise();
}
