// The warrior file: every version read from a fixture and written back as 3.3 with the
// exact bytes, the rules of writing and deleting, and broken input.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "support/fixtures.h"
#include "support/results.h"
#include "warrior/file_name.h"
#include "warrior/warrior_file.h"

namespace {

warrior_detail read_text(const std::string& content) {
    std::istringstream in(content);
    warrior_detail detail;
    read_warrior(in, detail);
    return detail;
}

std::string written(const warrior_detail& detail) {
    std::ostringstream out;
    write_warrior(out, detail);
    return out.str();
}

// A fixture's text with its CR LF line ends made the platform's, as the program writes.
std::string with_platform_line_ends(std::string text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return with_line_ends(result);
}

void put_warrior_file(const std::string& file_name, const std::string& content) {
    std::filesystem::create_directory("warriors");
    write_file("warriors/" + file_name, content);
}

// The lines of a version 3.3 file up to the fights: name, "3.3", and 69 more lines.
std::string lines_of_3_3(const std::string& name) {
    std::string text = name + "\n3.3\n";
    for (int line = 3; line <= 71; ++line)
        text += std::to_string(line) + "\n";
    return text;
}

fight_entry fight(const char* t, const char* opponent, const char* arena, const char* id) {
    fight_entry entry;
    entry.t = t;
    entry.opponent = opponent;
    entry.opponent_arena = arena;
    entry.opponent_id = id;
    return entry;
}

} // namespace

