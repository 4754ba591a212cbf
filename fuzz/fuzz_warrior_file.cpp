// read_warrior: a whole warrior file of any version, the reader behind read_warrior_file.
//
// What must hold: no text is longer than its capacity, none holds an LF or ends in a CR;
// and the record written in version 3.3 and read again is the same record, but for what
// the writer drops on purpose: fights after the fifth without an opponent.
#include <sstream>

#include "support.h"
#include "warrior/warrior_file.h"

namespace {

bool fits(std::string_view text, std::size_t capacity) {
    return text.size() <= capacity && text.find('\n') == std::string_view::npos &&
           (text.empty() || text.back() != '\r');
}

struct text_check {
    template <std::size_t capacity> void operator()(const fixed_text<capacity>& text) const {
        fuzz_check(fits(text, capacity), "a text is longer than its capacity or holds a line end");
    }
    template <class Text, std::size_t count>
    void operator()(const std::array<Text, count>& texts) const {
        for (const Text& text : texts)
            (*this)(text);
    }
};

void check_texts(const warrior_detail& d) {
    text_check check;
    check(d.name), check(d.team), check(d.id), check(d.arena), check(d.style);
    check(d.handed), check(d.base_stats), check(d.current_stats), check(d.fav);
    check(d.reg), check(d.stat), check(d.ski), check(d.tou), check(d.tstat);
    check(d.tskill), check(d.off_act), check(d.skills), check(d.dmg), check(d.cantake);
    check(d.hasend), check(d.weight), check(d.skill_acts), check(d.skill_ratings);
    check(d.win_loss);
    for (const fight_entry& f : d.fights) {
        check(f.t), check(f.opponent), check(f.opponent_arena), check(f.opponent_id);
        check(f.out), check(f.l);
    }
}

// The record as the writer keeps it: the first five fights, and later ones with an
// opponent.
warrior_detail as_written(warrior_detail d) {
    int number = 0;
    d.fights.remove_if([&](const fight_entry& f) { return ++number > 5 && f.opponent.empty(); });
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file{std::string(as_text(data, size))};
    warrior_detail detail = new_warrior_detail();
    read_warrior(file, detail);
    check_texts(detail);

    std::stringstream written;
    write_warrior(written, detail);
    warrior_detail again = new_warrior_detail();
    read_warrior(written, again);
    fuzz_check(again == as_written(detail), "a record written and read again differs");
    return 0;
}
