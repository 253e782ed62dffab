/*
 * Tests writing and reading the Event file. EventbestandRegels turns an Event into lines, settings
 * first and then the table; MenuBestandOpslaanClick writes them to a chosen file;
 * MenuBestandInlezenClick or LeesEventbestandRegels parse them back, including from loosely
 * hand-written files. Other tests cover capacity limits that abort a load, reset, the close
 * question and replacing settings with defaults. ScriptDialogen plays the user with queued file
 * names (std::nullopt for a cancelled chooser) and button answers, and it records questions,
 * messages and file choosers. StandaardEvent gives a default Event without players, and GrootEvent
 * gives a full one.
 */
#include "Afleidingen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The settings part of a default Event once its settings were accepted.
const QStringList kStandaardInstellingen = {
    "QT 678 in 2020 (defaultwaarden)",
    "Jaartal:;2020",
    "Indelingsprogramma:;SwissMaster",
    "Schoolgenoten tegen elkaar:;Nooit",
    "Aantal Toernooien:;3",
    "Toernooi 1;T1;7;Arbiter 1;Toernooi1.smw",
    "Toernooi 2;T2;7;Arbiter 2;Toernooi2.smw",
    "Toernooi 3;T3;7;Arbiter 3;Toernooi3.smw",
    "Aantal Categorieën:;3",
    "G;Groot;20;15",
    "M;Middel;14;10",
    "K;Klein;9;5",
    "Puntentelling:",
    "Punten voor winst:;3",
    "Punten voor remise:;2",
    "Punten voor verlies:;1",
    "Punten voor afwezig:;0",
};

// QVERIFY here returns only from this helper on failure; the failure is recorded, but the calling
// test keeps running.
void StandaardEvent(EventGegevens& e) {
    EventAanmaken(e);
    ScriptDialogen dlg;
    QVERIFY(AccepteerInstellingen(e, dlg));
}

// A real-sized Event: 6 tournaments of 40 players, 7 rounds with wins, draws, losses, "x" and "-".
void GrootEvent(EventGegevens& e) {
    EventAanmaken(e);
    e.Ntoernooien = 6;
    // A player's result in round k is uitslagen[(t*7 + s*3 + k) % 9]. For tournament 1, player 1,
    // round 1 that is 11 % 9 = 2, which is "0".
    const QStringList uitslagen = {"1", "½", "0", "-", "x", "1", "½", "0", "1"};
    QList<SpelerRij> rijen;
    for (int t = 1; t <= 6; ++t) {
        // Tournament, arbiter, player and school names carry non-ASCII letters, so the byte
        // comparison in the round-trip test also covers their encoding.
        e.Toernooien[t] = {QString("Groep %1").arg(t), QString("%1A").arg(t), "Scheids Ë", QString("G%1.smw").arg(t)};
        for (int s = 1; s <= 40; ++s) {
            QStringList r;
            for (int k = 1; k <= 7; ++k) r << uitslagen[(t * 7 + s * 3 + k) % uitslagen.size()];
            if (s == 40) r[6] = ""; // last round still open for one player
            // Spreads the players over schools 1 to 20; for example, t=1 and s=1 give 41 % 20 + 1
            // = 2. These 20 schools are what the loaded file reports.
            const int school = (t * 40 + s) % 20 + 1;
            rijen << SpelerRij{QString::number(t * 1000 + s), QString("Leerling Zoë %1-%2").arg(t).arg(s), s % 2 ? "M" : "V",
                               QString("%1A").arg(t), QString::number(s), r, QString("School Ó%1").arg(school),
                               QString::number(2400 + school), school % 3 ? "G" : "K", QString::number(s % 13)};
        }
        // A separator row between tournaments, but none after the last, gives 6*40 + 5 = 245 rows.
        // Tournament 6 therefore spans rows 206 to 245, as the round-trip test expects.
        if (t < 6) rijen << SpelerRij{};
    }
    VulScoretabel(e, rijen);
    // Every 17th filled row from row 1 gets a hand-set "1,5" in one points cell, which the
    // byte-equal re-save must keep.
    for (int r = 1; r < e.sgDatabase.RowCount(); r += 17)
        if (!e.sgDatabase.Cells(Kol::Deelnemer, r).isEmpty()) e.sgDatabase.setCells(Kol::Punten(7, 2), r, "1,5");
    // Premise 3 is written as a draw value of "1,5": the file shows half of Premise, just as 1
    // gives "0,5" in a later test. Scores and tournament bounds are then derived from the filled
    // table.
    e.Premise = 3;
    BepaalScoresUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

} // namespace

