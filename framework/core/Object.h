#pragma once
// The root of every reference type and its counted handle.
//
// Reference types derive from Object and live on the heap, held by Ref<T>.
// The count is intrusive and atomic, so handles may cross threads. Counting
// leaks cycles: a back-reference (child to parent, resource to manager) is a
// plain pointer whose owner is stated where it is declared.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/core/String.h"

namespace core {

class String;

class Object {
  public:
    Object() = default;
    Object(const Object&) : refs_(0) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // Value equality where a class defines it; identity otherwise. Null is never equal.
    virtual bool Equals(const Object* obj) const { return obj == this; }
    // Equal for objects that are Equals; by default derived from the address.
    virtual int32_t GetHashCode() const;
    // The class's short name unless a class says otherwise.
    virtual String ToString() const;

    void AddRef() const noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void Release() const noexcept {
        // A count of 1 is the caller's own: no other holder is left to take a
        // count meanwhile, so the last release needs no locked decrement. The
        // count still reads 0 while the object is destroyed.
        if (refs_.load(std::memory_order_acquire) == 1) {
            refs_.store(0, std::memory_order_relaxed);
            delete this;
        } else if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }
    int32_t RefCount() const noexcept { return refs_.load(std::memory_order_relaxed); }

  protected:
    // Made with its first count, for a maker that hands the object straight
    // to Ref::Adopt: a locked add on a new object waits for every store
    // before it, which costs more than a small array's whole copy.
    struct FirstCount {};
    explicit Object(FirstCount) noexcept : refs_(1) {}

  private:
    mutable std::atomic<int32_t> refs_{0};
};

// A counted, nullable handle to an Object-derived T. Null stands for the
// null reference of the system.
template <class T>
class Ref {
  public:
    using element_type = T;

    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    // Adopts a freshly created or already counted object.
    explicit Ref(T* p) noexcept : p_(p) {
        if (p_)
            p_->AddRef();
    }
    Ref(const Ref& o) noexcept : p_(o.p_) {
        if (p_)
            p_->AddRef();
    }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Takes over the count an object was made with (Object(FirstCount)).
    static Ref Adopt(T* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : p_(o.get()) {
        if (p_)
            p_->AddRef();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
    ~Ref() {
        if (p_)
            p_->Release();
    }

    Ref& operator=(const Ref& o) noexcept {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Ref().swap(*this);
        return *this;
    }

    T* get() const noexcept { return p_; }
    // Dereferencing null raises NullReferenceException, which a caller can catch.
    T* operator->() const {
        if (!p_)
            ThrowNull();
        return p_;
    }
    T& operator*() const {
        if (!p_)
            ThrowNull();
        return *p_;
    }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool IsNull() const noexcept { return p_ == nullptr; }

    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
    // Gives up ownership without touching the count.
    T* detach() noexcept { return std::exchange(p_, nullptr); }

    template <class U>
    bool operator==(const Ref<U>& o) const noexcept {
        return static_cast<const void*>(p_) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

  private:
    [[noreturn]] static void ThrowNull();
    T* p_ = nullptr;
};

[[noreturn]] void ThrowNullReference();

template <class T>
void Ref<T>::ThrowNull() {
    ThrowNullReference();
}

// Creates a T on the heap and returns its first handle.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>(new T(detail::PassOn(std::forward<Args>(args))...));
}

// Null when obj is not a T, where Cast would raise.
template <class T, class U>
Ref<T> As(const Ref<U>& obj) noexcept {
    return Ref<T>(dynamic_cast<T*>(obj.get()));
}

template <class T, class U>
bool Is(const Ref<U>& obj) noexcept {
    return dynamic_cast<const T*>(obj.get()) != nullptr;
}

// A cast that raises InvalidCastException on a mismatch; null stays null.
template <class T, class U>
Ref<T> Cast(const Ref<U>& obj);

[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);

template <class T, class U>
Ref<T> Cast(const Ref<U>& obj) {
    if (!obj)
        return nullptr;
    T* p = dynamic_cast<T*>(obj.get());
    if (!p)
        ThrowInvalidCast(typeid(*obj.get()), typeid(T));
    return Ref<T>(p);
}

// Equality of two objects that may be null: both null, or a non-null a that Equals b.
inline bool ObjectEquals(const Object* a, const Object* b) {
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->Equals(b);
}
template <class A, class B>
bool ObjectEquals(const Ref<A>& a, const Ref<B>& b) {
    return ObjectEquals(static_cast<const Object*>(a.get()), static_cast<const Object*>(b.get()));
}

// The short class name of a polymorphic object: no namespace, no enclosing class.
const char* ShortTypeName(const std::type_info& type);

}  // namespace core
