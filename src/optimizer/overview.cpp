// The overview text: wit, skills, endurance use, quickness, coordination, the formula
// bands of endurance, constitution and encumbrance, footwork and damage, in that order.
#include "optimizer/overview.h"

#include <climits>

#include "base/text_io.h"
#include "base/wrapping.h"

namespace {

using grade_words = std::array<const char*, 5>; // by wit grade 1 to 5

// A skill block: the upper row from one skill value on, the lower row from another.
struct skill_block {
    int skill;
    int upper_from;
    grade_words upper;
    int lower_from;
    grade_words lower;
};

const skill_block skill_blocks[] = {
    {skill_init,
     65,
     {"   brilliant at keeping his foes off balance\n",
      "   nothing short of a genius at keeping his foes at swords point\n",
      "   nothing short of a genius at keeping his foes off balance and in trouble\n",
      "   has learned very well how to keep his foe in trouble\n",
      "   has learned how to keep his foe in trouble\n"},
     50,
     // "oppurtunity" and "agressive" are spelled as players' overviews always showed
     // them, and kept on purpose.
     {"   never wastes a moment or is indecisive\n",
      "   seldom hesitates, moves instantly if given an oppurtunity\n",
      "   with a very agressive and clever fighting style\n",
      "   has learned how to be a decisive and quick fighter\n",
      "   has learned how to be decisive and quick\n"}},
    {skill_rip,
     65,
     {"   is always alert for any clue to a foe's weakness\n", "   is a very crafty fighter\n",
      "   makes the most of his enemy's mistakes\n", "   makes good dueling decisions\n",
      "   makes good dueling decisions\n"},
     50,
     {"   is an extremely crafty fighter\n", "   does a lot of little things well\n",
      "   does a lot of little things well\n", "   cleverly controls his foes' actions\n",
      "   cleverly controls his foe's actions\n"}},
    {skill_att,
     50,
     {"   knows every weak and sensitive location to be struck on the human body\n",
      "   uses an unusual fighting style, deadly to slower, less active foes\n",
      "   makes very clever attacks\n", "   landing blows on vital areas\n",
      "   he lands blows on less protected areas\n"},
     35,
     {"   is always thinking of feints and ploys to be used in attacks\n",
      "   has a very clever fighting style\n",
      "   has an unusual fighting style that confuses many opponents\n",
      "   makes clever attacks\n", "   makes clever attacks\n"}},
    {skill_par,
     50,
     {"   has made parrying an art form\n", "   seldom makes mistakes\n",
      "   parrys very intelligently\n", "   is gifted at parrying\n", "   is gifted at parrying\n"},
     30,
     {"   seldom makes a mistake\n", "   has learned the finer points of parrying\n",
      "   rarely makes mistakes\n", "   parrys intelligently\n", "   parrys intelligently\n"}},
    {skill_def,
     35,
     {"   he's always thinking a few steps ahead of his foes\n",
      "   has turned avoiding blows into an art form\n", "   is always thinking ahead\n",
      "   is gifted at avoiding blows\n", "   is gifted at avoiding a blow\n"},
     10,
     {"   is always where he should be\n", "   avoids blows well\n", "   avoids blows well\n",
      "   makes few mistakes\n", "   makes few mistakes\n"}},
};

const grade_words endurance_use_a = {
    "   will not over-extend himself\n", "   has the wisdom to wait out his foes\n",
    "   he plans out every move he makes, seldom wasting any effort\n",
    "   conserves his endurance past what one might normally expect\n",
    "   can conserve his endurance past what might normally be expected\n"};
const grade_words endurance_use_b = {
    "   never wastes his endurance needlessly\n", "   conserves his endurance well\n",
    "   rarely wastes his endurance needlessly\n", "   seldom wastes his endurance needlessly\n",
    "   seldom wastes his endurance needlessly\n"};

// Quickness sentences by letter a to v; g has none.
const char* const quickness_sentences[] = {
    "is VERY SLOW\n",
    "is VERY SLOW and INACTIVE\n",
    "is VERY INACTIVE\n",
    "is SLOW\n",
    "is SLOW and INACTIVE\n",
    "is INACTIVE\n",
    nullptr,
    "is QUICK\n",
    "is QUICK and ACTIVE\n",
    "is ACTIVE\n",
    "is VERY QUICK\n",
    "is VERY QUICK and ACTIVE\n",
    "is VERY ACTIVE\n",
    "is EXTREMELY QUICK\n",
    "is EXTREMELY QUICK and ACTIVE\n",
    "is EXTREMELY ACTIVE\n",
    "is INCREDIBLY QUICK\n",
    "is INCREDIBLY QUICK and ACTIVE\n",
    "is INCREDIBLY ACTIVE\n",
    "is SENSATIONALLY QUICK\n",
    "is SENSATIONALLY QUICK and ACTIVE\n",
    "is SENSATIONALLY ACTIVE\n",
};

const char* const endurance_bands[] = {"has VERY LITTLE ENDURANCE\n", "has POOR ENDURANCE\n",
                                       "(has NORMAL ENDURANCE)\n",    "has a GOOD ENDURANCE\n",
                                       "has a GREAT ENDURANCE\n",     "has TREMENDOUS ENDURANCE\n",
                                       "has AWESOME ENDURANCE\n"};
const char* const constitution_bands[] = {"is VERY FRAIL-even a single blow can devastate him\n",
                                          "CANNOT take a LOT of PUNISHMENT\n",
                                          "(NORMAL CONSTITUTION)\n",
                                          "can take a LOT of DAMAGE\n",
                                          "can sustain a TREMENDOUS AMOUNT of DAMAGE\n",
                                          "is seemingly UNAFFECTED by PAIN\n"};
const char* const encumbrance_bands[] = {
    "can only carry a VERY LITTLE WEIGHT in armor and weapons\n",
    "CANNOT carry a LOT OF WEIGHT in weapons and armor\n",
    "(NORMAL ENCUMBRANCE)\n",
    "can carry a GOOD AMOUNT OF WEIGHT in weapons and armor\n",
    "can carry a TREMENDOUS AMOUNT OF WEIGHT in weapons and armor\n",
    "can carry a seemingly LIMITLESS AMOUNT in weapons and armor\n"};
const char* const damage_bands[] = {"does LITTLE DAMAGE\n",
                                    "(NORMAL DAMAGE)\n",
                                    "can do GOOD DAMAGE with a blow\n",
                                    "does GREAT DAMAGE with every blow\n",
                                    "can do TREMENDOUS DAMAGE with a blow\n",
                                    "does AWESOME DAMAGE with every blow\n",
                                    "does DEVASTATING DAMAGE with every blow\n",
                                    "does SUPERHUMAN DAMAGE with every blow\n",
                                    "does GODLIKE DAMAGE with every blow\n"};

// A skill's value: 5 times its total.
int skill_value(const skill_values& totals, int skill) {
    return wrapping_mul(5, totals[skill]);
}

// A ladder of values: a value takes the first rung whose top it does not pass; the last
// rung has no top. Each threshold of the overview is one table of rungs.
template <typename said> struct rung {
    int top;
    said what;
};
template <typename said, std::size_t count>
said climb(const rung<said> (&ladder)[count], int value) {
    for (const rung<said>& step : ladder)
        if (value <= step.top)
            return step.what;
    return ladder[count - 1].what;
}
constexpr int no_top = INT_MAX;

constexpr rung<const char*> wit_ladder[] = {
    {3, "is VERY STUPID\n"},       {5, "is STUPID\n"},
    {7, "is NOT very BRIGHT\n"},   {12, ""},
    {14, "is BRIGHT\n"},           {16, "is INTELLIGENT\n"},
    {20, "is VERY INTELLIGENT\n"}, {no_top, "is a GENIUS!\n"},
};

constexpr rung<const char*> coordination_ladder[] = {
    {16, "is CLUMSY\n\n"},
    {20, "is SLIGHTLY UNCOORDINATED\n\n"},
    {27, ""},
    {31, "is HIGHLY COORDINATED\n\n"},
    {39, "is VERY HIGHLY COORDINATED\n\n"},
    {no_top, "is a MARVEL of FIGHTING COORDINATION\n\n"},
};

// Wit grade 1 is the brightest.
constexpr rung<int> wit_grade_ladder[] = {{12, 5}, {14, 4}, {16, 3}, {20, 2}, {no_top, 1}};

// Row A from the upper bound of ENDURANCE band 3 on, row B from that of band 4 on; the
// bounds are taken as they are, whether the bands are present or not.
const char* endurance_use_sentence(int endurance, int grade) {
    const formula& f = game_tables.formulas[formula_endurance];
    if (endurance >= f.bands[2].hi)
        return endurance_use_a[grade - 1];
    if (endurance >= f.bands[3].hi)
        return endurance_use_b[grade - 1];
    return "";
}

const char* quickness_sentence(const skill_values& totals) {
    // The grid's letters in either case; folded as ASCII, whatever the locale.
    const char letter = ascii_upper(quickness_letter(totals[skill_rip], totals[skill_init]));
    if (letter < 'A' || letter > 'V')
        return "";
    const char* sentence = quickness_sentences[letter - 'A'];
    return sentence != nullptr ? sentence : "";
}

// Every band of the formula from 1 to the count that holds the value adds its sentence.
template <std::size_t count>
void add_band_sentences(std::string& text, const formula& f, int value,
                        const char* const (&sentences)[count]) {
    for (std::size_t k = 1; k <= count; ++k)
        if (in_band(f, static_cast<int>(k), value, k == count))
            text += sentences[k - 1];
}

// The first sentence from the DEF value d, and a second for some PAR values p.
void add_footwork_sentences(std::string& text, int d, int p) {
    if (d >= 50) {
        text += "is INCREDIBLY QUICK and ELUSIVE on his feet\n";
        if (p >= 50)
            text += "   making even dangerous opponents look harmless\n";
        else if (p <= 15)
            text += "   relying on his speed to stay out of danger\n";
    } else if (d >= 35) {
        text += "is VERY QUICK on his feet\n";
        // This sentence has no line end: the line feed closing the section ends it.
        if (p >= 50)
            text += "   often avoiding seemingly hopeless situations";
        else if (p <= 15)
            text += "   avoiding rather than trading blows\n";
    } else if (d >= 20) {
        text += "is QUICK on his feet\n";
        if (p >= 50)
            text += "   and is well able to protect himself\n";
        else if (p <= 15)
            text += "   avoiding blows rather than parrying them\n";
    } else if (d <= 15) {
        text += "is SLOW on his feet\n";
        if (p <= 15)
            text += "   with a marked inability to avoid or parry a blow\n";
    }
    // A DEF value of 16 to 19 has no footwork sentence; a skill value, being 5 times a
    // total, never falls there.
}

} // namespace

