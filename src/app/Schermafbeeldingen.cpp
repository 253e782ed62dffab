// Renders the main window in several states to PNG files (argument: the output folder), on any Qt
// platform, offscreen included, so that anyone can look at what the program shows.

#include "DeelnemersPaneelOpdrachten.h"
#include "DeelnemerslijstImport.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "EventInstellingenPaneel.h"
#include "GeenServerVerbinding.h"
#include "HoofdVenster.h"
#include "ImportExportOpdrachten.h"
#include "Kolommen.h"
#include "Panelen.h"
#include "Programmaverloop.h"
#include "PublicatieSchermen.h"
#include "SMWSchrijver.h"
#include "Scherm.h"
#include "ScoretabelBediening.h"
#include "ScoretabelFilters.h"
#include "MutatieDialoog.h"
#include "ScholenPaneelOpdrachten.h"
#include "IndividueelOpdrachten.h"
#include "StandenOpdrachten.h"
#include "StandenPagina.h"
#include "StandTeams.h"
#include "StandenLayout.h"
#include "StandenPrinter.h"
#include "StartScherm.h"
#include "TabelWeergave.h"
#include "TekstBestand.h"

#include <QApplication>
#include <QButtonGroup>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QTimer>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// Answers every question the same ("Nee" unless told otherwise), every file choice with one prepared
// file, and prints notices.
class VasteAntwoorden : public Dialogen {
public:
    // The file every OpenBestand call returns; set before each command that opens a file.
    QString bestand;
    // Returned by every message dialog; set to mrYes where a command's questions must be accepted.
    int antwoord = mrNo;

    int MijnMessageDlg(const QString& Msg, DlgType, DlgKnoppen, const QStringList&, const QString&) override {
        meld(Msg);
        return antwoord;
    }
    void ShowMessage(const QString& tekst) override { meld(tekst); }
    QString InputBox(const QString&, const QString&, const QString& standaard) override { return standaard; }
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    // Always reports a choice: the prepared file.
    bool OpenBestand(const QString&, const QString&, const QString&, const QString&,
                     QString& gekozen) override {
        gekozen = bestand;
        return true;
    }
    bool OpslaanBestand(const QString&, const QString&, const QString&, const QString&, QString&) override {
        return false;
    }
    bool KiesMap(const QString&, const QString&, QString&) override { return false; }

private:
    // Newlines become spaces, so each notice takes exactly one line on stderr.
    static void meld(const QString& tekst) {
        std::fprintf(stderr, "melding: %s\n", qPrintable(QString(tekst).replace(u'\n', u' ')));
    }
};

