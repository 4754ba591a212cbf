// The personal screen's derived figures over small tables built in the test.
#include <gtest/gtest.h>

#include "tables/lookups.h"
#include "warrior/personal_figures.h"

namespace {

// ST adds 1 to ATT per column up to its value, SZ adds its own value to DEF, WT adds 1
// to INIT per column; the Basher row adds 20 to ATT and -5 to DEF; row 10 adds nothing.
void fill_small_tables() {
    // A reference, so the writes reach the shared tables that the derivation reads.
    auto& t = game_tables.stat_skill_tables;
    for (int c = 0; c < stat_columns; ++c) {
        // The columns from 0 up to the value are summed, so ST 10 adds eleven ones: 11 points of
        // ATT.
        t[stat_st][skill_att][c] = 1;
        // Here the one column at the value is taken, not a sum: SZ 10 adds 10 to DEF, and SZ 14
        // adds 14.
        t[stat_sz][skill_def][c] = c;
        t[stat_wt][skill_init][c] = 1;
        for (int s = 0; s < skill_count; ++s)
            t[stat_cn][s][c] = 100; // CN has no modifiers: nothing may read its table
    }
    // The style's base is added as it stands, after the points have been multiplied by 5: ATT 11 *
    // 5 + 20 = 75, and DEF 10 * 5 - 5 = 45.
    game_tables.style_skill_table[1][skill_att].base = 20;
    game_tables.style_skill_table[1][skill_def].base = -5;
}

using seven = std::array<const char*, 7>;
using six = std::array<const char*, 6>;

// One record's inputs and the figures expected from them. The inputs are texts, as the record
// holds them, so a case can also leave a value blank or give one that is no number.
struct figure_case {
    const char* what;
    seven base;    // ST CN SZ WT WL SP DF
    // The gain is the sum of current minus base over the stats other than SZ. A raised SZ changes
    // DEF but leaves the attribute rate alone.
    seven current; // ST CN SZ WT WL SP DF
    // The attribute rate divides the gain by stat plus half of tstat: with 4 and 4, a gain of 6 is
    // 6 / (4 + 2), or 100%.
    const char* stat;
    const char* tstat;
    six skills; // ATT DEC DEF INIT PAR RIP
    // The skill rate divides the skill total by ski plus half of tskill: a total of 3 with 1 and 4
    // is 3 / (1 + 2), or 1.00.
    const char* ski;
    const char* tskill;
    const char* style;
    // Expected: P_CHASTR, P_LEASTR, P_TOTALSTR, ATT_SKI ... RIP_SKI
    const char* attribute_rate;
    // Two decimals and no cap, so 6 / 2 shows as 3.00. The division is in single precision, where
    // 1 / 200 falls just under 0.005 and shows as 0.00; in double precision it would round up to
    // 0.01.
    const char* skill_rate;
    const char* skill_total;
    // Each is the table points plus the skill, times 5, plus the style's base: ATT with ST 10 and
    // skill 3 is (11 + 3) * 5 = 70. An ST of 26 drops the points of SZ and WT as well as its own,
    // so skill 2 alone gives 10.
    six effective;
};

// The usual starting point: used as both base and current stats, it makes the gain 0.
constexpr seven tens = {"10", "10", "10", "10", "10", "10", "10"};
// Blank texts rather than zeros: with these the skill total is blank too, not 0.
constexpr six no_skills = {"", "", "", "", "", ""};
// With tens: ATT 11 from ST, DEF 10 from SZ, INIT 11 from WT, each worth 5.
constexpr six effective_of_tens = {"55", "0", "50", "55", "0", "0"};

// A case a row of lines: its name; the base and current stats; stat, tstat, the skills,
// ski, tskill and style; the expected figures.
const figure_case cases[] = {
    // clang-format off
    {"no gain whatever the counts",
     tens,                                      tens,
     "4",   "4", no_skills,                      "",    "",  "",
     "  0%",  "0.00",  "",   effective_of_tens},
    {"gain 6 over 4 + 4/2 is 100%",
     tens,                                      {"12", "11", "10", "11", "11", "10", "11"},
     "4",   "4", no_skills,                      "",    "",  "",
     "100%",  "0.00",  "",   {"65", "0", "50", "60", "0", "0"}},
    {"gain 9 over 6 is capped at 100%",
     tens,                                      {"13", "12", "10", "12", "11", "11", "10"},
     "4",   "4", no_skills,                      "",    "",  "",
     "100%",  "0.00",  "",   {"70", "0", "50", "65", "0", "0"}},
    {"gain 3 with no trainings is 0%",
     tens,                                      {"11", "11", "10", "11", "10", "10", "10"},
     "0",   "0", no_skills,                      "",    "",  "",
     "  0%",  "0.00",  "",   {"60", "0", "50", "60", "0", "0"}},
    {"a loss has no lower cap",
     tens,                                      {"9", "9", "10", "9", "10", "10", "10"},
     "6",   "",  no_skills,                      "",    "",  "",
     "-50%",  "0.00",  "",   {"50", "0", "50", "50", "0", "0"}},
    {"one point in eight rounds half to even",
     tens,                                      {"11", "10", "10", "10", "10", "10", "10"},
     "8",   "",  no_skills,                      "",    "",  "",
     " 12%",  "0.00",  "",   {"60", "0", "50", "55", "0", "0"}},
    {"a raised SZ is no gain but feeds DEF",
     tens,                                      {"10", "10", "14", "10", "10", "10", "10"},
     "4",   "",  no_skills,                      "",    "",  "",
     "  0%",  "0.00",  "",   {"55", "0", "70", "55", "0", "0"}},
    {"skill points 6 over 8",
     tens,                                      tens,
     "",    "",  {"3", "2", "0", "1", "0", "0"}, "8",   "0", "",
     "  0%",  "0.75",  "6",  {"70", "10", "50", "60", "0", "0"}},
    {"skill rate has no cap",
     tens,                                      tens,
     "",    "",  {"1", "1", "1", "1", "1", "1"}, "2",   "",  "",
     "  0%",  "3.00",  "6",  {"60", "5", "55", "60", "5", "5"}},
    {"tskill counts half",
     tens,                                      tens,
     "",    "",  {"3", "", "", "", "", ""},      "1",   "4", "",
     "  0%",  "1.00",  "3",  {"70", "0", "50", "55", "0", "0"}},
    {"single precision: 1 over 200 is 0.00",
     tens,                                      tens,
     "",    "",  {"1", "", "", "", "", ""},      "200", "",  "",
     "  0%",  "0.00",  "1",  {"60", "0", "50", "55", "0", "0"}},
    {"ST 26 refuses the modifiers",
     tens,                                      {"26", "10", "10", "10", "10", "10", "10"},
     "",    "",  {"2", "", "", "", "", ""},      "",    "",  "",
     "  0%",  "0.00",  "2",  {"10", "0", "0", "0", "0", "0"}},
    {"CN 26 does not",
     tens,                                      {"10", "26", "10", "10", "10", "10", "10"},
     "",    "",  no_skills,                      "",    "",  "",
     "  0%",  "0.00",  "",   effective_of_tens},
    {"empty current values count 0",
     tens,                                      {"", "", "", "", "", "", ""},
     "10",  "",  no_skills,                      "",    "",  "",
     "-600%", "0.00",  "",   {"5", "0", "0", "5", "0", "0"}},
    {"style code BA",
     tens,                                      tens,
     "",    "",  no_skills,                      "",    "",  "BA",
     "  0%",  "0.00",  "",   {"75", "0", "45", "55", "0", "0"}},
    {"style name Basher",
     tens,                                      tens,
     "",    "",  no_skills,                      "",    "",  "Basher",
     "  0%",  "0.00",  "",   {"75", "0", "45", "55", "0", "0"}},
    {"unknown style adds nothing",
     tens,                                      tens,
     "",    "",  no_skills,                      "",    "",  "Brawler",
     "  0%",  "0.00",  "",   effective_of_tens},
    {"texts that are no numbers count 0",
     {"x", "10", "10", "10", "10", "10", "10"}, {"1x", "10", "10", "10", "10", "10", "10"},
     "abc", "",  {"-1", "", "", "", "", ""},     "1",   "",  "",
     "  0%",  "-1.00", "-1", {"5", "0", "50", "55", "0", "0"}},
    // clang-format on
};

} // namespace

