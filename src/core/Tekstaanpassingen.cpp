/*
 * Cleans field texts before they are saved and records each text that had to change, for one
 * notice afterwards. Veld is called for each field while saving; Melding and Meld then report the
 * distinct changes, listing at most ten.
 */
#include "Tekstaanpassingen.h"

#include "Dialogen.h"
#include "TekstBestand.h"

namespace {

// A long list would not fit a message box; the first ones show what happened.
constexpr int kGetoond = 10;

} // namespace

QString ZonderScheidingstekens(const QString& tekst) {
    if (!tekst.contains(u';') && !tekst.contains(u'\r') && !tekst.contains(u'\n')) return tekst;
    QString uit = tekst;
    uit.replace(u';', u',');
    // CR LF is replaced before the lone CR and LF, so "a\r\nb" becomes "a b" with one space, not
    // two.
    uit.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    uit.replace(u'\r', u' ');
    uit.replace(u'\n', u' ');
    return uit;
}

QString Tekstaanpassingen::Veld(const QString& tekst) {
    const QString uit = Windows1252Benadering(ZonderScheidingstekens(tekst));
    // Each distinct original is recorded once, in the order first seen, however many fields hold
    // it.
    if (uit != tekst && !gezien_.contains(tekst)) {
        gezien_.insert(tekst);
        aanpassingen_.append({tekst, uit});
    }
    return uit;
}

QString Tekstaanpassingen::Melding() const {
    if (aanpassingen_.isEmpty()) return {};
    QString melding = QStringLiteral("Niet alle teksten konden ongewijzigd worden opgeslagen:");
    for (int i = 0; i < aanpassingen_.size() && i < kGetoond; ++i)
        melding += QStringLiteral("\n\"%1\" als \"%2\"").arg(aanpassingen_[i].first, aanpassingen_[i].second);
    // 13 changes list 10 and add "en nog 3 andere teksten"; with 10 or fewer, rest is zero or
    // negative and nothing is added.
    const qsizetype rest = aanpassingen_.size() - kGetoond;
    if (rest == 1) melding += QStringLiteral("\nen nog 1 andere tekst");
    if (rest > 1) melding += QStringLiteral("\nen nog %1 andere teksten").arg(rest);
    return melding;
}

void Tekstaanpassingen::Meld(Dialogen& dlg) const {
    // Nothing is shown when no text changed.
    if (!aanpassingen_.isEmpty()) dlg.ShowMessage(Melding());
}
