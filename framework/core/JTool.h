#pragma once
// Jagged arrays of several levels, as Java-style code writes new int[a][b].

#include <cstdint>
#include <type_traits>

#include "framework/core/JArray.h"

namespace java::util {

namespace detail {
template <class A>
struct IsJArray : std::false_type {};
template <class E>
struct IsJArray<core::JArray<E>> : std::true_type {};
}  // namespace detail

struct JTool {
    // T is an array type of one or more levels (JArray<JArray<int32_t>> ...);
    // level k gets counts[k] elements. Null for empty counts. Counts beyond the
    // depth of T are ignored; fewer leave the deepest level built holding nulls.
    template <class T>
    static T MakeArray(const core::JArray<int32_t>& counts) {
        static_assert(detail::IsJArray<T>::value, "MakeArray builds arrays");
        if (counts.Length() == 0)
            return T();
        return MakeArrayRecursive<typename T::value_type>(counts, 0);
    }

    // One level of elements E, each row a distinct array built from the next count.
    template <class E>
    static core::JArray<E> MakeArrayRecursive(const core::JArray<int32_t>& counts, int32_t index) {
        core::JArray<E> level(counts[index]);
        if constexpr (detail::IsJArray<E>::value) {
            if (index + 1 < counts.Length()) {
                for (E& row : level)
                    row = MakeArrayRecursive<typename E::value_type>(counts, index + 1);
            }
        }
        return level;
    }
};

}  // namespace java::util
