// read_label: the chooser's read of a warrior file's first line.
//
// What must hold: the label is at most 19 bytes, holds no line end, and is the name the
// warrior file reader gives the same file, both being cut to 19 bytes.
#include <sstream>

#include "support.h"
#include "warrior/chooser.h"
#include "warrior/warrior_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(as_text(data, size));
    std::istringstream for_label(bytes);
    const std::string label = read_label(for_label);
    fuzz_check(label.size() <= 19, "the label is longer than 19 bytes");
    fuzz_check(label.find('\n') == std::string::npos, "the label holds a line end");

    std::istringstream for_record(bytes);
    warrior_detail detail = new_warrior_detail();
    read_warrior(for_record, detail);
    fuzz_check(label == detail.name.str(), "the label is not the name the file gives");
    return 0;
}
