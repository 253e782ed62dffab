/*
 * Checks the participant list: finding and checking its heading, splitting its lines, and
 * importing a list file through the menu action. The import can assign tournaments, lots and
 * school numbers and rebuild the Event from the list; the export and template actions are checked
 * too. ScriptDialogen drives each action: file choices queued in bestanden and answers queued in
 * knoppen are taken in order, and questions, messages, shown errors and file choices are recorded
 * for comparison. A failed import must leave the list, the score table and BestandsDir as they
 * were, which tests check by taking Inhoud of a table before and after. Several scenarios follow
 * the result down to saving and reloading the Event.
 */
#include "DeelnemerHulp.h"
#include "DeelnemerslijstBestand.h"
#include "DeelnemerslijstExport.h"
#include "DeelnemerslijstImport.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "EventUitDeelnemerslijst.h"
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

// The expected heading with a CR LF ending, put in front of most file contents; its "TRN-AFK" is
// one of the accepted names for the tournament field.
const QByteArray kKop = "ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT\r\n";
// The last question of every import that gets through reading; %1 is the number of participants,
// and Yes builds the rest of the Event, while No leaves it as it was.
const QString kEindvraag =
    "Deelnemerslijst geïmporteerd (%1 deelnemers) nu overige Event-gegevens (opnieuw) "
    "hieruit bepalen?\nLET OP: evt. reeds ingevulde Event-gegevens worden hierbij overschreven.";

// A fresh Event working in the temporary folder.
void NieuwEvent(EventGegevens& e, const QTemporaryDir& map) {
    // EventAanmaken gives a default Event; both folders point into the temporary folder, so file
    // choices open there and exports are written there.
    EventAanmaken(e);
    e.ToernooienDir = map.path();
    e.BestandsDir = map.path();
}

// Every cell of a table, row by row: what must stay as it was after a failed import.
QStringList Inhoud(const TekstTabel& t) {
    // Row 0 is included, so the heading row of a table is compared too.
    QStringList rijen;
    for (int r = 0; r < t.RowCount(); ++r)
        rijen << Rij(t, r).join(u';');
    return rijen;
}

QStringList Vragen(const ScriptDialogen& dlg) {
    QStringList teksten;
    for (const auto& v : dlg.vragen)
        teksten << v.tekst;
    return teksten;
}

} // namespace

class TestDeelnemerslijst : public QObject {
    Q_OBJECT
private slots:
    void init() { ZetNederlandseLocale(); }

    // The heading line, or why there is none: what was found, where, and what was expected.
    void kopregel_data() {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("kopregel");
        QTest::addColumn<QString>("waarom");
        const QString kop = "ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT";
        // ZoekKopregel returns the 0-based index of the heading or -1 with a reason. The candidate
        // is the first line containing "ID" in any letter case. "Inschrijvingen 2024" and ";;;"
        // contain none and are skipped. "Toernooi Leiden" contains "id", so it is checked as the
        // heading and refused.
        QTest::newRow("regels ervoor worden overgeslagen")
            << QStringList{"Inschrijvingen 2024", ";;;", kop, "1;A"} << 2 << QString();
        QTest::newRow("puntkomma aan het eind") << QStringList{kop + ";", "1;A"} << 0 << QString();
        QTest::newRow("tiende veld") << QStringList{kop + ";OPMERKING", "1;A"} << 0 << QString();
        QTest::newRow("alternatieven")
            << QStringList{"ID;NAAM;M/V;GROEP;TOERNOOI;LOTNR;SCHOÓL;SCHOOLNR;CAT", "1"} << 0 << QString();
        QTest::newRow("id in een woord")
            << QStringList{"Toernooi Leiden", kop, "1;A"} << -1
            << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"Toernooi Leiden\".";
        QTest::newRow("kleine letters")
            << QStringList{"id;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT", "1"} << -1
            << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"id\".";
        QTest::newRow("spatie voor ID") << QStringList{"x", " " + kop, "1;A"} << -1
                                        << "Regel 2, veld 1: \"ID\" verwacht, gevonden: \" ID\".";
        QTest::newRow("ander woord")
            << QStringList{"ID;NAME;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT", "1"} << -1
            << "Regel 1, veld 2: \"DEELNEMER\" of \"NAAM\" verwacht, gevonden: \"NAME\".";
        QTest::newRow("SCHOOL zonder accent")
            << QStringList{"ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOL;SCHOOLNR;CAT", "1"} << -1
            << "Regel 1, veld 7: \"SCHOOLNAAM\" of \"SCHOÓL\" verwacht, gevonden: \"SCHOOL\".";
        QTest::newRow("acht velden")
            << QStringList{"ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR", "1"} << -1
            << "Regel 1, veld 9: \"CAT\" verwacht, maar de regel houdt daar op.";
        QTest::newRow("leeg veld") << QStringList{"ID;DEELNEMER;;GROEP", "1"} << -1
                                   << "Regel 1, veld 3: \"M/V\" verwacht, gevonden: \"\".";
        // Field 1 shows only the first 40 characters of the line,
        // "ID,DEELNEMER,M/V,GROEP,TOERNOOI,LOTNR,SC", followed by "…", plus the hint about ";";
        // the shorter tab line below is shown whole.
        QTest::newRow("komma's")
            << QStringList{"ID,DEELNEMER,M/V,GROEP,TOERNOOI,LOTNR,SCHOOLNAAM,SCHOOLNR,CAT", "1,A"} << -1
            << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"ID,DEELNEMER,M/V,GROEP,TOERNOOI,LOTNR,SC…\". "
               "De velden moeten gescheiden zijn door \";\".";
        QTest::newRow("tabs") << QStringList{"ID\tDEELNEMER\tM/V", "1"} << -1
                              << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"ID\tDEELNEMER\tM/V\". "
                                 "De velden moeten gescheiden zijn door \";\".";
        QTest::newRow("kopregel als laatste regel")
            << QStringList{"Lijst", kop} << -1 << "Regel 2: na de kopregel volgen geen deelnemers.";
        QTest::newRow("geen kopregel")
            << QStringList{"Lijst", "1;A;M"} << -1 << "Geen kopregel gevonden: geen regel bevat \"ID\".";
        // Lines of blanks count as empty, just like no lines at all.
        QTest::newRow("alleen lege regels") << QStringList{"", "  ", ""} << -1 << "Het bestand is leeg.";
        QTest::newRow("geen regels") << QStringList{} << -1 << "Het bestand is leeg.";
    }
    void kopregel() {
        QFETCH(QStringList, regels);
        QFETCH(int, kopregel);
        QFETCH(QString, waarom);
        QString gegeven;
        // The reason is written through the pointer and stays empty when a heading is found.
        QCOMPARE(ZoekKopregel(regels, &gegeven), kopregel);
        QCOMPARE(gegeven, waarom);
    }

