#pragma once

#include <QString>
#include <stdexcept>

// Raised when an operation would go past a capacity of the data model or otherwise cannot go on.
// The command that started the work catches it and shows its own Dutch message.
class TervalindoFout : public std::runtime_error {
public:
    explicit TervalindoFout(const QString& wat) : std::runtime_error(wat.toStdString()) {}
};
