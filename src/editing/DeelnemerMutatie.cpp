/*
 * Models the participant mutation dialog and applies it to the score table. sgDatabaseDblClick
 * copies the clicked row into the model: SpelerX, plus entry 0 of Toernooienlijst and Scholenlijst
 * for the current tournament and school. It then runs the dialog through the given callback and,
 * on OK, writes the copy back. The dialog handlers only change that copy and the display fields.
 * Only sgDatabaseDblClick touches the table. On a normal change it may move the row to the end of
 * another tournament's block and then derives everything again; a withdrawal only fills the open
 * rounds with "x".
 */
#include "DeelnemerMutatie.h"

#include "Afleidingen.h"
#include "DatabaseMutaties.h"
#include "Dialogen.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "Kolommen.h"

namespace {

// Separates number from name in every school text; SchoolDelen splits on its first occurrence.
const QString tussenruimte = QStringLiteral("  ");
// Shown before each abbreviation in the tournament list; cbMutatieToernooiChange cuts it off by
// its length to get the abbreviation back.
const QString toernooiVoorvoegsel = QStringLiteral("Toernooi ");

// Entries 1.. up to the first empty one.
template <std::size_t n> QStringList totEersteLege(const std::array<QString, n>& lijst) {
    QStringList uit;
    // Entry 0 holds the player's own value and is skipped; the first empty entry ends the list, so
    // anything after a gap is not offered.
    for (std::size_t i = 1; i < n && !lijst[i].isEmpty(); ++i)
        uit << lijst[i];
    return uit;
}

// No item is selected, so each Change handler returns at once until the organiser picks something.
void lijstLeeg(Keuzelijst& lijst, QStringList items) {
    lijst.Items = std::move(items);
    lijst.ItemIndex = -1;
    lijst.DropDownCount = 8;
}

// A school text is the number, two spaces and the name. The number may have any length (the
// numbers 1..50 given to a participant list as well as four-digit relation numbers).
std::pair<QString, QString> SchoolDelen(const QString& tekst) {
    // Example: "12  De Linde" gives {"12", "De Linde"}; a text without two spaces becomes the
    // number with an empty name.
    const qsizetype i = tekst.indexOf(tussenruimte);
    if (i < 0) return {tekst, QString()};
    return {tekst.left(i), tekst.mid(i + tussenruimte.size())};
}

// Checks t's range before indexing, because the tournament number may come from an unmatched TRN
// text; an inverted row range counts as no block.
bool HeeftBlok(const EventGegevens& e, int t) {
    return t >= 0 && t <= e.Ntoernooien && e.Toernooien[t].Nspelers > 0 &&
           e.Toernooien[t].Rij1 <= e.Toernooien[t].RijN;
}

// The tournament whose block holds the row; a TRN text that names another tournament (or none)
// must not make the move start from the wrong block.
int BlokVanRij(const EventGegevens& e, int Row) {
    // The TRN cell is tried first; otherwise the first block whose rows contain Row wins; if none
    // does, the TRN result is returned unchecked and HeeftBlok later prevents a move.
    const int t = BepaalToernooinrUitAfkOfNaam(e, e.sgDatabase.Cells(Kol::TRN, Row));
    const auto bevat = [&](int b) {
        return HeeftBlok(e, b) && e.Toernooien[b].Rij1 <= Row && Row <= e.Toernooien[b].RijN;
    };
    if (bevat(t)) return t;
    for (int b = 0; b <= e.Ntoernooien; ++b)
        if (bevat(b)) return b;
    return t;
}

// Moves the row to the end of tournament t2's block; the rows between shift by one.
void NaarEindeVanBlok(EventGegevens& e, int Row, int t1, int t2) {
    TekstTabel& db = e.sgDatabase;
    // Moving down: t1 gives up its last row, the blocks in between shift up one, and t2 starts one
    // row earlier. Example: t1 rows 2..4, separator 5, t2 rows 6..8, Row 3. The swaps carry the
    // row to 8. Rows 4..8 slide to 3..7, giving t1 2..3 and t2 5..8.
    if (t1 < t2) {
        for (int t = t1; t <= t2; ++t) {
            if (t > t1) e.Toernooien[t].Rij1 -= 1;
            if (t < t2) e.Toernooien[t].RijN -= 1;
        }
        for (int r = Row; r <= e.Toernooien[t2].RijN - 1; ++r)
            db.WisselStringGridRows(r, r + 1);
    } else if (t1 > t2) {
        for (int t = t1; t >= t2; --t) {
            if (t > t2) e.Toernooien[t].Rij1 += 1;
            if (t < t1) e.Toernooien[t].RijN += 1;
        }
        for (int r = Row; r >= e.Toernooien[t2].RijN + 1; --r)
            db.WisselStringGridRows(r, r - 1);
    }
}

} // namespace

