/*
 * Builds the controls that edit the score table on ouder and routes every action through
 * uitvoeren_, together with the name of its undo step. Button clicks, filter choices, the search
 * field and the mutation triggers become closures that call free functions with e_ and dlg_. An
 * event filter on the table and its viewport turns the right click and keys into the same actions,
 * so they take the same path as the mouse. plaatsen lays the controls out and tells the caller
 * where the table may start.
 */
#include "ScoretabelBediening.h"

#include "EventGegevens.h"
#include "MutatieDialoog.h"
#include "ScoretabelControle.h"
#include "ScoretabelFilters.h"
#include "ScoretabelOpdrachten.h"
#include "TabelModel.h"
#include "TabelWeergave.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

// ouder must not be null: it is dereferenced for window() and becomes the parent of every widget.
ScoretabelBediening::ScoretabelBediening(EventGegevens& e, Dialogen& dlg, TabelWeergave* sgDatabase,
                                         QComboBox* cbKiesToernooi, QComboBox* cbKiesCategorie,
                                         QComboBox* cbKiesSchool, Uitvoeren uitvoeren, QWidget* ouder)
    : QObject(ouder), e_(e), dlg_(dlg), sgDatabase_(sgDatabase), uitvoeren_(std::move(uitvoeren)),
      ouder_(ouder) {
    dialoog_ = new MutatieDialoog(dlg, ouder->window());
    // The handlers get tonen_ rather than the dialog, so they can show a mutation without knowing
    // MutatieDialoog.
    tonen_ = [this](DeelnemerMutatie& m) { dialoog_->tonen(m); };

    // The order in kolom_ matters: eventFilter clicks index 0 for Insert, 1 for Alt+Up and 2 for
    // Alt+Down, and plaatsen stacks the buttons top to bottom in this order.
    kolom_ << knop(QStringLiteral("bDatabaseBewerkenPlus"), QStringLiteral("+"),
                   QStringLiteral("Een speler toevoegen"), QStringLiteral("speler toevoegen"),
                   [this] { bDatabaseBewerkenPlusClick(e_, dlg_, mutatie_, tonen_); })
           << knop(QStringLiteral("bDatabaseBewerkenUp"), QStringLiteral("^"),
                   QStringLiteral("Geselecteerde speler omhoog schuiven"), QStringLiteral("speler omhoog"),
                   [this] { bDatabaseBewerkenUpClick(e_, dlg_); })
           << knop(QStringLiteral("bDatabaseBewerkenDown"), QStringLiteral("v"),
                   QStringLiteral("Geselecteerde speler omlaag schuiven"), QStringLiteral("speler omlaag"),
                   [this] { bDatabaseBewerkenDownClick(e_, dlg_); })
           << knop(QStringLiteral("bDatabaseBewerkenMin"), QStringLiteral("x"),
                   QStringLiteral("Geselecteerde speler Afwezig melden"),
                   QStringLiteral("speler afwezig melden"), [this] { bDatabaseBewerkenMinClick(e_, dlg_); });
    bControleren_ = knop(QStringLiteral("bDatabaseControleren"), QStringLiteral("Controleren"),
                         QStringLiteral("Gegevens controleren m.b.v. Deelnemerslijst"),
                         QStringLiteral("controleren"), [this] { bDatabaseControlerenClick(e_, dlg_); });
    bHernummeren_ = knop(QStringLiteral("bDatabaseHernummeren"), QStringLiteral("Hernummeren"),
                         QStringLiteral("Lotnrs in de toernooien hernummeren"), QStringLiteral("hernummeren"),
                         [this] { bDatabaseHernummerenClick(e_, dlg_); });

    // The ampersand makes Alt+Z a mnemonic; setBuddy sends the focus on to the search field.
    lZoek_ = new QLabel(QStringLiteral("&Zoek:"), ouder);
    eZoek_ = new QLineEdit(ouder);
    eZoek_->setObjectName(QStringLiteral("eZoekInDatabase"));
    lZoek_->setBuddy(eZoek_);
    connect(eZoek_, &QLineEdit::returnPressed, this, [this] {
        // The text is copied now, so the command searches for what was typed at Return, whenever
        // uitvoeren_ runs it.
        const QString tekst = eZoek_->text();
        uitvoeren_([this, tekst] { eZoekInDatabaseKeyPress(e_, dlg_, tekst); }, QStringLiteral("zoeken"));
    });
    // A shortcut on the window makes the platform's Find key work anywhere in the window, not only
    // in the table.
    auto* zoeken = new QShortcut(QKeySequence::Find, ouder->window());
    connect(zoeken, &QShortcut::activated, this, [this] {
        eZoek_->setFocus();
        eZoek_->selectAll();
    });

    // The member pointer picks the Keuzelijst to set. The index is written inside the command, so
    // it belongs to the same undo step, and wijzig already reads the new index.
    const auto filter = [this](QComboBox* cb, Keuzelijst Weergave::*lijst, void (*wijzig)(EventGegevens&)) {
        connect(cb, &QComboBox::activated, this, [this, lijst, wijzig](int i) {
            uitvoeren_(
                [this, lijst, wijzig, i] {
                    (e_.weergave.*lijst).ItemIndex = i;
                    wijzig(e_);
                },
                QStringLiteral("filter"));
        });
    };
    filter(cbKiesToernooi, &Weergave::cbKiesToernooi, &cbKiesToernooiChange);
    filter(cbKiesCategorie, &Weergave::cbKiesCategorie, &cbKiesCategorieChange);
    filter(cbKiesSchool, &Weergave::cbKiesSchool, &cbKiesSchoolChange);

    // Qt emits doubleClicked only on a valid index, so a double click on empty space does nothing.
    connect(sgDatabase_, &QAbstractItemView::doubleClicked, this, [this] { muteren(); });
    // Two filters are needed because keys arrive at the view, while mouse events arrive at its
    // viewport.
    sgDatabase_->installEventFilter(this);
    sgDatabase_->viewport()->installEventFilter(this);
}

