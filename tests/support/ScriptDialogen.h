#pragma once

#include "Dialogen.h"

#include <QQueue>
#include <functional>
#include <optional>

// Dialogen for tests: answers come from queues filled by the test, and everything shown is
// recorded. A question without a queued answer throws, so a test never hangs on one.
class ScriptDialogen : public Dialogen {
public:
    struct Vraag {
        QString tekst;
        DlgType type;
        DlgKnoppen knoppen;
        QStringList captions;
        QString titel;
    };
    struct Invoervraag {
        QString titel;
        QString vraag;
        QString standaard;
    };
    struct BestandKeuze {
        QString soort; // "open", "opslaan" or "map"
        QString map;
        QString naam;
    };

    // Answers, taken in order.
    QQueue<int> knoppen;                        // result codes for MijnMessageDlg
    QQueue<std::optional<QString>> invoer;      // InputBox / InputQuery; nullopt = cancelled
    QQueue<std::optional<QString>> bestanden;   // file and folder choosers; nullopt = cancelled

    // Called at every question, notice and choice, before it is answered: lets a test look at what
    // the window shows at that moment.
    std::function<void(const QString& tekst)> bijElkeDialoog;

    // What was shown.
    QStringList getoond;   // every message and question text, in order
    QStringList meldingen; // the plain messages only
    QList<Vraag> vragen;
    QList<Invoervraag> invoervragen; // InputBox only
    QList<BestandKeuze> keuzes;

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
    bool kies(const QString& soort, const QString& map, const QString& naam, QString& gekozen);
};