// Resets the flag so that closing without OK discards the edits.
void DeelnemerMutatie::FormActivate() {
    MutatieDoorvoeren = false;
    ToonDataVanSpelerX();
    rgMutatie = Geen;
    lijstLeeg(cbMutatieSchool, totEersteLege(Scholenlijst));
    QStringList toernooien;
    for (const QString& afk : totEersteLege(Toernooienlijst))
        toernooien << toernooiVoorvoegsel + afk;
    lijstLeeg(cbMutatieToernooi, toernooien);
    // The item positions match Lotkeuze: 0 is Onderaan, 1 is SpecifiekLotnr.
    lijstLeeg(cbMutatieLotnr,
              {QStringLiteral("Onderaan toevoegen"), QStringLiteral("Een specifiek lotnr kiezen")});
    cbMutatieSchoolZichtbaar = cbMutatieToernooiZichtbaar = cbMutatieLotnrZichtbaar = false;
}

void DeelnemerMutatie::ToonDataVanSpelerX() {
    QString eerste = SpelerX.Naam;
    // The sex is shown only when it is exactly "M" or "V".
    if (SpelerX.MV == QStringLiteral("M") || SpelerX.MV == QStringLiteral("V"))
        eerste += QStringLiteral(" (") + SpelerX.MV + u')';
    eerste += QStringLiteral(", ID = ") + SpelerX.IDstr;
    // Lot 0 means the player goes to the bottom; the real number is assigned when the change is
    // applied.
    const QString lot = SpelerX.Lotnr == 0 ? QStringLiteral("?") : QString::number(SpelerX.Lotnr);
    lDeelnemerData = eerste + u'\n' + QStringLiteral("School = ") + Scholenlijst[0] + u'\n' +
                     QStringLiteral("Toernooi = ") + Toernooienlijst[0] + QStringLiteral(", Lotnr = ") + lot;
}

// Each action shows only its own list; the lot list goes with the tournament list because both
// belong to a move.
void DeelnemerMutatie::rgMutatieClick(int keuze, Dialogen& dlg) {
    rgMutatie = keuze;
    cbMutatieSchoolZichtbaar = keuze == SchoolWijzigen;
    cbMutatieToernooiZichtbaar = cbMutatieLotnrZichtbaar = keuze == Verplaatsen;
    if (keuze == GegevensWijzigen) {
        // Data holds the current value, which is offered as the answer's default.
        Data = SpelerX.Naam;
        const QString naam =
            dlg.InputBox(QStringLiteral("Naam wijzigen"), QStringLiteral("Geef naam?"), Data);
        // An empty answer keeps the old name.
        if (!naam.isEmpty()) SpelerX.Naam = naam;

        Data = SpelerX.MV;
        const QString mv =
            dlg.InputBox(QStringLiteral("Geslacht wijzigen"), QStringLiteral("Geef geslacht (M/V)?"), Data)
                .toUpper();
        if (mv == QStringLiteral("M") || mv == QStringLiteral("V")) SpelerX.MV = mv;

        Data = SpelerX.IDstr;
        const QString id = dlg.InputBox(QStringLiteral("ID wijzigen"), QStringLiteral("Geef ID?"), Data);
        // Only an ID of exactly eight characters is accepted; its characters are not checked.
        if (id.size() == 8) SpelerX.IDstr = id;
        ToonDataVanSpelerX();
    } else if (keuze == Afmelden) {
        // An empty IDstr is the withdrawal mark that sgDatabaseDblClick checks before writing
        // anything.
        if (VraagJaNee(dlg, QStringLiteral("Speler afmelden?")) == mrYes) SpelerX.IDstr.clear();
    }
}

void DeelnemerMutatie::cbMutatieSchoolChange() {
    if (cbMutatieSchool.ItemIndex < 0) return;
    // Entry 0 takes the "number  name" text, which is split again when the change is written back.
    Scholenlijst[0] = cbMutatieSchool.Tekst();
    ToonDataVanSpelerX();
}

void DeelnemerMutatie::cbMutatieToernooiChange() {
    if (cbMutatieToernooi.ItemIndex < 0) return;
    Toernooienlijst[0] = cbMutatieToernooi.Tekst().mid(toernooiVoorvoegsel.size());
    // A new tournament drops the old lot number, so the player goes to the bottom unless a lot is
    // chosen afterwards.
    SpelerX.Lotnr = 0;
    ToonDataVanSpelerX();
}

void DeelnemerMutatie::cbMutatieLotnrChange(Dialogen& dlg) {
    // The answer is read as a whole number with 0 as the default; any other choice sets 0, meaning
    // the bottom of the block.
    if (cbMutatieLotnr.ItemIndex == SpecifiekLotnr)
        SpelerX.Lotnr = LeesHeelGetal(
            dlg.InputBox(QStringLiteral("Lotnr kiezen"), QStringLiteral("Geef Lotnr?"), QStringLiteral("0")),
            0);
    else
        SpelerX.Lotnr = 0;
    ToonDataVanSpelerX();
}

