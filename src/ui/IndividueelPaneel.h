#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class TabelWeergave;
struct EventGegevens;

// The individual standings panel (pIndividueel), covering the window: the list of tournaments, the
// label naming the ranked tournament and its table. A click in the list is forwarded.
class IndividueelPaneel : public QFrame {
    Q_OBJECT
public:
    IndividueelPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    void verversen();

    TabelWeergave* sgIndivToernooienLijst() const { return sgLijst_; }
    TabelWeergave* sgIndividueelToernooi() const { return sgToernooi_; }
    QLabel* lIndividueelKlassement() const { return lKlassement_; }
    QPushButton* bIndividueelOK() const { return bOK_; }

signals:
    // The list's current row (in sgIndivToernooienLijst.Row) is the tournament chosen.
    void sgIndivToernooienLijstClick();
    void bIndividueelOKClick();

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void plaatsen();

    EventGegevens& e_;
    QLabel* lTitel_;
    QLabel* lKlassement_;
    QPushButton* bOK_;
    TabelWeergave* sgLijst_;
    TabelWeergave* sgToernooi_;
};
