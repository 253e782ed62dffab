/*
 * Checks two things. First, taking the Event settings from the participant list keeps exactly the
 * tournaments that the list names. Second, the settings "OK" command refuses a category change
 * when there are more than 50 schools, and leaves the Event as it was. The helper fills
 * sgDeelnemers with one row per pupil. The tests then run VulEventUitDeelnemerslijst or
 * bInstellingenOKClick against a ScriptDialogen that records what was shown.
 */
#include "Dialogen.h"
#include "EventGegevens.h"
#include "EventInstellingenPaneel.h"
#include "EventUitDeelnemerslijst.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScriptDialogen.h"
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

namespace {

// The participant list: one pupil per entry of scholen, in tournament trn.
void Deelnemers(EventGegevens& e, const QStringList& trn, const QStringList& scholen) {
    // Pupils go in rows 1..n, so n+2 rows leave row 0 and the last row untouched.
    TekstTabel& dl = e.sgDeelnemers;
    dl.setRowCount(static_cast<int>(scholen.size()) + 2);
    for (int r = 1; r <= scholen.size(); ++r) {
        // The lot equals the row number. The loop below reads rij[k] for each k below
        // DlKol::Aantal, so Aantal must not exceed these nine cells.
        const QStringList rij{QString::number(r),
                              "Leerling " + QString::number(r),
                              "M",
                              "3",
                              trn[r - 1],
                              QString::number(r),
                              scholen[r - 1],
                              "",
                              ""};
        for (int k = 0; k < DlKol::Aantal; ++k)
            dl.setCells(k, r, rij[k]);
    }
    // The count is set by hand to match the filled rows, e.g. three schools give Ndeelnemers 3.
    e.Ndeelnemers = static_cast<int>(scholen.size());
}

} // namespace

class TestInstellingenUitLijst : public QObject {
    Q_OBJECT
private slots:
    void init() { ZetNederlandseLocale(); }

    // The default Event has three tournaments; a list with two must leave two, also after "OK".
    void instellingenHoudenPreciesDeToernooienVanDeLijst() {
        EventGegevens e;
        EventAanmaken(e);
        // Three pupils name only GR3 and GR4, so two tournaments remain out of the default three.
        Deelnemers(e, {"GR3", "GR3", "GR4"}, {"De Wissel", "Het Anker", "De Wissel"});
        VulEventUitDeelnemerslijst(e);
        QCOMPARE(e.Ntoernooien, 2);
        const TekstTabel& sgT = e.sgInstellingenToernooien;
        // Row 3 once held the default third tournament; every column but 0 must now be blank,
        // while column 0 keeps its "3".
        QCOMPARE(sgT.Cells(2, 2), QString("GR4"));
        for (int k = 1; k < sgT.ColCount(); ++k)
            QCOMPARE(sgT.Cells(k, 3), QString());
        QCOMPARE(sgT.Cells(0, 3), QString("3"));

        ScriptDialogen dlg;
        bInstellingenOKClick(e, dlg);
        // An empty getoond means the command showed no dialog of any kind.
        QVERIFY(dlg.getoond.isEmpty());
        QCOMPARE(e.Ntoernooien, 2);
        QCOMPARE(e.Toernooien[2].Afk, QString("GR4"));
    }

    // More than 50 schools when the number of categories changes: the command's own message, and
    // the Event (settings, schools, score table) as it was, with the panel still open.
    void meerDanVijftigScholenBijCategoriewijziging() {
        EventGegevens e;
        EventAanmaken(e);
        // The panel is opened first so the test can prove that the refusal leaves it open.
        e.weergave.panelen.pEventInstellingen = true;
        QStringList scholen;
        for (int s = 1; s <= 51; ++s)
            scholen << "School " + QString::number(s);
        // 51 pupils, each in a school of their own, are one more than the limit of 50.
        Deelnemers(e, QStringList(51, "T1"), scholen);
        // ItemIndex n-1 picks the preset for n categories, so 0 asks for one category while the
        // Event has three.
        e.weergave.cbInstellingenCategorie.ItemIndex = 0;
        TekstTabel& sgC = e.sgInstellingenCategorieen;
        for (int k = 0; k < 4; ++k)
            sgC.setCells(k, 1, QStringList{"X", "Scholen", "20", "15"}[k]);
        for (int c = 2; c <= 5; ++c)
            sgC.wisRij(c);
        // Snapshots taken before the command, to show afterwards that nothing changed.
        const int scholenVoor = e.Nscholen;
        const QString school1 = e.Scholen[1].Naam;
        const int kolommen = e.sgDatabase.ColCount();

        ScriptDialogen dlg;
        bInstellingenOKClick(e, dlg);

        QCOMPARE(
            dlg.meldingen,
            QStringList{
                "Het aantal categorieën is niet gewijzigd:\nMeer dan 50 scholen: \"School 51\" is de 51e "
                "schoolnaam."});
        QCOMPARE(e.Ncategorieen, 3);
        QCOMPARE(e.Nscholen, scholenVoor);
        QCOMPARE(e.Scholen[1].Naam, school1);
        QCOMPARE(e.sgDatabase.ColCount(), kolommen);
        // An empty Deelnemer cell shows that the participant list did not reach the score table.
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
        QVERIFY(e.weergave.panelen.pEventInstellingen);
        // What the organiser typed is still in the panel.
        QCOMPARE(e.sgInstellingenCategorieen.Cells(0, 1), QString("X"));
    }
};

TERVALINDO_TEST(TestInstellingenUitLijst)
#include "tst_instellingenuitlijst.moc"
