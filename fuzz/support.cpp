// Checks, input splitting and the working folder of the fuzz targets.
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

void fuzz_check(bool holds, std::string_view what) {
    if (holds)
        return;
    std::fprintf(stderr, "check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> split_input(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.resize(count - 1);
    parts.push_back(input);
    return parts;
}

namespace {

std::string fuzz_folder;

void remove_fuzz_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzz_folder, ignored);
}

} // namespace

void enter_fuzz_folder() {
    if (!fuzz_folder.empty())
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
        std::perror("tq fuzz folder");
        std::abort();
    }
    fuzz_folder = pattern;
    // A run that ends normally leaves nothing behind; one stopped by a failed check keeps
    // the folder, with the file the input made.
    std::atexit(remove_fuzz_folder);
}

void write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
