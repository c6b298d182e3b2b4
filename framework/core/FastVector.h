#pragma once
// The framework's lightweight growable list: a buffer and a count, no locks,
// no count checks on access, identity searches beside the equality ones.
//
// Slots at and after the count are not cleared: they keep what earlier
// contents left there, and ElementAt and enumeration show them. Callers rely
// on it (pools are emptied with RemoveAllElementsKeep and refilled from the
// old entries; enumerating callers skip nulls).
//
// The capacity the list reports grows by capacityIncrement slots at a time.
// Behind it the buffer's storage grows geometrically, so a long list costs
// amortised constant time per append instead of a copy of the whole buffer
// every two elements. An enumerator keeps the buffer it walks: a growth while
// one is alive moves the list to a new buffer and leaves the old one to it.
//
// T is the stored type itself: Ref<X>, String, JArray<E> or a number.
// FastVector<> holds plain object references.

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

namespace detail {

[[noreturn]] void ThrowFastVectorRange();
[[noreturn]] void ThrowFastVectorNullArray();
[[noreturn]] void ThrowFastVectorReset();
[[noreturn]] void ThrowFastVectorNoCurrent();
core::String FastVectorText(const std::type_info& type, int32_t capacity);

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<core::Ref<U>> : std::true_type {};

template <class T>
bool IsNullElement(const T& v) noexcept {
    if constexpr (requires { v.IsNull(); }) {
        return v.IsNull();
    } else {
        return false;
    }
}

// The same reference (for numbers: the same value).
template <class T>
bool SameElement(const T& a, const T& b) noexcept {
    if constexpr (IsRef<T>::value) {
        return a.get() == b.get();
    } else if constexpr (std::is_same_v<T, core::String>) {
        return a.data() == b.data() && a.size() == b.size();
    } else {
        return a == b;
    }
}

// elem's own equality with a slot; elem is not null.
template <class T>
bool ElementEquals(const T& elem, const T& slot) {
    if constexpr (IsRef<T>::value) {
        return elem->Equals(slot.get());
    } else if constexpr (std::is_same_v<T, core::String>) {
        return elem.Equals(slot);
    } else {
        return elem == slot;
    }
}

}  // namespace detail

template <class T>
class FastVectorEnumerator;

template <class T = core::Ref<core::Object>>
class FastVector : public core::Object {
  public:
    FastVector() = default;
    // A buffer of initialCapacity slots when it is at least 1.
    explicit FastVector(int32_t initialCapacity) : FastVector(initialCapacity, 2) {}
    FastVector(int32_t initialCapacity, int32_t capacityIncrement)
        : capacityIncrement(capacityIncrement) {
        if (initialCapacity >= 1)
            Reshape(initialCapacity, 0);
    }

    void AddElement(T obj) {
        if (bufSize_ < elementCount + 1)
            Grow();
        elementData.get()->slots[size_t(elementCount++)] = std::move(obj);
    }
    void Add(T obj) { AddElement(std::move(obj)); }
    void InsertElementAt(T obj, int32_t index) {
        if (uint32_t(index) > uint32_t(elementCount))
            detail::ThrowFastVectorRange();
        if (bufSize_ < elementCount + 1)
            Grow();
        auto& s = elementData.get()->slots;
        std::move_backward(s.begin() + index, s.begin() + elementCount,
                           s.begin() + elementCount + 1);
        s[size_t(index)] = std::move(obj);
        ++elementCount;
    }

    // The buffer slot at index, whatever the count: past the count it holds a
    // left-behind reference or null.
    const T& ElementAt(int32_t index) const { return Slot(index); }
    const T& FirstElement() const { return Slot(0); }
    const T& LastElement() const { return Slot(elementCount - 1); }
    void SetElementAt(T obj, int32_t index) { Slot(index) = std::move(obj); }

    int32_t Size() const noexcept { return elementCount; }
    int32_t Capacity() const noexcept { return bufSize_; }
    bool IsEmpty() const noexcept { return elementCount == 0; }