// A small Event of three tournaments after two rounds, as an Event file.
QStringList VoorbeeldEvent() {
    // Settings lines come first, then the database: three tournaments of seven rounds with four
    // players each, three categories, and a scoring of 3, 2, 1 and 0 points.
    QStringList regels = {"Schoolschaakkampioenschap 2025",
                          "Jaartal:;2025",
                          "Indelingsprogramma:;SwissMaster",
                          "Schoolgenoten tegen elkaar:;Nooit",
                          "Aantal Toernooien:;3",
                          "Groep 3A;3A;7;Jan Jansen;3A.smw",
                          "Groep 3B;3B;7;Piet Pieters;3B.smw",
                          "Groep 4A;4A;7;Kees de Vries;4A.smw",
                          "Aantal Categorieën:;3",
                          "G;Groot;20;15",
                          "M;Middel;14;10",
                          "K;Klein;9;5",
                          "Puntentelling:",
                          "Punten voor winst:;3",
                          "Punten voor remise:;2",
                          "Punten voor verlies:;1",
                          "Punten voor afwezig:;0"};
    const int N = 7;
    // Header row: the player columns, results R1–R7, SCORE and the school columns, points per
    // round R1–R7 with PUNTEN, opponents T1–T7, then WP, SB and PS, closed by ';' like every row.
    QStringList kop = {"ID", "DEELNEMER", "M/V", "TRN", "LOT"};
    for (int k = 1; k <= N; ++k)
        kop << "R" + QString::number(k);
    kop << "SCORE"
        << "SCHOOLNAAM"
        << "S-NR"
        << "CAT";
    for (int k = 1; k <= N; ++k)
        kop << "R" + QString::number(k);
    kop << "PUNTEN";
    for (int k = 1; k <= N; ++k)
        kop << "T" + QString::number(k);
    kop << "WP"
        << "SB"
        << "PS";
    regels << kop.join(u';') + u';';

    struct Speler {
        const char *naam, *mv, *r1, *r2, *school, *snr, *cat;
    };
    const QList<QPair<QString, QList<Speler>>> toernooien = {
        {"3A",
         {{"Anna de Boer", "V", "1", "½", "De Regenboog", "2026", "G"},
          {"Bram Visser", "M", "0", "1", "Het Kompas", "2027", "M"},
          {"Chris Smit", "M", "1", "0", "De Regenboog", "2026", "G"},
          {"Daan Bakker", "M", "0", "½", "De Wilgen", "2028", "K"}}},
        {"3B",
         {{"Eva Mulder", "V", "1", "1", "Het Kompas", "2027", "M"},
          {"Fleur de Groot", "V", "½", "0", "De Wilgen", "2028", "K"},
          {"Gijs Bos", "M", "½", "1", "De Regenboog", "2026", "G"},
          {"Hanna Vos", "V", "0", "0", "Het Kompas", "2027", "M"}}},
        {"4A",
         {{"Isa Peters", "V", "1", "1", "De Wilgen", "2028", "K"},
          {"Jesse Hendriks", "M", "0", "-", "De Regenboog", "2026", "G"},
          {"Lotte van Dijk", "V", "1", "0", "Het Kompas", "2027", "M"},
          {"Milan Dekker", "M", "0", "1", "De Wilgen", "2028", "K"}}},
    };
    // Turns a result into points as the Puntentelling lines say: win 3, draw 2, loss 1, anything
    // else such as "-" 0.
    const auto punten = [](const QString& r) {
        return r == "1" ? QString("3") : r == "½" ? QString("2") : r == "0" ? QString("1") : QString("0");
    };
    // IDs run on over all tournaments (1–12); lots restart at 1 in each tournament.
    int id = 1;
    for (const auto& [afk, spelers] : toernooien) {
        int lot = 1;
        for (const Speler& s : spelers) {
            // Each row has Kol::Aantal(N) fields placed by their Kol index; only rounds 1 and 2
            // are filled, and the other fields stay empty.
            QStringList rij(Kol::Aantal(N));
            rij[Kol::ID] = QString::number(id++);
            rij[Kol::Deelnemer] = QString::fromUtf8(s.naam);
            rij[Kol::MV] = s.mv;
            rij[Kol::TRN] = afk;
            rij[Kol::LOT] = QString::number(lot++);
            rij[Kol::Resultaat(1)] = QString::fromUtf8(s.r1);
            rij[Kol::Resultaat(2)] = QString::fromUtf8(s.r2);
            rij[Kol::Schoolnaam(N)] = s.school;
            rij[Kol::Snr(N)] = s.snr;
            rij[Kol::Cat(N)] = s.cat;
            rij[Kol::Punten(N, 1)] = punten(rij[Kol::Resultaat(1)]);
            rij[Kol::Punten(N, 2)] = punten(rij[Kol::Resultaat(2)]);
            // Total of the two rounds' points: "1" and "½" give 3 + 2 = 5, while "0" and "-" give
            // 1 + 0 = 1.
            rij[Kol::PuntenTotaal(N)] =
                QString::number(rij[Kol::Punten(N, 1)].toInt() + rij[Kol::Punten(N, 2)].toInt());
            regels << rij.join(u';') + u';';
        }
        // A row of separators alone ends each tournament's block.
        regels << QString(Kol::Aantal(N), u';');
    }
    return regels;
}

// The screen FormCreate builds each window for: 1920 × 1080 with one monitor entry.
SchermFeiten FullHD() {
    SchermFeiten scherm;
    scherm.breedte = 1920;
    scherm.hoogte = 1080;
    scherm.monitoren = {{true, 96}};
    return scherm;
}

