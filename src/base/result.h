// What an operation hands back to its caller when it can fail in a way the player is
// told of: nothing on success, or a failure with the error window's message, its code,
// and a detail text saying what it was about and why.
//
// The operations of the files (the roster, the warrior files, the game tables) return
// these and show no window; the callback around an operation reports what it returns
// (report_error in errors.h). Success holds no text, so it costs no allocation.
#pragma once

#include <cassert>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

// The step of a whole-file rewrite (replace_file) that failed, or replaced when none did;
// outside_folder when the file is a link that leads out of the game folder, which is
// never written through.
enum class replace_result { replaced, cannot_create, cannot_write, cannot_rename, outside_folder };

struct failure {
    // 0: acknowledging the message lets the program go on; any other code ends it.
    unsigned short code = 0;
    // The text the error window shows, word for word: players know these messages.
    std::string message;
    // What the failure was about and why, for the person reading it: the file and the
    // operating system's reason of the call that failed ("warriors/Grim.txt: Permission denied").
    // Empty where the operation knows no more than its message.
    std::string detail;
    // The step that failed, when the failure is a whole-file rewrite's.
    replace_result rewrite_step = replace_result::replaced;

    bool operator==(const failure&) const = default;
};

// How a failure reads in a test's message.
std::ostream& operator<<(std::ostream& out, const failure& failed);

class [[nodiscard]] result {
  public:
    // Success.
    result() = default;
    result(failure failed) : failure_(std::move(failed)) {}

    bool ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The failure; only for a result that is not ok.
    const failure& error() const {
        assert(failure_.has_value());
        return *failure_;
    }

  private:
    std::optional<failure> failure_;
};

// A value on success, or a failure.
template <typename T> class [[nodiscard]] result_of {
  public:
    result_of(T value) : value_(std::move(value)) {}
    result_of(failure failed) : status_(std::move(failed)) {}

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    // The value; only for a result that is ok.
    const T& value() const {
        assert(ok());
        return *value_;
    }
    const failure& error() const { return status_.error(); }
    // The outcome without the value, to report.
    const result& status() const { return status_; }

  private:
    std::optional<T> value_;
    result status_;
};

// "<what>: <the operating system's text for error_number>", as the detail of a failure: taken from
// errno (or a std::error_code's value) right after the call that failed.
std::string failure_detail(std::string_view what, int error_number);