    // Equality searches: the same reference, or elem's own Equals when not null.
    bool Contains(const T& elem) const { return IndexOf(elem) >= 0; }
    int32_t IndexOf(const T& elem) const { return IndexOf(elem, 0); }
    int32_t IndexOf(const T& elem, int32_t index) const { return Forward<false>(elem, index); }
    int32_t LastIndexOf(const T& elem) const { return LastIndexOf(elem, elementCount - 1); }
    // From index down to 0; index is not compared with the count.
    int32_t LastIndexOf(const T& elem, int32_t index) const { return Backward<false>(elem, index); }
    // Identity searches.
    bool ContainsFast(const T& elem) const { return IndexOfFast(elem) >= 0; }
    int32_t IndexOfFast(const T& elem) const { return IndexOfFast(elem, 0); }
    int32_t IndexOfFast(const T& elem, int32_t index) const { return Forward<true>(elem, index); }
    int32_t LastIndexOfFast(const T& elem) const { return LastIndexOfFast(elem, elementCount - 1); }
    int32_t LastIndexOfFast(const T& elem, int32_t index) const {
        return Backward<true>(elem, index);
    }

    bool RemoveElement(const T& obj) { return RemoveFound(IndexOf(obj)); }
    bool Remove(const T& obj) { return RemoveElement(obj); }
    bool RemoveElementFast(const T& obj) { return RemoveFound(IndexOfFast(obj)); }
    // The later elements move down one slot; the slot that falls out of use
    // keeps the last element (a removed last element leaves null).
    void RemoveElementAt(int32_t index) {
        if (uint32_t(index) >= uint32_t(elementCount))
            detail::ThrowFastVectorRange();
        auto& s = elementData.get()->slots;
        s[size_t(index)] = T();
        if (index < elementCount - 1) {
            std::move(s.begin() + index + 1, s.begin() + elementCount - 1, s.begin() + index);
            s[size_t(elementCount - 2)] = s[size_t(elementCount - 1)];
        }
        --elementCount;
    }
    void Remove(int32_t index) { RemoveElementAt(index); }
    // Clears every slot and drops the buffer.
    void RemoveAllElements() {
        if (elementData)
            std::fill_n(elementData->slots.begin(), bufSize_, T());
        elementData = nullptr;
        elementCount = 0;
        bufSize_ = 0;
    }
    void RemoveAll() { RemoveAllElements(); }
    void Clear() { RemoveAllElements(); }
    // Count 0; the buffer and every reference in it stay for reuse.
    void RemoveAllElementsKeep() noexcept { elementCount = 0; }

    void SetSize(int32_t newSize) {
        if (newSize < 0)
            detail::ThrowFastVectorRange();
        if (newSize > bufSize_) {
            Reshape(newSize, elementCount);
        } else if (newSize < elementCount) {
            Reshape(newSize, newSize);
            Trim();
        }
        // Between the count and the capacity only the count moves; the slots
        // coming into use keep what they held.
        elementCount = newSize;
    }
    void TrimToSize() {
        if (elementCount == bufSize_)
            return;
        if (elementCount == 0) {
            elementData = nullptr;
            bufSize_ = 0;
            return;
        }
        Reshape(elementCount, elementCount);
        Trim();
    }
    // Growth is always by the increment.
    void EnsureCapacity(int32_t /*minCapacity*/) noexcept {}
    // Copies the elements to anArray from index 0; it must be long enough.
    void CopyInto(const core::JArray<T>& anArray) const {
        if (anArray.IsNull())
            detail::ThrowFastVectorNullArray();
        if (anArray.Length() < elementCount)
            detail::ThrowFastVectorRange();
        if (elementCount > 0)
            std::copy_n(elementData->slots.begin(), elementCount, anArray.data());
    }

    // The type's name, ":size=" and the capacity (not the count).
    core::String ToString() const override {
        return detail::FastVectorText(typeid(*this), bufSize_);
    }
    FastVectorEnumerator<T> GetEnumerator() const { return FastVectorEnumerator<T>(this); }

  protected:
    // `length` slots as the list sees them; the storage past them is spare and null.
    struct Buffer final : core::Object {
        std::vector<T> slots;
        int32_t length = 0;
    };

