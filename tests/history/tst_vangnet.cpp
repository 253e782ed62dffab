/*
 * Tests Vangnet, which runs each command through VoerUit and keeps an undo step for it when the
 * Event changed. Commands of kind Reservekopie also write a backup of the state before them, named
 * with the clock set by setKlok. Kies maps command names to real commands with their dialog
 * answers queued, and VolledigeToestand compares whole states before, after, undone and redone.
 * Other tests cover cancelled commands, the depth limit, a fresh history after loading, a command
 * that throws and settings that undo leaves alone.
 */
#include "EventBestand.h"
#include "EventGegevens.h"
#include "EventInstellingenPaneel.h"
#include "HistorieHulp.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "NepServer.h"
#include "PairingHulp.h"
#include "Reservekopie.h"
#include "ScoretabelOpdrachten.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"
#include "Vangnet.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 3A, 3B and 3C with two players each, saved as Event.csv in map.
void DrieToernooien(EventGegevens& e, const QString& map) {
    // Three tournaments with two players each, so the commands below have players to move, mark
    // absent or import for.
    MaakEvent(e, {{"3A", {"Anna", "Bram"}}, {"3B", {"Cor", "Daan"}}, {"3C", {"Eva", "Fien"}}}, map);
    e.Bestandsnaam = QDir(map).filePath("Event.csv");
    e.BestandsDir = map;
    // Written to disk so the loading and backup tests have a real Event file to start from.
    QVERIFY(SchrijfTekstbestand(e.Bestandsnaam, EventbestandRegels(e)));
}

// Round 1 of 3B played: Cor beats Daan.
void SchrijfRonde(const QString& map) {
    const QList<SMWRonde> cor{{u' ', u'1', 2}}, daan{{u' ', u'0', 1}};
    // Named 3B.smw, after the tournament that the import command is given as input in Kies.
    QVERIFY(SchrijfTekstbestand(QDir(map).filePath("3B.smw"),
                                SMWBestand("2 7 1 1 ",
                                           {SMWSpelerregel(1, "Cor", "24010003", "1", cor),
                                            SMWSpelerregel(2, "Daan", "24010004", "0", daan)},
                                           "Toernooi", "Arbiter", {"M", "M"})));
}

// One command for the table test: naam becomes the step's name, soort decides whether a backup is
// made, werk runs it against the Event, dialogs and server.
struct Opdracht {
    QString naam;
    Stapsoorten soort;
    std::function<void(EventGegevens&, ScriptDialogen&, ServerVerbinding&)> werk;
};

// The commands of the table below, by name. Each changes the Event of DrieToernooien.
Opdracht Kies(const QString& naam) {
    if (naam == "import SMW-bestand")
        return {naam, Stapsoort::Reservekopie,
                [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding& s) {
                    dlg.invoer.enqueue("3B");
                    dlg.knoppen.enqueue(mrNo); // no download first
                    MenuImportSMWbestandClick(e, dlg, s);
                }};
    if (naam == "speler omlaag")
        return {naam, Stapsoort::Gewoon, [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding&) {
                    // Selects the first player row before moving it down.
                    e.sgDatabase.Row = 1;
                    bDatabaseBewerkenDownClick(e, dlg);
                }};
    if (naam == "afwezig")
        return {naam, Stapsoort::Gewoon, [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding&) {
                    e.sgDatabase.Row = 4;
                    dlg.knoppen.enqueue(mrYes);
                    bDatabaseBewerkenMinClick(e, dlg);
                }};
    if (naam == "instellingen")
        return {naam, Stapsoort::Gewoon, [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding&) {
                    e.weergave.eInstellingenEvent = "Schoolschaak Utrecht";
                    // Five Yes answers queued so each confirmation the settings command asks can
                    // be answered.
                    for (int i = 0; i < 5; ++i)
                        dlg.knoppen.enqueue(mrYes);
                    bInstellingenOKClick(e, dlg);
                }};
    if (naam == "Reset")
        return {naam, Stapsoort::Reservekopie, [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding&) {
                    dlg.knoppen.enqueue(mrNo);
                    MenuResetClick(e, dlg);
                }};
    if (naam == "Nieuw")
        return {naam, Stapsoort::Reservekopie, [](EventGegevens& e, ScriptDialogen& dlg, ServerVerbinding&) {
                    dlg.knoppen.enqueue(mrYes);
                    MenuBestandNieuwClick(e, dlg);
                }};
    // An unknown name gives an Opdracht with an empty werk; calling it would throw
    // std::bad_function_call.
    return {};
}

QDateTime Om(int uur, int minuut, int seconde) {
    return QDateTime(QDate(2026, 3, 14), QTime(uur, minuut, seconde));
}

} // namespace

