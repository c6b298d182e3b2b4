/*
 * Turns the raw reply into entries and maps picture names to storage paths. Parsing is all or
 * nothing, so one malformed entry rejects the whole list, which lets the caller fall back to its
 * stored copy. Picture names are not checked while parsing but when a path is asked for.
 */
#include "game/online/NewsList.h"

#include <filesystem>

namespace game::online {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::vector<NewsEntry>> ParseNewsList(std::span<const uint8_t> utf8) {
    const std::string_view text(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    if (Trim(text).empty())
        return std::nullopt;
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        pieces.push_back(
            Trim(text.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    // Only the tail is forgiven: "a#b#c#d|" yields one entry, while the empty middle piece of
    // "a#b#c#d||e#f#g#h" stays and fails the field check below.
    while (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    if (pieces.empty())
        return std::nullopt;
    std::vector<NewsEntry> out;
    out.reserve(pieces.size());
    for (std::string_view entry : pieces) {
        std::string_view f[4];
        size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            // After the last field start is one past the size, so "a#b" (size 3) has start 4 at
            // the third field and fails. "a#b#c#" has start 6 at size 6 and passes with an empty
            // link.
            if (start > entry.size())
                return std::nullopt;
            const size_t hash = entry.find('#', start);
            const size_t end = hash == std::string_view::npos ? entry.size() : hash;
            f[i] = entry.substr(start, end - start);
            start = end + 1;
        }
        out.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3])});
    }
    return out;
}

bool IsSafeNewsPictureName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return name != ".";
}

std::string NewsPicturePath(std::string_view name) {
    if (!IsSafeNewsPictureName(name))
        return {};
    namespace fs = std::filesystem;
    const fs::path folder("news");
    const fs::path joined = (folder / fs::path(std::string(name))).lexically_normal();
    if (joined.parent_path() != folder)
        return {};
    // Forward slashes on every platform keep the storage key the same.
    return joined.generic_string();
}

}  // namespace game::online
