/*
 * Load turns an asset path into a file through Resolve and reads it whole, answering nullopt when
 * no file matches or the read fails. Resolve lets IsSafeAssetPath check the text of the path
 * before it is joined to the root, because joining an absolute path would discard the root.
 */
#include "host/headless/FolderAssets.h"

#include <algorithm>
#include <filesystem>

#include "host/api/Files.h"
#include "host/headless/AtomicFile.h"

namespace host::headless {

namespace fs = std::filesystem;

bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    size_t start = 0;
    // Less-or-equal matters: for "a/" the second round starts at 2, the path's size, and finds the
    // empty last part that refuses it.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            if (c == '\\' || c == '\0' || c == ':') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

FolderAssets::FolderAssets(std::string root) : root_(std::move(root)) {}

std::string FolderAssets::Resolve(std::string_view path) const {
    if (root_.empty() || !IsSafeAssetPath(path)) {
        return {};
    }
    std::error_code ec;
    const fs::path full = fs::path(root_) / std::string(path);
    if (fs::is_regular_file(full, ec)) {
        return full.string();
    }
    const fs::path name = full.filename();
    if (name.has_extension()) {
        fs::path bare = full;
        // "img/a.png" is looked up as "img/a".
        bare.replace_extension();
        return fs::is_regular_file(bare, ec) ? bare.string() : std::string();
    }
    // No extension given: the packaged file may carry any.
    std::vector<std::string> hits;
    for (const auto& e : fs::directory_iterator(full.parent_path(), ec)) {
        std::error_code tec;
        if (e.is_regular_file(tec) && e.path().stem() == name) {
            hits.push_back(e.path().string());
        }
    }
    // With "a.png" and "a.jpg" present, "a" gives "a.jpg" whatever order the folder lists them in.
    std::sort(hits.begin(), hits.end());
    return hits.empty() ? std::string() : hits.front();
}

std::optional<std::vector<uint8_t>> FolderAssets::Load(std::string_view path) const {
    // Counted before the lookup so that misses are included.
    loads_.fetch_add(1, std::memory_order_relaxed);
    const std::string file = Resolve(path);
    if (file.empty()) {
        return std::nullopt;
    }
    try {
        return ReadFileBytes(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace host::headless
