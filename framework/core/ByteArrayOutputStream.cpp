/*
 * Sets up the growable memory stream behind the base class and decodes its contents as text.
 */
#include "framework/core/ByteArrayOutputStream.h"

#include <string_view>

namespace java::io {

ByteArrayOutputStream::ByteArrayOutputStream(int32_t bufferSize) {
    auto memory = core::New<core::MemoryStream>(bufferSize);
    // Both raw pointers must be taken before the reference is moved into SetWrapped.
    memory_ = memory.get();
    direct_ = memory_;
    SetWrapped(std::move(memory));
}

core::String ByteArrayOutputStream::ToString() const {
    return core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(memory_->Data()),
                                                   size_t(memory_->Length())));
}

}  // namespace java::io
