// SIGHTINGS_WINDOW: a warrior's sightings side by side, opened from the record window's
// "Sightings..." (show_sightings) and by Enter or a double click on a row of the listing's
// table. The records are sightings.h's.
#pragma once

#include <string>

// Reads the sightings of the warrior of this arena and ID from tqd.dat and shows them in a
// fresh SIGHTINGS_WINDOW; `name` is the warrior as the window that opens it shows him.
void open_sightings(const std::string& name, const std::string& arena, const std::string& id);