TEST(warrior_file, finds_the_version_in_line_2_in_its_search_order) {
    const struct {
        const char* line;
        file_version version;
    } cases[] = {
        {"3.3", file_version::v3_3},        {"2.1", file_version::v2_1},
        {"v 3.0 beta", file_version::v3_0}, {"3.3 and 2.1", file_version::v2_1},
        {"3.2 3.1", file_version::v3_1},    {"Blood Oath", file_version::none},
        {"", file_version::none},           {"Team 3.0", file_version::v3_0},
        {"3,3", file_version::none},        {"12.40", file_version::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version_of_line(c.line), c.version) << c.line;
}

// One fixture per version, each as that version's program wrote it (CR LF line ends).
// What a version lacks stays empty; written back, every file is version 3.3.
TEST(warrior_file, reads_every_version_and_writes_it_back_as_3_3) {
    const struct {
        const char* fixture;
        const char* name;
        const char* team;
        const char* tstat;
        const char* off_act;
        const char* att_skill;
        const char* att_rating;
        const char* last_win_loss;
        std::size_t fights;
    } cases[] = {
        {"version_none.txt", "Grim Ironhand", "Blood Oath", "", "", "3", "", "1", 0},
        {"version_2_1.txt", "Sir John, Jr.", "Lions", "2", "", "4", "Good", "0", 2},
        {"version_2_2.txt", "Mara", "", "2", "", "2", "Good", "0", 3},
        {"version_3_0.txt", "Tor Blade", "Northmen", "2", "", "3", "Good", "0", 1},
        {"version_3_1.txt", "Kestrel", "Sky Wardens", "2", "Riposte late", "1", "Good", "0", 2},
        {"version_3_2.txt", "Old Wallace", "Greys", "2", "Wall", "0", "Good", "0", 1},
        {"version_3_3.txt", "Alexander the Great", "Macedon", "2", "Hold back", "2", "Good", "1",
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string fixture = read_file(fixture_path("warrior/fixtures/") + c.fixture);
        ASSERT_FALSE(fixture.empty());
        const warrior_detail detail = read_text(fixture);
        EXPECT_EQ(detail.name.str(), c.name);
        EXPECT_EQ(detail.team.str(), c.team);
        EXPECT_EQ(detail.tstat.str(), c.tstat);
        EXPECT_EQ(detail.off_act.str(), c.off_act);
        EXPECT_EQ(detail.skills[0].str(), c.att_skill);
        EXPECT_EQ(detail.skill_ratings[0].str(), c.att_rating);
        EXPECT_EQ(detail.win_loss[19].str(), c.last_win_loss);
        EXPECT_EQ(detail.fights.size(), c.fights);

        // The 3.3 fixture comes back byte for byte; the older ones as their 3.3 form.
        const std::string expected =
            std::string(c.fixture) == "version_3_3.txt"
                ? with_platform_line_ends(fixture)
                : with_line_ends(read_file(fixture_path("warrior/fixtures/written/") + c.fixture));
        const std::string output = written(detail);
        EXPECT_EQ(output, expected);
        EXPECT_EQ(read_text(output), detail);
    }
}

TEST(warrior_file, reads_the_fields_of_a_3_3_file_in_file_order) {
    const warrior_detail detail =
        read_text(read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
    EXPECT_EQ(detail.id.str(), "356");
    EXPECT_EQ(detail.arena.str(), "4");
    EXPECT_EQ(detail.style.str(), "Total Parry");
    EXPECT_EQ(detail.base_stats[0].str(), "11");
    EXPECT_EQ(detail.base_stats[6].str(), "6");
    EXPECT_EQ(detail.current_stats[1].str(), "14");
    // The file's order is tou, stat, ski.
    EXPECT_EQ(detail.tou.str(), "1");
    EXPECT_EQ(detail.stat.str(), "8");
    EXPECT_EQ(detail.ski.str(), "20");
    EXPECT_EQ(detail.tskill.str(), "4");
    EXPECT_EQ(detail.skills[5].str(), "0");
    EXPECT_EQ(detail.dmg.str(), "1d6 "); // a trailing blank is the user's and stays
    EXPECT_EQ(detail.weight.str(), "Light");
    EXPECT_EQ(detail.skill_acts[3].str(), "8");
    EXPECT_EQ(detail.skill_ratings[3].str(), "Very Good");
    EXPECT_EQ(detail.win_loss[0].str(), "1");
    EXPECT_EQ(detail.win_loss[5].str(), "2");
    const fight_entry& third = *std::next(detail.fights.begin(), 2);
    EXPECT_EQ(third.t.str(), "T3");
    EXPECT_EQ(third.opponent.str(), "Porus");
    EXPECT_EQ(third.opponent_arena.str(), "5");
    EXPECT_EQ(third.opponent_id.str(), "731");
    EXPECT_EQ(third.out.str(), "W");
    EXPECT_EQ(third.l.str(), "");
    EXPECT_EQ(std::next(detail.fights.begin())->opponent.str(), "");
}

TEST(warrior_file, takes_a_team_holding_a_version_text_as_the_version_line) {
    std::string file = "Grim\nTeam 3.0\n";
    for (int line = 3; line <= 80; ++line)
        file += std::to_string(line) + "\n";
    const warrior_detail detail = read_text(file);
    EXPECT_EQ(detail.team.str(), "3"); // line 3: the team of a 3.0 file
    EXPECT_EQ(detail.tstat.str(), "27");
    EXPECT_EQ(detail.off_act.str(), ""); // 3.0 has none: line 29 is the ATT skill
    EXPECT_EQ(detail.skills[0].str(), "29");
}

TEST(warrior_file, ignores_what_follows_the_55_lines_of_a_file_without_version) {
    std::string file = "Grim\nBlood Oath\n";
    for (int line = 3; line <= 60; ++line)
        file += std::to_string(line) + "\n";
    const warrior_detail detail = read_text(file);
    EXPECT_EQ(detail.skills[0].str(), "26");
    EXPECT_EQ(detail.weight.str(), "35");
    EXPECT_EQ(detail.win_loss[0].str(), "36");
    EXPECT_EQ(detail.win_loss[19].str(), "55");
    EXPECT_TRUE(detail.fights.empty());
    EXPECT_TRUE(detail.skill_acts[0].empty());
}

TEST(warrior_file, writes_fights_one_to_five_always_and_later_ones_that_hold_anything) {
    warrior_detail detail = new_warrior_detail();
    detail.name = "Grim";
    for (int i = 0; i < 5; ++i)
        detail.fights.push_back(fight_entry{});
    // A later fight without an opponent keeps what was typed into it; a blank one goes.
    detail.fights.push_back(fight("T6", "", "3", "14"));
    detail.fights.push_back(fight_entry{});
    detail.fights.push_back(fight("T8", "Vex", "", "5"));
    std::string blank_fight = "\n\n \n\n\n";
    std::string expected = "Grim\n3.3\n" + std::string(69, '\n');
    for (int i = 0; i < 5; ++i)
        expected += blank_fight;
    expected += "T6\n\n3 14\n\n\nT8\nVex\n 5\n\n\n";
    const std::string output = written(detail);
    EXPECT_EQ(output, with_line_ends(expected));

    // Read back, the fight with an empty arena has its ID as the arena.
    const warrior_detail back = read_text(output);
    ASSERT_EQ(back.fights.size(), 7u);
    EXPECT_EQ(back.fights.back().opponent_arena.str(), "5");
    EXPECT_EQ(back.fights.back().opponent_id.str(), "");
}

TEST(warrior_file, writes_the_file_of_the_name_s_stem_creating_warriors_first) {
    warrior_detail detail = read_text(read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
    ASSERT_FALSE(std::filesystem::exists("warriors"));
    EXPECT_TRUE(succeeded(write_warrior_file(detail)));
    EXPECT_EQ(read_file("warriors/Alexande.txt"), written(detail));

    // Alexander Theodore shares the file.
    detail.name = "Alexander Theodore";
    EXPECT_TRUE(succeeded(write_warrior_file(detail)));
    warrior_detail back = new_warrior_detail();
    ASSERT_TRUE(read_warrior_file(file_base_name("Alexander the Great"), back));
    EXPECT_EQ(back.name.str(), "Alexander Theodore");
}

// On Windows "warriors/Con.txt" names the console, with any extension: the file of a
// warrior whose name is a device's is written, rewritten and read again everywhere.
TEST(warrior_file, a_warrior_named_after_a_device_gets_a_file_that_opens) {
    for (const char* name : {"Con", "nul", "COM1", "Lpt9"}) {
        warrior_detail detail = new_warrior_detail();
        detail.name = name;
        detail.team = "first";
        ASSERT_TRUE(succeeded(write_warrior_file(detail))) << name;
        detail.team = "second";
        ASSERT_TRUE(succeeded(write_warrior_file(detail))) << name;
        EXPECT_EQ(existing_warrior_file(file_base_name(name)),
                  std::string("warriors/") + name + "_.txt");
        warrior_detail back = new_warrior_detail();
        ASSERT_TRUE(read_warrior_file(file_base_name(name), back)) << name;
        EXPECT_EQ(back.name.str(), name);
        EXPECT_EQ(back.team.str(), "second");
    }
}

#ifndef _WIN32
// A folder written before device names were avoided holds "Con.txt": where that is an
// ordinary file it stays the warrior's file, rewritten in place, and no second file comes.
TEST(warrior_file, an_older_file_named_after_a_device_stays_the_warriors_file) {
    warrior_detail detail = new_warrior_detail();
    detail.name = "Con";
    detail.team = "first";
    ASSERT_TRUE(succeeded(write_warrior_file(detail)));
    std::filesystem::rename("warriors/Con_.txt", "warriors/Con.txt");
    EXPECT_EQ(existing_warrior_file(file_base_name("Con")), "warriors/Con.txt");
    detail.team = "second";
    ASSERT_TRUE(succeeded(write_warrior_file(detail)));
    EXPECT_FALSE(std::filesystem::exists("warriors/Con_.txt"));
    warrior_detail back = new_warrior_detail();
    ASSERT_TRUE(read_warrior_file(file_base_name("Con"), back));
    EXPECT_EQ(back.team.str(), "second");
}
#endif

TEST(warrior_file, writes_nothing_for_a_name_that_gives_no_file) {
    for (const char* name : {"", "G", "Not found!", ". .", ":,", "/"}) {
        warrior_detail detail = new_warrior_detail();
        detail.name = name;
        EXPECT_TRUE(succeeded(write_warrior_file(detail))) << '"' << name << '"';
        EXPECT_FALSE(std::filesystem::exists("warriors")) << '"' << name << '"';
    }
}

TEST(warrior_file, keeps_the_old_file_whole_when_writing_fails) {
    put_warrior_file("Grim.txt", "old bytes\n");
    warrior_detail detail = new_warrior_detail();
    detail.name = "Grim";
    for (replace_result step : {replace_result::cannot_write, replace_result::cannot_rename}) {
        fail_next_replace(step);
        const result written = write_warrior_file(detail);
        EXPECT_EQ(read_file("warriors/Grim.txt"), "old bytes\n");
        EXPECT_FALSE(temporary_file_in("warriors"));
        EXPECT_TRUE(failed_with(written, 0,
                                "Error 110 - could not open file 'warriors/Grim.txt' for writing",
                                "warriors/Grim.txt: Input/output error"));
        EXPECT_EQ(written.error().rewrite_step, step);
    }
}

TEST(warrior_file, fails_with_110_when_warriors_cannot_be_made) {
    write_file("warriors", "a file where the folder should be");
    warrior_detail detail = new_warrior_detail();
    detail.name = "Grim";
    const result written = write_warrior_file(detail);
    const char* reason = "warriors/Grim.txt: Not a directory";
    EXPECT_TRUE(failed_with(
        written, 0, "Error 110 - could not open file 'warriors/Grim.txt' for writing", reason));
    EXPECT_EQ(written.error().rewrite_step, replace_result::cannot_create);
    EXPECT_EQ(read_file("warriors"), "a file where the folder should be");
}

TEST(warrior_file, finds_its_file_whatever_its_letter_case) {
    const std::string fixture = read_file(fixture_path("warrior/fixtures/version_3_2.txt"));
    put_warrior_file("OLDWALLA.TXT", fixture);
    warrior_detail detail = new_warrior_detail();
    ASSERT_TRUE(read_warrior_file("OldWalla", detail));
    EXPECT_EQ(detail.name.str(), "Old Wallace");

    // Written back into the same file, not beside it.
    EXPECT_TRUE(succeeded(write_warrior_file(detail)));
    EXPECT_EQ(read_file("warriors/OLDWALLA.TXT"), written(detail));
    // On a system that ignores letter case, "OldWalla.txt" names that same file: what
    // holds everywhere is that the folder has the one file, under its own name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("warriors"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"OLDWALLA.TXT"});

    EXPECT_TRUE(succeeded(delete_warrior_file(detail)));
    EXPECT_FALSE(std::filesystem::exists("warriors/OLDWALLA.TXT"));
}

TEST(warrior_file, reads_nothing_from_a_missing_file_or_a_stem_that_is_no_file_name) {
    put_warrior_file("x.txt", "Mara\n");
    std::filesystem::create_directory("warriors/Dir.txt");
    write_file("Outside.txt", "Outside\n");
    for (const char* stem : {"Nobody", "", "Dir", "../Outside", "x/../x"}) {
        warrior_detail detail = new_warrior_detail();
        detail.team = "untouched";
        EXPECT_FALSE(read_warrior_file(stem, detail)) << stem;
        EXPECT_EQ(detail.team.str(), "untouched") << stem;
    }
}

TEST(warrior_file, deletes_the_file_and_fails_on_one_that_is_not_there) {
    put_warrior_file("SirJohn.txt", "Sir John, Jr.\n");
    warrior_detail detail = new_warrior_detail();
    detail.name = "Sir John, Jr.";
    EXPECT_TRUE(succeeded(delete_warrior_file(detail)));
    EXPECT_FALSE(std::filesystem::exists("warriors/SirJohn.txt"));

    const std::string message = "Error - trouble deleting warrior's file";
    EXPECT_TRUE(failed_with(delete_warrior_file(detail), 0, message,
                            "warriors/SirJohn.txt: No such file or directory"));
    // A folder of the file's name is not deleted.
    std::filesystem::create_directory("warriors/SirJohn.txt");
    EXPECT_TRUE(failed_with(delete_warrior_file(detail), 0, message,
                            "warriors/SirJohn.txt: Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory("warriors/SirJohn.txt"));
    detail.name = ". .";
    EXPECT_TRUE(failed_with(delete_warrior_file(detail), 0, message,
                            "the warrior's name gives no file name"));
}

// Broken files: each gives a defined record, never a text past its capacity.
TEST(warrior_file, takes_broken_files_as_well_as_it_can) {
    const std::string long_line(1000, 'x');
    const std::string full = lines_of_3_3("Grim");

    // Cut short after line 30: what follows stays empty.
    warrior_detail cut = read_text(full.substr(0, full.find("\n31\n") + 1));
    EXPECT_EQ(cut.skills[0].str(), "30");
    EXPECT_EQ(cut.skills[1].str(), "");
    EXPECT_EQ(cut.win_loss[19].str(), "");
    EXPECT_TRUE(cut.fights.empty());

    // A fight cut after its opponent keeps what it has.
    warrior_detail half_fight = read_text(full + "T1\nVex");
    ASSERT_EQ(half_fight.fights.size(), 1u);
    EXPECT_EQ(half_fight.fights.front().opponent.str(), "Vex");
    EXPECT_EQ(half_fight.fights.front().opponent_arena.str(), "");
    EXPECT_EQ(half_fight.fights.front().l.str(), "");

    // Long lines are cut to their field and never spill into the next one.
    warrior_detail long_lines =
        read_text(long_line + "\n3.3\n" + long_line + "\n77\n" + long_line + "\n");
    EXPECT_EQ(long_lines.name.str(), std::string(19, 'x'));
    EXPECT_EQ(long_lines.team.str(), std::string(19, 'x'));
    EXPECT_EQ(long_lines.id.str(), "77");
    EXPECT_EQ(long_lines.arena.str(), "xxx");
    EXPECT_EQ(long_lines.style.str(), "");
    warrior_detail long_fight = read_text(full + long_line + "\n" + long_line +
                                          "\nabcdef ghijklmn\nW\n\nT2\nO\n" + long_line + " 12\n");
    ASSERT_EQ(long_fight.fights.size(), 2u);
    const fight_entry& first = long_fight.fights.front();
    EXPECT_EQ(first.opponent.str(), std::string(31, 'x'));
    EXPECT_EQ(first.opponent_arena.str(), "abc");
    EXPECT_EQ(first.opponent_id.str(), "ghijk");
    EXPECT_EQ(first.out.str(), "W");
    // Only the first 255 bytes of a line are read: the ID after a long word is not.
    EXPECT_EQ(long_fight.fights.back().opponent_arena.str(), "xxx");
    EXPECT_EQ(long_fight.fights.back().opponent_id.str(), "");

    // CR LF and LF give the same record; a CR inside a line stays, those at its end go.
    std::string crlf = full;
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
        crlf.insert(at, "\r");
    EXPECT_EQ(read_text(crlf), read_text(full));
    EXPECT_EQ(read_text("Gr\rim\r\r\n").name.str(), "Gr\rim");

    // An empty file is an empty record.
    EXPECT_EQ(read_text(""), new_warrior_detail());
}

// Bytes of every value, and files of random bytes: the record read is written, and that
// file reads back into a record that writes the same bytes.
TEST(warrior_file, reads_any_bytes_into_a_record_that_round_trips) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b)
        every_byte += static_cast<char>(b);
    std::vector<std::string> inputs = {every_byte, "Grim\n3.3\n" + every_byte,
                                       lines_of_3_3("Grim") + every_byte};
    std::mt19937 random(4);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(random() % 2000, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 4 == 0 ? "\n\r \t"[random() % 4] : random() % 256);
        if (i % 2 == 0)
            bytes = "Grim\n3.3\n" + bytes;
        inputs.push_back(bytes);
    }
    for (const std::string& input : inputs) {
        const std::string once = written(read_text(input));
        EXPECT_EQ(written(read_text(once)), once);
    }
}

// The example warrior files a new game folder gets: each lies under its name's stem and
// reads into a record that writes back the same bytes, so no value is past its capacity.
TEST(warrior_file, reads_the_shipped_examples_and_writes_them_back_unchanged) {
    const std::string folder = std::string(TQ_SOURCE_DIR) + "/data/example/warriors";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        ++files;
        const std::string bytes = read_file(entry.path().string());
        const warrior_detail detail = read_text(bytes);
        EXPECT_EQ(file_base_name(detail.name) + ".txt", entry.path().filename().string());
        EXPECT_EQ(written(detail), with_platform_line_ends(bytes));
        EXPECT_GE(detail.fights.size(), 5u);
    }
    EXPECT_GE(files, 2);
}
