#include "framework/serial/StreamUtilCore.h"

#include <algorithm>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/StringUtil.h"
#include "framework/core/Utf8.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;
using java::io::EOFException;

namespace {

[[noreturn]] void ThrowEof(int32_t request, int64_t got) {
    core::StringBuilder sb;
    sb.Append(u"request[").Append(request).Append(u"] read[").Append(int64_t(got)).Append(u"]");
    throw EOFException(sb.ToString());
}

[[noreturn, gnu::noinline]] void ThrowNegativeLength(int32_t size) {
    core::StringBuilder sb;
    sb.Append(u"negative block length ").Append(size);
    throw core::OverflowException(sb.ToString());
}

void CheckLength(int32_t size) {
    if (size < -1) [[unlikely]]
        ThrowNegativeLength(size);
}

// Reads size bytes into dst, naming the whole request in the error.
void FillFrom(java::io::InputStream& stream, uint8_t* dst, int32_t n, int32_t request,
              int64_t before) {
    int32_t got = 0;
    while (got < n) {
        int32_t r = stream.ReadRaw(dst + got, n - got);
        if (r < 0)
            ThrowEof(request, before + got);
        got += r;
    }
}

// Exactly size bytes into out. When the stream cannot vouch for them the
// buffer grows only as bytes arrive, so a false length costs at most about
// twice what the stream really holds.
void ReadBlock(java::io::InputStream& stream, int32_t size, std::vector<uint8_t>& out) {
    int64_t left = stream.Remaining();
    if (left >= size) {
        out.resize(size_t(size));
        FillFrom(stream, out.data(), size, size, 0);
        return;
    }
    constexpr int32_t kFirstChunk = 64 * 1024;
    out.clear();
    int32_t got = 0;
    while (got < size) {
        auto next =
            int32_t(std::min<int64_t>(size, std::max<int64_t>(kFirstChunk, int64_t(got) * 2)));
        out.resize(size_t(next));
        FillFrom(stream, out.data() + got, next - got, size, got);
        got = next;
    }
}

}  // namespace

void StreamUtilCore::Fill(InputStream& stream, uint8_t* dst, int32_t size, int32_t got) {
    if (got < 0)
        ThrowEof(size, 0);
    FillFrom(stream, dst + got, size - got, size, got);
}

ByteArray StreamUtilCore::Read(InputStream& stream, int32_t size) {
    if (size > 0)
        if (core::MemoryStream* m = stream.DirectMemory())
            if (const uint8_t* p = m->TakeSome(size))
                return ByteArray::CopyOf(p, size);
    if (size == -1)
        return ByteArray();
    CheckLength(size);
    if (size == 0)
        return ByteArray(0);
    if (stream.Remaining() >= size) {
        ByteArray data(size);
        FillFrom(stream, data.data(), size, size, 0);
        return data;
    }
    std::vector<uint8_t> block;
    ReadBlock(stream, size, block);
    return ByteArray::CopyOf(block.data(), size);
}

ByteArray StreamUtilCore::Read(InputStream& stream, const ByteArray& buf, int32_t size) {
    if (size == -1)
        return ByteArray();
    CheckLength(size);
    if (buf.IsNull())
        throw core::ArgumentNullException(u"buf");
    if (buf.size() < size)
        throw core::ArgumentException(u"buf is shorter than size");
    FillFrom(stream, buf.data(), size, size, 0);
    return buf;
}

ByteArray StreamUtilCore::Read(InputStream& stream) {
    std::vector<uint8_t> data;
    size_t used = 0;
    for (;;) {
        if (data.size() - used < 1024)
            data.resize(std::max<size_t>(4096, data.size() * 2));
        size_t room = std::min<size_t>(data.size() - used, INT32_MAX);
        int32_t n = stream.ReadRaw(data.data() + used, int32_t(room));
        if (n < 0)
            break;
        used += size_t(n);
        if (used > size_t(INT32_MAX))
            throw core::OutOfMemoryException();
    }
    return ByteArray::CopyOf(data.data(), int32_t(used));
}

ByteArray StreamUtilCore::Read(InputStream& stream, bool size) {
    if (!size)
        return Read(stream);
    return Read(stream, ReadInt(stream));
}

