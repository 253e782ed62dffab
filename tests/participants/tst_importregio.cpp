/*
 * Imports the region's participant list through the import menu action, with scripted dialog
 * answers, and checks the Event this produces: its tournaments, the score-table blocks, the
 * participant list and the schools with their categories. It then saves the Event file and checks
 * its header lines, sample rows and single-byte characters. Finally it reads the file back into a
 * fresh Event and compares every table cell except SCORE. All steps share one temporary directory
 * and must run in this order, because saving and loading work on the state the import built.
 */
#include "DeelnemerHulp.h"
#include "DeelnemerslijstImport.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The list of the region: 266 pupils of 20 schools in groups 1..6, exported by a spreadsheet in
// Windows-1252 with CR LF. Some TRN, LOT and S-NR fields are blank; group 6 names "Toernooi 3".
const QString kLijst = QStringLiteral(TESTDATA_DIR "/deelnemers_regio_utrecht.csv");

// Expected data per school; a school's expected S-NR is its index in kScholen plus one.
struct School {
    const char* naam;
    int spelers;
    const char* cat; // the smallest category whose #MAX still holds it; none above 20 players
};
// In order of first appearance in the list, which gives their numbers 1..20.
const School kScholen[] = {
    {"Basisschool De Regenboog", 23, ""},
    {"OBS Het Kompas", 20, "G"},
    {"CBS De Wegwijzer", 19, "G"},
    {"Sint-Jozefschool", 18, "G"},
    {"Daltonschool De Eikenhof", 17, "G"},
    {"École Française d'Utrecht", 16, "G"},
    {"Montessorischool Oost", 15, "G"},
    {"De Fonkelsteen", 15, "G"},
    {"Jenaplanschool Het Zonnehuis", 14, "M"},
    {"OBS De Sterrenkijker", 14, "M"},
    {"Prinses Beatrixschool", 13, "M"},
    {"De Vlinderboom", 12, "M"},
    {"KBS Sint Maarten", 11, "M"},
    {"Het Baken", 10, "M"},
    {"De Parel", 10, "M"},
    {"Vrije School Zeist", 9, "K"},
    {"CBS Rehoboth", 9, "K"},
    {"De Klimop", 8, "K"},
    {"OBS Lunetten", 7, "K"},
    {"De Notenkraker", 6, "K"},
};
// Number of schools in kScholen, 20.
constexpr int kAantalScholen = sizeof(kScholen) / sizeof(kScholen[0]);

int SchoolIndex(const QString& naam) {
    for (int s = 0; s < kAantalScholen; ++s)
        if (naam == QString::fromUtf8(kScholen[s].naam)) return s;
    return -1;
}

// A score-table line of the Event file for a player without results (7 rounds, 34 columns).
QByteArray Tabelregel(const QByteArray& id, const QByteArray& naam, const QByteArray& mv,
                      const QByteArray& trn, int lot, const QByteArray& school, int snr,
                      const QByteArray& cat) {
    return id + ';' + naam + ';' + mv + ';' + trn + ';' + QByteArray::number(lot) + ';' + QByteArray(8, ';') +
           school + ';' + QByteArray::number(snr) + ';' + cat + ';' + QByteArray(18, ';');
}

} // namespace

class TestImportRegio : public QObject {
    Q_OBJECT
private slots:
    void init() { ZetNederlandseLocale(); }

    void lijstWordtEvent() {
        // The directory and everything written to it are removed when map goes out of scope at the
        // end of the test.
        QTemporaryDir map;
        EventGegevens e;
        EventAanmaken(e);
        e.ToernooienDir = map.path();
        e.BestandsDir = map.path();

        QVERIFY(QDir(map.path()).mkdir("inschrijvingen"));
        const QString lijst = map.filePath("inschrijvingen/deelnemers.csv");
        QVERIFY(QFile::copy(kLijst, lijst));

        ScriptDialogen dlg;
        dlg.bestanden << lijst;
        dlg.knoppen << mrYes << mrYes << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);

