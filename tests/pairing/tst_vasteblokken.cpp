/*
 * Checks the readers that fill the score table (sgDatabase) from a semicolon-separated Sevilla
 * ranking or from a fixed-column text report, one tournament at a time. Each test builds a
 * three-tournament Event with Compact. It then hands lines to LeesCSVregels or LeesTXTregels, or a
 * file to ImportCSVbestand or ImportTXTbestand, and compares cell strings, row heights and the
 * tournament's Rij1, RijN and Nspelers. A successful import lays the table out in fixed ranges,
 * with tournament 2 from row 101 and tournament 3 from row 201. A refused import must leave every
 * cell as Compact left it. ScriptDialogen records the messages, so a test can require none or
 * exactly the expected ones.
 */
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Kolommen.h"
#include "PairingHulp.h"
#include "ScriptDialogen.h"
#include "SevillaLezer.h"
#include "TXTLezer.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The round count handed to every Kol column function; the "7 ronden" message in
// sevillaWeigert_data and the seven result cells read in sevillaRegels agree with it.
constexpr int N = 7;

// Three tournaments laid out compactly, as a participant list builds them: 3A in rows 1-3, 3B in
// 5-6, 3C in 8-9.
void Compact(EventGegevens& e, const QString& map = QString()) {
    // The optional folder goes to MaakEvent; bestandsnamen passes its temporary folder here, and
    // the import then finds the file named by SMWbestand inside it.
    MaakEvent(e, {{"3A", {"Anna", "Bram", "Cor"}}, {"3B", {"Daan", "Eva"}}, {"3C", {"Fien", "Gijs"}}}, map);
    // Each tournament gets a file name from its abbreviation, for example "3A.csv";
    // bestandOntbreekt imports with this name from a folder that lacks the file.
    for (int t = 1; t <= 3; ++t)
        e.Toernooien[t].SMWbestand = e.Toernooien[t].Afk + ".csv";
}

// Heights of rows van through tot, both included, joined by spaces; in these tests 24 is a shown
// row and -1 a hidden one, so after sevillaRegels rows 103 to 106 read "24 24 -1 -1".
QString Hoogtes(const TekstTabel& db, int van, int tot) {
    QStringList h;
    for (int r = van; r <= tot; ++r)
        h << QString::number(db.RowHeight(r));
    return h.join(u' ');
}

// A line with each text starting at its column (counted from 0).
QString OpKolommen(const QList<QPair<int, QString>>& delen) {
    QString regel;
    // leftJustified pads with blanks up to the column and never cuts, so each text starts exactly
    // at its column as long as the text before it is shorter; {{0, "No."}, {4, "Pno."}} gives "No.
    // Pno.".
    for (const auto& [kolom, tekst] : delen)
        regel = regel.leftJustified(kolom, u' ') + tekst;
    return regel;
}

// Ten fields ending in Bye; sevillaRegels shows that the same heading in other letter cases is
// accepted too.
const QString kSevillaKop = "Pos;Naam;Team;Score;Wrst;SBgr;W;R;V;Bye";

} // namespace

