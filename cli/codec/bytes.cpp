#include "codec/bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace pictavo::cli {

namespace {
std::string SystemError() {
    return std::strerror(errno);
}

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    int Get() const { return mFd; }
    // Closes now, reporting the result: a failed close may be a failed write.
    bool Close() {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

bool WriteAll(int fd, ByteView bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A new file beside `path`, opened for writing, with the mode a new file gets (0666 less the
// umask); its name goes to `temporary`.
int CreateBeside(const std::string& path, std::string& temporary) {
    const std::string stem = path + ".tmp-" + std::to_string(::getpid()) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A file that is replaced keeps its mode.
bool KeepMode(int fd, const std::string& path) {
    struct stat old {};
    return ::stat(path.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
}
}  // namespace

bool ReadFileBytes(const std::string& path, uint64_t maxBytes, Bytes& bytes, std::string& error) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        error = SystemError();
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "it is a folder";
        return false;
    }
    // The size is a hint only: a growing file or a pipe is read to its end all the same.
    size_t filled = 0;
    bytes.resize(size_t(std::min<uint64_t>(uint64_t(info.st_size), maxBytes)) + 1);
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                error = "the file is too large";
                return false;
            }
            bytes.resize(std::min<uint64_t>(2 * bytes.size(), maxBytes + 1));
        }
        const ssize_t n = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = SystemError();
            return false;
        }
        if (n == 0) break;
        filled += size_t(n);
        // A regular file ends where a read falls short; other files, at a read of nothing.
        if (S_ISREG(info.st_mode) && filled < bytes.size()) break;
    }
    bytes.resize(filled);
    return true;
}

bool WriteFileAtomically(const std::string& path, ByteView bytes, Sync sync, std::string& error) {
    std::string temporary;
    Descriptor file(CreateBeside(path, temporary));
    if (file.Get() < 0) {
        error = SystemError();
        return false;
    }
    const bool written = WriteAll(file.Get(), bytes) && KeepMode(file.Get(), path) &&
                         (sync == Sync::System || ::fsync(file.Get()) == 0);
    if (!written || !file.Close() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError();
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace pictavo::cli
