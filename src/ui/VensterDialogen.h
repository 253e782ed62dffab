#pragma once

#include "Dialogen.h"

#include <functional>

// Passes every question, notice and file choice on to the real dialogs, but first lets the main
// window show the state the command has reached: a panel a command opens, or a list it has just
// sorted, is on screen while the user answers.
class VensterDialogen : public Dialogen {
public:
    explicit VensterDialogen(Dialogen& doel) : doel_(doel) {}
    void setVoorElkeDialoog(std::function<void()> tonen) { tonen_ = std::move(tonen); }

    int MijnMessageDlg(const QString& Msg, DlgType type, DlgKnoppen DlgButtons, const QStringList& Caption,
                       const QString& DlgCaption) override;
    void ShowMessage(const QString& tekst) override;
    QString InputBox(const QString& titel, const QString& vraag, const QString& standaard) override;
    bool InputQuery(const QString& titel, const QString& vraag, QString& waarde) override;
    bool OpenBestand(const QString& titel, const QString& map, const QString& naam, const QString& filter,
                     QString& gekozen) override;
    bool OpslaanBestand(const QString& titel, const QString& map, const QString& naam, const QString& filter,
                        QString& gekozen) override;
    bool KiesMap(const QString& titel, const QString& map, QString& gekozen) override;

private:
    void tonen() const {
        if (tonen_) tonen_();
    }

    Dialogen& doel_;
    std::function<void()> tonen_;
};
