#pragma once

#include <QTableView>

class TabelModel;
class TekstTabel;

// A QTableView over a TekstTabel that follows the table's row heights (zero or less hides a row),
// column widths (-1 hides a column) and current row.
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

private:
    TekstTabel& tabel_;
    TabelModel* model_;
};
