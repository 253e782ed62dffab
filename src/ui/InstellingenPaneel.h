#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabelWeergave;
struct EventGegevens;
struct Keuzelijst;

// The Event settings panel (pEventInstellingen): the Event name, the tournament, category and
// points grids, the three lists and the buttons. The grids and lists are the settings data itself;
// the buttons are forwarded to the main window, which runs the commands.
class InstellingenPaneel : public QFrame {
    Q_OBJECT
public:
    InstellingenPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    // Shows the settings data and places the controls for the current scale.
    void verversen();
    // Writes cells still being edited into the grids.
    void bewerkingenVastleggen();

    QLineEdit* eInstellingenEvent() const { return eInstellingenEvent_; }
    TabelWeergave* sgInstellingenToernooien() const { return sgToernooien_; }
    TabelWeergave* sgInstellingenCategorieen() const { return sgCategorieen_; }
    TabelWeergave* sgInstellingenPunten() const { return sgPunten_; }
    QComboBox* cbInstellingenCategorie() const { return cbCategorie_; }
    QComboBox* cbInstellingenProgramma() const { return cbProgramma_; }
    QComboBox* cbInstellingenSchoolgenoten() const { return cbSchoolgenoten_; }
    QPushButton* bInstellingenOK() const { return bOK_; }
    QPushButton* bInstellingenDefault() const { return bDefault_; }

signals:
    void bInstellingenOKClick();
    void bInstellingenDefaultClick();

private:
    QComboBox* keuzelijst(Keuzelijst& lijst);
    void plaatsen();

    EventGegevens& e_;
    QLabel* lEvent_;
    QLabel* lCategorie_;
    QLabel* lProgramma_;
    QLabel* lSchoolgenoten_;
    QLineEdit* eInstellingenEvent_;
    TabelWeergave* sgToernooien_;
    TabelWeergave* sgCategorieen_;
    TabelWeergave* sgPunten_;
    QComboBox* cbCategorie_;
    QComboBox* cbProgramma_;
    QComboBox* cbSchoolgenoten_;
    QPushButton* bOK_;
    QPushButton* bDefault_;
    bool verversenBezig_ = false;
};
