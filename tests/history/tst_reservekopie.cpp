/*
 * Tests backups of an Event: how their names are built, pruning to the newest MaxReservekopieen,
 * listing and describing them, and restoring one after a question. SchrijfReservekopie writes a
 * backup with a given time into the backup folder beside the Event file, and Reservekopieen lists
 * the backups of one Event file, newest first. ReservekopieTerugzetten asks through
 * ScriptDialogen, loads the backup into the Event and reports, or refuses a file that is not an
 * Event.
 */
#include "EventBestand.h"
#include "EventGegevens.h"
#include "HistorieHulp.h"
#include "Kolommen.h"
#include "PairingHulp.h"
#include "Reservekopie.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed day keeps backup names and descriptions predictable, such as "2026-03-14_10-42-07" for
// Om(10, 42, 7).
QDateTime Om(int uur, int minuut, int seconde) {
    return QDateTime(QDate(2026, 3, 14), QTime(uur, minuut, seconde));
}

// Compares only file names, so the assertions do not depend on the temporary folder's path.
QStringList Namen(const QList<Reservekopie>& kopieen) {
    QStringList namen;
    for (const Reservekopie& k : kopieen)
        namen << QFileInfo(k.pad).fileName();
    return namen;
}

} // namespace

class TestReservekopie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void naam_data() {
        QTest::addColumn<QString>("eventbestand");
        QTest::addColumn<int>("volgnummer");
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QString>("naam");
        // A name is the base name, date and time, the command and .csv; sequence number 1 adds
        // nothing, the next row's 2 adds "-2" after the seconds.
        QTest::newRow("ronde-import") << "/data/Schoolschaak.csv" << 1 << "import SMW-bestanden"
                                      << "Schoolschaak_2026-03-14_10-42-07_import SMW-bestanden.csv";
        QTest::newRow("tweede in dezelfde seconde") << "/data/Schoolschaak.csv" << 2 << "Reset"
                                                    << "Schoolschaak_2026-03-14_10-42-07-2_Reset.csv";
        // Only the last suffix is dropped, so "Regio.2026" stays whole in the name.
        QTest::newRow("punten in de naam") << "/data/Regio.2026.csv" << 1 << "Nieuw"
                                           << "Regio.2026_2026-03-14_10-42-07_Nieuw.csv";
        // Characters not allowed in file names, here '/' and ':', become '_'.
        QTest::newRow("teken dat geen bestandsnaam mag") << "/data/E.csv" << 1 << "import a/b:c"
                                                         << "E_2026-03-14_10-42-07_import a_b_c.csv";
    }
    void naam() {
        QFETCH(QString, eventbestand);
        QFETCH(int, volgnummer);
        QFETCH(QString, opdracht);
        QFETCH(QString, naam);
        QCOMPARE(ReservekopieNaam(eventbestand, Om(10, 42, 7), volgnummer, opdracht), naam);
        // Backups go into a "backup" folder beside the Event file.
        QCOMPARE(ReservekopieMap(eventbestand), QFileInfo(eventbestand).absolutePath() + "/backup");
    }

    // The newest fifty stay; a second backup in the same second does not replace the first.
    void snoeien() {
        QTemporaryDir map;
        EventGegevens e;
        MaakEvent(e, {{"3A", {"Anna", "Bram"}}}, map.path());
        e.Bestandsnaam = QDir(map.path()).filePath("Event.csv");
        // A backup of another Event in the same folder is never pruned.
        EventGegevens ander = e;
        ander.Bestandsnaam = QDir(map.path()).filePath("Event2.csv");
        // At 8:00 this backup is older than all of Event.csv's, so it would be the first to go if
        // pruning counted other Events.
        QVERIFY(!SchrijfReservekopie(ander, "Reset", Om(8, 0, 0)).isEmpty());
        // Writes backups at 9:00, 9:01 and so on; the expected names below give 53 of them, stap 0
        // to stap 52, so MaxReservekopieen is 50.
        for (int i = 0; i < MaxReservekopieen + 3; ++i)
            QVERIFY(!SchrijfReservekopie(e, QString("stap %1").arg(i), Om(9, i, 0)).isEmpty());
        // Same second as stap 52, so it gets number 2 in its name and the first one stays.
        QCOMPARE(SchrijfReservekopie(e, "Reset", Om(9, 52, 0)),
                 QDir(map.path()).filePath("backup/Event_2026-03-14_09-52-00-2_Reset.csv"));
        const QList<Reservekopie> kopieen = Reservekopieen(e.Bestandsnaam);
        // 54 written, 50 kept: stap 0 to stap 3 were pruned.
        QCOMPARE(kopieen.size(), MaxReservekopieen);
        // Newest first; of two in the same second the higher number comes first.
        QCOMPARE(Namen(kopieen).first(), QString("Event_2026-03-14_09-52-00-2_Reset.csv"));
        QCOMPARE(Namen(kopieen).at(1), QString("Event_2026-03-14_09-52-00_stap 52.csv"));
        QCOMPARE(Namen(kopieen).last(), QString("Event_2026-03-14_09-04-00_stap 4.csv"));
        // Event2's backup survived pruning.
        QCOMPARE(Reservekopieen(ander.Bestandsnaam).size(), 1);
        QCOMPARE(kopieen.first().opdracht, QString("Reset"));
        QCOMPARE(kopieen.first().volgnummer, 2);
        // Players are counted from the backup: Anna and Bram.
        QCOMPARE(kopieen.first().spelers, 2);
    }

    // The list shows date and time, command, completed rounds and players of each backup.
    void lijst() {
        QTemporaryDir map;
        EventGegevens e;
        MaakEvent(e, {{"3A", {"Anna", "Bram"}}, {"3B", {"Cor", "Daan"}}}, map.path());
        e.Bestandsnaam = QDir(map.path()).filePath("Event.csv");
        // Round 1 results: rows 1 and 2 get 1 and 0, rows 4 and 5 get ½ each; the description
        // counts 1 completed round.
        for (int r : {1, 2}) {
            e.sgDatabase.setCells(Kol::Resultaat(1), r, r == 1 ? "1" : "0");
            e.sgDatabase.setCells(Kol::Resultaat(1), r + 3, r == 1 ? "½" : "½");
        }
        QVERIFY(!SchrijfReservekopie(e, "import SMW-bestanden", Om(10, 42, 7)).isEmpty());
        // Not a backup: another name pattern in the same folder.
        QVERIFY(SchrijfTekstbestand(QDir(map.path()).filePath("backup/Event_notities.csv"), {"x"}));
        const QList<Reservekopie> kopieen = Reservekopieen(e.Bestandsnaam);
        QCOMPARE(kopieen.size(), 1);
        // Date and time, two spaces, the command, a dash, completed rounds and players.
        QCOMPARE(ReservekopieOmschrijving(kopieen.first()),
                 QString("14-03-2026 10:42:07  import SMW-bestanden — 1 ronden compleet, 4 spelers"));
    }

    void terugzetten_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("teruggezet");
        QTest::newRow("Ja") << mrYes << true;
        QTest::newRow("Nee") << mrNo << false;
    }
    // Restoring asks first; the Event keeps its own file name, so saving never writes into backup/.
    void terugzetten() {
        QFETCH(int, antwoord);
        QFETCH(bool, teruggezet);
        QTemporaryDir map;
        EventGegevens oud;
        MaakEvent(oud, {{"3A", {"Anna", "Bram"}}}, map.path());
        oud.Bestandsnaam = QDir(map.path()).filePath("Event.csv");
        oud.BestandsDir = map.path();
        // The backup holds oud; e then gets other players under the same file name.
        QVERIFY(!SchrijfReservekopie(oud, "Reset", Om(10, 42, 7)).isEmpty());
        EventGegevens e;
        MaakEvent(e, {{"4A", {"Gijs", "Hans", "Ida"}}}, map.path());
        e.Bestandsnaam = oud.Bestandsnaam;
        e.BestandsDir = map.path();
        const QStringList ervoor = EventbestandRegels(e);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(antwoord);
        QCOMPARE(ReservekopieTerugzetten(e, dlg, Reservekopieen(e.Bestandsnaam).first()), teruggezet);
        QCOMPARE(dlg.vragen.first().tekst, QString("Reservekopie van 14-03-2026 10:42:07 (Reset) "
                                                   "terugzetten?\nHet huidige Event wordt vervangen."));
        QCOMPARE(dlg.vragen.first().captions, (QStringList{"Ja", "Nee"}));
        // What loading the backup gives: the reader derives the scores.
        EventGegevens geladen;
        // The expected result comes from loading oud's lines, because the reader derives scores
        // that oud itself may not hold.
        QVERIFY(LeesEventbestandRegels(geladen, EventbestandRegels(oud)));
        QCOMPARE(EventbestandRegels(e), teruggezet ? EventbestandRegels(geladen) : ervoor);
        // The Event keeps Event.csv as its name, not the backup's path.
        QCOMPARE(e.Bestandsnaam, oud.Bestandsnaam);
        QCOMPARE(dlg.meldingen,
                 teruggezet
                     ? QStringList{"Reservekopie teruggezet. Sla het Event op om het bestand te vervangen."}
                     : QStringList{});
    }

    void kapotteReservekopie() {
        QTemporaryDir map;
        EventGegevens e;
        MaakEvent(e, {{"3A", {"Anna", "Bram"}}}, map.path());
        e.Bestandsnaam = QDir(map.path()).filePath("Event.csv");
        QVERIFY(QDir(map.path()).mkpath("backup"));
        // The name fits the pattern, so it is listed, but its content is no Event.
        const QString pad = QDir(map.path()).filePath("backup/Event_2026-03-14_10-42-07_Reset.csv");
        QVERIFY(SchrijfTekstbestand(pad, {"Dit is geen Event"}));
        const QStringList ervoor = EventbestandRegels(e);
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrYes);
        const QList<Reservekopie> kopieen = Reservekopieen(e.Bestandsnaam);
        QCOMPARE(kopieen.size(), 1);
        // Even with Yes queued the restore fails, shows one error and leaves the Event as it was.
        QVERIFY(!ReservekopieTerugzetten(e, dlg, kopieen.first()));
        QCOMPARE(dlg.meldingen.size(), 1);
        QVERIFY(dlg.meldingen.first().startsWith("Fout bij inlezen van bestand\n"));
        QCOMPARE(EventbestandRegels(e), ervoor);
    }
};

TERVALINDO_TEST(TestReservekopie)
#include "tst_reservekopie.moc"
