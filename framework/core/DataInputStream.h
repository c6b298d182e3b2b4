#pragma once
// Java's big-endian primitive values and length-prefixed UTF-8 texts, read
// from an InputStream.

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/String.h"
#include "framework/core/WrappedSystemStream.h"

namespace java::io {

class DataInputStream : public InputStream {
  public:
    explicit DataInputStream(core::Ref<InputStream> in);

    // Every read fails with EndOfStreamException when the data ends before its
    // bytes, and with NullReferenceException after Close.
    bool ReadBoolean();  // any byte but 0 is true
    int8_t ReadByte();
    int32_t ReadUnsignedByte();
    char16_t ReadChar();
    int16_t ReadShort();
    int32_t ReadUnsignedShort();
    int32_t ReadInt();
    int32_t ReadIntLE();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    // An unsigned 16-bit byte count, then that many bytes of UTF-8.
    core::String ReadUTF();

    int32_t SkipBytes(int32_t n) { return int32_t(Skip(n)); }
    void ReadFully(const core::ByteArray& b);
    void ReadFully(const core::ByteArray& b, int32_t off, int32_t len);

    // Closes the value reader and then the stream underneath.
    void Close() override;

    // Reverses the array in place.
    static void Reverse(const core::ByteArray& data);

  private:
    void ReadExact(uint8_t* dst, int32_t n);
    template <class T>
    T ReadBig();

    core::Ref<WrappedSystemStream> br_;
};

}  // namespace java::io
