// The overview text over small formula and quickness tables: whole texts against the
// golden cases of fixtures/overview_cases.txt, and each threshold's two sides.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "optimizer/overview.h"
#include "support/fixtures.h"

namespace {

// Fills the first bands.size() bands of one formula; later ones keep what they held, and the list
// must not be longer than the formula's own array. The coefficients go in the order ST, CN, SZ,
// WL.
void set_formula(formula_code code, std::array<int, 4> coefficients,
                 std::vector<formula_band> bands) {
    formula& f = game_tables.formulas[code];
    f.coefficients = coefficients;
    for (std::size_t k = 0; k < bands.size(); ++k)
        f.bands[k] = bands[k];
}

// Endurance ST + 2 CN + WL, with band 4 inside band 3 and band 6 overlapping band 5;
// constitution CN + SZ + WL, with band 4 absent; encumbrance ST + CN; damage 2 ST + SZ,
// with a gap at 31 and 32. Every cell of the quickness grid holds g but a few.
void set_overview_tables() {
    set_formula(formula_endurance, {1, 2, 0, 1},
                {{0, 20}, {21, 30}, {31, 40}, {30, 35}, {41, 60}, {55, 70}, {71, 99}});
    set_formula(formula_constitution, {0, 1, 1, 1},
                {{0, 15}, {16, 25}, {26, 35}, {0, 0}, {36, 45}, {46, 1}});
    set_formula(formula_encumbrance, {1, 1, 0, 0},
                {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}});
    // ST 10 and SZ 11 reach the gap: 20 + 11 = 31 lies above the second band, which ends at 30,
    // and below the third, which starts at 33.
    set_formula(
        formula_damage, {2, 0, 1, 0},
        {{0, 20}, {21, 30}, {33, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 80}, {81, 90}, {91, 100}});
    // The row is the RIP total and the column the INIT total, both from 3 to 20. The loops fill
    // every cell, so the special cells must be set after them.
    auto& grid = game_tables.quickness_table;
    for (int r = 3; r <= 20; ++r)
        for (int c = 3; c <= 20; ++c)
            grid[r][c] = 'g';
    grid[10][12] = 'k';
    grid[13][13] = 'U';
    grid[3][3] = 'd';
    grid[12][13] = 'I';
}

struct golden_case {
    std::string header;
    stat_values stats{};
    skill_values totals{};
    std::string text;
};

// A case begins at a line starting with "## ": after its first colon come seven stats, a slash and
// six totals. Every line up to the next header, blank ones too, is its expected text; lines before
// the first header are skipped.
std::vector<golden_case> read_golden_cases(const std::string& path) {
    std::istringstream in(read_file(path));
    std::vector<golden_case> cases;
    std::string line;
    while (std::getline(in, line)) {
        // A fixture saved with CR LF ends must still match, as the overview text has plain line
        // feeds.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("## ", 0) == 0) {
            golden_case c;
            c.header = line;
            std::istringstream values(line.substr(line.find(':') + 1));
            std::string slash;
            for (int& v : c.stats)
                values >> v;
            // The slash needs a space after it: this takes everything up to the next white space,
            // so in "/3" the first total would be lost.
            values >> slash;
            for (int& v : c.totals)
                values >> v;
            cases.push_back(c);
        } else if (!cases.empty()) {
            cases.back().text += line + "\n";
        }
    }
    return cases;
}

// Shows a text with its line feeds as \n, one line each, for a readable failure.
std::string visible(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n\n") : std::string(1, c);
    return out;
}

TEST(overview_text, golden_cases) {
    set_overview_tables();
    const auto cases = read_golden_cases(fixture_path("optimizer/fixtures/overview_cases.txt"));
    // With no cases the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(cases.empty());
    std::string all_actual;
    bool differs = false;
    for (const golden_case& c : cases) {
        const std::string actual = overview_text(c.stats, c.totals);
        // Gathers every case, matching or not, in the fixture's own form, so that the file written
        // below holds the full set.
        all_actual += c.header + "\n" + actual;
        if (actual != c.text) {
            differs = true;
            ADD_FAILURE() << c.header << "\n--- expected\n"
                          << visible(c.text) << "--- found\n"
                          << visible(actual);
        }
    }
    if (differs) {
        const std::string path = std::string(TQ_BINARY_DIR) + "/overview_cases.actual.txt";
        // Binary mode keeps the line feeds as they are on every platform. The stream is a
        // temporary, so the file is closed before the message names it.
        std::ofstream(path, std::ios::binary) << all_actual;
        ADD_FAILURE() << "all cases as found are in " << path
                      << "; diff it against the fixture (header comment aside)";
    }
}

