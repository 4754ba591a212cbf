// Each test in a fresh temporary working directory of its own, removed after it, with the
// executable's global state reset before and after: no test sees what another left behind.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>

class fresh_directory_listener : public testing::EmptyTestEventListener {
  public:
    // `before` runs in the new directory before each test, `after` at its end, still there.
    fresh_directory_listener(std::function<void()> before, std::function<void()> after)
        : before_(std::move(before)), after_(std::move(after)) {}

  private:
    std::function<void()> before_;
    std::function<void()> after_;
    std::filesystem::path origin_;
    std::filesystem::path directory_;

    void OnTestStart(const testing::TestInfo& info) override {
        origin_ = std::filesystem::current_path();
        std::random_device random;
        directory_ =
            std::filesystem::temp_directory_path() /
            ("tq-test-" + std::string(info.name()).substr(0, 40) + "-" + std::to_string(random()));
        std::filesystem::create_directories(directory_);
        std::filesystem::current_path(directory_);
        before_();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        after_();
        std::filesystem::current_path(origin_);
        // A test may have taken the write permission away to make a write fail.
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(directory_, ignored);
    }
};
