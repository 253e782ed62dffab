/*
 * Implements the Dialogen interface with Qt dialogs parented to ouder_. MijnMessageDlg builds a
 * message box whose buttons follow the order KnoppenOpVolgorde gives, labelled from Caption or
 * with Dutch defaults. It maps the clicked button back through ResultaatVanKnop. The input and
 * file functions wrap the static QInputDialog and QFileDialog helpers, leaving the caller's value
 * unchanged when the user cancels.
 */
#include "QtDialogen.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// This is the label for a button that has no caption of its own; & marks its Alt mnemonic.
QString standaardTekst(DlgKnop knop) {
    switch (knop) {
    case DlgKnop::Yes:
        return QStringLiteral("&Ja");
    case DlgKnop::No:
        return QStringLiteral("&Nee");
    case DlgKnop::OK:
        return QStringLiteral("OK");
    case DlgKnop::Cancel:
        return QStringLiteral("Annuleren");
    case DlgKnop::Abort:
        return QStringLiteral("&Afbreken");
    case DlgKnop::Retry:
        return QStringLiteral("&Opnieuw");
    case DlgKnop::Ignore:
        return QStringLiteral("&Negeren");
    case DlgKnop::All:
        return QStringLiteral("&Alle");
    case DlgKnop::NoToAll:
        return QStringLiteral("N&ee op alles");
    case DlgKnop::YesToAll:
        return QStringLiteral("J&a op alles");
    case DlgKnop::Help:
        return QStringLiteral("&Help");
    case DlgKnop::Close:
        return QStringLiteral("&Sluiten");
    }
    // A value the switch does not list gets an empty label.
    return {};
}

QMessageBox::Icon icoon(DlgType type) {
    switch (type) {
    case DlgType::Waarschuwing:
        return QMessageBox::Warning;
    case DlgType::Fout:
        return QMessageBox::Critical;
    case DlgType::Informatie:
        return QMessageBox::Information;
    case DlgType::Bevestiging:
        return QMessageBox::Question;
    case DlgType::Eigen:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// Gives the start path for a file chooser: the folder alone when there is no name, an absolute
// name as it is, or otherwise the name inside the folder. For example, map "C:/Data" with naam
// "x.txt" gives "C:/Data/x.txt".
QString beginPad(const QString& map, const QString& naam) {
    if (naam.isEmpty()) return map;
    if (QDir::isAbsolutePath(naam)) return naam;
    return QDir(map).filePath(naam);
}

} // namespace

int QtDialogen::MijnMessageDlg(const QString& Msg, DlgType type, DlgKnoppen DlgButtons,
                               const QStringList& Caption, const QString& DlgCaption) {
    QMessageBox box(ouder_);
    box.setIcon(icoon(type));
    // Messages are plain text: a name with "<" in it must not turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(Msg);
    box.setWindowTitle(DlgCaption);
    // The box is always laid out left to right, whatever the application's direction.
    box.setLayoutDirection(Qt::LeftToRight);

    QList<QPair<QAbstractButton*, int>> knoppen;
    const QList<DlgKnop> volgorde = KnoppenOpVolgorde(DlgButtons);
    for (int i = 0; i < volgorde.size(); ++i) {
        // Captions apply by position. With three buttons and one caption, the first button gets
        // the caption and the other two their defaults.
        const QString tekst = i < Caption.size() ? Caption[i] : standaardTekst(volgorde[i]);
        // All buttons share one role, so they keep the order in which they were added.
        QPushButton* knop = box.addButton(tekst, QMessageBox::ActionRole);
        knoppen.append({knop, ResultaatVanKnop(volgorde[i])});
    }
    // Closing the window or Esc counts as Cancel, whatever buttons the question has.
    QPushButton* sluiten = box.addButton(QString(), QMessageBox::RejectRole);
    // Hidden, this button serves only as the target of Escape and the close box.
    sluiten->hide();
    box.setEscapeButton(sluiten);
    // The first button in the order is the default for Enter.
    if (!knoppen.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(knoppen.first().first));

    box.exec();
    // The clicked button is mapped back to its result. The hidden close button matches none of
    // them and falls through to mrCancel.
    for (const auto& [knop, resultaat] : knoppen)
        if (box.clickedButton() == knop) return resultaat;
    return mrCancel;
}

void QtDialogen::ShowMessage(const QString& tekst) {
    QMessageBox box(ouder_);
    box.setWindowTitle(QStringLiteral("Tervalindo"));
    box.setTextFormat(Qt::PlainText);
    box.setText(tekst);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString QtDialogen::InputBox(const QString& titel, const QString& vraag, const QString& standaard) {
    bool ok = false;
    const QString tekst = QInputDialog::getText(ouder_, titel, vraag, QLineEdit::Normal, standaard, &ok);
    // Cancelling returns the given default rather than an empty string.
    return ok ? tekst : standaard;
}

bool QtDialogen::InputQuery(const QString& titel, const QString& vraag, QString& waarde) {
    bool ok = false;
    const QString tekst = QInputDialog::getText(ouder_, titel, vraag, QLineEdit::Normal, waarde, &ok);
    // waarde changes only when the user presses OK.
    if (ok) waarde = tekst;
    return ok;
}

bool QtDialogen::OpenBestand(const QString& titel, const QString& map, const QString& naam,
                             const QString& filter, QString& gekozen) {
    const QString pad = QFileDialog::getOpenFileName(ouder_, titel, beginPad(map, naam), filter);
    // An empty path means the user cancelled; gekozen is left untouched.
    if (pad.isEmpty()) return false;
    gekozen = pad;
    return true;
}

bool QtDialogen::OpslaanBestand(const QString& titel, const QString& map, const QString& naam,
                                const QString& filter, QString& gekozen) {
    // The program asks its own overwrite question.
    const QString pad = QFileDialog::getSaveFileName(ouder_, titel, beginPad(map, naam), filter, nullptr,
                                                     QFileDialog::DontConfirmOverwrite);
    if (pad.isEmpty()) return false;
    gekozen = pad;
    return true;
}

bool QtDialogen::KiesMap(const QString& titel, const QString& map, QString& gekozen) {
    // As with the file choosers, cancelling returns false and leaves gekozen as it was.
    const QString pad = QFileDialog::getExistingDirectory(ouder_, titel, map);
    if (pad.isEmpty()) return false;
    gekozen = pad;
    return true;
}
