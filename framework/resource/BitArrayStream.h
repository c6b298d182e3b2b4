#pragma once
// Bit streams over bytes, least significant bit of each byte first.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/resource/ByteListOutputStream.h"

namespace tovel::vanta::util {

class BitArrayInputStream : public core::Object {
  public:
    explicit BitArrayInputStream(const core::ByteArray& buf) : BitArrayInputStream(buf, 0) {}
    // Starts at byte `offset`.
    BitArrayInputStream(const core::ByteArray& buf, int32_t offset);
    // The next bit, or -1 at the end.
    int32_t Read();
    // Reads up to n bits, stopping at the end; returns how many it read.
    int64_t Skip(int64_t n);
    // Drops the buffer; reading afterwards gives -1.
    void Close() { buf_ = core::ByteArray(); }

  private:
    core::ByteArray buf_;
    int32_t index_;
    int32_t bit_ = 0;
};

class BitArrayOutputStream : public core::Object {
  public:
    BitArrayOutputStream();
    // Adds the lowest bit of b.
    void Write(int32_t b);
    // These first write the byte being filled, also when it holds no bit
    // (then a zero byte is added), then return the bytes (all, or a range).
    core::ByteArray ToByteArray();
    core::ByteArray ToByteArray(int32_t index, int32_t length);
    core::ByteArray ToByteArray(int32_t index, int32_t length, core::ByteArray dst);
    // Whole bytes written so far.
    int32_t Size() const;
    // Bits written so far.
    int32_t BitCount() const { return count_; }
    // Empties the byte list; bits of the byte being filled stay.
    void Reset();
    void Close();
    void Flush() {}

  private:
    void PutPending();
    core::Ref<ByteListOutputStream> blos_;
    int32_t buf_ = 0;
    int32_t len_ = 0;
    int32_t count_ = 0;
};

}  // namespace tovel::vanta::util
