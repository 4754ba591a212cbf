// The warrior file chooser: which files of `warriors` it lists and by what label, and
// what choosing a line opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/startup.h"
#include "base/errors.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"
#include "warrior/chooser.h"
#include "warrior/personal_screen.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_state.h"

namespace {

// Fills a `warriors` folder with files and checks the chooser in three stages: the scan that
// collects labels, the reading of a single label, and the dialog in which a line is chosen. A
// choice ends in the shared state of current_warrior and warrior_screen, which the tests read back
// along with the shown windows. The dialog tests start the program with its game tables before
// they press show_dialog. Labels are sorted before comparison because a directory has no fixed
// order.
std::vector<std::string> sorted(std::vector<std::string> labels) {
    std::sort(labels.begin(), labels.end());
    return labels;
}

ui_object* dialog_list() {
    return ui_find_field(warrior_screen.dialog_window, "DIALOG_NAME");
}

} // namespace

TEST(warrior_file_scan, lists_files_with_txt_anywhere_in_any_case_by_their_first_line) {
    // A folder whose name contains .txt must not be listed. Creating it also makes `warriors` for
    // the files below.
    std::filesystem::create_directories("warriors/x.txt");
    write_file("warriors/notes.TxT", "Notes\r\nmore\r\n");
    write_file("warriors/a.txt.bak", "Backup");
    write_file("warriors/old.bak", "Old\n");
    write_file("warriors/Long.txt", std::string(30, 'L') + "\n");
    write_file("warriors/Empty.txt", "");
    const warrior_file_scan scan = scan_warrior_files();
    EXPECT_TRUE(scan.found);
    EXPECT_FALSE(scan.unreadable);
    // Four of the six entries give a label: the empty file gives an empty one, thirty L are cut to
    // 19, and old.bak and the folder are left out.
    EXPECT_EQ(sorted(scan.labels),
              (std::vector<std::string>{"", "Backup", std::string(19, 'L'), "Notes"}));
}

TEST(read_label, is_the_name_the_warrior_file_gives) {
    // The chooser opens the file of the label's stem and shows the record's name: both
    // are the first line cut to 19 bytes, with every CR before its LF gone.
    struct label_case {
        const char* first_line;
        const char* label;
    };
    // The cut comes before the CRs are dropped. "Eighteen bytes abc" has 18 bytes, so in the
    // fourth case the cut at 19 keeps the CR and loses "def", and the CR, now last, is dropped.
    const label_case cases[] = {
        {"Grim\r\r\n", "Grim"},
        {"CANCEL\r\r\n", "CANCEL"},
        {"Eighteen bytes abc\r\n", "Eighteen bytes abc"},
        {"Eighteen bytes abc\rdef\n", "Eighteen bytes abc"},
        {"Grim\r", "Grim"},
    };
    for (const label_case& c : cases) {
        std::istringstream file(c.first_line);
        EXPECT_EQ(read_label(file), c.label) << testing::PrintToString(std::string(c.first_line));
    }
}

TEST(warrior_file_scan, notes_a_file_that_cannot_be_opened) {
    std::filesystem::create_directory("warriors");
    // The link's target does not exist, so opening it fails whatever rights the test runs with.
    std::filesystem::create_symlink("nowhere", "warriors/broken.txt");
    const warrior_file_scan scan = scan_warrior_files();
    // The scan still counts as found when its only file cannot be opened; that failure is reported
    // separately in unreadable.
    EXPECT_TRUE(scan.found);
    EXPECT_TRUE(scan.unreadable);
    EXPECT_TRUE(scan.labels.empty());

    start_with_game_tables();
    press(show_dialog);
    EXPECT_EQ(last_error_message(), "Error opening Warriors Files");
    EXPECT_EQ(error_state.code, 1);
}

TEST(show_dialog, makes_warriors_and_offers_cancel_alone_leaving_the_directory_as_it_was) {
    start_with_game_tables();
    const auto before = std::filesystem::current_path();
    press(show_dialog);
    EXPECT_TRUE(std::filesystem::is_directory("warriors"));
    EXPECT_EQ(std::filesystem::current_path(), before);
    ASSERT_TRUE(ui_window_shown(warrior_screen.dialog_window));
    EXPECT_EQ(ui_get_text(dialog_list()), "CANCEL");

    // CANCEL is an ordinary line of the list: choosing it closes the dialog and leaves no current
    // warrior.
    ASSERT_TRUE(ui_choose_line(dialog_list(), "CANCEL", 1));
    EXPECT_FALSE(ui_window_shown(warrior_screen.dialog_window));
    EXPECT_FALSE(current_warrior.has_value());
}

TEST(get_dialog, opens_the_file_of_the_name_s_stem_whatever_its_case) {
    start_with_game_tables();
    std::filesystem::create_directory("warriors");
    // The stem is the first eight letters of the name, so "Alexander the Great" leads to ALEXANDE,
    // and the file is found although its name is in capitals.
    write_file("warriors/ALEXANDE.TXT",
               read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
    // The file of Grim's first line is not Grim's own: he opens as "Not found!".
    write_file("warriors/Other.txt", "Grim\n");
    press(show_dialog);
    ASSERT_TRUE(ui_choose_line(dialog_list(), "Alexander the Great", 1));
    EXPECT_FALSE(ui_window_shown(warrior_screen.dialog_window));
    ASSERT_TRUE(ui_window_shown(warrior_screen.personal_window));
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_TEAMSTR")), "Macedon");
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_TOTALSTR")), "16");

    // Choosing again replaces the open record and screen; nothing is written.
    press(show_dialog);
    // The label comes from Other.txt, but the choice looks for a file with the stem Grim. There is
    // none, so the record is named "Not found!".
    ASSERT_TRUE(ui_choose_line(dialog_list(), "Grim", 1));
    ASSERT_TRUE(current_warrior.has_value());
    EXPECT_EQ(current_warrior->name.str(), "Not found!");
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_NAMESTR")),
              "Not found!");
    // An empty team shows that Macedon from the record opened before does not linger on the
    // screen.
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_TEAMSTR")), "");
    EXPECT_EQ(ui_shown_count("PERSONAL_WINDOW"), 1);
    EXPECT_FALSE(std::filesystem::exists("warriors/Grim.txt"));
}