class TestEventBestand : public QObject {
    Q_OBJECT
private slots:
    // Without players, the file is exactly the settings lines, with no table heading.
    void instellingenRegels() {
        EventGegevens e;
        StandaardEvent(e);
        QCOMPARE(EventbestandRegels(e), kStandaardInstellingen);
    }

    // Round trip: save the large Event, load it into a fresh one and save again; the second file
    // must equal the first byte for byte. The raw bytes, not decoded text, are searched for a
    // player name and the halved draw value.
    void opslaanEnInlezenGeeftDezelfdeBytes() {
        QTemporaryDir map;
        EventGegevens e;
        GrootEvent(e);
        ScriptDialogen dlg;
        const QString pad = map.filePath("kampioenschap.csv");
        dlg.bestanden.enqueue(pad);
        QVERIFY(MenuBestandOpslaanClick(e, dlg));
        QCOMPARE(dlg.meldingen, QStringList{"Bestand opgeslagen: \n" + pad});
        const QByteArray eerste = LeesBestand(pad);
        QVERIFY(eerste.contains("Leerling Zo\xEB 3-7;"));
        QVERIFY(eerste.contains("Punten voor remise:;1,5\r\n"));

        EventGegevens geladen;
        EventAanmaken(geladen);
        ScriptDialogen dlg2;
        dlg2.bestanden.enqueue(pad);
        MenuBestandInlezenClick(geladen, dlg2);
        QCOMPARE(dlg2.meldingen, QStringList{"Bestand met alle deelnemers en scholen ingelezen."});
        // 240 players in 6 tournaments of 40; player 40's empty round 7 leaves tournament 1 with 6
        // complete rounds.
        QCOMPARE(geladen.Ndeelnemers, 240);
        QCOMPARE(geladen.Nscholen, 20);
        QCOMPARE(geladen.Toernooien[6].Rij1, 206);
        QCOMPARE(geladen.Toernooien[6].RijN, 245);
        QCOMPARE(geladen.RondenCompleet[1], 6);
        QCOMPARE(geladen.Premise, 3);
        // Loading sets the window caption, the file name, and a WEBSITE folder next to the file.
        QCOMPARE(geladen.weergave.Caption, QString("Tervelindo - QT 678 in 2020 (defaultwaarden)"));
        QCOMPARE(geladen.Bestandsnaam, pad);
        QCOMPARE(geladen.WebsitemapLokaal, QDir(map.path()).filePath("WEBSITE"));

        const QString pad2 = map.filePath("opnieuw.csv");
        dlg2.bestanden.enqueue(pad2);
        QVERIFY(MenuBestandOpslaanClick(geladen, dlg2));
        QCOMPARE(LeesBestand(pad2), eerste);
    }

