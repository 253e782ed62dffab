#pragma once

#include "DeelnemerMutatie.h"

#include <QObject>
#include <functional>

class Dialogen;
class MutatieDialoog;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabelWeergave;
struct EventGegevens;

// Everything around the score table that edits it: the button column "+", "^", "v", "x", the
// buttons "Controleren" and "Hernummeren", the filter lists, the search field and the mutation
// dialog on a double click, a right click, Enter or F2. Keys on the table: Insert for "+",
// Alt+Up and Alt+Down for "^" and "v"; Ctrl+F goes to the search field.
class ScoretabelBediening : public QObject {
    Q_OBJECT
public:
    using Uitvoeren = std::function<void(const std::function<void()>&, const QString&)>;

    // Every command runs through uitvoeren with the name its undo step carries; uitvoeren refreshes the
    // window afterwards.
    ScoretabelBediening(EventGegevens& e, Dialogen& dlg, TabelWeergave* sgDatabase, QComboBox* cbKiesToernooi,
                        QComboBox* cbKiesCategorie, QComboBox* cbKiesSchool, Uitvoeren uitvoeren,
                        QWidget* ouder);

    // Places the controls with the sizes at 100 % scaled by S; returns the left edge for the table.
    int plaatsen(const std::function<int(int)>& S);

    MutatieDialoog* mutatieDialoog() const { return dialoog_; }
    QLineEdit* eZoekInDatabase() const { return eZoek_; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QPushButton* knop(const QString& naam, const QString& tekst, const QString& hint, const QString& stap,
                      std::function<void()> werk);
    void muteren();

    EventGegevens& e_;
    Dialogen& dlg_;
    TabelWeergave* sgDatabase_;
    Uitvoeren uitvoeren_;
    QWidget* ouder_;
    DeelnemerMutatie mutatie_;
    MutatieDialoog* dialoog_;
    MutatieTonen tonen_;
    QList<QPushButton*> kolom_;
    QPushButton* bControleren_;
    QPushButton* bHernummeren_;
    QLabel* lZoek_;
    QLineEdit* eZoek_;
};
