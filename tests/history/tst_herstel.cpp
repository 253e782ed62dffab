/*
 * Tests the recovery file. HerstelAanbieden offers back unsaved work from a recovery file newer
 * than its Event file, and a Vangnet writes that file after every changing command and removes it
 * on a clean exit. Opzet builds the starting point: a saved Event with Event.csv dated 10:00, and
 * a recovery file holding a renamed player, dated by the test. ScriptDialogen plays the queued
 * button answers and records what was shown, so texts and captions can be checked.
 */
#include "EventBestand.h"
#include "EventGegevens.h"
#include "Herstelbestand.h"
#include "Kolommen.h"
#include "PairingHulp.h"
#include "Reservekopie.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "Vangnet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A fixed day keeps expected texts stable: Om(11, 5) appears as "14-03-2026 11:05" in the question
// and as "_2026-03-14_11-05-00_herstel" in the backup name.
QDateTime Om(int uur, int minuut) {
    return QDateTime(QDate(2026, 3, 14), QTime(uur, minuut));
}

void ZetTijd(const QString& pad, const QDateTime& tijd) {
    QFile f(pad);
    // A failing QVERIFY only returns from this helper, so callers check QTest::currentTestFailed
    // before going on.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(tijd, QFileDevice::FileModificationTime));
}

// An Event saved as Event.csv at 10:00 whose later work (Anna renamed) only reached the recovery file.
struct Opzet {
    QTemporaryDir map;
    EventGegevens opgeslagen, gewerkt;
    QString eventbestand, herstelbestand;

    // Without metBestand no Event.csv is written and Bestandsnaam stays empty; only the recovery
    // file exists.
    explicit Opzet(const QDateTime& hersteltijd, bool metBestand = true) {
        MaakEvent(opgeslagen, {{"3A", {"Anna", "Bram"}}}, map.path());
        eventbestand = metBestand ? QDir(map.path()).filePath("Event.csv") : QString();
        herstelbestand = QDir(map.path()).filePath("herstel/herstel.csv");
        opgeslagen.Bestandsnaam = eventbestand;
        // Copied after Bestandsnaam is set, so the recovery file carries the Event's own name.
        gewerkt = opgeslagen;
        gewerkt.sgDatabase.setCells(Kol::Deelnemer, 1, "Anna Ändert");
        if (metBestand) {
            QVERIFY(SchrijfTekstbestand(eventbestand, EventbestandRegels(opgeslagen)));
            ZetTijd(eventbestand, Om(10, 0));
        }
        QVERIFY(SchrijfHerstelbestand(herstelbestand, gewerkt));
        // Dated after writing, because writing sets the time to now.
        ZetTijd(herstelbestand, hersteltijd);
    }
};

} // namespace

