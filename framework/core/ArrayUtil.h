#pragma once
// Array and list utilities: fill, swap, a stable exchange sort, an iterative
// quicksort, linear search, shuffle and copy-on-change array edits.
//
// A list is a JArray<T>, a std::vector<T>, a java::util::Vector<T> or a
// tovel::vanta::util::FastVector<T>, or a Ref to either of the last two (a
// null Ref or a null array is a null list). The sorts and the comparing
// search take an optional comparison (x, y) -> int64 (negative when x sorts
// first) and the sorts an optional change callback (i, j) that must exchange
// the two elements itself (it may mirror the exchange elsewhere). Pass
// nullptr, or an empty std::function, for the defaults: the element type's
// own ordering, and a plain exchange.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/FastVector.h"
#include "framework/core/JArray.h"
#include "framework/core/JTool.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"

namespace tovel::vanta::util {

namespace detail {

// How ArrayUtil reads and writes the kinds of list it accepts.
template <class L>
struct ListAccess;

template <class T>
struct ListAccess<core::JArray<T>> {
    using Elem = T;
    static bool IsNull(const core::JArray<T>& l) { return l.IsNull(); }
    static int32_t Count(const core::JArray<T>& l) { return l.Length(); }
    static T Get(const core::JArray<T>& l, int32_t i) { return l[i]; }
    static void Set(const core::JArray<T>& l, int32_t i, T v) { l[i] = std::move(v); }
};

template <class T>
struct ListAccess<std::vector<T>> {
    using Elem = T;
    static bool IsNull(const std::vector<T>&) { return false; }
    static int32_t Count(const std::vector<T>& l) { return int32_t(l.size()); }
    static T Get(const std::vector<T>& l, int32_t i) { return l.at(size_t(i)); }
    static void Set(std::vector<T>& l, int32_t i, T v) { l.at(size_t(i)) = std::move(v); }
};

template <class T>
struct ListAccess<java::util::Vector<T>> {
    using Elem = typename java::util::Vector<T>::Slot;
    static bool IsNull(const java::util::Vector<T>&) { return false; }
    static int32_t Count(const java::util::Vector<T>& l) { return l.Size(); }
    static Elem Get(const java::util::Vector<T>& l, int32_t i) { return Elem(l.ElementAt(i)); }
    static void Set(java::util::Vector<T>& l, int32_t i, Elem v) {
        l.SetElementAt(std::move(v), i);
    }
};

template <class T>
struct ListAccess<FastVector<T>> {
    using Elem = T;
    static bool IsNull(const FastVector<T>&) { return false; }
    static int32_t Count(const FastVector<T>& l) { return l.Size(); }
    static T Get(const FastVector<T>& l, int32_t i) { return l.ElementAt(i); }
    static void Set(FastVector<T>& l, int32_t i, T v) { l.SetElementAt(std::move(v), i); }
};

template <class V>
struct ListAccess<core::Ref<V>> {
    using Inner = ListAccess<V>;
    using Elem = typename Inner::Elem;
    static bool IsNull(const core::Ref<V>& l) { return l.IsNull(); }
    static int32_t Count(const core::Ref<V>& l) { return Inner::Count(*l); }
    static Elem Get(const core::Ref<V>& l, int32_t i) { return Inner::Get(*l, i); }
    static void Set(const core::Ref<V>& l, int32_t i, Elem v) { Inner::Set(*l, i, std::move(v)); }
};

template <class L>
using ListOf = ListAccess<std::remove_cvref_t<L>>;
template <class L>
using ElemOf = typename ListOf<L>::Elem;

// A callback argument counts as absent when it is nullptr or an empty
// std::function.
template <class F>
bool IsAbsent(const F& f) {
    if constexpr (std::is_same_v<F, std::nullptr_t>) {
        return true;
    } else if constexpr (std::is_constructible_v<bool, const F&>) {
        return !static_cast<bool>(f);
    } else {
        return false;
    }
}

template <class T>
struct IsRefElem : std::false_type {};
template <class U>
struct IsRefElem<core::Ref<U>> : std::true_type {};

// Whether values of T order themselves, so that a sort needs no comparison.
template <class T>
constexpr bool Comparable() {
    if constexpr (std::is_arithmetic_v<T>) {
        return true;
    } else if constexpr (IsRefElem<T>::value) {
        using U = typename T::element_type;
        return requires(const U& u, const U& v) {
            u.CompareTo(v);
        }
        || requires(const U& u, const core::Object* o) {
            u.CompareTo(o);
        };
    } else {
        return requires(const T& a, const T& b) {
            a.CompareTo(b);
        };
    }
}

template <class T>
int64_t DefaultCompare(const T& x, const T& y) {
    if constexpr (std::is_same_v<T, core::String>) {
        if (x.IsNull() || y.IsNull())
            return x.IsNull() ? (y.IsNull() ? 0 : -1) : 1;
        return core::String::CompareOrdinal(x, y);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return x < y ? -1 : y < x ? 1 : 0;
    } else if constexpr (IsRefElem<T>::value) {
        if (!x)
            core::ThrowNullReference();
        constexpr bool typed = requires {
            x->CompareTo(*y);
        };
        if constexpr (typed) {
            if (y)
                return x->CompareTo(*y);
        }
        if constexpr (requires { x->CompareTo(static_cast<const core::Object*>(nullptr)); }) {
            return x->CompareTo(static_cast<const core::Object*>(y.get()));
        } else {
            return 1;  // an element sorts after null
        }
    } else {
        return x.CompareTo(y);
    }
}

// Whether a Search callback is an equality (element, key) -> bool rather than
// a comparison.
template <class F, class T, class K>
constexpr bool IsEqualsCallback() {
    if constexpr (std::is_same_v<F, std::nullptr_t>) {
        return false;
    } else if constexpr (std::is_invocable_v<const F&, const T&, const K&>) {
        return std::is_same_v<std::invoke_result_t<const F&, const T&, const K&>, bool>;
    } else {
        return false;
    }
}

[[noreturn]] void ThrowNoCompareMethod();
[[noreturn]] void ThrowArrayUtilRange();

// The quicksort's pending ranges, per thread, shared by nested sorts: each
// sort works above the entries it found and leaves them as they were.
std::vector<std::pair<int32_t, int32_t>>& ArrayUtilQuickStack();

}  // namespace detail

class ArrayUtil {
  public:
    template <class T>
    using CompareMethod = std::function<int64_t(const T& x, const T& y)>;
    using ChangeMethod = std::function<void(int32_t x, int32_t y)>;
    template <class TAry, class TKey>
    using EqualsMethod = std::function<bool(const TAry& element, const TKey& key)>;

