#pragma once
// An input stream over a caller's byte array: the array itself is read, not a
// copy, and positions count from the first byte of the given range. Mark and
// Reset work; Reset without a Mark returns to the start.

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/Stream.h"

namespace java::io {

class ByteArrayInputStream : public InputStream {
  public:
    // ArgumentNullException for a null array.
    explicit ByteArrayInputStream(const core::ByteArray& data);
    // ArgumentException when the range is not inside the array.
    ByteArrayInputStream(const core::ByteArray& data, int32_t off, int32_t len);

    // Bytes left.
    int32_t Available() override { return int32_t(memory_->Remaining()); }
    // Final: the record readers take straight from the array (DirectMemory).
    int32_t Read() final { return memory_->ReadByte(); }
    using InputStream::Read;
    int32_t ReadRaw(uint8_t* dst, int32_t len) final {
        int32_t n = memory_->Read(dst, len);
        return n > 0 ? n : -1;
    }
    int64_t Skip(int64_t cnt) override;
    int64_t Remaining() override { return memory_->Remaining(); }

  private:
    core::MemoryStream* memory_;  // the Wrapped stream
};

}  // namespace java::io
