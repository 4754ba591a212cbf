// The callback table: its names in their fixed order, each bound to a function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/callbacks.h"

TEST(callback_table, holds_the_34_names_in_order_then_the_programs_own) {
    const std::vector<std::string> names = {
        "delete_warrior", "done_warrior", "next_warrior", "done_stat", "show_stat", "show_hist",
        "delete_confirm", "done_personal", "do_optimize", "do_tweak", "done_optimize", "ask_print",
        "ask_data", "ok_error", "run_quit", "add_warrior", "search_warrior", "show_personal",
        "show_dialog", "list_warrior", "show_optimize", "run_purge", "run_view", "opt_alt_ok",
        "run_print", "up_arrow", "down_arrow", "top_arrow", "end_arrow", "done_hist",
        "show_hist_warrior", "delete_button", "done_view", "save_view",
        // The program's own, after the system's.
        "replace_answer", "close_personal", "close_view", "answer_save", "close_warrior",
        "show_sightings", "done_sightings", "ask_import", "import_answer", "undo_roster",
        "undo_answer"};
    ASSERT_EQ(names.size(), static_cast<std::size_t>(callback_count));
    for (int i = 0; i < callback_count; ++i)
        EXPECT_EQ(callback_table[i].name, names[i]) << "entry " << i + 1;
}

// A name without a function would leave every button that names it doing nothing.
TEST(callback_table, binds_every_name_to_a_function) {
    const std::vector<std::string> expected_unbound = {};
    std::vector<std::string> unbound;
    for (const callback_entry& entry : callback_table)
        if (entry.function == nullptr)
            unbound.push_back(entry.name);
    EXPECT_EQ(unbound, expected_unbound);
}
