// The lock, the place of a change, the replace, append, delete and copy, the temporary
// names and the sweep, and the failures they become.
#include "base/game_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "base/text_io.h"

namespace fs = std::filesystem;

namespace {

int lock_wait_ms = folder_lock_wait_ms;
int injected_lock_error = 0;
replace_result injected_failure = replace_result::replaced;

// ---- Where a change may happen ----

// The game folder, where it really is.
fs::path game_folder() {
    std::error_code error;
    fs::path folder = fs::canonical(".", error);
    return error ? fs::current_path() : folder;
}

bool lies_inside(const fs::path& file, const fs::path& folder) {
    auto [folder_end, file_at] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folder_end == folder.end() && file_at != file.end();
}

// Links are followed this many times at most, as the operating system itself does.
constexpr int most_links = 40;

// Where the absolute path really leads: every folder on the way resolved as far as it
// exists, and the last part too when `follow_last` (a link that leads nowhere is followed
// to where its file would be). Nothing for a loop of links.
std::optional<fs::path> real_path(fs::path path, bool follow_last) {
    for (int hops = 0; hops < most_links; ++hops) {
        std::error_code error;
        fs::path folder = fs::weakly_canonical(path.parent_path(), error);
        if (!error)
            path = folder / path.filename();
        if (!follow_last || !fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = (target.is_absolute() ? target : path.parent_path() / target).lexically_normal();
    }
    return std::nullopt;
}

// The folder (relative to the game folder when inside it, absolute otherwise) and the name
// of the entry a change to `path` makes.
struct place {
    std::string folder;
    std::string name;
};

enum class place_refusal { none, outside, no_name };

#ifdef _WIN32
constexpr const char* path_separators = "/\\";
#else
constexpr const char* path_separators = "/";
#endif

// Whether the path is relative and has no part "", "." or "..".
bool plain_relative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        (path.size() >= 2 && path[1] == ':'))
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find_first_of(path_separators, start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Where a change to `path` happens. A path named inside the game folder must really lie
// inside it, through whatever links stand on the way; one that names another place goes
// there.
place_refusal place_of(const std::string& path, bool follow_last, place& found) {
    const fs::path game = game_folder();
    std::error_code error;
    const fs::path named = fs::absolute(path, error).lexically_normal();
    if (error || !named.has_filename())
        return place_refusal::no_name;
    const std::optional<fs::path> real = real_path(named, follow_last);
    if (!real)
        return place_refusal::outside;
    const bool inside = lies_inside(*real, game);
    if (lies_inside(named, game) && !inside)
        return place_refusal::outside;
    // A path that no link turned elsewhere keeps the bytes it was given: a name is no
    // more than bytes, and on Windows a path object would convert those of a name past
    // ASCII through a code page of its own.
    if (*real == named && inside && plain_relative(path)) {
        const std::size_t slash = path.find_last_of(path_separators);
        found.folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        found.name = slash == std::string::npos ? path : path.substr(slash + 1);
        return place_refusal::none;
    }
    const fs::path folder = real->parent_path();
    found.folder = inside
                       ? (folder == game ? std::string() : folder.lexically_relative(game).string())
                       : folder.string();
    found.name = real->filename().string();
    return place_refusal::none;
}

// ---- Failures ----

// "another copy of the program holds the game folder", said once, here.
failure in_use(const folder_writer& writer) {
    return {0, std::string(writer.in_use), "another copy of the program holds the game folder"};
}

failure outside(const std::string& path, const folder_writer& writer) {
    return {0, outside_folder_message(path, writer.consequence),
            path + ": leads out of the game folder", replace_result::outside_folder};
}

failure cannot(const std::string& message, const std::string& path, int error_number,
               replace_result step) {
    return {0, message, failure_detail(path, error_number != 0 ? error_number : EIO), step};
}

failure refused_place(place_refusal refusal, const std::string& path, const folder_writer& writer) {
    if (refusal == place_refusal::outside)
        return outside(path, writer);
    return cannot(writer.cannot_write, path, path.empty() ? ENOENT : EISDIR,
                  replace_result::cannot_create);
}

// ---- Temporary names ----

constexpr std::string_view temporary_prefix = ".tq-";
constexpr std::string_view temporary_suffix = ".new";
constexpr int hex_digits = 16;

// The number in the name of the next temporary file: different in every process, and
// moved on by every name tried.
std::uint64_t& next_temporary_number() {
    static std::uint64_t number = process_number();
    return number;
}

std::string temporary_name(std::uint64_t number) {
    static const char digits[] = "0123456789abcdef";
    std::string name(temporary_prefix);
    for (int shift = (hex_digits - 1) * 4; shift >= 0; shift -= 4)
        name.push_back(digits[(number >> shift) & 0xf]);
    return name + std::string(temporary_suffix);
}

// Creates a new temporary file in the folder: a name that something already holds (a
// file left by another process, a link planted there) is passed over for the next.
std::unique_ptr<new_file> create_temporary(folder_handle& folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary_name(next_temporary_number()++);
        bool name_taken = false;
        std::unique_ptr<new_file> file = folder.create_new(name, name_taken);
        if (file || !name_taken)
            return file;
    }
    errno = EEXIST;
    return nullptr;
}

// Writes the temporary file whole and puts it on the disk; the reason of a failure in
// `error_number`.
bool fill(new_file& file, const std::function<bool(std::ostream&)>& write, bool refused,
          int& error_number) {
    bool written = false;
    errno = 0;
    try {
        std::ostream out(&file.buffer());
        written = write(out) && out.flush() && !refused;
    } catch (const std::exception&) {
        written = false;
    }
    error_number = file.error_number() != 0 ? file.error_number() : errno;
    if (written && !file.settle_and_close()) {
        written = false;
        error_number = file.error_number();
    }
    return written;
}

} // namespace

