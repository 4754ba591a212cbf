// The game tables: the dueling game's rules read from stats.dat, formulas.dat,
// quicknes.dat and stylesk.dat at start-up, read-only afterwards.
//
// This header holds the tables and their loader; the lookups made in them are in
// lookups.h.
#pragma once

#include <array>
#include <vector>

#include "base/result.h"

inline constexpr int stat_count = 7;    // ST CN SZ WT WL SP DF
inline constexpr int skill_count = 6;   // ATT DEC DEF INIT PAR RIP
inline constexpr int stat_columns = 30; // stat values 0 to 29
inline constexpr int style_rows = 11;   // style index 0 to 9, and 10 for no style
inline constexpr int band_count = 9;    // bands 1 to 9 of a formula
inline constexpr int quickness_size = 21;

enum stat_code { stat_st = 0, stat_cn, stat_sz, stat_wt, stat_wl, stat_sp, stat_df };
enum skill_code { skill_att = 0, skill_dec, skill_def, skill_init, skill_par, skill_rip };
enum formula_code {
    formula_damage = 0,
    formula_encumbrance,
    formula_endurance,
    formula_constitution
};

// Modifiers a stat gives each skill at each stat value: [skill][value].
using stat_skill_table = std::array<std::array<int, stat_columns>, skill_count>;

struct formula_band {
    int lo = 0;
    int hi = 0; // a band whose hi is 0 counts as absent

    bool operator==(const formula_band&) const = default;
};

struct formula {
    // Coefficients in the order ST, CN, SZ, WL (WT has none).
    std::array<int, 4> coefficients{};
    // Bands 1 to 9 at indices 0 to 8.
    std::array<formula_band, band_count> bands{};

    bool operator==(const formula&) const = default;
};

struct style_skill {
    int range_low = 0;
    int range_high = 0;
    int base = 0;

    bool operator==(const style_skill&) const = default;
};

struct game_table_set {
    // One table per stat; CN has none (its entry is never read) and stays zero.
    std::array<stat_skill_table, stat_count> stat_skill_tables{};
    std::array<formula, 4> formulas{};
    // [row][column]; only rows and columns 3 to 20 are ever filled.
    std::array<std::array<char, quickness_size>, quickness_size> quickness_table{};
    // [style index][skill].
    std::array<std::array<style_skill, skill_count>, style_rows> style_skill_table{};
    // Where stats.dat's value rows go before its first section word; nothing reads it.
    stat_skill_table scratch_table{};

    bool operator==(const game_table_set&) const = default;
};

// The game tables, loaded once by init_stat_link.
extern game_table_set game_tables;

// Clears the tables and reads the four table files of the working directory in the
// order stats.dat, formulas.dat, quicknes.dat, stylesk.dat. A file that cannot be opened
// leaves its tables zero and gives a failure with code 1; the others are still read.
// Returns the failures in that order, none when every file was read.
[[nodiscard]] std::vector<failure> init_stat_link();

// Puts every table back to zero (for the tests).
void reset_game_tables();
