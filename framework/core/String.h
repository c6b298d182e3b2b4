#pragma once
// The system's string: a nullable, immutable sequence of UTF-16 code units.
//
// A String is a view (data, length) plus a counted buffer that owns the units,
// or no buffer at all when the units are in static storage (literals). Texts
// of up to kInlineUnits units are held inside the String itself, so copying
// the many short names and labels touches no shared count; copies of longer
// texts share the buffer, substrings share it too, and the hash is cached per
// value. A view of a short text therefore lives only as long as the String it
// came from (not as long as some other copy). Null is distinct from empty.
// Lengths and indices count UTF-16 code units.

#include <atomic>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

namespace detail {
struct StringBuf {
    std::atomic<int32_t> refs;
    char16_t units[1];
};

}  // namespace detail

class String {
  public:
    // Texts this short are held inline.
    static constexpr int32_t kInlineUnits = 8;

    // The null string; user-provided so that `const String s;` is allowed.
    constexpr String() noexcept {}
    String(std::nullptr_t) noexcept {}

    // A literal, or a constexpr array in static storage: every unit but the
    // final terminator, kept where it is with no allocation, its hash worked
    // out by the compiler. Only a constant expression can take this form, so
    // an array that dies before the text (a local one, a member) is refused at
    // compile time: pass it as a std::u16string_view to copy it.
    template <std::size_t N>
    consteval String(const char16_t (&units)[N]) noexcept
        : data_(units), length_(static_cast<int32_t>(N - 1)), hash_(HashOf(units, N - 1)) {}
    // A buffer being filled: copied, up to its first NUL or whole if it has none.
    template <std::size_t N>
    String(char16_t (&buffer)[N]) : String(std::u16string_view(buffer, Terminated(buffer, N))) {}

    // A copy of the given units.
    explicit String(std::u16string_view units);
    explicit String(const std::u16string& units) : String(std::u16string_view(units)) {}
    // `count` copies of one unit.
    String(int32_t count, char16_t unit);

    // Text in static storage whose length is known (tables generated into code).
    static String Static(const char16_t* units, int32_t length) noexcept {
        return String(nullptr, units, length);
    }
    // UTF-8 to UTF-16; every maximal ill-formed subsequence becomes U+FFFD.
    static String FromUtf8(std::string_view utf8);
    // ASCII or Latin-1 bytes, one unit per byte.
    static String FromLatin1(std::string_view bytes);
    // A fresh buffer of `length` units for the caller to fill before sharing it;
    // the units stay where they are when the String is moved.
    static String Allocate(int32_t length, char16_t*& units);
    // A text of `length` units written by fill(char16_t* units) before anything
    // else sees it; a short one is held inline.
    template <class Fill>
    static String Make(int32_t length, Fill&& fill) {
        String s;
        fill(s.Reserve(length));
        return s;
    }
    static const String& Empty() noexcept;

    String(const String& o) noexcept
        : data_(o.data_),
          length_(o.length_),
          hash_(o.hash_.load(std::memory_order_relaxed)),
          store_(o.store_) {
        if (o.IsInline())
            data_ = store_.units;
        else if (store_.buf)
            store_.buf->refs.fetch_add(1, std::memory_order_relaxed);
    }
    String(String&& o) noexcept
        : data_(o.data_),
          length_(o.length_),
          hash_(o.hash_.load(std::memory_order_relaxed)),
          store_(o.store_) {
        if (o.IsInline())
            data_ = store_.units;
        o.data_ = nullptr;
        o.length_ = 0;
        o.hash_.store(0, std::memory_order_relaxed);
        o.store_.buf = nullptr;
    }
    String& operator=(const String& o) noexcept {
        String(o).swap(*this);
        return *this;
    }
    String& operator=(String&& o) noexcept {
        String(std::move(o)).swap(*this);
        return *this;
    }
    ~String() { Release(); }

    void swap(String& o) noexcept;

    bool IsNull() const noexcept { return data_ == nullptr; }
    bool IsEmpty() const noexcept { return data_ != nullptr && length_ == 0; }
    static bool IsNullOrEmpty(const String& s) noexcept { return s.length_ == 0; }

