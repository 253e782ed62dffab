#pragma once

#include <QString>

// What a long transfer tells the user while it runs. The window shows a progress dialog with a
// cancel button; tests record the calls or cancel on purpose.
class Voortgang {
public:
    virtual ~Voortgang() = default;

    // A transfer starts; omschrijving names what is being sent or fetched.
    virtual void Begin(const QString& omschrijving) = 0;
    // Bytes done out of totaal (0 when unknown). False asks to cancel the transfer.
    virtual bool Bijwerken(qint64 gedaan, qint64 totaal) = 0;
    virtual void Einde() = 0;
};