// ---- The lock ----

game_folder_lock::game_folder_lock() : lock_(lock_wait_ms, std::exchange(injected_lock_error, 0)) {}

failure game_folder_lock::refusal(const folder_writer& writer) const {
    if (lock_.result() == folder_lock::outcome::busy)
        return in_use(writer);
    return {0,
            "The game folder cannot be locked against another copy of the program; " +
                std::string(writer.consequence),
            failure_detail(game_folder().string(), lock_.error_number())};
}

void set_folder_lock_wait(int wait_ms) {
    lock_wait_ms = wait_ms;
}

void fail_next_lock(int error_number) {
    injected_lock_error = error_number;
}

void fail_next_replace(replace_result failure) {
    injected_failure = failure;
}

std::string outside_folder_message(const std::string& path, std::string_view consequence) {
    return path +
           " leads to a file outside the game folder, which the program reads but never "
           "writes; " +
           std::string(consequence);
}

// ---- The changes ----

result replace_file(const std::string& path, const folder_writer& writer,
                    const std::function<bool(std::ostream&)>& write) {
    const replace_result injected = std::exchange(injected_failure, replace_result::replaced);
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(writer);
    // The seam's failures read as a device that failed.
    auto failed = [&](replace_result step, int error_number) -> result {
        return cannot(writer.cannot_write, path, injected == step ? EIO : error_number, step);
    };
    place target;
    if (place_refusal refusal = place_of(path, true, target); refusal != place_refusal::none)
        return refused_place(refusal, path, writer);
    if (injected == replace_result::cannot_create)
        return failed(replace_result::cannot_create, EIO);
    std::unique_ptr<folder_handle> folder = folder_handle::open(target.folder);
    std::string temporary;
    std::unique_ptr<new_file> file = folder ? create_temporary(*folder, temporary) : nullptr;
    if (!file)
        return failed(replace_result::cannot_create, errno);
    // The new file gets the old one's permissions, group and owner, so a rewrite never
    // changes who may read or change the player's file.
    folder->copy_attributes(target.name, *file);
    int error_number = 0;
    const bool written = fill(*file, write, injected == replace_result::cannot_write, error_number);
    file.reset();
    if (!written) {
        folder->remove(temporary);
        return failed(replace_result::cannot_write, error_number);
    }
    if (injected == replace_result::cannot_rename || !folder->rename(temporary, target.name)) {
        error_number = errno;
        folder->remove(temporary);
        return failed(replace_result::cannot_rename, error_number);
    }
    return {};
}

result append_to_file(const std::string& path, const folder_writer& writer,
                      const std::function<std::string(std::string_view last_line)>& compose) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(writer);
    // A pipe, a device or a folder is said to be one before anything else, wherever it is.
    if (const file_kind kind = kind_of_file(path);
        kind == file_kind::folder || kind == file_kind::other)
        return cannot(writer.cannot_write, path, kind == file_kind::folder ? EISDIR : EINVAL,
                      replace_result::cannot_create);
    place target;
    if (place_refusal refusal = place_of(path, true, target); refusal != place_refusal::none)
        return refused_place(refusal, path, writer);
    // Opened first, then judged: a link or a pipe put at the name after any look at it is
    // refused all the same, and the record is never reported added where it is not.
    std::unique_ptr<folder_handle> folder = folder_handle::open(target.folder);
    std::unique_ptr<append_file> file = folder ? folder->open_to_append(target.name) : nullptr;
    std::string last_line;
    if (!file || !file->last_line(last_line))
        return cannot(writer.cannot_write, path, errno, replace_result::cannot_create);
    const std::string bytes = compose(last_line);
    if (bytes.empty() || file->append_and_settle(bytes))
        return {};
    const int error_number = errno;
    // A disk that fills up part way would leave half of what was appended, which the next
    // reading could take for something of its own: it is cut off again.
    file->cut_to(file->size());
    return cannot(writer.write_failed.empty() ? writer.cannot_write : writer.write_failed, path,
                  error_number, replace_result::cannot_write);
}

