#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class TabelWeergave;
struct EventGegevens;

// The school standings panel (pStanden): the standings table, the explanation of its columns (seen
// in the extended layout), and the buttons to print, preview, switch the layout, export and close.
// Its place and widths come from the view model; clicks are forwarded to the main window.
class StandenPaneel : public QFrame {
    Q_OBJECT
public:
    StandenPaneel(EventGegevens& e, QWidget* ouder = nullptr);

    // Shows the table and the layout's caption and geometry; hoogte is the panel's height.
    void verversen(int hoogte);

    TabelWeergave* sgStanden() const { return sgStanden_; }
    QPushButton* bStandenAfdrukken() const { return bAfdrukken_; }
    QPushButton* bStandenVoorbeeld() const { return bVoorbeeld_; }
    QPushButton* bStandenUitgebreid() const { return bUitgebreid_; }
    QPushButton* bStandenCSV() const { return bCSV_; }
    QPushButton* bStandenOK() const { return bOK_; }

signals:
    void bStandenAfdrukkenClick();
    void bStandenVoorbeeldClick();
    void bStandenUitgebreidClick();
    void bStandenCSVClick();
    void bStandenOKClick();

private:
    EventGegevens& e_;
    QLabel* lTitel_;
    QLabel* lStandenUitgebreid_;
    QPushButton* bAfdrukken_;
    QPushButton* bVoorbeeld_;
    QPushButton* bUitgebreid_;
    QPushButton* bCSV_;
    QPushButton* bOK_;
    TabelWeergave* sgStanden_;
};
