#pragma once

class QComboBox;
struct Keuzelijst;

// Shows a list of the view model in a combo box: its entries (only rebuilt when they changed), its
// selection (none shows the placeholder text) and how many entries drop down.
void ToonKeuzelijst(QComboBox* cb, const Keuzelijst& lijst);
