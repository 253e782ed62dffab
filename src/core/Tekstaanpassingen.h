#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

class Dialogen;

// The texts a command writes into one of the program's ";"-separated Windows-1252 files. A ";" in a
// text would split its field, a line break its line, and Windows-1252 cannot hold every character;
// Veld() gives what can be written and remembers every text it had to change, so the command can
// tell the user once which texts were stored otherwise.
class Tekstaanpassingen {
public:
    // ";" becomes ",", a line break (CR LF, CR or LF) a space, and a character Windows-1252 lacks
    // its nearest letter or "?".
    QString Veld(const QString& tekst);

    bool Leeg() const { return aanpassingen_.isEmpty(); }
    // Each changed text once, in the order met: (as it was, as written).
    const QList<QPair<QString, QString>>& Aanpassingen() const { return aanpassingen_; }

    // The notice naming the changed texts; empty when nothing was changed.
    QString Melding() const;
    // Shows the notice when there is one.
    void Meld(Dialogen& dlg) const;

private:
    QList<QPair<QString, QString>> aanpassingen_;
    QSet<QString> gezien_;
};

// A text without the characters that would break a ";"-separated line: ";" becomes ",", a line break a
// space. For texts that do not pass through a Tekstaanpassingen.
QString ZonderScheidingstekens(const QString& tekst);
