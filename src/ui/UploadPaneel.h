#pragma once

#include <QFrame>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
struct EventGegevens;

// The transfer panel of the LITE mode (pUpload): the instructions on the left; on the right the
// server's files to tick, the local folder and the two transfer buttons. Choices are forwarded to
// the main window, which runs the commands.
class UploadPaneel : public QFrame {
    Q_OBJECT
public:
    UploadPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    void verversen();

    QPlainTextEdit* mUploadHelp() const { return mUploadHelp_; }
    QListWidget* clbUploadBestanden() const { return clbUploadBestanden_; }
    QPlainTextEdit* mUploadBestandsmap() const { return mUploadBestandsmap_; }
    QLabel* lUploadBestandsmap() const { return lUploadBestandsmap_; }
    QPushButton* bUploadDownloaden() const { return bDownloaden_; }
    QPushButton* bUploadUploaden() const { return bUploaden_; }

signals:
    void clbUploadBestandenClickCheck(int index, bool aangevinkt);
    void mUploadBestandsmapClick();
    void bUploadDownloadenClick();
    void bUploadUploadenClick();

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void vinkGewijzigd(QListWidgetItem* item);

    EventGegevens& e_;
    QPlainTextEdit* mUploadHelp_;
    QLabel* lUploadBestanden_;
    QListWidget* clbUploadBestanden_;
    QLabel* lUploadBestandsmap_;
    QPlainTextEdit* mUploadBestandsmap_;
    QPushButton* bDownloaden_;
    QPushButton* bUploaden_;
    bool bijwerken_ = false;
};