        QCOMPARE(
            dlg.getoond,
            (QStringList{"Toernooien en lotnummers automatisch toewijzen vanuit Deelnemerslijst?",
                         "Schoolnummers automatisch toewijzen vanuit Deelnemerslijst?",
                         "Deelnemerslijst geïmporteerd (266 deelnemers) nu overige Event-gegevens (opnieuw) "
                         "hieruit bepalen?\nLET OP: evt. reeds ingevulde Event-gegevens worden hierbij "
                         "overschreven."}));
        // 266 is the sum of the player counts in kScholen (23 + 20 + ... + 6).
        QCOMPARE(e.Ndeelnemers, 266);
        QCOMPARE(e.BestandsDir, map.filePath("inschrijvingen"));

        // Tournaments: groups 1-3, 4 and 5 (with group 6, which named tournament 3).
        QCOMPARE(e.Ntoernooien, 3);
        const QString afk[] = {"GR3", "GR4", "GR5"};
        // Row ranges of the three blocks: 92 rows at 1..92, 82 rows at 94..175 and 92 rows at
        // 177..268, leaving rows 93, 176 and 269 empty.
        const int rij1[] = {1, 94, 177}, rijN[] = {92, 175, 268};
        for (int t = 1; t <= 3; ++t) {
            QCOMPARE(e.Toernooien[t].Afk, afk[t - 1]);
            QCOMPARE(e.Toernooien[t].Naam, "Toernooi " + afk[t - 1]);
            QCOMPARE(e.Toernooien[t].Rij1, rij1[t - 1]);
            QCOMPARE(e.Toernooien[t].RijN, rijN[t - 1]);
            QCOMPARE(e.Toernooien[t].Nspelers, rijN[t - 1] - rij1[t - 1] + 1);
            // Settings row: number, name, abbreviation, rounds "7", arbiter and pairing file.
            QCOMPARE(Rij(e.sgInstellingenToernooien, t),
                     (QStringList{QString::number(t), "Toernooi " + afk[t - 1], afk[t - 1], "7",
                                  "Arbiter " + QString::number(t), afk[t - 1] + ".smw"}));
        }
        QCOMPARE(e.weergave.cbKiesToernooi.Items,
                 (QStringList{"Alle toernooien", "Toernooi GR3", "Toernooi GR4", "Toernooi GR5"}));

        // The score table: one block per tournament, lots 1.. in each, one empty row between and after.
        const TekstTabel& db = e.sgDatabase;
        // Number of rounds; the Kol helpers take it to place the columns that follow the R1..R7
        // block.
        constexpr int N = 7;
        // 270 rows = header row 0 + 266 players + 3 empty rows.
        QCOMPARE(db.RowCount(), 270);
        QCOMPARE(db.ColCount(), 34);
        for (int t = 1; t <= 3; ++t) {
            for (int r = rij1[t - 1]; r <= rijN[t - 1]; ++r) {
                QCOMPARE(db.Cells(Kol::TRN, r), afk[t - 1]);
                QCOMPARE(db.Cells(Kol::LOT, r), QString::number(r - rij1[t - 1] + 1));
                // S-NR must equal school index + 1, because schools are numbered in order of first
                // appearance.
                const int s = SchoolIndex(db.Cells(Kol::Schoolnaam(N), r));
                QVERIFY2(s >= 0, qPrintable(db.Cells(Kol::Schoolnaam(N), r)));
                QCOMPARE(db.Cells(Kol::Snr(N), r), QString::number(s + 1));
                QCOMPARE(db.Cells(Kol::Cat(N), r), QString::fromUtf8(kScholen[s].cat));
                QVERIFY(db.Cells(Kol::ID, r).startsWith(QString::number(2401 + s)));
                QCOMPARE(db.Cells(Kol::Score(N), r), QString());
            }
            // The row just after each block must be entirely empty.
            QCOMPARE(Rij(db, rijN[t - 1] + 1).join(QString()), QString());
        }
        const QList<std::pair<int, QString>> namen = {{1, "Noël de Boer"},       {50, "Joëlle Müller"},
                                                      {92, "Daan Bakker"},       {94, "René van Leeuwen"},
                                                      {143, "Noël van Leeuwen"}, {175, "Daniëlle Dekker"},
                                                      {177, "Zoë de Vries"},     {180, "Fenna Jansen"},
                                                      {226, "Thijs Smit"},       {268, "Mila Jansen"}};
        for (const auto& [r, naam] : namen)
            QCOMPARE(db.Cells(Kol::Deelnemer, r), naam);

