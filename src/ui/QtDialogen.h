#pragma once

#include "Dialogen.h"

class QWidget;

// The program's Dialogen: Qt message boxes, input dialogs and file choosers.
class QtDialogen : public Dialogen {
public:
    explicit QtDialogen(QWidget* ouder = nullptr) : ouder_(ouder) {}
    // The dialogs need no scaling of their own: their fonts are in points, so they grow with the
    // screen's pixels per inch, and their layout follows the fonts.
    void setOuder(QWidget* ouder) { ouder_ = ouder; }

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
};
