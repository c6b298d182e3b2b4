/*
 * Encodes typed values into a byte stream, in the layout DataInputStream reads back. The
 * constructor wraps one target twice, once for the base class and once as bw_ for the typed
 * writes. Numbers pass through PutBig, which lays out their bytes, and then Put; WriteUTF
 * assembles its own block and calls Put directly.
 */
#include "framework/core/DataOutputStream.h"

#include <algorithm>
#include <bit>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace java::io {

using core::ByteArray;
using core::Ref;

DataOutputStream::DataOutputStream(Ref<OutputStream> out) {
    if (!out)
        throw core::ArgumentNullException(u"out");
    SetWrapped(core::New<WrappedSystemStream>(out));
    bw_ = core::New<WrappedSystemStream>(std::move(out));
}

void DataOutputStream::Close() {
    if (bw_) {
        // bw_ is emptied first, so a write after Close raises in Put and a second Close skips this
        // part.
        Ref<WrappedSystemStream> bw = std::move(bw_);
        bw->Close();
    }
    OutputStream::Close();
}

void DataOutputStream::Put(const uint8_t* bytes, int32_t n) {
    if (!bw_)
        core::ThrowNullReference();
    bw_->Write(bytes, n);
}

template <class T>
void DataOutputStream::PutBig(T v) {
    auto u = std::make_unsigned_t<T>(v);
    uint8_t b[sizeof(T)];
    // Fills from the last byte backwards: 0x1234 stores 0x34 in b[1], then 0x12 in b[0]. The test
    // decrements i after comparing, so the unsigned index ends the loop properly at 0.
    for (size_t i = sizeof(T); i-- > 0; u = decltype(u)(u >> 8))
        b[i] = uint8_t(u);
    Put(b, int32_t(sizeof(T)));
}

void DataOutputStream::WriteBoolean(bool v) {
    PutBig<uint8_t>(v ? 1 : 0);
}
void DataOutputStream::WriteByte(int32_t v) {
    PutBig<uint8_t>(uint8_t(v));
}
void DataOutputStream::WriteChar(int32_t v) {
    PutBig<uint16_t>(uint16_t(v));
}
void DataOutputStream::WriteShort(int32_t v) {
    PutBig<uint16_t>(uint16_t(v));
}
void DataOutputStream::WriteUnsignedShort(int32_t v) {
    PutBig<uint16_t>(uint16_t(v));
}
void DataOutputStream::WriteInt(int32_t v) {
    PutBig<int32_t>(v);
}
void DataOutputStream::WriteLong(int64_t v) {
    PutBig<int64_t>(v);
}
void DataOutputStream::WriteFloat(float v) {
    // Writes the bit pattern, not a rounded integer, so 1.0f goes out as 3F 80 00 00.
    PutBig<uint32_t>(std::bit_cast<uint32_t>(v));
}
void DataOutputStream::WriteDouble(double v) {
    PutBig<uint64_t>(std::bit_cast<uint64_t>(v));
}

void DataOutputStream::WriteUTF(const core::String& str) {
    // The hook runs ahead of the checks, so it also receives texts that are then refused. The
    // bytes written below come from str itself.
    if (tovel::common::cfg::Config::SAVEDATA_LOCALIZE)
        core::Hooks::WriteTranslate(str);
    if (str.IsNull())
        throw core::ArgumentNullException(u"str");
    // The limit applies to encoded bytes, not characters: 30000 characters of three bytes each
    // make 90000 and are refused.
    std::string bytes = str.ToUtf8();
    // The 16-bit count would wrap and the reader would go out of step.
    if (bytes.size() > 0xFFFF)
        throw core::IOException(u"encoded text too long for a 16-bit byte count");
    // Count and text leave in a single Put. A 300-byte text starts with 01 2C; an empty one is
    // just 00 00.
    std::string block;
    block.reserve(bytes.size() + 2);
    block.push_back(char(bytes.size() >> 8));
    block.push_back(char(bytes.size() & 0xFF));
    block += bytes;
    Put(reinterpret_cast<const uint8_t*>(block.data()), int32_t(block.size()));
}

void DataOutputStream::Reverse(const ByteArray& data) {
    if (data.IsNull())
        core::ThrowNullReference();
    std::reverse(data.begin(), data.end());
}

}  // namespace java::io
