#include "FuzzDoelen.h"

#include "DeelnemerslijstBestand.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Layout.h"
#include "SMWLezer.h"
#include "SevillaLezer.h"
#include "TXTLezer.h"
#include "TekstBestand.h"

namespace {

// Answers every question with its last button (No, Cancel) and every input with cancel.
class StilleDialogen : public Dialogen {
public:
    int MijnMessageDlg(const QString&, DlgType, DlgKnoppen knoppen, const QStringList&,
                       const QString&) override {
        const QList<DlgKnop> volgorde = KnoppenOpVolgorde(knoppen);
        return volgorde.isEmpty() ? mrCancel : ResultaatVanKnop(volgorde.last());
    }
    void ShowMessage(const QString&) override {}
    QString InputBox(const QString&, const QString&, const QString& standaard) override { return standaard; }
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    bool OpenBestand(const QString&, const QString&, const QString&, const QString&, QString&) override {
        return false;
    }
    bool OpslaanBestand(const QString&, const QString&, const QString&, const QString&, QString&) override {
        return false;
    }
    bool KiesMap(const QString&, const QString&, QString&) override { return false; }
};

// A small Event with one tournament "3A" of two players, as the pairing readers expect one.
EventGegevens EenToernooi() {
    EventGegevens e;
    DefaultInstellingen(e);
    e.Ntoernooien = 1;
    e.Toernooien[1] = TToernooi{"Toernooi 3A", "3A", "Arbiter", "3A.smw"};
    VerwerkInstellingenInLayout(e);
    const int N = e.Nronden;
    e.sgDatabase.setRowCount(4);
    const QStringList namen{"Anna", "Bram"};
    for (int r = 1; r <= 2; ++r) {
        e.sgDatabase.setCells(Kol::ID, r, QString::number(24010000 + r));
        e.sgDatabase.setCells(Kol::Deelnemer, r, namen[r - 1]);
        e.sgDatabase.setCells(Kol::TRN, r, "3A");
        e.sgDatabase.setCells(Kol::LOT, r, QString::number(r));
        e.sgDatabase.setCells(Kol::Schoolnaam(N), r, "School A");
        e.sgDatabase.setCells(Kol::Snr(N), r, "2401");
        e.sgDatabase.setCells(Kol::Cat(N), r, "M");
    }
    return e;
}

// The table rules every reader must keep: the score table keeps its columns and stays within the
// capacity of players plus one separator per tournament and the heading.
bool TabelHeel(const EventGegevens& e, int kolommen) {
    return e.sgDatabase.ColCount() == kolommen &&
           e.sgDatabase.RowCount() <= MaxDeelnemers + 2 * MaxToernooien + 3;
}

template <typename Lezer> bool FuzzRonde(const QByteArray& bytes, Lezer lees) {
    EventGegevens e = EenToernooi();
    const int kolommen = e.sgDatabase.ColCount();
    StilleDialogen dlg;
    lees(e, dlg, 1, RegelsUitBytes(bytes));
    return TabelHeel(e, kolommen);
}

} // namespace

bool FuzzRegels(const QByteArray& bytes) {
    const QStringList regels = RegelsUitBytes(bytes);
    for (const QString& regel : regels)
        if (regel.contains(u'\n')) return false;
    // Written and read again, the lines come back as Windows-1252 holds them (unless those bytes
    // happen to read as UTF-8, which the reader then rightly prefers).
    const QByteArray geschreven = BytesUitRegels(regels);
    if (HerkenCodering(geschreven) != Codering::Windows1252) return true;
    QStringList benaderd;
    for (const QString& regel : regels)
        benaderd << Windows1252Benadering(regel);
    return RegelsUitBytes(geschreven) == benaderd;
}

bool FuzzEventbestand(const QByteArray& bytes) {
    EventGegevens e;
    const QStringList voor = EventbestandRegels(e);
    if (!LeesEventbestandRegels(e, RegelsUitBytes(bytes))) return EventbestandRegels(e) == voor;
    // What was read can be written and read again.
    EventGegevens opnieuw;
    return LeesEventbestandRegels(opnieuw, EventbestandRegels(e));
}

bool FuzzDeelnemerslijst(const QByteArray& bytes) {
    const QStringList regels = RegelsUitBytes(bytes);
    const int kopregel = ZoekKopregel(regels);
    if (kopregel < 0) return true;
    if (regels.size() - kopregel - 1 > MaxDeelnemers)
        return true; // refused before reading, as the import does
    EventGegevens e;
    LeesDeelnemerregels(e, regels, kopregel);
    return e.Ndeelnemers >= 0 && e.Ndeelnemers <= MaxDeelnemers;
}

bool FuzzSMW(const QByteArray& bytes) {
    return FuzzRonde(bytes, LeesSMWregels);
}

bool FuzzSevilla(const QByteArray& bytes) {
    return FuzzRonde(bytes, LeesCSVregels);
}

bool FuzzTXT(const QByteArray& bytes) {
    return FuzzRonde(bytes, LeesTXTregels);
}

FuzzDoel FuzzDoelVoor(const QString& naam) {
    if (naam == QLatin1String("regels")) return FuzzRegels;
    if (naam == QLatin1String("eventbestand")) return FuzzEventbestand;
    if (naam == QLatin1String("deelnemerslijst")) return FuzzDeelnemerslijst;
    if (naam == QLatin1String("smw")) return FuzzSMW;
    if (naam == QLatin1String("sevilla")) return FuzzSevilla;
    if (naam == QLatin1String("txt")) return FuzzTXT;
    return nullptr;
}

QStringList FuzzDoelNamen() {
    return {QStringLiteral("regels"), QStringLiteral("eventbestand"), QStringLiteral("deelnemerslijst"),
            QStringLiteral("smw"),    QStringLiteral("sevilla"),      QStringLiteral("txt")};
}
