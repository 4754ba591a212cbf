// File kinds, exclusive creation, settling on the disk and the folder lock, for POSIX
// systems and for Windows.
#include "base/platform_files.h"

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using native_handle = HANDLE;
const native_handle no_handle = INVALID_HANDLE_VALUE;
#else
using native_handle = int;
constexpr native_handle no_handle = -1;
#endif

// Writes every byte, going on after a partial write; false on a failure.
bool write_all(native_handle handle, const char* data, std::size_t size) {
    while (size > 0) {
#ifdef _WIN32
        DWORD done = 0;
        DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        if (!WriteFile(handle, data, chunk, &done, nullptr) || done == 0)
            return false;
#else
        ssize_t done = ::write(handle, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
#endif
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

void close_handle(native_handle handle) {
    if (handle == no_handle)
        return;
#ifdef _WIN32
    CloseHandle(handle);
#else
    ::close(handle);
#endif
}

// A stream buffer that writes to a file handle in blocks of 64 kilobytes; once a write
// fails it stays failed, so the stream over it reports the failure.
class handle_buffer : public std::streambuf {
  public:
    explicit handle_buffer(native_handle handle) : handle_(handle), block_(64 * 1024) {
        setp(block_.data(), block_.data() + block_.size());
    }
    bool flush_block() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        if (failed_ || (size > 0 && !write_all(handle_, pbase(), size)))
            failed_ = true;
        setp(block_.data(), block_.data() + block_.size());
        return !failed_;
    }
    bool failed() const { return failed_; }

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
    bool failed_ = false;
};

} // namespace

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

std::unique_ptr<new_file> create_new_file(const std::string& path, bool& name_taken) {
    name_taken = false;
#ifdef _WIN32
    // CREATE_NEW fails on any name that exists, a link included.
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        name_taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        return nullptr;
    }
#else
    // O_EXCL with O_CREAT fails on any name that exists, a link included, and never
    // follows one; O_NOFOLLOW says the same twice.
    int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
        name_taken = errno == EEXIST;
        return nullptr;
    }
#endif
    return std::make_unique<new_file>(std::make_unique<new_file::native>(handle));
}

void new_file::copy_permissions_of(const std::string& model) {
#ifdef _WIN32
    (void)model; // the new file inherits the folder's rights, as the old one did
#else
    struct stat status {};
    if (::stat(model.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(handle_->handle, status.st_mode & 07777);
#endif
}

bool new_file::settle_and_close() {
    bool settled = handle_->buffer.flush_block();
#ifdef _WIN32
    settled = settled && FlushFileBuffers(handle_->handle);
#else
    // A file that cannot be synced at all passes: the bytes are as settled as they get.
    settled = settled && (::fsync(handle_->handle) == 0 || errno == EINVAL);
#endif
    native_handle handle = handle_->handle;
    handle_->handle = no_handle;
#ifdef _WIN32
    settled = CloseHandle(handle) && settled;
#else
    settled = ::close(handle) == 0 && settled;
#endif
    return settled;
}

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

// One attempt at the lock, without waiting.
bool try_lock(native_handle handle) {
#ifdef _WIN32
    OVERLAPPED whole{};
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &whole);
#else
    return ::flock(handle, LOCK_EX | LOCK_NB) == 0;
#endif
}

native_handle open_lock_target() {
#ifdef _WIN32
    return CreateFileA("tq.lck", GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
#else
    return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

} // namespace

folder_lock::folder_lock(int wait_ms) {
    if (lock_depth > 0) {
        ++lock_depth;
        held_ = true;
        return;
    }
    native_handle handle = open_lock_target();
    if (handle == no_handle) {
        // A folder that cannot be opened to lock (no right to list it) is no sign of
        // another window: the change goes on unlocked and succeeds or fails on its own.
        lock_depth = 1;
        held_ = true;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (!try_lock(handle)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            close_handle(handle);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    lock_handle = handle;
    lock_depth = 1;
    held_ = true;
}

folder_lock::~folder_lock() {
    if (!held_ || --lock_depth > 0)
        return;
    // Closing the last handle releases the lock.
    close_handle(lock_handle);
    lock_handle = no_handle;
}
