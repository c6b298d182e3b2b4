/*
 * Decodes typed values from a byte stream. The constructor wraps one source twice: one wrapper
 * goes to the base class through SetWrapped, the other, br_, serves the typed reads. Those all end
 * in ReadExact, which delivers the full count or throws, and most reach it through ReadBig. Values
 * carry no tags, so the caller must read them in the order they were written.
 */
#include "framework/core/DataInputStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace java::io {

using core::ByteArray;
using core::Ref;

DataInputStream::DataInputStream(Ref<InputStream> in) {
    if (!in)
        throw core::ArgumentNullException(u"in");
    // The first wrapper copies the reference and the second takes it over; swapped, the second
    // would receive an emptied one.
    SetWrapped(core::New<WrappedSystemStream>(in));
    br_ = core::New<WrappedSystemStream>(std::move(in));
}

void DataInputStream::Close() {
    if (br_) {
        // Emptying br_ before closing makes later typed reads fail and lets a second Close skip
        // this part.
        Ref<WrappedSystemStream> br = std::move(br_);
        br->Close();
    }
    InputStream::Close();
}

void DataInputStream::ReadExact(uint8_t* dst, int32_t n) {
    if (!br_)
        core::ThrowNullReference();
    int32_t got = 0;
    // Read may deliver less than asked: if 3 of 4 bytes come, the next pass asks for 1 at dst + 3.
    // Bytes taken before a failure stay consumed.
    while (got < n) {
        int32_t r = br_->Read(dst + got, n - got);
        if (r <= 0)
            throw core::EndOfStreamException();
        got += r;
    }
}

template <class T>
T DataInputStream::ReadBig() {
    uint8_t b[sizeof(T)];
    ReadExact(b, int32_t(sizeof(T)));
    std::make_unsigned_t<T> v = 0;
    // The first byte ends up highest: 0x12, 0x34 gives 0x1234. Gathering in the unsigned type
    // leaves the sign to the final cast, so FF FE read as int16_t is -2.
    for (size_t i = 0; i < sizeof(T); ++i)
        v = decltype(v)((v << 8) | b[i]);
    return T(v);
}

bool DataInputStream::ReadBoolean() {
    return ReadBig<uint8_t>() != 0;
}
int8_t DataInputStream::ReadByte() {
    return int8_t(ReadBig<uint8_t>());
}
int32_t DataInputStream::ReadUnsignedByte() {
    return ReadBig<uint8_t>();
}
char16_t DataInputStream::ReadChar() {
    return char16_t(ReadBig<uint16_t>());
}
int16_t DataInputStream::ReadShort() {
    return ReadBig<int16_t>();
}
int32_t DataInputStream::ReadUnsignedShort() {
    return ReadBig<uint16_t>();
}
int32_t DataInputStream::ReadInt() {
    return ReadBig<int32_t>();
}
int64_t DataInputStream::ReadLong() {
    return ReadBig<int64_t>();
}
float DataInputStream::ReadFloat() {
    // Reinterprets the bits instead of converting the number: 0x3F800000 becomes 1.0f.
    return std::bit_cast<float>(ReadBig<uint32_t>());
}
double DataInputStream::ReadDouble() {
    return std::bit_cast<double>(ReadBig<uint64_t>());
}

int32_t DataInputStream::ReadIntLE() {
    uint8_t b[4];
    ReadExact(b, 4);
    // Lowest byte first: 01 00 00 00 gives 1, where ReadInt gives 16777216.
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                   uint32_t(b[3]) << 24);
}

core::String DataInputStream::ReadUTF() {
    int32_t n = ReadUnsignedShort();
    if (!br_)
        core::ThrowNullReference();
    int64_t left = br_->Remaining();
    // Refuses a count larger than the rest of the stream before reading any text; a negative
    // Remaining skips this test. The two count bytes are already consumed.
    if (left >= 0 && n > left)
        throw core::EndOfStreamException();
    uint8_t small[512];
    std::vector<uint8_t> large;
    uint8_t* bytes = small;
    if (n > int32_t(sizeof small)) {
        large.resize(size_t(n));
        bytes = large.data();
    }
    ReadExact(bytes, n);
    core::String text =
        core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size_t(n)));
    if (tovel::common::cfg::Config::SAVEDATA_LOCALIZE)
        return core::Hooks::ReadTranslate(text);
    return text;
}

void DataInputStream::ReadFully(const ByteArray& b) {
    ReadFully(b, 0, b.Length());
}

void DataInputStream::ReadFully(const ByteArray& b, int32_t off, int32_t len) {
    core::Stream::CheckRange(b, off, len);
    ReadExact(b.data() + off, len);
}

void DataInputStream::Reverse(const ByteArray& data) {
    if (data.IsNull())
        core::ThrowNullReference();
    std::reverse(data.begin(), data.end());
}

}  // namespace java::io