    int32_t capacityIncrement = 2;
    int32_t elementCount = 0;
    core::Ref<Buffer> elementData;
    int32_t bufSize_ = 0;

  private:
    friend class FastVectorEnumerator<T>;

    T& Slot(int32_t index) const {
        Buffer& b = *elementData;  // no buffer: NullReferenceException
        if (uint32_t(index) >= uint32_t(bufSize_))
            core::ThrowIndexOutOfRange();
        return b.slots[size_t(index)];
    }
    void Grow() {
        // A list that cannot grow fails the add, as the slot would be past the buffer.
        if (capacityIncrement <= 0)
            core::ThrowIndexOutOfRange();
        Reshape(bufSize_ + capacityIncrement, bufSize_);
    }
    // The buffer becomes newLength slots, keeping the first `keep` (at most
    // newLength) and null after them. It is changed in place unless an
    // enumerator holds it; in place, a growth usually only moves the length.
    void Reshape(int32_t newLength, int32_t keep) {
        if (elementData && elementData->RefCount() == 1) {
            Buffer& b = *elementData.get();
            if (keep < b.length)
                std::fill(b.slots.begin() + keep, b.slots.begin() + b.length, T());
            if (b.slots.size() < size_t(newLength))
                b.slots.resize(std::max(size_t(newLength), 2 * b.slots.size()));
            b.length = newLength;
        } else {
            auto b = core::New<Buffer>();
            b->slots.resize(size_t(newLength));
            b->length = newLength;
            if (elementData)
                std::copy_n(elementData->slots.begin(), keep, b->slots.begin());
            elementData = std::move(b);
        }
        bufSize_ = newLength;
    }
    // Gives back the spare storage.
    void Trim() {
        if (elementData->RefCount() == 1) {
            elementData->slots.resize(size_t(bufSize_));
            elementData->slots.shrink_to_fit();
        }
    }
    bool RemoveFound(int32_t index) {
        if (index < 0)
            return false;
        RemoveElementAt(index);
        return true;
    }
    template <bool Fast>
    bool Matches(const T& elem, const T& slot) const {
        if (detail::SameElement(elem, slot))
            return true;
        if constexpr (Fast) {
            return false;
        } else {
            return !detail::IsNullElement(elem) && detail::ElementEquals(elem, slot);
        }
    }
    template <bool Fast>
    int32_t Forward(const T& elem, int32_t index) const {
        for (int32_t i = index; i < elementCount; ++i)
            if (Matches<Fast>(elem, Slot(i)))
                return i;
        return -1;
    }
    template <bool Fast>
    int32_t Backward(const T& elem, int32_t index) const {
        for (int32_t i = index; i >= 0; --i)
            if (Matches<Fast>(elem, Slot(i)))
                return i;
        return -1;
    }
};

// Yields every slot of the buffer the list had at the first step, the slots
// past the count included. A list without a buffer cannot be enumerated.
template <class T>
class FastVectorEnumerator {
  public:
    explicit FastVectorEnumerator(const FastVector<T>* list) : list_(list) {}

    bool MoveNext() {
        if (!taken_) {
            taken_ = true;
            buffer_ = list_->elementData;
            if (!buffer_)
                core::ThrowNullReference();
        }
        if (index_ + 1 < buffer_.get()->length) {
            ++index_;
            return true;
        }
        index_ = buffer_.get()->length;
        return false;
    }
    const T& Current() const {
        if (!buffer_ || uint32_t(index_) >= uint32_t(buffer_.get()->length))
            detail::ThrowFastVectorNoCurrent();
        return buffer_.get()->slots[size_t(index_)];
    }
    [[noreturn]] void Reset() { detail::ThrowFastVectorReset(); }
    void Dispose() noexcept {}

  private:
    using Buffer = typename FastVector<T>::Buffer;
    const FastVector<T>* list_;
    core::Ref<Buffer> buffer_;
    int32_t index_ = -1;
    bool taken_ = false;
};

}  // namespace tovel::vanta::util
