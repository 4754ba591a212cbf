// Signed 32-bit sums and products that wrap around instead of overflowing.
//
// The game tables come from files the player may edit, so their figures can be anything
// a "%d" reads; adding and multiplying them wraps the way 32-bit arithmetic does rather
// than being undefined. For the figures the game ships nothing ever wraps.
#pragma once

#include <cstdint>

constexpr int wrapping_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int wrapping_mul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
