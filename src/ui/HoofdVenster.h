#pragma once

#include <QMainWindow>

struct EventGegevens;
class QtDialogen;
class TabelWeergave;

// The main window: the score table with its label; the panels and menu arrive on top of it.
class HoofdVenster : public QMainWindow {
    Q_OBJECT
public:
    HoofdVenster(EventGegevens& e, QtDialogen& dlg, QWidget* ouder = nullptr);

    // Shows the current state of the Event data.
    void verversen();

    TabelWeergave* sgDatabase() const { return sgDatabase_; }

private:
    EventGegevens& e_;
    QtDialogen& dlg_;
    TabelWeergave* sgDatabase_;
};
