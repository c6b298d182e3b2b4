#pragma once
// A list that is itself a std::vector, with the Java-style names added.
//
// Unlike Vector<T>, FirstElement and LastElement of an empty VList fail. An
// Object-derived T is held as Ref<T>; any other T (arrays, numbers) as itself.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Object.h"

namespace java::util {

namespace detail {
[[noreturn]] void ThrowVectorIndex();

template <class T>
using VListSlot = std::conditional_t<std::is_base_of_v<core::Object, T>, core::Ref<T>, T>;
}  // namespace detail

template <class T>
class VList : public core::Object, public std::vector<detail::VListSlot<T>> {
    using Base = std::vector<detail::VListSlot<T>>;

  public:
    using Slot = detail::VListSlot<T>;

    VList() = default;
    explicit VList(int32_t initialCapacity) {
        if (initialCapacity < 0)
            detail::ThrowVectorIndex();
        this->reserve(size_t(initialCapacity));
    }
    VList(int32_t initialCapacity, int32_t /*capacityIncrement*/) : VList(initialCapacity) {}
    // The items of a sequence, in its order.
    template <class Range>
    requires requires(const Range& r) { std::begin(r); }
    explicit VList(const Range& items) : Base(std::begin(items), std::end(items)) {}

    void AddElement(Slot obj) { this->push_back(std::move(obj)); }
    const Slot& ElementAt(int32_t index) const { return (*this)[Checked(index)]; }
    const Slot& Get(int32_t index) const { return ElementAt(index); }
    const Slot& FirstElement() const { return ElementAt(0); }
    const Slot& LastElement() const { return ElementAt(Size() - 1); }
    void InsertElementAt(Slot obj, int32_t index) {
        if (uint32_t(index) > uint32_t(this->size()))
            detail::ThrowVectorIndex();
        // Append and rotate into place (GCC 12 misreads the inlined middle
        // insert of a growing vector as an over-read).
        this->push_back(std::move(obj));
        std::rotate(this->begin() + index, this->end() - 1, this->end());
    }
    bool IsEmpty() const noexcept { return this->empty(); }
    void RemoveAllElements() noexcept { this->clear(); }
    // Removes the first element equal to obj by the stored element's Equals.
    bool RemoveElement(const Slot& obj) {
        for (auto it = this->begin(); it != this->end(); ++it) {
            if (Same(*it, obj)) {
                this->erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveElementAt(int32_t index) { this->erase(this->begin() + Checked(index)); }
    void Remove(int32_t index) { RemoveElementAt(index); }
    void SetElementAt(Slot obj, int32_t index) { (*this)[Checked(index)] = std::move(obj); }
    void Set(Slot obj, int32_t index) { SetElementAt(std::move(obj), index); }
    int32_t Size() const noexcept { return int32_t(this->size()); }

  private:
    size_t Checked(int32_t index) const {
        if (uint32_t(index) >= uint32_t(this->size()))
            detail::ThrowVectorIndex();
        return size_t(index);
    }
    static bool Same(const Slot& stored, const Slot& value) {
        if constexpr (std::is_base_of_v<core::Object, T>) {
            return value ? stored && stored->Equals(value.get()) : !stored;
        } else {
            return stored == value;
        }
    }
};

}  // namespace java::util
