#pragma once

#include "Voortgang.h"

#include <QPointer>
#include <functional>

class QProgressDialog;
class QWidget;

// The progress of a transfer as the user sees it: a window-modal dialog naming the file, with
// "Annuleren". The main window is refreshed first, so its wait notice is on screen.
class VoortgangDialoog : public Voortgang {
public:
    VoortgangDialoog(QWidget* venster, std::function<void()> verversen);
    ~VoortgangDialoog() override;

    void Begin(const QString& omschrijving) override;
    bool Bijwerken(qint64 gedaan, qint64 totaal) override;
    void Einde() override;

private:
    QPointer<QWidget> venster_;
    std::function<void()> verversen_;
    QProgressDialog* dialoog_ = nullptr;
};
