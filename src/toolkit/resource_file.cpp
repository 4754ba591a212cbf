// Reading the resource file TQ.DAT: the file is opened first, without waiting, and judged
// by what was opened, so a pipe, a device, a socket or a folder of that name is refused at
// once (start-up would otherwise wait on a pipe for ever), even one put there after the
// file was found. Its bytes are then registered from memory.
#include "toolkit/internal.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace toolkit {

bool read_resource_file(const std::string& path, QByteArray& bytes, std::string& reason) {
    bytes.clear();
    reason = path + " is not a resource file";
    QFile file;
#ifdef Q_OS_UNIX
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return false;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
#else
    file.setFileName(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
#endif
    bytes = file.readAll();
    // A resource file begins with its mark and a header of 20 bytes; anything shorter or
    // other is no resource file, and is not handed on.
    return bytes.size() >= 20 && bytes.startsWith("qres");
}

} // namespace toolkit
