/*
 * Unwraps two boxed flag sets and hands their values to the constexpr form; null fails the
 * dynamic_cast as a foreign type does, so both raise ArgumentException.
 */
#include "framework/app/BootData.h"

#include "framework/core/Exception.h"

namespace tovel::vanta::ui {

bool BootFlagsExtension::HasFlag(const core::Object* source, const core::Object* flag) {
    auto* s = dynamic_cast<const BootFlagsBox*>(source);
    auto* f = dynamic_cast<const BootFlagsBox*>(flag);
    if (!s || !f)
        throw core::ArgumentException(
            core::String(u"flag は、現在のインスタンスとは異なる型です。"));
    return HasFlag(s->value, f->value);
}

}  // namespace tovel::vanta::ui
