// The nine figures the personal screen derives from a warrior's record and the game
// tables: the rate of attribute gain, the rate of skill gain, the total of skill points
// and the effective level in each skill, each already formatted for its field.
//
// Nothing here touches a window; personal_screen.cpp writes the figures into theirs.
#pragma once

#include <array>
#include <string>

#include "tables/game_tables.h"
#include "warrior/warrior_detail.h"

struct personal_figures {
    std::string attribute_rate;                     // P_CHASTR, "%3.0f%%"
    std::string skill_rate;                         // P_LEASTR, "%3.2f"
    std::string skill_total;                        // P_TOTALSTR, "%d" or empty for 0
    std::array<std::string, skill_count> effective; // ATT_SKI to RIP_SKI, "%d"
};

// Reads the record's numbers as "%d" reads them (no number counts as 0) and looks them
// up in game_tables through skill_modifiers and style_index.
personal_figures derive_personal_figures(const warrior_detail& detail);