// Stats and totals under every threshold: WT 0 (very stupid), endurance 0, no skill
// sentence, the quickness letter a, clumsy.
const std::string stupid_slow_clumsy = "is VERY STUPID\n\nis VERY SLOW\n\nis CLUMSY\n\n";

TEST(overview_text, wit_sentence_on_both_sides_of_each_threshold) {
    set_overview_tables();
    const std::pair<int, const char*> cases[] = {
        {3, "is VERY STUPID\n"},
        {4, "is STUPID\n"},
        {5, "is STUPID\n"},
        {6, "is NOT very BRIGHT\n"},
        {7, "is NOT very BRIGHT\n"},
        {8, ""},
        {12, ""},
        {13, "is BRIGHT\n"},
        {14, "is BRIGHT\n"},
        {15, "is INTELLIGENT\n"},
        {16, "is INTELLIGENT\n"},
        {17, "is VERY INTELLIGENT\n"},
        {20, "is VERY INTELLIGENT\n"},
        {21, "is a GENIUS!\n"},
        {-5, "is VERY STUPID\n"},
    };
    for (const auto& [wt, sentence] : cases) {
        // WT is the fourth stat. The totals are all 0, below the grid, which makes "is VERY SLOW"
        // the next block; cutting there leaves the wit block alone. A WT without a sentence still
        // leaves its blank line, so 8 gives a single line feed.
        const std::string text = overview_text({0, 0, 0, wt, 0, 0, 0}, {});
        EXPECT_EQ(text.substr(0, text.find("is VERY SLOW")), std::string(sentence) + "\n")
            << "WT " << wt;
    }
}

TEST(overview_text, quickness_sentence_for_each_letter) {
    set_overview_tables();
    const std::pair<char, const char*> cases[] = {
        {'a', "is VERY SLOW\n"},
        {'b', "is VERY SLOW and INACTIVE\n"},
        {'c', "is VERY INACTIVE\n"},
        {'d', "is SLOW\n"},
        {'e', "is SLOW and INACTIVE\n"},
        {'f', "is INACTIVE\n"},
        {'g', ""},
        {'h', "is QUICK\n"},
        {'i', "is QUICK and ACTIVE\n"},
        {'j', "is ACTIVE\n"},
        {'k', "is VERY QUICK\n"},
        {'l', "is VERY QUICK and ACTIVE\n"},
        {'m', "is VERY ACTIVE\n"},
        {'n', "is EXTREMELY QUICK\n"},
        {'o', "is EXTREMELY QUICK and ACTIVE\n"},
        {'p', "is EXTREMELY ACTIVE\n"},
        {'q', "is INCREDIBLY QUICK\n"},
        {'r', "is INCREDIBLY QUICK and ACTIVE\n"},
        {'s', "is INCREDIBLY ACTIVE\n"},
        {'t', "is SENSATIONALLY QUICK\n"},
        {'u', "is SENSATIONALLY QUICK and ACTIVE\n"},
        {'v', "is SENSATIONALLY ACTIVE\n"},
        {'V', "is SENSATIONALLY ACTIVE\n"},
        {'w', ""},
        {'*', ""},
        {'\0', ""},
    };
    const std::string head = "is VERY STUPID\n\n";
    for (const auto& [letter, sentence] : cases) {
        game_tables.quickness_table[4][5] = letter; // RIP total 4, INIT total 5
        const std::string text = overview_text({}, {0, 0, 0, 5, 0, 4});
        // SP and DF are 0, so "is CLUMSY" begins the next block. Letters without a sentence, g
        // among them, still leave a blank line.
        EXPECT_EQ(text.substr(0, text.find("is CLUMSY")), head + sentence + "\n")
            << "letter " << letter;
    }
    // Out of the grid: below 3 is a (the low test first), above 20 is u.
    const std::pair<skill_values, const char*> outside[] = {
        {{0, 0, 0, 25, 0, 2}, "is VERY SLOW\n"},
        {{0, 0, 0, 3, 0, 21}, "is SENSATIONALLY QUICK and ACTIVE\n"},
    };
    for (const auto& [totals, sentence] : outside) {
        const std::string text = overview_text({}, totals);
        // The line feed before the sentence and "is CLUMSY" after it pin it as a whole block in
        // its place. In the first row INIT 25 is above the grid and RIP 2 below it: the low side
        // wins.
        EXPECT_NE(text.find(std::string("\n") + sentence + "\nis CLUMSY"), std::string::npos)
            << sentence;
    }
}