    // The number of code units; NullReferenceException on the null string.
    int32_t Length() const {
        if (!data_)
            ThrowNull();
        return length_;
    }
    // The length without the null check (0 for null).
    int32_t size() const noexcept { return length_; }
    // Unchecked unit access for loops that know their bounds.
    char16_t operator[](int32_t i) const noexcept { return data_[i]; }
    // Checked unit access: IndexOutOfRangeException outside 0..Length-1.
    char16_t CharAt(int32_t i) const;

    const char16_t* data() const noexcept { return data_; }
    const char16_t* begin() const noexcept { return data_; }
    const char16_t* end() const noexcept { return data_ + length_; }
    std::u16string_view view() const noexcept { return {data_ ? data_ : u"", size_t(length_)}; }
    std::u16string ToU16() const { return std::u16string(view()); }
    // UTF-8 text; an unpaired surrogate becomes EF BF BD; null gives "".
    std::string ToUtf8() const;
    // The same into a buffer the caller keeps (its capacity is reused).
    void ToUtf8Into(std::string& out) const;

    // Ordinal hash of the units, cached; 0 for null.
    int32_t GetHashCode() const noexcept {
        int32_t h = hash_.load(std::memory_order_relaxed);
        return h != 0 || data_ == nullptr ? h : ComputeHash();
    }

    // Ordinal equality; two nulls are equal.
    bool Equals(const String& o) const noexcept;
    friend bool operator==(const String& a, const String& b) noexcept { return a.Equals(b); }
    template <std::size_t N>
    friend bool operator==(const String& a, const char16_t (&b)[N]) noexcept {
        return a.data_ && a.view() == std::u16string_view(b, N - 1);
    }
    // A buffer being filled counts up to its first NUL, as its String does.
    template <std::size_t N>
    friend bool operator==(const String& a, char16_t (&b)[N]) noexcept {
        return a.data_ && a.view() == std::u16string_view(b, Terminated(b, N));
    }
    // Ordinal order of code units; null sorts first.
    static int CompareOrdinal(const String& a, const String& b) noexcept;
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
        return CompareOrdinal(a, b) <=> 0;
    }

    // The instance operations, ordinal and by code unit. Indices out
    // of range raise ArgumentOutOfRangeException; a null argument
    // ArgumentNullException.
    String Substring(int32_t start) const;
    String Substring(int32_t start, int32_t length) const;
    int32_t IndexOf(char16_t unit, int32_t from = 0) const;
    int32_t IndexOf(const String& value, int32_t from = 0) const;
    int32_t LastIndexOf(char16_t unit) const;
    int32_t LastIndexOf(const String& value) const;
    bool StartsWith(const String& value) const;
    bool EndsWith(const String& value) const;
    bool Contains(const String& value) const { return IndexOf(value) >= 0; }
    String Replace(char16_t from, char16_t to) const;
    String Replace(const String& from, const String& to) const;
    // Without leading and trailing white space (Unicode White_Space).
    String Trim() const;
    String TrimStart() const;
    String TrimEnd() const;

    static String Concat(const String& a, const String& b);
    static String Concat(std::initializer_list<std::u16string_view> parts);
    // Null joins as the empty text, so a missing part never fails a joined text.
    friend String operator+(const String& a, const String& b) { return Concat(a, b); }
    template <std::size_t N>
    friend String operator+(const String& a, const char16_t (&b)[N]) {
        return Concat({a.view(), std::u16string_view(b, N - 1)});
    }
    template <std::size_t N>
    friend String operator+(const char16_t (&a)[N], const String& b) {
        return Concat({std::u16string_view(a, N - 1), b.view()});
    }
    template <std::size_t N>
    friend String operator+(const String& a, char16_t (&b)[N]) {
        return Concat({a.view(), std::u16string_view(b, Terminated(b, N))});
    }
    template <std::size_t N>
    friend String operator+(char16_t (&a)[N], const String& b) {
        return Concat({std::u16string_view(a, Terminated(a, N)), b.view()});
    }
    String& operator+=(const String& o) { return *this = Concat(*this, o); }

  private:
    String(detail::StringBuf* buf, const char16_t* data, int32_t length) noexcept
        : data_(data), length_(length) {
        store_.buf = buf;
    }
    bool IsInline() const noexcept { return data_ == store_.units; }
    // Room for `length` units in a null String: inline when they fit, else a
    // fresh buffer; the empty text for 0.
    char16_t* Reserve(int32_t length);
    String Share(int32_t start, int32_t length) const;
    static std::size_t Terminated(const char16_t* units, std::size_t n) noexcept {
        std::size_t i = 0;
        while (i < n && units[i] != 0)
            ++i;
        return i;
    }
    void Release() noexcept {
        // An inline text's units may read as any word and hold nothing to
        // release; testing that first keeps a just-built short text's units
        // from being read back as a pointer. A literal's word is null.
        if (IsInline())
            return;
        detail::StringBuf* buf = store_.buf;
        if (!buf)
            return;
        // The last holder frees without a locked decrement (see Object::Release).
        if (buf->refs.load(std::memory_order_acquire) == 1 ||
            buf->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free(buf);
    }
    static void Free(detail::StringBuf* buf) noexcept;
    // Four units per step, multiply-mixed; cheap and well spread for short
    // keys. Never 0, which marks a hash not yet computed. A literal's is
    // computed by the compiler, so it must equal the run-time one.
    static constexpr int32_t HashOf(const char16_t* units, std::size_t n) noexcept {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
        std::size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            uint64_t w;
            if (std::is_constant_evaluated() || std::endian::native != std::endian::little)
                w = uint64_t(units[i]) | uint64_t(units[i + 1]) << 16 |
                    uint64_t(units[i + 2]) << 32 | uint64_t(units[i + 3]) << 48;
            else
                std::memcpy(&w, units + i, sizeof w);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        for (; i < n; ++i)
            h = (h ^ units[i]) * 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 29;
        const auto r = int32_t(uint32_t(h) ^ uint32_t(h >> 32));
        return r != 0 ? r : 0x2F0B3A49;
    }
    int32_t ComputeHash() const noexcept;
    [[noreturn]] static void ThrowNull();

    const char16_t* data_ = nullptr;
    int32_t length_ = 0;
    mutable std::atomic<int32_t> hash_{0};
    // The shared buffer (null for static units), or the units themselves
    // when data_ points at them.
    union Store {
        detail::StringBuf* buf = nullptr;
        char16_t units[kInlineUnits];
    } store_;
};