void sgDatabaseDblClick(EventGegevens& e, Dialogen& dlg, DeelnemerMutatie& m, const MutatieTonen& tonen) {
    TekstTabel& db = e.sgDatabase;
    const int Row = db.Row;
    // The columns after the rounds (school number, name, category) shift with the round count, so
    // N is needed to find them.
    const int N = e.Nronden;
    // The heading row names the columns; it is nobody's data.
    if (Row < 1 || Row >= db.RowCount() || db.Cells(Kol::Deelnemer, Row).isEmpty()) return;
    // Taken before anything changes, so it names the block the row is in now.
    const int t1 = BlokVanRij(e, Row);

    // Both lists are cleared first so that entries from an earlier opening beyond the current
    // counts do not linger.
    m.Toernooienlijst.fill(QString());
    for (int t = 1; t <= e.Ntoernooien; ++t)
        m.Toernooienlijst[t] = e.Toernooien[t].Afk;
    m.Scholenlijst.fill(QString());
    for (int s = 1; s <= e.Nscholen; ++s)
        m.Scholenlijst[s] = QString::number(e.Scholen[s].Snr) + tussenruimte + e.Scholen[s].Naam;
    m.SpelerX = TSpeler{};
    m.SpelerX.IDstr = db.Cells(Kol::ID, Row);
    m.SpelerX.Naam = db.Cells(Kol::Deelnemer, Row);
    m.SpelerX.MV = db.Cells(Kol::MV, Row);
    m.Toernooienlijst[0] = db.Cells(Kol::TRN, Row);
    m.SpelerX.Lotnr = LeesHeelGetal(db.Cells(Kol::LOT, Row), 0);
    m.SpelerX.Snr = LeesHeelGetal(db.Cells(Kol::Snr(N), Row), 0);
    // Built in the same "number  name" form as the list entries, so an unchanged school splits
    // back into the same two cells.
    m.Scholenlijst[0] = db.Cells(Kol::Snr(N), Row) + tussenruimte + db.Cells(Kol::Schoolnaam(N), Row);

    tonen(m);
    if (!m.MutatieDoorvoeren) return;

    // A withdrawal keeps the row and its played results: only empty result cells get "x". The ID
    // cell is not cleared and nothing is derived again.
    if (m.SpelerX.IDstr.isEmpty()) {
        if (VraagJaNee(dlg, QStringLiteral("Speler definitief afmelden?")) != mrYes) return;
        for (int k = 1; k <= N; ++k)
            if (db.Cells(Kol::Resultaat(k), Row).isEmpty())
                db.setCells(Kol::Resultaat(k), Row, QStringLiteral("x"));
        return;
    }

    const auto [snr, schoolnaam] = SchoolDelen(m.Scholenlijst[0]);
    db.setCells(Kol::ID, Row, m.SpelerX.IDstr);
    db.setCells(Kol::Deelnemer, Row, m.SpelerX.Naam);
    db.setCells(Kol::MV, Row, m.SpelerX.MV);
    db.setCells(Kol::TRN, Row, m.Toernooienlijst[0]);
    db.setCells(Kol::Snr(N), Row, snr);
    db.setCells(Kol::Schoolnaam(N), Row, schoolnaam);
    // The category comes from the first school whose number matches; without a match the category
    // cell is emptied.
    QString cat;
    for (int s = 1; s <= e.Nscholen; ++s)
        if (QString::number(e.Scholen[s].Snr) == snr) {
            cat = e.Scholen[s].Cat;
            break;
        }
    db.setCells(Kol::Cat(N), Row, cat);

    const int t2 = BepaalToernooinrUitAfkOfNaam(e, m.Toernooienlijst[0]);
    // A tournament without a block of rows has no end to move to: the row then stays where it is.
    const bool verplaatsen = t1 != t2 && HeeftBlok(e, t1) && HeeftBlok(e, t2);
    // Appending: the count moves from t1 to t2 and the lot becomes t2's new count. Example: 7
    // players in t2 gives lot 8. When t1 equals t2 the two counts cancel out.
    if (m.SpelerX.Lotnr <= 0) {
        e.Toernooien[t2].Nspelers += 1;
        e.Toernooien[t1].Nspelers -= 1;
        db.setCells(Kol::LOT, Row, QString::number(e.Toernooien[t2].Nspelers));
    } else {
        // A lot number chosen by the organiser is the player's lot number in the new tournament.
        db.setCells(Kol::LOT, Row, QString::number(m.SpelerX.Lotnr));
    }
    if (verplaatsen) NaarEindeVanBlok(e, Row, t1, t2);
    // The selection goes back to the clicked index; after a move, that index holds the row that
    // slid into it.
    db.Row = Row;
    // The participant list, schools and blocks follow the edited table only after this.
    DatabaseMutatiesVerwerken(e);
}
