/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction,
 * so declare it before the objects that keep files in it.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace host::headless::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sweetshop-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the path is copied only afterwards.
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        path_ = pattern;
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace host::headless::testing
