/*
 * Builds the two built-in manuals as lists of display lines and places them in the view model.
 * HandleidingFull and HandleidingLite each return a fresh list whose order is the order shown,
 * with empty strings as blank separator lines. VulHelp is the only code here that writes state: it
 * stores the full manual in mHelpRegels and the short one in mUploadHelpRegels. No other file
 * state is kept, so the functions can be called in any order and any number of times.
 */
#include "HelpTeksten.h"

#include "EventGegevens.h"

// The first entry joins the mode title, a run of 200 blanks and the version label into one entry.
// The version text therefore sits far to the right on the same line as the title, not on a line of
// its own.
QStringList HandleidingFull() {
    // The step numbers are typed into the texts themselves, and entries refer to them by number
    // (step 2 sends the reader to step 7, and names steps 3 to 6 as the ones for a new Event).
    // Inserting or removing a step means renumbering the following entries and checking those
    // references by hand. The point values named in step 5 (3, 2, 1, 0) match the defaults of
    // DefaultInstellingen, which stores them doubled as 6, 4, 2 and 0. The preset "G/M/K" likewise
    // matches the three-category row of kPresets.
    return {
        QStringLiteral("Tervalindo - Gebruiksmodus \"FULL\"") + QString(200, u' ') +
            QStringLiteral("Versie ") + QStringLiteral("250420"),
        QString(),
        QStringLiteral(
            "Dit programma is ontwikkeld voor de wedstrijden van het QT 678 Schoolschaakkampioenschap "
            "(in dit programma het \"Event\" genoemd)."),
        QStringLiteral("Het genereert en importeert de SwissMaster-bestanden van de deeltoernooien, voegt de "
                       "uitslagen daarvan samen en berekent daaruit de scholenklassementen, desgewenst in "
                       "meerdere categorieën."),
        QStringLiteral(
            "Het programma biedt daarnaast ook beperkte ondersteuning voor gebruik in combinatie met "
            "Sevilla (i.p.v. Swiss Master)."),
        QStringLiteral("Tervalindo draait op Linux-computers met een beeldscherm van minimaal 1600 x 900 "
                       "pixels."),
        QString(),
        QStringLiteral(
            "KORTE HANDLEIDING (bij gebruik in combinatie met SwissMaster; voor Sevilla zie onderaan)"),
        QStringLiteral("1. Bij het opstarten wordt deze handleiding getoond. Na het sluiten ervan (kruisje "
                       "rechtsboven) verschijnt de nog lege \"Totaal-scoretabel\"."),
        QStringLiteral(
            "2. Bestaat er al een bestand van het Event, ga dan verder bij stap 7. Voor een nieuw Event "
            "doorloopt u eerst de stappen 3 t/m 6."),
        QStringLiteral(
            "3. Maak in een spreadsheetprogramma een deelnemerslijst met alle gegevens, inclusief de "
            "schoolgegevens, in een vast formaat. Het programma kan hiervoor een sjabloon aanmaken (bij "
            "de eerste start, of later via het menu Export); dit sjabloon komt in de map "
            "\"TOERNOOIEN\". Sla de ingevulde lijst op als CSV-bestand."),
        QStringLiteral(
            "4. Start het programma en importeer de deelnemerslijst (menu Bestand, Import, "
            "Deelnemerslijst). Het programma kan daarbij de schoolgegevens controleren en corrigeren, "
            "een deel van de Event-gegevens afleiden en de Totaal-scoretabel gedeeltelijk vullen."),
        QStringLiteral("5. Open het tabblad \"Event\" en vul de gegevens aan (de defaultwaarden zijn al "
                       "ingevuld):"),
        QStringLiteral("    * de naam van het Event;"),
        QStringLiteral("    * de deeltoernooien (bijvoorbeeld \"Toernooi 3A\", \"Toernooi 3B\");"),
        QStringLiteral("    * de categorieën (standaard \"G/M/K\" voor \"Groot/Middel/Klein\"), elk met het "
                       "maximale aantal spelers per school en het aantal beste scores dat meetelt voor het "
                       "eindklassement;"),
        QStringLiteral(
            "    * de puntentelling (standaard 3 voor winst, 2 voor remise, 1 voor verlies en 0 voor "
            "afwezigheid)."),
        QStringLiteral(
            "6. Het programma vult de Totaal-scoretabel vanuit de deelnemerslijst. Sla deze samen met de "
            "Event-gegevens op (menu Bestand, Opslaan), bij voorkeur in de map \"TOERNOOIEN\" of een "
            "submap daarvan. Zo ontstaat één CSV-bestand met alle gegevens, zodat de deelnemerslijst "
            "niet opnieuw geïmporteerd hoeft te worden."),
        QStringLiteral(
            "7. Het opgeslagen CSV-bestand bevat de \"Event\"-gegevens en een kopie van de "
            "Totaal-scoretabel en kan op elk moment worden ingelezen (menu Bestand, Inlezen). Daarmee "
            "worden de Totaal-scoretabel en de andere tabbladen weer gevuld."),
        QStringLiteral(
            "8. De Totaal-scoretabel toont alle deelnemers per deeltoernooi, op volgorde van lotnummer. "
            "Wijzigingen op het laatste moment voert u door met dubbelklikken of rechtsklikken op een "
            "regel, of met de knoppen omhoog en omlaag aan de linkerkant."),
        QStringLiteral(
            "9. Genereer de SMW-bestanden van de deeltoernooien (menu Bestand, Export). Ze komen in de "
            "map van het CSV-bestand en kunnen ook naar een server worden geüpload, zodat anderen ze "
            "kunnen gebruiken; daarvoor dient de gebruiksmodus LITE."),
        QStringLiteral(
            "10. Gebruik deze SMW-bestanden in SwissMaster om elke ronde in te delen en de uitslagen in "
            "te voeren. Met de gebruiksmodus LITE worden ze weer op de server gezet."),
        QStringLiteral(
            "11. Importeer na elke ronde alle ingevulde SMW-bestanden tegelijk (menu Bestand, Import, "
            "SMW-bestanden). Een naam die nog niet in de deelnemerslijst staat, kan automatisch worden "
            "toegevoegd. De uitslagen worden in de Totaal-scoretabel verwerkt."),
        QStringLiteral(
            "12. Het tabblad \"Standen_Scholen\" toont de scholenklassementen. Deze kunnen worden "
            "afgedrukt of als CSV-bestand worden opgeslagen; het CSV-bestand en de knop \"Uitgebreid\" "
            "tonen meer details van de berekening."),
        QStringLiteral(
            "13. Het tabblad \"Standen_Individueel\" toont de individuele klassementen per "
            "deeltoernooi. Ook SwissMaster kan deze klassementen maken, met mogelijk kleine verschillen "
            "in WP en SB."),
        QStringLiteral(
            "14. Het tabblad \"Website\" slaat alle standen als HTML op de eigen computer op en plaatst ze "
            "op een webserver (als de server bereikbaar is). De bestemmingen \"Lokaal\" en \"URL\" worden "
            "getoond en kunnen worden gewijzigd; het resultaat is in het tabblad te zien. Opslaan of "
            "uploaden gebeurt met de bijbehorende knop \"Go!\"."),
        QString(),
        QStringLiteral("ONGEDAAN MAKEN, RESERVEKOPIEËN EN HERSTEL"),
        QStringLiteral(
            "1. Elke wijziging van het Event kan ongedaan worden gemaakt (menu Bewerken, Ongedaan maken, of "
            "Ctrl+Z) en daarna opnieuw worden uitgevoerd (menu Bewerken, Opnieuw, of Ctrl+Y)."),
        QStringLiteral(
            "2. Vóór elke import van een ronde, Reset, Nieuw en het inlezen van een ander bestand bewaart het "
            "programma het Event als reservekopie in de map \"backup\" naast het CSV-bestand van het Event. "
            "De laatste 50 blijven bewaard. Terugzetten gaat via menu Bestand, Reservekopie terugzetten."),
        QStringLiteral(
            "3. Na elke wijziging wordt het werk ook in een herstelbestand bewaard. Na een storing of "
            "stroomuitval biedt het programma bij de volgende start aan het niet-opgeslagen werk terug te "
            "halen."),
        QString(),
        QStringLiteral("AANVULLING (bij gebruik in combinatie met Sevilla)"),
        QStringLiteral(
            "1. Laat Sevilla van elke groep de (eind)stand als CSV-bestand maken (in Sevilla: Rapporten, "
            "Meerdere rapporten, Rangschikking, Volledig, Normal ranking, Rapp. naar bestand, CSV). "
            "Ten minste de kolommen Pos, Naam, Team, Score, Wrst, SBgr, W, R, V en Bye moeten aanwezig "
            "zijn; andere kolommen zijn optioneel."),
        QStringLiteral("2. Plaats deze CSV-bestanden in een submap van de map \"Tervalindo/TOERNOOIEN\"."),
        QStringLiteral("3. Start het programma en maak een nieuw Event aan met de juiste gegevens. De "
                       "toernooibestanden in de bovenste tabel moeten overeenkomen met de namen van de "
                       "CSV-bestanden."),
        QStringLiteral(
            "4. Importeer de CSV-bestanden (menu Bestand, Import, CSV-bestanden). De gegevens verschijnen "
            "in de Totaal-scoretabel."),
        QStringLiteral(
            "5. Scholenklassementen en individuele klassementen worden nu door Tervalindo berekend en "
            "kunnen via de Menubalk worden opgevraagd."),
    };
}

