// One record of the roster file: reading every field, the version line, words, notes,
// writing with exact bytes, round trips, and input that is cut short or not text at all.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "roster/roster_record.h"
#include "roster_entries.h"
#include "support/fixtures.h"

namespace {

std::string written(const roster_entry& entry) {
    std::ostringstream out;
    write_record(out, entry);
    return out.str();
}

std::string written_file(const std::vector<roster_entry>& records) {
    std::ostringstream out;
    write_version_line(out);
    for (const roster_entry& record : records)
        write_record(out, record);
    return out.str();
}

std::string fixture(const std::string& name) {
    return read_file(fixture_path("roster/fixtures/" + name));
}

const std::vector<roster_entry> three_warriors = {
    {"Smith", "3", "17", "Tall", "Red Hand", "ST", "Right", "Broadsword", "Scale", "Bash",
     "Fast\nStrong\n"},
    {"Smaug", "3", "40", "", "", "PR", "", "Epee", "Leather", "", ""},
    {"Grendel", "12", "5", "Huge", "The Fens", "BA", "Left", "Morningstar", "Plate",
     "Lunge and bash", "Beware his left.\n"},
};

} // namespace

TEST(get_war, reads_every_field_of_each_record) {
    EXPECT_EQ(read_all(fixture("three_warriors.dat")), three_warriors);
}

TEST(get_war, reads_the_same_with_any_version_line_or_none) {
    std::string body = fixture("three_warriors.dat").substr(4);
    for (const char* head : {"", "3.3\n", "2.0\n", "3.2\n", "version 2.1 of the roster\n"})
        EXPECT_EQ(read_all(head + body), three_warriors) << "head: " << head;
}

TEST(get_war, takes_cr_lf_as_one_line_end) {
    EXPECT_EQ(read_all(fixture("three_warriors_crlf.dat")), three_warriors);
}