    template <class T>
    static void Init(const core::JArray<T>& ary, const T& value) {
        for (T& e : ary)
            e = value;
    }
    template <class L, class V>
    static void Init(L& list, const V& value) {
        using A = detail::ListOf<L>;
        int32_t n = A::Count(list);
        for (int32_t i = 0; i < n; ++i)
            A::Set(list, i, value);
    }

    // Exchanges two elements (for a FastVector, two slots of its buffer: only
    // the buffer's bounds apply).
    template <class L>
    static void Change(L& list, int32_t index1, int32_t index2) {
        using A = detail::ListOf<L>;
        auto a = A::Get(list, index1);
        auto b = A::Get(list, index2);
        A::Set(list, index1, std::move(b));
        A::Set(list, index2, std::move(a));
    }

    // The default comparison of the list's element type: strings (null first),
    // or elements that order themselves when the list's first element does.
    // Otherwise "比較メソッドを指定してください。".
    template <class L>
    static CompareMethod<detail::ElemOf<L>> GetCompareMethod(const L& list) {
        using T = detail::ElemOf<L>;
        CheckComparable(list);
        if constexpr (std::is_same_v<T, core::String> || detail::Comparable<T>()) {
            return [](const T& x, const T& y) { return detail::DefaultCompare(x, y); };
        } else {
            return {};  // not reached: CheckComparable refused
        }
    }

