// Hindi is stored as Unicode Devanagari but drawn with a font in the legacy
// 8-bit layout: one code per glyph or conjunct, the short i ahead of its
// cluster and the repha behind the cluster that carries it.
//
// A conversion is some two hundred passes over the text, and texts are drawn
// every frame, so every result is cached by its source; a hit is one look-up
// under the cache lock and allocates nothing.

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/lang/HindiTables.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util {

using core::String;

namespace {

constexpr char16_t kShortI = 0x093F;
constexpr char16_t kVirama = 0x094D;
constexpr char16_t kCedilla = 0x00E7;  // the short i's legacy code
constexpr char16_t kRephaMark = 0x00FC;
constexpr int32_t kStaleFrames = 21;
// Vowel signs (and ':') a repha moves over.
constexpr std::u16string_view kVowelSigns =
    u"\x093E\x093F\x0940\x0941\x0942\x0943\x0947\x0948\x094B\x094C\x0902\x003A\x0901\x0945";

struct ActiveEntry {
    std::u16string_view source;
    std::u16string replacement;
};

struct HindiState {
    std::atomic<bool> enable{true};
    std::mutex lock;  // everything below
    bool prepared = false;
    std::vector<ActiveEntry> entries;
    std::unordered_map<String, Language::ChanakyaCache> cache;
    int32_t checkFrame = 0;
};

HindiState& H() {
    static HindiState s;
    return s;
}

// The conversion ran into the text's edge: what was converted so far is the
// answer.
struct OutOfText {};

char16_t At(const std::u16string& s, int64_t i) {
    if (i < 0 || i >= int64_t(s.size()))
        throw OutOfText{};
    return s[size_t(i)];
}

void ReplaceAll(std::u16string& s, std::u16string_view from, std::u16string_view to) {
    size_t at = s.find(from);
    if (at == std::u16string::npos)
        return;
    std::u16string out;
    out.reserve(s.size() + 8);
    size_t done = 0;
    while (at != std::u16string::npos) {
        out.append(s, done, at - done);
        out.append(to);
        done = at + from.size();
        at = s.find(from, done);
    }
    out.append(s, done, std::u16string::npos);
    s.swap(out);
}

void Prepare(HindiState& h) {
    h.prepared = true;
    h.entries.clear();
    const std::u16string_view excluded(hindi::kExcluded, std::size(hindi::kExcluded));
    for (const hindi::Entry& e : hindi::kEntries) {
        if (e.replacement.find_first_of(excluded) != std::u16string_view::npos)
            continue;  // disabled
        h.entries.push_back(
            {e.source, std::u16string(Language::conv(String(e.replacement)).view())});
    }
}

// The conversion steps; s is converted in place, so after a throw it holds
// the text as far as it got.
void Convert(std::u16string& s, const std::vector<ActiveEntry>& entries) {
    // The short i goes ahead of its consonant and of the half consonants
    // joined to it.
    int64_t p = int64_t(s.find(kShortI));
    while (p != -1) {
        --p;
        const char16_t c = At(s, p);
        const char16_t pair[2] = {c, kShortI};
        const char16_t moved[2] = {kCedilla, c};
        ReplaceAll(s, {pair, 2}, {moved, 2});
        while (p != 0 && At(s, p - 1) == kVirama) {
            p -= 2;
            const char16_t half[3] = {At(s, p), kVirama, kCedilla};
            const char16_t ahead[3] = {kCedilla, half[0], kVirama};
            ReplaceAll(s, {half, 3}, {ahead, 3});
        }
        const size_t next = s.find(kShortI, size_t(p + 1));
        p = next == std::u16string::npos ? -1 : int64_t(next);
    }

    s.append(u"  ");  // keeps the repha's look-ahead inside the text
    ReplaceAll(s, u"\x0936\x094D\x0930\x094D", u"\x0178");
    ReplaceAll(s, u"\x0924\x094D\x0930\x094D\x092F", u"\x02DC\x00D8");

    // The repha goes behind its cluster. One at the very start stays where
    // it is, and the search goes on past it.
    constexpr std::u16string_view kRepha = u"\x0930\x094D";
    size_t guard = 4 * s.size() + 4;  // each move removes a repha; hostile text can trade one
    size_t r = s.find(kRepha, 1);
    while (r != std::u16string::npos) {
        if (guard-- == 0)
            throw OutOfText{};
        int64_t z = int64_t(r) + 2;
        while (kVowelSigns.find(At(s, z)) != std::u16string_view::npos)
            ++z;
        while (At(s, z + 1) == kVirama)
            z += 2;
        std::u16string from(kRepha);
        const std::u16string cluster = s.substr(r + 2, size_t(z - int64_t(r) - 1));
        from += cluster;
        ReplaceAll(s, from, cluster + kRephaMark);
        r = s.find(kRepha, 1);
    }
    s.resize(s.size() - 2);

    for (const ActiveEntry& e : entries) {
        // The tables never put a source back, but a hostile text must not
        // keep the loop going.
        for (int pass = 0; pass < 64 && s.find(e.source) != std::u16string::npos; ++pass)
            ReplaceAll(s, e.source, e.replacement);
    }

    static constexpr std::u16string_view kFinal[][2] = {
        {u"\x00FC\x00E8", u"\x00E8\x00FC"},
        {u"\x00FC\x00F4", u"\x00F4\x00FC"},
        {u"\x00FC\x00E6", u"\x00E6\x00FC"},
        {u"\x00FC\x00B4", u"\x011A"},
        {u"\x00F7\x0020\x00FC", u"\x00F7\x00FC"},
        {u"\x00C7\x00E7\x00B8", u"\x00E7\x00C7\x00B8"},
        {u"\x00C9\x00E7\x00B8", u"\x00E7\x00C9\x00B8"},
        {u"\x00C8\x00A4\x00E7\x00B8", u"\x00E7\x00C8\x00B8\x00A4"},
    };
    for (const auto& f : kFinal)
        ReplaceAll(s, f[0], f[1]);
}

}  // namespace

Language::ChanakyaCache::ChanakyaCache(String text)
    : Text(std::move(text)), Frame(lang::FrameCount()) {}

bool Language::UnicodeToChanakyaEnable() {
    return H().enable.load(std::memory_order_relaxed);
}

void Language::UnicodeToChanakyaEnable(bool value) {
    H().enable.store(value, std::memory_order_relaxed);
}

String Language::conv(const String& str) {
    if (str.IsNull())
        return str;
    std::u16string out(str.view());
    for (char16_t& c : out) {
        if (c >= 0x0040 && c <= 0x007D)
            c = char16_t(c + 0xC0);
    }
    return String(out);
}

String Language::UnicodeToChanakya(const String& str) {
    HindiState& h = H();
    if (!h.enable.load(std::memory_order_relaxed) || !lang::PackCodeIs(u"hi"))
        return str;
    std::vector<ActiveEntry>* entries;
    {
        std::lock_guard g(h.lock);
        if (!h.prepared)
            Prepare(h);
        if (str.IsNull() || str.view().empty())
            return str;
        const int32_t frame = lang::FrameCount();
        auto it = h.cache.find(str);
        if (it != h.cache.end()) {
            it->second.Frame = frame;
            return it->second.Text;
        }
        if (h.checkFrame != frame) {
            h.checkFrame = frame;
            std::erase_if(h.cache, [frame](const auto& kv) {
                return int64_t(frame) - kv.second.Frame >= kStaleFrames;
            });
        }
        entries = &h.entries;  // fixed once prepared
    }
    std::u16string s(str.view());
    try {
        Convert(s, *entries);
    } catch (const OutOfText&) {
        return String(s);
    } catch (const std::exception&) {
        return String(s);
    }
    String result(s);
    std::lock_guard g(h.lock);
    h.cache.insert_or_assign(str, ChanakyaCache(result));
    return result;
}

bool Language::HindiTablesPrepared() {
    std::lock_guard g(H().lock);
    return H().prepared;
}

int32_t Language::ChanakyaCacheSize() {
    std::lock_guard g(H().lock);
    return int32_t(H().cache.size());
}

void Language::ResetHindiForTest() {
    HindiState& h = H();
    std::lock_guard g(h.lock);
    h.enable = true;
    h.prepared = false;
    h.entries.clear();
    h.cache.clear();
    h.checkFrame = 0;
}

}  // namespace tovel::vanta::util
