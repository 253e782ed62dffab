#pragma once

#include "Reservekopie.h"

#include <QDialog>

class QListWidget;

// The list of an Event's backups to choose one from: date and time, command, completed rounds and
// players, newest first.
class ReservekopieDialoog : public QDialog {
    Q_OBJECT
public:
    ReservekopieDialoog(const QList<Reservekopie>& kopieen, QWidget* ouder = nullptr);
    // The index of the chosen backup, or -1.
    int keuze() const;

    // Shows the dialog and returns the chosen index, or -1 when cancelled.
    static int kies(QWidget* ouder, const QList<Reservekopie>& kopieen);

private:
    QListWidget* lijst_;
};