    void splitsen_data() {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("velden");
        QTest::addColumn<QString>("leeg"); // which flags the line clears: T(RN), L(OT), S(-NR)
        // Every line becomes exactly nine fields: missing ones are empty, and ones past the ninth
        // are dropped.
        QTest::newRow("drie velden") << "1;Ann;V"
                                     << "1|Ann|V||||||"
                                     << "";
        QTest::newRow("TRN, LOT en S-NR leeg") << "1;A;V;3;;;Wissel;;M"
                                               << "1|A|V|3|||Wissel||M"
                                               << "TLS";
        // In "1;A;V;3;" the empty TRN is the last field of the line and clears no flag, while
        // "1;A;V;3;;" has another field after it and clears TRN: only an empty or blank field
        // followed by another field counts as empty.
        QTest::newRow("puntkomma direct na GRP") << "1;A;V;3;"
                                                 << "1|A|V|3|||||"
                                                 << "";
        QTest::newRow("twee puntkomma's na GRP") << "1;A;V;3;;"
                                                 << "1|A|V|3|||||"
                                                 << "T";
        // Blanks count as empty for the flags but stay in the fields.
        QTest::newRow("alleen spaties") << "1;A;V;3;  ;5;W; ;M"
                                        << "1|A|V|3|  |5|W| |M"
                                        << "TS";
        QTest::newRow("velden na het negende") << "1;A;V;3;3A;1;W;12;M;extra;meer"
                                               << "1|A|V|3|3A|1|W|12|M"
                                               << "";
        // Quotes are ordinary text, so "A;B" is split at its semicolon.
        QTest::newRow("aanhalingstekens zijn tekst") << "\"1\";\"A;B\""
                                                     << "\"1\"|\"A|B\"||||||"
                                                     << "";
        QTest::newRow("lege regel") << ""
                                    << "||||||||"
                                    << "";
    }
    void splitsen() {
        QFETCH(QString, regel);
        QFETCH(QString, velden);
        QFETCH(QString, leeg);
        GevuldeVelden gevuld;
        QCOMPARE(SplitsDeelnemerregel(regel, gevuld).join(u'|'), velden);
        // A flag must still be set unless its letter is listed, so a line that ends early leaves
        // all three set.
        QCOMPARE(!gevuld.TnrsGevuld, leeg.contains(u'T'));
        QCOMPARE(!gevuld.LotnrsGevuld, leeg.contains(u'L'));
        QCOMPARE(!gevuld.SnrsGevuld, leeg.contains(u'S'));
    }

