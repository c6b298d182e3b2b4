#pragma once
// The growable lists of the Java-style layer: Vector<T> and the untyped Vector.
//
// A vector is a thin wrapper around a VectorList, a separate object: the
// conversion to the untyped Vector makes a second wrapper around the same
// list, and a change through one is seen through the other. Elements are kept
// untyped (Ref<Object>) and tested against T when they are read. Only an
// untyped wrapper can store an element of another type, so it tests what it
// stores against the typed owner's T, and typed reads test types only once
// such an element has been stored.
//
// T is an Object-derived class (held as Ref<T>, read as a borrowed T*) or an
// array type JArray<E> (read as a JArray<E> handle). The untyped vector is
// Vector<> (T = Object).
//
// Reads hand out borrowed pointers to spare the reference count on the
// hottest calls of the system: a pointer stays valid while the element is in
// the vector. Keep a Ref<T> when the element is removed or replaced while it
// is still in use (`Ref<T> next(queue->ElementAt(0)); queue->RemoveElementAt(0);`).
//
// No locking: owners that share a vector between threads guard it themselves.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace java::util {

// The inner list: elements, a change count for fail-fast enumeration, and
// the typed owner's element test once an untyped wrapper shares the list.
class VectorList final : public core::Object {
  public:
    std::vector<core::Ref<core::Object>> items;
    int32_t modCount = 0;
    // Set by the conversion of a typed vector: what its T accepts.
    bool (*fits)(const core::Object*) = nullptr;
    // An element that fails `fits` was stored: typed reads must test (sticky).
    bool foreign = false;

    // Untyped stores go through here.
    void Note(const core::Object* o) noexcept {
        if (fits && !fits(o))
            foreign = true;
    }
};

// Anything that wraps a VectorList; vectors of any element type compare by it.
class IVector {
  public:
    virtual const core::Ref<VectorList>& List() const = 0;

  protected:
    ~IVector() = default;
};

namespace detail {

[[noreturn]] void ThrowVectorIndex();
[[noreturn]] void ThrowVectorCapacity();
[[noreturn]] void ThrowVectorChanged();
[[noreturn]] void ThrowVectorReset();
[[noreturn]] void ThrowVectorElementType(const core::Object* element, const std::type_info& type);

// How elements of T are stored, read and searched for.
template <class T>
struct VectorItem {
    static_assert(std::is_base_of_v<core::Object, T>,
                  "Vector<T> holds Object-derived classes or JArray<E>");
    using Item = T*;
    using Arg = core::Ref<T>;
    using Slot = core::Ref<T>;
    static core::Ref<core::Object> Store(Arg v) { return core::Ref<core::Object>(std::move(v)); }
    static bool Fits(const core::Object* o) { return !o || dynamic_cast<const T*>(o); }
    static Item Get(core::Object* o) {
        if constexpr (requires(core::Object * p) { static_cast<T*>(p); }) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);  // Object is a virtual base of T
        }
    }
    static Slot Own(Item v) { return Slot(v); }
};

template <class E>
struct VectorItem<core::JArray<E>> {
    using Item = core::JArray<E>;
    using Arg = core::JArray<E>;
    using Slot = core::JArray<E>;
    static core::Ref<core::Object> Store(const Arg& v) { return v.AsObject(); }
    static bool Fits(const core::Object* o) {
        return !o || dynamic_cast<const core::ArrayObject<E>*>(o);
    }
    static Item Get(core::Object* o) { return Item::FromObject(core::Ref<core::Object>(o)); }
    static Slot Own(const Item& v) { return v; }
};

}  // namespace detail

// What a search compares with: an element value or null.
template <class T>
class VectorProbe {
  public:
    VectorProbe(std::nullptr_t) noexcept {}
    VectorProbe(const T* p) noexcept : p_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
    VectorProbe(const core::Ref<U>& p) noexcept : p_(p.get()) {}
    const core::Object* get() const noexcept { return p_; }

  private:
    const core::Object* p_ = nullptr;
};

template <class E>
class VectorProbe<core::JArray<E>> {
  public:
    VectorProbe(std::nullptr_t) noexcept {}
    VectorProbe(const core::JArray<E>& a) noexcept : p_(a.AsObject().get()) {}
    const core::Object* get() const noexcept { return p_; }

  private:
    const core::Object* p_ = nullptr;
};

template <class T>
class Vector;

// Walks a vector's list in index order. It takes the list at its first step,
// and any change to the list after that makes the next step fail.
template <class T>
class VectorEnumerator {
  public:
    using Item = typename detail::VectorItem<T>::Item;

    explicit VectorEnumerator(core::Ref<VectorList> list) : list_(std::move(list)) {}

