#include "framework/core/FastVector.h"

namespace tovel::vanta::util::detail {

void ThrowFastVectorRange() {
    throw core::ArgumentOutOfRangeException(
        u"Index was out of range. Must be non-negative and less than the size of the "
        u"collection.");
}

void ThrowFastVectorNullArray() {
    throw core::ArgumentNullException();
}

void ThrowFastVectorReset() {
    throw core::NotSupportedException();
}

void ThrowFastVectorNoCurrent() {
    throw core::InvalidOperationException(
        u"Enumeration has either not started or has already finished.");
}

core::String FastVectorText(const std::type_info& type, int32_t capacity) {
    core::StringBuilder sb;
    sb.Append(core::String::FromUtf8(core::ShortTypeName(type)));
    sb.Append(u":size=");
    sb.Append(capacity);
    return sb.ToString();
}

}  // namespace tovel::vanta::util::detail
