// File kinds, reading without waiting, folders held open, exclusive creation, appending,
// settling on the disk and the folder lock, for POSIX systems and for Windows.
#include "base/platform_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using native_handle = HANDLE;
const native_handle no_handle = INVALID_HANDLE_VALUE;

// Sets errno from the Windows error of the call that just failed: the callers read the
// reason of a failure from errno, so the player is told it on Windows too.
void set_errno_from_last_error() {
    switch (GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        errno = ENOLCK;
        break;
    default:
        errno = EIO;
    }
}
#else
using native_handle = int;
constexpr native_handle no_handle = -1;
#endif

// Writes every byte, going on after a partial write; false on a failure, with errno.
bool write_all(native_handle handle, const char* data, std::size_t size) {
    while (size > 0) {
#ifdef _WIN32
        DWORD done = 0;
        DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        if (!WriteFile(handle, data, chunk, &done, nullptr) || done == 0) {
            set_errno_from_last_error();
            return false;
        }
#else
        ssize_t done = ::write(handle, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return false;
        if (done == 0) {
            // A write that takes nothing and names no reason: the disk has no room.
            errno = ENOSPC;
            return false;
        }
#endif
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

// Puts what was written on the disk; a file that cannot be synced at all passes, its
// bytes as settled as they get.
bool settle(native_handle handle) {
#ifdef _WIN32
    if (FlushFileBuffers(handle))
        return true;
    set_errno_from_last_error();
    return false;
#else
    return ::fsync(handle) == 0 || errno == EINVAL;
#endif
}

bool close_handle(native_handle handle) {
    if (handle == no_handle)
        return true;
#ifdef _WIN32
    if (CloseHandle(handle))
        return true;
    set_errno_from_last_error();
    return false;
#else
    return ::close(handle) == 0;
#endif
}

// A stream buffer that writes to a file handle in blocks of 64 kilobytes; once a write
// fails it stays failed, with the reason of that write, so the stream over it reports
// the failure and the caller the reason.
class handle_buffer : public std::streambuf {
  public:
    explicit handle_buffer(native_handle handle) : handle_(handle), block_(64 * 1024) {
        setp(block_.data(), block_.data() + block_.size());
    }
    bool flush_block() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        if (!failed() && size > 0 && !write_all(handle_, pbase(), size))
            note_failure(errno);
        setp(block_.data(), block_.data() + block_.size());
        return !failed();
    }
    bool failed() const { return error_number_ != 0; }
    int error_number() const { return error_number_; }
    void note_failure(int error_number) {
        if (error_number_ == 0)
            error_number_ = error_number != 0 ? error_number : EIO;
    }

  protected:
    int_type overflow(int_type c) override {
        if (!flush_block())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return flush_block() ? 0 : -1; }

  private:
    native_handle handle_;
    std::vector<char> block_;
    int error_number_ = 0;
};

// A stream buffer that reads a file handle in blocks of 64 kilobytes.
class read_buffer : public std::streambuf {
  public:
    explicit read_buffer(native_handle handle) : handle_(handle), block_(64 * 1024) {
        setg(block_.data(), block_.data(), block_.data());
    }

  protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        std::size_t got = 0;
#ifdef _WIN32
        DWORD done = 0;
        if (!ReadFile(handle_, block_.data(), static_cast<DWORD>(block_.size()), &done, nullptr)) {
            set_errno_from_last_error();
            throw std::ios_base::failure("read");
        }
        got = done;
#else
        ssize_t done = 0;
        do
            done = ::read(handle_, block_.data(), block_.size());
        while (done < 0 && errno == EINTR);
        // Thrown, the failure sets badbit on the stream that asked.
        if (done < 0)
            throw std::ios_base::failure("read");
        got = static_cast<std::size_t>(done);
#endif
        setg(block_.data(), block_.data(), block_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

  private:
    native_handle handle_;
    std::vector<char> block_;
};

} // namespace

// ---- Reading ----

struct file_in::native {
    native_handle handle;
    std::uint64_t size;
    read_buffer buffer;
    native(native_handle h, std::uint64_t s) : handle(h), size(s), buffer(h) {}
    ~native() { close_handle(handle); }
};

file_in::file_in() : std::istream(nullptr) {}
file_in::~file_in() = default;

bool file_in::is_open() const {
    return file_ != nullptr;
}

std::uint64_t file_in::size() const {
    return file_ ? file_->size : 0;
}

bool file_in::open(const std::string& path) {
    file_.reset();
    rdbuf(nullptr);
    clear(std::ios::badbit);
    std::uint64_t size = 0;
#ifdef _WIN32
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return false;
    }
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return false;
    }
    LARGE_INTEGER length{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &length)) {
        CloseHandle(handle);
        errno = EINVAL;
        return false;
    }
    size = static_cast<std::uint64_t>(length.QuadPart);
