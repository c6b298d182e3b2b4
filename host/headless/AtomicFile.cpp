/*
 * Every writer here puts the bytes into a uniquely named temporary file beside the target, flushes
 * it, gives it the final name in one step and then flushes the folder. The writers differ in that
 * step: rename over the old file, rename after moving the old file aside, or a hard link that
 * refuses an existing name. A guard removes the temporary file when an exception leaves the
 * writer; what a killed process leaves is found later by RemoveStaleTempFiles through the pid in
 * the name. System errors reach the caller as FileError.
 */
#include "host/headless/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/api/Files.h"

namespace host::headless {

namespace {

// Takes the error number as an argument because a close made before the call may change errno;
// callers that clean up first save it.
[[noreturn]] void Fail(int err, const std::string& what, const std::string& path) {
    FileError::Kind kind = FileError::Kind::Other;
    if (err == EACCES || err == EPERM || err == EROFS) {
        kind = FileError::Kind::AccessDenied;
    } else if (err == ENOENT || err == ENOTDIR) {
        kind = FileError::Kind::NotFound;
    } else if (err == ENOSPC || err == EDQUOT) {
        kind = FileError::Kind::NoSpace;
    }
    throw FileError(kind, what + " " + path + ": " + std::strerror(err));
}

// Appending to the full path keeps the temporary file in the target's folder, since a rename
// cannot cross file systems. The pid separates processes and the atomic counter separates threads,
// as in "a.rec.tmp-4711-3". RemoveStaleTempFiles parses this form, so the two must change
// together.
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

// Writes and flushes the temporary file; the guard removes it unless disarmed.
void WriteTemp(const std::string& tmp, std::span<const uint8_t> bytes) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail(errno, "cannot create", tmp);
    }
    // Made only after the exclusive create succeeded, so a file that already had this name is
    // never removed.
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
        // A write may take only part of the data; the loop continues from the first byte not yet
        // written.
        done += size_t(n);
    }
    // Must come before the rename: otherwise a power cut could leave the final name on a file
    // whose data never reached the disk.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "cannot flush", tmp);
    }
    if (::close(fd) != 0) {
        Fail(errno, "cannot close", tmp);
    }
    // From here the caller owns the temporary file and sets up its own guard.
    guard.armed = false;
}

// The rename itself is durable only once the folder is flushed.
void FlushFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare name such as "save.dat" has no parent part and lies in the current folder.
    if (dir.empty()) {
        dir = ".";
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     const std::function<void()>& beforeRename) {
    const std::string tmp = TempName(path);
    WriteTemp(tmp, bytes);
    TempGuard guard{tmp};
    // If the callback throws, the guard removes the temporary file and the old file stays as it
    // was.
    if (beforeRename) {
        beforeRename();
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(errno, "cannot replace", path);
    }
    guard.armed = false;
    FlushFolderOf(path);
}

void WriteFileAtomicKeepingPrevious(const std::string& path, const std::string& previous,
                                    std::span<const uint8_t> bytes,
                                    const std::function<void()>& between) {
    const std::string tmp = TempName(path);
    WriteTemp(tmp, bytes);
    TempGuard guard{tmp};
    // ENOENT is accepted because a first write has no old file to keep. The new data is already
    // complete on disk here, so running out of space while writing it leaves the old file under
    // its own name.
    if (::rename(path.c_str(), previous.c_str()) != 0 && errno != ENOENT) {
        Fail(errno, "cannot keep the previous generation of", path);
    }
    if (between) {
        between();
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // The old file goes back under its own name, as if nothing were tried.
        const int err = errno;
        ::rename(previous.c_str(), path.c_str());
        Fail(err, "cannot replace", path);
    }
    guard.armed = false;
    FlushFolderOf(path);
}

bool WriteFileAtomicNew(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string tmp = TempName(path);
    WriteTemp(tmp, bytes);
    // Stays armed even on success: the link gives the same file a second name, and the temporary
    // one is dropped on every way out.
    TempGuard guard{tmp};
    // A hard link fails on an existing name, where a rename would replace it.
    if (::link(tmp.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        Fail(errno, "cannot create", path);
    }
    FlushFolderOf(path);
    return true;
}

int RemoveStaleTempFiles(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        // For "a.rec.tmp-4711-3" this finds 5, the tail is "4711-3" and the dash is at 4. The last
        // match counts, since the suffix is appended at the end.
        const size_t at = name.rfind(".tmp-");
        if (at == std::string::npos || at == 0) {
            continue;
        }
        // "<pid>-<n>", both decimal, nothing else.
        const std::string_view tail = std::string_view(name).substr(at + 5);
        const size_t dash = tail.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == tail.size() ||
            tail.find_first_not_of("0123456789-") != std::string_view::npos ||
            tail.find('-', dash + 1) != std::string_view::npos || dash > 9) {
            continue;
        }
        // At most 9 digits got through, so the number fits a 32-bit pid and stol cannot overflow.
        const pid_t pid = pid_t(std::stol(std::string(tail.substr(0, dash))));
        // Signal 0 only asks whether the process exists. ESRCH alone proves it is gone; EPERM
        // means it runs under another user. Pid 0 would address the caller's own process group, so
        // it is ruled out first.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;  // the writer may still be running
        }
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(errno, "cannot open", path);
    }
    struct stat st {};
    // Asking the open descriptor, not the path, makes the checks apply to the very file that is
    // read.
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
