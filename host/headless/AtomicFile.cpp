#include "host/headless/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/api/Files.h"

namespace host::headless {

namespace {

[[noreturn]] void Fail(int err, const std::string& what, const std::string& path) {
    FileError::Kind kind = FileError::Kind::Other;
    if (err == EACCES || err == EPERM || err == EROFS) {
        kind = FileError::Kind::AccessDenied;
    } else if (err == ENOENT || err == ENOTDIR) {
        kind = FileError::Kind::NotFound;
    }
    throw FileError(kind, what + " " + path + ": " + std::strerror(err));
}

std::string TempName(const std::string& path) {
    static std::atomic<uint64_t> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Removes the temporary file unless it was renamed.
struct TempGuard {
    std::string path;
    bool armed = true;
    ~TempGuard() {
        if (armed) {
            ::unlink(path.c_str());
        }
    }
};

}  // namespace

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     const std::function<void()>& beforeRename) {
    const std::string tmp = TempName(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail(errno, "cannot create", tmp);
    }
    TempGuard guard{tmp};
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            Fail(err, "cannot write", tmp);
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "cannot flush", tmp);
    }
    if (::close(fd) != 0) {
        Fail(errno, "cannot close", tmp);
    }
    if (beforeRename) {
        beforeRename();
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(errno, "cannot replace", path);
    }
    guard.armed = false;
    // The rename itself is durable only once the folder is flushed.
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) {
        dir = ".";
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(errno, "cannot open", path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "cannot stat", path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(FileError::Kind::Other, "not a regular file " + path);
    }
    if (st.st_size > kMaxReadBytes) {
        ::close(fd);
        throw FileError(FileError::Kind::Other, "file too large " + path);
    }
    std::vector<uint8_t> out(size_t(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            Fail(err, "cannot read", path);
        }
        if (n == 0) {
            break;  // the file shrank while being read
        }
        done += size_t(n);
    }
    out.resize(done);
    ::close(fd);
    return out;
}

}  // namespace host::headless
