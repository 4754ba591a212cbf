// Line reading, "%d" numbers and whole-file replacement for the system's text files.
#include "base/text_io.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <cerrno>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
replace_result injected_failure = replace_result::replaced;

// Puts the temporary file's bytes on the disk before it is renamed over the old file, so
// that a machine that stops just after the rename finds the new file whole rather than
// empty. False when the disk reports that it could not keep them; a file that cannot be
// synced at all (a device) passes.
bool settle_on_disk(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return true;
#else
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    bool settled = fsync(fd) == 0 || errno == EINVAL;
    // errno stays the failing call's: it is the reason the player is told.
    const int error_number = errno;
    close(fd);
    errno = error_number;
    return settled;
#endif
}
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
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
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
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        out.write(text.data() + start, static_cast<std::streamsize>(end - start));
        out << platform_line_end;
    }
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

std::string replacement_path(const std::string& path) {
    return path + ".new";
}

void fail_next_replace(replace_result failure) {
    injected_failure = failure;
}

namespace {

// The file a rewrite replaces: the one a symbolic link leads to, so the link stays a
// link (a link that leads nowhere is replaced itself).
std::string rewrite_target(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

// The new file gets the old one's permissions, so a rewrite never widens or narrows
// who may read the player's file.
void keep_permissions(const std::string& temporary, const std::string& target) {
    std::error_code error;
    std::filesystem::file_status old = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(old))
        std::filesystem::permissions(temporary, old.permissions(), error);
}

} // namespace

replace_outcome replace_file(const std::string& path,
                             const std::function<bool(std::ostream&)>& write) {
    replace_result injected = injected_failure;
    injected_failure = replace_result::replaced;
    const std::string target = rewrite_target(path);
    const std::string temporary = replacement_path(target);
    // The seam's failures read as a device that failed.
    auto failed = [&](replace_result step, int error_number) {
        return replace_outcome{step, failure_detail(path, injected == step ? EIO : error_number)};
    };
    std::error_code ignored;
    if (injected == replace_result::cannot_create)
        return failed(replace_result::cannot_create, EIO);
    {
        // Binary mode: the writers put the platform's line ends themselves.
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed(replace_result::cannot_create, errno);
        errno = 0;
        bool written = write(out);
        out.flush();
        if (!written || !out || injected == replace_result::cannot_write) {
            const int error_number = errno;
            out.close();
            std::filesystem::remove(temporary, ignored);
            return failed(replace_result::cannot_write, error_number);
        }
        errno = 0;
        out.close();
        if (!out || !settle_on_disk(temporary)) {
            const int error_number = errno;
            std::filesystem::remove(temporary, ignored);
            return failed(replace_result::cannot_write, error_number);
        }
    }
    keep_permissions(temporary, target);
    std::error_code renamed;
    if (injected != replace_result::cannot_rename)
        std::filesystem::rename(temporary, target, renamed);
    if (injected == replace_result::cannot_rename || renamed) {
        std::filesystem::remove(temporary, ignored);
        return failed(replace_result::cannot_rename, renamed.value());
    }
    return {};
}

failure rewrite_failure(const replace_outcome& outcome, unsigned short code, std::string message) {
    return {code, std::move(message), outcome.detail, outcome.step};
}