TEST(overview_text, coordination_on_both_sides_of_each_threshold) {
    set_overview_tables();
    // The sentences carry their blank line here, because a sum from 21 to 27 writes nothing at
    // all, while the wit and quickness blocks keep their blank line even without a sentence.
    const std::pair<int, const char*> cases[] = {
        {16, "is CLUMSY\n\n"},
        {17, "is SLIGHTLY UNCOORDINATED\n\n"},
        {20, "is SLIGHTLY UNCOORDINATED\n\n"},
        {21, ""},
        {27, ""},
        {28, "is HIGHLY COORDINATED\n\n"},
        {31, "is HIGHLY COORDINATED\n\n"},
        {32, "is VERY HIGHLY COORDINATED\n\n"},
        {39, "is VERY HIGHLY COORDINATED\n\n"},
        {40, "is a MARVEL of FIGHTING COORDINATION\n\n"},
    };
    const std::string head = "is VERY STUPID\n\nis VERY SLOW\n\n";
    for (const auto& [coordination, sentence] : cases) {
        // DF stays at 10 and SP makes up the rest, since the sum is what is tested: 16 is 6 + 10,
        // and 28 is 18 + 10.
        const std::string text = overview_text({0, 0, 0, 0, 0, coordination - 10, 10}, {});
        EXPECT_EQ(text.substr(0, text.find("has VERY LITTLE")), head + sentence)
            << "SP + DF " << coordination;
    }
}

// Each skill has two rows picked by its total: INIT 10 to 12 is the lower, 13 and up the higher,
// and under 10 writes nothing. The rows start at 10 and 13 for RIP, 7 and 10 for ATT, 6 and 10 for
// PAR, 2 and 7 for DEF. WT picks the column in the steps of wit_grade: 17 is grade 2, 16 is grade
// 3.
TEST(add_skill_sentences, rows_by_skill_value_and_columns_by_wit) {
    struct {
        int skill;
        int total;
        int wt;
        const char* sentence;
    } cases[] = {
        {skill_init, 9, 21, ""},
        {skill_init, 10, 21, "   never wastes a moment or is indecisive\n"},
        {skill_init, 12, 20, "   seldom hesitates, moves instantly if given an oppurtunity\n"},
        {skill_init, 13, 17, "   nothing short of a genius at keeping his foes at swords point\n"},
        {skill_init, 13, 16,
         "   nothing short of a genius at keeping his foes off balance and in trouble\n"},
        {skill_init, 12, 15, "   with a very agressive and clever fighting style\n"},
        {skill_init, 13, 14, "   has learned very well how to keep his foe in trouble\n"},
        {skill_init, 13, 12, "   has learned how to keep his foe in trouble\n"},
        {skill_rip, 9, 13, ""},
        {skill_rip, 10, 21, "   is an extremely crafty fighter\n"},
        {skill_rip, 13, 20, "   is a very crafty fighter\n"},
        {skill_rip, 13, 15, "   makes the most of his enemy's mistakes\n"},
        {skill_rip, 13, 13, "   makes good dueling decisions\n"},
        {skill_rip, 12, 16, "   does a lot of little things well\n"},
        {skill_att, 6, 21, ""},
        {skill_att, 7, 21, "   is always thinking of feints and ploys to be used in attacks\n"},
        {skill_att, 9, 15, "   has an unusual fighting style that confuses many opponents\n"},
        {skill_att, 10, 17,
         "   uses an unusual fighting style, deadly to slower, less active foes\n"},
        {skill_att, 10, 16, "   makes very clever attacks\n"},
        {skill_att, 10, 14, "   landing blows on vital areas\n"},
        {skill_att, 10, 12, "   he lands blows on less protected areas\n"},
        {skill_par, 5, 21, ""},
        {skill_par, 6, 21, "   seldom makes a mistake\n"},
        {skill_par, 9, 16, "   rarely makes mistakes\n"},
        {skill_par, 10, 20, "   seldom makes mistakes\n"},
        {skill_par, 10, 15, "   parrys very intelligently\n"},
        {skill_par, 10, 13, "   is gifted at parrying\n"},
        {skill_def, 1, 21, ""},
        {skill_def, 2, 21, "   is always where he should be\n"},
        {skill_def, 6, 17, "   avoids blows well\n"},
        {skill_def, 7, 16, "   is always thinking ahead\n"},
        {skill_def, 7, 14, "   is gifted at avoiding blows\n"},
        {skill_def, 7, 12, "   is gifted at avoiding a blow\n"},
        {skill_def, -7, 12, ""},
    };
    for (const auto& c : cases) {
        // The other totals stay 0, below the first row of every skill, so that only the skill
        // under test can write.
        skill_values totals{};
        totals[c.skill] = c.total;
        std::string text = "before\n";
        add_skill_sentences(text, c.wt, totals);
        EXPECT_EQ(text, std::string("before\n") + c.sentence)
            << "skill " << c.skill << " total " << c.total << " WT " << c.wt;
    }
    // The blocks come in the order INIT, RIP, ATT, PAR, DEF.
    std::string text;
    // In array order these are ATT 10, DEC 0, DEF 7, INIT 13, PAR 10 and RIP 13, each but DEC at
    // the start of its higher row. The sentences therefore show an order that is not the array's.
    add_skill_sentences(text, 12, {10, 0, 7, 13, 10, 13});
    EXPECT_EQ(text, "   has learned how to keep his foe in trouble\n"
                    "   makes good dueling decisions\n"
                    "   he lands blows on less protected areas\n"
                    "   is gifted at parrying\n"
                    "   is gifted at avoiding a blow\n");
}