    // Advances; false once the list is exhausted, and on every later step.
    bool MoveNext() {
        if (done_)
            return false;
        if (!started_) {
            started_ = true;
            version_ = list_->modCount;
        } else if (list_->modCount != version_) {
            detail::ThrowVectorChanged();
        }
        if (++index_ < int32_t(list_->items.size())) {
            core::Object* o = list_->items[size_t(index_)].get();
            if (list_->foreign && !detail::VectorItem<T>::Fits(o))
                detail::ThrowVectorElementType(o, typeid(T));
            current_ = detail::VectorItem<T>::Get(o);
            return true;
        }
        Dispose();
        return false;
    }
    const Item& Current() const noexcept { return current_; }
    [[noreturn]] void Reset() { detail::ThrowVectorReset(); }
    // Lets go of the list; later steps answer false.
    void Dispose() noexcept {
        done_ = true;
        list_ = nullptr;
        current_ = Item();
    }

  private:
    core::Ref<VectorList> list_;
    Item current_{};
    int32_t index_ = -1;
    int32_t version_ = 0;
    bool started_ = false;
    bool done_ = false;
};

template <class T = core::Object>
class Vector : public core::Object, public IVector {
    using Traits = detail::VectorItem<T>;

  public:
    using Item = typename Traits::Item;
    using Arg = typename Traits::Arg;
    // What ToArray and CopyInto hold: Ref<T>, or the array handle itself.
    using Slot = typename Traits::Slot;
    using Probe = VectorProbe<T>;

    Vector() : list_(core::New<VectorList>()) {}
    // Starts with room for initialCapacity elements; negative fails.
    explicit Vector(int32_t initialCapacity) : Vector() {
        if (initialCapacity < 0)
            detail::ThrowVectorCapacity();
        list_->items.reserve(size_t(initialCapacity));
    }
    // The increment is accepted and ignored: growth is always the list's own.
    Vector(int32_t initialCapacity, int32_t /*capacityIncrement*/) : Vector(initialCapacity) {}

    void AddElement(Arg obj) {
        list_->items.push_back(Stored(std::move(obj)));
        ++list_->modCount;
    }
    void Add(Arg obj) { AddElement(std::move(obj)); }
    void Add(int32_t index, Arg obj) { InsertElementAt(std::move(obj), index); }
    // Inserts before index; index = Size appends.
    void InsertElementAt(Arg obj, int32_t index) {
        auto& items = list_->items;
        if (uint32_t(index) > uint32_t(items.size()))
            detail::ThrowVectorIndex();
        items.insert(items.begin() + index, Stored(std::move(obj)));
        ++list_->modCount;
    }

    // The element at index: borrowed, valid while it stays in the vector.
    Item ElementAt(int32_t index) const {
        const auto& items = list_.get()->items;
        if (uint32_t(index) >= uint32_t(items.size()))
            detail::ThrowVectorIndex();
        return Read(items[size_t(index)].get());
    }
    Item Get(int32_t index) const { return ElementAt(index); }
    // Null when the vector is empty.
    Item FirstElement() const {
        const auto& items = list_->items;
        return items.empty() ? Item() : Read(items.front().get());
    }
    Item LastElement() const {
        const auto& items = list_->items;
        return items.empty() ? Item() : Read(items.back().get());
    }

    // Object first, index second.
    void SetElementAt(Arg obj, int32_t index) {
        auto& items = list_->items;
        if (uint32_t(index) >= uint32_t(items.size()))
            detail::ThrowVectorIndex();
        items[size_t(index)] = Stored(std::move(obj));
        ++list_->modCount;
    }
    void Set(Arg obj, int32_t index) { SetElementAt(std::move(obj), index); }

    int32_t Size() const noexcept { return int32_t(list_.get()->items.size()); }
    bool IsEmpty() const noexcept { return list_.get()->items.empty(); }
    int32_t Capacity() const noexcept { return int32_t(list_->items.capacity()); }
    // Raises the capacity to exactly minCapacity when it is below.
    void EnsureCapacity(int32_t minCapacity) {
        auto& items = list_->items;
        if (minCapacity > 0 && items.capacity() < size_t(minCapacity))
            items.reserve(size_t(minCapacity));
    }
    void TrimToSize() { list_->items.shrink_to_fit(); }
    // Pads with nulls or cuts from the end. A negative size fails and leaves
    // the vector as it was.
    void SetSize(int32_t newSize) {
        if (newSize < 0)
            detail::ThrowVectorIndex();
        auto& items = list_->items;
        if (size_t(newSize) == items.size())
            return;
        items.resize(size_t(newSize));
        ++list_->modCount;
    }

    // Searches compare by the stored element's Equals; null matches null only.
    int32_t IndexOf(Probe elem) const { return Find(elem.get(), 0); }
    int32_t IndexOf(Probe elem, int32_t index) const {
        if (uint32_t(index) > uint32_t(list_->items.size()))
            detail::ThrowVectorIndex();
        return Find(elem.get(), index);
    }
    int32_t LastIndexOf(Probe elem) const { return FindLast(elem.get(), Size() - 1); }
    int32_t LastIndexOf(Probe elem, int32_t index) const {
        if (uint32_t(index) >= uint32_t(list_->items.size()))
            detail::ThrowVectorIndex();
        return FindLast(elem.get(), index);
    }
    bool Contains(Probe elem) const { return Find(elem.get(), 0) >= 0; }

