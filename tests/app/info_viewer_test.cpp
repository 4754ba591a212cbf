// The info viewer beyond what the screens show: a file longer than the field's usual
// maximum, and a save that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/info_viewer.h"
#include "app/startup.h"
#include "base/errors.h"
#include "base/game_folder.h"
#include "base/text_io.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "support/typed_texts.h"

namespace {

void start_with_info(const std::string& content) {
    write_file("info.dat", content);
    start_with_game_tables();
    press(run_view);
    ASSERT_TRUE(ui_window_shown(app.view_window));
}

} // namespace

TEST(info_viewer, a_file_longer_than_32767_characters_is_shown_and_saved_whole) {
    std::string content;
    for (int line = 0; line < 2000; ++line)
        content += "line " + std::to_string(line) + " of a long info file\n";
    ASSERT_GT(content.size(), 32767u);
    start_with_info(content);
    press(save_view);
    EXPECT_EQ(read_file("info.dat"), with_line_ends(content));
}

TEST(info_viewer, a_save_that_cannot_be_written_says_so_and_leaves_the_file_whole) {
    start_with_info("kept\n");
    ui_set_text(ui_find_field(app.view_window, "VIEW_TEXT"), "replaced");
    for (replace_result failure : {replace_result::cannot_create, replace_result::cannot_write,
                                   replace_result::cannot_rename}) {
        fail_next_replace(failure);
        press(save_view);
        EXPECT_EQ(last_error_message(), "Could not open file for writing.");
        EXPECT_EQ(last_error_detail(), "info.dat: Input/output error\nThe text stays in the "
                                       "viewer: press Save again once info.dat can be written.");
        EXPECT_EQ(error_state.code, 0);
        EXPECT_EQ(read_file("info.dat"), "kept\n");
        EXPECT_TRUE(ui_window_shown(app.view_window));
        EXPECT_EQ(ui_get_text(ui_find_field(app.view_window, "VIEW_TEXT")), "replaced");
        EXPECT_FALSE(temporary_file_in("."));
    }
}

// Texts made at random, typed into the viewer and saved, read back as the viewer held
// them: line ends of either kind, a carriage return at the end of a line, NUL and any
// other byte.
TEST(info_viewer, a_typed_text_saved_reads_back_as_typed) {
    start_with_info("");
    ui_object* field = ui_find_field(app.view_window, "VIEW_TEXT");
    typed_texts typed(155);
    for (int run = 0; run < 200; ++run) {
        std::string text = typed.lines(600);
        if (typed.one_in(4))
            text += "\r\n" + typed.text(20) + "\r";
        ui_set_text(field, text);
        const std::string shown = ui_get_text(field);
        EXPECT_EQ(shown, text);
        press(save_view);
        EXPECT_EQ(read_info_text("info.dat"), shown) << testing::PrintToString(text);
    }
}
