#include "RijOperaties.h"

#include "Dialogen.h"
#include "EventGegevens.h"
#include "Fout.h"

namespace {

// Hidden rows (height <= 0) and hidden columns (width -1) are never searched.
bool TeltMee(const TekstTabel& SG, int kol, int rij) {
    return SG.RowHeight(rij) > 1 && SG.ColWidth(kol) > 1;
}

bool Selecteer(TekstTabel& SG, int kol, int rij) {
    SG.Row = rij;
    SG.Col = kol;
    return true;
}

} // namespace

bool ZoekVeldInStringGrid(TekstTabel& SG, const QString& ZoekStr, Dialogen& dlg) {
    if (ZoekStr.isEmpty()) return false;

    const QString hoofdletters = ZoekStr.toUpper();
    for (int r = SG.Row + 1; r <= SG.RowCount() - 2; ++r)
        for (int k = 0; k < SG.ColCount(); ++k)
            if (TeltMee(SG, k, r) && SG.Cells(k, r).toUpper().contains(hoofdletters))
                return Selecteer(SG, k, r);

    // After wrapping to the top the letter case has to match.
    for (int r = 1; r <= SG.Row && r < SG.RowCount(); ++r)
        for (int k = 0; k < SG.ColCount(); ++k)
            if (TeltMee(SG, k, r) && SG.Cells(k, r).contains(ZoekStr)) return Selecteer(SG, k, r);

    dlg.ShowMessage(QStringLiteral("Niet gevonden"));
    return false;
}

void VoegSpelerToeInDatabase(EventGegevens& e, const QString& /*Spelernaam*/, int /*SpelerID*/,
                             int /*Schoolnr*/, int Toernooinr, int /*Lotnr*/) {
    const int T = Toernooinr;
    if (T < 0 || T > MaxToernooien)
        throw TervalindoFout(QStringLiteral("Toernooinummer %1 buiten 0..%2").arg(T).arg(MaxToernooien));

    e.Toernooien[T].Nspelers += 1;
    e.Toernooien[T].RijN += 1;
    for (int t = T + 1; t <= e.Ntoernooien; ++t) {
        e.Toernooien[t].Rij1 += 1;
        e.Toernooien[t].RijN += 1;
    }

    // The new last row climbs to its place; the separator row and every later block move down.
    TekstTabel& db = e.sgDatabase;
    db.setRowCount(db.RowCount() + 1);
    for (int r = db.RowCount() - 1; r > e.Toernooien[T].RijN && r > 1; --r)
        db.WisselStringGridRows(r, r - 1);
}
