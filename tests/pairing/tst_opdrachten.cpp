/*
 * Drives the import and export menu commands against a scripted dialog and a NepServer backed by a
 * temporary folder. Each test builds a small Event and places .smw, .csv or .txt files in the
 * Event's folder or the server folder. It queues typed answers in invoer and button answers in
 * knoppen, in the order the command asks for them. It then checks the recorded dialog output, the
 * files on disk and the score table cells. In the table, 3A fills rows 1-2, 3B rows 4-5 and 3C
 * rows 7-8, with empty rows 3 and 6 between them.
 */
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "NepServer.h"
#include "PairingHulp.h"
#include "SMWSchrijver.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Rounds per tournament in MaakEvent's Event; round-dependent columns such as Kol::Score(N) are
// located with it.
constexpr int N = 7;

// 3A, 3B and 3C with two players each, files in map.
void DrieToernooien(EventGegevens& e, const QString& map) {
    MaakEvent(e, {{"3A", {"Anna", "Bram"}}, {"3B", {"Cor", "Daan"}}, {"3C", {"Eva", "Fien"}}}, map);
}

// The file of a tournament whose two players have played `rondes` rounds (lot 1 wins every one).
QStringList Gespeeld(const QString& een, const QString& twee, int rondes, const QString& vrouw = "M") {
    // Lot 1 beats lot 2 (opponent 2) in every round, and lot 2 records the mirrored loss against
    // opponent 1.
    QList<SMWRonde> r1, r2;
    for (int R = 1; R <= rondes; ++R) {
        r1 << SMWRonde{u' ', u'1', 2};
        r2 << SMWRonde{u' ', u'0', 1};
    }
    // The header holds two players, seven rounds and the played count twice, e.g. "2 7 5 5 " for
    // five rounds; lot 1's score equals rondes and lot 2's stays 0.
    const QString kop = QString("2 7 %1 %1 ").arg(rondes);
    return SMWBestand(kop,
                      {SMWSpelerregel(1, een, "24010001", QString::number(rondes), r1),
                       SMWSpelerregel(2, twee, "24010002", "0", r2)},
                      "Toernooi", "Arbiter", {"M", vrouw});
}

void Schrijf(const QString& pad, const QStringList& regels) {
    // QVERIFY returns only from this helper, so a failed write marks the test failed while the
    // caller carries on.
    QVERIFY(SchrijfTekstbestand(pad, regels));
}

} // namespace

