#include "DeelnemerToevoegen.h"

#include "EventGegevens.h"
#include "Fout.h"
#include "Kolommen.h"
#include "Scholentabel.h"
#include "TekstBestand.h"

// The name field of the pairing program's files holds 25 characters of Windows-1252: a name with a
// letter that code page lacks comes back as the file wrote it, and must still be found.
QString Spelersnaamsleutel(const QString& naam) {
    return Windows1252Benadering(naam.trimmed().left(25));
}

int RijVanSpelerInDeelnemerslijst(const EventGegevens& e, const QString& SpelersNaam) {
    const TekstTabel& dl = e.sgDeelnemers;
    const QString gezocht = Spelersnaamsleutel(SpelersNaam);
    for (int r = 1; r < dl.RowCount(); ++r)
        if (Spelersnaamsleutel(dl.Cells(DlKol::Deelnemer, r)) == gezocht) return r;
    return 0;
}

QHash<QString, int> DeelnemerrijenOpNaam(const EventGegevens& e) {
    const TekstTabel& dl = e.sgDeelnemers;
    QHash<QString, int> rijen;
    // From the bottom up, so that the first row of a name is the one kept.
    for (int r = dl.RowCount() - 1; r >= 1; --r)
        rijen.insert(Spelersnaamsleutel(dl.Cells(DlKol::Deelnemer, r)), r);
    return rijen;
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