#else
    // Without waiting: a pipe with no writer would hold the open for ever.
    int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        // A socket cannot be opened at all; it is refused as a pipe is.
        if (errno == ENXIO || errno == EOPNOTSUPP)
            errno = EINVAL;
        return false;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(handle);
        errno = reason;
        return false;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(status.st_size);
#endif
    file_ = std::make_unique<native>(handle, size);
    rdbuf(&file_->buffer);
    clear();
    return true;
}

file_kind kind_of_file(const std::string& path) {
#ifdef _WIN32
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return file_kind::missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return file_kind::folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return file_kind::other;
    // A name such as a pipe or a console opens as something other than a disk file.
    HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return file_kind::regular;
    DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_DISK ? file_kind::regular : file_kind::other;
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return file_kind::missing;
    if (S_ISREG(status.st_mode))
        return file_kind::regular;
    return S_ISDIR(status.st_mode) ? file_kind::folder : file_kind::other;
#endif
}

// ---- New files ----

struct new_file::native {
    native_handle handle;
    handle_buffer buffer;
    explicit native(native_handle h) : handle(h), buffer(h) {}
    ~native() { close_handle(handle); }
};

new_file::new_file(std::unique_ptr<native> handle) : handle_(std::move(handle)) {}
new_file::~new_file() = default;

std::streambuf& new_file::buffer() {
    return handle_->buffer;
}

int new_file::error_number() const {
    return handle_->buffer.error_number();
}

bool new_file::settle_and_close() {
    handle_buffer& buffer = handle_->buffer;
    if (buffer.flush_block() && !settle(handle_->handle))
        buffer.note_failure(errno);
    native_handle handle = handle_->handle;
    handle_->handle = no_handle;
    if (!close_handle(handle))
        buffer.note_failure(errno);
    return !buffer.failed();
}

// ---- Appending ----

struct append_file::native {
    native_handle handle = no_handle;
    std::uint64_t size = 0;
    ~native() { close_handle(handle); }
};

append_file::append_file(std::unique_ptr<native> handle) : handle_(std::move(handle)) {}
append_file::~append_file() = default;

std::uint64_t append_file::size() const {
    return handle_->size;
}

namespace {

// Reads `size` bytes at `offset`; false when they cannot all be read.
bool read_at(native_handle handle, std::uint64_t offset, char* data, std::size_t size) {
#ifdef _WIN32
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD done = 0;
    return SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) &&
           ReadFile(handle, data, static_cast<DWORD>(size), &done, nullptr) && done == size;
#else
    while (size > 0) {
        ssize_t done = ::pread(handle, data, size, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= static_cast<std::size_t>(done);
        offset += static_cast<std::uint64_t>(done);
    }
    return true;
#endif
}

} // namespace

bool append_file::last_line(std::string& line) {
    line.clear();
    // Read backwards a block at a time until the line end before the last line is found.
    constexpr std::size_t block = 4096;
    std::uint64_t start = handle_->size;
    std::string tail;
    while (start > 0) {
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(block, start));
        start -= take;
        std::string piece(take, '\0');
        if (!read_at(handle_->handle, start, piece.data(), take))
            return false;
        tail.insert(0, piece);
        // The last byte may be the last line's own line end.
        const std::size_t search_end = tail.size() > 1 ? tail.size() - 2 : std::string::npos;
        if (search_end == std::string::npos)
            continue;
        std::size_t end = tail.rfind('\n', search_end);
        if (end != std::string::npos) {
            line = tail.substr(end + 1);
            return true;
        }
    }
    line = tail;
    return true;
}

bool append_file::append_and_settle(std::string_view bytes) {
#ifdef _WIN32
    LARGE_INTEGER nowhere{};
    if (!SetFilePointerEx(handle_->handle, nowhere, nullptr, FILE_END)) {
        set_errno_from_last_error();
        return false;
    }
#endif
    return write_all(handle_->handle, bytes.data(), bytes.size()) && settle(handle_->handle);
}