class TestHerstel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void vraag_data() {
        QTest::addColumn<bool>("metBestand");
        QTest::addColumn<int>("antwoord");
        QTest::newRow("Ja") << true << mrYes;
        QTest::newRow("Nee") << true << mrNo;
        QTest::newRow("Ja, Event zonder bestand") << false << mrYes;
        QTest::newRow("Nee, Event zonder bestand") << false << mrNo;
    }
    // "Ja" brings the work back under the Event's own name; "Nee" keeps it aside as a backup.
    void vraag() {
        QFETCH(bool, metBestand);
        QFETCH(int, antwoord);
        // 11:05 is later than the Event file's 10:00, so the offer is made.
        Opzet o(Om(11, 5), metBestand);
        if (QTest::currentTestFailed()) return;
        EventGegevens e;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(antwoord);
        // True only when the work was brought back.
        QCOMPARE(HerstelAanbieden(e, dlg, o.herstelbestand), antwoord == mrYes);
        QCOMPARE(dlg.getoond,
                 QStringList{"Er is niet-opgeslagen werk gevonden van 14-03-2026 11:05. Terughalen?"});
        QCOMPARE(dlg.vragen.first().captions, (QStringList{"Ja", "Nee"}));
        // The recovery file is gone after either answer.
        QVERIFY(!QFile::exists(o.herstelbestand));
        if (antwoord == mrYes) {
            QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Anna Ändert"));
            QCOMPARE(e.Bestandsnaam, o.eventbestand);
            // Not yet saved: the file still holds the old state.
            if (metBestand) {
                QStringList regels;
                QVERIFY(LeesTekstbestand(o.eventbestand, regels));
                QCOMPARE(regels, EventbestandRegels(o.opgeslagen));
            }
            return;
        }
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
        // With no Event file the backup is named after Herstel.csv in the recovery folder; the
        // name takes the recovery file's time and the suffix _herstel.
        const QString naast =
            metBestand ? o.eventbestand : QDir(o.map.path()).filePath("herstel/Herstel.csv");
        const QString kopie =
            QDir(ReservekopieMap(naast))
                .filePath(QFileInfo(naast).completeBaseName() + "_2026-03-14_11-05-00_herstel.csv");
        QStringList regels;
        QVERIFY2(LeesTekstbestand(kopie, regels), qPrintable(kopie));
        QCOMPARE(regels, EventbestandRegels(o.gewerkt));
    }

    // Saved after the recovery file was written: nothing to ask, the recovery file goes.
    void ouderDanBestand() {
        // 9:59 is one minute before the Event file's 10:00, so the recovery file counts as older.
        Opzet o(Om(9, 59));
        if (QTest::currentTestFailed()) return;
        EventGegevens e;
        ScriptDialogen dlg;
        QVERIFY(!HerstelAanbieden(e, dlg, o.herstelbestand));
        QVERIFY(dlg.getoond.isEmpty());
        QVERIFY(!QFile::exists(o.herstelbestand));
        QVERIFY(!QDir(o.map.path()).exists("backup"));
    }

    void geenHerstelbestand() {
        QTemporaryDir map;
        EventGegevens e;
        ScriptDialogen dlg;
        // A missing recovery file gives false without any dialog.
        QVERIFY(!HerstelAanbieden(e, dlg, QDir(map.path()).filePath("herstel.csv")));
        QVERIFY(dlg.getoond.isEmpty());
    }

    // Every command that changes the Event reaches the recovery file; a clean exit removes it.
    void naElkeOpdracht() {
        QTemporaryDir map;
        const QString pad = QDir(map.path()).filePath("herstel.csv");
        EventGegevens e;
        MaakEvent(e, {{"3A", {"Anna", "Bram"}}}, map.path());
        e.Bestandsnaam = QDir(map.path()).filePath("Event.csv");
        Vangnet vangnet(pad);
        // A command that changes nothing writes no recovery file; Wacht is called first so a
        // pending write cannot be missed.
        vangnet.VoerUit(e, "niets", Stapsoort::Gewoon, [] {});
        vangnet.herstel()->Wacht();
        QVERIFY(!QFile::exists(pad));
        for (const QString naam : {"Anna Een", "Anna Twee", "Anna Drie"})
            vangnet.VoerUit(e, "hernoemen", Stapsoort::Gewoon,
                            [&] { e.sgDatabase.setCells(Kol::Deelnemer, 1, naam); });
        vangnet.herstel()->Wacht();
        QStringList regels;
        QVERIFY(LeesTekstbestand(pad, regels));
        // The first line is a marker plus the percent-encoded Event file name; the rest equals the
        // Event file lines.
        QCOMPARE(regels.first(), QString("Tervalindo-herstel;") + QUrl::toPercentEncoding(e.Bestandsnaam));
        QCOMPARE(regels.mid(1), EventbestandRegels(e));
        // Undo also rewrites the recovery file, now with "Anna Twee", the state before the third
        // rename.
        QVERIFY(vangnet.OngedaanMaken(e));
        vangnet.herstel()->Wacht();
        QVERIFY(LeesTekstbestand(pad, regels));
        QCOMPARE(regels.mid(1), EventbestandRegels(e));
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Anna Twee"));
        // A clean exit removes the recovery file.
        vangnet.Afsluiten();
        QVERIFY(!QFile::exists(pad));
    }
};

TERVALINDO_TEST(TestHerstel)
#include "tst_herstel.moc"
