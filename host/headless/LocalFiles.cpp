/*
 * Does the disk work behind the file system interface with std::filesystem, while whole-file reads
 * and writes go to the helpers of AtomicFile.h. Failures that matter to the caller reach Fail,
 * which turns a system error code into a FileError sorted by kind. Paths are used exactly as
 * passed: no method joins them to the data or cache folder. The object holds nothing that changes
 * after construction, so its methods need no order among themselves.
 */
#include "host/headless/LocalFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host/headless/AtomicFile.h"

namespace host::headless {

namespace fs = std::filesystem;

namespace {

// Comparing with std::errc goes through portable conditions, so differing platform codes of the
// same meaning match. A path that runs through a plain file (not_a_directory) counts as NotFound,
// like a missing one.
[[noreturn]] void Fail(const std::error_code& ec, const std::string& what, std::string_view path) {
    FileError::Kind kind = FileError::Kind::Other;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system) {
        kind = FileError::Kind::AccessDenied;
    } else if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        kind = FileError::Kind::NotFound;
    } else if (ec == std::errc::no_space_on_device || ec.value() == EDQUOT) {
        // std::errc has no name for a used-up quota, so the raw errno value is compared; a full
        // disk and a full quota look alike to the caller.
        kind = FileError::Kind::NoSpace;
    }
    throw FileError(kind, what + " " + std::string(path) + ": " + ec.message());
}

fs::path P(std::string_view s) {
    return fs::path(std::string(s));
}

// Lists one level. The given folder stays in front of each result: listing "a" that holds "b"
// gives "a/b".
std::vector<std::string> List(std::string_view path, bool dirs) {
    std::error_code ec;
    std::vector<std::string> out;
    fs::directory_iterator it(P(path), ec);
    if (ec) {
        Fail(ec, "cannot list", path);
    }
    for (const auto& e : it) {
        // The type tests have an error code of their own: an entry that cannot be examined is
        // neither folder nor file and is left out. Links are followed, so a link to a folder
        // counts as a folder.
        std::error_code tec;
        const bool isDir = e.is_directory(tec);
        const bool isFile = e.is_regular_file(tec);
        if ((dirs && isDir) || (!dirs && isFile)) {
            out.push_back(e.path().string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

LocalFiles::LocalFiles(std::string dataPath, std::string cachePath)
    : data_(std::move(dataPath)), cache_(std::move(cachePath)) {
    // Missing parents are made too, and folders already there are left as they are. An error here
    // does not stop construction.
    std::error_code ec;
    fs::create_directories(data_, ec);
    fs::create_directories(cache_, ec);
}

// A folder, a missing path and a failed lookup all answer false.
bool LocalFiles::FileExists(std::string_view path) const {
    std::error_code ec;
    return fs::is_regular_file(P(path), ec);
}

std::vector<uint8_t> LocalFiles::ReadAll(std::string_view path) const {
    return ReadFileBytes(std::string(path));
}

void LocalFiles::WriteAll(std::string_view path, std::span<const uint8_t> bytes) {
    WriteFileAtomic(std::string(path), bytes);
}

void LocalFiles::WriteAllKeepingPrevious(std::string_view path, std::string_view previous,
                                         std::span<const uint8_t> bytes) {
    WriteFileAtomicKeepingPrevious(std::string(path), std::string(previous), bytes);
}

bool LocalFiles::WriteAllNew(std::string_view path, std::span<const uint8_t> bytes) {
    return WriteFileAtomicNew(std::string(path), bytes);
}

// Deleting a file that is not there succeeds, so callers need not check first.
void LocalFiles::DeleteFile(std::string_view path) {
    std::error_code ec;
    // fs::remove would also take an empty folder, so folders are turned away before it.
    if (fs::is_directory(P(path), ec)) {
        throw FileError(FileError::Kind::Other, "is a folder " + std::string(path));
    }
    fs::remove(P(path), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        Fail(ec, "cannot delete", path);
    }
}

int64_t LocalFiles::FileSize(std::string_view path) const {
    std::error_code ec;
    const auto n = fs::file_size(P(path), ec);
    if (ec) {
        Fail(ec, "cannot size", path);
    }
    return int64_t(n);
}

// Holds the whole file in memory on the way. Only the bytes are carried over, not permissions or
// times.
void LocalFiles::CopyFile(std::string_view from, std::string_view to) {
    const auto bytes = ReadAll(from);
    WriteAll(to, bytes);
}

bool LocalFiles::DirectoryExists(std::string_view path) const {
    std::error_code ec;
    return fs::is_directory(P(path), ec);
}

void LocalFiles::CreateDirectory(std::string_view path) {
    std::error_code ec;
    fs::create_directories(P(path), ec);
    if (ec) {
        Fail(ec, "cannot create folder", path);
    }
}

void LocalFiles::DeleteDirectory(std::string_view path) {
    std::error_code ec;
    // Symbolic links are removed, never followed.
    fs::remove_all(P(path), ec);
    if (ec) {
        Fail(ec, "cannot delete folder", path);
    }
}

std::vector<std::string> LocalFiles::ListDirectories(std::string_view path) const {
    return List(path, true);
}

std::vector<std::string> LocalFiles::ListFiles(std::string_view path) const {
    return List(path, false);
}

// With these options links to folders are not entered, though a link to a regular file is listed.
std::vector<std::string> LocalFiles::ListFilesRecursive(std::string_view path) const {
    std::error_code ec;
    std::vector<std::string> out;
    fs::recursive_directory_iterator it(P(path), fs::directory_options::none, ec);
    if (ec) {
        Fail(ec, "cannot list", path);
    }
    for (auto end = fs::recursive_directory_iterator(); it != end; it.increment(ec)) {
        if (ec) {
            Fail(ec, "cannot list", path);
        }
        std::error_code tec;
        if (it->is_regular_file(tec)) {
            out.push_back(it->path().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace host::headless
