/*
 * Shows a view-model list in a combo box, refilling its entries only when they differ from those
 * shown. It also sets the selection and shows at least 8 entries when dropped down.
 */
#include "Keuzelijstweergave.h"

#include "Keuzelijst.h"

#include <QComboBox>
#include <algorithm>

void ToonKeuzelijst(QComboBox* cb, const Keuzelijst& lijst) {
    QStringList getoond;
    for (int i = 0; i < cb->count(); ++i)
        getoond << cb->itemText(i);
    if (getoond != lijst.Items) {
        cb->clear();
        cb->addItems(lijst.Items);
    }
    cb->setCurrentIndex(lijst.ItemIndex);
    cb->setMaxVisibleItems(std::max(lijst.DropDownCount, 8));
}
