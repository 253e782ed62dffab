#pragma once

#include "Dialogen.h"

class QWidget;

// The program's Dialogen: Qt message boxes, input dialogs and file choosers.
class QtDialogen : public Dialogen {
public:
    explicit QtDialogen(QWidget* ouder = nullptr) : ouder_(ouder) {}
    void setOuder(QWidget* ouder) { ouder_ = ouder; }
    // The dialog is scaled like the main window; the mutation dialog's copy stays unscaled.
    void setSchaalX4(int schaalX4) { schaalX4_ = schaalX4; }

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
    QWidget* ouder_ = nullptr;
    int schaalX4_ = 4;
};
