/*
 * Runs six tournaments of 38-42 players through three rounds. The menu export writes each .smw
 * file, and VulBestand fills it as the pairing program would from the fixed schedule in Ronde. The
 * batch import reads it back, and ControleerRijen checks it against the same schedule. Ronde,
 * Geslacht and Naam depend only on lot, round and group, so expected values are recomputed rather
 * than stored. Helpers fail through QVERIFY/QCOMPARE, which return only from the helper, so
 * callers check QTest::currentTestFailed before going on.
 */
#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "Getallen.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "NepServer.h"
#include "Opstart.h"
#include "PairingHulp.h"
#include "ScholenUitDatabase.h"
#include "ScriptDialogen.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Files written by the SMW writer, filled round after round the way the pairing program fills them,
// and read back into the score table.

namespace {

constexpr int N = 7;
const QStringList kAfk = {"3A", "3B", "4A", "4B", "5A", "5B"};
const QList<int> kGrootte = {40, 41, 39, 42, 38, 40};

QString Naam(int t, int p) {
    // Every sixth name gets a non-ASCII suffix: tournament 1, lot 6 is "Leerling 3A-6 Zoë".
    return QString("Leerling %1-%2%3").arg(kAfk[t - 1]).arg(p).arg(p % 6 == 0 ? " Zoë" : "");
}
int School(int t, int p) {
    // Gives a school number from 1 to 10; tournament 1, lot 1 gives (7+1)%10+1 = 9.
    return (t * 7 + p) % 10 + 1;
}

// Six groups of about forty players, every one with an 8-digit relation number.
void ZesGroepen(EventGegevens& e, const QString& map) {
    EventAanmaken(e);
    e.BestandsDir = map;
    e.Event.Schoolgenoten = "Nooit";
    e.Pafwezig = 1; // half a point for an absence
    e.Ntoernooien = 6;
    QList<SpelerRij> rijen;
    for (int t = 1; t <= 6; ++t) {
        e.Toernooien[t] = TToernooi{"Toernooi " + kAfk[t - 1], kAfk[t - 1], "Arbiter", kAfk[t - 1] + ".smw"};
        if (t > 1) rijen << SpelerRij{};
        for (int p = 1; p <= kGrootte[t - 1]; ++p) {
            const int k = School(t, p);
            // The 8-digit ID joins 2400+school with tournament·100+lot padded to four digits:
            // tournament 1, lot 1 at school 9 gives 24090101.
            rijen << SpelerRij{QString("%1%2").arg(2400 + k).arg(t * 100 + p, 4, 10, QChar(u'0')),
                               Naam(t, p),
                               "",
                               kAfk[t - 1],
                               QString::number(p),
                               {},
                               "School " + QString::number(k),
                               QString::number(2400 + k),
                               "M"};
        }
    }
    VulScoretabel(e, rijen);
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

struct Partij {
    QChar uitslag;    // '1', '½', '0', or '-' for an absence
    int tegenstander; // 0: none
};

bool Afwezig(int p, int R) {
    // A player is absent when p·7+R is a multiple of 19, e.g. lot 2 in round 5.
    return (p * 7 + R) % 19 == 0;
}

// Round R of lot p in a group of n: rotating pairs, a bye for the odd one out, some absences.
Partij Ronde(int p, int R, int n) {
    if (Afwezig(p, R)) return {u'-', 0};
    // Positions rotate by one each round, and neighbours 0-1, 2-3, … are paired by flipping the
    // low bit. In an odd group the last position has no partner and gets a bye.
    const int pos = (p - 1 + R) % n;
    const int partnerPos = pos ^ 1;
    if (partnerPos >= n) return {u'1', 0};
    // Inverts the position formula to find the lot at the partner position, so q's partner is p
    // again; for n=40, p=1, R=1: pos 1, partner position 0, q = 40.
    const int q = ((partnerPos - R) % n + n) % n + 1;
    // An absent partner leaves p winning without an opponent, matching the absence recorded on the
    // other side.
    if (Afwezig(q, R)) return {u'1', 0};
    // k depends only on the pair and the round, so both players get matching results: 0 is a draw,
    // 1 means the lower lot wins, 2 the higher. For p=1, q=40, R=1: 42%3 = 0, a draw.
    const int k = (std::min(p, q) + std::max(p, q) + R) % 3;
    if (k == 0) return {u'½', q};
    const bool lagerWint = k == 1;
    return {(p < q) == lagerWint ? u'1' : u'0', q};
}

QString Geslacht(int p) {
    return p % 5 == 0 ? "F" : "M";
}

// Fills the written file up to round `rondes` as the pairing program saves it.
void VulBestand(const QString& pad, int n, int rondes) {
    QStringList regels;
    QVERIFY(LeesTekstbestand(pad, regels));
    // The header holds the group size, N rounds, then the played count twice.
    regels[0] = QString("%1 %2 %3 %3 ").arg(n).arg(N).arg(rondes);
    for (int p = 1; p <= n; ++p) {
        QString& regel = regels[p];
        // Player lines must follow the header in lot order.
        QCOMPARE(regel.left(4).trimmed().toInt(), p);
        int halven = 0;
        for (int R = 1; R <= rondes; ++R) {
            const Partij partij = Ronde(p, R, n);
            if (partij.uitslag == u'-')
                VulRondeIn(regel, R, {u'd', u'0', 0});
            else
                VulRondeIn(regel, R, {u' ', partij.uitslag, partij.tegenstander});
            halven += partij.uitslag == u'1' ? 2 : partij.uitslag == u'½' ? 1 : 0;
        }
        // Builds the score as the pairing program writes it: whole points plus ½ for an odd half,
        // and a lone ½ rather than 0½. So 5 halves give "2½", 1 gives "½" and 0 gives "0".
        const QString score =
            (halven >= 2 || halven == 0 ? QString::number(halven / 2) : QString()) + (halven % 2 ? "½" : "");
        VulScoreIn(regel, score.rightJustified(3));
    }
    int data = 0;
    // Sex lines follow the player-data marker, one per lot in order; the check below requires n of
    // them after the marker.
    while (data < regels.size() && !regels[data].startsWith("$Additional player data"))
        ++data;
    QVERIFY(data + n < regels.size());
    for (int p = 1; p <= n; ++p)
        regels[data + p].replace(0, 1, Geslacht(p));
    QVERIFY(SchrijfTekstbestand(pad, regels));
}

// Every player's row after `rondes` rounds: results, points, opponents, totals and sex.
void ControleerRijen(const EventGegevens& e, int rondes, bool scoreHerberekend) {
    const TekstTabel& db = e.sgDatabase;
    for (int t = 1; t <= 6; ++t) {
        const int n = kGrootte[t - 1];
        const TToernooi& tr = e.Toernooien[t];
        QCOMPARE(tr.RijN - tr.Rij1 + 1, n);
        for (int p = 1; p <= n; ++p) {
            const int r = tr.Rij1 + p - 1;
            // Names are held to 25 characters in the table.
            QCOMPARE(db.Cells(Kol::Deelnemer, r), Naam(t, p).left(25));
            QCOMPARE(db.Cells(Kol::LOT, r), QString::number(p));
            QCOMPARE(db.Cells(Kol::Schoolnaam(N), r), "School " + QString::number(School(t, p)));
            QCOMPARE(db.Cells(Kol::MV, r), QString(Geslacht(p) == "F" ? "V" : "M"));
            int verdubbeld = 0;
            int halven = 0;
            for (int R = 1; R <= N; ++R) {
                if (R > rondes) {
                    QCOMPARE(db.Cells(Kol::Resultaat(R), r), QString());
                    QCOMPARE(db.Cells(Kol::Punten(N, R), r), QString());
                    continue;
                }
                const Partij partij = Ronde(p, R, n);
                // Points are counted doubled: a win or bye is worth 3, a draw 2, a loss 1, and an
                // absence 0.5.
                const int punten = partij.uitslag == u'1'   ? 6
                                   : partij.uitslag == u'½' ? 4
                                   : partij.uitslag == u'0' ? 2
                                                            : 1;
                verdubbeld += punten;
                halven += partij.uitslag == u'1' ? 2 : partij.uitslag == u'½' ? 1 : 0;
                QCOMPARE(db.Cells(Kol::Resultaat(R), r), QString(partij.uitslag));
                QCOMPARE(db.Cells(Kol::Punten(N, R), r), KortsteDecimaal(punten / 2.0));
                QCOMPARE(db.Cells(Kol::Tegenstander(N, R), r), QString::number(partij.tegenstander));
            }
            QCOMPARE(db.Cells(Kol::PuntenTotaal(N), r), KortsteDecimaal(verdubbeld / 2.0));
            // A recomputed score has one decimal; otherwise the value is the file's, with "½" read
            // as ",5".
            const QString score = scoreHerberekend ? EenDecimaal(halven / 2.0)
                                  : halven % 2     ? QString::number(halven / 2) + ",5"
                                                   : QString::number(halven / 2);
            QCOMPARE(db.Cells(Kol::Score(N), r), score);
        }
    }
}

} // namespace

class TestRondgang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void zesGroepenRondeNaRonde() {
        QTemporaryDir map, server;
        EventGegevens e;
        ZesGroepen(e, map.path());
        NepServer s(server.path());

