#pragma once
// The common news service's list: entries split at "|" (trimmed), fields at
// "#" (kept as they are): picture name, intro, banner intro, link.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::online {

struct NewsEntry {
    std::string image, intro, bnrIntro, url;
    bool operator==(const NewsEntry&) const = default;
};

// The entries, in order; nullopt when the text is empty or an entry has
// fewer than four fields (the load then has no news). Trailing empty
// entries ("...|") are dropped.
std::optional<std::vector<NewsEntry>> ParseNewsList(std::span<const uint8_t> utf8);

// A picture name the service may hand us: ASCII letters, digits, ".", "_"
// and "-", no "..", at most 64 bytes. Anything else counts as a picture
// that cannot be had: the name becomes a file name and a query value.
bool IsSafeNewsPictureName(std::string_view name);

// "news/" + name, or "" when the name is not safe or the joined path
// leaves the folder.
std::string NewsPicturePath(std::string_view name);

}  // namespace game::online
