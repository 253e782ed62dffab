#include "DeelnemersPaneel.h"
#include "HelpPaneel.h"
#include "InstellingenPaneel.h"
#include "Kolommen.h"
#include "ScholenPaneel.h"
#include "TabelModel.h"
#include "TabelWeergave.h"
#include "TestMain.h"
#include "Toepassing.h"
#include "UploadPaneel.h"
#include "VensterOpzet.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Eight-digit IDs, five-digit school numbers and long names: what a real region's list holds.
const QByteArray kLangeLijst =
    "ID;DEELNEMER;M/V;GROEP;TRN-AFK;LOTNR;SCHOOLNAAM;SCHOOLNR;CAT\r\n"
    "24251031;Maximiliaan van Oldenbarnevelt-Vermeulen;M;4;GR4;1;Openbare Basisschool De Regenboog "
    "Noord;24051;\r\n"
    "24251032;Zo\xEB Visser;V;4;GR4;2;Het Anker;24052;\r\n"
    "24251033;Anna Bos;V;3;GR3;1;Openbare Basisschool De Regenboog Noord;24051;\r\n"
    "24251034;Bram Smit;M;3;GR3;2;Het Anker;24052;\r\n";

// The list imported from the menu with "Ja" to every question.
void Importeer(VensterOpzet& o, const QByteArray& inhoud) {
    const QString pad = QDir(o.werk.path()).filePath("lijst.csv");
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();
    // Opening the menu hides the manual.
    emit o.venster->findChild<QMenu*>("MenuBestand")->aboutToShow();
    o.dlg.bestanden.enqueue(pad);
    for (int i = 0; i < 6; ++i)
        o.dlg.knoppen.enqueue(mrYes);
    o.actie("MenuImportDeelnemerslijst")->trigger();
}

QByteArray RegioLijst() {
    QFile f(QStringLiteral(TESTDATA_DIR "/deelnemers_regio_utrecht.csv"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("regiolijst ontbreekt");
    return f.readAll();
}

// The window's frame (title bar included) as one rectangle on the screen.
bool BinnenGebied(const QWidget& venster, const QRect& gebied) {
    return gebied.contains(venster.frameGeometry());
}

// A cell is cut when the item delegate needs more room for it than the column gives (the grid line
// takes one pixel of the column).
QStringList AfgekapteCellen(TabelWeergave* grid, const QString& naam) {
    QStringList afgekapt;
    QStyleOptionViewItem optie;
    optie.initFrom(grid);
    optie.font = grid->font();
    optie.fontMetrics = grid->fontMetrics();
    optie.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int lijn = grid->showGrid() ? 1 : 0;
    const TabelModel* model = grid->model();
    for (int k = 0; k < model->columnCount(); ++k) {
        if (grid->isColumnHidden(k)) continue;
        const int breedte = grid->columnWidth(k);
        if (!grid->horizontalHeader()->isHidden() && grid->horizontalHeader()->sectionSizeHint(k) > breedte)
            afgekapt << naam + " kop " + model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int m = 0; m < model->rowCount(); ++m) {
            if (grid->isRowHidden(m)) continue;
            const QModelIndex index = model->index(m, k);
            if (index.data().toString().isEmpty()) continue;
            if (grid->itemDelegate()->sizeHint(optie, index).width() + lijn > breedte)
                afgekapt << naam + " " + index.data().toString();
        }
    }
    return afgekapt;
}

// Whether the control lies in the window's scrolled content with nothing over its middle, so the
// user can scroll to it and click it.
bool Bereikbaar(QWidget* knop, QWidget* inhoud) {
    const QRect plaats(knop->mapTo(inhoud, QPoint(0, 0)), knop->size());
    if (!inhoud->rect().contains(plaats)) return false;
    QWidget* daar = inhoud->childAt(plaats.center());
    return daar == knop || knop->isAncestorOf(daar);
}

QList<QAction*> AlleActies(const QList<QAction*>& acties) {
    QList<QAction*> alle;
    for (QAction* a : acties) {
        alle << a;
        if (a->menu()) alle << AlleActies(a->menu()->actions());
    }
    return alle;
}

} // namespace

