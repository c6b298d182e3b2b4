#pragma once
// Support for the plain value structs (points, rectangles, colours, fixed-point
// numbers): a box that lets a value stand where an Object is expected, the
// hash helpers their GetHashCode members share, and the members the geometry
// values have in common.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/core/Exception.h"
#include "framework/core/IntMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/ValueStream.h"

namespace core {

// A value of type T held as an Object, for the places where a value is
// compared with "any object" (Equals(object), operator== against an
// object). T needs Equals(const T&), GetHashCode() and ToString().
template <class T>
class ValueBox final : public Object {
  public:
    explicit ValueBox(const T& v) : value(v) {}

    bool Equals(const Object* obj) const override {
        auto* other = dynamic_cast<const ValueBox*>(obj);
        return other != nullptr && value.Equals(other->value);
    }
    int32_t GetHashCode() const override { return value.GetHashCode(); }
    String ToString() const override { return value.ToString(); }

    T value;
};

// The boxed T inside obj, or null when obj is not a box of exactly T.
template <class T>
const T* Unbox(const Object* obj) noexcept {
    auto* box = dynamic_cast<const ValueBox<T>*>(obj);
    return box ? &box->value : nullptr;
}

constexpr int32_t HashCombine(int32_t h, int32_t v) noexcept {
    return int32_t(uint32_t(h) * 31u + uint32_t(v));
}

// Agrees with float equality as Equals uses it: 0 and -0 hash alike, and every
// NaN hashes alike.
inline int32_t FloatHash(float f) noexcept {
    if (f == 0.0f)
        return 0;
    if (std::isnan(f))
        return 0x7fc00000;
    return std::bit_cast<int32_t>(f);
}

// Field equality of Equals for floats: NaN equals NaN (so Equals stays an
// equivalence), and 0 equals -0.
inline bool FloatFieldEquals(float a, float b) noexcept {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// ---------------------------------------------------------------------------
// The geometry values of tovel::vanta::type (points, sizes, rectangles,
// circles, cylinders, paddings): a few public numeric fields, then a private
// empty flag. GeometryValue<Self> holds every member they share; a type only
// lists its fields, privately, for FieldAccess:
//   static constexpr auto Fields(auto make, auto op, auto&... v)
//       make(op(v.F...)...) over the numeric fields F in binary order, nested
//       ones flattened: op meets the matching field of each value (in no
//       set order, so op and make stay free of side effects);
//   static constexpr std::u16string_view kFieldNames[]
//       the names ToString prints, in text order;
//   optionally Members, the same over the declared members with nested values
//   whole (for Equals and GetHashCode), and TextFields, over the fields in text
//   order; both default to Fields;
//   bool empty_, declared after the numeric fields.
// The field lists hand the fields to function objects rather than to a tuple
// of references or a lambda that builds the result: under GCC -O2 either of
// those keeps a point in memory, and arithmetic in a loop gets many times
// slower.

// The one way into a geometry value's private field lists; it hands out
// nothing that is not already public but the flag, and that read-only.
struct FieldAccess {
    static constexpr bool Empty(const auto& v) noexcept { return v.empty_; }
    static constexpr auto Fields(auto make, auto op, auto& v, auto&... more) {
        return v.Fields(make, op, v, more...);
    }
    static constexpr auto Members(auto make, auto op, const auto& v, const auto&... more) {
        return v.Members(make, op, v, more...);
    }
    static constexpr auto TextFields(auto make, auto op, const auto& v) {
        return v.TextFields(make, op, v);
    }
    static constexpr const auto& FieldNames(const auto& v) noexcept { return v.kFieldNames; }
};

namespace detail {

constexpr bool FieldEquals(int32_t a, int32_t b) noexcept {
    return a == b;
}
inline bool FieldEquals(float a, float b) noexcept {
    return FloatFieldEquals(a, b);
}
// A nested value compares and hashes as itself, flag included.
template <class V>
bool FieldEquals(const V& a, const V& b) {
    return a.Equals(b);
}

constexpr int32_t FieldHash(int32_t v) noexcept {
    return v;
}
inline int32_t FieldHash(float v) noexcept {
    return FloatHash(v);
}
template <class V>
int32_t FieldHash(const V& v) {
    return v.GetHashCode();
}

inline void AppendField(StringBuilder& sb, int32_t v) {
    sb.Append(v);
}
inline void AppendField(StringBuilder& sb, float v) {
    sb.Append(java::lang::JFloat::ToString(v));
}

inline void WriteField(java::io::OutputStream& s, int32_t v) {
    valuestream::WriteInt(s, v);
}
inline void WriteField(java::io::OutputStream& s, float v) {
    valuestream::WriteFloat(s, v);
}
inline void ReadField(java::io::InputStream& s, int32_t& v) {
    v = valuestream::ReadInt(s);
}
inline void ReadField(java::io::InputStream& s, float& v) {
    v = valuestream::ReadFloat(s);
}

// The function objects the field lists are walked with.
struct Ref {
    constexpr auto& operator()(auto& f) const noexcept { return f; }
};
struct Tie {
    constexpr auto operator()(auto&... f) const noexcept { return std::tie(f...); }
};
template <class To>
struct Make {
    bool empty;
    constexpr To operator()(auto... f) const { return To(f..., empty); }
};
struct AllOf {
    constexpr bool operator()(auto... b) const noexcept { return (b && ...); }
};
struct Same {
    constexpr bool operator()(const auto& a, const auto& b) const { return a == b; }
};
struct SameMember {
    bool operator()(const auto& a, const auto& b) const { return FieldEquals(a, b); }
};
struct MemberHash {
    int32_t operator()(const auto& f) const { return FieldHash(f); }
};
struct HashFold {
    int32_t operator()(int32_t first, auto... rest) const noexcept {
        ((first = HashCombine(first, rest)), ...);
        return first;
    }
};

}  // namespace detail

// A value of type To from the fields of v, each passed through op, with the
// given flag (the result is not empty unless told).
template <class To, class From, class Op>
constexpr To MapFields(const From& v, Op op, bool empty = false) {
    return FieldAccess::Fields(detail::Make<To>{empty}, op, v);
}

// A non-empty value whose fields are op of the matching fields of a and b.
template <class Self, class Op>
constexpr Self ZipFields(const Self& a, const Self& b, Op op) {
    return FieldAccess::Fields(detail::Make<Self>{false}, op, a, b);
}

// The field conversions within a family, and between the two: to the nearest
// float, and back by truncation toward zero (NaN 0, saturating at the limits).
inline constexpr auto SameField = [](auto v) { return v; };
inline constexpr auto IntToFloatField = [](int32_t v) { return float(v); };
inline constexpr auto FloatToIntField = [](float v) { return FloatToInt(v); };

// Every member the geometry values share. Comparing with null asks whether a
// value is empty; == treats two empty values as equal whatever their fields
// and otherwise compares the numeric fields (nested flags aside), while Equals
// compares every member, nested flags and the flag included. Floats compare
// as floats under ==, and by FloatFieldEquals under Equals.
template <class Self>
class GeometryValue {
  public:
    constexpr bool IsEmpty() const noexcept { return FieldAccess::Empty(self()); }
    constexpr explicit operator bool() const noexcept { return !IsEmpty(); }

    bool Equals(const Self& o) const {
        return FieldAccess::Members(detail::AllOf(), detail::SameMember(), self(), o) &&
               IsEmpty() == o.IsEmpty();
    }
    bool Equals(const Object* obj) const {
        const Self* p = Unbox<Self>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const {
        int32_t h = FieldAccess::Members(detail::HashFold(), detail::MemberHash(), self());
        return HashCombine(h, IsEmpty() ? 1 : 0);
    }
    // "null" when empty, else "( X:1 Y:-2 H:3 )" and the like.
    String ToString() const {
        if (IsEmpty())
            return u"null";
        const auto& names = FieldAccess::FieldNames(self());
        StringBuilder sb;
        sb.Append(u'(');
        std::size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                ((sb.Append(u' ').Append(names[i++]).Append(u':'), detail::AppendField(sb, f)),
                 ...);
            },
            FieldAccess::TextFields(detail::Tie(), detail::Ref(), self()));
        sb.Append(u" )");
        return sb.ToString();
    }
    // The bare fields, big-endian; an empty value raises NullReferenceException
    // before anything is written.
    void Serialize(java::io::OutputStream& stream) const {
        if (IsEmpty())
            throw NullReferenceException();
        std::apply([&](const auto&... f) { (detail::WriteField(stream, f), ...); },
                   FieldAccess::Fields(detail::Tie(), detail::Ref(), self()));
    }
    // Reads the fields in order, so a short stream leaves those read before it
    // set; the flag stays.
    void Deserialize(java::io::InputStream& stream) {
        std::apply([&](auto&... f) { (detail::ReadField(stream, f), ...); },
                   FieldAccess::Fields(detail::Tie(), detail::Ref(), self()));
    }

    friend constexpr bool operator==(const Self& a, const Self& b) {
        if (a.IsEmpty() || b.IsEmpty())
            return a.IsEmpty() == b.IsEmpty();
        return FieldAccess::Fields(detail::AllOf(), detail::Same(), a, b);
    }
    friend constexpr bool operator==(const Self& a, std::nullptr_t) { return a.IsEmpty(); }
    friend bool operator==(const Self& a, const Object* b) {
        if (!b)
            return a.IsEmpty();
        const Self* p = Unbox<Self>(b);
        return p && a == *p;
    }

  private:
    friend FieldAccess;
    // What Equals and GetHashCode compare, and the order ToString prints in,
    // unless a type hides these with lists of its own.
    static constexpr auto Members(auto make, auto op, const auto&... v) {
        return FieldAccess::Fields(make, op, v...);
    }
    static constexpr auto TextFields(auto make, auto op, const auto&... v) {
        return FieldAccess::Fields(make, op, v...);
    }

    constexpr const Self& self() const noexcept { return static_cast<const Self&>(*this); }
    constexpr Self& self() noexcept { return static_cast<Self&>(*this); }
};

}  // namespace core