class TestVasteBlokken : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    // Imports into tournament 2 (3B), whose range starts at row 101; the title, the blank line
    // before the heading and the blank line between players are skipped. The expected cells show
    // the points per result: a win or bye 3, a draw 2, a loss 1, an absence 0. So Gijs, with 5
    // wins and 1 bye, gets 6 × 3 = 18, and Anna gets 3+3+3+2+1+0 = 12. Round 7 stays empty for
    // everyone because no line has more than six results.
    void sevillaRegels() {
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        const QStringList regels = {"Sevilla ranglijst",
                                    "",
                                    "pos;NAAM;Team;Score;wrst;SBgr;w;r;v;bye",
                                    "1;Gijs Groen;Het Anker;5;20,5;18,25;5;0;0;1",
                                    "",
                                    "2;Anna de Vries;De Wissel;3½;19;12,5;3;1;1;0",
                                    "3;Cor Smit;Het Anker;0;;;0;0;2;0"};
        QVERIFY(LeesCSVregels(e, dlg, 2, regels));
        QVERIFY(dlg.meldingen.isEmpty());
        const TekstTabel& db = e.sgDatabase;
        // Header row 0 plus the three tournament ranges, the last ending at row 300.
        QCOMPARE(db.RowCount(), 301);
        QCOMPARE(Cellen(e, 101, 0, Kol::PS(N)),
                 QString("|Gijs Groen||3B|1|1|1|1|1|1|1||5|Het Anker|||3|3|3|3|3|3||18||||||||20,5|18,25|"));
        // 3 wins, a draw, a loss and an absence in the sixth round that the first player played.
        QCOMPARE(Cellen(e, 102, 0, Kol::PuntenTotaal(N)),
                 QString("|Anna de Vries||3B|2|1|1|1|½|0|-||3½|De Wissel|||3|3|3|2|1|0||12"));
        // Cor has two losses and then "-" up to round 6, the last round the first player played;
        // round 7 stays empty.
        QCOMPARE(Cellen(e, 103, Kol::Resultaat(1), Kol::Resultaat(7)), QString("0|0|-|-|-|-|"));
        // Two losses at 1 point each.
        QCOMPARE(R(e.sgDatabase, Kol::PuntenTotaal(N), 103), QString("2"));
        // The largest number of results on one line, Gijs's 5 wins plus 1 bye.
        QCOMPARE(e.RondenCompleet[2], 6);
        QCOMPARE(e.Toernooien[2].Rij1, 101);
        QCOMPARE(e.Toernooien[2].RijN, 103);
        // Nspelers counts the three player lines and not the blank line between Gijs and Anna.
        QCOMPARE(e.Toernooien[2].Nspelers, 3);
        // Separator shown and empty, the rest of the block hidden, the last row with height 0.
        QCOMPARE(Hoogtes(db, 103, 106), QString("24 24 -1 -1"));
        QCOMPARE(Hoogtes(db, 199, 200), QString("-1 0"));
        QCOMPARE(Cellen(e, 104, 0, 4), QString("||||"));
    }

    void sevillaAfwezigTelt() {
        // The first player's missing rounds count against the rounds seen up to its own line.
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        QVERIFY(LeesCSVregels(
            e, dlg, 1, {kSevillaKop, "1;Anna;A;2;;;2;0;0;0", "2;Bram;B;1;;;1;0;2;0", "3;Cor;C;0;;;0;0;1;0"}));
        // Anna, on the first line, has 2 results while only 2 rounds have been seen, so her round
        // 3 stays empty; Bram's 3 results raise the count, so Cor's single loss is followed by "-"
        // in rounds 2 and 3.
        QCOMPARE(Cellen(e, 1, Kol::Resultaat(1), Kol::Resultaat(4)), QString("1|1||"));
        QCOMPARE(Cellen(e, 2, Kol::Resultaat(1), Kol::Resultaat(4)), QString("1|0|0|"));
        QCOMPARE(Cellen(e, 3, Kol::Resultaat(1), Kol::Resultaat(4)), QString("0|-|-|"));
        // Totals per row: Anna 3+3 = 6, Bram 3+1+1 = 5, Cor 1+0+0 = 1; RondenCompleet then holds
        // Bram's 3.
        QCOMPARE(Kolom(e.sgDatabase, Kol::PuntenTotaal(N), 3), QString("6|5|1"));
        QCOMPARE(e.RondenCompleet[1], 3);
    }

    void sevillaMVenID() {
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        // Missing fields keep the previous line's value; M/V and ID start empty on every line.
        // "Schoolnaam" counts as a name column: the later of the two fields wins.
        QVERIFY(
            LeesCSVregels(e, dlg, 1, {"Pos;Naam;Schoolnaam;M/V;ID;W", "1;Anna;Het Anker;V;77;1", "2;Bram"}));
        // The row takes ID 77 and M/V "V" from the line, the school text as its name, and lot 1
        // from Pos.
        QCOMPARE(Cellen(e, 1, 0, 4), QString("77|Het Anker|V|3A|1"));
        // Bram's line has only Pos and Naam: ID and M/V are empty and the name is his own, while
        // the missing W repeats Anna's 1, giving one win in round 1.
        QCOMPARE(Cellen(e, 2, 0, 4), QString("|Bram||3A|2"));
        QCOMPARE(Cellen(e, 2, Kol::Resultaat(1), Kol::Resultaat(2)), QString("1|"));
    }

    // Every row must be refused. A heading with no player line after it, and lines without the
    // Sevilla heading, fail without a message. 100 players (one past 99), and 5+2+1 = 8 results
    // against 7 rounds, each give one message.
    void sevillaWeigert_data() {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QStringList>("meldingen");
        // 101 lines: the heading and players 1 to 100, all read into tournament 1.
        QStringList honderd{kSevillaKop};
        for (int i = 1; i <= 100; ++i)
            honderd << QString("%1;Speler %1;S;0;;;0;0;0;0").arg(i);
        QTest::newRow("kop is de laatste regel") << QStringList{"Sevilla", kSevillaKop} << QStringList{};
        QTest::newRow("geen kop") << QStringList{"Naam;W", "Anna;1"} << QStringList{};
        QTest::newRow("100 spelers")
            << honderd << QStringList{"FOUT bij inlezen van CSV-bestand\nMeer dan 99 spelers in toernooi 3A"};
        QTest::newRow("meer uitslagen dan ronden")
            << QStringList{kSevillaKop, "1;Anna;S;8;;;5;2;1;0"}
            << QStringList{
                   "FOUT bij inlezen van CSV-bestand\nSpeler Anna heeft meer uitslagen dan de 7 ronden van "
                   "toernooi 3A"};
    }
    void sevillaWeigert() {
        QFETCH(QStringList, regels);
        QFETCH(QStringList, meldingen);
        EventGegevens e;
        Compact(e);
        // The table is copied before the import so that row count and name column can be compared
        // afterwards: a refusal must not even move the compact blocks into their ranges.
        const TekstTabel voor = e.sgDatabase;
        ScriptDialogen dlg;
        QVERIFY(!LeesCSVregels(e, dlg, 1, regels));
        QCOMPARE(dlg.meldingen, meldingen);
        QCOMPARE(e.sgDatabase.RowCount(), voor.RowCount());
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer), Kolom(voor, Kol::Deelnemer));
    }

    // A heading and an empty line succeed with 0 players: row 1 becomes an empty shown row, and
    // rows 2 and 3, where Compact had Bram and Cor, are hidden.
    void legeLijst() {
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        QVERIFY(LeesCSVregels(e, dlg, 1, {kSevillaKop, ""}));
        QCOMPARE(e.Toernooien[1].Nspelers, 0);
        QCOMPARE(Cellen(e, 1, 0, 4), QString("||||"));
        QCOMPARE(Hoogtes(e.sgDatabase, 1, 3), QString("24 -1 -1"));
    }

    void eersteKeerBlokkenVerplaatst() {
        // Importing only 3A over the compact table moves 3B and 3C into their own ranges first.
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        QVERIFY(LeesCSVregels(e, dlg, 1, {kSevillaKop, "1;Anna;A;1;;;1;0;0;0"}));
        const TekstTabel& db = e.sgDatabase;
        // Row 1 holds Anna and row 2 is the empty row after her; Bram and Cor from the compact
        // layout are gone.
        QCOMPARE(Kolom(db, Kol::Deelnemer, 2), QString("Anna|"));
        // Daan and Eva keep the ID, M/V and lot the compact table gave them at rows 101 and 102;
        // only their row changes.
        QCOMPARE(Cellen(e, 101, 0, 4), QString("2401004|Daan||3B|1"));
        QCOMPARE(Cellen(e, 102, 0, 4), QString("2401005|Eva||3B|2"));
        QCOMPARE(Cellen(e, 202, 0, 4), QString("2401007|Gijs||3C|2"));
        // Each moved block is followed by a shown empty row (103, 203) and then hidden rows.
        QCOMPARE(Hoogtes(db, 101, 104), QString("24 24 24 -1"));
        QCOMPARE(Hoogtes(db, 201, 204), QString("24 24 24 -1"));
        QCOMPARE(e.Toernooien[3].Rij1, 201);
        QCOMPARE(e.Toernooien[3].RijN, 202);
        // A second import keeps what the first laid out.
        QVERIFY(LeesCSVregels(e, dlg, 3, {kSevillaKop, "1;Gijs;A;1;;;1;0;0;0"}));
        QCOMPARE(Cellen(e, 101, 0, 4), QString("2401004|Daan||3B|1"));
        QCOMPARE(Kolom(db, Kol::Deelnemer, 2), QString("Anna|"));
        // The ranking has no ID column, so Gijs's row in 3C's range gets an empty ID and lot 1
        // from Pos.
        QCOMPARE(Cellen(e, 201, 0, 4), QString("|Gijs||3C|1"));
    }

    void opgeslagenZonderReserverijen() {
        // Tournament 1 left without players: row 1 is empty, yet every other player is saved.
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        QVERIFY(LeesCSVregels(e, dlg, 1, {kSevillaKop, "", ""}));
        const QStringList regels = EventbestandRegels(e);
        int kop = 0;
        // Skips to the participant heading among the saved Event lines; the QVERIFY below fails if
        // it is never found.
        while (kop < regels.size() && !regels[kop].startsWith("ID;DEELNEMER;"))
            ++kop;
        QVERIFY(kop < regels.size());
        QStringList namen;
        // Field 1 of each later line is the name; the expected "|Daan|Eva||Fien|Gijs|" shows that
        // the empty row 1 of 3A and the empty rows after 3B and 3C are written as lines too.
        for (int i = kop + 1; i < regels.size(); ++i)
            namen << regels[i].section(u';', 1, 1);
        QCOMPARE(namen.join(u'|'), QString("|Daan|Eva||Fien|Gijs|"));
    }

    void tekstlijst() {
        EventGegevens e;
        Compact(e);
        ScriptDialogen dlg;
        // The headings fix the columns at No. 0, Pno. 4, Name 9, Score 40, WP 46, SB 51 and PS 57;
        // the report title, the dashed line and the blank line give no players.
        const QStringList regels = {
            "SwissMaster Report",
            OpKolommen(
                {{0, "No."}, {4, "Pno."}, {9, "Name"}, {40, "Score"}, {46, "WP"}, {51, "SB"}, {57, "PS"}}),
            "---------------------------------------------",
            OpKolommen({{0, "1"},
                        {4, "  12"},
                        {9, "Maximiliaan van Oldenbarnevelt"},
                        {40, " 5.5"},
                        {46, "22.5"},
                        {51, "19.75"},
                        {57, "  12"}}),
            OpKolommen({{0, "2"},
                        {4, "   3"},
                        {9, "Eva Ëlsen"},
                        {40, "   4"},
                        {46, "20"},
                        {51, "14"},
                        {57, "   9"}}),
            OpKolommen({{0, "3"}, {4, "   7"}, {9, "Cor Smit"}, {40, "   3"}, {46, "19"}}),
            "",
            OpKolommen({{0, "4"}, {4, "  7x"}, {9, "Kort"}})};
        QVERIFY(LeesTXTregels(e, dlg, 2, regels));
        // The name is cut to 25 characters ("Maximiliaan van Oldenbarnevelt" becomes "Maximiliaan
        // van Oldenbarn"), the ID is "0" and the lot comes from Pno. "  12".
        QCOMPARE(Cellen(e, 101, 0, 4), QString("0|Maximiliaan van Oldenbarn||3B|12"));
        // A text report carries no round results or points, so those cells stay empty.
        QCOMPARE(Cellen(e, 101, Kol::Resultaat(1), Kol::Resultaat(N)), QString("||||||"));
        QCOMPARE(Cellen(e, 101, Kol::Punten(N, 1), Kol::Punten(N, N)), QString("||||||"));
        QCOMPARE(Cellen(e, 101, Kol::Score(N), Kol::Cat(N)), QString(" 5.5|||"));
        QCOMPARE(R(e.sgDatabase, Kol::PuntenTotaal(N), 101), QString("???"));
        // WP, SB and PS are slices of the line with their blanks, not trimmed numbers.
        QCOMPARE(Cellen(e, 101, Kol::WP(N), Kol::PS(N)), QString("22.5|19.75|  12"));
        // Blanks after a shorter name stay.
        QCOMPARE(Cellen(e, 102, 0, 4), QString("0|Eva Ëlsen                ||3B|3"));
        QCOMPARE(Cellen(e, 102, Kol::WP(N), Kol::PS(N)), QString("20  |14   |   9"));
        // A line that ends before the PS heading leaves PS empty; a lot with a letter counts as 0.
        QCOMPARE(Cellen(e, 103, Kol::WP(N), Kol::PS(N)), QString("19||"));
        // "  7x" under Pno. gives lot 0.
        QCOMPARE(Cellen(e, 104, 1, 4), QString("Kort||3B|0"));
        // Four players: the blank line between the third and the fourth is not a player.
        QCOMPARE(e.Toernooien[2].Nspelers, 4);
        // Row 105 is the shown empty row after the four players.
        QCOMPARE(Hoogtes(e.sgDatabase, 104, 106), QString("24 24 -1"));
        QCOMPARE(Hoogtes(e.sgDatabase, 199, 200), QString("-1 -1"));
        QVERIFY(dlg.meldingen.isEmpty());
    }

    // A report that ends with its header is no report: the table stays as it was, in compact blocks.
    void tekstlijstZonderSpelerregels() {
        EventGegevens e;
        Compact(e);
        const TekstTabel voor = e.sgDatabase;
        ScriptDialogen dlg;
        QVERIFY(!LeesTXTregels(e, dlg, 1, {"SwissMaster Report", "No. Pno. Name Score WP SB PS"}));
        QCOMPARE(e.sgDatabase.RowCount(), voor.RowCount());
        // Every cell is compared, so neither the content nor the compact layout may change.
        for (int r = 0; r < voor.RowCount(); ++r)
            for (int k = 0; k < voor.ColCount(); ++k)
                QCOMPARE(e.sgDatabase.Cells(k, r), voor.Cells(k, r));
        QVERIFY(dlg.meldingen.isEmpty());
    }

    // Whether the extension is accepted, in any letter case. The CSV import takes .csv and the TXT
    // import takes .txt. Each refuses the other's extension, or .smw, without a message.
    void bestandsnamen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("csv") << "3A.csv" << true << true;
        QTest::newRow("CSV in hoofdletters") << "3A.CSV" << true << true;
        QTest::newRow("smw voor Sevilla") << "3A.smw" << true << false;
        QTest::newRow("txt") << "3A.txt" << false << true;
        QTest::newRow("TXT in hoofdletters") << "3A.Txt" << false << true;
        QTest::newRow("csv voor tekstlijst") << "3A.csv" << false << false;
    }
    void bestandsnamen() {
        QFETCH(QString, naam);
        QFETCH(bool, csv);
        QFETCH(bool, gelukt);
        QTemporaryDir map;
        EventGegevens e;
        Compact(e, map.path());
        e.Toernooien[1].SMWbestand = naam;
        // The CSV content, or a text report whose columns line up with its heading, so that Xavier
        // lands in row 1 whenever the name is accepted.
        QVERIFY(SchrijfTekstbestand(map.filePath(naam),
                                    csv ? QStringList{kSevillaKop, "1;Xavier;A;1;;;1;0;0;0"}
                                        : QStringList{"No. Pno. Name", "--", "1   1    Xavier"}));
        ScriptDialogen dlg;
        QCOMPARE(csv ? ImportCSVbestand(e, dlg, 1) : ImportTXTbestand(e, dlg, 1), gelukt);
        // On refusal Anna from Compact stays in row 1; trimmed allows for the padded name a text
        // report writes.
        QCOMPARE(R(e.sgDatabase, Kol::Deelnemer, 1).trimmed(), QString(gelukt ? "Xavier" : "Anna"));
        QVERIFY(dlg.meldingen.isEmpty());
    }

    // Neither file exists in the empty folder: each import fails with its own message, and row 1
    // keeps Anna.
    void bestandOntbreekt() {
        QTemporaryDir map;
        EventGegevens e;
        Compact(e, map.path());
        ScriptDialogen dlg;
        QVERIFY(!ImportCSVbestand(e, dlg, 1));
        e.Toernooien[1].SMWbestand = "3A.txt";
        QVERIFY(!ImportTXTbestand(e, dlg, 1));
        QCOMPARE(dlg.meldingen,
                 (QStringList{"FOUT bij inlezen van CSV-bestand", "FOUT bij inlezen van TXT-bestand"}));
        QCOMPARE(R(e.sgDatabase, Kol::Deelnemer, 1), QString("Anna"));
    }

private:
    // Shorthand with the row last; TekstTabel::Cells itself takes the column first.
    static QString R(const TekstTabel& db, int kol, int rij) { return db.Cells(kol, rij); }
};

TERVALINDO_TEST(TestVasteBlokken)
#include "tst_vasteblokken.moc"