namespace detail {
// What a forwarding call (New, MakeArray) passes on: a text array arrives
// there as a reference, no longer a constant that String may keep, so it is
// copied into a String; anything else goes on as it came.
template <class A>
constexpr A&& PassOn(A&& a) noexcept {
    return static_cast<A&&>(a);
}
template <std::size_t N>
String PassOn(const char16_t (&units)[N]) {
    return String(std::u16string_view(units, N - 1));
}
}  // namespace detail

// A mutable text being built; ToString hands out one String.
class StringBuilder {
  public:
    StringBuilder() = default;
    explicit StringBuilder(int32_t capacity) {
        units_.reserve(size_t(capacity > 0 ? capacity : 0));
    }
    explicit StringBuilder(const String& s) : units_(s.view()) {}

    StringBuilder& Append(const String& s) {
        units_.append(s.IsNull() ? std::u16string_view(u"null") : s.view());
        return *this;
    }
    StringBuilder& Append(std::u16string_view s) {
        units_.append(s);
        return *this;
    }
    template <std::size_t N>
    StringBuilder& Append(const char16_t (&s)[N]) {
        units_.append(s, N - 1);
        return *this;
    }
    StringBuilder& Append(char16_t c) {
        units_.push_back(c);
        return *this;
    }
    // Decimal text of an integer.
    StringBuilder& Append(int32_t v) { return Append(int64_t(v)); }
    StringBuilder& Append(int64_t v);
    // A code point, as one unit or a surrogate pair.
    StringBuilder& AppendCodePoint(char32_t cp);

    int32_t Length() const { return int32_t(units_.size()); }
    char16_t CharAt(int32_t i) const { return units_[size_t(i)]; }
    void SetLength(int32_t n) { units_.resize(size_t(n > 0 ? n : 0)); }
    void Clear() { units_.clear(); }
    std::u16string_view view() const { return units_; }
    String ToString() const { return String(std::u16string_view(units_)); }

  private:
    std::u16string units_;
};

// Short UTF-8 input for tests and messages, e.g. Utf8("日本").
inline String Utf8(std::string_view s) {
    return String::FromUtf8(s);
}

}  // namespace core

template <>
struct std::hash<core::String> {
    size_t operator()(const core::String& s) const noexcept {
        return size_t(uint32_t(s.GetHashCode())) * 0x9E3779B97F4A7C15ull;
    }
};
