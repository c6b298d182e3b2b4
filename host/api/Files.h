#pragma once
// Files and folders of the host's file system (the data folder and the cache).

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A failed file operation; a missing file, a denied access and a full disk are told
// apart from the rest.
class FileError : public std::runtime_error {
  public:
    enum class Kind { NotFound, AccessDenied, NoSpace, Other };
    FileError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }  // what went wrong

  private:
    Kind kind_;
};

// File operations on UTF-8 paths. Failures raise FileError. Thread-safe.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual std::string DataPath() const = 0;                  // the persistent data folder
    virtual std::string CachePath() const = 0;                 // the temporary cache folder
    virtual bool FileExists(std::string_view path) const = 0;  // a regular file is there
    virtual std::vector<uint8_t> ReadAll(std::string_view path) const = 0;  // the whole file
    // Replaces the file atomically: a failure at any point leaves the old file whole.
    virtual void WriteAll(std::string_view path, std::span<const uint8_t> bytes) = 0;
    // Replaces the file keeping the one it replaces under `previous` (which that
    // replaces): at every instant a complete copy stands under one of the two names,
    // the file itself only missing between the two steps. This default copies, then
    // replaces; file systems with a rename do better.
    virtual void WriteAllKeepingPrevious(std::string_view path, std::string_view previous,
                                         std::span<const uint8_t> bytes) {
        if (FileExists(path))
            CopyFile(path, previous);
        WriteAll(path, bytes);
    }
    // Writes a new file, never replacing one: false, writing nothing, when the name is
    // taken. This default looks first; file systems that can refuse atomically do so.
    virtual bool WriteAllNew(std::string_view path, std::span<const uint8_t> bytes) {
        if (FileExists(path) || DirectoryExists(path))
            return false;
        WriteAll(path, bytes);
        return true;
    }
    virtual void DeleteFile(std::string_view path) = 0;                     // no error when absent
    virtual int64_t FileSize(std::string_view path) const = 0;              // bytes
    virtual void CopyFile(std::string_view from, std::string_view to) = 0;  // replaces `to`
    virtual bool DirectoryExists(std::string_view path) const = 0;          // a folder is there
    virtual void CreateDirectory(std::string_view path) = 0;                // with every parent
    virtual void DeleteDirectory(std::string_view path) = 0;                // recursively
    virtual std::vector<std::string> ListDirectories(std::string_view path) const = 0;  // sorted
    virtual std::vector<std::string> ListFiles(std::string_view path) const = 0;        // sorted
    // Every file below the folder, recursively, as full paths, sorted.
    virtual std::vector<std::string> ListFilesRecursive(std::string_view path) const = 0;
};

}  // namespace host
