// Line reading, "%d" numbers and whole-file replacement for the program's text files.
#include "base/text_io.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <cerrno>
#include <utility>

#include "base/platform_files.h"

namespace {
replace_result injected_failure = replace_result::replaced;
} // namespace

bool read_line(std::istream& in, std::string& line) {
    line.clear();
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool read_whole_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::ifstream in;
    if (kind_of_file(path) == file_kind::missing) {
        // Opened anyway, so the reason it is missing is the one the system gives.
        in.open(path, std::ios::binary);
        return false;
    }
    if (!open_regular_file(in, path))
        return false;
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    if (size != static_cast<std::uintmax_t>(-1) && size > 0 && size < bytes.max_size()) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A file cut short since its size was taken keeps what could be read.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A file that grew since its size was taken is read to its end.
    char more[1 << 16];
    while (in) {
        in.read(more, sizeof more);
        bytes.append(more, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}

bool read_line_piece(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    int c;
    while (line.size() < limit && (c = in.get()) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    if (line.empty())
        return false;
    // A CR LF split across the limit: the CR belongs to this piece's line end.
    if (line.back() == '\r' && in.peek() == '\n') {
        line.pop_back();
        in.get();
    }
    return true;
}

bool scan_int(std::string_view text, int& value, std::size_t& used) {
    std::size_t i = 0;
    while (i < text.size() && is_white_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digits_start = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (magnitude <= static_cast<long long>(INT_MAX) + 1)
            magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digits_start)
        return false;
    long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT_MAX)
        signed_value = INT_MAX;
    if (signed_value < INT_MIN)
        signed_value = INT_MIN;
    value = static_cast<int>(signed_value);
    used = i;
    return true;
}

int read_int(std::string_view text) {
    int value = 0;
    std::size_t used = 0;
    return scan_int(text, value, used) ? value : 0;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    return true;
}

void write_with_line_ends(std::ostream& out, std::string_view text) {
    put_with_line_ends(text, [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
}

void append_with_line_ends(std::string& out, std::string_view text) {
    put_with_line_ends(text, [&out](std::string_view piece) { out += piece; });
}

std::vector<std::string_view> split_words(std::string_view text, bool (*separates)(char),
                                          std::size_t most) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < most) {
        std::string_view word = next_word(text, at, separates);
        if (word.empty())
            break;
        words.push_back(word);
    }
    return words;
}

bool open_regular_file(std::ifstream& in, const std::string& path) {
    if (kind_of_file(path) != file_kind::regular)
        return false;
    in.open(path, std::ios::binary);
    return static_cast<bool>(in);
}

void fail_next_replace(replace_result failure) {
    injected_failure = failure;
}

namespace {

constexpr std::string_view temporary_prefix = ".tq-";
constexpr std::string_view temporary_suffix = ".new";
constexpr int hex_digits = 16;

// The number in the name of the next temporary file: different in every process, and
// moved on by every name tried.
std::uint64_t& next_temporary_number() {
    static std::uint64_t number = process_number();
    return number;
}

std::string folder_of(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string() : parent.string() + "/";
}

std::string temporary_name(const std::string& folder, std::uint64_t number) {
    static const char digits[] = "0123456789abcdef";
    std::string name = folder + std::string(temporary_prefix);
    for (int shift = (hex_digits - 1) * 4; shift >= 0; shift -= 4)
        name.push_back(digits[(number >> shift) & 0xf]);
    return name + std::string(temporary_suffix);
}

// The game folder, where every link the program writes through must lead.
std::filesystem::path game_folder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::canonical(".", error);
    return error ? std::filesystem::current_path() : folder;
}

bool lies_inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto [folder_end, file_at] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folder_end == folder.end() && file_at != file.end();
}

// The file a rewrite replaces: the one a symbolic link leads to, so the link stays a
// link (a link that leads nowhere is replaced itself). Nothing when the link leads out
// of the game folder: such a file is read, never written through.
std::optional<std::string> rewrite_target(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error)
        return path;
    if (!lies_inside(target, game_folder()))
        return std::nullopt;
    return target.string();
}

// Creates a new temporary file in the folder: a name that something already holds (a
// file left by another process, a link planted there) is passed over for the next.
std::unique_ptr<new_file> create_temporary(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary_name(folder, next_temporary_number()++);
        bool name_taken = false;
        std::unique_ptr<new_file> file = create_new_file(name, name_taken);
        if (file || !name_taken)
            return file;
    }
    return nullptr;
}

} // namespace

bool leads_out_of_game_folder(const std::string& path) {
    return !rewrite_target(path).has_value();
}

std::string replacement_path(const std::string& path) {
    return temporary_name(folder_of(path), next_temporary_number());
}

bool is_temporary_name(std::string_view name) {
    if (name.size() != temporary_prefix.size() + hex_digits + temporary_suffix.size() ||
        !name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix))
        return false;
    std::string_view digits = name.substr(temporary_prefix.size(), hex_digits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void remove_leftover_temporaries(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        if (is_temporary_name(entries->path().filename().string()) &&
            entries->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(entries->path(), ignored);
    }
}

replace_outcome replace_file(const std::string& path,
                             const std::function<bool(std::ostream&)>& write) {
    replace_result injected = injected_failure;
    injected_failure = replace_result::replaced;
    // The seam's failures read as a device that failed.
    auto failed = [&](replace_result step, int error_number) {
        return replace_outcome{step, failure_detail(path, injected == step ? EIO : error_number)};
    };
    const std::optional<std::string> target = rewrite_target(path);
    if (!target)
        return {replace_result::outside_folder, path + ": leads out of the game folder"};
    if (injected == replace_result::cannot_create)
        return failed(replace_result::cannot_create, EIO);
    std::string temporary;
    errno = 0;
    std::unique_ptr<new_file> file = create_temporary(folder_of(*target), temporary);
    if (!file)
        return failed(replace_result::cannot_create, errno);
    std::error_code ignored;
    bool written = false;
    errno = 0;
    try {
        std::ostream out(&file->buffer());
        written = write(out) && out.flush() && injected != replace_result::cannot_write;
    } catch (const std::exception&) {
        written = false;
    }
    int error_number = errno;
    // The new file gets the old one's permissions, so a rewrite never widens or narrows
    // who may read the player's file.
    file->copy_permissions_of(*target);
    if (written) {
        errno = 0;
        written = file->settle_and_close();
        error_number = errno;
    }
    if (!written) {
        file.reset();
        std::filesystem::remove(temporary, ignored);
        return failed(replace_result::cannot_write, error_number);
    }
    std::error_code renamed;
    if (injected != replace_result::cannot_rename)
        std::filesystem::rename(temporary, *target, renamed);
    if (injected == replace_result::cannot_rename || renamed) {
        std::filesystem::remove(temporary, ignored);
        return failed(replace_result::cannot_rename, renamed.value());
    }
    return {};
}

failure rewrite_failure(const replace_outcome& outcome, unsigned short code, std::string message) {
    return {code, std::move(message), outcome.detail, outcome.step};
}
