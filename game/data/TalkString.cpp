/*
 * Turns entries of the generated talk table into strings, by index, by name or by place in the
 * talk list. Constants are wrapped straight from the table, while the other kinds come from a set
 * of texts built on first use, because a trailing blank depends on the language at that moment.
 * The set is published through an atomic pointer, so reads after the first take no lock. A lookup
 * by name ends in the same index path as a direct member read.
 */
#include "game/data/TalkString.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/lang/Language.h"

namespace game::data {

namespace {

core::String Static(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

// The static texts as the set-up made them, by member index (null for
// constants). Built once, on first use, and never changed.
struct Statics {
    std::vector<core::String> texts;
    Statics() : texts(talk::kEntries.size()) {
        const bool japanese = tovel::vanta::util::Language::Japanese();
        for (size_t i = 0; i < talk::kEntries.size(); ++i) {
            const talk::Entry& e = talk::kEntries[i];
            if (e.kind == talk::CONSTANT)
                continue;
            // The blank is added only for spaced entries outside Japanese; a spaced entry in
            // Japanese takes the plain text like any other static one.
            texts[i] = e.kind == talk::STATIC_SPACED && !japanese
                           ? core::String::Concat({e.text, std::u16string_view(u" ")})
                           : Static(e.text);
        }
    }
};

std::mutex staticsLock;
std::atomic<const Statics*> statics{nullptr};
// Replaced sets stay alive: a reader may still hold a text of one.
std::vector<std::unique_ptr<Statics>> keptStatics;

const Statics& GetStatics() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished texts.
    if (const Statics* s = statics.load(std::memory_order_acquire))
        return *s;
    std::lock_guard<std::mutex> lock(staticsLock);
    // Tested again under the lock, as two threads may both have found null above; the second one
    // then uses the first one's set.
    if (!statics.load(std::memory_order_relaxed)) {
        keptStatics.push_back(std::make_unique<Statics>());
        statics.store(keptStatics.back().get(), std::memory_order_release);
    }
    return *statics.load(std::memory_order_relaxed);
}

}  // namespace

core::String TalkText::Get() const {
    const talk::Entry& e = talk::kEntries[size_t(index)];
    return e.kind == talk::CONSTANT ? Static(e.text) : GetStatics().texts[size_t(index)];
}

int32_t TalkList::Length() const {
    return int32_t(talk::kTalkList.size());
}

core::String TalkList::operator[](int32_t i) const {
    if (i < 0 || i >= Length())
        throw core::IndexOutOfRangeException();
    return Static(talk::kTalkList[size_t(i)]);
}

std::span<const talk::Entry> TalkString::Entries() {
    return talk::kEntries;
}

core::String TalkString::ByName(std::string_view name) {
    for (size_t i = 0; i < talk::kEntries.size(); ++i)
        if (talk::kEntries[i].name == name)
            return TalkText{int16_t(i)}.Get();
    // A null string, not an empty one, so callers can tell an unknown name from an entry with no
    // text.
    return core::String();
}

void TalkString::RebuildStaticsForTest() {
    std::lock_guard<std::mutex> lock(staticsLock);
    // Built with the language of this moment. The earlier set stays in the list, so every call
    // adds one more set to memory.
    keptStatics.push_back(std::make_unique<Statics>());
    statics.store(keptStatics.back().get(), std::memory_order_release);
}

}  // namespace game::data