bool append_file::cut_to(std::uint64_t size) {
#ifdef _WIN32
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(handle_->handle, at, nullptr, FILE_BEGIN) &&
           SetEndOfFile(handle_->handle);
#else
    return ::ftruncate(handle_->handle, static_cast<off_t>(size)) == 0;
#endif
}

// ---- Folders held open ----

struct folder_handle::native {
    std::string prefix;
#ifndef _WIN32
    int handle = -1;
    ~native() {
        if (handle >= 0)
            ::close(handle);
    }
#endif
};

folder_handle::folder_handle(std::unique_ptr<native> handle) : handle_(std::move(handle)) {}
folder_handle::~folder_handle() = default;

const std::string& folder_handle::prefix() const {
    return handle_->prefix;
}

#ifndef _WIN32
namespace {
// A folder opened only to reach names in it: no right to list it is needed.
#ifdef O_PATH
constexpr int folder_open_flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int folder_open_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
} // namespace
#endif

std::unique_ptr<folder_handle> folder_handle::open(const std::string& folder) {
    auto opened = std::make_unique<native>();
#ifdef _WIN32
    // Each part must be a folder and none a link (a reparse point). The parts are the
    // bytes given, never passed through a path object's conversion.
    std::string way;
    std::size_t start = 0;
    if (folder.size() >= 2 && folder[1] == ':') {
        way = folder.substr(0, 2) + "/";
        start = 2;
    } else if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\')) {
        way = "/";
    }
    std::vector<std::string> parts;
    for (std::size_t end; start < folder.size(); start = end + 1) {
        end = std::min(folder.find_first_of("/\\", start), folder.size());
        if (end > start)
            parts.push_back(folder.substr(start, end - start));
    }
    for (const std::string& part : parts) {
        way += part;
        DWORD attributes = GetFileAttributesA(way.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            set_errno_from_last_error();
            return nullptr;
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            errno = ELOOP;
            return nullptr;
        }
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            errno = ENOTDIR;
            return nullptr;
        }
        way += "/";
    }
    opened->prefix = way;
#else
    const std::filesystem::path parts(folder);
    opened->handle = ::open(".", folder_open_flags);
    if (opened->handle < 0)
        return nullptr;
    for (const std::filesystem::path& part : parts) {
        // A link in the way fails here (ENOTDIR, or ELOOP), whatever it leads to.
        int next = ::openat(opened->handle, part.c_str(), folder_open_flags | O_NOFOLLOW);
        if (next < 0)
            return nullptr;
        ::close(opened->handle);
        opened->handle = next;
        opened->prefix += part.string() + "/";
    }
#endif
    return std::make_unique<folder_handle>(std::move(opened));
}

