#pragma once

#include <QString>
#include <QStringList>

// The data behind a drop-down list: its entries and which one is selected (-1 = none).
struct Keuzelijst {
    QStringList Items;
    int ItemIndex = -1;
    int DropDownCount = 8;

    QString Tekst() const { return ItemIndex >= 0 && ItemIndex < Items.size() ? Items[ItemIndex] : QString(); }
    void wis() {
        Items.clear();
        ItemIndex = -1;
    }
};
