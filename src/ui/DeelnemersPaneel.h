#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabelWeergave;
struct EventGegevens;

// The participants panel (pDeelnemers): the participant list, editable in place, with its sort list,
// search field and close button. Choices are forwarded to the main window, which runs the commands.
class DeelnemersPaneel : public QFrame {
    Q_OBJECT
public:
    DeelnemersPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    // Shows the participant list and the sort choice, and places the controls for the current scale.
    void verversen();
    // Writes a cell still being edited into the participant list.
    void bewerkingenVastleggen();

    TabelWeergave* sgDeelnemers() const { return sgDeelnemers_; }
    QComboBox* cbDeelnemersSorteren() const { return cbSorteren_; }
    QLineEdit* eDeelnemersZoeken() const { return eZoeken_; }
    QPushButton* bDeelnemersOK() const { return bOK_; }

signals:
    void bDeelnemersOKClick();
    // The user chose an entry; the view model already holds it.
    void cbDeelnemersSorterenChange();
    void eDeelnemersZoekenEnter(const QString& tekst);

private:
    void plaatsen();

    EventGegevens& e_;
    QLabel* lTitel_;
    QLabel* lSorteren_;
    QLabel* lZoeken_;
    QComboBox* cbSorteren_;
    QLineEdit* eZoeken_;
    QPushButton* bOK_;
    TabelWeergave* sgDeelnemers_;
};