        // The participant list follows the blocks without the empty rows; group 6 kept its group.
        const TekstTabel& dl = e.sgDeelnemers;
        // Fenna Jansen is score-table row 180; the two empty rows 93 and 176 are skipped here, so
        // she lands on row 178. Her group column keeps "6" while TRN is GR5.
        QCOMPARE(Rij(dl, 178), (QStringList{"24010011", "Fenna Jansen", "V", "6", "GR5", "4",
                                            "Basisschool De Regenboog", "1", ""}));
        // d advances only on player rows, so participant row d stays paired with score-table row r
        // across the empty separator rows.
        for (int r = 1, d = 1; r < 269; ++r) {
            if (db.Cells(Kol::Deelnemer, r).isEmpty()) continue;
            QCOMPARE(dl.Cells(DlKol::ID, d), db.Cells(Kol::ID, r));
            QCOMPARE(dl.Cells(DlKol::LOT, d), db.Cells(Kol::LOT, r));
            QCOMPARE(dl.Cells(DlKol::Cat, d), db.Cells(Kol::Cat(N), r));
            ++d;
        }
        // The row after the 266 participants must be empty.
        QCOMPARE(Rij(dl, 267).join(QString()), QString());
        // Spelers is numbered without gaps: 93 is the first player of tournament 2 (92 + 1) and
        // 175 the first of tournament 3 (92 + 82 + 1). Their Dnr values are 101, 201 and 301.
        QCOMPARE(e.Spelers[1].Dnr, 101);
        QCOMPARE(e.Spelers[93].Dnr, 201);
        QCOMPARE(e.Spelers[175].Naam, QString("Zoë de Vries"));
        QCOMPARE(e.Spelers[175].Dnr, 301);

        // Schools as derived from the score table; the largest school gets the first category there.
        QCOMPARE(e.Nscholen, kAantalScholen);
        for (int s = 1; s <= kAantalScholen; ++s) {
            const School& k = kScholen[s - 1];
            // Only Basisschool De Regenboog has an empty expected category (23 players, above the
            // #MAX of 20); in the schools table it is expected to get "G".
            const QString cat = *k.cat ? QString::fromUtf8(k.cat) : QString("G");
            QCOMPARE(Rij(e.sgScholen, s), (QStringList{QString::fromUtf8(k.naam), QString::number(s),
                                                       QString::number(k.spelers), cat}));
            QCOMPARE(e.Scholen[s].Cat, cat);
        }
        QCOMPARE(e.weergave.cbKiesSchool.Items.value(6), QString("École Française d'Utrecht"));
        // In tst_sorteren, index 1 of the schools sort keys is "S-NR" and index 0 of the
        // participant keys is "ID".
        QCOMPARE(e.weergave.cbScholenSorteren.ItemIndex, 1);
        QCOMPARE(e.weergave.cbDeelnemersSorteren.ItemIndex, 0);
        QVERIFY(e.weergave.panelen.pEventInstellingen);
        QVERIFY(e.weergave.panelen.pDeelnemers);

