/*
 * Turns a button set into the order the buttons are shown in and the result code each gives, and
 * wraps the two common Dutch questions around Dialogen::MijnMessageDlg.
 */
#include "Dialogen.h"

namespace {
// The display order, the same as the bit order of DlgKnop; KnoppenOpVolgorde walks this list, so
// caption i belongs to the i-th button of the set found here.
constexpr DlgKnop kVolgorde[] = {DlgKnop::Yes,   DlgKnop::No,      DlgKnop::OK,       DlgKnop::Cancel,
                                 DlgKnop::Abort, DlgKnop::Retry,   DlgKnop::Ignore,   DlgKnop::All,
                                 DlgKnop::NoToAll, DlgKnop::YesToAll, DlgKnop::Help, DlgKnop::Close};
}

QList<DlgKnop> KnoppenOpVolgorde(DlgKnoppen knoppen) {
    QList<DlgKnop> uit;
    for (DlgKnop k : kVolgorde)
        if (knoppen.testFlag(k)) uit.append(k);
    return uit;
}

int ResultaatVanKnop(DlgKnop knop) {
    switch (knop) {
    case DlgKnop::Yes: return mrYes;
    case DlgKnop::No: return mrNo;
    case DlgKnop::OK: return mrOk;
    case DlgKnop::Cancel: return mrCancel;
    case DlgKnop::Abort: return mrAbort;
    case DlgKnop::Retry: return mrRetry;
    case DlgKnop::Ignore: return mrIgnore;
    case DlgKnop::All: return mrAll;
    case DlgKnop::NoToAll: return mrNoToAll;
    case DlgKnop::YesToAll: return mrYesToAll;
    case DlgKnop::Help: return mrHelp;
    case DlgKnop::Close: return mrClose;
    }
    // Only reached for a value that matches no single button.
    return mrCancel;
}

int VraagJaNee(Dialogen& dlg, const QString& vraag) {
    return dlg.MijnMessageDlg(vraag, DlgType::Bevestiging, DlgKnop::Yes | DlgKnop::No, {"Ja", "Nee"}, {});
}

int VraagJaNeeAnnuleren(Dialogen& dlg, const QString& vraag) {
    // The captions line up with KnoppenOpVolgorde: Yes, No and Cancel come out in that order, so
    // "Annuleren" captions the third button.
    return dlg.MijnMessageDlg(vraag, DlgType::Bevestiging, DlgKnop::Yes | DlgKnop::No | DlgKnop::Cancel,
                              {"Ja", "Nee", "Annuleren"}, {});
}
