/*
 * Turns reply bytes into text or trimmed lines, and tests host names against two blocking rules.
 * Both text functions read the bytes through one view that drops a leading UTF-8 byte order mark.
 * Nothing is kept between calls.
 */
#include "framework/net/ServiceText.h"

#include <cctype>
#include <string>
#include <string_view>

namespace tovel::vanta::net {

using core::String;

namespace {

// The view borrows the array's memory, so the array must outlive it.
std::string_view View(const core::ByteArray& b) {
    if (b.IsNull())
        return {};
    std::string_view v(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
    if (v.size() >= 3 && uint8_t(v[0]) == 0xEF && uint8_t(v[1]) == 0xBB && uint8_t(v[2]) == 0xBF)
        v.remove_prefix(3);
    return v;
}

}  // namespace

String ReplyText(const core::ByteArray& bytes) {
    return String::FromUtf8(View(bytes));
}

// The last piece is added even when empty: "a\nb\n" gives "a", "b" and "", so the list has at
// least one entry.
std::vector<String> SplitReplyLines(const core::ByteArray& bytes) {
    std::vector<String> lines;
    const String text = ReplyText(bytes);
    const std::u16string_view v = text.view();
    size_t from = 0;
    while (true) {
        const size_t lf = v.find(u'\n', from);
        const size_t end = lf == std::u16string_view::npos ? v.size() : lf;
        lines.push_back(String(std::u16string(v.substr(from, end - from))).Trim());
        if (lf == std::u16string_view::npos)
            break;
        from = lf + 1;
    }
    return lines;
}

bool IsBlockedHostName(const String& hostText, const String& rentalDomain) {
    const std::string host = hostText.IsNull() ? std::string() : hostText.ToUtf8();
    // A run of digits, a dot, then digits or dots.
    for (size_t i = 0; i < host.size(); ++i) {
        if (!std::isdigit(uint8_t(host[i])))
            continue;
        size_t j = i;
        while (j < host.size() && std::isdigit(uint8_t(host[j])))
            ++j;
        // "v1.2" is blocked here, while "web1.example" passes because a letter follows the dot.
        if (j + 1 < host.size() && host[j] == '.' &&
            (std::isdigit(uint8_t(host[j + 1])) || host[j + 1] == '.'))
            return true;
        i = j;
    }
    const std::string domain = rentalDomain.IsNull() ? std::string() : rentalDomain.ToUtf8();
    // With an empty domain the tail would be a lone dot, blocking nearly every dotted name.
    if (domain.empty())
        return false;
    const std::string tail = "." + domain;
    for (size_t at = host.find(tail); at != std::string::npos; at = host.find(tail, at + 1)) {
        size_t k = at;
        while (k > 0 && (std::isalnum(uint8_t(host[k - 1])) || host[k - 1] == '_'))
            --k;
        // With domain "rent.example", "shop.rent.example" is blocked, but the bare domain is not.
        if (k < at)
            return true;
    }
    return false;
}

}  // namespace tovel::vanta::net