    // Removes the first equal element; false, and no change, when there is none.
    bool RemoveElement(Probe obj) {
        int32_t i = Find(obj.get(), 0);
        if (i < 0)
            return false;
        RemoveElementAt(i);
        return true;
    }
    bool Remove(Probe obj) { return RemoveElement(obj); }
    void RemoveElementAt(int32_t index) {
        auto& items = list_->items;
        if (uint32_t(index) >= uint32_t(items.size()))
            detail::ThrowVectorIndex();
        items.erase(items.begin() + index);
        ++list_->modCount;
    }
    void Remove(int32_t index) { RemoveElementAt(index); }
    // Empties the list in place: every wrapper of it sees the change.
    void RemoveAllElements() {
        list_->items.clear();
        ++list_->modCount;
    }
    void Clear() { RemoveAllElements(); }

    // Copies as many elements as both hold; a null array does nothing.
    void CopyInto(const core::JArray<Slot>& anArray) const {
        if (anArray.IsNull())
            return;
        int32_t n = std::min(Size(), anArray.Length());
        for (int32_t i = 0; i < n; ++i)
            anArray.data()[i] = Traits::Own(Read(list_->items[size_t(i)].get()));
    }
    core::JArray<Slot> ToArray() const {
        core::JArray<Slot> out(Size());
        for (int32_t i = 0, n = Size(); i < n; ++i)
            out.data()[i] = Traits::Own(Read(list_->items[size_t(i)].get()));
        return out;
    }

    VectorEnumerator<T> GetEnumerator() const { return VectorEnumerator<T>(list_); }

    // The list's own text; the elements are not listed.
    core::String ToString() const override { return list_->ToString(); }
    const core::Ref<VectorList>& List() const override { return list_; }
    // Any vector wrapping the same list is equal; anything else only by identity.
    bool Equals(const core::Object* obj) const override {
        if (auto* v = dynamic_cast<const IVector*>(obj))
            return v->List() == list_;
        return obj == this;
    }
    // A new untyped wrapper around the same list (no copy).
    core::Ref<Vector<>> AsVector() const {
        if constexpr (!std::is_same_v<T, core::Object>)
            list_->fits = &Traits::Fits;
        return core::Ref<Vector<>>(new Vector<>(list_, 0));
    }

    // Range-for, with the enumerator's fail-fast rule.
    class iterator {
      public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(core::Ref<VectorList> list) : e_(std::move(list)) {
            end_ = !e_.MoveNext();
        }
        const Item& operator*() const noexcept { return e_.Current(); }
        iterator& operator++() {
            end_ = !e_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const noexcept { return end_; }

      private:
        VectorEnumerator<T> e_{nullptr};
        bool end_ = true;
    };
    iterator begin() const { return iterator(list_); }
    std::default_sentinel_t end() const noexcept { return {}; }

  private:
    template <class U>
    friend class Vector;
    Vector(core::Ref<VectorList> list, int) : list_(std::move(list)) {}

    core::Ref<core::Object> Stored(Arg obj) const {
        core::Ref<core::Object> o = Traits::Store(std::move(obj));
        if constexpr (std::is_same_v<T, core::Object>)
            list_.get()->Note(o.get());
        return o;
    }
    Item Read(core::Object* o) const {
        if constexpr (!std::is_same_v<T, core::Object>) {
            if (list_.get()->foreign && !Traits::Fits(o))
                detail::ThrowVectorElementType(o, typeid(T));
        }
        return Traits::Get(o);
    }
    static bool Matches(const core::Object* stored, const core::Object* value) {
        return value ? stored && stored->Equals(value) : !stored;
    }
    int32_t Find(const core::Object* value, int32_t from) const {
        const auto& items = list_->items;
        for (size_t i = size_t(from); i < items.size(); ++i)
            if (Matches(items[i].get(), value))
                return int32_t(i);
        return -1;
    }
    int32_t FindLast(const core::Object* value, int32_t from) const {
        const auto& items = list_->items;
        for (int32_t i = from; i >= 0; --i)
            if (Matches(items[size_t(i)].get(), value))
                return i;
        return -1;
    }

    core::Ref<VectorList> list_;
};

// Equality of two vector references: both null, or both wrapping one list.
template <class A, class B>
bool OpEquality(const Vector<A>* a, const Vector<B>* b) {
    if (!a || !b)
        return !a && !b;
    return a->List() == b->List();
}
template <class A, class B>
bool OpEquality(const core::Ref<Vector<A>>& a, const core::Ref<Vector<B>>& b) {
    return OpEquality(a.get(), b.get());
}

}  // namespace java::util
