// The warrior detail record: everything a warrior file holds, every value as text of a
// fixed capacity, and the one current record that the personal screen owns while it is
// open.
//
// The record does not know about files or windows: warrior_file.h reads and writes it,
// the screens fill it. Whatever they put in is cut to the field's capacity here, so no
// text of a record is ever longer than its capacity, wherever it came from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

// A text of at most Capacity bytes (the terminator of the file's C strings not counted).
// Assigning a longer text keeps its first Capacity bytes.
template <std::size_t Capacity> struct fixed_text {
    static constexpr std::size_t capacity = Capacity;

    fixed_text() = default;
    fixed_text(std::string_view text) { assign(text); }
    fixed_text& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) { value_.assign(text.substr(0, Capacity)); }

    const std::string& str() const { return value_; }
    operator std::string_view() const { return value_; }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }
    bool operator==(const fixed_text&) const = default;

  private:
    std::string value_;
};

using text_3 = fixed_text<3>;
using text_5 = fixed_text<5>;
using text_9 = fixed_text<9>;
using text_19 = fixed_text<19>;
using text_31 = fixed_text<31>;

// One fight, one row of the history screen.
struct fight_entry {
    text_9 t;
    text_31 opponent; // the opponent's name; fights after the fifth are kept only with one
    text_3 opponent_arena;
    text_5 opponent_id;
    text_9 out;
    text_31 l;

    bool operator==(const fight_entry&) const = default;
};

// The fights in file order. A std::list steps both ways, has an end position after the
// last entry, and keeps positions valid while entries are inserted before any of them.
using fight_list = std::list<fight_entry>;

// Wins and losses against each style, in the order AB BA LU PL PR PS SL ST TP WOS, each
// style's wins first, then its losses. TP comes before WOS here, unlike the style index.
inline constexpr int win_loss_count = 20;
using win_loss_block = std::array<text_3, win_loss_count>;

// One warrior file in memory, in the fields' declared order. The file's order of `tou`,
// `stat` and `ski` differs (tou, stat, ski); see warrior_file.cpp.
struct warrior_detail {
    text_19 name; // also gives the file name (file_base_name)
    text_19 team;
    text_9 id;
    text_3 arena;
    text_19 style;                       // as typed: a code such as BA or a name such as Basher
    text_19 handed;                      // as typed
    std::array<text_3, 7> base_stats;    // ST CN SZ WT WL SP DF
    std::array<text_3, 7> current_stats; // ST CN SZ WT WL SP DF
    text_3 fav;
    text_3 reg;
    text_3 stat;
    text_3 ski;
    text_3 tou;
    text_3 tstat;
    text_3 tskill;
    text_19 off_act;
    std::array<text_3, 6> skills; // ATT DEC DEF INIT PAR RIP
    text_19 dmg;
    text_19 cantake;
    text_19 hasend;
    text_19 weight;
    std::array<text_3, 6> skill_acts;     // ATT DEC DEF INIT PAR RIP
    std::array<text_19, 6> skill_ratings; // ATT DEC DEF INIT PAR RIP
    win_loss_block win_loss;
    fight_list fights;

    bool operator==(const warrior_detail&) const = default;
};

// An empty record: every text empty, twenty empty wins and losses, no fights.
warrior_detail new_warrior_detail();

// The current record, owned by the personal screen from its opening (empty, or read by
// the chooser) until it is saved and released or its file deleted. Empty when none.
extern std::optional<warrior_detail> current_warrior;

// Counts the records made current: a screen opened on the current record keeps its
// number and works on that record alone, whatever is typed into its name meanwhile.
extern std::uint64_t current_warrior_number;
// Makes a new, empty record the current one, under a new number.
warrior_detail& open_new_current_warrior();

// Releases the current record with its wins and losses and every fight.
void release_warrior_detail();
