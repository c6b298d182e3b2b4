#pragma once
// Java's big-endian primitive values and length-prefixed UTF-8 texts,
// written to an OutputStream.

#include <cstdint>

#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/core/WrappedSystemStream.h"

namespace java::io {

class DataOutputStream : public OutputStream {
  public:
    explicit DataOutputStream(core::Ref<OutputStream> out);

    // Writes fail with NullReferenceException after Close.
    void WriteBoolean(bool v);
    void WriteByte(int32_t v);  // the low 8 bits
    void WriteChar(int32_t v);  // the low 16 bits, as WriteShort
    void WriteShort(int32_t v);
    void WriteUnsignedShort(int32_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // The UTF-8 byte count as an unsigned 16-bit number, then the bytes.
    // ArgumentNullException for null; IOException, with nothing written,
    // for a text whose UTF-8 form does not fit the count.
    void WriteUTF(const core::String& str);

    // Closes the value writer and then the stream underneath.
    void Close() override;

    // Reverses the array in place.
    static void Reverse(const core::ByteArray& data);

  private:
    void Put(const uint8_t* bytes, int32_t n);
    template <class T>
    void PutBig(T v);

    core::Ref<WrappedSystemStream> bw_;
};

}  // namespace java::io
