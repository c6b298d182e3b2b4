#pragma once
// The big-endian items the value types write themselves with, byte for byte
// those of the record layout's WriteInt/ReadInt, WriteLong/ReadLong and
// WriteFloat/ReadFloat. They live here because the value types sit below the
// record layer; a read that runs out raises java::io::EOFException with the
// layout's message "request[n] read[m]".

#include <cstdint>

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace core::valuestream {

void WriteInt(java::io::OutputStream& os, int32_t v);
void WriteLong(java::io::OutputStream& os, int64_t v);
void WriteFloat(java::io::OutputStream& os, float v);
int32_t ReadInt(java::io::InputStream& stream);
int64_t ReadLong(java::io::InputStream& stream);
float ReadFloat(java::io::InputStream& stream);

}  // namespace core::valuestream
