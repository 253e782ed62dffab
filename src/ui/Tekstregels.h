#pragma once

#include <QStringList>

// The text of a memo from its lines; a line may hold its own CR LF line break.
inline QString Tekstregels(const QStringList& regels) {
    return regels.join(u'\n').replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
