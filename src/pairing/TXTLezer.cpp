#include "TXTLezer.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"
#include "PairingBestand.h"
#include "VasteBlokken.h"

namespace {

struct Veld {
    qsizetype start = 0;
    int breedte = 0;
    // start is 0-based; a short line gives fewer characters, or none.
    QString Uit(const QString& regel) const { return regel.mid(start, breedte); }
};

// A heading the header lacks starts at the beginning of the line.
Veld VeldVan(const QString& kop, const QString& kopje, int breedte) {
    // indexOf finds the first, case-sensitive occurrence. When it is missing (-1) the field starts
    // at 0, so a report without "PS" reads each line's first 4 characters as PS.
    return {qMax<qsizetype>(0, kop.indexOf(kopje)), breedte};
}

} // namespace

bool LeesTXTregels(EventGegevens& e, Dialogen& dlg, int t, const QStringList& regels) {
    const qsizetype kop = ZoekRapportkop(regels, QStringLiteral("No."));
    if (kop < 0) return false;

    const QString& k = regels[kop];
    const Veld pno = VeldVan(k, QStringLiteral("Pno."), 4);
    const Veld naam = VeldVan(k, QStringLiteral("Name"), 25);
    const Veld score = VeldVan(k, QStringLiteral("Score"), 4);
    const Veld wp = VeldVan(k, QStringLiteral("WP"), 4);
    const Veld sb = VeldVan(k, QStringLiteral("SB"), 5);
    const Veld ps = VeldVan(k, QStringLiteral("PS"), 4);

    // The line right after the header is dropped whatever it holds.
    QStringList spelerregels;
    // kop + 2 skips the header and the line after it.
    for (qsizetype i = kop + 2; i < regels.size(); ++i)
        if (!regels[i].isEmpty()) spelerregels << regels[i];

    const TToernooi& tr = e.Toernooien[t];
    if (const QString waarom = BlokVoorbereiden(e, t, spelerregels.size()); !waarom.isEmpty()) {
        dlg.ShowMessage(Inleesfout(QStringLiteral("TXT"), waarom));
        return false;
    }

    TekstTabel& db = e.sgDatabase;
    const int N = e.Nronden;
    int Nd = 0;
    for (const QString& regel : spelerregels) {
        ++Nd;
        const int r = EersteBlokrij(t) + Nd - 1;
        db.setRowHeight(r, TekstTabel::standaardRijhoogte);
        db.setCells(Kol::ID, r, QStringLiteral("0"));
        // The 25 characters are stored untrimmed, padding included.
        db.setCells(Kol::Deelnemer, r, naam.Uit(regel));
        db.setCells(Kol::MV, r, QString());
        db.setCells(Kol::TRN, r, tr.Afk);
        db.setCells(Kol::LOT, r, QString::number(LeesHeelGetal(pno.Uit(regel), 0)));
        for (int R = 1; R <= N; ++R) {
            db.setCells(Kol::Resultaat(R), r, QString());
            db.setCells(Kol::Punten(N, R), r, QString());
        }
        db.setCells(Kol::Score(N), r, score.Uit(regel));
        db.setCells(Kol::Schoolnaam(N), r, QString());
        db.setCells(Kol::Snr(N), r, QString());
        db.setCells(Kol::Cat(N), r, QString());
        // The total cannot be computed without round points.
        db.setCells(Kol::PuntenTotaal(N), r, QStringLiteral("???"));
        db.setCells(Kol::WP(N), r, wp.Uit(regel));
        db.setCells(Kol::SB(N), r, sb.Uit(regel));
        db.setCells(Kol::PS(N), r, ps.Uit(regel));
    }
    BlokAfsluiten(e, t, Nd, -1);
    return true;
}

bool ImportTXTbestand(EventGegevens& e, Dialogen& dlg, int Toernooinr) {
    // "TXT" is matched in any letter case.
    return LeesPairingbestand(e, dlg, Toernooinr, QStringLiteral("TXT"), false, QStringLiteral("TXT"),
                              LeesTXTregels);
}