        // Saved as an Event file and loaded again.
        ScriptDialogen opslaan;
        opslaan.bestanden << map.filePath("Regio Utrecht");
        QVERIFY(MenuBestandOpslaanClick(e, opslaan));
        QFile f(map.filePath("Regio Utrecht.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        // Drops the final '\n' and splits, so every line must still end in '\r' (CR LF): 17 header
        // lines plus 270 table rows.
        const QList<QByteArray> regels = bytes.chopped(1).split('\n');
        QCOMPARE(regels.size(), 17 + 270);
        for (const QByteArray& regel : regels)
            QVERIFY(regel.endsWith('\r'));
        // regel(i) is line i without its '\r'.
        auto regel = [&](int i) { return regels[i].chopped(1); };
        const QByteArray kop[] = {
            "QT 678 in 2020 (defaultwaarden)",
            "Jaartal:;2020",
            "Indelingsprogramma:;SwissMaster",
            "Schoolgenoten tegen elkaar:;",
            "Aantal Toernooien:;3",
            "Toernooi GR3;GR3;7;Arbiter 1;GR3.smw",
            "Toernooi GR4;GR4;7;Arbiter 2;GR4.smw",
            "Toernooi GR5;GR5;7;Arbiter 3;GR5.smw",
            "Aantal Categorie\xEBn:;3",
            "G;Groot;20;15",
            "M;Middel;14;10",
            "K;Klein;9;5",
            "Puntentelling:",
            "Punten voor winst:;3",
            "Punten voor remise:;2",
            "Punten voor verlies:;1",
            "Punten voor afwezig:;0",
            "ID;DEELNEMER;M/V;TRN;LOT;R1;R2;R3;R4;R5;R6;R7;SCORE;SCHOOLNAAM;S-NR;CAT;R1;R2;R3;R4;"
            "R5;R6;R7;PUNTEN;T1;T2;T3;T4;T5;T6;T7;WP;SB;PS;"};
        for (int i = 0; i < 18; ++i)
            QCOMPARE(regel(i), kop[i]);
        QCOMPARE(regel(17 + 1),
                 Tabelregel("24010002", "No\xEBl de Boer", "M", "GR3", 1, "Basisschool De Regenboog", 1, ""));
        QCOMPARE(regel(17 + 92),
                 Tabelregel("24200001", "Daan Bakker", "M", "GR3", 92, "De Notenkraker", 20, "K"));
        // Row 93, the separator after the first block.
        QCOMPARE(regel(17 + 93), QByteArray(34, ';'));
        QCOMPARE(regel(17 + 180),
                 Tabelregel("24010011", "Fenna Jansen", "V", "GR5", 4, "Basisschool De Regenboog", 1, ""));
        QCOMPARE(regel(17 + 269), QByteArray(34, ';'));
        // The school with S-NR 6 is written with single-byte É and ç, followed by its S-NR and
        // category.
        QVERIFY(bytes.contains(";\xC9"
                               "cole Fran\xE7"
                               "aise d'Utrecht;6;G;"));

        // A freshly created Event, so nothing from e can carry over except through the file.
        EventGegevens terug;
        EventAanmaken(terug);
        ScriptDialogen inlezen;
        inlezen.bestanden << map.filePath("Regio Utrecht.csv");
        MenuBestandInlezenClick(terug, inlezen);
        QCOMPARE(inlezen.meldingen, QStringList{"Bestand met alle deelnemers en scholen ingelezen."});
        QCOMPARE(terug.Ndeelnemers, 266);
        QCOMPARE(terug.Nscholen, kAantalScholen);
        QCOMPARE(terug.sgDatabase.RowCount(), db.RowCount());
        // Loading recomputes SCORE from the (still empty) results; every other cell comes back as saved.
        for (int r = 0; r < db.RowCount(); ++r) {
            QStringList rij = Rij(terug.sgDatabase, r);
            QStringList opgeslagen = Rij(db, r);
            // Player rows are those below the header with a non-empty ID; header and separator
            // rows keep their saved SCORE.
            const bool speler = r > 0 && !db.Cells(Kol::ID, r).isEmpty();
            // Player SCORE is recomputed as "0,0"; the SCORE cell is removed from both rows so the
            // remaining cells can be compared as a whole.
            QCOMPARE(rij.takeAt(Kol::Score(N)), speler ? QString("0,0") : opgeslagen.value(Kol::Score(N)));
            opgeslagen.removeAt(Kol::Score(N));
            QCOMPARE(rij, opgeslagen);
        }
        // The schools table also comes back unchanged.
        for (int s = 1; s <= kAantalScholen; ++s)
            QCOMPARE(Rij(terug.sgScholen, s), Rij(e.sgScholen, s));
    }
};

TERVALINDO_TEST(TestImportRegio)
#include "tst_importregio.moc"
