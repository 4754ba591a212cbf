// Checking what an operation returned: success, or the failure the player would be told
// of. Both also check that the operation reported nothing itself: reporting is left to
// the callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "base/result.h"

testing::AssertionResult succeeded(const result& outcome);

// The failure's code and message, word for word; and, where `detail` is given, its
// detail text exactly.
testing::AssertionResult failed_with(const result& outcome, unsigned short code,
                                     std::string_view message, std::string_view detail = {});
