// Texts as a window's fields can hold them, made at random for the round-trip tests of
// the writers: any byte, drawn mostly from those a file format gives a meaning to (blanks,
// tabs, carriage returns, line ends, "***", version marks such as "3.1", NUL and other
// control bytes, bytes past ASCII), and lengths from empty to past a field's capacity.
// The same seed gives the same texts, so a failure can be run again.
#pragma once

#include <cstddef>
#include <random>
#include <string>

class typed_texts {
  public:
    explicit typed_texts(unsigned seed) : random_(seed) {}

    // A text of at most `most` bytes: often empty, often short, now and then exactly
    // `most` long.
    std::string text(std::size_t most);
    // A text of several lines, as a multi-line field holds it.
    std::string lines(std::size_t most);
    // True one time in `times`.
    bool one_in(unsigned times);

  private:
    std::string piece(bool troubled);
    std::mt19937 random_;
};