TEST(get_war, takes_a_name_holding_a_version_number_for_a_version_line) {
    // "Mark 3.1" is skipped as a version line and his record's lines shift by one.
    std::vector<roster_entry> records = read_all(fixture("name_mark_3_1.dat"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Smith");
    const roster_entry shifted = {"8 4 Small", "Moon",    "Blue",  "",    "PR Left", "Epee",
                                  "",          "Leather", "Lunge", "***", ""};
    EXPECT_EQ(records[1], shifted);
}

TEST(get_war, takes_only_the_seven_version_numbers_for_a_version_line) {
    for (const char* name : {"Mark 2.3", "1.0", "Mark 3.", ".3 Mark", "3 .3", "3,3", "4.1"}) {
        std::vector<roster_entry> records = read_all(std::string(name) + "\n17 3\n***\n");
        ASSERT_EQ(records.size(), 1u) << name;
        EXPECT_EQ(records[0].name, name);
    }
    for (const char* name : {"2.0", "x2.1", "2.2 Smith", "Mark 3.0", "3.13", "v3.2", "3.3"})
        EXPECT_EQ(read_all(std::string(name) + "\nSmith\n17 3\n***\n").at(0).name, "Smith") << name;
}

TEST(get_war, splits_the_word_lines_at_blanks_and_tabs) {
    struct word_case {
        const char* id_line;
        const char* style_line;
        const char* id;
        const char* arena;
        const char* size;
        const char* style;
        const char* handed;
    };
    const word_case cases[] = {
        {"123 5", "ST", "123", "5", "", "ST", ""},
        {" 5 Tall", "WS Left", "5", "Tall", "", "WS", "Left"},
        {"\t17\t 3  Tall  and more", " BA\tAmbi extra ", "17", "3", "Tall", "BA", "Ambi"},
        {"", "", "", "", "", "", ""},
        {"17 3 Tall\r", "ST Right\r", "17", "3", "Tall", "ST", "Right"},
    };
    for (const word_case& c : cases) {
        std::string record = std::string("Smith\n") + c.id_line + "\nTeam\n" + c.style_line +
                             "\nSword\nPlate\nBash\n***\n";
        std::vector<roster_entry> records = read_all(record);
        ASSERT_EQ(records.size(), 1u) << c.id_line;
        const roster_entry& r = records[0];
        EXPECT_EQ(r.id, c.id) << c.id_line;
        EXPECT_EQ(r.arena, c.arena) << c.id_line;
        EXPECT_EQ(r.size, c.size) << c.id_line;
        EXPECT_EQ(r.style, c.style) << c.style_line;
        EXPECT_EQ(r.handed, c.handed) << c.style_line;
    }
}

TEST(get_war, ends_the_note_at_any_line_holding_three_stars) {
    std::vector<roster_entry> records =
        read_all("Smith\n17 3\n\nST\n\n\n\nline one\n\nline ** three\nend *** here\nNext\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].note, "line one\n\nline ** three\n");
    EXPECT_EQ(records[1].name, "Next");
}

TEST(write_record, writes_the_lines_with_a_blank_for_each_empty_word) {
    const roster_entry entry = {"Smaug", "", "5", "Tall", "", "PR", "", "Epee", "", "", ""};
    EXPECT_EQ(written(entry), with_line_ends("Smaug\n5  Tall\n\nPR \nEpee\n\n\n***\n"));
    // The empty id leaves the line " 5 Tall", which reads back shifted.
    const roster_entry no_id = {"Smaug", "5", "", "Tall", "", "PR", "", "", "", "", ""};
    std::vector<roster_entry> back = read_all(written(no_id));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].id, "5");
    EXPECT_EQ(back[0].arena, "Tall");
    EXPECT_EQ(back[0].size, "");
}

TEST(write_record, trims_the_note_after_its_last_line_end) {
    struct note_case {
        const char* note;
        const char* lines; // what stands between the tactic line and "***"
    };
    const note_case cases[] = {
        {"Fast\nStrong\n", "Fast\nStrong\n"},
        {"Fast\n  ", "Fast\n"},     // blanks after the last line end go
        {"Fast\n--", "Fast\n--\n"}, // a line the player sees stays, letters or not
        {"Fast\nx ", "Fast\nx \n"},
        {"Fast\n\n", "Fast\n\n"}, // an empty last line read from the file stays
        {"Fast", "Fast\n"},
        {"  ", "  \n"}, // no line end: the note stays as it is
        {"\n", "\n"},   // one empty line, as read from a file, stays that line
        {"\n  ", "\n"}, // the empty line stays, the blanks after it go
        {"", ""},
    };
    for (const note_case& c : cases) {
        roster_entry entry = {"Smith", "3", "17", "", "", "ST", "", "", "", "", c.note};
        EXPECT_EQ(written(entry),
                  with_line_ends(std::string("Smith\n17 3 \n\nST \n\n\n\n") + c.lines + "***\n"))
            << "note: " << testing::PrintToString(std::string(c.note));
    }
}

TEST(write_record, gives_back_the_bytes_it_read) {
    for (const char* name :
         {"three_warriors.dat", "duplicates_and_order.dat", "note_of_one_empty_line.dat"}) {
        // The fixtures end their lines with LF: on a system whose line end is CR LF they
        // come back with it, and otherwise byte for byte.
        std::string bytes = fixture(name);
        EXPECT_EQ(written_file(read_all(bytes)), with_line_ends(bytes)) << name;
    }
    // A file from a machine with CR LF line ends comes back with the platform's.
    EXPECT_EQ(written_file(read_all(fixture("three_warriors_crlf.dat"))),
              with_line_ends(fixture("three_warriors.dat")));
    // So does one copied in text mode twice, whose lines end in CR CR LF: every CR before
    // the LF belongs to the line end, or a text would keep a CR that the next reading of
    // the rewritten file takes away.
    EXPECT_EQ(read_all(fixture("three_warriors_cr_cr_lf.dat")),
              read_all(fixture("three_warriors.dat")));
}

TEST(get_war, gives_nothing_for_an_empty_file_or_a_lone_version_line) {
    EXPECT_TRUE(read_all("").empty());
    EXPECT_TRUE(read_all("3.3\n").empty());
}

TEST(get_war, takes_a_record_cut_short_with_its_missing_fields_empty) {
    std::vector<roster_entry> records = read_all(fixture("record_cut_short_after_team.dat"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Smith");
    const roster_entry cut = {"Jones", "4", "8", "", "Blue Moon", "", "", "", "", "", ""};
    EXPECT_EQ(records[1], cut);
    // Written back, it is a whole record.
    EXPECT_EQ(written(cut), with_line_ends("Jones\n8 4 \nBlue Moon\n \n\n\n\n***\n"));
}

TEST(get_war, ends_a_note_at_the_end_of_the_file) {
    std::vector<roster_entry> records = read_all(fixture("note_without_end_line.dat"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tactic, "Bash");
    EXPECT_EQ(records[0].note, "Fast\nStrong\n");
}

TEST(get_war, reads_bytes_of_every_value_as_they_are) {
    // Bytes 0 to 255 in order: the LF (10) ends the name; the blank (32) and the CR (13)
    // split the second line into words, the third of which runs to the end.
    std::string bytes = fixture("every_byte_value.dat");
    ASSERT_EQ(bytes.size(), 256u);
    std::vector<roster_entry> records = read_all(bytes);
    ASSERT_EQ(records.size(), 1u);
    const roster_entry& r = records[0];
    EXPECT_EQ(r.name, bytes.substr(0, 10));
    EXPECT_EQ(r.id, bytes.substr(11, 2));
    EXPECT_EQ(r.arena, bytes.substr(14, 18));
    EXPECT_EQ(r.size, bytes.substr(33));
    EXPECT_EQ(r.team, "");
    // Every byte survives a write and a second read.
    std::vector<roster_entry> again = read_all(written(r));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], r);
}

TEST(get_war, keeps_long_lines_and_long_words_whole) {
    const std::string megabyte_name(1 << 20, 'M');
    const std::string long_word(300, 'w');
    const std::string long_team(1000, 't');
    std::string bytes = with_line_ends(megabyte_name + "\n" + long_word + " 3 " + long_word + "\n" +
                                       long_team + "\nST " + long_word + "\n\n\n\n***\n");
    std::vector<roster_entry> records = read_all(bytes);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, megabyte_name);
    EXPECT_EQ(records[0].id, long_word);
    EXPECT_EQ(records[0].size, long_word);
    EXPECT_EQ(records[0].team, long_team);
    EXPECT_EQ(records[0].handed, long_word);
    EXPECT_EQ(written(records[0]), bytes);
}