    // Stable exchange sort of index .. index + length - 1, ascending; length -1
    // runs to the end. Every pass runs: (n - 1) + ... + 1 comparisons.
    template <class L, class Compare = std::nullptr_t, class Changer = std::nullptr_t>
    static void Sort(L& list, int32_t index, int32_t length, const Compare& compare = nullptr,
                     const Changer& change = nullptr) {
        if (!Range(list, index, length))
            return;
        WithCompare<L>(list, compare, [&](const auto& cmp) {
            using A = detail::ListOf<L>;
            int32_t last = index + length - 1;
            for (int32_t i = index; i < last; ++i) {
                for (int32_t b = last; b > i; --b) {
                    if (cmp(A::Get(list, b - 1), A::Get(list, b)) > 0)
                        Exchange(list, change, b - 1, b);
                }
            }
        });
    }
    template <class L, class Compare = std::nullptr_t, class Changer = std::nullptr_t>
    static void Sort(L& list, const Compare& compare = nullptr, const Changer& change = nullptr) {
        Sort(list, 0, -1, compare, change);
    }

    // Iterative quicksort of a range, ascending, not stable. Nested sorts (from
    // a callback or another thread) are safe.
    template <class L, class Compare = std::nullptr_t, class Changer = std::nullptr_t>
    static void QuickSort(L& list, int32_t index, int32_t length, const Compare& compare = nullptr,
                          const Changer& change = nullptr) {
        if (!Range(list, index, length))
            return;
        WithCompare<L>(list, compare, [&](const auto& cmp) {
            QuickSortRange(list, index, index + length - 1, cmp, change);
        });
    }
    template <class L, class Compare = std::nullptr_t, class Changer = std::nullptr_t>
    static void QuickSort(L& list, const Compare& compare = nullptr,
                          const Changer& change = nullptr) {
        QuickSort(list, 0, -1, compare, change);
    }

    // The first index in the range whose element matches key, else -1. The
    // callback is a comparison (match when it gives 0; nullptr for the default)
    // or an equality (element, key) -> bool, which is required.
    template <class L, class K, class F = std::nullptr_t>
    static int32_t Search(const L& list, const K& key, int32_t index, int32_t length,
                          const F& match = nullptr) {
        if (!Range(list, index, length))
            return -1;
        using A = detail::ListOf<L>;
        using T = detail::ElemOf<L>;
        if constexpr (detail::IsEqualsCallback<F, T, K>()) {
            if (detail::IsAbsent(match))
                core::ThrowNullReference();
            for (int32_t i = index; i < index + length; ++i) {
                if (match(A::Get(list, i), key))
                    return i;
            }
            return -1;
        } else {
            int32_t found = -1;
            WithCompare<L>(list, match, [&](const auto& cmp) {
                for (int32_t i = index; i < index + length && found < 0; ++i) {
                    if (cmp(A::Get(list, i), T(key)) == 0)
                        found = i;
                }
            });
            return found;
        }
    }
    template <class L, class K, class F = std::nullptr_t>
    static int32_t Search(const L& list, const K& key, const F& match = nullptr) {
        return Search(list, key, 0, -1, match);
    }

    // A uniform random permutation from a clock-seeded generator: each position
    // is exchanged with one not yet placed. Drawing from the whole list every
    // time would favour some orders.
    template <class L>
    static void Shuffle(L& list) {
        using A = detail::ListOf<L>;
        if (A::IsNull(list))
            core::ThrowNullReference();
        // Calls a few nanoseconds apart get nearby clock values; a linear
        // generator seeded with them directly gives correlated first draws.
        const auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{uint32_t(ticks), uint32_t(ticks >> 32)};
        std::mt19937 rng(seed);
        for (int32_t i = A::Count(list) - 1; i > 0; --i) {
            int32_t t = int32_t(rng() % uint32_t(i + 1));
            if (t != i)
                Change(list, i, t);
        }
    }

