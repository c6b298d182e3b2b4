/*
 * Writes and reads integers and floats as fixed-size big-endian items on a stream. Each typed
 * function converts its value to or from an unsigned pattern and leaves the byte order to WriteBE
 * and ReadBE. Items carry no tag or length, so a reader must ask for the same types in the same
 * order.
 */
#include "framework/core/ValueStream.h"

#include <bit>

#include "framework/core/EOFException.h"
#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"

namespace core::valuestream {

namespace {

// Writes the low n bytes of v, highest first; n must not exceed 8. For n = 4 the first shift is
// 24.
void WriteBE(java::io::OutputStream& os, uint64_t v, int n) {
    uint8_t buf[8];
    for (int i = 0; i < n; ++i)
        buf[i] = uint8_t(v >> (8 * (n - 1 - i)));
    os.WriteRaw(buf, n);
}

// Loops because ReadRaw may deliver fewer bytes than asked. When the stream ends early, the bytes
// already taken are not put back.
uint64_t ReadBE(java::io::InputStream& stream, int n) {
    uint8_t buf[8];
    int32_t got = 0;
    while (got < n) {
        int32_t r = stream.ReadRaw(buf + got, n - got);
        // Our streams answer -1 rather than 0 for an empty read; treating 0 as
        // the end as well means a misbehaving stream cannot make this spin.
        if (r <= 0) {
            StringBuilder sb;
            sb.Append(u"request[").Append(int32_t(n)).Append(u"] read[").Append(got).Append(u"]");
            throw java::io::EOFException(sb.ToString());
        }
        got += r;
    }
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | buf[i];
    return v;
}

}  // namespace

void WriteInt(java::io::OutputStream& os, int32_t v) {
    WriteBE(os, uint32_t(v), 4);
}
void WriteLong(java::io::OutputStream& os, int64_t v) {
    WriteBE(os, uint64_t(v), 8);
}
// Sends the bit pattern, so -0 keeps its sign; 1.0f goes out as 3F 80 00 00.
void WriteFloat(java::io::OutputStream& os, float v) {
    WriteBE(os, std::bit_cast<uint32_t>(v), 4);
}
int32_t ReadInt(java::io::InputStream& stream) {
    return int32_t(uint32_t(ReadBE(stream, 4)));
}
int64_t ReadLong(java::io::InputStream& stream) {
    return int64_t(ReadBE(stream, 8));
}
float ReadFloat(java::io::InputStream& stream) {
    return std::bit_cast<float>(uint32_t(ReadBE(stream, 4)));
}

}  // namespace core::valuestream
