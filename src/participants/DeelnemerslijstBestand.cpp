#include "DeelnemerslijstBestand.h"

#include "EventGegevens.h"
#include "Kolommen.h"

namespace {

const QStringList& ToegestaneKoppen(int veld) {
    static const QList<QStringList> koppen = {
        {"ID"},
        {"DEELNEMER", "NAAM"},
        {"M/V"},
        {"GROEP"},
        {"TRN-AFK", "TOERNOOI"},
        {"LOTNR"},
        {"SCHOOLNAAM", QStringLiteral("SCHOÓL")},
        {"SCHOOLNR"},
        {"CAT"},
    };
    return koppen[veld];
}

bool IsKopregel(const QString& regel) {
    // With a ";" added, a line of exactly nine fields still yields nine.
    const QStringList velden = (regel + u';').split(u';');
    for (int k = 0; k < DlKol::Aantal; ++k)
        if (k >= velden.size() || !ToegestaneKoppen(k).contains(velden[k])) return false;
    return true;
}

} // namespace

int ZoekKopregel(const QStringList& regels) {
    for (int i = 0; i < regels.size(); ++i) {
        if (!regels[i].contains(QStringLiteral("ID"), Qt::CaseInsensitive)) continue;
        if (i == regels.size() - 1) return -1;
        return IsKopregel(regels[i]) ? i : -1;
    }
    return -1;
}

QStringList SplitsDeelnemerregel(const QString& regel, GevuldeVelden& gevuld) {
    QStringList velden;
    QString rest = regel;
    for (int k = 0; k < DlKol::Aantal; ++k) {
        if (rest.isEmpty()) {
            // Nothing of the line is left: the field is empty without counting as left blank.
            velden.append(QString());
            continue;
        }
        QString veld;
        const qsizetype scheiding = rest.indexOf(u';');
        if (scheiding >= 0) {
            veld = rest.left(scheiding);
            rest.remove(0, scheiding + 1);
        } else {
            veld = rest;
            rest.clear();
        }
        if (veld.trimmed().isEmpty()) {
            if (k == DlKol::TRN) gevuld.TnrsGevuld = false;
            if (k == DlKol::LOT) gevuld.LotnrsGevuld = false;
            if (k == DlKol::Snr) gevuld.SnrsGevuld = false;
        }
        velden.append(veld);
    }
    return velden;
}

GevuldeVelden LeesDeelnemerregels(EventGegevens& e, const QStringList& regels, int kopregel) {
    GevuldeVelden gevuld;
    TekstTabel& dl = e.sgDeelnemers;
    e.Ndeelnemers = 0;
    int r = 0;
    for (int i = kopregel + 1; i < regels.size(); ++i) {
        ++r;
        const QStringList velden = SplitsDeelnemerregel(regels[i], gevuld);
        if (r > dl.RowCount() - 2) dl.setRowCount(r + 2);
        for (int k = 0; k < DlKol::Aantal; ++k)
            dl.setCells(k, r, velden[k]);
    }
    // The list is the file: rows left from an earlier, longer list would count as participants.
    for (int rij = r + 1; rij < dl.RowCount(); ++rij)
        dl.wisRij(rij);
    e.Ndeelnemers = r;
    return gevuld;
}

QStringList DeelnemerslijstRegels(const EventGegevens& e) {
    const TekstTabel& dl = e.sgDeelnemers;
    QStringList regels;
    for (int r = 1; r < dl.RowCount(); ++r) {
        if (dl.Cells(DlKol::Deelnemer, r).isEmpty()) continue;
        QString regel;
        for (int k = 0; k < DlKol::Cat; ++k)
            regel += dl.Cells(k, r) + u';';
        regels.append(regel + dl.Cells(DlKol::Cat, r));
    }
    return regels;
}

QStringList SjabloonRegels() {
    return {QStringLiteral("ID;DEELNEMER;M/V;GROEP;TOERNOOI;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT"),
            QStringLiteral("24121018;Jan Jansen;M;3;3A;1;Daltonschool;2404;M")};
}
