#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovel::vanta::ui {

// A push-down stack of saved drawing values. Its slots outlive Clear(), so once a frame has
// reached its deepest nesting, later frames push and pop without allocating.
template <class T>
class ValueStack {
  public:
    void Push(const T& v) {
        if (count_ == slots_.size())
            slots_.push_back({v});
        else
            slots_[count_].value = v;
        ++count_;
    }
    // The popped value, valid until the next Push; null when nothing was pushed.
    const T* Pop() { return count_ ? &slots_[--count_].value : nullptr; }
    int32_t Count() const { return int32_t(count_); }
    // Slots for n pushes, made now rather than at the first deep nesting.
    void Reserve(size_t n) { slots_.reserve(n); }
    void Clear() { count_ = 0; }

  private:
    struct Slot {  // keeps bool out of the packed vector, so Pop can hand out a pointer
        T value;
    };
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace tovel::vanta::ui
