/*
 * Builds, searches and cuts up immutable UTF-16 texts. New text is mostly written through the
 * pointer that Reserve hands back, before the finished String reaches a caller. Pieces of an
 * existing text come from Share, which chooses between copying, shifting inline units and adding a
 * holder to the buffer; it checks no ranges, so Substring and the trims do that first. UTF-8 input
 * is tried as well-formed and walked again only if that fails. The hash cache is the one field
 * written after a text is built, which is why it is atomic.
 */
#include "framework/core/String.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/core/Exception.h"
#include "framework/core/Utf8.h"

namespace core {

namespace {

// Header and units share one allocation: 20 units take 40 bytes after the count. The count starts
// at 1 for the String about to adopt the buffer, so the caller must not add a reference of its
// own.
detail::StringBuf* NewBuf(int32_t length) {
    void* mem = ::operator new(offsetof(detail::StringBuf, units) +
                               sizeof(char16_t) * size_t(length > 0 ? length : 1));
    auto* buf = static_cast<detail::StringBuf*>(mem);
    new (&buf->refs) std::atomic<int32_t>(1);
    return buf;
}

// Testing single units is enough because none of these characters needs a surrogate pair.
bool IsWhiteSpace(char16_t c) {
    // Unicode White_Space within the BMP: what Trim takes away.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

// Reached from Release once the last holder is gone. The count was made by placement new, so it is
// destroyed by hand before the raw memory goes back.
void String::Free(detail::StringBuf* buf) noexcept {
    buf->refs.~atomic();
    ::operator delete(buf);
}

void String::ThrowNull() {
    ThrowNullReference();
}

String::String(std::u16string_view units) {
    // Lengths are int32_t, so the size is tested before the cast, which could otherwise give a
    // negative or shortened length.
    if (units.size() > size_t(INT32_MAX))
        throw OutOfMemoryException();
    std::copy(units.begin(), units.end(), Reserve(int32_t(units.size())));
}

String::String(int32_t count, char16_t unit) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    // A count of 0 gives a null pointer here and leaves the empty text; filling the empty range
    // then writes nothing.
    char16_t* out = Reserve(count);
    std::fill(out, out + count, unit);
}

// Call this only on a String that owns nothing: the store is overwritten without releasing a
// buffer. The caller must then write all `length` units.
char16_t* String::Reserve(int32_t length) {
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    if (length == 0) {
        *this = Empty();
        return nullptr;
    }
    if (length <= kInlineUnits) {
        store_ = Store{};
        // Pointing data_ at the object's own store is exactly what IsInline tests, so this
        // assignment makes the text an inline one.
        data_ = store_.units;
        length_ = length;
        return store_.units;
    }
    detail::StringBuf* buf = NewBuf(length);
    store_.buf = buf;
    data_ = buf->units;
    length_ = length;
    return buf->units;
}

String String::Allocate(int32_t length, char16_t*& units) {
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    if (length == 0) {
        units = nullptr;
        return Empty();
    }
    // A buffer is used even for a short length: inline units would move along with the String and
    // leave the caller's pointer behind.
    detail::StringBuf* buf = NewBuf(length);
    units = buf->units;
    return String(buf, buf->units, length);
}

const String& String::Empty() noexcept {
    // The data pointer is non-null, which is what tells empty from null, and the null buffer means
    // copies touch no count.
    static const String empty(nullptr, u"", 0);
    return empty;
}

void String::swap(String& o) noexcept {
    // Both answers must be taken before the stores change hands, since IsInline compares data_
    // with the object's own store.
    const bool mine = IsInline(), theirs = o.IsInline();
    std::swap(store_, o.store_);
    std::swap(data_, o.data_);
    // The pointer just received still aims into the other object's store when that text was
    // inline, so it is turned to the units now held here.
    if (theirs)
        data_ = store_.units;
    if (mine)
        o.data_ = o.store_.units;
    std::swap(length_, o.length_);
    int32_t h = hash_.load(std::memory_order_relaxed);
    hash_.store(o.hash_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    o.hash_.store(h, std::memory_order_relaxed);
}

namespace {

// Walks UTF-8 and hands each UTF-16 unit to `put`; every maximal ill-formed
// subpart becomes one U+FFFD. Used to count and then to write when the input
// is malformed.
template <class Put>
void DecodeUtf8(const unsigned char* s, size_t n, Put&& put) {
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            put(char16_t(b));
            ++i;
            continue;
        }
        // Decode one sequence; on a failure emit U+FFFD for the maximal
        // subpart seen so far and resume at the offending byte.
        int need;
        char32_t cp;
        // Range allowed for the next continuation byte. Some lead bytes narrow it for the first
        // one: E0 and F0 to refuse overlong forms, ED to refuse surrogates, F4 to stay within
        // U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            if (b == 0xE0)
                lo = 0xA0;
            if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;
        } else {
            put(char16_t(0xFFFD));
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            // The end of input counts as a failure too, so a sequence cut short gives one U+FFFD.
            if (j >= n || s[j] < lo || s[j] > hi) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
            // Only the first continuation byte has a narrowed range; later ones take the full 80
            // to BF.
            lo = 0x80;
            hi = 0xBF;
        }
        if (!ok) {
            put(char16_t(0xFFFD));
            // The offending byte is not consumed. For E2 82 41, j stops at 2, one U+FFFD goes out,
            // and 41 is then read as the letter A.
            i = j;
            continue;
        }
        if (cp >= 0x10000) {
            // Taking off 0x10000 leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600,
            // giving D83D and DE00.
            cp -= 0x10000;
            put(char16_t(0xD800 + (cp >> 10)));
            put(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            put(char16_t(cp));
        }
        i = j;
    }
}

// Decodes well-formed UTF-8 into out and answers true; stops at the first
// ill-formed sequence and answers false, having written only what the valid
// prefix gives.
bool DecodeWellFormedUtf8(const unsigned char* s, size_t n, char16_t* out) {
    size_t i = 0;
    while (i < n) {
        while (i + 8 <= n) {
            uint64_t w;
            std::memcpy(&w, s + i, 8);
            // A set top bit in one of the eight bytes means non-ASCII, so the block is left to the
            // byte-wise code below.
            if (w & 0x8080808080808080ull)
                break;
            for (int k = 0; k < 8; ++k)
                out[k] = s[i + k];
            out += 8;
            i += 8;
        }
        // The block loop may have used up the input, and s[i] would then lie past the end.
        if (i >= n)
            break;
        unsigned b = s[i];
        if (b < 0x80) {
            *out++ = char16_t(b);
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (i + 1 >= n || (s[i + 1] & 0xC0) != 0x80)
                return false;
            *out++ = char16_t(((b & 0x1F) << 6) | (s[i + 1] & 0x3F));
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // The bounds test comes first so that short-circuiting keeps the later reads inside
            // the input.
            if (i + 2 >= n || (s[i + 1] & 0xC0) != 0x80 || (s[i + 2] & 0xC0) != 0x80)
                return false;
            unsigned cp = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            // Overlong forms and encoded surrogates show only in the decoded value: E0 80 80
            // passes the bit tests but gives 0.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            *out++ = char16_t(cp);
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (i + 3 >= n || (s[i + 1] & 0xC0) != 0x80 || (s[i + 2] & 0xC0) != 0x80 ||
                (s[i + 3] & 0xC0) != 0x80)
                return false;
            unsigned cp = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) |
                          ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            // The same check for four bytes: F4 90 80 80 decodes to 0x110000 and is refused.
            if (cp < 0x10000 || cp > 0x10FFFF)
                return false;
            cp -= 0x10000;
            *out++ = char16_t(0xD800 + (cp >> 10));
            *out++ = char16_t(0xDC00 + (cp & 0x3FF));
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

String String::FromUtf8(std::string_view in) {
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const size_t n = in.size();
    // The length well-formed input decodes to: one unit per sequence, two for
    // four-byte ones. The text is then decoded straight into its buffer.
    size_t count = 0;
    // Counts lead bytes, and those from F0 up twice: "a€😀" has 1, 3 and 4 bytes and counts 1 + 1 +
    // 2 = 4 units. A valid prefix never writes more than its own share of the count, so the buffer
    // holds even when the decoder gives up midway.
    for (size_t i = 0; i < n; ++i)
        count += ((s[i] & 0xC0) != 0x80) + (s[i] >= 0xF0);
    if (count > size_t(INT32_MAX))
        throw OutOfMemoryException();
    {
        String r;
        if (DecodeWellFormedUtf8(s, n, r.Reserve(int32_t(count))))
            return r;
    }
    // Malformed input needs a fresh count, which may be larger: a lone byte 80 counted as 0 above
    // but yields one U+FFFD. The partly written text has already been dropped.
    count = 0;
    DecodeUtf8(s, n, [&count](char16_t) { ++count; });
    if (count > size_t(INT32_MAX))
        throw OutOfMemoryException();
    String r;
    char16_t* out = r.Reserve(int32_t(count));
    // Running the same walker for counting and writing guarantees that the units written match the
    // room reserved.
    DecodeUtf8(s, n, [&out](char16_t c) { *out++ = c; });
    return r;
}

String String::FromLatin1(std::string_view bytes) {
    if (bytes.size() > size_t(INT32_MAX))
        throw OutOfMemoryException();
    String s;
    char16_t* out = s.Reserve(int32_t(bytes.size()));
    // The cast keeps bytes from 80 up positive where char is signed, so E9 becomes 00E9 and not
    // FFE9.
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<unsigned char>(bytes[i]);
    return s;
}

std::string String::ToUtf8() const {
    std::string out(size_t(Utf8::EncodedLength(data_, length_)), '\0');
    Utf8::Encode(data_, length_, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

void String::ToUtf8Into(std::string& out) const {
    // Resizing shrinks as well as grows, so no tail of a longer earlier text remains.
    out.resize(size_t(Utf8::EncodedLength(data_, length_)));
    Utf8::Encode(data_, length_, reinterpret_cast<uint8_t*>(out.data()));
}

char16_t String::CharAt(int32_t i) const {
    if (!data_)
        ThrowNull();
    // One unsigned comparison covers both ends: -1 turns into 4294967295 and fails like an index
    // that is too large.
    if (uint32_t(i) >= uint32_t(length_))
        throw IndexOutOfRangeException();
    return data_[i];
}

int32_t String::ComputeHash() const noexcept {
    const int32_t r = HashOf(data_, size_t(length_));
    // Threads may race to here on a shared text, but they all store the same value, so relaxed
    // order is enough.
    hash_.store(r, std::memory_order_relaxed);
    return r;
}

bool String::Equals(const String& o) const noexcept {
    // Pieces of one buffer can start at the same unit and differ in length, so equal pointers
    // alone do not settle it. Two nulls match here, both having length 0.
    if (data_ == o.data_)
        return length_ == o.length_;
    if (!data_ || !o.data_ || length_ != o.length_)
        return false;
    if constexpr (std::endian::native == std::endian::little)
        if (IsInline() && o.IsInline()) {
            // Two short texts: both stores as two words, the units past the
            // length masked off, instead of a call to memcmp.
            uint64_t a[2], b[2];
            static_assert(sizeof a == sizeof store_.units);
            std::memcpy(a, store_.units, sizeof a);
            std::memcpy(b, o.store_.units, sizeof b);
            // Little-endian order puts the first unit in the lowest 16 bits. Five units make 80
            // bits: lo keeps the whole first word and hi the lowest 16 bits of the second. The
            // range tests avoid a shift by 64, which is undefined.
            const auto bits = unsigned(16 * length_);
            const uint64_t lo = bits >= 64 ? ~0ull : (1ull << bits) - 1;
            const uint64_t hi = bits <= 64 ? 0 : bits >= 128 ? ~0ull : (1ull << (bits - 64)) - 1;
            return (((a[0] ^ b[0]) & lo) | ((a[1] ^ b[1]) & hi)) == 0;
        }
    int32_t ha = hash_.load(std::memory_order_relaxed),
            hb = o.hash_.load(std::memory_order_relaxed);
    // Hashes can only prove a difference, and only when both are already cached; equal ones still
    // need the units compared.
    if (ha != 0 && hb != 0 && ha != hb)
        return false;
    return std::memcmp(data_, o.data_, sizeof(char16_t) * size_t(length_)) == 0;
}

// Order follows units, not code points: U+1F600 starts with D83D and so sorts before U+FF41. When
// one text is a prefix of the other, the shorter comes first.
int String::CompareOrdinal(const String& a, const String& b) noexcept {
    if (!a.data_ || !b.data_)
        return a.data_ ? 1 : (b.data_ ? -1 : 0);
    int32_t n = std::min(a.length_, b.length_);
    for (int32_t i = 0; i < n; ++i) {
        if (a.data_[i] != b.data_[i])
            return a.data_[i] < b.data_[i] ? -1 : 1;
    }
    return a.length_ < b.length_ ? -1 : (a.length_ > b.length_ ? 1 : 0);
}

// The caller must have checked that the text is not null and that start and length lie within it.
String String::Share(int32_t start, int32_t length) const {
    if (length == 0)
        return Empty();
    if (start == 0 && length == length_)
        return *this;
    // Units held inline cannot be pointed into: the whole store is shifted
    // down as one word instead. Units past the length are left as they fall;
    // nothing reads them.
    if (IsInline()) {
        static_assert(sizeof(store_) == sizeof(unsigned __int128));
        // Inline "abcdef" with start 2 and length 3 shifts down by 32 bits to "cdef", and the
        // length cuts it to "cde". With length at least 1, start is at most 7, so the shift stays
        // below 128.
        unsigned __int128 w;
        std::memcpy(&w, store_.units, sizeof w);
        if constexpr (std::endian::native == std::endian::little)
            w >>= 16 * start;
        else
            w <<= 16 * start;
        String out;
        std::memcpy(out.store_.units, &w, sizeof w);
        out.data_ = out.store_.units;
        out.length_ = length;
        return out;
    }
    // Short pieces of a buffer are cheaper copied than counted.
    if (store_.buf && length <= kInlineUnits)
        return String(std::u16string_view(data_ + start, size_t(length)));
    // This String already holds a reference, so the count cannot reach zero meanwhile and relaxed
    // order suffices. The new piece adopts the added reference and keeps the whole buffer alive.
    // Static text has no buffer and is simply pointed into.
    if (store_.buf)
        store_.buf->refs.fetch_add(1, std::memory_order_relaxed);
    return String(store_.buf, data_ + start, length);
}

String String::Substring(int32_t start) const {
    if (!data_)
        ThrowNull();
    // A start equal to the length is allowed and gives the empty text.
    if (start < 0 || start > length_)
        throw ArgumentOutOfRangeException(u"startIndex");
    return Share(start, length_ - start);
}

String String::Substring(int32_t start, int32_t length) const {
    if (!data_)
        ThrowNull();
    // Subtracting avoids the overflow that start + length could hit. For 10 units, start 8 and
    // length 3 compare 8 with 7 and throw.
    if (start < 0 || length < 0 || start > length_ - length)
        throw ArgumentOutOfRangeException(u"length");
    return Share(start, length);
}

int32_t String::IndexOf(char16_t unit, int32_t from) const {
    if (!data_)
        ThrowNull();
    if (from < 0 || from > length_)
        throw ArgumentOutOfRangeException(u"startIndex");
    const char16_t* p = data_ + from;
    const char16_t* const end = data_ + length_;
#if defined(__SSE2__)
    // Every text drawn is searched for mark-up: eight units a compare, the
    // last eight overlapping units already seen (none of which matched).
    if (end - p >= 8) {
        const __m128i key = _mm_set1_epi16(int16_t(unit));
        auto match = [&](const char16_t* at) {
            // The unaligned load is needed because a substring may begin at any unit of its
            // buffer.
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(units, key)));
        };
        // Stops with 1 to 8 units left, which the final block covers. For 19 units the blocks
        // start at 0, 8 and 11.
        for (; end - p > 8; p += 8)
            if (const unsigned m = match(p))
                return int32_t(p - data_) + std::countr_zero(m) / 2;
        p = end - 8;
        const unsigned m = match(p);
        return m ? int32_t(p - data_) + std::countr_zero(m) / 2 : -1;
    }
#endif
    // Handles ranges under eight units, and the whole search where SSE2 is absent.
    for (; p < end; ++p)
        if (*p == unit)
            return int32_t(p - data_);
    return -1;
}

int32_t String::IndexOf(const String& value, int32_t from) const {
    if (!data_)
        ThrowNull();
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    if (from < 0 || from > length_)
        throw ArgumentOutOfRangeException(u"startIndex");
    // An empty value is found at once, at `from` itself.
    auto pos = view().find(value.view(), size_t(from));
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

int32_t String::LastIndexOf(char16_t unit) const {
    if (!data_)
        ThrowNull();
    for (int32_t i = length_ - 1; i >= 0; --i)
        if (data_[i] == unit)
            return i;
    return -1;
}

int32_t String::LastIndexOf(const String& value) const {
    if (!data_)
        ThrowNull();
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    // An empty value gives the length of the text, the last place it fits.
    auto pos = view().rfind(value.view());
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

bool String::StartsWith(const String& value) const {
    if (!data_)
        ThrowNull();
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    return view().starts_with(value.view());
}

bool String::EndsWith(const String& value) const {
    if (!data_)
        ThrowNull();
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    return view().ends_with(value.view());
}

String String::Replace(char16_t from, char16_t to) const {
    if (!data_)
        ThrowNull();
    // Without a match the result is a copy of this String, so no new text is built.
    int32_t first = IndexOf(from);
    if (first < 0)
        return *this;
    String r;
    char16_t* out = r.Reserve(length_);
    for (int32_t i = 0; i < length_; ++i)
        out[i] = data_[i] == from ? to : data_[i];
    return r;
}

String String::Replace(const String& from, const String& to) const {
    if (!data_)
        ThrowNull();
    if (from.IsNull())
        throw ArgumentNullException(u"oldValue");
    // An empty pattern would match at `last` again and again, and the loop below would never
    // advance.
    if (from.length_ == 0)
        throw ArgumentException(u"String cannot be of zero length.");
    std::u16string_view src = view(), pat = from.view(), rep = to.view();
    size_t pos = src.find(pat);
    if (pos == std::u16string_view::npos)
        return *this;
    std::u16string out;
    size_t last = 0;
    while (pos != std::u16string_view::npos) {
        out.append(src.substr(last, pos - last));
        out.append(rep);
        // The search resumes after the match, so matches do not overlap and inserted text is not
        // searched: "aaa" with "aa" replaced by "b" gives "ba". A null `to` views as empty and
        // deletes the matches.
        last = pos + pat.size();
        pos = src.find(pat, last);
    }
    out.append(src.substr(last));
    return String(std::u16string_view(out));
}

String String::Trim() const {
    // For all-blank text TrimStart already returns the empty text, which TrimEnd passes through.
    return TrimStart().TrimEnd();
}

String String::TrimStart() const {
    if (!data_)
        ThrowNull();
    int32_t i = 0;
    while (i < length_ && IsWhiteSpace(data_[i]))
        ++i;
    return Share(i, length_ - i);
}

String String::TrimEnd() const {
    if (!data_)
        ThrowNull();
    int32_t n = length_;
    while (n > 0 && IsWhiteSpace(data_[n - 1]))
        --n;
    return Share(0, n);
}

String String::Concat(const String& a, const String& b) {
    // The non-null tests keep null out of the result: null joined with null falls through to the
    // list form, which yields the empty text.
    if (b.length_ == 0 && a.data_)
        return a;
    if (a.length_ == 0 && b.data_)
        return b;
    return Concat({a.view(), b.view()});
}

String String::Concat(std::initializer_list<std::u16string_view> parts) {
    // Summing in size_t lets the limit be tested before narrowing, and one exact reservation then
    // serves all the parts.
    size_t total = 0;
    for (auto p : parts)
        total += p.size();
    if (total > size_t(INT32_MAX))
        throw OutOfMemoryException();
    String r;
    char16_t* out = r.Reserve(int32_t(total));
    for (auto p : parts)
        out = std::copy(p.begin(), p.end(), out);
    return r;
}

StringBuilder& StringBuilder::Append(int64_t v) {
    char16_t tmp[24];
    int n = 0;
    // Negating as unsigned also works for the lowest int64_t, whose magnitude has no signed form.
    uint64_t u = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    // Digits come out lowest first and are pushed back in reverse: -42 is stored as 2, 4, - and
    // appended as "-42". Testing at the end makes zero give one digit, and 24 units exceed the 20
    // needed at most.
    do {
        tmp[n++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        tmp[n++] = u'-';
    while (n)
        units_.push_back(tmp[--n]);
    return *this;
}

StringBuilder& StringBuilder::AppendCodePoint(char32_t cp) {
    if (cp >= 0x10000) {
        // Same split as in the decoders: U+10FFFF leaves 0xFFFFF and gives DBFF and DFFF.
        cp -= 0x10000;
        units_.push_back(char16_t(0xD800 + (cp >> 10)));
        units_.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        units_.push_back(char16_t(cp));
    }
    return *this;
}

}  // namespace core
