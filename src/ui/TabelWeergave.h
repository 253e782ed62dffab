#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QTableView>

class TabelModel;
class TekstTabel;

// A QTableView over a TekstTabel that follows the table's row heights (zero or less hides a row),
// column widths (-1 hides a column) and current cell. A column's width in the table is its least
// width: the view widens it until no heading and no cell text is cut. When a command moves the
// current cell (a search), the view selects it and scrolls it to the middle.
class TabelWeergave : public QTableView {
    Q_OBJECT
public:
    TabelWeergave(TekstTabel& tabel, QWidget* ouder = nullptr);

    TabelModel* model() const { return model_; }
    // Re-reads everything from the table.
    void verversen();
    // Writes a cell still being edited into the table, so a command sees what the user typed.
    void bewerkingVastleggen();
    // The size that shows every visible row and column without scroll bars.
    QSize passendeGrootte() const;
    // The width of all visible columns together.
    int kolommenBreedte() const;
    // The width that shows every visible column beside a vertical scroll bar (at least minimum).
    int breedteMetSchuifbalk(int minimum) const;

protected:
    void changeEvent(QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    // The width column k needs to show its heading and every visible cell uncut.
    int nodigeBreedte(int k);
    int tekstBreedte(const QString& tekst);
    void huidigeCelTonen();
    void centreren();

    TekstTabel& tabel_;
    TabelModel* model_;
    // Text widths in the current font; a full score table repeats the same short texts many times.
    QHash<QString, int> breedtes_;
    // The current cell as the view last showed it; the table's differs when a command moved it.
    int getoondeRij_ = -1;
    int getoondeKol_ = -1;
    QPersistentModelIndex teCentreren_;
};
