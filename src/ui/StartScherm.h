#pragma once

#include "EventRecords.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QRadioButton;

// The start screen (Form3): the choice of the usage mode, asked at every start.
class StartScherm : public QDialog {
    Q_OBJECT
public:
    explicit StartScherm(QWidget* ouder = nullptr);

    // After exec(): the chosen mode, or nothing when the user chose "Exit" (or nothing is selected).
    // Closing with the window button keeps the selected entry.
    std::optional<TGebruiksmodus> keuze() const;

    QRadioButton* rbLite() const { return lite_; }
    QRadioButton* rbFull() const { return full_; }
    QPushButton* bStartschermOK() const { return ok_; }
    QPushButton* bStartschermExit() const { return exit_; }

private:
    QRadioButton* lite_;
    QRadioButton* full_;
    QPushButton* ok_;
    QPushButton* exit_;
    bool beeindigd_ = false;
};
