#pragma once
// Packaged assets served from a folder.

#include <atomic>
#include <cstdint>
#include <string>

#include "host/api/Assets.h"

namespace host::headless {

// Assets under a root folder. A path is relative with '/' separators; absolute paths,
// ".." and backslashes are refused, so nothing outside the root can be read.
class FolderAssets final : public Assets {
  public:
    explicit FolderAssets(std::string root);  // an empty root serves nothing
    std::optional<std::vector<uint8_t>> Load(std::string_view path) const override;
    // The file an asset path resolves to, or empty: the path as given, then without its
    // extension, then (for a path without one) the first file of that name with any.
    std::string Resolve(std::string_view path) const;
    const std::string& Root() const { return root_; }  // the folder served
    // Calls of Load so far, found or not: lets tests see what was answered without loading.
    int64_t LoadCount() const { return loads_.load(std::memory_order_relaxed); }

  private:
    std::string root_;
    mutable std::atomic<int64_t> loads_{0};
};

// True for a relative '/'-separated path with no empty, "." or ".." parts.
bool IsSafeAssetPath(std::string_view path);

}  // namespace host::headless
