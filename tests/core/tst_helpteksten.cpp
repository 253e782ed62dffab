/*
 * Checks the fixed help texts line by line. The short manual must match a complete expected list.
 * The long manual is checked at anchor lines and by its step numbering. VulHelp must copy both
 * manuals into the display data. The long manual is navigated by finding heading lines with
 * indexOf and asserting positions relative to them, so adding or removing a line between two
 * anchors breaks these offsets.
 */
#include "EventGegevens.h"
#include "HelpTeksten.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTest>

class TestHelpTeksten : public QObject {
    Q_OBJECT
private slots:
    void liteInstructies() {
        // The whole list is compared, so any added, removed or reordered line fails. This includes
        // the CRLF and indentation embedded in the naming step.
        const QStringList verwacht = {
            "HANDLEIDING",
            "",
            "Gebruik deze applicatie om SMW-bestanden van het QT678 te downloaden of uploaden naar de "
            "webserver.",
            "Downloaden hoeft in principe maar éénmaal te gebeuren, aan het begin van het toernooi.",
            "Uploaden dient na elke ronde te gebeuren.",
            "",
            "Werkwijze voor het downloaden:",
            "* Kies de juiste SMW-bestanden voor de download.",
            "* Kies de gewenste bestandsmap voor de SMW-bestanden.",
            "* Druk op de knop \"Downloaden\".",
            "",
            "Werkwijze voor het uploaden:",
            "* Maak de indeling van de nieuwe ronde in SwissMaster.",
            "* Verwerk ook de uitslagen van deze ronde in SwissMaster.",
            "* Sla de SwissMaster-bestanden op onder de naam \"TN.smw\", \r\n   waarin \"TN\" de "
            "toernooinaam is "
            "(bijv. 3A, 3B, etc.).",
            "* Kies weer de juiste bestandsmap van de SMW-bestanden.",
            "* Kies de juiste SMW-bestanden voor de upload.",
            "* Druk op de knop \"Uploaden\".",
            "",
            "Succes!",
        };
        QCOMPARE(HandleidingLite(), verwacht);
    }

    // The quoted lines are exact and in their places; the steps are numbered 1..14 and 1..5.
    void volledigeHandleiding() {
        const QStringList h = HandleidingFull();
        // The first line separates the mode title from the version with exactly 200 spaces.
        QCOMPARE(h[0], "Tervalindo - Gebruiksmodus \"FULL\"" + QString(200, ' ') + "Versie 250420");
        QCOMPARE(h[1], QString());
        QCOMPARE(
            h[4],
            QString("Het programma biedt daarnaast ook beperkte ondersteuning voor gebruik in combinatie "
                    "met Sevilla (i.p.v. Swiss Master)."));
        QCOMPARE(
            h[5],
            QString(
                "Tervalindo draait op Linux-computers met een beeldscherm van minimaal 1600 x 900 pixels."));
        QCOMPARE(h[6], QString());
        QCOMPARE(
            h[7],
            QString(
                "KORTE HANDLEIDING (bij gebruik in combinatie met SwissMaster; voor Sevilla zie onderaan)"));

        const qsizetype sevilla = h.indexOf("AANVULLING (bij gebruik in combinatie met Sevilla)");
        // indexOf returns -1 when the heading is missing. Requiring a value above 8 therefore also
        // proves the heading exists and comes after the fixed intro lines.
        QVERIFY(sevilla > 8);
        QCOMPARE(h[sevilla - 1], QString());
        // Between the steps and the Sevilla addendum: where undo, backups and the recovery file live.
        const qsizetype herstel = h.indexOf("ONGEDAAN MAKEN, RESERVEKOPIEËN EN HERSTEL");
        QVERIFY(herstel > 8 && herstel < sevilla);
        QCOMPARE(h[herstel - 1], QString());
        // The recovery section is the heading, three text lines and a blank line, and the addendum
        // heading follows directly after that.
        QCOMPARE(herstel + 5, sevilla);
        QVERIFY(h[herstel + 2].contains("in de map \"backup\" naast het CSV-bestand van het Event"));
        QStringList stappen;
        for (qsizetype i = 8; i < herstel - 1; ++i) {
            if (!h[i].startsWith("    * ")) stappen << h[i].section(' ', 0, 0);
        }
        QCOMPARE(stappen, (QStringList{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "11.",
                                       "12.", "13.", "14."}));
        // Step 5 must be followed by exactly four sub-bullets and then step 6.
        const qsizetype stap5 = h.indexOf(QRegularExpression("5\\. .*"));
        for (qsizetype i = stap5 + 1; i <= stap5 + 4; ++i)
            QVERIFY2(h[i].startsWith("    * "), qPrintable(h[i]));
        QVERIFY(h[stap5 + 5].startsWith("6. "));

        // The addendum closes the list: its heading plus five numbered lines, with nothing after
        // them.
        QCOMPARE(h.size(), sevilla + 6);
        QCOMPARE(h[sevilla + 2], QString("2. Plaats deze CSV-bestanden in een submap van de map "
                                         "\"Tervalindo/TOERNOOIEN\"."));
        QCOMPARE(h[sevilla + 5], QString("5. Scholenklassementen en individuele klassementen worden nu door "
                                         "Tervalindo berekend en kunnen via de Menubalk worden opgevraagd."));
        for (int k = 1; k <= 5; ++k)
            QVERIFY(h[sevilla + k].startsWith(QString::number(k) + ". "));
    }

    void vulHelpVervangt() {
        EventGegevens e;
        e.weergave.mHelpRegels = QStringList{"oud"};
        e.weergave.mUploadHelpRegels = QStringList{"oud"};
        // Both lists are replaced, not appended to, so the single "oud" line must be gone
        // afterwards.
        VulHelp(e);
        QCOMPARE(e.weergave.mHelpRegels, HandleidingFull());
        QCOMPARE(e.weergave.mUploadHelpRegels, HandleidingLite());
    }
};

TERVALINDO_TEST(TestHelpTeksten)
#include "tst_helpteksten.moc"