// The shorter manual of the transfer panel, built the same way as the full one: one entry per
// displayed line, with empty strings as blank lines. Unlike the full manual it carries no numbered
// steps, so entries can be reordered without renumbering.
QStringList HandleidingLite() {
    // The entry about the file name holds a carriage return and line feed, so it spans two lines
    // on screen. Its second half starts with three blanks so that it lines up under the text of
    // the bullet above it.
    return {
        QStringLiteral("HANDLEIDING"),
        QString(),
        QStringLiteral(
            "Gebruik deze applicatie om SMW-bestanden van het QT678 te downloaden of uploaden naar de "
            "webserver."),
        QStringLiteral(
            "Downloaden hoeft in principe maar éénmaal te gebeuren, aan het begin van het toernooi."),
        QStringLiteral("Uploaden dient na elke ronde te gebeuren."),
        QString(),
        QStringLiteral("Werkwijze voor het downloaden:"),
        QStringLiteral("* Kies de juiste SMW-bestanden voor de download."),
        QStringLiteral("* Kies de gewenste bestandsmap voor de SMW-bestanden."),
        QStringLiteral("* Druk op de knop \"Downloaden\"."),
        QString(),
        QStringLiteral("Werkwijze voor het uploaden:"),
        QStringLiteral("* Maak de indeling van de nieuwe ronde in SwissMaster."),
        QStringLiteral("* Verwerk ook de uitslagen van deze ronde in SwissMaster."),
        QStringLiteral("* Sla de SwissMaster-bestanden op onder de naam \"TN.smw\", \r\n"
                       "   waarin \"TN\" de toernooinaam is (bijv. 3A, 3B, etc.)."),
        QStringLiteral("* Kies weer de juiste bestandsmap van de SMW-bestanden."),
        QStringLiteral("* Kies de juiste SMW-bestanden voor de upload."),
        QStringLiteral("* Druk op de knop \"Uploaden\"."),
        QString(),
        QStringLiteral("Succes!"),
    };
}

// Rebuilds both lists on every call, so a second call leaves the same texts, not doubled ones.
void VulHelp(EventGegevens& e) {
    // Assignment replaces whatever the full-manual field held before.
    e.weergave.mHelpRegels = HandleidingFull();
    // The transfer panel's text is stored apart from the full manual, so each panel reads only its
    // own field.
    e.weergave.mUploadHelpRegels = HandleidingLite();
}
