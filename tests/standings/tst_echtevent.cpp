// A realistic Event: six groups of 30 to 40 pupils of twelve schools, SMW files written by the
// program, filled for five rounds as the pairing program fills them and imported through the menu
// command. The school standings and one group's individual standing are checked against totals and
// tie-breaks worked out here from the pairings themselves.

#include "Afleidingen.h"
#include "DeelnemersUitDatabase.h"
#include "EventGegevens.h"
#include "GeenServerVerbinding.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "PairingHulp.h"
#include "SMWSchrijver.h"
#include "ScholenUitDatabase.h"
#include "ScriptDialogen.h"
#include "StandIndividueel.h"
#include "StandTeams.h"
#include "TekstBestand.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>

namespace {

// Written as the second number of the SMW header line and passed to each IndKol column helper.
constexpr int N = 7;
constexpr int kRonden = 5;
const QStringList kAfk = {"G3", "G4", "G5", "G6", "G7", "G8"};
// Group sizes by tournament t-1; 33 is odd, so its last position always gets a bye.
const QList<int> kGrootte = {30, 34, 36, 38, 40, 33};
const QStringList kCat = {"G", "M", "K"};
const std::array<int, 3> kNbeste = {6, 5, 4};

// Gives a school 1..12 for tournament t and lot p, e.g. t=1, p=1: 12 % 12 = 0 → school 1; t=1,
// p=2: 19 % 12 = 7 → school 8.
int School(int t, int p) {
    return (t * 5 + p * 7) % 12 + 1;
}
// Schools 1-4 are G, 5-8 are M and 9-12 are K, matching the category order checked in the
// standings.
QString SchoolCat(int s) {
    return kCat[(s - 1) / 4];
}
QString SchoolNaam(int s) {
    return QStringLiteral("Basisschool %1").arg(QChar(u'A' + s - 1));
}
QString Naam(int t, int p) {
    return QStringLiteral("Pupil %1-%2").arg(kAfk[t - 1]).arg(p);
}

struct Partij {
    QChar uitslag;    // '1', '½', '0', or '-' absent
    int tegenstander; // 0: none (a bye or an absence)
};

// For example lot 1 in round 4: 5 + 12 = 17, so that pupil is absent.
bool Afwezig(int p, int R) {
    return (p * 5 + R * 3) % 17 == 0;
}

// Round R for lot p of n: pairs by rotation, the odd one out and the partner of an absent pupil get a
// bye; draws and wins spread by lot and round.
Partij Ronde(int p, int R, int n) {
    if (Afwezig(p, R)) return {u'-', 0};
    // Positions rotate by 3 per round. Flipping the lowest bit pairs positions 0↔1, 2↔3 and so on;
    // with an odd n, position n-1 has no partner and gets a bye scored '1'.
    const int pos = (p - 1 + 3 * R) % n;
    const int partnerPos = pos ^ 1;
    if (partnerPos >= n) return {u'1', 0};
    // Undoes the rotation to turn the partner position back into a lot.
    const int q = ((partnerPos - 3 * R) % n + n) % n + 1;
    // A present pupil whose partner is absent wins without an opponent.
    if (Afwezig(q, R)) return {u'1', 0};
    // Both tests are symmetric in p and q, so two partners always get a matching draw, or one '1'
    // and one '0'.
    if ((p * q + R) % 5 == 0) return {u'½', q};
    const bool lagerWint = (p + q + R) % 2 == 0;
    return {(p < q) == lagerWint ? u'1' : u'0', q};
}

int HalvePuntenVan(QChar u) {
    return u == u'1' ? 2 : u == u'½' ? 1 : 0;
}
// School points, doubled: win 3, draw 2, loss 1, absent ½.
int SchoolpuntenVan(QChar u) {
    // Anything that is not 1, ½ or 0, i.e. '-', gives 1 (half a point).
    return u == u'1' ? 6 : u == u'½' ? 4 : u == u'0' ? 2 : 1;
}

// Prints a doubled value, e.g. 7 → "3,5".
QString Verdubbeld(int v) {
    return QString::number(v / 2) + (v % 2 ? QStringLiteral(",5") : QString());
}
QString Kwarten(int q, int decimalen) {
    // Quarter points in Dutch notation, e.g. 10 with one decimal → "2,5".
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(q / 4.0, 'f', decimalen);
}

void MaakEvent(EventGegevens& e, const QString& map) {
    EventAanmaken(e);
    e.BestandsDir = map;
    e.Pafwezig = 1;
    e.Ncategorieen = 3;
    for (int c = 1; c <= 3; ++c) {
        e.Categorieen[c].Afk = kCat[c - 1];
        e.Categorieen[c].Nbeste = kNbeste[c - 1];
    }
    e.Ntoernooien = 6;
    QList<SpelerRij> rijen;
    for (int t = 1; t <= 6; ++t) {
        e.Toernooien[t] = TToernooi{"Groep " + kAfk[t - 1], kAfk[t - 1], "Arbiter", kAfk[t - 1] + ".smw"};
        // An empty row separates consecutive tournament blocks.
        if (t > 1) rijen << SpelerRij{};
        for (int p = 1; p <= kGrootte[t - 1]; ++p) {
            const int s = School(t, p);
            // The id is the school number 2400+s followed by t·100+p padded to four digits, e.g.
            // t=3, p=5 → ...0305.
            rijen << SpelerRij{QString("%1%2").arg(2400 + s).arg(t * 100 + p, 4, 10, QChar(u'0')),
                               Naam(t, p),
                               "",
                               kAfk[t - 1],
                               QString::number(p),
                               {},
                               SchoolNaam(s),
                               QString::number(2400 + s),
                               SchoolCat(s)};
        }
    }
    VulScoretabel(e, rijen);
    // Participants, schools and tournaments are then derived from the filled score table.
    BepaalDeelnemersUitDatabase(e, true);
    BepaalScholenUitDatabase(e);
    BepaalToernooienUitDatabase(e);
}

void VulSMWbestand(const QString& pad, int n) {
    QStringList regels;
    QVERIFY(LeesTekstbestand(pad, regels));
    // The header line holds the group size, N and the round count twice.
    regels[0] = QString("%1 %2 %3 %3 ").arg(n).arg(N).arg(kRonden);
    for (int p = 1; p <= n; ++p) {
        int halven = 0;
        for (int R = 1; R <= kRonden; ++R) {
            const Partij partij = Ronde(p, R, n);
            // Absences are written with 'd' and a result of '0'; other rounds carry the result and
            // the opponent's lot, 0 for a bye.
            VulRondeIn(regels[p], R,
                       partij.uitslag == u'-' ? SMWRonde{u'd', u'0', 0}
                                              : SMWRonde{u' ', partij.uitslag, partij.tegenstander});
            halven += HalvePuntenVan(partij.uitslag);
        }
        // Half points as text: 5 → "2½", 1 → "½" with the zero dropped, 0 → "0", 4 → "2".
        const QString score =
            (halven >= 2 || halven == 0 ? QString::number(halven / 2) : QString()) + (halven % 2 ? "½" : "");
        VulScoreIn(regels[p], score.rightJustified(3));
    }
    QVERIFY(SchrijfTekstbestand(pad, regels));
}

struct Individu {
    // Every score value is in quarter points; one win adds 4.
    int lot = 0, score = 0, PvoorWP = 0, WP = 0, SB = 0, PS = 0;
};

} // namespace

