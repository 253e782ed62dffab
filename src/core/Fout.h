#pragma once

#include <QString>
#include <stdexcept>

// Raised when an operation would go past a capacity of the data model or otherwise cannot go on.
// The command that started the work catches it and shows its own Dutch message, followed by Tekst()
// as the reason.
class TervalindoFout : public std::runtime_error {
public:
    // rij: the table row the fault was found in, 0 when it concerns no single row.
    explicit TervalindoFout(const QString& wat, int rij = 0)
        : std::runtime_error(wat.toStdString()), rij_(rij) {}

    QString Tekst() const { return QString::fromStdString(what()); }
    int Rij() const { return rij_; }

private:
    int rij_ = 0;
};
