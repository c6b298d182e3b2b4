#pragma once
// Runs a function when its scope ends, also when an exception passes;
// clearing `on` cancels it.

namespace core {

template <class F>
struct Finally {
    F f;
    bool on = true;
    ~Finally() {
        if (on)
            f();
    }
};
template <class F>
Finally(F) -> Finally<F>;

}  // namespace core