TEST(personal_figures, rates_total_and_effective_levels) {
    // Must come before the first derivation, which takes its modifiers from the shared tables and
    // is handed nothing but the record.
    fill_small_tables();
    for (const figure_case& c : cases) {
        // The cases share the checks below, so the name is what tells a reader which of them
        // failed.
        SCOPED_TRACE(c.what);
        // A new record for each case, so that no text of the case before can leak into its
        // figures.
        warrior_detail detail = new_warrior_detail();
        for (int i = 0; i < 7; ++i) {
            // Copied by position: the order inside a case's braces has to be the record's own, ST
            // first and DF last.
            detail.base_stats[i] = c.base[i];
            detail.current_stats[i] = c.current[i];
        }
        for (int i = 0; i < 6; ++i)
            detail.skills[i] = c.skills[i];
        detail.stat = c.stat;
        detail.tstat = c.tstat;
        detail.ski = c.ski;
        detail.tskill = c.tskill;
        detail.style = c.style;
        const personal_figures figures = derive_personal_figures(detail);
        EXPECT_EQ(figures.attribute_rate, c.attribute_rate);
        EXPECT_EQ(figures.skill_rate, c.skill_rate);
        EXPECT_EQ(figures.skill_total, c.skill_total);
        // The loop's index goes into the message because the compared texts alone don't tell which
        // skill is wrong.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(figures.effective[i], c.effective[i]) << "skill " << i;
    }
}