void StreamUtilCore::Write(OutputStream& os, const ByteArray& data, bool size) {
    if (size) {
        if (data.IsNull()) {
            WriteInt(os, int32_t(-1));
            return;
        }
        WriteInt(os, data.size());
    } else if (data.IsNull()) {
        core::ThrowNullReference();
    }
    if (data.size() > 0) {
        if (core::MemoryStream* m = os.DirectMemory())
            m->WriteSome(data.data(), data.size());
        else
            os.WriteRaw(data.data(), data.size());
    }
}

namespace {
constexpr int32_t kEncodeInPlaceUnits = 1 << 16;
// As StringUtil::GetString's own short path: a text never has more units
// than bytes.
constexpr int32_t kDecodeOnStack = 512;
}  // namespace

void StreamUtilCore::WriteString(OutputStream& os, const String& data) {
    if (tovel::common::cfg::Config::SAVEDATA_LOCALIZE)
        WriteTranslate(data);
    if (data.IsNull()) {
        WriteInt(os, int32_t(-1));
        return;
    }
    // In memory, the bytes are encoded straight into place at their bound
    // (three a unit) and the length put before them once known.
    if (core::MemoryStream* m = os.DirectMemory(); m && data.size() <= kEncodeInPlaceUnits)
        if (uint8_t* block = m->AppendRoom(4 + 3 * data.size())) {
            const auto n =
                uint32_t(core::Utf8::Encode(data.data(), data.size(), block + 4) - (block + 4));
            block[0] = uint8_t(n >> 24);
            block[1] = uint8_t(n >> 16);
            block[2] = uint8_t(n >> 8);
            block[3] = uint8_t(n);
            m->Append(int32_t(4 + n));
            return;
        }
    int64_t len = core::Utf8::EncodedLength(data.data(), data.size());
    if (len > INT32_MAX - 4)
        throw core::OverflowException(u"text too long for a block");
    // Length and bytes go out as one write.
    uint8_t small[1024];
    std::vector<uint8_t> large;
    uint8_t* block = small;
    if (len + 4 > int64_t(sizeof small)) {
        large.resize(size_t(len + 4));
        block = large.data();
    }
    auto n = uint32_t(len);
    block[0] = uint8_t(n >> 24);
    block[1] = uint8_t(n >> 16);
    block[2] = uint8_t(n >> 8);
    block[3] = uint8_t(n);
    core::Utf8::Encode(data.data(), data.size(), block + 4);
    os.WriteRaw(block, int32_t(len + 4));
}

namespace {

// StringUtil::GetString of the bytes, with the short UTF-8 the records hold
// checked and decoded here in one pass (anything else takes GetString's
// way). Every path answers a new String as the value of its return, so the
// text is built once, in the caller's place: moving a short text just
// written unit by unit would read its units back before the stores have
// landed.
String TextOf(const uint8_t* bytes, int32_t n) {
    if (n <= kDecodeOnStack) {
        const int32_t skip =
            n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
        char16_t units[kDecodeOnStack];
        const int32_t count = core::Utf8::DecodeChecked(bytes + skip, n - skip, units);
        if (count > 0)
            return String(std::u16string_view(units, size_t(count)));
        if (count == 0)
            return String::Empty();
    }
    return StringUtil::GetString(bytes, n);
}

// The text of a string item.
String ReadText(java::io::InputStream& stream) {
    int32_t size = StreamUtilCore::ReadInt(stream);
    if (size == -1)
        return String();
    CheckLength(size);
    if (core::MemoryStream* m = stream.DirectMemory())
        if (const uint8_t* inPlace = m->TakeSome(size))
            return TextOf(inPlace, size);
    uint8_t small[512];
    if (size <= int32_t(sizeof small)) {
        FillFrom(stream, small, size, size, 0);
        return TextOf(small, size);
    }
    std::vector<uint8_t> block;
    ReadBlock(stream, size, block);
    return TextOf(block.data(), size);
}

}  // namespace

String StreamUtilCore::ReadString(InputStream& stream) {
    if (!tovel::common::cfg::Config::SAVEDATA_LOCALIZE)
        return ReadText(stream);
    return ReadTranslate(ReadText(stream));
}

}  // namespace tovel::vanta::util