    // Same array, or both non-null of one length with each element of a equal
    // (by its own equality) to b's; a null element in a raises NullReferenceException.
    template <class T>
    static bool Equals(const core::JArray<T>& a, const core::JArray<T>& b) {
        if (a == b)
            return true;
        if (a.IsNull() || b.IsNull())
            return false;
        if (a.Length() != b.Length())
            return false;
        for (int32_t i = 0; i < a.Length(); ++i) {
            if (!ElementEquals(a[i], b[i]))
                return false;
        }
        return true;
    }

    // Copy-on-change edits: each gives a new array (null for a null array).
    template <class T>
    static core::JArray<T> Add(const core::JArray<T>& ary, const T& item) {
        if (ary.IsNull())
            return nullptr;
        return Insert(ary, ary.Length(), item);
    }
    template <class T>
    static core::JArray<T> Insert(const core::JArray<T>& ary, int32_t index, const T& item) {
        if (ary.IsNull())
            return nullptr;
        int32_t n = ary.Length();
        if (index < 0 || index > n)
            detail::ThrowArrayUtilRange();
        core::JArray<T> r(n + 1);
        for (int32_t i = 0; i < index; ++i)
            r[i] = ary[i];
        r[index] = item;
        for (int32_t i = index; i < n; ++i)
            r[i + 1] = ary[i];
        return r;
    }
    template <class T>
    static core::JArray<T> Remove(const core::JArray<T>& ary, int32_t index) {
        if (ary.IsNull())
            return nullptr;
        int32_t n = ary.Length();
        if (index < 0 || index >= n)
            detail::ThrowArrayUtilRange();
        core::JArray<T> r(n - 1);
        for (int32_t i = 0, k = 0; i < n; ++i) {
            if (i != index)
                r[k++] = ary[i];
        }
        return r;
    }
    template <class T>
    static core::JArray<T> Copy(const core::JArray<T>& ary) {
        return ary.Clone();
    }
    // The first min(length, newLength) elements in an array of newLength (it
    // shrinks too); a null array raises NullReferenceException.
    template <class T>
    static core::JArray<T> Expand(const core::JArray<T>& ary, int32_t newLength) {
        int32_t n = ary.Length();
        if (newLength < 0)
            detail::ThrowArrayUtilRange();
        core::JArray<T> r(newLength);
        for (int32_t i = 0; i < n && i < newLength; ++i)
            r[i] = ary[i];
        return r;
    }

    template <class T>
    static T MakeArray(const core::JArray<int32_t>& counts) {
        return java::util::JTool::MakeArray<T>(counts);
    }

  private:
    // The range rule: length -1 runs to the end; a null list or a length of 0
    // or less does nothing; a range outside the list fails before any change.
    template <class L>
    static bool Range(const L& list, int32_t index, int32_t& length) {
        using A = detail::ListOf<L>;
        if (A::IsNull(list))
            return false;
        int32_t count = A::Count(list);
        if (length == -1)
            length = count - index;
        if (length <= 0)
            return false;
        if (index < 0 || index > count - length)
            detail::ThrowArrayUtilRange();
        return true;
    }

    template <class L>
    static void CheckComparable(const L& list) {
        using A = detail::ListOf<L>;
        using T = detail::ElemOf<L>;
        if constexpr (std::is_same_v<T, core::String>) {
            return;
        } else if constexpr (detail::Comparable<T>()) {
            if (A::IsNull(list) || A::Count(list) == 0)
                detail::ThrowNoCompareMethod();
            if constexpr (detail::IsRefElem<T>::value) {
                if (!A::Get(list, 0))
                    detail::ThrowNoCompareMethod();
            }
        } else {
            detail::ThrowNoCompareMethod();
        }
    }

