/*
 * Wraps another Dialogen: each method first calls tonen(), which runs the callback given to
 * setVoorElkeDialoog when one is set, then passes its arguments unchanged to doel_ and returns
 * doel_'s answer.
 */
#include "VensterDialogen.h"

int VensterDialogen::MijnMessageDlg(const QString& Msg, DlgType type, DlgKnoppen DlgButtons,
                                    const QStringList& Caption, const QString& DlgCaption) {
    // The callback runs before the dialog opens, so the screen is brought up to date while the
    // question is asked; with no callback set the call goes straight through.
    tonen();
    return doel_.MijnMessageDlg(Msg, type, DlgButtons, Caption, DlgCaption);
}

void VensterDialogen::ShowMessage(const QString& tekst) {
    tonen();
    doel_.ShowMessage(tekst);
}

QString VensterDialogen::InputBox(const QString& titel, const QString& vraag, const QString& standaard) {
    tonen();
    return doel_.InputBox(titel, vraag, standaard);
}

bool VensterDialogen::InputQuery(const QString& titel, const QString& vraag, QString& waarde) {
    tonen();
    return doel_.InputQuery(titel, vraag, waarde);
}

bool VensterDialogen::OpenBestand(const QString& titel, const QString& map, const QString& naam,
                                  const QString& filter, QString& gekozen) {
    tonen();
    return doel_.OpenBestand(titel, map, naam, filter, gekozen);
}

bool VensterDialogen::OpslaanBestand(const QString& titel, const QString& map, const QString& naam,
                                     const QString& filter, QString& gekozen) {
    tonen();
    return doel_.OpslaanBestand(titel, map, naam, filter, gekozen);
}

bool VensterDialogen::KiesMap(const QString& titel, const QString& map, QString& gekozen) {
    tonen();
    return doel_.KiesMap(titel, map, gekozen);
}
