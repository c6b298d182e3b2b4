#pragma once
// A dynamic_cast for a call site that meets the same class over and over
// (the one surface manager the canvas holds): the last answer is kept with
// what decides it, and a pointer that matches takes it without walking the
// class tree.

#include <cstddef>
#include <typeinfo>

namespace core {

// What decides a dynamic_cast's answer: the object's most derived class and
// where the source sub-object sits in it (a class can hold a base twice).
struct CastMemo {
    const std::type_info* type = nullptr;
    std::ptrdiff_t at = 0;      // the source pointer's distance from the whole object
    std::ptrdiff_t offset = 0;  // the answer's distance from the source pointer
    bool null = false;          // the cast fails for this class
};

template <class To, class From>
To* MemoCast(From* p, CastMemo& memo) {
    if (!p)
        return nullptr;
    const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(p));
    const auto* source = reinterpret_cast<const char*>(p);
    const std::type_info& type = typeid(*p);
    if (memo.type && *memo.type == type && memo.at == source - whole)
        return memo.null ? nullptr : reinterpret_cast<To*>(const_cast<char*>(source) + memo.offset);
    To* to = dynamic_cast<To*>(p);
    memo.type = &type;
    memo.at = source - whole;
    memo.null = !to;
    memo.offset = to ? reinterpret_cast<const char*>(to) - source : 0;
    return to;
}

}  // namespace core