    // Runs body with the given comparison, or with the default one, fetched
    // only now, so a bad range is reported before a missing comparison.
    template <class L, class Compare, class Body>
    static void WithCompare(const L& list, const Compare& compare, const Body& body) {
        using T = detail::ElemOf<L>;
        if (detail::IsAbsent(compare)) {
            CheckComparable(list);
            if constexpr (std::is_same_v<T, core::String> || detail::Comparable<T>()) {
                body(
                    [](const T& x, const T& y) -> int64_t { return detail::DefaultCompare(x, y); });
            }
        } else if constexpr (!std::is_same_v<Compare, std::nullptr_t>) {
            body([&](const T& x, const T& y) -> int64_t { return int64_t(compare(x, y)); });
        }
    }

    template <class L, class Changer>
    static void Exchange(L& list, const Changer& change, int32_t x, int32_t y) {
        if (detail::IsAbsent(change)) {
            Change(list, x, y);
        } else if constexpr (!std::is_same_v<Changer, std::nullptr_t>) {
            change(x, y);
        }
    }

    template <class L, class Cmp, class Changer>
    static void QuickSortRange(L& list, int32_t first, int32_t last, const Cmp& cmp,
                               const Changer& change) {
        using A = detail::ListOf<L>;
        auto& stack = detail::ArrayUtilQuickStack();
        const size_t base = stack.size();
        struct Restore {
            std::vector<std::pair<int32_t, int32_t>>& s;
            size_t n;
            ~Restore() { s.resize(n); }
        } restore{stack, base};
        stack.emplace_back(first, last);
        while (stack.size() > base) {
            auto [i, j] = stack.back();
            stack.pop_back();
            if (i == j)
                continue;
            int32_t k = i + 1;
            int64_t c = 0;
            for (; k <= j; ++k) {
                c = cmp(A::Get(list, i), A::Get(list, k));
                if (c != 0)
                    break;
            }
            if (k > j)
                continue;
            const auto x = c < 0 ? A::Get(list, k) : A::Get(list, i);
            int32_t l = i, r = j;
            while (l <= r) {
                while (l <= j && cmp(A::Get(list, l), x) < 0)
                    ++l;
                while (r >= i && cmp(A::Get(list, r), x) >= 0)
                    --r;
                if (l > r)
                    break;
                Exchange(list, change, l, r);
                ++l;
                --r;
            }
            stack.emplace_back(l, j);
            stack.emplace_back(i, l - 1);
        }
    }

    template <class T>
    static bool ElementEquals(const T& a, const T& b) {
        if constexpr (detail::IsRefElem<T>::value) {
            if (!a)
                core::ThrowNullReference();
            return a->Equals(b.get());
        } else if constexpr (std::is_same_v<T, core::String>) {
            if (a.IsNull())
                core::ThrowNullReference();
            return a == b;
        } else if constexpr (requires { a.Equals(b); }) {
            return a.Equals(b);
        } else {
            return a == b;
        }
    }
};

// The length of an array indexed by the values of an enumeration: 1 + the
// greatest value, or 0 when no value is 0 or more. The enumeration names its
// values by specialising EnumValues.
template <class E>
struct EnumValues;

class EnumArray {
  public:
    template <class E>
    static constexpr int32_t GetLength() {
        int32_t length = 0;
        for (E e : EnumValues<E>::values) {
            int32_t v = int32_t(e);
            if (v >= 0 && v + 1 > length)
                length = v + 1;
        }
        return length;
    }
};

// Fixed-point number texts for the developer overlays.
class Extensions {
  public:
    // v minus v truncated toward zero (the sign of v stays).
    static float GetDecimals(float v);
    static double GetDecimals(double v);
    // The integer part right-aligned in `figures` characters, then with
    // decimals >= 1 a point and that many truncated fraction digits.
    static core::String ToString(double v, int32_t figures, int32_t decimals);
    static core::String ToString(float v, int32_t figures, int32_t decimals);
};

}  // namespace tovel::vanta::util
