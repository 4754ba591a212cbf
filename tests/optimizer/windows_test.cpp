// The optimizer's two windows hold every field the code reaches, each long enough for
// what the code writes into it; without its window the optimizer says so.
#include <gtest/gtest.h>

#include "app/callbacks.h"
#include "base/errors.h"
#include "optimizer/optimize_names.h"
#include "optimizer/optimize_window.h"
#include "optimizer/overview.h"
#include "optimizer/search.h"

namespace {

ui_window* load(std::string_view name) {
    ui_set_callback_table(callback_table, callback_count);
    return ui_load_window("TQ.DAT~" + std::string(name));
}

TEST(optimizer_windows, hold_every_field_the_code_uses) {
    ui_window* window = load(optimize_window_name);
    ASSERT_NE(window, nullptr);
    // A stat of four characters ("-999"), a range of two 32-bit numbers ("%d - %d").
    for (auto ids : {optimize_base_fields, optimize_result_fields})
        for (std::string_view id : ids) {
            ui_object* field = ui_find_field(window, id);
            ASSERT_NE(field, nullptr) << id;
            EXPECT_GE(ui_max_length(field), 4) << id;
        }
    for (std::string_view id : optimize_range_fields) {
        ui_object* field = ui_find_field(window, id);
        ASSERT_NE(field, nullptr) << id;
        EXPECT_GE(ui_max_length(field), 25) << id;
    }
    EXPECT_NE(ui_find_field(window, optimize_style_field), nullptr);
    ui_object* overview = ui_find_field(window, optimize_overview_field);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(ui_max_length(overview), static_cast<int>(overview_capacity));

    ui_window* alternatives = load(alternatives_window_name);
    ASSERT_NE(alternatives, nullptr);
    ui_object* text = ui_find_field(alternatives, alternatives_field);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ui_max_length(text), static_cast<int>(alternatives_capacity));
    EXPECT_NE(ui_find_field(alternatives, alternatives_header_field), nullptr);
}

} // namespace

namespace {

TEST(optimizer_windows, search_and_results_without_the_window_report_it) {
    get_optimize(nullptr);
    EXPECT_EQ(last_error_message(), "Error 102 - Inf Ptr lost in get_optimize()");
    EXPECT_EQ(error_state.code, 1);
    set_optimize(nullptr, {16, 10, 10, 16, 10, 10, 12}, {});
    EXPECT_EQ(last_error_message(), "Error 102 - Inf Ptr lost in set_optimize()");
    EXPECT_EQ(error_state.code, 1);
}

} // namespace