// DEF picks the first line, and DEF with PAR the second, which may be missing. The first line
// changes between DEF totals 3 and 4, 6 and 7, 9 and 10, that is between skill values 15 and 20,
// 30 and 35, 45 and 50.
TEST(overview_text, footwork_sentences_from_def_and_par) {
    set_overview_tables();
    struct {
        int def;
        int par; // totals: the skill values are 5 times these
        const char* sentences;
    } cases[] = {
        {10, 10,
         "is INCREDIBLY QUICK and ELUSIVE on his feet\n"
         "   making even dangerous opponents look harmless\n"},
        {10, 9, "is INCREDIBLY QUICK and ELUSIVE on his feet\n"},
        {10, 3,
         "is INCREDIBLY QUICK and ELUSIVE on his feet\n"
         "   relying on his speed to stay out of danger\n"},
        {7, 3, "is VERY QUICK on his feet\n   avoiding rather than trading blows\n"},
        {9, 4, "is VERY QUICK on his feet\n"},
        {4, 10, "is QUICK on his feet\n   and is well able to protect himself\n"},
        {6, 3, "is QUICK on his feet\n   avoiding blows rather than parrying them\n"},
        {3, 10, "is SLOW on his feet\n"},
        {3, 3, "is SLOW on his feet\n   with a marked inability to avoid or parry a blow\n"},
    };
    for (const auto& c : cases) {
        const std::string text = overview_text({}, {0, 0, c.def, 0, c.par, 0});
        // Only the end is compared, as DEF and PAR also bring skill sentences earlier in the text.
        // The block before and the damage sentence after enclose the footwork, so an extra line
        // would fail. With ST and SZ 0 the damage is 0, in its first band.
        const std::string tail =
            std::string("weapons\n\n") + c.sentences + "\ndoes LITTLE DAMAGE\n";
        EXPECT_TRUE(text.ends_with(tail)) << "DEF " << c.def << " PAR " << c.par << "\n--- found\n"
                                          << visible(text);
    }
}

TEST(wit_grade, five_grades) {
    // Grade 1 is the brightest. Everything from 12 down, negative values too, is grade 5, so the
    // finer steps of the wit sentence below 13 do not show here.
    const std::pair<int, int> cases[] = {{30, 1}, {21, 1}, {20, 2}, {17, 2}, {16, 3},
                                         {15, 3}, {14, 4}, {13, 4}, {12, 5}, {-3, 5}};
    for (const auto& [wt, grade] : cases)
        EXPECT_EQ(wit_grade(wt), grade) << "WT " << wt;
}

} // namespace
