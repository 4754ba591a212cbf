// file_base_name: the stem of a warrior file, from any name.
//
// What must hold: the stem is at most 8 bytes of a plain file name, never a path, "." or
// "..", nor holding a word separator; and it is its own stem, which read_warrior_file
// relies on to refuse anything else.
#include "support.h"
#include "warrior/file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name = as_text(data, size);
    const std::string stem = file_base_name(name);
    fuzz_check(stem.size() <= 8, "the stem is longer than 8 bytes");
    constexpr std::string_view separators{" \t\n\v\f\r.,:/\\\0", 12};
    fuzz_check(stem.find_first_of(separators) == std::string::npos,
               "the stem holds a separator, a dot or a path character");
    fuzz_check(file_base_name(stem) == stem, "the stem is not its own stem");
    fuzz_check(stem.empty() == (name.find_first_not_of(separators) == std::string_view::npos),
               "a name with a word gives no stem, or one without a word gives one");
    const std::string path = warrior_file_path(stem);
    fuzz_check(path.rfind("warriors/", 0) == 0 && path.find('/', 9) == std::string::npos,
               "the path leaves the warriors folder");
    return 0;
}
