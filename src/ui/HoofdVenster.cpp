#include "HoofdVenster.h"

#include "DeelnemersPaneel.h"
#include "DeelnemersPaneelOpdrachten.h"
#include "DeelnemerslijstExport.h"
#include "DeelnemerslijstImport.h"
#include "Dialogen.h"
#include "EventBestand.h"
#include "EventGegevens.h"
#include "EventInstellingenPaneel.h"
#include "HelpPaneel.h"
#include "Herstelbestand.h"
#include "ImportExportOpdrachten.h"
#include "IndividueelOpdrachten.h"
#include "IndividueelPaneel.h"
#include "Instellingen.h"
#include "InstellingenPaneel.h"
#include "Keuzelijstweergave.h"
#include "Panelen.h"
#include "ReservekopieDialoog.h"
#include "Scherm.h"
#include "ScholenPaneel.h"
#include "ScholenPaneelOpdrachten.h"
#include "ScoretabelBediening.h"
#include "ServerOverdracht.h"
#include "StandenOpdrachten.h"
#include "StandenPaneel.h"
#include "StandenPrinter.h"
#include "StartScherm.h"
#include "TabelWeergave.h"
#include "UploadPaneel.h"
#include "UploadPaneelOpdrachten.h"
#include "WebsitePaneel.h"
#include "WebsitePaneelOpdrachten.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <tuple>