// The printed school standings, one PNG per page at a quarter of the printer's 600 dots per inch.
bool BewaarAfdruk(const EventGegevens& e, const QDir& map, const QString& naam) {
    // Pages are laid out in printer units. The image is a quarter of that, 1190 × 1700 pixels, and
    // scale(0.25) maps one onto the other.
    const QSize a4(4760, 6800); // A4 at 600 dots per inch, less the printer's margins
    const QList<StandenPagina> paginas = StandenPaginas(e, QStringLiteral("Schoolklassementen na ronde 2"), a4);
    bool goed = true;
    // A page that cannot be saved is reported and skipped; later pages are still written, and the
    // result turns false.
    for (int i = 0; i < paginas.size(); ++i) {
        QImage beeld(a4 / 4, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.scale(0.25, 0.25);
        StandenPaginaTekenen(schilder, paginas[i]);
        schilder.end();
        // Files are numbered from 1: standen_afdruk_1.png, standen_afdruk_2.png, …
        const QString pad = map.filePath(QStringLiteral("%1_%2.png").arg(naam).arg(i + 1));
        if (!beeld.save(pad)) {
            std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(pad));
            goed = false;
            continue;
        }
        std::printf("%s\n", qPrintable(pad));
    }
    return goed;
}

// Writes every tournament's SMW file and fills in `rondes` rounds as the pairing program would:
// rotating pairs, the lower lot wins, a draw now and then, the odd one out gets a bye.
bool SpeelRondes(const EventGegevens& e, int rondes) {
    // Each tournament's file from GenereerSMWbestand is read back, edited line by line and written
    // again.
    for (int t = 1; t <= e.Ntoernooien; ++t) {
        if (!GenereerSMWbestand(e, t)) return false;
        const QString pad = QDir(e.BestandsDir).filePath(e.Toernooien[t].SMWbestand);
        QStringList regels;
        if (!LeesTekstbestand(pad, regels)) return false;
        const int n = e.Toernooien[t].Nspelers;
        // First line: the player count, the round count, then rondes twice.
        regels[0] = QStringLiteral("%1 %2 %3 %3 ").arg(n).arg(e.Nronden).arg(rondes);
        for (int p = 1; p <= n; ++p) {
            int halven = 0;
            for (int R = 1; R <= rondes; ++R) {
                // Lot p sits at position (p − 1 + R) mod n and meets its neighbour pos ^ 1. With
                // an even n every position has a neighbour; with an odd n the last position gets
                // the bye. For n = 4, p = 1, R = 1: pos 1, partner 0, q = 4.
                const int partner = ((p - 1 + R) % n) ^ 1;
                const int q = ((partner - R) % n + n) % n + 1;
                // A bye scores 1. Otherwise it is a draw when (p + q + R) % 4 == 0, a sum both
                // players share, so both get ½; else the lower lot wins. For p = 1, q = 4, R = 1
                // the sum is 6, so lot 1 wins.
                QChar uitslag = partner >= n ? u'1' : (p + q + R) % 4 == 0 ? u'½' : p < q ? u'1' : u'0';
                const QString tegen = partner >= n ? QStringLiteral("-  ") : u'#' + QString::number(q).leftJustified(2);
                // Each round's 11-character field starts at column 11·R + 54. It holds five
                // spaces, the result, then the opponent as '#' plus the lot in two places (or "-
                // " for a bye), then two spaces.
                regels[p].replace(11 * R + 54, 11, QStringLiteral("     ") + uitslag + tegen + QStringLiteral("  "));
                halven += uitslag == u'1' ? 2 : uitslag == u'½' ? 1 : 0;
            }
            // Half points to text: halven 5 gives "2½", right-justified into the three characters
            // from column 59 as " 2½".
            const QString score = QString::number(halven / 2) + (halven % 2 ? QStringLiteral("½") : QString());
            regels[p].replace(59, 3, score.rightJustified(3));
        }
        if (!SchrijfTekstbestand(pad, regels)) return false;
    }
    return true;
}