        ScriptDialogen uit;
        uit.knoppen << mrYes << mrNo;
        MenuExportSMWbestandenClick(e, uit, s);
        QCOMPARE(uit.meldingen, QStringList{});
        for (const QString& afk : kAfk)
            QVERIFY(QFile::exists(QDir(map.path()).filePath(afk + ".smw")));

        // A freshly written file read back: every player in place, no round read, every sex "M".
        {
            ScriptDialogen dlg;
            dlg.invoer.enqueue("4B");
            dlg.knoppen.enqueue(mrNo);
            // The import runs on a copy, so e stays as exported for the rounds below.
            EventGegevens kopie = e;
            MenuImportSMWbestandClick(kopie, dlg, s);
            QCOMPARE(dlg.meldingen, QStringList{"Import van toernooi 4B geslaagd"});
            const TToernooi& tr = kopie.Toernooien[4];
            // 4B has 42 players, and freshly written sex lines read M for each of them.
            QCOMPARE(Kolom(kopie.sgDatabase, Kol::MV, tr.RijN).count("M"), 42);
            QCOMPARE(kopie.sgDatabase.Cells(Kol::PuntenTotaal(N), tr.Rij1), QString("0"));
            // The ID comes back unchanged, so the file's relation number maps to the same row.
            QCOMPARE(kopie.sgDatabase.Cells(Kol::ID, tr.Rij1), e.sgDatabase.Cells(Kol::ID, tr.Rij1));
        }