HoofdVenster::HoofdVenster(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server, QWidget* ouder)
    : QMainWindow(ouder), e_(e), dlg_(dlg), server_(server) {
    setObjectName(QStringLiteral("Form2"));
    // A fixed border with only the close box, at the top-left corner of the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    // The designed layout keeps its size; where the screen is smaller, it scrolls in the window.
    schuifvlak_ = new QScrollArea(this);
    schuifvlak_->setObjectName(QStringLiteral("sbVenster"));
    schuifvlak_->setFrameShape(QFrame::NoFrame);
    schuifvlak_->setWidgetResizable(false);
    // The keyboard belongs to the score table and the panels, not to the area around them.
    schuifvlak_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(schuifvlak_);
    midden_ = new QWidget;
    schuifvlak_->setWidget(midden_);
    QWidget* midden = midden_;

    // Children are stacked in creation order: the score table, the smaller panels, the large ones.
    lDatabase_ = new QLabel(QStringLiteral("Totaal-scoretabel"), midden);
    QFont vet = lDatabase_->font();
    vet.setBold(true);
    lDatabase_->setFont(vet);
    cbKiesToernooi_ = filterlijst(QStringLiteral("cbKiesToernooi"));
    cbKiesCategorie_ = filterlijst(QStringLiteral("cbKiesCategorie"));
    cbKiesSchool_ = filterlijst(QStringLiteral("cbKiesSchool"));
    sgDatabase_ = new TabelWeergave(e.sgDatabase, midden);
    sgDatabase_->setObjectName(QStringLiteral("sgDatabase"));
    sgDatabaseBediening_ = new ScoretabelBediening(
        e, dlg_, sgDatabase_, cbKiesToernooi_, cbKiesCategorie_, cbKiesSchool_,
        [this](const std::function<void()>& werk, const QString& stap) { uitvoeren(werk, stap); }, midden);

    pEventInstellingen_ = new InstellingenPaneel(e, midden);
    pScholen_ = new ScholenPaneel(e, midden);
    pDeelnemers_ = new DeelnemersPaneel(e, midden);
    pStanden_ = new StandenPaneel(e, midden);
    pIndividueel_ = new IndividueelPaneel(e, midden);
    sbHelp_ = new HelpPaneel(e, midden);
    pUpload_ = new UploadPaneel(e, midden);
    pWebsite_ = new WebsitePaneel(e, midden);
    pWebsite_->hide();
    for (QWidget* paneel : {static_cast<QWidget*>(pEventInstellingen_), static_cast<QWidget*>(pScholen_),
                            static_cast<QWidget*>(pDeelnemers_), static_cast<QWidget*>(sbHelp_),
                            static_cast<QWidget*>(pUpload_)})
        paneel->hide();
    pStanden_->hide();
    pIndividueel_->hide();

    connect(pEventInstellingen_, &InstellingenPaneel::bInstellingenOKClick, this, [this] {
        uitvoeren([this] { ::bInstellingenOKClick(e_, dlg_); }, QStringLiteral("instellingen accepteren"));
    });
    connect(pEventInstellingen_, &InstellingenPaneel::bInstellingenDefaultClick, this, [this] {
        uitvoeren([this] { ::bInstellingenDefaultClick(e_, dlg_); }, QStringLiteral("standaardinstellingen"));
    });
    connect(sbHelp_, &HelpPaneel::bHelpOKClick, this, [this] { uitvoeren([this] { ::bHelpOKClick(e_); }); });
    connect(pDeelnemers_, &DeelnemersPaneel::bDeelnemersOKClick, this,
            [this] { uitvoeren([this] { ::bDeelnemersOKClick(e_); }); });
    connect(pDeelnemers_, &DeelnemersPaneel::cbDeelnemersSorterenChange, this,
            [this] { uitvoeren([this] { ::cbDeelnemersSorterenChange(e_); }); });
    connect(pDeelnemers_, &DeelnemersPaneel::eDeelnemersZoekenEnter, this, [this](const QString& tekst) {
        uitvoeren([this, tekst] { eDeelnemersZoekenKeyPress(e_, dlg_, tekst); });
    });
    connect(pScholen_, &ScholenPaneel::bScholenOKClick, this, [this] {
        uitvoeren([this] { ::bScholenOKClick(e_, dlg_); }, QStringLiteral("scholen wijzigen"));
    });
    connect(pScholen_, &ScholenPaneel::bScholenWijzigenClick, this, [this] {
        uitvoeren([this] { ::bScholenWijzigenClick(e_, dlg_); }, QStringLiteral("scholen wijzigen"));
    });
    connect(pScholen_, &ScholenPaneel::cbScholenSorterenChange, this,
            [this] { uitvoeren([this] { ::cbScholenSorterenChange(e_); }); });
    connect(pWebsite_, &WebsitePaneel::bWebsiteOpslaanClick, this,
            [this] { uitvoeren([this] { ::bWebsiteOpslaanClick(e_, dlg_); }); });
    connect(pWebsite_, &WebsitePaneel::bWebsiteUploadClick, this,
            [this] { uitvoeren([this] { ::bWebsiteUploadClick(e_, dlg_, server_); }); });
    connect(pWebsite_, &WebsitePaneel::bWebsiteOKClick, this,
            [this] { uitvoeren([this] { ::bWebsiteOKClick(e_); }); });
    connect(pUpload_, &UploadPaneel::clbUploadBestandenClickCheck, this, [this](int index, bool aangevinkt) {
        uitvoeren([this, index, aangevinkt] { ::clbUploadBestandenClickCheck(e_, index, aangevinkt); });
    });
    connect(pUpload_, &UploadPaneel::mUploadBestandsmapClick, this,
            [this] { uitvoeren([this] { ::mUploadBestandsmapClick(e_, dlg_); }); });
    connect(pUpload_, &UploadPaneel::bUploadDownloadenClick, this,
            [this] { uitvoeren([this] { ::bUploadDownloadenClick(e_, dlg_, server_); }); });
    connect(pUpload_, &UploadPaneel::bUploadUploadenClick, this,
            [this] { uitvoeren([this] { ::bUploadUploadenClick(e_, dlg_, server_); }); });
    connect(pStanden_, &StandenPaneel::bStandenOKClick, this,
            [this] { uitvoeren([this] { ::bStandenOKClick(e_); }); });
    connect(pStanden_, &StandenPaneel::bStandenUitgebreidClick, this,
            [this] { uitvoeren([this] { ::bStandenUitgebreidClick(e_); }); });
    connect(pStanden_, &StandenPaneel::bStandenCSVClick, this,
            [this] { uitvoeren([this] { ::bStandenCSVClick(e_, dlg_); }); });
    connect(pStanden_, &StandenPaneel::bStandenAfdrukkenClick, this, [this] {
        uitvoeren([this] {
            StandenPrinter printer(this);
            ::bStandenAfdrukkenClick(e_, dlg_, printer);
        });
    });
    connect(pStanden_, &StandenPaneel::bStandenVoorbeeldClick, this,
            [this] { uitvoeren([this] { StandenVoorbeeldTonen(this, e_, StandenKopregelVragen(dlg_)); }); });
    connect(pIndividueel_, &IndividueelPaneel::sgIndivToernooienLijstClick, this, [this] {
        uitvoeren([this] { ::sgIndivToernooienLijstClick(e_, dlg_); });
        pIndividueel_->sgIndividueelToernooi()->setFocus();
    });
    connect(pIndividueel_, &IndividueelPaneel::bIndividueelOKClick, this,
            [this] { uitvoeren([this] { ::bIndividueelOKClick(e_); }); });

    vangnet_ = std::make_unique<Vangnet>();
    reservekopieKiezer_ = [this](const QList<Reservekopie>& kopieen) {
        return ReservekopieDialoog::kies(this, kopieen);
    };
    startscherm_ = [this]() -> std::optional<TGebruiksmodus> {
        StartScherm scherm(this);
        scherm.exec();
        return scherm.keuze();
    };

    menusMaken();
    verversen();
    // From here on the window shows what a command has done so far before each question it asks.
    dlg_.setVoorElkeDialoog([this] { verversen(); });
}

