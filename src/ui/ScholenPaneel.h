#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;
class TabelWeergave;
struct EventGegevens;

// The schools panel (pScholen): the schools grid with its sort list, the edit-mode button, the
// buttons "Afdrukken" and "CSV" and the close button. The grid selects whole rows and is read-only,
// except in the edit mode. Choices are forwarded to the main window, which runs the commands.
class ScholenPaneel : public QFrame {
    Q_OBJECT
public:
    ScholenPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    // Shows the schools grid, the sort choice and the edit mode, and places the controls.
    void verversen();
    // Writes a cell still being edited into the schools grid.
    void bewerkingenVastleggen();

    TabelWeergave* sgScholen() const { return sgScholen_; }
    QComboBox* cbScholenSorteren() const { return cbSorteren_; }
    QPushButton* bScholenWijzigen() const { return bWijzigen_; }
    QPushButton* bScholenAfdrukken() const { return bAfdrukken_; }
    QPushButton* bScholenCSV() const { return bCSV_; }
    QPushButton* bScholenOK() const { return bOK_; }

signals:
    void bScholenOKClick();
    void bScholenWijzigenClick();
    // The user chose an entry; the view model already holds it.
    void cbScholenSorterenChange();

private:
    void plaatsen();

    EventGegevens& e_;
    QLabel* lTitel_;
    QLabel* lSorteren_;
    QComboBox* cbSorteren_;
    QPushButton* bWijzigen_;
    QPushButton* bAfdrukken_;
    QPushButton* bCSV_;
    QPushButton* bOK_;
    TabelWeergave* sgScholen_;
};