result delete_file(const std::string& path, const folder_writer& writer) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(writer);
    place target;
    if (place_refusal refusal = place_of(path, false, target); refusal != place_refusal::none)
        return refused_place(refusal, path, writer);
    std::unique_ptr<folder_handle> folder = folder_handle::open(target.folder);
    if (!folder)
        return cannot(writer.cannot_write, path, errno, replace_result::cannot_create);
    switch (folder->kind_of(target.name)) {
    case entry_kind::missing:
        return cannot(writer.cannot_write, path, ENOENT, replace_result::cannot_create);
    case entry_kind::folder:
        // Only a file is deleted: a folder of that name stays.
        return cannot(writer.cannot_write, path, EISDIR, replace_result::cannot_create);
    default:
        break;
    }
    if (!folder->remove(target.name))
        return cannot(writer.cannot_write, path, errno, replace_result::cannot_rename);
    return {};
}

result copy_file(const std::string& from, const std::string& to, const folder_writer& writer,
                 byte_buffer& bytes) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(writer);
    const std::string what = to + " from " + from;
    place target;
    if (place_refusal refusal = place_of(to, false, target); refusal != place_refusal::none)
        return refused_place(refusal, to, writer);
    std::unique_ptr<folder_handle> folder = folder_handle::open(target.folder);
    if (!folder)
        return cannot(writer.cannot_write, what, errno, replace_result::cannot_create);
    // A copy left over from before must not stand in for one that cannot be made; a
    // folder of that name stays, and no copy is made.
    const entry_kind standing = folder->kind_of(target.name);
    if (standing == entry_kind::folder)
        return cannot(writer.cannot_write, what, EISDIR, replace_result::cannot_create);
    if (standing != entry_kind::missing)
        folder->remove(target.name);
    errno = 0;
    if (!read_whole_file(from, bytes))
        return cannot(writer.cannot_write, what, errno, replace_result::cannot_create);
    bool name_taken = false;
    std::unique_ptr<new_file> copy = folder->create_new(target.name, name_taken);
    if (!copy)
        return cannot(writer.cannot_write, what, errno, replace_result::cannot_create);
    int error_number = 0;
    const bool written = fill(
        *copy,
        [&bytes](std::ostream& out) {
            return static_cast<bool>(
                out.write(bytes.data.get(), static_cast<std::streamsize>(bytes.size)));
        },
        false, error_number);
    copy.reset();
    if (!written) {
        folder->remove(target.name);
        return cannot(writer.cannot_write, what, error_number, replace_result::cannot_write);
    }
    return {};
}

bool make_folder(const std::string& path) {
    place target;
    if (place_of(path, false, target) != place_refusal::none)
        return false;
    std::error_code error;
    return fs::create_directory(path, error);
}

void remove_leftovers(const std::vector<std::string>& folders,
                      const std::vector<std::string>& files) {
    folder_lock lock(0);
    if (!lock.held())
        return;
    auto remove_regular = [](folder_handle& folder, const std::string& name) {
        if (folder.kind_of(name) == entry_kind::regular)
            folder.remove(name);
    };
    for (const std::string& named : folders) {
        place where;
        if (!named.empty() && (place_of(named, true, where) != place_refusal::none ||
                               !fs::path(where.folder).is_relative()))
            continue;
        const std::string folder_path =
            named.empty() ? std::string() : (fs::path(where.folder) / where.name).string();
        std::unique_ptr<folder_handle> folder = folder_handle::open(folder_path);
        if (!folder)
            continue;
        std::error_code error;
        fs::directory_iterator entries(folder_path.empty() ? "." : folder_path, error);
        for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
            const std::string name = entries->path().filename().string();
            if (is_temporary_name(name))
                remove_regular(*folder, name);
        }
    }
    for (const std::string& file : files) {
        place where;
        if (place_of(file, false, where) != place_refusal::none)
            continue;
        if (std::unique_ptr<folder_handle> folder = folder_handle::open(where.folder))
            remove_regular(*folder, where.name);
    }
}

std::string replacement_path(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    std::string folder = parent.empty() ? std::string() : parent.string() + "/";
    return folder + temporary_name(next_temporary_number());
}

bool is_temporary_name(std::string_view name) {
    if (name.size() != temporary_prefix.size() + hex_digits + temporary_suffix.size() ||
        !name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix))
        return false;
    std::string_view digits = name.substr(temporary_prefix.size(), hex_digits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