// Fifty schools in five categories, two pupils each, for a printout that needs a second page.
void VijftigScholen(EventGegevens& e) {
    const QStringList cats{"XG", "G", "M", "K", "XK"};
    e.Nronden = 7;
    e.Ncategorieen = 5;
    for (int c = 1; c <= 5; ++c) {
        e.Categorieen[c].Afk = cats[c - 1];
        e.Categorieen[c].Nbeste = 2;
    }
    e.Nscholen = MaxScholen;
    TekstTabel& db = e.sgDatabase;
    db.setColCount(Kol::Aantal(e.Nronden));
    // Two rows per school: school s fills rows 2s − 1 and 2s.
    db.setRowCount(2 * MaxScholen + 2);
    for (int s = 1; s <= MaxScholen; ++s) {
        TSchool& school = e.Scholen[s];
        school.Naam = QStringLiteral("Basisschool nummer %1").arg(s);
        school.Cat = cats[(s - 1) % 5];
        school.Snr = 2400 + s;
        school.Nspelers = 2;
        for (int p = 0; p < 2; ++p) {
            const int r = 2 * s - 1 + p;
            db.setCells(Kol::Deelnemer, r, QStringLiteral("Leerling %1").arg(r));
            db.setCells(Kol::Schoolnaam(e.Nronden), r, school.Naam);
            // Points range from 5 to 19; school 1's two pupils get 12 and 15.
            db.setCells(Kol::PuntenTotaal(e.Nronden), r, QString::number((s * 7 + p * 3) % 15 + 5));
        }
    }
    // The layout follows whichever form the panel setting currently selects.
    StandenLayoutMaken(e, e.weergave.bStandenUitgebreid);
    BerekenStandTeams(e);
}

