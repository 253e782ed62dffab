#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
struct EventGegevens;

// The website panel (pWebsite): the local folder and URL fields with their "Go!" buttons, the wait
// notice, the hidden transfer log and a view of the generated site. The view is two of Qt's own text
// browsers standing for the site's two frames: the menu on top, the page a menu link opens below;
// a full web engine would be a heavy dependency for a few plain tables.
class WebsitePaneel : public QFrame {
    Q_OBJECT
public:
    WebsitePaneel(EventGegevens& e, QWidget* ouder = nullptr);

    void verversen();

    QLineEdit* eWebsiteLokaal() const { return eLokaal_; }
    QLineEdit* eWebsiteURL() const { return eURL_; }
    QPushButton* bWebsiteOpslaan() const { return bOpslaan_; }
    QPushButton* bWebsiteUpload() const { return bUpload_; }
    QPushButton* bWebsiteOK() const { return bOK_; }
    QTextBrowser* menuFrame() const { return menu_; }
    QTextBrowser* inhoudFrame() const { return inhoud_; }

signals:
    void bWebsiteOpslaanClick();
    void bWebsiteUploadClick();
    void bWebsiteOKClick();

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    // Shows a page of the site in a frame; pages are Windows-1252 as written.
    void toon(QTextBrowser* frame, const QString& pad);
    void linkGevolgd(const QUrl& link);

    EventGegevens& e_;
    QLabel* lTitel_;
    QLabel* lLokaal_;
    QLineEdit* eLokaal_;
    QPushButton* bOpslaan_;
    QLabel* lURL_;
    QLineEdit* eURL_;
    QPushButton* bUpload_;
    QPushButton* bOK_;
    QLabel* mWebsiteGeduld_;
    QPlainTextEdit* mWebsiteLogboek_;
    QTextBrowser* menu_;
    QTextBrowser* inhoud_;
    QString getoond_;
};
