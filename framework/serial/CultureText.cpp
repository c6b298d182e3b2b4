/*
 * Compares and searches UTF-16 texts by the Japanese collation rules of ICU, with a plain
 * comparison of code units for the inputs where collation is unwanted or unnecessary. Each search
 * function settles empty arguments first, then picks the plain path through Ordinal or hands a
 * visitor to Search. The collators are built on first use and kept per thread, and when none can
 * be had the plain comparison takes over.
 */
#include "framework/serial/CultureText.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace tovel::vanta::util::culture {

namespace {

bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
bool IsPrintableAscii(char16_t c) {
    return c >= 0x20 && c < 0x7F;
}

bool HasControl(std::u16string_view s) {
    for (char16_t c : s)
        if (IsControl(c))
            return true;
    return false;
}

bool AllPrintableAscii(std::u16string_view s) {
    for (char16_t c : s)
        if (!IsPrintableAscii(c))
            return false;
    return true;
}

// Unit by unit when the argument holds a mark without collation weight, or
// when both texts are printable ASCII (where the collation agrees with it).
bool Ordinal(std::u16string_view text, std::u16string_view arg) {
    return HasControl(arg) || (AllPrintableAscii(arg) && AllPrintableAscii(text));
}

// One collator per thread and strength: ICU collators are cheap to use but
// their state is not shared across threads here.
icu::RuleBasedCollator* Collator(bool ignoreCase) {
    thread_local std::unique_ptr<icu::Collator> exact, caseless;
    std::unique_ptr<icu::Collator>& c = ignoreCase ? caseless : exact;
    // A failed creation leaves the pointer null, so the next call on this thread tries again.
    if (!c) {
        UErrorCode status = U_ZERO_ERROR;
        c.reset(icu::Collator::createInstance(icu::Locale("ja", "JP"), status));
        if (U_FAILURE(status))
            c.reset();
        // Secondary strength ignores third-level differences, which include upper and lower case
        // but also full and half width.
        if (c && ignoreCase)
            c->setStrength(icu::Collator::SECONDARY);
    }
    return dynamic_cast<icu::RuleBasedCollator*>(c.get());
}

// Wraps the units without copying them, so the viewed text must outlive the result. The false says
// that no terminating zero is promised.
icu::UnicodeString Alias(std::u16string_view s) {
    return icu::UnicodeString(false, s.data(), int32_t(s.size()));
}

// Folds one unit at a time; a surrogate half folds to itself, so letters outside the basic plane
// must match exactly.
char16_t Fold(char16_t c) {
    return char16_t(u_foldCase(c, U_FOLD_CASE_DEFAULT));
}

bool OrdinalEquals(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && (!ignoreCase || Fold(a[i]) != Fold(b[i])))
            return false;
    return true;
}

// Start and length of each match of value in text from `from`, in order.
template <class Visit>
void Search(std::u16string_view text, std::u16string_view value, int32_t from, Visit visit) {
    // visit returns false to end the search. Callers filter out an empty value beforehand, since
    // the loop at the bottom would match it at every position.
    icu::RuleBasedCollator* coll = Collator(false);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString t = Alias(text), p = Alias(value);
    if (coll) {
        icu::StringSearch search(p, t, coll, nullptr, status);
        if (U_SUCCESS(status)) {
            search.setOffset(from, status);
            for (int32_t at = search.next(status); U_SUCCESS(status) && at != USEARCH_DONE;
                 at = search.next(status))
                if (!visit(at, search.getMatchedLength()))
                    return;
            // A search that failed partway starts over below, so visit may be shown the same match
            // twice.
            if (U_SUCCESS(status))
                return;
        }
    }
    // Without a usable collator (or a pattern the search refuses), unit by unit.
    for (size_t at = size_t(from); at + value.size() <= text.size(); ++at)
        if (text.substr(at, value.size()) == value && !visit(int32_t(at), int32_t(value.size())))
            return;
}

}  // namespace

int32_t Compare(const core::String& a, const core::String& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() ? (b.IsNull() ? 0 : -1) : 1;
    icu::RuleBasedCollator* coll = Collator(false);
    if (!coll)
        return core::String::CompareOrdinal(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = coll->compare(Alias(a.view()), Alias(b.view()), status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

bool RegionEquals(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    // Neither side is the argument here, so a control character in either one forces the plain
    // way: "ab" plus a backspace against "ab" differs in length and is unequal.
    if (HasControl(a) || HasControl(b) || (AllPrintableAscii(a) && AllPrintableAscii(b)))
        return OrdinalEquals(a, b, ignoreCase);
    icu::RuleBasedCollator* coll = Collator(ignoreCase);
    if (!coll)
        return OrdinalEquals(a, b, ignoreCase);
    UErrorCode status = U_ZERO_ERROR;
    return coll->compare(Alias(a), Alias(b), status) == UCOL_EQUAL;
}

bool StartsWith(const core::String& text, const core::String& prefix) {
    std::u16string_view t = text.view(), p = prefix.view();
    if (p.empty())
        return true;
    if (Ordinal(t, p))
        return t.substr(0, std::min(t.size(), p.size())) == p;
    bool found = false;
    // Matches arrive in order, so the first one decides: if it is not at 0, no later one can be.
    Search(t, p, 0, [&](int32_t at, int32_t) {
        found = at == 0;
        return false;
    });
    return found;
}

bool EndsWith(const core::String& text, const core::String& suffix) {
    std::u16string_view t = text.view(), s = suffix.view();
    if (s.empty())
        return true;
    if (Ordinal(t, s))
        return t.size() >= s.size() && t.substr(t.size() - s.size()) == s;
    // An earlier match may stop short of the end, so the search goes on: for "ああ" and "あ" the
    // match at 0 ends at 1, the next ends at 2 and is accepted. The matched length is used because
    // it can differ from the suffix's own.
    bool found = false;
    Search(t, s, 0, [&](int32_t at, int32_t len) {
        if (size_t(at) + size_t(len) == t.size())
            found = true;
        return !found;
    });
    return found;
}

int32_t IndexOf(const core::String& text, const core::String& value, int32_t from) {
    std::u16string_view t = text.view(), v = value.view();
    if (v.empty())
        return from;
    if (Ordinal(t, v)) {
        size_t at = t.find(v, size_t(from));
        return at == std::u16string_view::npos ? -1 : int32_t(at);
    }
    int32_t found = -1;
    Search(t, v, from, [&](int32_t at, int32_t) {
        found = at;
        return false;
    });
    return found;
}

}  // namespace tovel::vanta::util::culture
