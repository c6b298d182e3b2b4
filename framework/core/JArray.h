#pragma once
// The system's array: nullable, shared, fixed length, bounds-checked.
//
// A JArray<T> is a handle; copies share the elements, as arrays of the
// original do. The elements live in an ArrayObject<T>, which is an Object so
// that arrays can be held wherever an object can.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "framework/core/Exception.h"
#include "framework/core/Object.h"

namespace core {

template <class T>
class ArrayObject final : public Object {
public:
    explicit ArrayObject(int32_t length) : length_(length), data_(new T[size_t(length)]()) {}
    int32_t Length() const noexcept { return length_; }
    T* Data() noexcept { return data_.get(); }
    const T* Data() const noexcept { return data_.get(); }

private:
    int32_t length_;
    std::unique_ptr<T[]> data_;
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
        if (length < 0) ThrowNegativeArraySize();
        obj_ = New<ArrayObject<T>>(length);
    }
    JArray(std::initializer_list<T> items) : JArray(int32_t(items.size())) {
        std::copy(items.begin(), items.end(), data());
    }
    // A new array holding a copy of n elements from p.
    static JArray CopyOf(const T* p, int32_t n) {
        JArray a(n);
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
        if (uint32_t(i) >= uint32_t(o.Length())) ThrowIndexOutOfRange();
        return o.Data()[i];
    }
    T* data() const noexcept { return obj_ ? obj_.get()->Data() : nullptr; }
    T* begin() const noexcept { return data(); }
    T* end() const noexcept { return data() + size(); }

    // A shallow copy with its own elements; null stays null.
    JArray Clone() const {
        if (IsNull()) return JArray();
        return CopyOf(data(), size());
    }

    // Identity, as arrays compare in the original.
    friend bool operator==(const JArray& a, const JArray& b) noexcept { return a.obj_ == b.obj_; }
    friend bool operator==(const JArray& a, std::nullptr_t) noexcept { return a.IsNull(); }

private:
    Ref<ArrayObject<T>> obj_;
};

using ByteArray = JArray<uint8_t>;

template <class T, class... Items>
JArray<T> MakeArray(Items&&... items) {
    return JArray<T>{T(std::forward<Items>(items))...};
}

}  // namespace core
