/*
 * Wraps a range of the caller's array in a memory stream that the base class receives.
 */
#include "framework/core/ByteArrayInputStream.h"

#include <algorithm>

namespace java::io {

ByteArrayInputStream::ByteArrayInputStream(const core::ByteArray& data)
    : ByteArrayInputStream(data, 0, data.size()) {}

ByteArrayInputStream::ByteArrayInputStream(const core::ByteArray& data, int32_t off, int32_t len) {
    auto memory = core::New<core::MemoryStream>(data, off, len);
    // The raw pointer is taken before the move hands the reference to SetWrapped.
    memory_ = memory.get();
    direct_ = memory_;
    SetWrapped(std::move(memory));
}

int64_t ByteArrayInputStream::Skip(int64_t cnt) {
    if (cnt < 1)
        return 0;
    // With 10 bytes left, Skip(25) moves 10 and returns 10.
    int64_t n = std::min(cnt, memory_->Remaining());
    memory_->SetPosition(memory_->Position() + n);
    return n;
}

}  // namespace java::io
