#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

// Everything the logic asks or tells the user goes through this interface. The program implements
// it with Qt dialogs; tests answer from a script and record every text shown.

enum class DlgType { Waarschuwing, Fout, Informatie, Bevestiging, Eigen };

// The buttons in the order in which the dialog shows them.
enum class DlgKnop : unsigned {
    Yes = 1u << 0,
    No = 1u << 1,
    OK = 1u << 2,
    Cancel = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    All = 1u << 7,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    Help = 1u << 10,
    Close = 1u << 11,
};
Q_DECLARE_FLAGS(DlgKnoppen, DlgKnop)
Q_DECLARE_OPERATORS_FOR_FLAGS(DlgKnoppen)

// Result codes of the buttons; closing the dialog with its window button gives mrCancel.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrClose = 8;
constexpr int mrHelp = 9;
constexpr int mrAll = 12;
constexpr int mrNoToAll = 13;
constexpr int mrYesToAll = 14;

// The buttons of a set in display order, and the result code of each.
QList<DlgKnop> KnoppenOpVolgorde(DlgKnoppen knoppen);
int ResultaatVanKnop(DlgKnop knop);

class Dialogen {
public:
    virtual ~Dialogen() = default;

    // Shows Msg with the buttons of DlgButtons; button i (from 0, in display order) is captioned
    // Caption[i] when there is one. Returns the result code of the button pressed.
    virtual int MijnMessageDlg(const QString& Msg, DlgType type, DlgKnoppen DlgButtons,
                               const QStringList& Caption, const QString& DlgCaption) = 0;

    // A notice with one OK button.
    virtual void ShowMessage(const QString& tekst) = 0;

    // Returns the typed text, or standaard when cancelled.
    virtual QString InputBox(const QString& titel, const QString& vraag, const QString& standaard) = 0;
    // True and the typed text in waarde when confirmed; false when cancelled.
    virtual bool InputQuery(const QString& titel, const QString& vraag, QString& waarde) = 0;

    // File and folder choosers: true and the chosen full path, or false when cancelled.
    virtual bool OpenBestand(const QString& titel, const QString& map, const QString& naam,
                             const QString& filter, QString& gekozen) = 0;
    virtual bool OpslaanBestand(const QString& titel, const QString& map, const QString& naam,
                                const QString& filter, QString& gekozen) = 0;
    virtual bool KiesMap(const QString& titel, const QString& map, QString& gekozen) = 0;
};

// The usual questions: confirmation type, empty title, Dutch captions.
int VraagJaNee(Dialogen& dlg, const QString& vraag);
int VraagJaNeeAnnuleren(Dialogen& dlg, const QString& vraag);
