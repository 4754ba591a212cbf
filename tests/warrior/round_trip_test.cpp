// The warrior file's writer over typed records made at random: what the personal, win/loss
// and history screens hold, written when the personal screen's Done saves it, reads back
// as typed, or is refused, and then only because it would not.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "support/typed_texts.h"
#include "warrior/file_name.h"
#include "warrior/warrior_file.h"

namespace {

// Every text of the record, a little past its capacity: the record keeps what the field
// of that capacity keeps.
template <std::size_t capacity> void type_into(typed_texts& typed, fixed_text<capacity>& text) {
    text = typed.text(capacity + 2);
}

warrior_detail typed_record(typed_texts& typed) {
    warrior_detail detail = new_warrior_detail();
    for (auto* text : {&detail.name, &detail.team, &detail.style, &detail.handed, &detail.off_act,
                       &detail.dmg, &detail.cantake, &detail.hasend, &detail.weight})
        type_into(typed, *text);
    type_into(typed, detail.id);
    type_into(typed, detail.arena);
    for (auto* text : {&detail.fav, &detail.reg, &detail.stat, &detail.ski, &detail.tou,
                       &detail.tstat, &detail.tskill})
        type_into(typed, *text);
    for (auto& text : detail.base_stats)
        type_into(typed, text);
    for (auto& text : detail.current_stats)
        type_into(typed, text);
    for (auto& text : detail.skills)
        type_into(typed, text);
    for (auto& text : detail.skill_acts)
        type_into(typed, text);
    for (auto& text : detail.skill_ratings)
        type_into(typed, text);
    for (auto& text : detail.win_loss)
        type_into(typed, text);
    // The history screen adds blank fights to fill its pages; some rows are typed into.
    const int fights = static_cast<int>(typed.text(9).size());
    for (int number = 0; number < fights; ++number) {
        fight_entry fight;
        if (!typed.one_in(3)) {
            type_into(typed, fight.t);
            type_into(typed, fight.opponent);
            type_into(typed, fight.opponent_arena);
            type_into(typed, fight.opponent_id);
            type_into(typed, fight.out);
            type_into(typed, fight.l);
        }
        detail.fights.push_back(fight);
    }
    return detail;
}

// The record as its file must give it back: the first five fights it has always, blank or
// not, and the later ones that hold anything.
warrior_detail as_read_back(warrior_detail detail) {
    int number = 0;
    std::erase_if(detail.fights, [&number](const fight_entry& fight) {
        return ++number > 5 && fight == fight_entry{};
    });
    return detail;
}

warrior_detail read_back(const std::string& bytes) {
    std::istringstream in(bytes);
    warrior_detail detail = new_warrior_detail();
    read_warrior(in, detail);
    return detail;
}

// Whether this system makes a file of that stem: Windows makes none whose name holds a
// control byte or one of < > : " / \ | ? *.
bool names_a_file_here(std::string_view stem) {
#ifdef _WIN32
    for (char c : stem)
        if (static_cast<unsigned char>(c) < 32 ||
            std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
            return false;
#else
    (void)stem;
#endif
    return true;
}

// The record as its file holds it, for the message of a failure.
std::string text_of(const warrior_detail& detail) {
    std::ostringstream out;
    write_warrior(out, detail);
    return out.str() + " (" + std::to_string(detail.fights.size()) + " fights)";
}

} // namespace

TEST(round_trip, a_typed_warrior_saved_reads_back_as_typed_or_is_refused_for_cause) {
    typed_texts typed(22);
    int saved = 0;
    for (int run = 0; run < 300; ++run) {
        warrior_detail detail = typed_record(typed);
        if (!name_gives_file(detail) || !names_a_file_here(file_base_name(detail.name)))
            detail.name = "Grim";
        SCOPED_TRACE(testing::PrintToString(detail.name.str()) + ", run " + std::to_string(run));
        std::filesystem::remove_all(warriors_folder);
        const std::optional<std::string> refused = warrior_refusal(detail);
        const result written = write_warrior_file(detail);
        const std::string stem = file_base_name(detail.name);
        warrior_detail back = new_warrior_detail();
        const bool read = read_warrior_file(stem, back);
        if (refused) {
            EXPECT_FALSE(written.ok());
            EXPECT_FALSE(read);
            // Refused only what would not read back: written anyway, it reads otherwise.
            std::ostringstream forced;
            write_warrior(forced, detail);
            EXPECT_NE(read_back(forced.str()), as_read_back(detail)) << *refused;
            continue;
        }
        ASSERT_TRUE(written.ok()) << written.error();
        ASSERT_TRUE(read);
        EXPECT_EQ(back, as_read_back(detail))
            << testing::PrintToString(text_of(back)) << "\n"
            << testing::PrintToString(text_of(as_read_back(detail)));
        ++saved;
    }
    // Both ways are walked: records saved, and records refused.
    EXPECT_GT(saved, 0);
    EXPECT_LT(saved, 300);
}