    void importAnnuleren() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        ScriptDialogen dlg;
        // A nullopt file choice is a cancelled dialog: the participant panel is opened, the open
        // dialog was offered once in BestandsDir with no preset name, and nothing is shown.
        dlg.bestanden.enqueue(std::nullopt);
        MenuImportDeelnemerslijstClick(e, dlg);
        QVERIFY(e.weergave.panelen.pDeelnemers);
        QCOMPARE(dlg.keuzes.size(), 1);
        QCOMPARE(dlg.keuzes[0].soort, QString("open"));
        QCOMPARE(dlg.keuzes[0].map, map.path());
        QCOMPARE(dlg.keuzes[0].naam, QString());
        QVERIFY(dlg.getoond.isEmpty());
    }

    void ongeldigeLijstVeranderdNiets_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("waarom");
        QTest::newRow("Leiden in de eerste regel")
            << QByteArray("Schoolschaken Leiden\r\n" + kKop + "1;A;M\r\n")
            << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"Schoolschaken Leiden\".";
        QTest::newRow("eindigt met de kopregel")
            << QByteArray("Lijst\r\n" + kKop) << "Regel 2: na de kopregel volgen geen deelnemers.";
        QTest::newRow("leeg bestand") << QByteArray() << "Het bestand is leeg.";
        QTest::newRow("kommagescheiden")
            << QByteArray("ID,DEELNEMER,M/V,GROEP,TOERNOOI,LOTNR,SCHOOLNAAM,SCHOOLNR,CAT\r\n1,Anna,V\r\n")
            << "Regel 1, veld 1: \"ID\" verwacht, gevonden: \"ID,DEELNEMER,M/V,GROEP,TOERNOOI,LOTNR,SC…\". "
               "De velden moeten gescheiden zijn door \";\".";
    }
    void ongeldigeLijstVeranderdNiets() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, waarom);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V"}});
        // The file lies in a subfolder, so the test can see that a refused import leaves
        // BestandsDir where it was; a successful one moves it to the file's folder, as
        // volledigIngevuldeLijstZonderEventgegevens checks.
        const QString pad = map.filePath("sub/lijst.csv");
        QDir().mkpath(map.filePath("sub"));
        QVERIFY(SchrijfBestand(pad, inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.getoond,
                 QStringList{"Geen geldige ledenlijst, gebruik het Ledenlijst-sjabloon\n" + waarom});
        // The existing one-row list survives untouched.
        QCOMPARE(e.Ndeelnemers, 1);
        QCOMPARE(Rij(e.sgDeelnemers, 1), (QStringList{"7", "Bestaand", "V", "", "", "", "", "", ""}));
        QCOMPARE(e.BestandsDir, map.path());
    }

    void onleesbaarBestand() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V"}});
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.path()); // a folder cannot be read as a file
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(
            dlg.getoond,
            QStringList{"Fout bij importeren van Deelnemerslijst\nHet bestand kan niet worden geopend."});
        QCOMPARE(e.Ndeelnemers, 1);
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 1), QString("Bestaand"));
    }

    void volledigIngevuldeLijstZonderEventgegevens() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // Windows-1252 bytes, CR LF, the alternative headings and a tenth column.
        const QByteArray inhoud =
            "Inschrijvingen\r\nID;NAAM;M/V;GROEP;TOERNOOI;LOTNR;SCHO\xD3L;SCHOOLNR;CAT;OPM\r\n"
            "3;Zo\xEB;V;4;3B;1;\xC9"
            "cole;12;M;x\r\n"
            "1;Ren\xE9;M;4;3A;10;De Wissel;7;K\r\n"
            "2;\xD3scar;M;4;3A;2;De Wissel;7;K\r\n"
            "4;Kort;M\r\n";
        const QString pad = map.filePath("lijsten/inschrijving.csv");
        QDir().mkpath(map.filePath("lijsten"));
        QVERIFY(SchrijfBestand(pad, inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(pad);
        // mrNo answers the only question, the last one, so the Event is not rebuilt from the list.
        dlg.knoppen.enqueue(mrNo);
        MenuImportDeelnemerslijstClick(e, dlg);

        // Every TRN, LOT and S-NR was filled or the line ended before it: only the last question.
        QCOMPARE(Vragen(dlg), QStringList{kEindvraag.arg(4)});
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(dlg.vragen[0].titel, QString());
        // Kort's line ended before TRN, so he is named as having no tournament, yet Ndeelnemers
        // below still counts him.
        QCOMPARE(dlg.meldingen, QStringList{"Deelnemers zonder toernooi: Kort"});
        QCOMPARE(e.Ndeelnemers, 4);
        QCOMPARE(e.BestandsDir, map.filePath("lijsten"));
        // Sorted by tournament and lot; the line that ended early has no tournament and comes first.
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::Deelnemer, 4), QString("Kort|Óscar|René|Zoë"));
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::TRN, 4), QString("0|3A|3A|3B"));
        // The accented names in the file come back as shown, and the tenth field OPM is dropped.
        QCOMPARE(Rij(e.sgDeelnemers, 4), (QStringList{"3", "Zoë", "V", "4", "3B", "1", "École", "12", "M"}));
        QCOMPARE(e.weergave.cbDeelnemersSorteren.ItemIndex, 0);
        QVERIFY(e.weergave.panelen.pDeelnemers);
        // Spelers follow the sorted rows; the score table and the tournaments are left alone.
        QCOMPARE(e.Spelers[2].Naam, QString("Óscar"));
        QCOMPARE(e.Spelers[2].Lotnr, 2);
        // Because No was answered, row 1 of the score table stays empty and the three default
        // tournaments remain.
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
        QCOMPARE(e.Ntoernooien, 3);
    }

    // Lists saved as "CSV UTF-8" by a spreadsheet (with the byte-order mark) or by Linux tools.
    void utf8Lijst_data() {
        QTest::addColumn<QByteArray>("begin");
        QTest::newRow("met bom") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("zonder bom") << QByteArray();
    }
    void utf8Lijst() {
        QFETCH(QByteArray, begin);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        const QString tekst = "ID;DEELNEMER;M/V;GROEP;TOERNOOI;LOTNR;SCHOÓL;SCHOOLNR;CAT\r\n"
                              "1;Chloë Maréchal;V;4;3A;1;De Bühne;7;K\r\n"
                              "2;Łukasz Nowak;M;4;3A;2;Świętego Jana;8;K\r\n";
        // The same text is written with and without the UTF-8 byte-order mark; both must read
        // without messages, with letters such as Ł and Ś unchanged.
        QVERIFY(SchrijfBestand(map.filePath("utf8.csv"), begin + tekst.toUtf8()));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("utf8.csv"));
        dlg.knoppen.enqueue(mrNo);
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(Vragen(dlg), QStringList{kEindvraag.arg(2)});
        QCOMPARE(dlg.meldingen, QStringList());
        QCOMPARE(Rij(e.sgDeelnemers, 1),
                 (QStringList{"1", "Chloë Maréchal", "V", "4", "3A", "1", "De Bühne", "7", "K"}));
        QCOMPARE(Rij(e.sgDeelnemers, 2).at(DlKol::Schoolnaam), QString("Świętego Jana"));
    }

    void automatischToewijzenEnEventOpbouwen() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // Anna, Cor, Dirk and Eva lack TRN and LOT, and Bert lacks a school number, so both
        // assignment questions come before the last; three Yes answers accept all of them.
        const QByteArray inhoud = kKop + "11;Anna;V;3;;;De Wissel;2404;G\r\n"
                                         "12;Bert;M;4;GR4;5;Het Anker;;G\r\n"
                                         "13;Cor;M;3;;;Het Anker;7;G\r\n"
                                         "14;Dirk;M;5;;;De Wissel;2404;G\r\n"
                                         "15;Eva;V;1;;;Sint Jan;9;G\r\n";
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        dlg.knoppen << mrYes << mrYes << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);

        QCOMPARE(
            Vragen(dlg),
            (QStringList{"Toernooien en lotnummers automatisch toewijzen vanuit Deelnemerslijst?",
                         "Schoolnummers automatisch toewijzen vanuit Deelnemerslijst?", kEindvraag.arg(5)}));
        QCOMPARE(dlg.meldingen, QStringList());

        const TekstTabel& dl = e.sgDeelnemers;
        // Sorted by assigned tournament, then by lot in file order: GR3 gets Anna, Cor and Eva,
        // GR4 Bert, and GR5 Dirk.
        QCOMPARE(Kolom(dl, DlKol::Deelnemer, 5), QString("Anna|Cor|Eva|Bert|Dirk"));
        QCOMPARE(Kolom(dl, DlKol::TRN, 5), QString("GR3|GR3|GR3|GR4|GR5"));
        // Lots are numbered from 1 in file order within each tournament; Bert's own lot 5 becomes
        // 1.
        QCOMPARE(Kolom(dl, DlKol::LOT, 5), QString("1|2|3|1|1"));
        // School numbers follow first appearance in the file: De Wissel 1, Het Anker 2, Sint Jan
        // 3, replacing 2404 and 7.
        QCOMPARE(Kolom(dl, DlKol::Snr, 5), QString("1|2|3|2|1"));
        QCOMPARE(Kolom(dl, DlKol::Cat, 5), QString("K|K|K|K|K"));

        const TekstTabel& db = e.sgDatabase;
        // Rows 0 to 8: the heading, GR3 in rows 1 to 3, an empty row at 4, Bert at 5, an empty row
        // at 6, Dirk at 7 and an empty row at 8.
        QCOMPARE(db.RowCount(), 9);
        QCOMPARE(Kolom(db, Kol::Deelnemer), QString("Anna|Cor|Eva||Bert||Dirk|"));
        // The score row has no group field, so TRN follows M/V.
        QCOMPARE(Rij(db, 5).mid(0, 5), (QStringList{"12", "Bert", "M", "GR4", "1"}));
        QCOMPARE(Rij(db, 5).mid(Kol::Schoolnaam(7), 3), (QStringList{"Het Anker", "2", "K"}));

        QCOMPARE(e.Ntoernooien, 3);
        // Each tournament is named "Toernooi " plus its abbreviation.
        QCOMPARE(e.Toernooien[2].Naam, QString("Toernooi GR4"));
        QCOMPARE(e.Toernooien[2].Rij1, 5);
        QCOMPARE(e.Toernooien[2].RijN, 5);
        QCOMPARE(e.Toernooien[3].Rij1, 7);
        QCOMPARE(e.Toernooien[1].Nspelers, 3);
        QCOMPARE(Rij(e.sgInstellingenToernooien, 3),
                 (QStringList{"3", "Toernooi GR5", "GR5", "7", "Arbiter 3", "GR5.smw"}));
        QCOMPARE(e.weergave.cbKiesToernooi.Items,
                 (QStringList{"Alle toernooien", "Toernooi GR3", "Toernooi GR4", "Toernooi GR5"}));

        // Schools as the score table shows them, in order of first appearance there.
        QCOMPARE(e.Nscholen, 3);
        // Name, number, player count and category: De Wissel holds Anna and Dirk, and Het Anker
        // holds Bert and Cor.
        QCOMPARE(Rij(e.sgScholen, 1), (QStringList{"De Wissel", "1", "2", "K"}));
        QCOMPARE(Rij(e.sgScholen, 2), (QStringList{"Het Anker", "2", "2", "K"}));
        QCOMPARE(e.weergave.cbScholenSorteren.ItemIndex, 1);
        QCOMPARE(e.weergave.cbDeelnemersSorteren.ItemIndex, 0);
        QVERIFY(!e.weergave.panelen.pScholen);
        QVERIFY(e.weergave.panelen.pEventInstellingen);
        QVERIFY(e.weergave.panelen.pDeelnemers);
        QCOMPARE(e.Spelers[4].Naam, QString("Bert"));
        // Bert is first in tournament 2 with lot 1, so his Dnr is 2 × 100 + 1.
        QCOMPARE(e.Spelers[4].Dnr, 201);
    }

    void kortereLijstLaatGeenOudeDeelnemersAchter() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // Thirty players over five schools, then ten players of one school; every field is filled,
        // so each import asks only the final question, answered Yes.
        QByteArray lang = kKop, kort = kKop;
        for (int i = 1; i <= 30; ++i)
            lang += QByteArray::number(i) + ";Oud " + QByteArray::number(i) + ";M;4;T1;" +
                    QByteArray::number(i) + ";Oude School " + QByteArray::number(i % 5) + ";" +
                    QByteArray::number(i % 5) + ";G\r\n";
        for (int i = 1; i <= 10; ++i)
            kort += QByteArray::number(i) + ";Nieuw " + QByteArray::number(i) + ";V;4;T1;" +
                    QByteArray::number(i) + ";De Wissel;1;G\r\n";
        QVERIFY(SchrijfBestand(map.filePath("lang.csv"), lang));
        QVERIFY(SchrijfBestand(map.filePath("kort.csv"), kort));
        ScriptDialogen dlg;
        dlg.bestanden << map.filePath("lang.csv") << map.filePath("kort.csv");
        dlg.knoppen << mrYes << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        MenuImportDeelnemerslijstClick(e, dlg);

        QCOMPARE(e.Ndeelnemers, 10);
        // Rows 11 onward, left over from the 30-row import, must be blank.
        for (int r = 11; r < e.sgDeelnemers.RowCount(); ++r)
            QCOMPARE(Rij(e.sgDeelnemers, r).join(QString()), QString());
        // One school of 10 players: the old list's pupils are not counted for it.
        QCOMPARE(e.Nscholen, 1);
        // Ten players give category "M".
        QCOMPARE(Rij(e.sgScholen, 1), (QStringList{"De Wissel", "1", "10", "M"}));
        // Only the ten "Nieuw" names hold a capital N, so no "Oud" name remains in the score
        // table.
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer).count(u'N'), 10);
        // Heading, ten rows and one empty row.
        QCOMPARE(e.sgDatabase.RowCount(), 12);
    }

    // The line and field of the participant that has no tournament; the earlier import stays whole,
    // also the tournaments already assigned to the lines before it.
    void groepZonderToernooiStoptImport_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("waarom");
        QTest::newRow("groep 7 zonder toernooi")
            << QByteArray("Inschrijving\r\n" + kKop + "1;Anna;V;3;;;W;1;G\r\n2;Bert;M;7;8A;;W;1;G\r\n")
            << "Regel 4, veld TRN: \"8A\" is geen toernooi en groep \"7\" ligt niet tussen 1 en 5; "
               "een toernooi of groep 1 t/m 5 verwacht.";
        // The skipped empty line still counts in the line number.
        QTest::newRow("na een lege regel")
            << QByteArray(kKop + "1;Anna;V;3;;;W;1;G\r\n\r\n3;Cor;M;7;;;W;1;G\r\n")
            << "Regel 4, veld TRN: \"\" is geen toernooi en groep \"7\" ligt niet tussen 1 en 5; "
               "een toernooi of groep 1 t/m 5 verwacht.";
    }
    void groepZonderToernooiStoptImport() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, waarom);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // A prior state of one participant in the list, the score table and Spelers, taken as a
        // snapshot below so that every part can be compared after the refusal.
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V", "4", "T1", "1", "De Wissel", "2404", "G"}});
        VulScoretabel(e, {{"7", "Bestaand", "V", "T1", "1", {"1"}, "De Wissel", "2404", "G", "3"}});
        BepaalDeelnemersUitDeelnemerslijst(e);
        const QStringList lijst = Inhoud(e.sgDeelnemers), tabel = Inhoud(e.sgDatabase);
        const QString toernooi1 = e.Toernooien[1].Afk;
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        dlg.knoppen << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(Vragen(dlg),
                 QStringList{"Toernooien en lotnummers automatisch toewijzen vanuit Deelnemerslijst?"});
        // The error arrives as a message after the question, not as a shown error before it.
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij importeren van Deelnemerslijst\n" + waarom});
        QCOMPARE(e.Ndeelnemers, 1);
        QCOMPARE(Inhoud(e.sgDeelnemers), lijst);
        QCOMPARE(Inhoud(e.sgDatabase), tabel);
        QCOMPARE(e.Toernooien[1].Afk, toernooi1);
        QCOMPARE(e.Spelers[1].Naam, QString("Bestaand"));
        QCOMPARE(e.BestandsDir, map.path());
        QVERIFY(e.weergave.panelen.pDeelnemers);
    }

    // Blank lines never become participants, and pupils without a tournament keep their place: a
    // leading block of TRN "0" before the tournaments, named at the end of the import. Every pupil
    // of the file is in the score table, in the saved Event file and in the Event loaded from it.
    void elkeDeelnemerBlijft_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("trnVraag");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<int>("ntoernooien");
        // Cor's empty TRN brings the assignment question, answered No, and Fay's TRN "0" keeps her
        // without a tournament; ";;;;;;;;" and " ; ;\t;" are blank lines. The expected names are
        // block 0 (Cor, Fay) in rows 1 and 2, 3A in rows 4 and 5, and 3B in rows 7 and 8. Rows 3,
        // 6 and 9 stay empty.
        QTest::newRow("zonder toernooi en lege regels")
            << QByteArray(kKop + "1;Anna;V;4;3A;1;De Wissel;1;G\r\n\r\n2;Bert;M;4;3A;2;De Wissel;1;G\r\n"
                                 ";;;;;;;;\r\n3;Cor;M;4;;;Het Anker;2;G\r\n4;Dirk;M;4;3B;1;Het Anker;2;G\r\n"
                                 " ; ;\t;\r\n5;Eva;V;4;3B;2;De Wissel;1;G\r\n6;Fay;V;4;0;3;Sint Jan;3;G\r\n")
            << true << "Cor|Fay||Anna|Bert||Dirk|Eva|" << QStringList{"Deelnemers zonder toernooi: Cor, Fay"}
            << 2;
        // No assignment question: every TRN, LOT and S-NR is filled.
        QTest::newRow("lege regels binnen een toernooi")
            << QByteArray(kKop + "1;Anna;V;4;3A;1;De Wissel;1;G\r\n\r\n2;Bert;M;4;3A;2;De Wissel;1;G\r\n"
                                 ";;;;;;;;\r\n4;Dirk;M;4;3B;1;Het Anker;2;G\r\n \r\n")
            << false << "Anna|Bert||Dirk|" << QStringList() << 2;
        // Only pupils without a tournament: two rows, one empty row after them, and no tournaments
        // at all.
        QTest::newRow("niemand in een toernooi")
            << QByteArray(kKop + "3;Cor;M;4;;;Het Anker;2;G\r\n;;\r\n6;Fay;V;4;0;1;Sint Jan;3;G\r\n") << true
            << "Cor|Fay|" << QStringList{"Deelnemers zonder toernooi: Cor, Fay"} << 0;
    }
    void elkeDeelnemerBlijft() {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, trnVraag);
        QFETCH(QString, namen);
        QFETCH(QStringList, meldingen);
        QFETCH(int, ntoernooien);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        if (trnVraag) dlg.knoppen << mrNo;
        dlg.knoppen << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);

        // Participants counted from the expected names without the empty rows: 6 in the first data
        // row.
        const int aantal = static_cast<int>(namen.split(u'|', Qt::SkipEmptyParts).size());
        QStringList vragen;
        if (trnVraag) vragen << "Toernooien en lotnummers automatisch toewijzen vanuit Deelnemerslijst?";
        vragen << kEindvraag.arg(aantal);
        QCOMPARE(Vragen(dlg), vragen);
        QCOMPARE(dlg.meldingen, meldingen);
        QCOMPARE(e.Ndeelnemers, aantal);
        // Every participant has a row, and the row after the last is empty.
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::Deelnemer, aantal + 1),
                 namen.split(u'|', Qt::SkipEmptyParts).join(u'|') + u'|');
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer), namen);
        QCOMPARE(e.Ntoernooien, ntoernooien);
        // Pupils without a tournament hold TRN "0": their block is entry 0, not a tournament.
        if (!meldingen.isEmpty()) {
            // Cor and Fay sit in rows 1 and 2 with TRN "0" in both tables.
            QCOMPARE(Kolom(e.sgDatabase, Kol::TRN, 2), QString("0|0"));
            QCOMPARE(Kolom(e.sgDeelnemers, DlKol::TRN, 2), QString("0|0"));
            QCOMPARE(e.Toernooien[0].Rij1, 1);
            QCOMPARE(e.Toernooien[0].RijN, 2);
            QCOMPARE(e.Toernooien[0].Nspelers, 2);
        }
        if (ntoernooien == 2) {
            QCOMPARE(e.weergave.cbKiesToernooi.Items,
                     (QStringList{"Alle toernooien", "Toernooi 3A", "Toernooi 3B"}));
            QCOMPARE(e.Toernooien[2].Afk, QString("3B"));
            // Rij1 of 3B must point at Dirk: row 7 in the first data row, row 4 in the second.
            QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, e.Toernooien[2].Rij1), QString("Dirk"));
        }

        ScriptDialogen opslaan;
        opslaan.bestanden << map.filePath("Event");
        // Saving under the name "Event" writes "Event.csv".
        QVERIFY(MenuBestandOpslaanClick(e, opslaan));
        const QByteArray bestand = LeesBestand(map.filePath("Event.csv"));
        for (const QString& naam : namen.split(u'|', Qt::SkipEmptyParts))
            QVERIFY2(bestand.contains(";" + naam.toLatin1() + ";"), qPrintable(naam));

        EventGegevens terug;
        EventAanmaken(terug);
        ScriptDialogen inlezen;
        inlezen.bestanden << map.filePath("Event.csv");
        // Loading the saved file into a fresh Event must give back the same count, rows and
        // tournaments.
        MenuBestandInlezenClick(terug, inlezen);
        QCOMPARE(inlezen.meldingen, QStringList{"Bestand met alle deelnemers en scholen ingelezen."});
        QCOMPARE(terug.Ndeelnemers, aantal);
        QCOMPARE(Kolom(terug.sgDatabase, Kol::Deelnemer), namen);
        QCOMPARE(terug.Ntoernooien, ntoernooien);
    }

    // A line with an ID but no name stays in the participant list but is no player: the score table
    // keeps its tournament in one block, and the next tournament's players keep theirs.
    void regelZonderNaamSplitstGeenToernooi() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // "9;;M;..." has an ID but no name.
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"),
                               kKop + "1;Anna;V;4;3A;1;De Wissel;1;G\r\n9;;M;4;3A;2;De Wissel;1;G\r\n"
                                      "2;Bert;M;4;3A;3;De Wissel;1;G\r\n4;Dirk;M;4;3B;1;Het Anker;2;G\r\n"));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        dlg.knoppen << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        // The nameless line still counts: 4 participants.
        QCOMPARE(Vragen(dlg), QStringList{kEindvraag.arg(4)});
        QCOMPARE(Kolom(e.sgDeelnemers, DlKol::ID, 4), QString("1|9|2|4"));
        // 3A holds Anna and Bert in rows 1 and 2, with no row for the nameless line, so 3B starts
        // at row 4.
        QCOMPARE(Kolom(e.sgDatabase, Kol::Deelnemer), QString("Anna|Bert||Dirk|"));
        QCOMPARE(e.Ntoernooien, 2);
        QCOMPARE(e.Toernooien[2].Rij1, 4);
        QCOMPARE(e.Toernooien[2].Nspelers, 1);
    }

    void teVeelScholenStoptImport() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        QByteArray inhoud = kKop;
        // Fifty-one lines, each with its own school and number and every field filled, so only the
        // final question is asked; Yes then meets the 50-school limit while the Event is built.
        for (int s = 1; s <= 51; ++s)
            inhoud += QByteArray::number(s) + ";P" + QByteArray::number(s) + ";M;4;T1;" +
                      QByteArray::number(s) + ";School " + QByteArray::number(s) + ";" +
                      QByteArray::number(s) + ";G\r\n";
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        dlg.knoppen << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(Vragen(dlg), QStringList{kEindvraag.arg(51)});
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij importeren van Deelnemerslijst\nMeer dan 50 scholen: "
                                            "\"School 51\" is de 51e schoolnaam."});
        // The list read and sorted before the error is undone with the rest.
        QCOMPARE(e.Ndeelnemers, 100);
        // Row 1 of both tables is empty after the failure.
        QCOMPARE(e.sgDeelnemers.Cells(DlKol::Deelnemer, 1), QString());
        QCOMPARE(e.sgDatabase.Cells(Kol::Deelnemer, 1), QString());
    }

    // Limits met while the Event is built say which text went past them, and where when a line can be named.
    void grenzenNoemenWatEnWaar_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("waarom");
        QByteArray scholen = kKop;
        for (int s = 1; s <= 51; ++s)
            scholen += QByteArray::number(s) + ";P" + QByteArray::number(s) + ";M;4;T1;" +
                       QByteArray::number(s) + ";School " + QByteArray::number(s) + ";;G\r\n";
        QTest::newRow("51e school bij automatische schoolnummers")
            << scholen << "Schoolnummers automatisch toewijzen vanuit Deelnemerslijst?"
            << "Regel 52, veld SCHOOLNAAM: \"School 51\" is de 51e schoolnaam; hoogstens 50 scholen "
               "verwacht.";
        QByteArray toernooien = kKop;
        // Letters A through S make 19 tournaments, one past 18; every field is filled, so only the
        // final question comes.
        for (char t = 'A'; t <= 'S'; ++t)
            toernooien += QByteArray::number(t) + ";P;M;4;" + QByteArray(1, t) + ";1;W;1;G\r\n";
        QTest::newRow("19 toernooien")
            << toernooien << kEindvraag.arg(19) << "Meer dan 18 toernooien: \"S\" is het 19e.";
    }
    void grenzenNoemenWatEnWaar() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, vraag);
        QFETCH(QString, waarom);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V", "4", "T1", "1", "De Wissel", "2404", "G"}});
        const QStringList lijst = Inhoud(e.sgDeelnemers), instellingen = Inhoud(e.sgInstellingenToernooien);
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        // The one Yes answers whichever question comes first; the failure then restores the list
        // and the tournament settings, leaving the three default tournaments.
        dlg.knoppen << mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(Vragen(dlg), QStringList{vraag});
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij importeren van Deelnemerslijst\n" + waarom});
        QCOMPARE(Inhoud(e.sgDeelnemers), lijst);
        QCOMPARE(Inhoud(e.sgInstellingenToernooien), instellingen);
        QCOMPARE(e.Ntoernooien, 3);
    }

    void vreemdGrootBestand_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("waarom");
        QTest::newRow("te veel regels")
            << QByteArray("x\r\n").repeated(3601) << "Het bestand heeft meer dan 3600 regels.";
        QTest::newRow("te lange regel")
            << kKop + QByteArray(20000, ';') << "Regel 2 is langer dan 16384 tekens.";
    }
    void vreemdGrootBestand() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, waarom);
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V"}});
        const QStringList lijst = Inhoud(e.sgDeelnemers);
        QVERIFY(SchrijfBestand(map.filePath("groot.csv"), inhoud));
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("groot.csv"));
        // No answers are queued, because the import must stop before asking anything.
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{"Fout bij importeren van Deelnemerslijst\n" + waarom});
        QCOMPARE(Inhoud(e.sgDeelnemers), lijst);
    }

    void teVeelDeelnemersStoptImport() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        QByteArray inhoud = kKop;
        // MaxDeelnemers + 1 participant lines; the expected message shows these as 1801 against
        // 1800.
        for (int i = 1; i <= MaxDeelnemers + 1; ++i)
            inhoud += QByteArray::number(i) + ";P;M;4;T1;1;W;1;G\r\n";
        QVERIFY(SchrijfBestand(map.filePath("lijst.csv"), inhoud));
        VulDeelnemerslijst(e, {{"7", "Bestaand", "V"}});
        const QStringList lijst = Inhoud(e.sgDeelnemers);
        ScriptDialogen dlg;
        dlg.bestanden.enqueue(map.filePath("lijst.csv"));
        MenuImportDeelnemerslijstClick(e, dlg);
        // Counted before a row is written.
        QCOMPARE(dlg.getoond,
                 QStringList{"Fout bij importeren van Deelnemerslijst\nHet bestand bevat 1801 regels met "
                             "deelnemers; de Deelnemerslijst kan er 1800 houden."});
        QCOMPARE(Inhoud(e.sgDeelnemers), lijst);
        QCOMPARE(e.Ndeelnemers, 1);
    }

    void exporteren() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        // The second row has no ID and no name; the third has only ID, name and M/V.
        VulDeelnemerslijst(e, {{"11", "Zoë", "V", "4", "GR4", "1", "École", "2", "M"},
                               {"", "", "", "", "GR4", "2", "Geen naam", "2", "M"},
                               {"12", "Bert", "M", "", "", "", "", "", ""}});
        ScriptDialogen dlg;
        dlg.knoppen << mrYes;
        MenuExportDeelnemerslijstClick(e, dlg);
        // One confirmation question, answered Yes.
        QCOMPARE(Vragen(dlg), QStringList{"Deelnemerslijst exporteren?"});
        QCOMPARE(dlg.meldingen,
                 QStringList{"Deelnemerslijst gemaakt: QT 678 in 2020 (defaultwaarden)_Deelnemerslijst.csv"});
        // The file is named after the Event name plus "_Deelnemerslijst.csv" and has no heading.
        // The nameless row is left out and Bert's empty fields are written as empty. Accented
        // letters take one byte each, and lines end in CR LF.
        QCOMPARE(LeesBestand(map.filePath("QT 678 in 2020 (defaultwaarden)_Deelnemerslijst.csv")),
                 QByteArray("11;Zo\xEB;V;4;GR4;1;\xC9"
                            "cole;2;M\r\n12;Bert;M;;;;;;\r\n"));
    }

    // A ";" in a cell would make a field of its own; the user is told which cells were written otherwise.
    void exporterenMetAangepasteTeksten() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        e.Event.Naam = "Regio";
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        // "Św. Jana" appears in two rows but is listed once in the message.
        VulDeelnemerslijst(e, {{"11", "Jansen; Piet", "M", "4", "T1", "1", "Św. Jana", "2", "M"},
                               {"12", "Zoë", "V", "4", "T1", "2", "Św. Jana", "2", "M;K"}});
        ScriptDialogen dlg;
        dlg.knoppen << mrYes;
        MenuExportDeelnemerslijstClick(e, dlg);
        // Each changed text is listed once with its replacement: ";" becomes "," and "Ś" becomes
        // "S".
        QCOMPARE(dlg.meldingen, (QStringList{"Deelnemerslijst gemaakt: Regio_Deelnemerslijst.csv",
                                             "Niet alle teksten konden ongewijzigd worden opgeslagen:\n"
                                             "\"Jansen; Piet\" als \"Jansen, Piet\"\n"
                                             "\"Św. Jana\" als \"Sw. Jana\"\n"
                                             "\"M;K\" als \"M,K\""}));
        QCOMPARE(
            LeesBestand(map.filePath("Regio_Deelnemerslijst.csv")),
            QByteArray("11;Jansen, Piet;M;4;T1;1;Sw. Jana;2;M\r\n12;Zo\xEB;V;4;T1;2;Sw. Jana;2;M,K\r\n"));
    }

    void exporterenZonderScoretabelOfZonderJa() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        VulDeelnemerslijst(e, {{"11", "Zoë"}});
        ScriptDialogen dlg;
        // Without a score table the user is told to read it first, and nothing is asked.
        MenuExportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.getoond, QStringList{"Eerst Totaal-scoretabel (CSV-bestand) inlezen"});

        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        dlg.knoppen << mrNo;
        MenuExportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.getoond.size(), 2);
        // After the No answer nothing is written: the folder has no files.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList());
    }

    void exportnaamBlijftInDeMap_data() {
        QTest::addColumn<QString>("eventnaam");
        QTest::addColumn<QString>("bestand");
        // Event names become one file name inside ToernooienDir: "/" becomes "_", a backslash is
        // kept, and an empty name leaves just "_Deelnemerslijst.csv".
        QTest::newRow("map omhoog") << "../../Uit"
                                    << ".._.._Uit_Deelnemerslijst.csv";
        QTest::newRow("absoluut pad") << "/tmp/Event"
                                      << "_tmp_Event_Deelnemerslijst.csv";
        QTest::newRow("backslash is een gewoon teken") << "Regio\\Noord"
                                                       << "Regio\\Noord_Deelnemerslijst.csv";
        QTest::newRow("lege naam") << ""
                                   << "_Deelnemerslijst.csv";
    }
    void exportnaamBlijftInDeMap() {
        QFETCH(QString, eventnaam);
        QFETCH(QString, bestand);
        QTemporaryDir buiten;
        const QString binnen = buiten.filePath("a/b/TOERNOOIEN");
        QVERIFY(QDir().mkpath(binnen));
        EventGegevens e;
        EventAanmaken(e);
        e.ToernooienDir = binnen;
        e.Event.Naam = eventnaam;
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        VulDeelnemerslijst(e, {{"11", "Anna", "V", "4", "T1", "1", "W", "2", "M"}});
        ScriptDialogen dlg;
        dlg.knoppen << mrYes;
        MenuExportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Deelnemerslijst gemaakt: " + bestand});
        // QDir::Hidden is needed because a name like ".._.._Uit_Deelnemerslijst.csv" starts with a
        // dot.
        QCOMPARE(QDir(binnen).entryList(QDir::Files | QDir::Hidden), QStringList{bestand});
        QCOMPARE(LeesBestand(QDir(binnen).filePath(bestand)), QByteArray("11;Anna;V;4;T1;1;W;2;M\r\n"));
        // No file may appear in the folders above ToernooienDir.
        QCOMPARE(QDir(buiten.filePath("a")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(buiten.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void exportMislukt() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        // A folder that does not exist makes writing fail, and only the failure message appears.
        e.ToernooienDir = map.filePath("bestaat-niet");
        VulScoretabel(e, {{"1", "Anna", "V", "T1", "1"}});
        VulDeelnemerslijst(e, {{"11", "Anna"}});
        ScriptDialogen dlg;
        dlg.knoppen << mrYes;
        MenuExportDeelnemerslijstClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Fout bij maken van deelnemerslijst"});
    }

    void sjabloon() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        ScriptDialogen dlg;
        // No to the first offer, Yes to the second.
        dlg.knoppen << mrNo << mrYes;
        MenuExportSjabloonClick(e, dlg);
        // The No answer writes no template.
        QVERIFY(!QFile::exists(map.filePath("DeelnemerslijstSjabloon.csv")));
        MenuExportSjabloonClick(e, dlg);
        QCOMPARE(Vragen(dlg), (QStringList{"Nieuw sjabloon voor deelnemerslijst aanmaken?",
                                           "Nieuw sjabloon voor deelnemerslijst aanmaken?"}));
        QCOMPARE(dlg.meldingen, QStringList{"Deelnemerslijst-sjabloon aangemaakt"});
        // The template holds the heading, with TOERNOOI, and one example participant with every
        // field filled.
        QCOMPARE(LeesBestand(map.filePath("DeelnemerslijstSjabloon.csv")),
                 QByteArray("ID;DEELNEMER;M/V;GROEP;TOERNOOI;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT\r\n"
                            "24121018;Jan Jansen;M;3;3A;1;Daltonschool;2404;M\r\n"));

        // The template is itself a valid participant list.
        dlg.bestanden << map.filePath("DeelnemerslijstSjabloon.csv");
        // The example is complete, so only the final question comes, answered No.
        dlg.knoppen << mrNo;
        MenuImportDeelnemerslijstClick(e, dlg);
        QCOMPARE(e.Ndeelnemers, 1);
        QCOMPARE(Rij(e.sgDeelnemers, 1),
                 (QStringList{"24121018", "Jan Jansen", "M", "3", "3A", "1", "Daltonschool", "2404", "M"}));
    }

    void sjabloonMislukt() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        e.ToernooienDir = map.filePath("bestaat-niet");
        // The generator itself reports failure in a missing folder, and the menu action then shows
        // its message.
        QVERIFY(!GenereerLedenlijstSjabloon(e));
        ScriptDialogen dlg;
        dlg.knoppen << mrYes;
        MenuExportSjabloonClick(e, dlg);
        QCOMPARE(dlg.meldingen, QStringList{"Kan geen deelnemerslijst-sjabloon aanmaken"});
    }

    void sjabloonBijStart() {
        QTemporaryDir map;
        EventGegevens e;
        NieuwEvent(e, map);
        ScriptDialogen dlg;
        // No to the first start, Yes to the second.
        dlg.knoppen << mrNo << mrYes;
        SjabloonAanbiedenBijStart(e, dlg);
        QVERIFY(!QFile::exists(map.filePath("DeelnemerslijstSjabloon.csv")));
        SjabloonAanbiedenBijStart(e, dlg);
        QVERIFY(QFile::exists(map.filePath("DeelnemerslijstSjabloon.csv")));
        // Once the template exists, a start asks nothing.
        SjabloonAanbiedenBijStart(e, dlg);
        // Only two questions were recorded, so the third start asked nothing.
        QCOMPARE(Vragen(dlg), (QStringList{"Sjabloon voor deelnemerslijst aanmaken?",
                                           "Sjabloon voor deelnemerslijst aanmaken?"}));
        QCOMPARE(dlg.vragen[0].captions, (QStringList{"Ja", "Nee"}));
        QCOMPARE(dlg.meldingen, QStringList{"Deelnemerslijst-sjabloon aangemaakt"});
    }
};

TERVALINDO_TEST(TestDeelnemerslijst)
#include "tst_deelnemerslijst.moc"