class TestOpdrachten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void toernooinaam_data() {
        QTest::addColumn<std::optional<QString>>("antwoord");
        QTest::addColumn<bool>("gelukt");
        QTest::addColumn<int>("t");
        QTest::addColumn<QStringList>("meldingen");
        // Only the exact abbreviation is accepted. Wrong case, a trailing blank or the full
        // tournament name give the invalid-name message, and a cancelled input (empty optional)
        // fails with no message and t left at 0.
        QTest::newRow("3B") << std::optional<QString>("3B") << true << 2 << QStringList{};
        QTest::newRow("kleine letter")
            << std::optional<QString>("3b") << false << 0 << QStringList{"Ongeldige toernooinaam"};
        QTest::newRow("blank erachter")
            << std::optional<QString>("3B ") << false << 0 << QStringList{"Ongeldige toernooinaam"};
        QTest::newRow("naam in plaats van afkorting")
            << std::optional<QString>("Toernooi 3B") << false << 0 << QStringList{"Ongeldige toernooinaam"};
        QTest::newRow("annuleren") << std::optional<QString>() << false << 0 << QStringList{};
    }
    void toernooinaam() {
        QFETCH(std::optional<QString>, antwoord);
        QFETCH(bool, gelukt);
        QFETCH(int, t);
        QFETCH(QStringList, meldingen);
        EventGegevens e;
        // No folder is needed, since the name prompt reads no files.
        DrieToernooien(e, QString());
        ScriptDialogen dlg;
        dlg.invoer.enqueue(antwoord);
        QString Tstr;
        int gevonden = 0;
        QCOMPARE(VraagToernooinaamOp(e, dlg, "Kop", Tstr, gevonden), gelukt);
        QCOMPARE(gevonden, t);
        QCOMPARE(dlg.meldingen, meldingen);
        // The prompt names the range from the first to the last abbreviation.
        QCOMPARE(dlg.getoond.first(), QString("Welk toernooi (3A-3C)?"));
    }

    void geenDeelnemers() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        // Shrinking to one row and growing back to two removes every player row, so the commands
        // find no participants.
        e.sgDatabase.setRowCount(1);
        e.sgDatabase.setRowCount(2);
        NepServer s(server.path());
        const QString melding =
            "Er zijn nog geen deelnemers. Eerst Totaal-scoretabel (CSV-bestand) inlezen en/of "
            "Deelnemerslijst importeren";
        // The four commands share the (Event, dialog, server) signature, so one loop checks that
        // each gives the same single message; a fresh dialog per command keeps their output apart.
        for (auto opdracht : {MenuImportSMWbestandClick, MenuImportSMWbestandenClick,
                              MenuExportSMWbestandClick, MenuExportSMWbestandenClick}) {
            ScriptDialogen dlg;
            opdracht(e, dlg, s);
            QCOMPARE(dlg.getoond, QStringList{melding});
        }
    }

    void enkeleImportMetDownload() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        // The file exists only on the server, so the import can succeed only if the answered
        // download copies it into the Event's folder.
        Schrijf(QDir(server.path()).filePath("3B.smw"), Gespeeld("Cor", "Daan", 2, "F"));
        ScriptDialogen dlg;
        dlg.invoer.enqueue("3B");
        dlg.knoppen.enqueue(mrYes);
        MenuImportSMWbestandClick(e, dlg, s);
        QCOMPARE(dlg.vragen.first().tekst, QString("Eerst downloaden vanaf de server?"));
        QCOMPARE(dlg.vragen.first().captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(s.gedownload, QStringList{"3B.smw -> " + QDir(map.path()).filePath("3B.smw")});
        QCOMPARE(dlg.meldingen, QStringList{"Import van toernooi 3B geslaagd"});
        // Row 4 is Cor, lot 1 of 3B, who won both played rounds; the third result cell stays
        // empty.
        QCOMPARE(Cellen(e, 4, Kol::Resultaat(1), Kol::Resultaat(3)), QString("1|1|"));
        // Rows 1-6 give empty cells for the unimported 3A and the separator rows, M for Cor, and V
        // for Daan, whose sex was written as F.
        QCOMPARE(Kolom(e.sgDatabase, Kol::MV, 6), QString("|||M|V|"));
        // Nothing is recomputed by a single import: SCORE is the pairing program's.
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(N), 4), QString("2"));
    }

    void enkeleImportFouten_data() {
        QTest::addColumn<bool>("downloaden");
        QTest::addColumn<bool>("opServer");
        QTest::addColumn<QStringList>("meldingen");
        // With no file on the server, a requested download fails and no import is tried. Without a
        // download, the missing local file gives both a read error and an import error.
        QTest::newRow("download mislukt")
            << true << false << QStringList{"FOUT bij downloaden van SMW-bestand"};
        QTest::newRow("bestand ontbreekt")
            << false << false
            << QStringList{"FOUT bij inlezen van SMW-bestand", "Fout bij import van SMW-bestand"};
    }
    void enkeleImportFouten() {
        QFETCH(bool, downloaden);
        QFETCH(bool, opServer);
        QFETCH(QStringList, meldingen);
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        if (opServer) Schrijf(QDir(server.path()).filePath("3A.smw"), Gespeeld("Anna", "Bram", 1));
        ScriptDialogen dlg;
        dlg.invoer.enqueue("3A");
        dlg.knoppen.enqueue(downloaden ? mrYes : mrNo);
        MenuImportSMWbestandClick(e, dlg, s);
        QCOMPARE(dlg.meldingen, meldingen);
    }

    void enkeleImportVoegtDeelnemerToe() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        // The file is already in the Event's folder; lot 2 has a name the Event does not know, so
        // the import adds a participant.
        Schrijf(QDir(map.path()).filePath("3A.smw"), Gespeeld("Anna", "Nieuwe Speler", 1));
        ScriptDialogen dlg;
        dlg.invoer.enqueue("3A");
        // The first answer declines the download; the second is a yes for the next question the
        // command asks.
        dlg.knoppen << mrNo << mrYes;
        MenuImportSMWbestandClick(e, dlg, s);
        QCOMPARE(dlg.meldingen,
                 (QStringList{
                     "Import van toernooi 3A geslaagd",
                     "LET OP: Er zijn deelnemers toegevoegd aan de deelnemerslijst, daarvan moeten mogelijk "
                     "nog enkele gegevens in de deelnemerslijst worden ingevuld."}));
        // After that yes, the participant panel is expected open with the cursor on the new name,
        // in the second-to-last row of the list.
        QVERIFY(e.weergave.panelen.pDeelnemers);
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, e.sgDeelnemers.Row), QString("Nieuwe Speler"));
        QCOMPARE(e.sgDeelnemers.Col, DlKol::Deelnemer);
        QCOMPARE(e.sgDeelnemers.Row, e.sgDeelnemers.RowCount() - 2);
    }

    void batchImport_data() {
        QTest::addColumn<bool>("tweedeOntbreekt");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<int>("rondenCompleet0");
        QTest::newRow("alles geslaagd") << false << QStringList{"Import geslaagd: 3 toernooien"} << 2;
        QTest::newRow("toernooi 2 mislukt")
            << true
            << QStringList{"FOUT bij inlezen van SMW-bestand",
                           "FOUT bij import van een of meer toernooien:\nToernooi 2\n"}
            << 9;
    }
    void batchImport() {
        QFETCH(bool, tweedeOntbreekt);
        QFETCH(QStringList, meldingen);
        QFETCH(int, rondenCompleet0);
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        // A preset of 9 shows whether the batch overwrites the Event-wide completed-round count.
        e.RondenCompleet[0] = 9;
        NepServer s(server.path());
        Schrijf(QDir(map.path()).filePath("3A.smw"), Gespeeld("Anna", "Bram", 5));
        if (!tweedeOntbreekt) Schrijf(QDir(map.path()).filePath("3B.smw"), Gespeeld("Cor", "Daan", 2));
        Schrijf(QDir(map.path()).filePath("3C.smw"), Gespeeld("Eva", "Fien", 7));
        ScriptDialogen dlg;
        // One no declines the download for the whole batch.
        dlg.knoppen.enqueue(mrNo);
        MenuImportSMWbestandenClick(e, dlg, s);
        QCOMPARE(dlg.meldingen, meldingen);
        // When all three imports succeed, the count becomes 2, the fewest rounds among files of 5,
        // 2 and 7. When 3B is missing, the preset 9 stays.
        QCOMPARE(e.RondenCompleet[0], rondenCompleet0);
        // The per-tournament counts for 3A and 3C are set even when 3B fails.
        QCOMPARE(e.RondenCompleet[1], 5);
        QCOMPARE(e.RondenCompleet[3], 7);
        // The scores are recomputed in either case.
        QCOMPARE(Kolom(e.sgDatabase, Kol::Score(N)),
                 QString(tweedeOntbreekt ? "5,0|0,0||0,0|0,0||7,0|0,0|" : "5,0|0,0||2,0|0,0||7,0|0,0|"));
    }

    void batchDownloadStoptBijEersteFout() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        Schrijf(QDir(server.path()).filePath("3A.smw"), Gespeeld("Anna", "Bram", 1));
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        MenuImportSMWbestandenClick(e, dlg, s);
        QCOMPARE(dlg.meldingen, QStringList{"FOUT bij downloaden van een of meer SMW-bestanden"});
        // Only 3A is on the server, so the download copies 3A, fails on 3B and never tries 3C: two
        // recorded attempts.
        QCOMPARE(s.gedownload.size(), 2);
        QVERIFY(QFile::exists(QDir(map.path()).filePath("3A.smw")));
        // No import follows a failed download, so Anna's first result stays empty even though
        // 3A.smw was fetched.
        QCOMPARE(e.sgDatabase.Cells(Kol::Resultaat(1), 1), QString());
    }

    void batchImportVoegtToe() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        // Xander is unknown to the Event, so the batch adds a participant and the message asks for
        // the Scholen.
        Schrijf(QDir(map.path()).filePath("3A.smw"), Gespeeld("Anna", "Xander", 1));
        Schrijf(QDir(map.path()).filePath("3B.smw"), Gespeeld("Cor", "Daan", 1));
        Schrijf(QDir(map.path()).filePath("3C.smw"), Gespeeld("Eva", "Fien", 1));
        ScriptDialogen dlg;
        dlg.knoppen << mrNo << mrYes;
        MenuImportSMWbestandenClick(e, dlg, s);
        QCOMPARE(
            dlg.meldingen,
            (QStringList{"Import geslaagd: 3 toernooien",
                         "LET OP: Er zijn deelnemers toegevoegd aan de deelnemerslijst, daarvan moeten de "
                         "bijbehorende Scholen nog in de deelnemerslijst worden ingevuld."}));
        // Unlike the single import, the batch leaves the participant panel closed despite the
        // second yes.
        QVERIFY(!e.weergave.panelen.pDeelnemers);
    }

    void enkeleExport_data() {
        QTest::addColumn<int>("uploaden");
        QTest::addColumn<bool>("serverWeigert");
        QTest::addColumn<QStringList>("meldingen");
        // uploaden is an int column holding mrNo or mrYes, queued as the answer to the upload
        // question.
        QTest::newRow("niet uploaden") << mrNo << false << QStringList{};
        QTest::newRow("uploaden") << mrYes << false << QStringList{"SMW-bestand geupload naar server."};
        QTest::newRow("upload mislukt") << mrYes << true << QStringList{"FOUT bij uploaden van SMW-bestand."};
    }
    void enkeleExport() {
        QFETCH(int, uploaden);
        QFETCH(bool, serverWeigert);
        QFETCH(QStringList, meldingen);
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        // NepServer refuses names in weiger, but it records the attempt in opgeslagen first, so
        // the refused row expects the same entry as a successful upload.
        if (serverWeigert) s.weiger << "3B.smw";
        ScriptDialogen dlg;
        dlg.invoer.enqueue("3B");
        dlg.knoppen.enqueue(uploaden);
        MenuExportSMWbestandClick(e, dlg, s);
        QCOMPARE(dlg.vragen.first().tekst,
                 QString("SMW-bestand voor toernooi 3B gegenereerd.\nnu uploaden naar server?"));
        QCOMPARE(dlg.meldingen, meldingen);
        QStringList verwacht;
        // The file on disk must match what SMWbestandRegels builds for tournament 2 (3B), whatever
        // the upload answer.
        QVERIFY(SMWbestandRegels(e, 2, verwacht));
        QStringList geschreven;
        QVERIFY(LeesTekstbestand(QDir(map.path()).filePath("3B.smw"), geschreven));
        QCOMPARE(geschreven, verwacht);
        // Without an SMW folder of its own the file is sent from the Event's folder.
        QCOMPARE(s.opgeslagen, uploaden == mrYes
                                   ? QStringList{QDir(map.path()).filePath("3B.smw") + " -> 3B.smw"}
                                   : QStringList{});
    }

    void enkeleExportMislukt() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        e.sgDatabase.setCells(Kol::LOT, 5, "3"); // 3B: lots 1 and 3
        // Participants are derived again from the changed table, so the export sees lots 1 and 3.
        BepaalDeelnemersUitDatabase(e, true);
        NepServer s(server.path());
        ScriptDialogen dlg;
        dlg.invoer.enqueue("3B");
        // No button is queued, since generation fails before any upload question.
        MenuExportSMWbestandClick(e, dlg, s);
        // The first shown entry is the tournament-name prompt, so only what follows it is
        // compared.
        QCOMPARE(dlg.getoond.mid(1), QStringList{"FOUT in genereren van SMW-bestand."});
    }

    void batchExport_data() {
        QTest::addColumn<int>("genereren");
        QTest::addColumn<bool>("gat");
        QTest::addColumn<int>("uploaden");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<int>("bestanden");
        const QString vraag1 =
            "SMW-bestanden genereren?\nLET OP: Evt. bestaande bestanden worden hierbij overschreven.";
        const QString vraag2 = "SMW-bestanden gegenereerd.\nnu uploaden naar server?";
        QTest::newRow("genereren en uploaden")
            << mrYes << false << mrYes << QStringList{vraag1, vraag2, "SMW-bestanden geupload naar server."}
            << 3;
        // Without generation no file exists in the folder, so each upload fails.
        QTest::newRow("niet genereren, wel uploaden")
            << mrNo << false << mrYes << QStringList{vraag1, vraag2, "FOUT bij uploaden van SMW-bestanden."}
            << 0;
        // With the gap in 3B, 3A and 3C are still written (two files), and the generation error
        // comes without an upload question.
        QTest::newRow("gat in lotnummers")
            << mrYes << true << mrYes << QStringList{vraag1, "FOUT in genereren van SMW-bestanden."} << 2;
    }
    void batchExport() {
        QFETCH(int, genereren);
        QFETCH(bool, gat);
        QFETCH(int, uploaden);
        QFETCH(QStringList, getoond);
        QFETCH(int, bestanden);
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        if (gat) e.sgDatabase.setCells(Kol::LOT, 5, "3");
        if (gat) BepaalDeelnemersUitDatabase(e, true);
        NepServer s(server.path());
        ScriptDialogen dlg;
        dlg.knoppen << genereren << uploaden;
        MenuExportSMWbestandenClick(e, dlg, s);
        QCOMPARE(dlg.getoond, getoond);
        QCOMPARE(QDir(map.path()).entryList(QDir::Files).size(), bestanden);
        if (gat) QVERIFY(!QFile::exists(QDir(map.path()).filePath("3B.smw")));
    }

    void uploadMappen_data() {
        QTest::addColumn<QString>("smwdir"); // "", "zelfde" or "eigen"
        QTest::addColumn<bool>("kopie");
        QTest::newRow("geen SMW-map") << "" << false;
        QTest::newRow("SMW-map is de bestandsmap") << "zelfde" << false;
        QTest::newRow("eigen SMW-map") << "eigen" << true;
    }
    void uploadMappen() {
        QFETCH(QString, smwdir);
        QFETCH(bool, kopie);
        QTemporaryDir map, eigen, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        // SMWdir is either empty, the Event's own folder, or a separate folder that holds a stale
        // 3A.smw.
        e.SMWdir = smwdir == "zelfde" ? map.path() : smwdir == "eigen" ? eigen.path() : QString();
        Schrijf(QDir(map.path()).filePath("3A.smw"), {"nieuw"});
        Schrijf(QDir(eigen.path()).filePath("3A.smw"), {"oud"});
        NepServer s(server.path());
        QVERIFY(!UploadSMWbestanden(e, s, 0)); // 3B and 3C do not exist
        // All three uploads are attempted although 3B fails. They are sent from the separate
        // folder when one is set, and otherwise from the Event's folder.
        const QString bron = smwdir == "eigen" ? eigen.path() : map.path();
        QCOMPARE(s.opgeslagen, (QStringList{QDir(bron).filePath("3A.smw") + " -> 3A.smw",
                                            QDir(bron).filePath("3B.smw") + " -> 3B.smw",
                                            QDir(bron).filePath("3C.smw") + " -> 3C.smw"}));
        // The copy replaces the stale file in the SMW folder, so the new file is what is sent.
        QStringList opServer, inEigenMap;
        QVERIFY(LeesTekstbestand(QDir(server.path()).filePath("3A.smw"), opServer));
        QCOMPARE(opServer, QStringList{"nieuw"});
        QVERIFY(LeesTekstbestand(QDir(eigen.path()).filePath("3A.smw"), inEigenMap));
        // Only a separate SMW folder receives the copy; when SMWdir is empty or equals the Event's
        // folder, the "oud" file in the other folder is left alone.
        QCOMPARE(inEigenMap, QStringList{kopie ? "nieuw" : "oud"});
        // With 1 instead of 0 the call succeeds, 3A.smw being the one file present.
        QVERIFY(UploadSMWbestanden(e, s, 1));
    }

    void sevillaBatchBouwtScholen() {
        // An Event run without a participant list: the default schools are replaced by the teams of the
        // imported rows, and a school the Event already knew keeps its number and category.
        QTemporaryDir map;
        EventGegevens e;
        DrieToernooien(e, map.path());
        // The Event knows one school up front: Het Anker, number 2407, category K.
        e.Nscholen = 1;
        e.Scholen[1] = TSchool{"Het Anker", "K", 2407};
        for (int t = 1; t <= 3; ++t)
            e.Toernooien[t].SMWbestand = e.Toernooien[t].Afk + ".csv";
        const QString kop = "Pos;Naam;Team;Score;Wrst;SBgr;W;R;V;Bye";
        Schrijf(QDir(map.path()).filePath("3A.csv"),
                {kop, "1;Anna;Het Anker;1;;;1;0;0;0", "2;Bram;De Wissel;0;;;0;0;1;0"});
        Schrijf(QDir(map.path()).filePath("3B.csv"),
                {kop, "1;Cor;De Wissel;1;;;1;0;0;0", "2;Daan;Sint Jan;0;;;0;0;1;0"});
        Schrijf(QDir(map.path()).filePath("3C.csv"), {kop, "1;Eva;Het Anker;0;;;0;0;0;0"});
        ScriptDialogen dlg;
        MenuImportCSVbestandenClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Import geslaagd: 3 toernooien"});
        // Het Anker gets Anna and Eva, De Wissel gets Bram and Cor, and Sint Jan gets Daan, so
        // schools are numbered in order of first appearance after the known one.
        QCOMPARE(e.Nscholen, 3);
        QCOMPARE(e.Scholen[1].Naam + "/" + QString::number(e.Scholen[1].Snr) + "/" + e.Scholen[1].Cat + "/" +
                     QString::number(e.Scholen[1].Nspelers),
                 QString("Het Anker/2407/K/2"));
        QCOMPARE(e.Scholen[2].Naam + "/" + QString::number(e.Scholen[2].Nspelers), QString("De Wissel/2"));
        QCOMPARE(e.Scholen[3].Naam, QString("Sint Jan"));
        QCOMPARE(e.RondenCompleet[0], 0); // 3C's report shows no round yet
        // The school picker lists "Alle scholen" and then each school in the same order.
        QCOMPARE(e.weergave.cbKiesSchool.Items,
                 (QStringList{"Alle scholen", "Het Anker", "De Wissel", "Sint Jan"}));
    }

    void tekstBatchRekentScoresBijSwissMaster_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("score");
        // For Swiss Master the score is recomputed from the results read, none here, giving 0,0;
        // for Sevilla the text is kept as written, trailing blank included.
        QTest::newRow("SwissMaster") << "SwissMaster"
                                     << "0,0";
        QTest::newRow("Sevilla") << "Sevilla"
                                 << "4.5 ";
    }
    void tekstBatchRekentScoresBijSwissMaster() {
        QFETCH(QString, programma);
        QFETCH(QString, score);
        QTemporaryDir map;
        EventGegevens e;
        // One tournament with one player; the text file's table row carries a score of 4.5.
        MaakEvent(e, {{"3A", {"Anna"}}}, map.path());
        e.Event.Indelingsprogramma = programma;
        e.Toernooien[1].SMWbestand = "3A.txt";
        Schrijf(QDir(map.path()).filePath("3A.txt"),
                {"No. Pno. Name      Score", "--", "1      1 Anna      4.5 "});
        ScriptDialogen dlg;
        MenuImportTXTbestandenClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Import geslaagd: 1 toernooien"});
        QCOMPARE(e.sgDatabase.Cells(Kol::Score(N), 1), score);
    }
};

TERVALINDO_TEST(TestOpdrachten)
#include "tst_opdrachten.moc"
