// A fixture for the toolkit's tests: one of the windows made for them loaded from
// TQ_TOOLKIT_TEST.DAT and shown, with its own callback table.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "toolkit/toolkit.h"

class toolkit_test_window : public testing::Test {
  protected:
    toolkit_test_window(const char* name, const callback_entry* table, int count)
        : name_(name), table_(table), count_(count) {}

    ui_window* window = nullptr;

    void SetUp() override {
        ui_set_callback_table(table_, count_);
        ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ_TOOLKIT_TEST.DAT");
        window = ui_load_window(std::string("TQ.DAT~") + name_);
        ASSERT_NE(window, nullptr);
        ui_show_window(window);
    }
    void TearDown() override {
        ui_remove_window(window);
        ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    }
    ui_object* field(const char* id) { return ui_find_field(window, id); }

  private:
    const char* name_;
    const callback_entry* table_;
    int count_;
};
