// The checks of returned results.
#include "support/results.h"

#include "base/errors.h"

namespace {

// Looks at the global last error message, so one left over from before the operation fails the
// check too.
testing::AssertionResult nothing_reported() {
    if (last_error_message().empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the operation reported \"" << last_error_message() << "\" itself";
}

} // namespace

testing::AssertionResult succeeded(const result& outcome) {
    if (!outcome.ok())
        return testing::AssertionFailure() << "failed: " << outcome.error();
    return nothing_reported();
}

testing::AssertionResult failed_with(const result& outcome, unsigned short code,
                                     std::string_view message, std::string_view detail) {
    if (outcome.ok())
        return testing::AssertionFailure() << "succeeded; expected \"" << message << '"';
    const failure& failed = outcome.error();
    if (failed.code != code || failed.message != message)
        return testing::AssertionFailure() << "failed with " << failed << "; expected code " << code
                                           << ", \"" << message << '"';
    // A failure must carry some detail even when the caller expects no particular one.
    if (failed.detail.empty())
        return testing::AssertionFailure() << "failed with no detail: " << failed;
    // An empty `detail` means any non-empty text passes; run_under calls it that way and then
    // checks the start and end of the detail itself.
    if (!detail.empty() && failed.detail != detail)
        return testing::AssertionFailure() << "failed with the detail \"" << failed.detail
                                           << "\"; expected \"" << detail << '"';
    // Reached only once the failure itself matches, so a wrong code, message or detail is told
    // before a stray report.
    return nothing_reported();
}
