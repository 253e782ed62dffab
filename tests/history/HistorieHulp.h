#pragma once

#include "EventGegevens.h"

#include <QStringList>

// Everything an undo must bring back, as lines a test can compare: every cell and row height of
// every grid, the current cells, the Event file's lines and the filter lists.
QStringList VolledigeToestand(const EventGegevens& e);
