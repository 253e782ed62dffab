#pragma once

#include <QStringList>

struct EventGegevens;

// The two built-in manuals: the full manual of the FULL mode (mHelp) and the instructions of the
// LITE transfer panel (mUploadHelp). Each entry is one line; an entry may hold a line break.
QStringList HandleidingFull();
QStringList HandleidingLite();

// Fills both help texts of the view model, replacing what they held.
void VulHelp(EventGegevens& e);
