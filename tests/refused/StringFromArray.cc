// Arrays a String must not keep: each case fails to compile (see
// tests/CMakeLists.txt), where a kept pointer would dangle at run time.
#include "framework/core/String.h"

#if CASE == 1
core::String FromLocal() {
    const char16_t local[] = {u'x', u'y', 0};
    return local;
}
#elif CASE == 2
struct Holder {
    const char16_t units[3] = u"ab";
};
core::String FromMember(const Holder& h) {
    return h.units;
}
#elif CASE == 3
template <class T>
core::String Forwarded(T&& units) {
    return core::String(static_cast<T&&>(units));
}
core::String FromForwarded() {
    return Forwarded(u"ab");
}
#endif