int wit_grade(int wt) {
    return climb(wit_grade_ladder, wt);
}

void add_skill_sentences(std::string& text, int wt, const skill_values& totals) {
    const int grade = wit_grade(wt);
    for (const skill_block& block : skill_blocks) {
        const int value = skill_value(totals, block.skill);
        if (value >= block.upper_from)
            text += block.upper[grade - 1];
        else if (value >= block.lower_from)
            text += block.lower[grade - 1];
    }
}

std::string overview_text(const stat_values& s, const skill_values& totals) {
    const auto& f = game_tables.formulas;
    const int st = s[stat_st], cn = s[stat_cn], sz = s[stat_sz], wl = s[stat_wl];
    const int endurance = formula_value(f[formula_endurance], st, cn, sz, wl);
    const int grade = wit_grade(s[stat_wt]);

    std::string text;
    text.reserve(overview_capacity);
    text += climb(wit_ladder, s[stat_wt]);
    add_skill_sentences(text, s[stat_wt], totals);
    text += endurance_use_sentence(endurance, grade);
    text += '\n';
    text += quickness_sentence(totals);
    text += '\n';
    text += climb(coordination_ladder, wrapping_add(s[stat_sp], s[stat_df]));
    add_band_sentences(text, f[formula_endurance], endurance, endurance_bands);
    text += '\n';
    add_band_sentences(text, f[formula_constitution],
                       formula_value(f[formula_constitution], st, cn, sz, wl), constitution_bands);
    text += '\n';
    add_band_sentences(text, f[formula_encumbrance],
                       formula_value(f[formula_encumbrance], st, cn, sz, wl), encumbrance_bands);
    text += '\n';
    add_footwork_sentences(text, skill_value(totals, skill_def), skill_value(totals, skill_par));
    text += '\n';
    add_band_sentences(text, f[formula_damage], formula_value(f[formula_damage], st, cn, sz, wl),
                       damage_bands);
    return text;
}