entry_kind folder_handle::kind_of(const std::string& name) const {
#ifdef _WIN32
    DWORD attributes = GetFileAttributesA((handle_->prefix + name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return entry_kind::missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return entry_kind::link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return entry_kind::folder;
    return kind_of_file(handle_->prefix + name) == file_kind::regular ? entry_kind::regular
                                                                      : entry_kind::other;
#else
    struct stat status {};
    if (::fstatat(handle_->handle, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return entry_kind::missing;
    if (S_ISLNK(status.st_mode))
        return entry_kind::link;
    if (S_ISREG(status.st_mode))
        return entry_kind::regular;
    return S_ISDIR(status.st_mode) ? entry_kind::folder : entry_kind::other;
#endif
}

std::unique_ptr<new_file> folder_handle::create_new(const std::string& name, bool& name_taken) {
    name_taken = false;
#ifdef _WIN32
    // CREATE_NEW fails on any name that exists, a link included.
    HANDLE handle =
        CreateFileA((handle_->prefix + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        name_taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        set_errno_from_last_error();
        return nullptr;
    }
#else
    // O_EXCL with O_CREAT fails on any name that exists, a link included, and never
    // follows one; O_NOFOLLOW says the same twice.
    int handle = ::openat(handle_->handle, name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
        name_taken = errno == EEXIST;
        return nullptr;
    }
#endif
    return std::make_unique<new_file>(std::make_unique<new_file::native>(handle));
}

bool folder_handle::rename(const std::string& from, const std::string& to) {
#ifdef _WIN32
    if (MoveFileExA((handle_->prefix + from).c_str(), (handle_->prefix + to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    set_errno_from_last_error();
    return false;
#else
    return ::renameat(handle_->handle, from.c_str(), handle_->handle, to.c_str()) == 0;
#endif
}

bool folder_handle::remove(const std::string& name) {
#ifdef _WIN32
    if (kind_of(name) == entry_kind::folder) {
        errno = EISDIR;
        return false;
    }
    if (DeleteFileA((handle_->prefix + name).c_str()))
        return true;
    set_errno_from_last_error();
    return false;
#else
    return ::unlinkat(handle_->handle, name.c_str(), 0) == 0;
#endif
}

std::unique_ptr<append_file> folder_handle::open_to_append(const std::string& name) {
#ifdef _WIN32
    if (kind_of(name) == entry_kind::link) {
        errno = ELOOP;
        return nullptr;
    }
    if (kind_of(name) == entry_kind::folder) {
        errno = EISDIR;
        return nullptr;
    }
    HANDLE handle = CreateFileA((handle_->prefix + name).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return nullptr;
    }
    LARGE_INTEGER length{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &length)) {
        CloseHandle(handle);
        errno = EINVAL;
        return nullptr;
    }
    auto file = std::make_unique<append_file::native>();
    file->handle = handle;
    file->size = static_cast<std::uint64_t>(length.QuadPart);
#else
    // Without waiting, and never through a link: the file is judged by what was opened.
    int handle = ::openat(
        handle_->handle, name.c_str(),
        O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle < 0) {
        if (errno == ENXIO || errno == EOPNOTSUPP)
            errno = EINVAL;
        return nullptr;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(handle);
        errno = reason;
        return nullptr;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<append_file::native>();
    file->handle = handle;
    file->size = static_cast<std::uint64_t>(status.st_size);
#endif
    return std::make_unique<append_file>(std::move(file));
}

void folder_handle::copy_attributes(const std::string& model, new_file& file) const {
#ifdef _WIN32
    // The new file inherits the folder's rights, as the old one did.
    (void)model;
    (void)file;
#else
    struct stat status {};
    if (::fstatat(handle_->handle, model.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
        return;
    const int handle = file.handle().handle;
    // Owner and group where this user may give both (the administrator), else the group
    // alone (one the user belongs to): a shared folder's file stays the group's. Before
    // the permissions, which a change of owner may clear.
    if (::fchown(handle, status.st_uid, status.st_gid) != 0)
        (void)!::fchown(handle, static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(handle, status.st_mode & 07777);
#endif
}

// ---- Process numbers and the lock ----

std::uint64_t process_number() {
#ifdef _WIN32
    std::uint64_t id = GetCurrentProcessId();
#else
    std::uint64_t id = static_cast<std::uint64_t>(::getpid());
#endif
    std::random_device random;
    return (id << 40) ^ (static_cast<std::uint64_t>(random()) << 8) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

namespace {

int lock_depth = 0;
native_handle lock_handle = no_handle;

enum class attempt { taken, busy, failed };

// One attempt at the lock, without waiting; failed sets errno.
attempt try_lock(native_handle handle) {
#ifdef _WIN32
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &whole))
        return attempt::taken;
    if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
        return attempt::busy;
    set_errno_from_last_error();
    return attempt::failed;
#else
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        return attempt::taken;
    return errno == EWOULDBLOCK || errno == EINTR ? attempt::busy : attempt::failed;
#endif
}

native_handle open_lock_target() {
#ifdef _WIN32
    HANDLE handle = CreateFileA("tq.lck", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        set_errno_from_last_error();
    return handle;
#else
    return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

} // namespace

folder_lock::folder_lock(int wait_ms, int injected_error) {
    if (lock_depth > 0) {
        ++lock_depth;
        outcome_ = outcome::held;
        return;
    }
    if (injected_error != 0) {
        error_number_ = injected_error;
        return;
    }
    native_handle handle = open_lock_target();
    if (handle == no_handle) {
        // A folder that cannot be opened to lock (no right to list it) cannot be locked:
        // changing it unlocked could splice two windows' work into one file.
        error_number_ = errno;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        const attempt tried = try_lock(handle);
        if (tried == attempt::taken)
            break;
        // Only another holder is worth the wait; any other refusal is said at once.
        if (tried == attempt::failed || std::chrono::steady_clock::now() >= deadline) {
            error_number_ = tried == attempt::failed ? errno : 0;
            outcome_ = tried == attempt::failed ? outcome::failed : outcome::busy;
            close_handle(handle);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    lock_handle = handle;
    lock_depth = 1;
    outcome_ = outcome::held;
}

folder_lock::~folder_lock() {
    if (!held() || --lock_depth > 0)
        return;
    // Closing the last handle releases the lock.
    close_handle(lock_handle);
    lock_handle = no_handle;
}