class TestVensterindeling : public QObject {
    Q_OBJECT
private slots:
    // The frame with its title bar lies in the screen's free area; where the designed layout is
    // larger, the window fills the area and its content scrolls to every corner.
    void pastInHetScherm_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QRect>("gebied");
        QTest::addColumn<bool>("schuift");
        QTest::newRow("Full HD, 100 %") << 96 << QRect(0, 0, 1920, 1040) << false;
        QTest::newRow("paneel bovenaan") << 96 << QRect(0, 32, 1920, 1048) << false;
        QTest::newRow("1600 x 900, 100 %") << 96 << QRect(0, 0, 1600, 860) << false;
        QTest::newRow("1600 x 900, 125 %") << 120 << QRect(0, 0, 1600, 860) << true;
        QTest::newRow("1600 x 900, 150 %, paneel links") << 144 << QRect(48, 0, 1552, 900) << true;
    }
    void pastInHetScherm() {
        QFETCH(int, ppi);
        QFETCH(QRect, gebied);
        QFETCH(bool, schuift);
        VensterOpzet o(TGebruiksmodus::FULL, ppi, gebied);
        HoofdVenster& v = *o.venster;
        // The scroll area shows or hides its scroll bars from the event loop.
        QApplication::processEvents();
        QVERIFY2(BinnenGebied(v, gebied), qPrintable(QString("kader %1,%2 %3x%4")
                                                         .arg(v.frameGeometry().x())
                                                         .arg(v.frameGeometry().y())
                                                         .arg(v.frameGeometry().width())
                                                         .arg(v.frameGeometry().height())));
        QCOMPARE(v.frameGeometry().topLeft(), gebied.topLeft());
        QCOMPARE(v.minimumSize(), v.maximumSize());

        QScrollArea* vlak = v.schuifvlak();
        const QSize ontwerp(o.e.Schaal(1514), o.e.Schaal(771));
        QCOMPARE(vlak->widget()->size(), ontwerp);
        if (!schuift) {
            QCOMPARE(vlak->viewport()->size(), ontwerp);
            QCOMPARE(v.size(), QSize(ontwerp.width(), ontwerp.height() + v.menuBar()->height()));
            return;
        }
        // The window takes the whole free area, and the manual's "X" at the far right can be reached.
        QCOMPARE(v.frameGeometry().size(), gebied.size());
        QVERIFY(vlak->horizontalScrollBar()->isVisible());
        QCOMPARE(vlak->horizontalScrollBar()->maximum(), ontwerp.width() - vlak->viewport()->width());
        QCOMPARE(vlak->verticalScrollBar()->maximum(), ontwerp.height() - vlak->viewport()->height());
        QPushButton* x = v.sbHelp()->bHelpOK();
        QVERIFY(!vlak->viewport()->rect().contains(x->mapTo(vlak->viewport(), x->rect().center())));
        vlak->ensureWidgetVisible(x);
        QVERIFY(vlak->viewport()->rect().contains(x->mapTo(vlak->viewport(), x->rect().center())));
        QTest::mouseClick(x, Qt::LeftButton);
        QVERIFY(!v.sbHelp()->isVisible());
    }

    // Without a pretended area the window follows the platform's own screen (800 x 600 offscreen).
    void volgtHetEigenScherm() {
        VensterOpzet o(TGebruiksmodus::FULL, 96, QRect());
        HoofdVenster& v = *o.venster;
        const QRect gebied = v.screen()->availableGeometry();
        QVERIFY(gebied.width() < o.e.Schaal(1514));
        QVERIFY(BinnenGebied(v, gebied));
        QCOMPARE(v.frameGeometry().topLeft(), gebied.topLeft());
        QCOMPARE(v.schuifvlak()->widget()->size(), QSize(1514, 771));
    }

    // LITE at 125 %: the square of 950 is wider than it is high here; it keeps its width and
    // takes the free height, the transfer panel scrolling inside.
    void liteVenster() {
        VensterOpzet o(TGebruiksmodus::LITE, 120, QRect(0, 0, 1600, 860));
        HoofdVenster& v = *o.venster;
        QVERIFY(BinnenGebied(v, QRect(0, 0, 1600, 860)));
        QCOMPARE(v.frameGeometry().height(), 860);
        QCOMPARE(v.width(), 950);
        QCOMPARE(v.pUpload()->size(), QSize(950, 950));
        QCOMPARE(v.schuifvlak()->verticalScrollBar()->maximum(), 950 - v.schuifvlak()->viewport()->height());
    }

    // Panels opened together stand side by side: each one's controls stay visible and clickable.
    void panelenNaastElkaar_data() {
        QTest::addColumn<QStringList>("opdrachten");
        QTest::addColumn<QStringList>("zichtbaar");
        QTest::newRow("na de import") << QStringList{} << QStringList{"pEventInstellingen", "pDeelnemers"};
        QTest::newRow("scholen en deelnemers")
            << QStringList{"MenuEvent", "MenuScholen"} << QStringList{"pScholen", "pDeelnemers"};
        QTest::newRow("alle drie") << QStringList{"MenuScholen"}
                                   << QStringList{"pEventInstellingen", "pScholen", "pDeelnemers"};
    }
    void panelenNaastElkaar() {
        QFETCH(QStringList, opdrachten);
        QFETCH(QStringList, zichtbaar);
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o, kLangeLijst);
        for (const QString& opdracht : opdrachten)
            o.actie(opdracht)->trigger();
        QApplication::processEvents();
        HoofdVenster& v = *o.venster;
        QList<QWidget*> panelen;
        for (const QString& naam : zichtbaar) {
            auto* paneel = v.findChild<QWidget*>(naam);
            QVERIFY2(paneel && paneel->isVisible(), qPrintable(naam));
            panelen << paneel;
        }
        for (int i = 0; i < panelen.size(); ++i)
            for (int j = i + 1; j < panelen.size(); ++j)
                QVERIFY2(!panelen[i]->geometry().intersects(panelen[j]->geometry()),
                         qPrintable(zichtbaar[i] + " over " + zichtbaar[j]));

        // Every control of every open panel lies in the scrolled content, and it is what lies there.
        QWidget* inhoud = v.schuifvlak()->widget();
        for (QWidget* paneel : std::as_const(panelen)) {
            for (QWidget* knop : paneel->findChildren<QWidget*>()) {
                if (!knop->isVisibleTo(paneel) ||
                    !(qobject_cast<QPushButton*>(knop) || qobject_cast<QLineEdit*>(knop)))
                    continue;
                QVERIFY2(Bereikbaar(knop, inhoud),
                         qPrintable(paneel->objectName() + " " + knop->objectName()));
            }
        }
        if (zichtbaar.contains("pEventInstellingen")) {
            QTest::mouseClick(v.pEventInstellingen()->bInstellingenOK(), Qt::LeftButton);
            QVERIFY(!v.pEventInstellingen()->isVisible());
        }
    }

    // No heading and no cell text is cut in the grids, with the platform's own fonts.
    void geenAfgekapteTekst_data() {
        QTest::addColumn<QByteArray>("lijst");
        QTest::newRow("lange ID's en namen") << kLangeLijst;
        QTest::newRow("regio Utrecht") << RegioLijst();
    }
    void geenAfgekapteTekst() {
        QFETCH(QByteArray, lijst);
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o, lijst);
        o.actie("MenuScholen")->trigger();
        HoofdVenster& v = *o.venster;
        QCOMPARE(v.pDeelnemers()->sgDeelnemers()->model()->index(0, DlKol::ID).data().toString().size() > 0,
                 true);
        QStringList afgekapt;
        afgekapt << AfgekapteCellen(v.sgDatabase(), "sgDatabase")
                 << AfgekapteCellen(v.pDeelnemers()->sgDeelnemers(), "sgDeelnemers")
                 << AfgekapteCellen(v.pScholen()->sgScholen(), "sgScholen")
                 << AfgekapteCellen(v.pEventInstellingen()->sgInstellingenToernooien(),
                                    "sgInstellingenToernooien")
                 << AfgekapteCellen(v.pEventInstellingen()->sgInstellingenCategorieen(),
                                    "sgInstellingenCategorieen")
                 << AfgekapteCellen(v.pEventInstellingen()->sgInstellingenPunten(), "sgInstellingenPunten");
        QVERIFY2(afgekapt.isEmpty(), qPrintable(QString::number(afgekapt.size()) + " afgekapt, zoals " +
                                                afgekapt.mid(0, 8).join(" | ")));
        // The designed widths stay the least widths.
        QCOMPARE(v.pScholen()->sgScholen()->columnWidth(3), 40);
        QVERIFY(v.pDeelnemers()->sgDeelnemers()->columnWidth(DlKol::ID) >= 60);
    }

    // "Zoek:" with Enter selects the match (and nothing else) and shows it in the middle of the grid.
    void zoekenSelecteertEnCentreert_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("kolom");
        QTest::newRow("naam") << "Luuk van den Berg" << -1 << int(DlKol::Deelnemer);
        QTest::newRow("school") << "Sint Maarten" << -1 << int(DlKol::Schoolnaam);
    }
    void zoekenSelecteertEnCentreert() {
        QFETCH(QString, zoek);
        QFETCH(int, rij);
        QFETCH(int, kolom);
        VensterOpzet o(TGebruiksmodus::FULL);
        Importeer(o, RegioLijst());
        TabelWeergave* grid = o.venster->pDeelnemers()->sgDeelnemers();
        TabelModel* model = grid->model();
        // The user is on the first row; the expected match is the first cell below it with the text.
        grid->setCurrentIndex(model->index(0, DlKol::GRP));
        if (rij < 0) {
            for (int m = 1; m < model->rowCount() && rij < 0; ++m)
                for (int k = 0; k < model->columnCount() && rij < 0; ++k)
                    if (model->index(m, k).data().toString().contains(zoek, Qt::CaseInsensitive)) {
                        rij = m;
                        QCOMPARE(k, kolom);
                    }
        }
        QVERIFY2(rij > 40, "de treffer moet ver onder het eerste scherm liggen");
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{model->index(0, DlKol::GRP)});

        QLineEdit* veld = o.venster->pDeelnemers()->eDeelnemersZoeken();
        veld->setText(zoek);
        QTest::keyClick(veld, Qt::Key_Return);

        const QModelIndex treffer = model->index(rij, kolom);
        QCOMPARE(grid->currentIndex(), treffer);
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{treffer});
        const QRect cel = grid->visualRect(treffer);
        QVERIFY(grid->viewport()->rect().contains(cel));
        QVERIFY2(qAbs(cel.center().y() - grid->viewport()->rect().center().y()) <= cel.height(),
                 qPrintable(QString("cel op %1, midden %2")
                                .arg(cel.center().y())
                                .arg(grid->viewport()->rect().center().y())));
        QCOMPARE(o.dlg.meldingen, QStringList{GeenVerbinding});
    }

    // Every menu and entry carries a mnemonic of its own within its menu.
    void sneltoetsenInMenus() {
        VensterOpzet o(TGebruiksmodus::FULL);
        QMenuBar* balk = o.venster->menuBar();
        QCOMPARE(balk->actions().first()->text(), QString("&Bestand"));
        const auto controleer = [](const QList<QAction*>& acties, const QString& waar) {
            QSet<QChar> letters;
            for (const QAction* a : acties) {
                if (a->isSeparator()) continue;
                const QString tekst = a->text();
                const qsizetype plaats = tekst.indexOf(u'&');
                QVERIFY2(plaats >= 0 && plaats + 1 < tekst.size() && tekst[plaats + 1] != u'&',
                         qPrintable(waar + ": " + tekst + " zonder sneltoets"));
                const QChar letter = tekst[plaats + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(waar + ": " + letter + " dubbel in " + tekst));
                letters.insert(letter);
            }
        };
        controleer(balk->actions(), "menubalk");
        for (QAction* a : AlleActies(balk->actions()))
            if (a->menu()) controleer(a->menu()->actions(), a->text());
    }

    // Alt alone, F10 and Alt with a letter reach the menu from the keyboard.
    void menuMetToetsenbord_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("paneel");
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::NoModifier) << ""
                             << "";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "MenuBestand"
                             << "";
        QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << "MenuBestand"
                               << "";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << ""
                               << "pEventInstellingen";
    }
    void menuMetToetsenbord() {
        QFETCH(int, toets);
        QFETCH(int, modifier);
        QFETCH(QString, open);
        QFETCH(QString, paneel);
        VensterOpzet o(TGebruiksmodus::FULL);
        HoofdVenster& v = *o.venster;
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &v;
        QTest::keyClick(focus, Qt::Key(toets), Qt::KeyboardModifiers(modifier));

        QMenuBar* balk = v.menuBar();
        if (toets == Qt::Key_Alt) {
            QCOMPARE(balk->activeAction(), balk->actions().first());
            QVERIFY(balk->hasFocus());
        }
        if (!open.isEmpty()) {
            auto* menu = v.findChild<QMenu*>(open);
            QTRY_VERIFY(menu->isVisible());
            // Opening the Bestand menu hides the manual, as a click does.
            QVERIFY(!v.sbHelp()->isVisible());
            menu->close();
        }
        if (!paneel.isEmpty()) QVERIFY(v.findChild<QWidget*>(paneel)->isVisible());
    }

    // The program's name on untitled dialogs, and Qt's own texts in Dutch whatever the locale.
    void naamEnNederlandseQt() {
        QVERIFY(ToepassingInrichten());
        QCOMPARE(QApplication::applicationDisplayName(), QString("Tervalindo"));
        QDialogButtonBox knoppen(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(knoppen.button(QDialogButtonBox::Cancel)->text(), QString("Annuleren"));
        QCOMPARE(knoppen.button(QDialogButtonBox::Save)->text(), QString("Opslaan"));
        // A second set-up changes nothing.
        QVERIFY(ToepassingInrichten());
        QCOMPARE(knoppen.button(QDialogButtonBox::Cancel)->text(), QString("Annuleren"));
    }
};

TERVALINDO_TEST(TestVensterindeling)
#include "tst_vensterindeling.moc"
