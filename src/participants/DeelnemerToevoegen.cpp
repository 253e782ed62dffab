#include "DeelnemerToevoegen.h"

#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Scholentabel.h"

namespace {

// The name field of the pairing program's files holds 25 characters.
QString Naamsleutel(const QString& naam) {
    return naam.trimmed().left(25);
}

} // namespace

int RijVanSpelerInDeelnemerslijst(const EventGegevens& e, const QString& SpelersNaam) {
    const TekstTabel& dl = e.sgDeelnemers;
    const QString gezocht = Naamsleutel(SpelersNaam);
    for (int r = 1; r < dl.RowCount(); ++r)
        if (Naamsleutel(dl.Cells(DlKol::Deelnemer, r)) == gezocht) return r;
    return 0;
}

void VoegSpelerToeInDeelnemerslijst(EventGegevens& e, const QString& Spelernaam, int SpelerID, int Schoolnr,
                                    int Toernooinr, int Lotnr) {
    if (Toernooinr < 0 || Toernooinr > MaxToernooien)
        throw TervalindoFout(
            QStringLiteral("Toernooinummer %1 buiten 0..%2").arg(Toernooinr).arg(MaxToernooien));
    if (e.Ndeelnemers >= MaxDeelnemers)
        throw TervalindoFout(QStringLiteral("Meer dan %1 deelnemers").arg(MaxDeelnemers));

    TekstTabel& dl = e.sgDeelnemers;
    const int r = ++e.Ndeelnemers;
    // At least one row always follows the last participant.
    if (dl.RowCount() - 1 <= r) dl.setRowCount(r + 2);
    dl.setCells(DlKol::ID, r, QString::number(SpelerID));
    dl.setCells(DlKol::Deelnemer, r, Spelernaam);
    dl.setCells(DlKol::MV, r, QString());
    dl.setCells(DlKol::GRP, r, QString());
    dl.setCells(DlKol::TRN, r, e.Toernooien[Toernooinr].Afk);
    dl.setCells(DlKol::LOT, r, QString::number(Lotnr));
    // The same school as the score table gets: the one with this number, else none.
    const int s = ZoekSchoolOpNummer(e, Schoolnr);
    dl.setCells(DlKol::Schoolnaam, r, s > 0 ? e.Scholen[s].Naam : QString());
    dl.setCells(DlKol::Snr, r, s > 0 ? QString::number(e.Scholen[s].Snr) : QStringLiteral("0"));
    dl.setCells(DlKol::Cat, r, s > 0 ? e.Scholen[s].Cat : QString());
    e.DeelnemerBijImportToegevoegd = true;
}

bool DeelnemerslijstCompleet(const EventGegevens& /*e*/) {
    return true;
}