    // The rows show the naming rule: no extension or an uppercase ".CSV" gets ".csv" appended,
    // while a lowercase ".csv" is kept, and so is the four-character "a.cs".
    void bestandsnamen_data() {
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QString>("opgeslagen");
        QTest::newRow("zonder extensie") << "Event2024" << "Event2024.csv";
        QTest::newRow("vier tekens") << "a.cs" << "a.cs";
        QTest::newRow("hoofdletters") << "X.CSV" << "X.CSV.csv";
        QTest::newRow("al csv") << "b.csv" << "b.csv";
    }
    void bestandsnamen() {
        QFETCH(QString, gekozen);
        QFETCH(QString, opgeslagen);
        QTemporaryDir map;
        EventGegevens e;
        StandaardEvent(e);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes); // no players yet: save anyway
        dlg.bestanden.enqueue(map.filePath(gekozen));
        // The empty Event first raises the no-players question, answered Ja, and the file then
        // holds only the settings lines.
        QVERIFY(MenuBestandOpslaanClick(e, dlg));
        QCOMPARE(dlg.vragen[0].tekst, QString("Er zijn nog geen deelnemers. Toch doorgaan?"));
        QCOMPARE(e.Bestandsnaam, map.filePath(opgeslagen));
        QCOMPARE(LeesBestand(map.filePath(opgeslagen)), BytesUitRegels(kStandaardInstellingen));
    }

    // Nee to the no-players question stops before any file chooser opens and returns false.
    void legeTabelNietOpslaan() {
        EventGegevens e;
        StandaardEvent(e);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        QVERIFY(!MenuBestandOpslaanClick(e, dlg));
        QVERIFY(dlg.keuzes.isEmpty());
    }

    // The chooser returns an existing path; Nee to overwriting returns false and leaves the old
    // content.
    void overschrijvenGeweigerd() {
        QTemporaryDir map;
        const QString pad = map.filePath("oud.csv");
        QVERIFY(SchrijfBestand(pad, "oud\r\n"));
        EventGegevens e;
        GrootEvent(e);
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        dlg.knoppen.enqueue(mrNo);
        QVERIFY(!MenuBestandOpslaanClick(e, dlg));
        QCOMPARE(dlg.getoond, QStringList{"Bestand bestaat al, overschrijven?"});
        QCOMPARE(LeesBestand(pad), QByteArray("oud\r\n"));
    }

    // A directory with the file's name makes the write fail after Ja to overwriting. The failure
    // is reported, false is returned, and the directory stays.
    void misluktOpslaanWordtGemeld() {
        QTemporaryDir map;
        const QString pad = map.filePath("bezet.csv");
        QVERIFY(QDir(map.path()).mkdir("bezet.csv"));
        EventGegevens e;
        GrootEvent(e);
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        dlg.knoppen.enqueue(mrYes);
        QVERIFY(!MenuBestandOpslaanClick(e, dlg));
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij opslaan van bestand\n" + pad});
        QVERIFY(QFileInfo(pad).isDir());
    }

    // A filter hides players; the spare rows of a fixed block are hidden too. Only the latter stay out.
    void verborgenRijen() {
        EventGegevens e;
        StandaardEvent(e);
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}, {"2", "Bert", "M", "T1", "2"}, {}, {}, {},
                          {"3", "Cor", "M", "T2", "1"}});
        e.sgDatabase.setRowHeight(2, -1); // filtered out
        e.sgDatabase.setRowHeight(4, -1); // spare rows
        e.sgDatabase.setRowHeight(5, -1);
        // The file gets the heading, rows 1 to 3 and Cor. Hidden Bert stays in the file, and the
        // visible empty row 3 is written as 34 separators, while the hidden rows 4 and 5 are left
        // out.
        const QStringList regels = EventbestandRegels(e).mid(kStandaardInstellingen.size());
        QCOMPARE(regels.size(), 1 + 4 + 1);
        QVERIFY(regels[0].startsWith("ID;DEELNEMER;M/V;TRN;LOT;R1;"));
        QCOMPARE(regels[0].count(u';'), 34);
        QVERIFY(regels[2].startsWith("2;Bert;M;T1;2;"));
        QCOMPARE(regels[3], QString(34, u';'));
        QVERIFY(regels[4].startsWith("3;Cor;"));
    }

    // An empty Event name is written as "Tervalindo-bestand", which also becomes the name and
    // caption on loading. Premise 1 is written as "0,5" and read back as 1; the sort lists are
    // checked at 0 and 1 after the load.
    void legeNaamEnHalvePunten() {
        QTemporaryDir map;
        EventGegevens e;
        StandaardEvent(e);
        e.Event.Naam.clear();
        e.Premise = 1;
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        const QStringList regels = EventbestandRegels(e);
        QCOMPARE(regels[0], QString("Tervalindo-bestand"));
        QCOMPARE(regels[14], QString("Punten voor remise:;0,5"));

        EventGegevens geladen;
        EventAanmaken(geladen);
        QVERIFY(LeesEventbestandRegels(geladen, regels));
        QCOMPARE(geladen.Event.Naam, QString("Tervalindo-bestand"));
        QCOMPARE(geladen.weergave.Caption, QString("Tervelindo - Tervalindo-bestand"));
        QCOMPARE(geladen.Premise, 1);
        QCOMPARE(geladen.weergave.cbDeelnemersSorteren.ItemIndex, 0);
        QCOMPARE(geladen.weergave.cbScholenSorteren.ItemIndex, 1);
    }

    // Hand-written files: the reader finds settings lines by their words and falls back on defaults.
    void tolerantLezen_data() {
        // Each row gives the lines, Nronden before loading, and the expected rounds, column count,
        // first category code and Pwinst. Rounds come from a tournament line when there is one;
        // otherwise the previous Nronden stays, and if that is 0 the heading's R1..R7 decide.
        // Columns grow by 3 per round: 34 for 7 rounds, 40 for 9, 28 for 5. Pwinst is twice the
        // file value, so "2,5" gives 5, while the non-numeric "drie" leaves 6. An empty category
        // line gives "?", and one without ";" gives "X".
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("vorigeRonden");
        QTest::addColumn<int>("ronden");
        QTest::addColumn<int>("kolommen");
        QTest::addColumn<QString>("cat1");
        QTest::addColumn<int>("winst");
        const QStringList tabel = {"ID;DEELNEMER;M/V;TRN;LOT;R1;R2;R3;R4;R5;R6;R7;SCORE;", "1;Anna;V;3A;1;1;"};
        QTest::newRow("negen ronden")
            << (QStringList{"Event", "Jaartal:;2021", "Aantal Toernooien:;1", "Groep;3A;9;Arb;g.smw",
                            "Aantal Categorieën:;1", "G;Groot;20;15", "Puntentelling:", "w:;3", "r:;2", "v:;1",
                            "a:;0"} + tabel)
            << 7 << 9 << 40 << "G" << 6;
        QTest::newRow("geen toernooien, vorige ronden blijven")
            << (QStringList{"Event", "Aantal Toernooien:;0", "Aantal Categorieën:;1", "", "P", "w:;drie", "r:;2",
                            "v:;1", "a:;0"} + tabel)
            << 5 << 5 << 28 << "?" << 6;
        QTest::newRow("geen ronden, kopregel beslist")
            << (QStringList{"Event", "Aantal Toernooien:;0", "Aantal Categorieën:;1", "K", "P", "w:;2,5", "r:;2",
                            "v:;1", "a:;0"} + tabel)
            << 0 << 7 << 34 << "X" << 5;
    }
    void tolerantLezen() {
        QFETCH(QStringList, regels);
        QFETCH(int, vorigeRonden);
        QFETCH(int, ronden);
        QFETCH(int, kolommen);
        QFETCH(QString, cat1);
        QFETCH(int, winst);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = vorigeRonden;
        QVERIFY(LeesEventbestandRegels(e, regels));
        QCOMPARE(e.Nronden, ronden);
        QCOMPARE(e.sgDatabase.ColCount(), kolommen);
        QCOMPARE(e.Categorieen[1].Afk, cat1);
        QCOMPARE(e.Pwinst, winst);
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Anna"));
        QCOMPARE(e.sgDatabase.RowCount(), 3);
        // Anna's R1 of "1" gives a score of "1,0" in the score column for whatever round count was
        // found.
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(ronden), 1), QString("1,0"));
    }

    // Fields of hand-written tournament and category lines: a field whose ";" is missing is empty,
    // the last ones take the rest of the line.
    void veldenVanRegels_data() {
        // The tournament line reads Naam;Afk;rounds;Arbiter;file, and each of the first three
        // fields needs its own ";". "Groep;3A;9" therefore puts "9" into Arbiter, plain "Groep"
        // lands there too, and the rounds are left to the heading's 7. Fields after the file name
        // are dropped. A category line reads Afk;Naam;Nmax;Nbeste: "G;Groot" has no ";" after
        // Groot, so its name is empty, plain "G" gives Afk "X", and missing numbers are 0.
        QTest::addColumn<QString>("toernooiregel");
        QTest::addColumn<QString>("categorieregel");
        QTest::addColumn<QStringList>("toernooi");   // Naam, Afk, Arbiter, SMWbestand, Nronden
        QTest::addColumn<QStringList>("categorie");  // Afk, Naam, Nmax, Nbeste
        QTest::newRow("volledig") << "Groep 3A;3A;7;Jan;g.smw" << "G;Groot;20;15"
                                  << QStringList{"Groep 3A", "3A", "Jan", "g.smw", "7"}
                                  << QStringList{"G", "Groot", "20", "15"};
        QTest::newRow("extra velden") << "N;A;5;Arb;f.smw;x" << "K;Klein;9;5;meer"
                                      << QStringList{"N", "A", "Arb", "f.smw", "5"}
                                      << QStringList{"K", "Klein", "9", "5"};
        QTest::newRow("zonder bestand") << "N;A;5;Arb" << "M;Middel;14"
                                        << QStringList{"N", "A", "Arb", "", "5"}
                                        << QStringList{"M", "Middel", "14", "0"};
        QTest::newRow("rondenveld zonder puntkomma") << "Groep;3A;9" << "G;Groot"
                                                     << QStringList{"Groep", "3A", "9", "", "7"}
                                                     << QStringList{"G", "", "0", "0"};
        QTest::newRow("zonder puntkomma") << "Groep" << "G"
                                          << QStringList{"", "", "Groep", "", "7"}
                                          << QStringList{"X", "", "0", "0"};
    }
    void veldenVanRegels() {
        QFETCH(QString, toernooiregel);
        QFETCH(QString, categorieregel);
        QFETCH(QStringList, toernooi);
        QFETCH(QStringList, categorie);
        EventGegevens e;
        EventAanmaken(e);
        e.Nronden = 0; // a round field that is missing leaves it to the heading line
        QVERIFY(LeesEventbestandRegels(e, {"E", "Aantal Toernooien:;1", toernooiregel, "Aantal Categorieën:;1",
                                           categorieregel, "P", "w", "r", "v", "a",
                                           "ID;DEELNEMER;R1;R2;R3;R4;R5;R6;R7;SCORE;"}));
        const TToernooi& t = e.Toernooien[1];
        QCOMPARE((QStringList{t.Naam, t.Afk, t.Arbiter, t.SMWbestand, QString::number(e.Nronden)}), toernooi);
        const TCategorie& c = e.Categorieen[1];
        QCOMPARE((QStringList{c.Afk, c.Naam, QString::number(c.Nmax), QString::number(c.Nbeste)}), categorie);
    }

    // Settings lines are found by their words; a missing one leaves the next line for the next step.
    void instellingsregelsOpWoord() {
        EventGegevens e;
        EventAanmaken(e);
        // The name is the first line up to ";", and the Indelingsprogramma value is taken after
        // "Indelingsprogramma: " up to ";". With no Jaartal or Schoolgenoten line, Jaartal stays
        // 2020 and Schoolgenoten is empty. "Aantal toernooien" with a small t is still found.
        QVERIFY(LeesEventbestandRegels(e, {"Kampioenschap;oud", "Indelingsprogramma: Sevilla;weg",
                                           "Aantal toernooien:;0", "Aantal Categorieën:;0"}));
        QCOMPARE(e.Event.Naam, QString("Kampioenschap"));
        QCOMPARE(e.Jaartal, 2020);
        QCOMPARE(e.Event.Indelingsprogramma, QString("Sevilla"));
        QCOMPARE(e.Event.Schoolgenoten, QString());
        QCOMPARE(e.Ntoernooien, 0);
        QCOMPARE(e.Ncategorieen, 0);
    }

    void legeCategorieregel() {
        EventGegevens e;
        EventAanmaken(e);
        // The second category line is empty, so both texts become "?" and both counts 0.
        QVERIFY(LeesEventbestandRegels(e, {"E", "Aantal Toernooien:;0", "Aantal Categorieën:;2", "G;Groot;20;15", ""}));
        QCOMPARE(e.Categorieen[2].Afk, QString("?"));
        QCOMPARE(e.Categorieen[2].Naam, QString("?"));
        QCOMPARE(e.Categorieen[2].Nmax, 0);
        QCOMPARE(e.Categorieen[2].Nbeste, 0);
    }

    // Values beyond a capacity stop the load; the Event and the file name stay as they were.
    void buitenCapaciteit_data() {
        // The limits checked, with the 1-based line number in the message, are 0 to 18
        // tournaments, 0 to 9 rounds per tournament line, 0 to 5 categories, at most 1800 players
        // and at most 50 schools. The player and school loops start at 0, so the school that goes
        // over the limit is "School 50".
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QString>("reden");
        QTest::newRow("19 toernooien") << QStringList{"E", "Aantal Toernooien:;19"}
                                       << "Regel 2: aantal toernooien 19 ligt niet tussen 0 en 18.";
        QTest::newRow("10 ronden") << QStringList{"E", "Aantal Toernooien:;1", "A;A;10;B;C"}
                                   << "Regel 3: aantal ronden 10 ligt niet tussen 0 en 9.";
        QTest::newRow("negatieve ronden") << QStringList{"E", "Aantal Toernooien:;2", "A;A;7;X", "B;B;-1;X"}
                                          << "Regel 4: aantal ronden -1 ligt niet tussen 0 en 9.";
        QTest::newRow("6 categorieën") << QStringList{"E", "Aantal Toernooien:;0", "Aantal Categorieën:;6"}
                                       << "Regel 3: aantal categorieën 6 ligt niet tussen 0 en 5.";
        QStringList veel{"E", "Aantal Toernooien:;0", "Aantal Categorieën:;0", "P", "w", "r", "v", "a", "ID;"};
        for (int i = 0; i < 1801; ++i) veel << QString("%1;Speler %1;M;0;1;").arg(i);
        QTest::newRow("1801 spelers")
            << veel << "Het bestand bevat 1801 deelnemers; de Totaal-scoretabel kan er 1800 houden.";
        QStringList scholen{"E", "Aantal Toernooien:;0", "Aantal Categorieën:;0", "P", "w", "r", "v", "a", "ID;"};
        for (int i = 0; i < 51; ++i) scholen << QString("%1;Speler;M;0;1;;;;;;;;;School %1;").arg(i);
        QTest::newRow("51 scholen") << scholen << "Meer dan 50 scholen: \"School 50\" is de 51e schoolnaam.";
    }
    void buitenCapaciteit() {
        QFETCH(QStringList, regels);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString goed = map.filePath("goed.csv");
        const QString slecht = map.filePath("slecht.csv");
        // The bad file is written first, and GrootEvent and a file name are set before the load.
        // The unchanged lines and file name afterwards then show that nothing of the failed load
        // was applied.
        QVERIFY(SchrijfTekstbestand(slecht, regels));

        EventGegevens e;
        GrootEvent(e);
        e.Bestandsnaam = goed;
        const QStringList voor = EventbestandRegels(e);
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(slecht);
        MenuBestandInlezenClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij inlezen van bestand\n" + reden});
        QCOMPARE(EventbestandRegels(e), voor);
        QCOMPARE(e.Bestandsnaam, goed);
    }

    void geenDeelnemersMelding() {
        QTemporaryDir map;
        const QString pad = map.filePath("leeg.csv");
        QVERIFY(SchrijfTekstbestand(pad, kStandaardInstellingen));
        EventGegevens e;
        EventAanmaken(e);
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        MenuBestandInlezenClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Bestand ingelezen, maar dit bevat nog geen deelnemers.\n"
                                            "Deelnemers toe te voegen via Bestand->Import->Deelnemerslijst of \n"
                                            "Bestand->Import->SMWbestand(en) of \n"
                                            "Bestand->Import->CSV-bestand(en)."});
        // A settings-only file still loads, leaving a table of the heading and one empty row.
        QCOMPARE(e.sgDatabase.RowCount(), 2);
    }

    // Cancel to the save question stops the reset. After Nee, the reset returns the table to two
    // rows and the tournaments to the default 3, clears the file name, closes the panels and
    // restores the button caption. The participant list keeps all 302 rows and their names.
    void resetBehoudtDeelnemerslijst() {
        EventGegevens e;
        GrootEvent(e);
        e.sgDeelnemers.setRowCount(302);
        e.sgDeelnemers.setCells(DlKol::Deelnemer, 1, "Ingeschreven");
        e.sgDeelnemers.setCells(DlKol::Deelnemer, 300, "Laatste");
        e.Bestandsnaam = "/tmp/x.csv";
        e.Ntoernooien = 2;
        e.weergave.panelen.pScholen = true;
        e.weergave.panelen.pWebsite = true;
        e.weergave.bScholenWijzigen = "Doorvoeren";
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrCancel);
        MenuResetClick(e, dlg);
        QCOMPARE(e.Ntoernooien, 2); // cancelled
        dlg.knoppen.enqueue(mrNo);
        MenuResetClick(e, dlg);
        QCOMPARE(dlg.getoond, (QStringList{"Eerst bestand opslaan?", "Eerst bestand opslaan?"}));
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee", "Annuleren"}));
        QCOMPARE(e.sgDatabase.RowCount(), 2);
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
        QCOMPARE(e.Ntoernooien, 3);
        QCOMPARE(e.Bestandsnaam, QString());
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 1), QString("Ingeschreven"));
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 300), QString("Laatste"));
        QCOMPARE(e.sgDeelnemers.RowCount(), 302);
        QVERIFY(!e.weergave.panelen.pScholen);
        QVERIFY(!e.weergave.panelen.pWebsite);
        QCOMPARE(e.weergave.bScholenWijzigen, QString("Wijzigen"));
    }

    // "Ja" to the reset's question saves first; cancelling that save does not stop the reset.
    void resetNaOpslaan() {
        QTemporaryDir map;
        EventGegevens e;
        GrootEvent(e);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        dlg.bestanden.enqueue(map.filePath("voor-reset.csv"));
        MenuResetClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Bestand opgeslagen: \n" + map.filePath("voor-reset.csv")});
        QVERIFY(LeesBestand(map.filePath("voor-reset.csv")).contains("Leerling Zo\xEB 6-40;"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());

        // Second pass: Ja is answered but the chooser is cancelled, and the reset still clears the
        // table and restores 3 tournaments.
        GrootEvent(e);
        dlg.knoppen.enqueue(mrYes);
        dlg.bestanden.enqueue(std::nullopt);
        MenuResetClick(e, dlg);
        QCOMPARE(e.sgDatabase.RowCount(), 2);
        QCOMPARE(e.Ntoernooien, 3);
    }

    void sluitvraag_data() {
        // An antwoord of 0 means no queued answer, and with no file name the form closes without
        // asking. With a file name, Nee closes the form and Annuleren keeps it open.
        QTest::addColumn<QString>("bestandsnaam");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("sluiten");
        QTest::addColumn<int>("vragen");
        QTest::newRow("geen bestand") << "" << 0 << true << 0;
        QTest::newRow("nee") << "x.csv" << mrNo << true << 1;
        QTest::newRow("annuleren") << "x.csv" << mrCancel << false << 1;
    }
    void sluitvraag() {
        QFETCH(QString, bestandsnaam);
        QFETCH(int, antwoord);
        QFETCH(bool, sluiten);
        QFETCH(int, vragen);
        EventGegevens e;
        StandaardEvent(e);
        e.Bestandsnaam = bestandsnaam;
        ScriptDialogen dlg;
        if (antwoord) dlg.knoppen.enqueue(antwoord);
        QCOMPARE(FormCloseQuery(e, dlg), sluiten);
        QCOMPARE(dlg.vragen.size(), vragen);
        if (vragen) QCOMPARE(dlg.vragen[0].tekst, QString("Bestand opslaan?"));
    }

    void sluitvraagJaSlaatOp() {
        QTemporaryDir map;
        EventGegevens e;
        GrootEvent(e);
        e.Bestandsnaam = map.filePath("event.csv");
        e.BestandsDir = map.path();
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        dlg.bestanden.enqueue(std::nullopt); // save dialog cancelled: still closes
        // Ja opens the save chooser at BestandsDir with the current file name; a cancelled chooser
        // still lets the form close.
        QVERIFY(FormCloseQuery(e, dlg));
        QCOMPARE(dlg.keuzes[0].map, map.path());
        QCOMPARE(dlg.keuzes[0].naam, map.filePath("event.csv"));
    }

    // Players only in the second fixed block: there is a table, so nothing is asked or refused.
    void spelersNietInRijEen() {
        EventGegevens e;
        StandaardEvent(e);
        e.sgDatabase.setRowCount(202);
        e.sgDatabase.setCells(Kol::Deelnemer, 101, "Anna Bos");
        ScriptDialogen dlg;
        // A player only at row 101 still counts as a table: both calls return false without any
        // question or message.
        QVERIFY(!GeenBestandTochDoorgaan(e, dlg, true));
        QVERIFY(!GeenBestandTochDoorgaan(e, dlg, false));
        QVERIFY(dlg.vragen.isEmpty());
        QVERIFY(dlg.meldingen.isEmpty());
    }

    void geenBestandZonderVragen() {
        EventGegevens e;
        StandaardEvent(e);
        ScriptDialogen dlg;
        // An empty table with false gives only this message and no question.
        QVERIFY(!GeenBestandTochDoorgaan(e, dlg, false));
        QCOMPARE(dlg.meldingen, QStringList{"Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) "
                                            "inlezen en/of Deelnemerslijst importeren"});
    }

    // With players the defaults only replace the settings after a question; "Nee" changes nothing.
    void nieuw_data() {
        // Without players, the defaults replace the settings without a question. With players, Ja
        // replaces them, while Nee or a closed dialog keeps everything.
        QTest::addColumn<bool>("spelers");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("vervangen");
        QTest::newRow("zonder spelers") << false << 0 << true;
        QTest::newRow("ja") << true << mrYes << true;
        QTest::newRow("nee") << true << mrNo << false;
        QTest::newRow("gesloten") << true << mrCancel << false;
    }
    void nieuw() {
        QFETCH(bool, spelers);
        QFETCH(int, antwoord);
        QFETCH(bool, vervangen);
        EventGegevens e;
        GrootEvent(e);
        // An empty VulScoretabel removes GrootEvent's players for the no-players case.
        if (!spelers) VulScoretabel(e, {});
        e.Event.Naam = "Schoolschaak 2026";
        e.Bestandsnaam = "/tmp/blijft.csv";
        const QStringList voor = EventbestandRegels(e);
        ScriptDialogen dlg;
        if (antwoord) dlg.knoppen.enqueue(antwoord);
        MenuBestandNieuwClick(e, dlg);
        QCOMPARE(dlg.getoond,
                 spelers ? QStringList{"Huidige Event-instellingen vervangen door de standaardwaarden?"}
                         : QStringList{});
        // Replacing cuts 6 tournaments back to 3, restores the default name and opens the settings
        // panel. The file name stays in every case, and so do the players, as row 1 shows.
        QCOMPARE(e.Ntoernooien, vervangen ? 3 : 6);
        QCOMPARE(e.Event.Naam, QString(vervangen ? "QT 678 in 2020 (defaultwaarden)" : "Schoolschaak 2026"));
        QCOMPARE(e.weergave.panelen.pEventInstellingen, vervangen);
        // Without replacement, the whole file output is unchanged.
        if (!vervangen) QCOMPARE(EventbestandRegels(e), voor);
        QCOMPARE(e.Bestandsnaam, QString("/tmp/blijft.csv"));
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString(spelers ? "Leerling Zoë 1-1" : ""));
    }
};

TERVALINDO_TEST(TestEventBestand)
#include "tst_eventbestand.moc"