bool Bewaar(QWidget& w, const QDir& map, const QString& naam) {
    w.show();
    // Lets the widget lay itself out and paint before it is grabbed.
    QApplication::processEvents();
    const QString pad = map.filePath(naam);
    if (!w.grab().save(pad)) {
        std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(pad));
        return false;
    }
    // Each written path goes to stdout, each failure to stderr.
    std::printf("%s\n", qPrintable(pad));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Set before any window is built, so locale-dependent formatting in every screenshot is Dutch.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    if (argc < 2) {
        std::fprintf(stderr, "gebruik: %s <uitvoermap>\n", argv[0]);
        // Exit code 2 for a missing argument; 1 for any failure below.
        return 2;
    }
    // Absolute, because each window below starts in a working folder of its own.
    QDir uit(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!uit.mkpath(QStringLiteral("."))) return 1;
    // Working folder for the example Event and everything generated from it; removed when main
    // returns.
    QTemporaryDir werkmap;
    if (!werkmap.isValid()) return 1;

    bool goed = true;
    {
        // Scoped so the start screen is gone before the main windows are shown.
        StartScherm start;
        goed &= Bewaar(start, uit, QStringLiteral("startscherm.png"));
    }

    // The screen the windows below pretend to be on, and the area its task bar leaves free.
    SchermFeiten scherm = FullHD();
    // The free area under a 40-pixel task bar; venster captures it by reference, like scherm, so
    // later changes apply to the windows after them.
    QRect gebied(0, 0, 1920, 1040);
    // Each screenshot gets a fresh Event, dialog stub and offline server. The start screen is
    // replaced by the given mode, the window is placed top left in gebied and activated on the
    // work folder. daarna then runs the steps, and the window is refreshed and grabbed into naam.
    const auto venster = [&](TGebruiksmodus modus, auto&& daarna, const QString& naam) {
        EventGegevens e;
        VasteAntwoorden dlg;
        GeenServerVerbinding server;
        FormCreate(e, dlg, scherm);
        HoofdVenster hoofd(e, dlg, server);
        hoofd.setStartscherm([modus] { return std::optional<TGebruiksmodus>(modus); });
        hoofd.setBeschikbaarGebied(gebied);
        hoofd.plaatsLinksBoven();
        hoofd.show();
        hoofd.FormActivate(werkmap.path());
        daarna(e, dlg);
        hoofd.verversen();
        goed &= Bewaar(hoofd, uit, naam);
    };

    const QString voorbeeld = QDir(werkmap.path()).filePath(QStringLiteral("Voorbeeld.csv"));
    if (!SchrijfTekstbestand(voorbeeld, VoorbeeldEvent())) return 1;
    // Makes the example file the answer to the open dialog, then runs the read command.
    const auto inlezen = [&](EventGegevens& e, VasteAntwoorden& dlg) {
        dlg.bestand = voorbeeld;
        MenuBestandInlezenClick(e, dlg);
    };

    // No steps: the window as it first opens.
    venster(
        TGebruiksmodus::FULL, [](EventGegevens&, VasteAntwoorden&) {},
        QStringLiteral("full_handleiding.png"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            bHelpOKClick(e);
        },
        QStringLiteral("full_scoretabel.png"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            MenuEventClick(e, dlg);
        },
        QStringLiteral("full_instellingen.png"));
    // The region's participant list imported with "Ja" to every question, the settings accepted.
    const auto importeren = [](EventGegevens& e, VasteAntwoorden& dlg) {
        MenuBestandClick(e);
        dlg.bestand = QStringLiteral(VOORBEELD_DEELNEMERSLIJST);
        dlg.antwoord = mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
        bInstellingenOKClick(e, dlg);
    };
    venster(TGebruiksmodus::FULL, importeren, QStringLiteral("full_deelnemers.png"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            importeren(e, dlg);
            // Sort choice 3 is applied before the schools panel opens.
            e.weergave.cbDeelnemersSorteren.ItemIndex = 3;
            cbDeelnemersSorterenChange(e);
            MenuScholenClick(e, dlg);
        },
        QStringLiteral("full_scholen.png"));
    // The school standings of the example Event in both layouts (loading it switched the panel to the
    // compact one), the printout, one individual standing.
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            bHelpOKClick(e);
            MenuStandenClick(e, dlg);
            // The printout is written within this window's steps, from the Event as loaded here.
            goed &= BewaarAfdruk(e, uit, QStringLiteral("standen_afdruk"));
        },
        QStringLiteral("full_standen_scholen_beknopt.png"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            bHelpOKClick(e);
            MenuStandenClick(e, dlg);
            bStandenUitgebreidClick(e);
        },
        QStringLiteral("full_standen_scholen_uitgebreid.png"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            // Selects the first tournament in the list before the panel opens.
            e.sgIndivToernooienLijst.Row = 1;
            MenuIndividueelClick(e, dlg);
        },
        QStringLiteral("full_standen_individueel.png"));
    {
        EventGegevens e;
        // An Event of fifty schools without any window, used only for the printout that needs two
        // pages.
        VijftigScholen(e);
        goed &= BewaarAfdruk(e, uit, QStringLiteral("standen_afdruk_50_scholen"));
    }
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            // The example Event's files are written next to it, three rounds played and imported.
            inlezen(e, dlg);
            // The import's questions get "Nee".
            dlg.antwoord = mrNo;
            // A failed round file marks the run as failed, but the import and the screenshot still
            // go ahead.
            if (!SpeelRondes(e, 3)) goed = false;
            GeenServerVerbinding geen;
            // Reads the round files just written next to the example Event.
            MenuImportSMWbestandenClick(e, dlg, geen);
            bHelpOKClick(e);
        },
        QStringLiteral("full_scoretabel_na_import.png"));
    // The score table filtered on its second tournament.
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            bHelpOKClick(e);
            e.weergave.cbKiesToernooi.ItemIndex = 2;
            cbKiesToernooiChange(e);
        },
        QStringLiteral("full_scoretabel_gefilterd.png"));
    // The mutation dialog over the score table, opened with F2 on a player, "Verplaatsen" chosen.
    {
        // Built by hand instead of through venster, because the grab must happen while the dialog
        // opened by F2 is on screen.
        EventGegevens e;
        VasteAntwoorden dlg;
        GeenServerVerbinding server;
        FormCreate(e, dlg, scherm);
        HoofdVenster hoofd(e, dlg, server);
        hoofd.setStartscherm([] { return std::optional<TGebruiksmodus>(TGebruiksmodus::FULL); });
        hoofd.setBeschikbaarGebied(gebied);
        hoofd.plaatsLinksBoven();
        hoofd.show();
        hoofd.FormActivate(werkmap.path());
        inlezen(e, dlg);
        bHelpOKClick(e);
        // Row 2 is the player the F2 key acts on.
        e.sgDatabase.Row = 2;
        hoofd.verversen();
        MutatieDialoog* d = hoofd.sgDatabaseBediening()->mutatieDialoog();
        const QString pad = uit.filePath(QStringLiteral("full_mutatiedialoog.png"));
        // Queued before the key press with d as context. When it runs, it chooses the second
        // option, draws the dialog onto a grab of the window, saves the image and closes the
        // dialog with reject.
        QTimer::singleShot(0, d, [&] {
            d->rgMutatie()->button(2)->click();
            d->adjustSize();
            QImage beeld = hoofd.grab().toImage();
            QPainter schilder(&beeld);
            // Centred horizontally and a third of the way down: a 600 × 300 dialog on a 1920 ×
            // 1040 grab lands at (660, 246).
            const QPoint plek((beeld.width() - d->width()) / 2, (beeld.height() - d->height()) / 3);
            schilder.drawPixmap(plek, d->grab());
            schilder.end();
            if (beeld.save(pad))
                std::printf("%s\n", qPrintable(pad));
            else
                goed = false;
            d->reject();
        });
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        // Delivered straight to the score table, as a key press there would be.
        QApplication::sendEvent(hoofd.sgDatabase(), &f2);
    }
    // The imported list beside the settings panel, as the import leaves them.
    const auto importerenZonderAccepteren = [](EventGegevens& e, VasteAntwoorden& dlg) {
        MenuBestandClick(e);
        dlg.bestand = QStringLiteral(VOORBEELD_DEELNEMERSLIJST);
        dlg.antwoord = mrYes;
        MenuImportDeelnemerslijstClick(e, dlg);
    };
    venster(TGebruiksmodus::FULL, importerenZonderAccepteren, QStringLiteral("full_deelnemers_instellingen.png"));
    // The same on the smallest screen the program accepts, at 125 %: the window fills the free area
    // and its content scrolls.
    scherm.breedte = 1600;
    scherm.hoogte = 900;
    // 120 against FullHD's 96 is the 125 % scaling; the free area again leaves 40 pixels for the
    // task bar.
    scherm.monitoren = {{true, 120}};
    gebied = QRect(0, 0, 1600, 860);
    venster(TGebruiksmodus::FULL, importerenZonderAccepteren, QStringLiteral("full_1600x900_125.png"));
    // Back to the full HD screen and area for the remaining windows.
    scherm = FullHD();
    gebied = QRect(0, 0, 1920, 1040);
    venster(
        TGebruiksmodus::LITE, [](EventGegevens&, VasteAntwoorden&) {}, QStringLiteral("lite.png"));
    // The next window generates the site into this folder, and Chromium then renders pages from
    // it.
    const QString website = QDir(werkmap.path()).filePath(QStringLiteral("WEBSITE"));
    venster(
        TGebruiksmodus::FULL,
        [&](EventGegevens& e, VasteAntwoorden& dlg) {
            inlezen(e, dlg);
            ToonWebsitePaneel(e, dlg, website);
        },
        QStringLiteral("full_website.png"));
    goed &= BewaarWebsiteInBrowser(website, QStringLiteral("index.html"), uit, QStringLiteral("website_chromium.png"));
    // The page of the example Event's tournament 3A.
    goed &= BewaarWebsiteInBrowser(website, QStringLiteral("Individueel_klassement_3A.html"), uit,
                                   QStringLiteral("website_chromium_3A.png"));
    // ToonServerbestanden fits the steps' signature directly, since VasteAntwoorden is a Dialogen.
    venster(TGebruiksmodus::LITE, ToonServerbestanden, QStringLiteral("lite_bestanden.png"));
    // Every screenshot is attempted, and any single failure makes the exit code 1.
    return goed ? 0 : 1;
}
