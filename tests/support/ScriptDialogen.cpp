/*
 * Answers the program's dialogs from queues the test fills, and records what each one showed.
 * Every call first runs bijElkeDialoog if it is set, then appends to its record lists, and only
 * then takes an answer; an empty queue throws std::logic_error naming the text. MijnMessageDlg
 * takes from knoppen, InputBox and InputQuery share invoer, and the open, save and folder choosers
 * share bestanden through kies, so a test queues their answers in the order the program asks.
 * ShowMessage takes no answer.
 */
#include "ScriptDialogen.h"

#include <stdexcept>

int ScriptDialogen::MijnMessageDlg(const QString& Msg, DlgType type, DlgKnoppen DlgButtons,
                                   const QStringList& Caption, const QString& DlgCaption) {
    if (bijElkeDialoog) bijElkeDialoog(Msg);
    vragen.append({Msg, type, DlgButtons, Caption, DlgCaption});
    getoond.append(Msg);
    // The question is recorded before throwing, so after catching a test can still read the
    // unexpected question in vragen.
    if (knoppen.isEmpty()) throw std::logic_error("Onverwachte vraag: " + Msg.toStdString());
    return knoppen.dequeue();
}

void ScriptDialogen::ShowMessage(const QString& tekst) {
    if (bijElkeDialoog) bijElkeDialoog(tekst);
    getoond.append(tekst);
    meldingen.append(tekst);
}

QString ScriptDialogen::InputBox(const QString& titel, const QString& vraag, const QString& standaard) {
    if (bijElkeDialoog) bijElkeDialoog(vraag);
    getoond.append(vraag);
    invoervragen.append({titel, vraag, standaard});
    if (invoer.isEmpty()) throw std::logic_error("Onverwachte invoervraag: " + vraag.toStdString());
    const auto antwoord = invoer.dequeue();
    // A cancelled entry gives the proposed default.
    return antwoord ? *antwoord : standaard;
}

bool ScriptDialogen::InputQuery(const QString&, const QString& vraag, QString& waarde) {
    if (bijElkeDialoog) bijElkeDialoog(vraag);
    getoond.append(vraag);
    if (invoer.isEmpty()) throw std::logic_error("Onverwachte invoervraag: " + vraag.toStdString());
    const auto antwoord = invoer.dequeue();
    // On cancel waarde keeps the value it had.
    if (!antwoord) return false;
    waarde = *antwoord;
    return true;
}

bool ScriptDialogen::kies(const QString& soort, const QString& map, const QString& naam, QString& gekozen) {
    // The choosers pass their kind, not a text, to bijElkeDialoog, and add nothing to getoond.
    if (bijElkeDialoog) bijElkeDialoog(soort);
    keuzes.append({soort, map, naam});
    if (bestanden.isEmpty()) throw std::logic_error("Onverwachte bestandskeuze: " + soort.toStdString());
    const auto antwoord = bestanden.dequeue();
    if (!antwoord) return false;
    gekozen = *antwoord;
    return true;
}

bool ScriptDialogen::OpenBestand(const QString&, const QString& map, const QString& naam, const QString&,
                                 QString& gekozen) {
    return kies(QStringLiteral("open"), map, naam, gekozen);
}

bool ScriptDialogen::OpslaanBestand(const QString&, const QString& map, const QString& naam, const QString&,
                                    QString& gekozen) {
    return kies(QStringLiteral("opslaan"), map, naam, gekozen);
}

bool ScriptDialogen::KiesMap(const QString&, const QString& map, QString& gekozen) {
    return kies(QStringLiteral("map"), map, {}, gekozen);
}
