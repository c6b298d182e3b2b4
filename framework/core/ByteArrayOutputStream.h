#pragma once
// An output stream into a growable in-memory buffer. Close does nothing, so
// the bytes stay readable after the stream was closed or disposed.

#include <cstdint>

#include "framework/core/OutputStream.h"
#include "framework/core/Stream.h"
#include "framework/core/String.h"

namespace java::io {

class ByteArrayOutputStream : public OutputStream {
  public:
    ByteArrayOutputStream() : ByteArrayOutputStream(0) {}
    explicit ByteArrayOutputStream(int32_t bufferSize);

    // The number of bytes written.
    int64_t Size() const { return memory_->Length(); }
    // A new array holding every byte written so far.
    core::ByteArray ToByteArray() const { return memory_->ToArray(); }
    // The bytes so far, without a copy; valid until the next write.
    const uint8_t* Data() const { return memory_->Data(); }
    // A new, empty buffer.
    void Reset() { memory_->Clear(); }
    void Close() override {}
    // The bytes written so far, decoded as UTF-8.
    core::String ToString() const override;

    // Final: the record writers copy straight into the buffer (DirectMemory).
    void Write(int32_t b) final { memory_->WriteByte(uint8_t(b)); }
    using OutputStream::Write;
    void WriteRaw(const uint8_t* src, int32_t len) final { memory_->Write(src, len); }

  private:
    core::MemoryStream* memory_;  // the Wrapped stream
};

}  // namespace java::io
