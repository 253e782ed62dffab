#pragma once

struct EventGegevens;

// What the main window's creation does to the Event: the default settings, the grid layouts and
// the score table laid out for them (the scale in e.SchermschaalX4 must be known already).
void EventAanmaken(EventGegevens& e);
