#pragma once
// The game's named texts: the assistant's talks, notices, names and
// captions, and the words a sweet's automatic name is built from. Every
// member is read by name (TalkString::ERASE_SHELF) and becomes a String; the
// Japanese text is also the translation key. Constants come straight from
// the table; the static texts are set once, at first use, and 28 of them
// take the language of that moment (a trailing blank outside Japanese),
// which a later language change leaves as it was. The members and texts are
// generated from content/talk.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/String.h"

namespace game::data {

namespace talk {
// One member: its name, its Japanese text and its kind.
enum Kind : uint8_t { CONSTANT = 0, STATIC = 1, STATIC_SPACED = 2 };
struct Entry {
    std::string_view name;
    std::u16string_view text;
    uint8_t kind;
};
}  // namespace talk

// A member of the table, by its place in the declaration order.
struct TalkText {
    int16_t index;
    core::String Get() const;
    operator core::String() const { return Get(); }  // NOLINT: read by name like a text
};

// TALK_LIST: the talks the developer menu's viewer pages through.
struct TalkList {
    int32_t Length() const;
    core::String operator[](int32_t i) const;  // IndexOutOfRangeException outside
};

class TalkString {
  public:
#include "game/data/TalkStringMembers.inc"
    static constexpr TalkList TALK_LIST{};

    // Every member in declaration order.
    static std::span<const talk::Entry> Entries();
    // Nothing calls it; the tests do.
    // A member's text by name; null when no member has it.
    static core::String ByName(std::string_view name);
    // The naming word of a material id (the prefix or the suffix), the empty
    // text for an id without one; the sweet naming reads it.
    static core::String NamingWord(int32_t materialId, bool prefix);
    // Nothing calls it; the tests do.
    // Sets the static texts again as a new process would (tests only).
    static void RebuildStaticsForTest();
};

namespace talk {
// The generated table (TalkStringTable.cpp).
extern const std::array<Entry, TalkString::MEMBER_COUNT> kEntries;
extern const std::array<std::u16string_view, TalkString::TALK_LIST_COUNT> kTalkList;
}  // namespace talk

}  // namespace game::data