        for (int rondes = 1; rondes <= 3; ++rondes) {
            for (int t = 1; t <= 6; ++t)
                VulBestand(QDir(map.path()).filePath(kAfk[t - 1] + ".smw"), kGrootte[t - 1], rondes);
            if (QTest::currentTestFailed()) return;
            if (rondes == 1) {
                // One tournament on its own first: SCORE as the pairing program wrote it.
                EventGegevens enkel = e;
                ScriptDialogen dlg;
                dlg.invoer.enqueue("3A");
                dlg.knoppen.enqueue(mrNo);
                MenuImportSMWbestandClick(enkel, dlg, s);
                QCOMPARE(dlg.meldingen, QStringList{"Import van toernooi 3A geslaagd"});
                const TToernooi& tr = enkel.Toernooien[1];
                for (int p = 1; p <= 40; ++p) {
                    const Partij partij = Ronde(p, 1, 40);
                    // A ½ in the file reads as 0,5, and an absence as 0.
                    QCOMPARE(enkel.sgDatabase.Cells(Kol::Score(N), tr.Rij1 + p - 1),
                             QString(partij.uitslag == u'1'   ? "1"
                                     : partij.uitslag == u'½' ? "0,5"
                                                              : "0"));
                }
            }
            ScriptDialogen dlg;
            dlg.knoppen.enqueue(mrNo);
            MenuImportSMWbestandenClick(e, dlg, s);
            QCOMPARE(dlg.meldingen, QStringList{"Import geslaagd: 6 toernooien"});
            // The batch recomputes scores, hence true.
            ControleerRijen(e, rondes, true);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(e.RondenCompleet[0], rondes);
        }
        // 40+41+39+42+38+40 = 240 participants, so the imports added none.
        QCOMPARE(e.Ndeelnemers, 240);
    }

    void gekoppeldeMaarOngespeeldeRonde() {
        // Round 2 paired but not played: the pairing program's empty fields read "1" for everyone.
        QTemporaryDir map, server;
        EventGegevens e;
        ZesGroepen(e, map.path());
        NepServer s(server.path());
        ScriptDialogen uit;
        uit.knoppen << mrYes << mrNo;
        MenuExportSMWbestandenClick(e, uit, s);
        for (int t = 1; t <= 6; ++t) {
            const QString pad = QDir(map.path()).filePath(kAfk[t - 1] + ".smw");
            VulBestand(pad, kGrootte[t - 1], 1);
            QStringList regels;
            QVERIFY(LeesTekstbestand(pad, regels));
            // The header claims two rounds, while round 2 keeps the writer's placeholder " v  -1--
            // ", whose result slot holds 1 and opponent slot -. The import is expected to leave
            // round 2 empty and RondenCompleet at 1.
            regels[0] = QString("%1 7 2 2 ").arg(kGrootte[t - 1]);
            QVERIFY(SchrijfTekstbestand(pad, regels));
        }
        if (QTest::currentTestFailed()) return;
        ScriptDialogen dlg;
        dlg.knoppen.enqueue(mrNo);
        MenuImportSMWbestandenClick(e, dlg, s);
        QCOMPARE(dlg.meldingen, QStringList{"Import geslaagd: 6 toernooien"});
        ControleerRijen(e, 1, true);
        QCOMPARE(e.RondenCompleet[0], 1);
    }
};

TERVALINDO_TEST(TestRondgang)
#include "tst_rondgang.moc"
