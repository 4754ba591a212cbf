// The pieces typed texts are made of, and how long they get.
#include "support/typed_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Pieces a format may read otherwise than they were typed, in some place or other.
constexpr std::array<std::string_view, 10> troublesome = {
    " ", "  ", "\t", "\r", "\n", "\r\n", "***", "\v", "\f", " 3.3",
};
// Pieces with a meaning in some file that every writer should carry through as they are.
constexpr std::array<std::string_view, 14> meaningful = {
    "*", "**", ".", "2.0", "2.1", "2.2", "3.0", "3.1", "3.2", "3.3", "!!!", "-", "#", "0",
};

template <std::size_t count>
std::string_view one_of(std::mt19937& random, const std::array<std::string_view, count>& pieces) {
    return pieces[std::uniform_int_distribution<std::size_t>(0, count - 1)(random)];
}

} // namespace

bool typed_texts::one_in(unsigned times) {
    return std::uniform_int_distribution<unsigned>(1, times)(random_) == 1;
}

std::string typed_texts::piece(bool troubled) {
    if (troubled && one_in(3))
        return std::string(one_of(random_, troublesome));
    switch (std::uniform_int_distribution<int>(0, 5)(random_)) {
    case 0:
        return std::string(one_of(random_, meaningful));
    case 1: {
        // Any byte but those that end a line or a word: NUL, control bytes, bytes past ASCII.
        char byte = '\n';
        while (byte == '\n' || byte == '\r' || byte == '\t' || byte == ' ' || byte == '\v' ||
               byte == '\f')
            byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
        return std::string(1, byte);
    }
    default: {
        static constexpr std::string_view letters =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        return std::string(
            1, letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random_)]);
    }
    }
}

std::string typed_texts::text(std::size_t most) {
    if (most == 0 || one_in(5))
        return {};
    const std::size_t length = one_in(8) ? most
                                         : std::uniform_int_distribution<std::size_t>(
                                               1, std::min<std::size_t>(most, 12))(random_);
    // One text in twelve holds something a format could misread.
    const bool troubled = one_in(12);
    std::string made;
    while (made.size() < length)
        made += piece(troubled);
    made.resize(length);
    return made;
}

std::string typed_texts::lines(std::size_t most) {
    std::string made;
    const int count = std::uniform_int_distribution<int>(0, 4)(random_);
    for (int line = 0; line < count; ++line) {
        if (line > 0)
            made += '\n';
        // Blanks inside a line are a note's own.
        made += one_in(4) ? " " + text(most / 4) + " " : text(most / 4);
    }
    if (one_in(3))
        made += one_in(2) ? "\n" : "\n  ";
    return made.substr(0, most);
}