namespace {

// Alt pressed and released on its own puts the menu bar in keyboard mode, as Dutch desktop
// programs do; Qt's default style on Linux leaves that off.
class AltMenuStijl : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                  QStyleHintReturn* terug) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, optie, widget, terug);
    }
};

} // namespace

// Every menu entry is made here. Later commands take their place in the order of the menu:
// "Import" and "Export" between "Inlezen" and "Opslaan"; "Scholen", "Deelnemers",
// "Standen_Scholen", "Standen_Individueel" and "Website" between "Event" and "Reset".
// The entries of "Bestand" with a shortcut call MenuBestandClick themselves: a shortcut does not
// open the menu, and the large panels must go all the same.
// Every caption carries its mnemonic ("&" before a letter no other entry of the same menu uses);
// "Bewer&ken" takes the k because "&Website" has no other free letter.
void HoofdVenster::menusMaken() {
    QMenuBar* balk = menuBar();
    auto* altStijl = new AltMenuStijl;
    altStijl->setParent(balk);
    balk->setStyle(altStijl);
    // F10 opens the first menu, as in other desktop programs.
    auto* f10 = new QAction(this);
    f10->setObjectName(QStringLiteral("MenuF10"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    connect(f10, &QAction::triggered, this, [balk] {
        if (!balk->actions().isEmpty()) balk->setActiveAction(balk->actions().constFirst());
    });
    addAction(f10);
    menuActies_.append(f10);

    QMenu* bestand = balk->addMenu(QStringLiteral("&Bestand"));
    bestand->setObjectName(QStringLiteral("MenuBestand"));
    connect(bestand, &QMenu::aboutToShow, this, [this] { uitvoeren([this] { MenuBestandClick(e_); }); });
    const auto viaBestand = [this](std::function<void()> werk) {
        return [this, werk = std::move(werk)] {
            MenuBestandClick(e_);
            werk();
        };
    };
    opdracht(bestand, QStringLiteral("MenuBestandNieuw"), QStringLiteral("&Nieuw"), QKeySequence::New,
             viaBestand([this] { MenuBestandNieuwClick(e_, dlg_); }));
    opdracht(bestand, QStringLiteral("MenuBestandInlezen"), QStringLiteral("&Inlezen"), QKeySequence::Open,
             viaBestand([this] { MenuBestandInlezenClick(e_, dlg_); }));
    QMenu* importeren = bestand->addMenu(QStringLiteral("I&mport"));
    importeren->setObjectName(QStringLiteral("MenuImport"));
    opdracht(importeren, QStringLiteral("MenuImportDeelnemerslijst"), QStringLiteral("&Deelnemerslijst"), {},
             [this] { MenuImportDeelnemerslijstClick(e_, dlg_); });
    QMenu* exporteren = bestand->addMenu(QStringLiteral("&Export"));
    exporteren->setObjectName(QStringLiteral("MenuExport"));
    opdracht(exporteren, QStringLiteral("MenuExportSjabloon"), QStringLiteral("Deelnemerslijst&sjabloon"), {},
             [this] { MenuExportSjabloonClick(e_, dlg_); });
    opdracht(exporteren, QStringLiteral("MenuExportDeelnemerslijst"), QStringLiteral("&Deelnemerslijst"), {},
             [this] { MenuExportDeelnemerslijstClick(e_, dlg_); });
    pairingMenus(importeren, exporteren);
    opdracht(bestand, QStringLiteral("MenuBestandOpslaan"), QStringLiteral("&Opslaan"), QKeySequence::Save,
             viaBestand([this] { MenuBestandOpslaanClick(e_, dlg_); }));
    opdracht(bestand, QStringLiteral("MenuReservekopieTerugzetten"),
             QStringLiteral("&Reservekopie terugzetten…"), {},
             [this] { MenuReservekopieTerugzettenClick(e_, dlg_, reservekopieKiezer_); });
    bewerkenMenu(balk);

    opdracht(balk, QStringLiteral("MenuEvent"), QStringLiteral("&Event"), {},
             [this] { MenuEventClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuScholen"), QStringLiteral("&Scholen"), {},
             [this] { MenuScholenClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuDeelnemers"), QStringLiteral("&Deelnemers"), {},
             [this] { MenuDeelnemersClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuStanden"), QStringLiteral("S&tanden_Scholen"), {},
             [this] { MenuStandenClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuIndividueel"), QStringLiteral("Standen_&Individueel"), {},
             [this] { MenuIndividueelClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuWebsite"), QStringLiteral("&Website"), {},
             [this] { ::MenuWebsiteClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuReset"), QStringLiteral("&Reset"), {},
             [this] { MenuResetClick(e_, dlg_); });
    opdracht(balk, QStringLiteral("MenuHelp"), QStringLiteral("&Help"), QKeySequence(Qt::Key_F1),
             [this] { MenuHelpClick(e_); });
}

// The pairing-program files. The TXT entries exist but stay hidden, so their commands cannot be
// reached from the menu.
void HoofdVenster::pairingMenus(QMenu* importeren, QMenu* exporteren) {
    opdracht(importeren, QStringLiteral("MenuImportSMWbestand"), QStringLiteral("&SMW-bestand"), {},
             [this] { ::MenuImportSMWbestandClick(e_, dlg_, server_); });
    opdracht(importeren, QStringLiteral("MenuImportSMWbestanden"), QStringLiteral("SMW-&bestanden"), {},
             [this] { ::MenuImportSMWbestandenClick(e_, dlg_, server_); });
    opdracht(importeren, QStringLiteral("MenuImportCSVbestand"), QStringLiteral("&CSV-bestand"), {},
             [this] { ::MenuImportCSVbestandClick(e_, dlg_); });
    opdracht(importeren, QStringLiteral("MenuImportCSVbestanden"), QStringLiteral("CSV-b&estanden"), {},
             [this] { ::MenuImportCSVbestandenClick(e_, dlg_); });
    opdracht(importeren, QStringLiteral("MenuImportTXTbestand"), QStringLiteral("&TXT-bestand"), {}, [this] {
        ::MenuImportTXTbestandClick(e_, dlg_);
    })->setVisible(false);
    opdracht(importeren, QStringLiteral("MenuImportTXTbestanden"), QStringLiteral("TXT-bestande&n"), {},
             [this] { ::MenuImportTXTbestandenClick(e_, dlg_); })
        ->setVisible(false);
    opdracht(exporteren, QStringLiteral("MenuExportSMWbestand"), QStringLiteral("S&MW-bestand"), {},
             [this] { ::MenuExportSMWbestandClick(e_, dlg_, server_); });
    opdracht(exporteren, QStringLiteral("MenuExportSMWbestanden"), QStringLiteral("SMW-&bestanden"), {},
             [this] { ::MenuExportSMWbestandenClick(e_, dlg_, server_); });
}

QAction* HoofdVenster::opdracht(QWidget* menu, const QString& naam, const QString& tekst,
                                const QKeySequence& toets, std::function<void()> werk) {
    auto* actie = new QAction(tekst, menu);
    actie->setObjectName(naam);
    actie->setShortcut(toets);
    menu->addAction(actie);
    menuActies_.append(actie);
    // The undo step is named after the entry, with the submenu it is in: "import SMW-bestanden".
    QString stap = QString(tekst).remove(u'&').remove(u'…');
    if (auto* submenu = qobject_cast<QMenu*>(menu); submenu && qobject_cast<QMenu*>(submenu->parent()))
        stap = submenu->title().remove(u'&').toLower() + u' ' + stap;
    // Round imports, Reset, "Nieuw", loading and restoring replace much at once: a backup first.
    Stapsoorten soort = Stapsoort::Gewoon;
    static const QStringList metReservekopie{QStringLiteral("MenuBestandNieuw"),
                                             QStringLiteral("MenuBestandInlezen"),
                                             QStringLiteral("MenuReset"),
                                             QStringLiteral("MenuReservekopieTerugzetten"),
                                             QStringLiteral("MenuImportSMWbestand"),
                                             QStringLiteral("MenuImportSMWbestanden"),
                                             QStringLiteral("MenuImportCSVbestand"),
                                             QStringLiteral("MenuImportCSVbestanden"),
                                             QStringLiteral("MenuImportTXTbestand"),
                                             QStringLiteral("MenuImportTXTbestanden")};
    if (metReservekopie.contains(naam)) soort |= Stapsoort::Reservekopie;
    if (naam == QStringLiteral("MenuBestandInlezen")) soort |= Stapsoort::NieuweGeschiedenis;
    connect(actie, &QAction::triggered, this,
            [this, werk = std::move(werk), stap, soort] { uitvoeren(werk, stap, soort); });
    return actie;
}

void HoofdVenster::bewerkenMenu(QMenuBar* balk) {
    QMenu* bewerken = balk->addMenu(QStringLiteral("Bewer&ken"));
    bewerken->setObjectName(QStringLiteral("MenuBewerken"));
    ongedaanMaken_ = new QAction(QStringLiteral("&Ongedaan maken"), bewerken);
    ongedaanMaken_->setObjectName(QStringLiteral("MenuOngedaanMaken"));
    ongedaanMaken_->setShortcut(QKeySequence::Undo);
    opnieuw_ = new QAction(QStringLiteral("O&pnieuw"), bewerken);
    opnieuw_->setObjectName(QStringLiteral("MenuOpnieuw"));
    opnieuw_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(ongedaanMaken_, &QAction::triggered, this,
            [this] { uitvoeren([this] { vangnet_->OngedaanMaken(e_); }, {}, Stapsoort::GeenStap); });
    connect(opnieuw_, &QAction::triggered, this,
            [this] { uitvoeren([this] { vangnet_->Opnieuw(e_); }, {}, Stapsoort::GeenStap); });
    bewerken->addAction(ongedaanMaken_);
    bewerken->addAction(opnieuw_);
}

void HoofdVenster::uitvoeren(const std::function<void()>& werk, const QString& stap, Stapsoorten soort) {
    // A second command inside the first would reuse the connection the transfer is still using.
    if (bezig_) return;
    const QScopedValueRollback<bool> bezig(bezig_, true);
    pEventInstellingen_->bewerkingenVastleggen();
    pDeelnemers_->bewerkingenVastleggen();
    pScholen_->bewerkingenVastleggen();
    try {
        // A command without a name of its own that changes the Event still takes an undo step.
        vangnet_->VoerUit(e_, stap.isEmpty() ? QStringLiteral("wijziging") : stap, soort, werk);
    } catch (const std::exception& fout) {
        // Commands report their own failures; this only keeps an unforeseen one from ending the program.
        dlg_.ShowMessage(QString::fromStdString(fout.what()));
    }
    verversen();
}

QComboBox* HoofdVenster::filterlijst(const QString& naam) {
    auto* cb = new QComboBox(midden_);
    cb->setObjectName(naam);
    return cb;
}

void HoofdVenster::scoretabelPlaatsen() {
    const auto S = [this](int grootte) { return e_.Schaal(grootte); };
    lDatabase_->setGeometry(S(10), S(8), S(180), S(22));
    cbKiesToernooi_->setGeometry(S(200), S(6), S(200), S(24));
    cbKiesCategorie_->setGeometry(S(410), S(6), S(200), S(24));
    cbKiesSchool_->setGeometry(S(620), S(6), S(260), S(24));
    const int links = sgDatabaseBediening_->plaatsen(S);
    sgDatabase_->setGeometry(links, S(36), S(HoofdvensterBreedte - 10) - links, S(HoofdvensterHoogte - 46));
}

void HoofdVenster::verversen() {
    const Weergave& w = e_.weergave;
    setWindowTitle(w.Caption);

    menuBar()->setVisible(w.Hoofdmenu);
    // Without the menu its shortcuts must not work either.
    for (QAction* actie : std::as_const(menuActies_))
        actie->setEnabled(w.Hoofdmenu);
    const QString terug = vangnet_->geschiedenis().OngedaanNaam();
    const QString vooruit = vangnet_->geschiedenis().OpnieuwNaam();
    ongedaanMaken_->setText(terug.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                            : QStringLiteral("&Ongedaan maken: ") + terug);
    ongedaanMaken_->setEnabled(w.Hoofdmenu && !terug.isEmpty());
    opnieuw_->setText(vooruit.isEmpty() ? QStringLiteral("O&pnieuw")
                                        : QStringLiteral("O&pnieuw: ") + vooruit);
    opnieuw_->setEnabled(w.Hoofdmenu && !vooruit.isEmpty());
    const int breedte = w.VensterBreedte > 0 ? w.VensterBreedte : e_.Schaal(HoofdvensterBreedte);
    const int hoogte = w.VensterHoogte > 0 ? w.VensterHoogte : e_.Schaal(HoofdvensterHoogte);

    scoretabelPlaatsen();
    ToonKeuzelijst(cbKiesToernooi_, w.cbKiesToernooi);
    ToonKeuzelijst(cbKiesCategorie_, w.cbKiesCategorie);
    ToonKeuzelijst(cbKiesSchool_, w.cbKiesSchool);
    sgDatabase_->verversen();

    const Weergave::Panelen& p = w.panelen;
    const bool instellingenNet = p.pEventInstellingen && pEventInstellingen_->isHidden();
    pEventInstellingen_->verversen();
    pScholen_->verversen();
    pDeelnemers_->verversen();
    // The school standings on the right (the compact layout) or across the window (the extended one).
    pStanden_->verversen(hoogte - e_.Schaal(46));
    const QSize panelen = kleinePanelenPlaatsen();
    if (instellingenNet) pEventInstellingen_->bInstellingenOK()->setFocus();

    // The content keeps its designed size and grows where the panels beside each other need more.
    const QSize inhoud(std::max(breedte, panelen.width()), std::max(hoogte, panelen.height()));
    midden_->setFixedSize(inhoud);

    sbHelp_->verversen();
    sbHelp_->setGeometry(QRect(QPoint(0, 0), inhoud));
    sbHelp_->setVisible(p.sbHelp);

    pIndividueel_->verversen();
    pIndividueel_->setGeometry(sbHelp_->geometry());
    pIndividueel_->setVisible(p.pIndividueel);

    pWebsite_->setGeometry(sbHelp_->geometry());
    pWebsite_->verversen();
    pWebsite_->setVisible(p.pWebsite);

    pUpload_->verversen();
    pUpload_->setGeometry(QRect(QPoint(0, 0), inhoud));
    pUpload_->setVisible(p.pUpload);

    // The window has its designed size, unless the screen's free area is smaller.
    const int menuHoogte = w.Hoofdmenu ? menuBar()->sizeHint().height() : 0;
    const QRect client = VensterInGebied(QSize(breedte, hoogte + menuHoogte), beschikbaarGebied(), kader());
    setFixedSize(client.size());
}

// Left to right in the order of the menu: settings, schools, participants, each at its designed
// place or, where a panel to its left reaches further, just after that one; then the school
// standings at their own place on the right, or after the others.
QSize HoofdVenster::kleinePanelenPlaatsen() {
    const Weergave& w = e_.weergave;
    const Weergave::Panelen& p = w.panelen;
    const int marge = e_.Schaal(10);
    const int boven = e_.Schaal(36);
    int x = 0;
    int onder = 0;
    for (auto [paneel, zichtbaar, links] :
         {std::tuple<QWidget*, bool, int>{pEventInstellingen_, p.pEventInstellingen, marge},
          {pScholen_, p.pScholen, marge},
          {pDeelnemers_, p.pDeelnemers, e_.Schaal(530)},
          {pStanden_, p.pStanden, w.pStandenLinks}}) {
        paneel->setVisible(zichtbaar);
        if (!zichtbaar) continue;
        const int plaats = x == 0 ? links : std::max(links, x + marge);
        paneel->move(plaats, boven);
        x = plaats + paneel->width();
        onder = std::max(onder, boven + paneel->height() + marge);
    }
    return {x + marge, onder};
}

QRect HoofdVenster::beschikbaarGebied() const {
    if (!gebied_.isNull()) return gebied_;
    const QScreen* scherm = screen();
    return scherm ? scherm->availableGeometry() : QRect();
}

QMargins HoofdVenster::kader() const {
    const QRect buiten = frameGeometry();
    const QRect binnen = geometry();
    if (isVisible() && buiten != binnen)
        return {binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
                buiten.bottom() - binnen.bottom()};
    // Not framed yet: rather too much than a window that reaches under a task bar.
    const int rand = std::max(4, style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this));
    const int titel =
        std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 2 * fontMetrics().height());
    return {rand, titel + rand, rand, rand};
}

void HoofdVenster::plaatsLinksBoven() {
    const QRect gebied = beschikbaarGebied();
    if (!windowHandle()) create();
    // Frame-inclusive: the window manager puts the title bar, not the client area, at this point.
    windowHandle()->setFramePosition(gebied.topLeft());
}

bool HoofdVenster::FormActivate(const QString& werkmap) {
    bool verder = false;
    uitvoeren(
        [&] { verder = ::FormActivate(e_, dlg_, server_, werkmap, startscherm_, [this] { verversen(); }); },
        {}, Stapsoort::GeenStap);
    if (verder) {
        if (!herstelGekozen_) vangnet_ = std::make_unique<Vangnet>(HerstelbestandIn(werkmap));
        // Work that a crash or power cut kept from being saved is offered before anything else.
        if (Herstelschrijver* herstel = vangnet_->herstel())
            uitvoeren([this, herstel] { HerstelAanbieden(e_, dlg_, herstel->pad()); },
                      QStringLiteral("herstel"), Stapsoort::NieuweGeschiedenis);
        // Bring the window to the front, ready for the first click.
        activateWindow();
        raise();
    }
    return verder;
}

void HoofdVenster::closeEvent(QCloseEvent* gebeurtenis) {
    bool sluiten = false;
    uitvoeren([this, &sluiten] { sluiten = HoofdvensterSluiten(e_, dlg_, server_); }, {},
              Stapsoort::GeenStap);
    if (sluiten) {
        // A clean exit: nothing is left to recover.
        vangnet_->Afsluiten();
        gebeurtenis->accept();
    } else {
        gebeurtenis->ignore();
    }
}
