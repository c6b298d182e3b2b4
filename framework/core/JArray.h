#pragma once
// The system's array: nullable, shared, fixed length, bounds-checked.
//
// A JArray<T> is a handle; copies share the elements, so a write through one
// is seen through all. The elements live in an ArrayObject<T>, which is an Object so
// that arrays can be held wherever an object can.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

#include "framework/core/Exception.h"
#include "framework/core/Object.h"

namespace core {

template <class T>
class ArrayObject final : public Object {
  public:
    // One allocation for the header and its elements: arrays are made by the
    // hundred thousand when records are read.
    static Ref<ArrayObject> Make(int32_t length, bool valueInit = true) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* mem = ::operator new(Offset() + sizeof(T) * size_t(length));
        try {
            return Ref<ArrayObject>::Adopt(new (mem) ArrayObject(length, valueInit));
        } catch (...) {
            ::operator delete(mem);
            throw;
        }
    }
    ArrayObject(const ArrayObject&) = delete;
    ArrayObject& operator=(const ArrayObject&) = delete;
    ~ArrayObject() override { std::destroy_n(Data(), size_t(length_)); }
    static void operator delete(void* p) { ::operator delete(p); }

    int32_t Length() const noexcept { return length_; }
    T* Data() noexcept {
        return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(this) + Offset()));
    }
    const T* Data() const noexcept { return const_cast<ArrayObject*>(this)->Data(); }

  private:
    // Elements of trivial types may be left for the caller to fill (copies).
    ArrayObject(int32_t length, bool valueInit) : Object(FirstCount{}), length_(length) {
        if (valueInit || !std::is_trivially_default_constructible_v<T>)
            std::uninitialized_value_construct_n(Data(), size_t(length));
        else
            std::uninitialized_default_construct_n(Data(), size_t(length));
    }
    static constexpr size_t Offset() noexcept {
        return (sizeof(ArrayObject) + alignof(T) - 1) / alignof(T) * alignof(T);
    }

    int32_t length_;
};

[[noreturn]] void ThrowIndexOutOfRange();
[[noreturn]] void ThrowNegativeArraySize();

template <class T>
class JArray {
  public:
    using value_type = T;

    // The null array.
    JArray() noexcept = default;
    JArray(std::nullptr_t) noexcept {}
    // A new array of `length` value-initialised elements (zeros, nulls).
    explicit JArray(int32_t length) {
        if (length < 0)
            ThrowNegativeArraySize();
        obj_ = ArrayObject<T>::Make(length);
    }
    JArray(std::initializer_list<T> items) : JArray(int32_t(items.size())) {
        std::copy(items.begin(), items.end(), data());
    }
    // A new array holding a copy of n elements from p.
    static JArray CopyOf(const T* p, int32_t n) {
        if (n < 0)
            ThrowNegativeArraySize();
        JArray a;
        a.obj_ = ArrayObject<T>::Make(n, false);
        std::copy(p, p + n, a.data());
        return a;
    }
    // The array held by an object reference; null when it is no such array.
    static JArray FromObject(const Ref<Object>& obj) {
        JArray a;
        a.obj_ = As<ArrayObject<T>>(obj);
        return a;
    }
    Ref<Object> AsObject() const { return obj_; }

    bool IsNull() const noexcept { return obj_.IsNull(); }
    explicit operator bool() const noexcept { return !obj_.IsNull(); }

    // NullReferenceException on the null array.
    int32_t Length() const { return obj_->Length(); }
    // Length without the null check (0 for null).
    int32_t size() const noexcept { return obj_ ? obj_.get()->Length() : 0; }

    // Checked access: IndexOutOfRangeException outside 0..Length-1.
    T& operator[](int32_t i) const {
        ArrayObject<T>& o = *obj_;
        if (uint32_t(i) >= uint32_t(o.Length()))
            ThrowIndexOutOfRange();
        return o.Data()[i];
    }
    T* data() const noexcept { return obj_ ? obj_.get()->Data() : nullptr; }
    T* begin() const noexcept { return data(); }
    T* end() const noexcept { return data() + size(); }

    // A shallow copy with its own elements; null stays null.
    JArray Clone() const {
        if (IsNull())
            return JArray();
        return CopyOf(data(), size());
    }

    // Identity: equal only when both share one set of elements, or both are null.
    friend bool operator==(const JArray& a, const JArray& b) noexcept { return a.obj_ == b.obj_; }
    friend bool operator==(const JArray& a, std::nullptr_t) noexcept { return a.IsNull(); }

  private:
    Ref<ArrayObject<T>> obj_;
};

using ByteArray = JArray<uint8_t>;

template <class T, class... Items>
JArray<T> MakeArray(Items&&... items) {
    return JArray<T>{T(detail::PassOn(std::forward<Items>(items)))...};
}

}  // namespace core