class TestVangnet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void ongedaanEnOpnieuw_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("reservekopie");
        QTest::newRow("ronde-import") << "import SMW-bestand" << true;
        QTest::newRow("speler verplaatsen") << "speler omlaag" << false;
        QTest::newRow("afwezig melden") << "afwezig" << false;
        QTest::newRow("instellingen accepteren") << "instellingen" << false;
        QTest::newRow("Reset") << "Reset" << true;
        QTest::newRow("Nieuw") << "Nieuw" << true;
    }
    // Undo brings back every cell, setting and filter of before; redo every one of after.
    void ongedaanEnOpnieuw() {
        QFETCH(QString, opdracht);
        QFETCH(bool, reservekopie);
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        if (QTest::currentTestFailed()) return;
        SchrijfRonde(map.path());
        NepServer s(server.path());
        ScriptDialogen dlg;
        Vangnet vangnet;
        // A fixed clock makes the backup name predictable: 10:42:07 gives "_2026-03-14_10-42-07_".
        vangnet.setKlok([] { return Om(10, 42, 7); });
        const Opdracht o = Kies(opdracht);
        const QStringList voor = VolledigeToestand(e);

        vangnet.VoerUit(e, o.naam, o.soort, [&] { o.werk(e, dlg, s); });
        const QStringList na = VolledigeToestand(e);
        // On failure the message lists the dialog texts, which tell why the command changed
        // nothing.
        QVERIFY2(na != voor, qPrintable(dlg.getoond.join(" / ")));
        QCOMPARE(vangnet.geschiedenis().OngedaanNaam(), o.naam);
        QCOMPARE(vangnet.geschiedenis().OpnieuwNaam(), QString());

        QVERIFY(vangnet.OngedaanMaken(e));
        QCOMPARE(VolledigeToestand(e), voor);
        QCOMPARE(vangnet.geschiedenis().OngedaanNaam(), QString());
        QCOMPARE(vangnet.geschiedenis().OpnieuwNaam(), o.naam);
        // Only one step exists, so a second undo returns false.
        QVERIFY(!vangnet.OngedaanMaken(e));

        QVERIFY(vangnet.Opnieuw(e));
        QCOMPARE(VolledigeToestand(e), na);
        QVERIFY(!vangnet.Opnieuw(e));

        // Only Reservekopie commands leave a backup path; for the others laatsteReservekopie stays
        // empty.
        const QString verwacht =
            reservekopie ? QDir(map.path()).filePath("backup/Event_2026-03-14_10-42-07_" + o.naam + ".csv")
                         : QString();
        QCOMPARE(vangnet.laatsteReservekopie(), verwacht);
        if (reservekopie) {
            QStringList regels;
            QVERIFY(LeesTekstbestand(verwacht, regels));
            EventGegevens eerder;
            // Rebuilds the state of before the command in a fresh Event, to compare with the
            // backup's lines.
            DrieToernooien(eerder, map.path());
            QCOMPARE(regels, EventbestandRegels(eerder));
        }
    }

    // A cancelled command changed nothing: no step, no backup.
    void ongewijzigdGeenStap() {
        QTemporaryDir map, server;
        EventGegevens e;
        DrieToernooien(e, map.path());
        NepServer s(server.path());
        ScriptDialogen dlg;
        Vangnet vangnet;
        // An empty answer cancels the import's question.
        dlg.invoer.enqueue(std::nullopt);
        vangnet.VoerUit(e, "import SMW-bestand", Stapsoort::Reservekopie,
                        [&] { MenuImportSMWbestandClick(e, dlg, s); });
        // Cancel ends Reset before it changes anything.
        dlg.knoppen.enqueue(mrCancel);
        vangnet.VoerUit(e, "Reset", Stapsoort::Reservekopie, [&] { MenuResetClick(e, dlg); });
        QCOMPARE(vangnet.geschiedenis().AantalStappen(), 0);
        QCOMPARE(vangnet.laatsteReservekopie(), QString());
        // Not even the backup folder exists: the backup is only written when the command changed
        // the Event.
        QVERIFY(!QDir(map.path()).exists("backup"));
    }

    // Fifty commands deep and more: the oldest go first, each undo walks one command back.
    void diepte() {
        EventGegevens e;
        Vangnet vangnet;
        // Five more commands than MaxStappen, so the oldest five are dropped.
        const int stappen = Geschiedenis::MaxStappen + 5;
        for (int i = 1; i <= stappen; ++i)
            vangnet.VoerUit(e, QString("stap %1").arg(i), Stapsoort::Gewoon,
                            [&] { e.sgDatabase.setCells(Kol::Deelnemer, 1, QString("Speler %1").arg(i)); });
        QCOMPARE(vangnet.geschiedenis().AantalStappen(), Geschiedenis::MaxStappen);
        QVERIFY(Geschiedenis::MaxStappen >= 50);
        // Undoing stap i leaves "Speler i-1"; the last undo in the loop undoes stap 6 and leaves
        // "Speler 5".
        for (int i = stappen; i > stappen - Geschiedenis::MaxStappen; --i) {
            QCOMPARE(vangnet.geschiedenis().OngedaanNaam(), QString("stap %1").arg(i));
            QVERIFY(vangnet.OngedaanMaken(e));
            QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString("Speler %1").arg(i - 1));
        }
        QVERIFY(!vangnet.OngedaanMaken(e));
        // A new command after undo drops what could have been redone.
        vangnet.Opnieuw(e);
        vangnet.OngedaanMaken(e);
        vangnet.VoerUit(e, "anders", Stapsoort::Gewoon,
                        [&] { e.sgDatabase.setCells(Kol::Deelnemer, 1, "Anders"); });
        QCOMPARE(vangnet.geschiedenis().OpnieuwNaam(), QString());
    }

    // Loading another Event starts afresh, after a backup of the one it replaces.
    void inlezenWistGeschiedenis() {
        QTemporaryDir map;
        EventGegevens e;
        DrieToernooien(e, map.path());
        EventGegevens ander;
        MaakEvent(ander, {{"4A", {"Gijs", "Hans"}}}, map.path());
        const QString anderPad = QDir(map.path()).filePath("Ander.csv");
        QVERIFY(SchrijfTekstbestand(anderPad, EventbestandRegels(ander)));
        Vangnet vangnet;
        // The clock gives the backup name its 09-00-00 part.
        vangnet.setKlok([] { return Om(9, 0, 0); });
        ScriptDialogen dlg;
        vangnet.VoerUit(e, "speler omlaag", Stapsoort::Gewoon, [&] {
            e.sgDatabase.Row = 1;
            bDatabaseBewerkenDownClick(e, dlg);
        });
        QCOMPARE(vangnet.geschiedenis().AantalStappen(), 1);
        // The file dialog answers with Ander.csv.
        dlg.bestanden.enqueue(anderPad);
        // Both flags: first a backup of the current Event, then the history starts empty.
        vangnet.VoerUit(e, "Inlezen", Stapsoort::Reservekopie | Stapsoort::NieuweGeschiedenis,
                        [&] { MenuBestandInlezenClick(e, dlg); });
        QCOMPARE(e.Bestandsnaam, anderPad);
        QCOMPARE(vangnet.geschiedenis().AantalStappen(), 0);
        QCOMPARE(vangnet.geschiedenis().OngedaanNaam(), QString());
        // The backup is named after the Event that was replaced, not after Ander.csv.
        QCOMPARE(vangnet.laatsteReservekopie(),
                 QDir(map.path()).filePath("backup/Event_2026-03-14_09-00-00_Inlezen.csv"));
    }

    // A command that fails part-way still leaves its step, so what it did can be undone.
    void foutMetStap() {
        EventGegevens e;
        Vangnet vangnet;
        const QStringList voor = VolledigeToestand(e);
        // The exception leaves VoerUit, yet the step for the change made before it is kept.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, vangnet.VoerUit(e, "half", Stapsoort::Gewoon, [&] {
            e.sgDatabase.setCells(Kol::Deelnemer, 1, "Half");
            throw std::runtime_error("kapot");
        }));
        QCOMPARE(vangnet.geschiedenis().OngedaanNaam(), QString("half"));
        QVERIFY(vangnet.OngedaanMaken(e));
        QCOMPARE(VolledigeToestand(e), voor);
    }

    // Undo keeps what belongs to this run of the program, not to the Event.
    void sessieBlijft() {
        EventGegevens e;
        Vangnet vangnet;
        vangnet.VoerUit(e, "naam", Stapsoort::Gewoon, [&] { e.sgDatabase.setCells(Kol::Deelnemer, 1, "A"); });
        // Changed after the step; undo must not restore these.
        e.SchermschaalX4 = 6;
        e.Gebruiksmodus = TGebruiksmodus::FULL;
        QVERIFY(vangnet.OngedaanMaken(e));
        QCOMPARE(e.SchermschaalX4, 6);
        QCOMPARE(e.Gebruiksmodus, TGebruiksmodus::FULL);
        // Undo brought the cell back to its state before the command.
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
    }
};

TERVALINDO_TEST(TestVangnet)
#include "tst_vangnet.moc"