class TestEchtEvent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZetNederlandseLocale(); }

    void vijfRondenGeimporteerd() {
        QTemporaryDir map;
        EventGegevens e;
        MaakEvent(e, map.path());
        QCOMPARE(e.Nscholen, 12);
        for (int t = 1; t <= 6; ++t) {
            QVERIFY(GenereerSMWbestand(e, t));
            VulSMWbestand(QDir(map.path()).filePath(kAfk[t - 1] + ".smw"), kGrootte[t - 1]);
            // A failure inside the helper only leaves the helper, so the test stops here itself.
            if (QTest::currentTestFailed()) return;
        }
        ScriptDialogen dlg;
        // Answers the download question that the import command asks first.
        dlg.knoppen.enqueue(mrNo); // no download first
        GeenServerVerbinding server;
        MenuImportSMWbestandenClick(e, dlg, server);
        QCOMPARE(dlg.meldingen, QStringList{"Import geslaagd: 6 toernooien"});
        controleerScholen(e);
        if (QTest::currentTestFailed()) return;
        controleerGroep(e, 3);
    }

private:
    void controleerScholen(EventGegevens& e) {
        std::map<QString, QList<int>> punten; // school -> doubled points of its pupils
        for (int t = 1; t <= 6; ++t)
            for (int p = 1; p <= kGrootte[t - 1]; ++p) {
                int v = 0;
                for (int R = 1; R <= kRonden; ++R)
                    v += SchoolpuntenVan(Ronde(p, R, kGrootte[t - 1]).uitslag);
                punten[SchoolNaam(School(t, p))] << v;
            }

        BerekenStandTeams(e);
        const TekstTabel& st = e.sgStanden;
        // 12 schools, three empty rows (two separators and a spare) and row 0.
        QCOMPARE(st.RowCount(), 12 + 3 + 1);
        // Four schools per category, separated by one empty row; a spare row at the end.
        QStringList cats;
        for (int r = 1; r < st.RowCount(); ++r)
            cats << st.Cells(StKol::Cat, r);
        QCOMPARE(cats.join(u'|'), QString("G|G|G|G||M|M|M|M||K|K|K|K|"));

        // Reset at each new category so its first school always passes the order check.
        int vorigeNetto = 1 << 30;
        QString vorigeCat;
        for (int r = 1; r < st.RowCount(); ++r) {
            const QString naam = st.Cells(StKol::School, r);
            if (naam.isEmpty()) continue;
            QList<int> lijst = punten[naam];
            // Sorted descending: bruto adds every pupil, netto only the best nbeste.
            std::sort(lijst.begin(), lijst.end(), std::greater<>());
            const QString cat = st.Cells(StKol::Cat, r);
            const int nbeste = kNbeste[kCat.indexOf(cat)];
            int bruto = 0, netto = 0;
            for (int i = 0; i < lijst.size(); ++i) {
                bruto += lijst[i];
                if (i < nbeste) netto += lijst[i];
            }
            // The school number comes from the last letter of its name.
            QCOMPARE(cat, SchoolCat(naam.back().unicode() - u'A' + 1));
            QCOMPARE(st.Cells(StKol::Punten, r), Verdubbeld(netto));
            QCOMPARE(st.Cells(StKol::Bruto, r), Verdubbeld(bruto));
            QCOMPARE(st.Cells(StKol::Spelers, r), QString::number(lijst.size()));
            // Per-player columns 1..25 hold the sorted doubled points and stay blank past the last
            // pupil.
            for (int k = 1; k <= 25; ++k)
                QCOMPARE(st.Cells(StKol::PuntenPerSpeler(k), r),
                         k <= lijst.size() ? Verdubbeld(lijst[k - 1]) : QString());
            if (cat != vorigeCat) vorigeNetto = 1 << 30;
            // Within a category, netto must never rise down the table.
            QVERIFY2(netto <= vorigeNetto, qPrintable(naam));
            vorigeNetto = netto;
            vorigeCat = cat;
        }
    }

    void controleerGroep(EventGegevens& e, int t) {
        const int n = kGrootte[t - 1];
        // Slot 0 is unused, so a lot indexes its pupil directly.
        std::vector<Individu> spelers(n + 1);
        for (int p = 1; p <= n; ++p) {
            Individu& s = spelers[p];
            s.lot = p;
            bool bye = false;
            for (int R = 1; R <= kRonden; ++R) {
                const Partij partij = Ronde(p, R, n);
                s.score += 2 * HalvePuntenVan(partij.uitslag);
                bye = bye || partij.tegenstander == 0;
            }
            // A bye or an absence anywhere takes 2 quarters off the value used for opponents' WP,
            // once.
            s.PvoorWP = s.score - (bye ? 2 : 0);
        }
        for (int p = 1; p <= n; ++p) {
            Individu& s = spelers[p];
            int subtotaal = 0, laatsteBye = 0;
            for (int R = 1; R <= kRonden; ++R) {
                const Partij partij = Ronde(p, R, n);
                const int res = 2 * HalvePuntenVan(partij.uitslag);
                // A bye adds nothing to WP or SB.
                const int px4 = partij.tegenstander ? spelers[partij.tegenstander].PvoorWP : 0;
                if (!partij.tegenstander) laatsteBye = R;
                s.WP += px4;
                // Result and PvoorWP are both in quarters, so dividing by 4 keeps SB in quarters,
                // e.g. a win (4) against 10 adds 10.
                s.SB += res * px4 / 4;
                subtotaal += res;
                // PS adds the running total after each round.
                s.PS += subtotaal;
            }
            if (laatsteBye) {
                // Each round after the last bye adds 2 quarters to both WP and SB.
                s.WP += 2 * (kRonden - laatsteBye);
                s.SB += 2 * (kRonden - laatsteBye);
            }
        }
        std::vector<Individu> rang(spelers.begin() + 1, spelers.end());
        std::sort(rang.begin(), rang.end(), [](const Individu& a, const Individu& b) {
            // Ranks by score, WP, SB and PS, with a lower lot first on a full tie.
            return std::tuple(a.score, a.WP, a.SB, a.PS, -a.lot) >
                   std::tuple(b.score, b.WP, b.SB, b.PS, -b.lot);
        });

        BerekenStandIndividueel(e, t);
        const TekstTabel& tab = e.sgIndividueelToernooi;
        for (int r = 1; r <= n; ++r) {
            const Individu& s = rang[r - 1];
            const QStringList verwacht{QString::number(s.lot),
                                       Naam(t, s.lot),
                                       Kwarten(s.score, 1),
                                       s.PvoorWP < 0 ? QString() : Kwarten(s.PvoorWP, 1),
                                       s.WP < 0 ? QString() : Kwarten(s.WP, 1),
                                       s.SB < 0 ? QString() : Kwarten(s.SB, 2),
                                       Kwarten(s.PS, 1)};
            const QStringList gelezen{tab.Cells(IndKol::Lot, r),      tab.Cells(IndKol::Naam, r),
                                      tab.Cells(IndKol::Score(N), r), tab.Cells(IndKol::PvoorWP(N), r),
                                      tab.Cells(IndKol::WP(N), r),    tab.Cells(IndKol::SB(N), r),
                                      tab.Cells(IndKol::PS(N), r)};
            QCOMPARE(gelezen, verwacht);
        }
        // The row after the last pupil must be empty.
        QCOMPARE(tab.Cells(IndKol::Naam, n + 1), QString());
    }
};

TERVALINDO_TEST(TestEchtEvent)
#include "tst_echtevent.moc"
