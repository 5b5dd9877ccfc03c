/*
 * Loads a whole file into a string: opens it, sizes the buffer from what the file reports, reads
 * until the end and trims the rest. A refused open or read becomes an EStreamError carrying errno.
 */
#include "persistence/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/DNDStream.h"

std::string ReadFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw EStreamError("Cannot open " + path.string() + ": " + std::strerror(error), error);
    }
    struct stat info {};
    std::string bytes;
    // One byte more than the file reports, so its end is seen without growing the string.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // A zero-byte request would look like the end of the file, so a full buffer grows first:
        // from nothing to 4096, then by doubling.
        if (filled == bytes.size()) bytes.resize(bytes.size() < 4096 ? 4096 : bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw EStreamError("Cannot read " + path.string() + ": " + std::strerror(error), error);
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}
