#pragma once

#include <QFrame>

class QPlainTextEdit;
class QPushButton;
struct EventGegevens;

// The help panel (sbHelp) over the whole window: the manual (mHelp) and its close button (bHelpOK).
class HelpPaneel : public QFrame {
    Q_OBJECT
public:
    HelpPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    void verversen();

    QPlainTextEdit* mHelp() const { return mHelp_; }
    QPushButton* bHelpOK() const { return bHelpOK_; }

signals:
    void bHelpOKClick();

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    EventGegevens& e_;
    QPlainTextEdit* mHelp_;
    QPushButton* bHelpOK_;
};
