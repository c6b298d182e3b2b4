/*
 * Normalises a path by splitting it at slashes and keeping its segments on a stack, throwing as
 * soon as a ".." would pop below the allowed root.
 */
#include "framework/resource/ResourcePath.h"

#include <string>
#include <vector>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

using core::String;

String ResourcePath::Confine(const String& path) {
    auto refuse = [&]() -> String {
        throw core::IOException(String::Concat({u"path outside the data folder: ", path.view()}));
    };
    if (path.IsNull())
        return path;
    std::u16string p(path.view());
    for (char16_t& c : p)
        if (c == u'\\')
            c = u'/';
    if (p.empty())
        return path;
    if (p.front() == u'/' || p.find(u':') != std::u16string::npos ||
        p.find(u'\0') != std::u16string::npos)
        return refuse();
    const bool underData = p.rfind(u"Data/", 0) == 0;
    std::vector<std::u16string_view> parts;
    const std::u16string_view v(p);
    size_t start = 0;
    while (start <= v.size()) {
        size_t end = v.find(u'/', start);
        if (end == std::u16string_view::npos)
            end = v.size();
        const std::u16string_view seg = v.substr(start, end - start);
        if (seg == u"..") {
            // Under "Data/" the first segment may not be popped: "Data/a/../b" gives "Data/b",
            // while "Data/../b" is refused.
            if (parts.empty() || (underData && parts.size() == 1))
                return refuse();
            parts.pop_back();
        } else if (seg != u"." && !(seg.empty() && end != v.size())) {
            // Empty segments are dropped except at the very end, which keeps a trailing slash:
            // "a//b/" becomes "a/b/". The loop's <= is what reaches that last empty segment.
            parts.push_back(seg);
        }
        start = end + 1;
    }
    std::u16string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += u'/';
        out += parts[i];
    }
    return String(out);
}

}  // namespace tovel::vanta::util
