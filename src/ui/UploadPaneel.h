#pragma once

#include <QFrame>

class QPlainTextEdit;
struct EventGegevens;

// The transfer panel of the LITE mode (pUpload): the instructions on the left; the server's file
// list and the transfer buttons join them with the server transfer.
class UploadPaneel : public QFrame {
    Q_OBJECT
public:
    UploadPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    void verversen();

    QPlainTextEdit* mUploadHelp() const { return mUploadHelp_; }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    EventGegevens& e_;
    QPlainTextEdit* mUploadHelp_;
};
