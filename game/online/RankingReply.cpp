/*
 * Turns the raw bytes of a ranking reply into typed records by cutting them into lines, entries
 * and fields with one splitter. The pieces are views into the caller's bytes until they become
 * strings, so those bytes must stay alive through the call. A single bad entry rejects the whole
 * reply; no partial result comes back.
 */
#include "game/online/RankingReply.h"

#include <charconv>
#include <string_view>

#include "framework/core/Base64.h"
#include "game/boot/MyFormBase.h"

namespace game::online {

namespace {

using core::String;

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Gives at least one piece, even for empty input, so callers may read the first one without a
// check. "a,,b" gives three pieces with an empty middle one, and a trailing separator gives an
// empty last piece.
std::vector<std::string_view> Split(std::string_view s, char at) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t i = s.find(at, start);
        out.push_back(Trim(s.substr(start, i == std::string_view::npos ? i : i - start)));
        if (i == std::string_view::npos)
            return out;
        start = i + 1;
    }
}

// The whole piece must be used up: "12" passes, while "12a", a leading plus sign and a value too
// large for T fail.
template <class T>
bool Number(std::string_view s, T& out) {
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string_view Text(std::span<const uint8_t> b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace

std::optional<RegistReply> ParseRegistReply(std::span<const uint8_t> utf8) {
    const auto lines = Split(Text(utf8), '\n');
    if (lines.size() < 2)
        return std::nullopt;
    RegistReply r;
    if (!Number(lines[1], r.held))
        return std::nullopt;
    // An empty first line still splits into one entry with one field, so it is refused here.
    for (std::string_view entry : Split(lines[0], ',')) {
        const auto parts = Split(entry, '|');
        if (parts.size() < 2 || r.ranks.size() >= kMaxRankRows)
            return std::nullopt;
        r.ranks.emplace_back(String::FromUtf8(parts[0]), String::FromUtf8(parts[1]));
    }
    return r;
}

std::optional<RankPage> ParseRankingReply(std::span<const uint8_t> utf8) {
    const auto lines = Split(Text(utf8), '\n');
    if (lines.size() < 2)
        return std::nullopt;
    const auto head = Split(lines[0], ',');
    RankPage p;
    if (head.size() < 2 || !Number(head[0], p.page) || !Number(head[1], p.next) || p.page < 0 ||
        p.next < -1)
        return std::nullopt;
    if (lines[1].empty())
        return p;
    for (std::string_view row : Split(lines[1], ',')) {
        const auto parts = Split(row, '|');
        // The length is checked before decoding: (96 + 2) / 3 * 4 allows 128 Base64 characters.
        if (parts.size() < 3 || p.rows.size() >= kMaxRankRows ||
            parts[2].size() > (kMaxRankNameBytes + 2) / 3 * 4)
            return std::nullopt;
        RankRow r;
        if (!Number(parts[1], r.value))
            return std::nullopt;
        const core::ByteArray name = tovel::vanta::util::Base64::Decode(String::FromUtf8(parts[2]));
        if (name.IsNull())
            return std::nullopt;
        r.rank = String::FromUtf8(parts[0]);
        r.score = boot::MyFormBase::Comma(r.value);
        r.name = String::FromUtf8(
            std::string_view(reinterpret_cast<const char*>(name.data()), size_t(name.Length())));
        p.rows.push_back(std::move(r));
    }
    return p;
}

}  // namespace game::online
