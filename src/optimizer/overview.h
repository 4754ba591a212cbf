// The overview: a plain-language portrait of a warrior built from his seven stats, his
// skill totals and the game tables (formulas and quickness grid), one predicate a line.
//
// Plain functions of values; set_overview (optimize_window.h) puts the text on screen.
#pragma once

#include <cstddef>
#include <string>

#include "optimizer/optimizer_state.h"

// The most the overview field holds.
inline constexpr std::size_t overview_capacity = 2048;

// The wit grade 1 (WT 21 or more) to 5 (WT 12 or less) that picks a sentence's wording.
int wit_grade(int wt);

// The whole overview for these stats and their skill totals.
std::string overview_text(const stat_values& stats, const skill_values& totals);

// Appends the skill sentences, at most one for each of INIT, RIP, ATT, PAR and DEF in
// that order, chosen by 5 times the skill's total and worded by the wit grade of WT.
void add_skill_sentences(std::string& text, int wt, const skill_values& totals);
