/*
 * Implements the FileSystem interface on real folders. It keeps just the two folder paths given at
 * construction and hands them out on request; the other methods take a full path of their own, so
 * a caller builds paths from DataPath or CachePath first.
 */
#pragma once
// The file system of the headless host: real folders, atomic writes.

#include <string>

#include "host/api/Files.h"

namespace host::headless {

// Files on the local disk; the data folder and the cache are given.
class LocalFiles final : public FileSystem {
  public:
    // Takes both strings by value and moves them in, then tries to create the two folders.
    LocalFiles(std::string dataPath, std::string cachePath);
    std::string DataPath() const override { return data_; }
    std::string CachePath() const override { return cache_; }
    bool FileExists(std::string_view path) const override;
    std::vector<uint8_t> ReadAll(std::string_view path) const override;
    void WriteAll(std::string_view path, std::span<const uint8_t> bytes) override;
    void WriteAllKeepingPrevious(std::string_view path, std::string_view previous,
                                 std::span<const uint8_t> bytes) override;
    bool WriteAllNew(std::string_view path, std::span<const uint8_t> bytes) override;
    void DeleteFile(std::string_view path) override;
    int64_t FileSize(std::string_view path) const override;
    void CopyFile(std::string_view from, std::string_view to) override;
    bool DirectoryExists(std::string_view path) const override;
    void CreateDirectory(std::string_view path) override;
    void DeleteDirectory(std::string_view path) override;
    std::vector<std::string> ListDirectories(std::string_view path) const override;
    std::vector<std::string> ListFiles(std::string_view path) const override;
    std::vector<std::string> ListFilesRecursive(std::string_view path) const override;

  private:
    // Set once by the constructor and not changed afterwards, so the const methods share no
    // changing state.
    std::string data_, cache_;
};

}  // namespace host::headless
