/*
 * Builds the LITE transfer panel, sends each user action on as a signal, and in verversen copies
 * the help text, folder text, file names and ticks from e_.weergave into the widgets. The panel
 * never writes weergave itself: a tick, a folder click or a button press only emits a signal, and
 * the next verversen shows the outcome. The bijwerken_ flag is set only while verversen writes the
 * list, so those writes are not sent back as user ticks. resizeEvent places every widget at fixed
 * positions scaled through e_.Schaal.
 */
#include "UploadPaneel.h"

#include "EventGegevens.h"
#include "Tekstregels.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

UploadPaneel::UploadPaneel(EventGegevens& e, QWidget* ouder)
    : QFrame(ouder), e_(e), mUploadHelp_(new QPlainTextEdit(this)),
      lUploadBestanden_(new QLabel(QStringLiteral("Kies bestand(en):"), this)),
      clbUploadBestanden_(new QListWidget(this)),
      lUploadBestandsmap_(new QLabel(QStringLiteral("Kies bestandsmap:"), this)),
      mUploadBestandsmap_(new QPlainTextEdit(this)),
      bDownloaden_(new QPushButton(QStringLiteral("Downloaden"), this)),
      bUploaden_(new QPushButton(QStringLiteral("Uploaden"), this)) {
    setObjectName(QStringLiteral("pUpload"));
    setAutoFillBackground(true);
    mUploadHelp_->setObjectName(QStringLiteral("mUploadHelp"));
    mUploadHelp_->setReadOnly(true);
    clbUploadBestanden_->setObjectName(QStringLiteral("clbUploadBestanden"));
    lUploadBestandsmap_->setObjectName(QStringLiteral("lUploadBestandsmap"));
    mUploadBestandsmap_->setObjectName(QStringLiteral("mUploadBestandsmap"));
    mUploadBestandsmap_->setReadOnly(true);
    bDownloaden_->setObjectName(QStringLiteral("bUploadDownloaden"));
    bUploaden_->setObjectName(QStringLiteral("bUploadUploaden"));

    // A click on the folder text or its label opens the folder choice.
    mUploadBestandsmap_->viewport()->installEventFilter(this);
    lUploadBestandsmap_->installEventFilter(this);
    connect(clbUploadBestanden_, &QListWidget::itemChanged, this, &UploadPaneel::vinkGewijzigd);
    connect(bDownloaden_, &QPushButton::clicked, this, &UploadPaneel::bUploadDownloadenClick);
    connect(bUploaden_, &QPushButton::clicked, this, &UploadPaneel::bUploadUploadenClick);
}

bool UploadPaneel::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Only the release counts, so one click emits one signal; returning true keeps the event from
    // going further.
    if (gebeurtenis->type() == QEvent::MouseButtonRelease &&
        (object == mUploadBestandsmap_->viewport() || object == lUploadBestandsmap_)) {
        emit mUploadBestandsmapClick();
        return true;
    }
    return QFrame::eventFilter(object, gebeurtenis);
}

void UploadPaneel::vinkGewijzigd(QListWidgetItem* item) {
    // setText and setCheckState in verversen also fire itemChanged; without this check each
    // refresh would report the shown ticks back as user choices.
    if (bijwerken_) return;
    emit clbUploadBestandenClickCheck(clbUploadBestanden_->row(item), item->checkState() == Qt::Checked);
}

void UploadPaneel::verversen() {
    const Weergave& w = e_.weergave;
    const QString tekst = Tekstregels(w.mUploadHelpRegels);
    if (mUploadHelp_->toPlainText() != tekst) mUploadHelp_->setPlainText(tekst);
    if (mUploadBestandsmap_->toPlainText() != w.mUploadBestandsmap)
        mUploadBestandsmap_->setPlainText(w.mUploadBestandsmap);

    bijwerken_ = true;
    // A different count rebuilds the list: 3 rows shown and 5 names in weergave clears all and
    // creates 5 items; an equal count reuses the items and overwrites text and tick.
    if (clbUploadBestanden_->count() != w.clbUploadBestanden.size()) clbUploadBestanden_->clear();
    for (int i = 0; i < w.clbUploadBestanden.size(); ++i) {
        QListWidgetItem* item = clbUploadBestanden_->item(i);
        if (!item) {
            item = new QListWidgetItem(clbUploadBestanden_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        }
        item->setText(w.clbUploadBestanden[i]);
        // A tick list shorter than the names leaves the rest unticked: 4 names and 2 ticks leave
        // rows 2 and 3 unticked.
        const bool vink = i < w.clbUploadAangevinkt.size() && w.clbUploadAangevinkt[i];
        item->setCheckState(vink ? Qt::Checked : Qt::Unchecked);
    }
    bijwerken_ = false;
}

void UploadPaneel::resizeEvent(QResizeEvent* gebeurtenis) {
    QFrame::resizeEvent(gebeurtenis);
    const int marge = e_.Schaal(10);
    mUploadHelp_->setGeometry(marge, marge, e_.Schaal(440), height() - 2 * marge);
    const int x = e_.Schaal(470);
    // The right column starts at 470 and reaches the right margin, but is never narrower than 200
    // scaled; with Schaal leaving sizes unchanged and a width of 1000, it is 1000 − 470 − 10 = 520
    // wide.
    const int breedte = qMax(e_.Schaal(200), width() - x - marge);
    lUploadBestanden_->setGeometry(x, marge, breedte, e_.Schaal(20));
    clbUploadBestanden_->setGeometry(x, e_.Schaal(35), breedte, e_.Schaal(440));
    lUploadBestandsmap_->setGeometry(x, e_.Schaal(490), breedte, e_.Schaal(20));
    mUploadBestandsmap_->setGeometry(x, e_.Schaal(515), breedte, e_.Schaal(60));
    bDownloaden_->setGeometry(x, e_.Schaal(595), e_.Schaal(120), e_.Schaal(30));
    // Uploaden is flush with the column's right edge, Downloaden with its left.
    bUploaden_->setGeometry(x + breedte - e_.Schaal(120), e_.Schaal(595), e_.Schaal(120), e_.Schaal(30));
}