// The button's parent is the widget ouder_, because this is a plain QObject; werk is moved into
// the click handler, which passes it on with stap.
QPushButton* ScoretabelBediening::knop(const QString& naam, const QString& tekst, const QString& hint,
                                       const QString& stap, std::function<void()> werk) {
    auto* b = new QPushButton(tekst, ouder_);
    b->setObjectName(naam);
    b->setToolTip(hint);
    connect(b, &QPushButton::clicked, this, [this, stap, werk = std::move(werk)] { uitvoeren_(werk, stap); });
    return b;
}

void ScoretabelBediening::muteren() {
    uitvoeren_([this] { sgDatabaseDblClick(e_, dlg_, mutatie_, tonen_); },
               QStringLiteral("deelnemer muteren"));
}

bool ScoretabelBediening::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == sgDatabase_->viewport() && gebeurtenis->type() == QEvent::MouseButtonRelease) {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        // Other buttons are passed on, so the normal selection by a left click still works.
        if (muis->button() != Qt::RightButton) return false;
        // The right click chooses the row under the pointer, as it does in other desktop programs.
        const QModelIndex index = sgDatabase_->indexAt(muis->position().toPoint());
        // A click below the last row leaves the current row as it was, and the mutation applies to
        // that row.
        if (index.isValid()) sgDatabase_->setCurrentIndex(index);
        muteren();
        return true;
    }
    if (object == sgDatabase_ && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        // Modifiers are compared exactly, so Alt+Shift+Up is not treated as Alt+Up; KeypadModifier
        // lets the keypad's Enter count as a plain key.
        const bool alt = toets->modifiers() == Qt::AltModifier;
        const bool geen = toets->modifiers() == Qt::NoModifier || toets->modifiers() == Qt::KeypadModifier;
        int knopNr = -1;
        // These keys are consumed here, so the view's own F2 editing never starts on this table.
        if (geen &&
            (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter || toets->key() == Qt::Key_F2)) {
            muteren();
            return true;
        }
        if (geen && toets->key() == Qt::Key_Insert) knopNr = 0;
        if (alt && toets->key() == Qt::Key_Up) knopNr = 1;
        if (alt && toets->key() == Qt::Key_Down) knopNr = 2;
        if (knopNr >= 0) {
            // click() takes the same connection as a mouse click, with the same step name; "x" has
            // no key of its own.
            kolom_[knopNr]->click();
            return true;
        }
    }
    return false;
}

int ScoretabelBediening::plaatsen(const std::function<int(int)>& S) {
    for (int i = 0; i < kolom_.size(); ++i)
        kolom_[i]->setGeometry(S(10), S(36 + 32 * i), S(28), S(28));
    lZoek_->setGeometry(S(895), S(8), S(40), S(22));
    eZoek_->setGeometry(S(935), S(6), S(170), S(24));
    bControleren_->setGeometry(S(1120), S(5), S(110), S(26));
    bHernummeren_->setGeometry(S(1240), S(5), S(110), S(26));
    // The column ends at 10 + 28 = 38, so 44 leaves 6 px between the buttons and the table.
    return S(44);
}
