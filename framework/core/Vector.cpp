#include "framework/core/Vector.h"

#include <string>

#include "framework/core/String.h"

namespace java::util::detail {

void ThrowVectorIndex() {
    throw core::ArgumentOutOfRangeException(
        u"Index was out of range. Must be non-negative and less than the size of the "
        u"collection.");
}

void ThrowVectorCapacity() {
    throw core::ArgumentOutOfRangeException(u"Non-negative number required.");
}

void ThrowVectorChanged() {
    throw core::InvalidOperationException(
        u"Collection was modified; enumeration operation may not execute.");
}

void ThrowVectorReset() {
    throw core::NotSupportedException();
}

void ThrowVectorElementType(const core::Object* element, const std::type_info& type) {
    core::ThrowInvalidCast(typeid(*element), type);
}

}  // namespace java::util::detail
