#pragma once
// The one binary layout of every stored and sent record: big-endian numbers,
// truth values, byte blocks behind a 32-bit length (-1 for null) and UTF-8
// strings as blocks, with no header, tags or padding. A reader calls the
// matching readers in the writer's order.
//
// The readers take untrusted bytes. A block length beyond what the stream
// holds fails with EOFException ("request[n] read[m]") without allocating for
// it; a negative length other than -1 fails with OverflowException.

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/core/EOFException.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

// The primitive items: numbers, texts and byte blocks. StreamUtil.h joins
// them with the value-type and object items under one name.
class StreamUtilCore {
  public:
    StreamUtilCore() = delete;

    using InputStream = java::io::InputStream;
    using OutputStream = java::io::OutputStream;

    // Exactly size bytes: -1 gives null without reading, 0 an empty array.
    static core::ByteArray Read(InputStream& stream, int32_t size);
    // Exactly size bytes into buf from index 0 (ArgumentException when buf is
    // shorter); answers buf, or null for a size of -1.
    static core::ByteArray Read(InputStream& stream, const core::ByteArray& buf, int32_t size);
    // Everything up to the end of the stream.
    static core::ByteArray Read(InputStream& stream);
    // With size a byte block (null for length -1); otherwise the rest of the stream.
    static core::ByteArray Read(InputStream& stream, bool size);
    // With size the byte block (null allowed); otherwise the bytes alone
    // (NullReferenceException for null).
    static void Write(OutputStream& os, const core::ByteArray& data, bool size);
    static void Write(OutputStream& os, const core::ByteArray& data) { Write(os, data, false); }

    static void WriteByte(OutputStream& os, int8_t data) { Put<uint8_t>(os, uint8_t(data)); }
    static void WriteByte(OutputStream& os, uint8_t data) { Put<uint8_t>(os, data); }
    static void WriteByte(OutputStream& os, int32_t data) { Put<uint8_t>(os, uint8_t(data)); }
    static int8_t ReadByte(InputStream& stream) { return int8_t(Get<uint8_t>(stream)); }
    static uint8_t ReadUnsignedByte(InputStream& stream) { return Get<uint8_t>(stream); }

    static void WriteBoolean(OutputStream& os, bool data) { Put<uint8_t>(os, data ? 1 : 0); }
    // True only for the byte 1.
    static bool ReadBoolean(InputStream& stream) { return Get<uint8_t>(stream) == 1; }

    static void WriteShort(OutputStream& os, int16_t data) { Put<uint16_t>(os, uint16_t(data)); }
    static void WriteShort(OutputStream& os, uint16_t data) { Put<uint16_t>(os, data); }
    static void WriteShort(OutputStream& os, int32_t data) { Put<uint16_t>(os, uint16_t(data)); }
    static int16_t ReadShort(InputStream& stream) { return int16_t(Get<uint16_t>(stream)); }
    static uint16_t ReadUnsignedShort(InputStream& stream) { return Get<uint16_t>(stream); }
    static int16_t ReadShortLE(InputStream& stream) { return int16_t(Swap(Get<uint16_t>(stream))); }

    static void WriteInt(OutputStream& os, int32_t data) { Put<uint32_t>(os, uint32_t(data)); }
    static void WriteInt(OutputStream& os, uint32_t data) { Put<uint32_t>(os, data); }
    static int32_t ReadInt(InputStream& stream) { return int32_t(Get<uint32_t>(stream)); }
    static uint32_t ReadUnsignedInt(InputStream& stream) { return Get<uint32_t>(stream); }
    static int32_t ReadIntLE(InputStream& stream) { return int32_t(Swap(Get<uint32_t>(stream))); }

    static void WriteLong(OutputStream& os, int64_t data) { Put<uint64_t>(os, uint64_t(data)); }
    static void WriteLong(OutputStream& os, uint64_t data) { Put<uint64_t>(os, data); }
    static void WriteLong(OutputStream& os, int32_t data) { WriteLong(os, int64_t(data)); }
    static int64_t ReadLong(InputStream& stream) { return int64_t(Get<uint64_t>(stream)); }
    static uint64_t ReadUnsignedLong(InputStream& stream) { return Get<uint64_t>(stream); }
    static int64_t ReadLongLE(InputStream& stream) { return int64_t(Swap(Get<uint64_t>(stream))); }

    static void WriteFloat(OutputStream& os, float data) {
        Put<uint32_t>(os, std::bit_cast<uint32_t>(data));
    }
    static float ReadFloat(InputStream& stream) {
        return std::bit_cast<float>(Get<uint32_t>(stream));
    }
    static void WriteDouble(OutputStream& os, double data) {
        Put<uint64_t>(os, std::bit_cast<uint64_t>(data));
    }
    static double ReadDouble(InputStream& stream) {
        return std::bit_cast<double>(Get<uint64_t>(stream));
    }
    // The old fixed-point float: a 32-bit integer in ten-thousandths.
    static float ReadFloat_iOS_OLD(InputStream& stream) {
        return float(ReadInt(stream)) / 10000.0f;
    }

    // A byte block of the text's UTF-8 form; null is the null block.
    static void WriteString(OutputStream& os, const core::String& data);
    // A byte block turned into text by StringUtil::GetString (UTF-8, or the
    // charset older builds stored); the null block gives null.
    static core::String ReadString(InputStream& stream);
    // The string item of the value's declared name, which the enum's
    // namespace provides as `core::String EnumName(E)`. Read it back with
    // ReadString.
    template <class E>
    requires std::is_enum_v<E>
    static void WriteEnum(OutputStream& os, E data) { WriteString(os, EnumName(data)); }

    // The saved-text translation hooks, active only while the build switch
    // SAVEDATA_LOCALIZE is on and TranslateEnable is set.
    static core::String ReadTranslate(const core::String& s);
    static void WriteTranslate(const core::String& s);
    // Writers of server payloads clear it while they write; each thread has
    // its own, so a worker's payload does not switch the UI thread's saves.
    static thread_local bool TranslateEnable;
    // Routes the data streams' texts through the two hooks above.
    static void InstallHooks();
    // Forgets the translation table and its path, and sets TranslateEnable (tests).
    static void ResetTranslation();

  private:
    static constexpr uint16_t Swap(uint16_t v) { return __builtin_bswap16(v); }
    static constexpr uint32_t Swap(uint32_t v) { return __builtin_bswap32(v); }
    static constexpr uint64_t Swap(uint64_t v) { return __builtin_bswap64(v); }
    static constexpr uint8_t Swap(uint8_t v) { return v; }

    template <class U>
    static void Put(OutputStream& os, U v) {
        if constexpr (std::endian::native == std::endian::little)
            v = Swap(v);
        if (core::MemoryStream* m = os.DirectMemory()) [[likely]]
            m->WriteItem(v);
        else
            PutAside(os, v);
    }
    template <class U>
    static U Get(InputStream& stream) {
        U v;
        core::MemoryStream* m = stream.DirectMemory();
        if (!m || !m->ReadItem(v)) [[unlikely]]
            v = GetAside<U>(stream);
        if constexpr (std::endian::native == std::endian::little)
            v = Swap(v);
        return v;
    }
    // The general paths, out of line: an item's bytes whose address a call
    // takes would keep the inline paths' values in memory.
    template <class U>
    [[gnu::noinline]] static void PutAside(OutputStream& os, U v) {
        uint8_t b[sizeof(U)];
        __builtin_memcpy(b, &v, sizeof(U));
        os.WriteRaw(b, int32_t(sizeof(U)));
    }
    // Short or not in memory: with the end-of-stream error.
    template <class U>
    [[gnu::noinline]] static U GetAside(InputStream& stream) {
        uint8_t b[sizeof(U)];
        int32_t n = stream.ReadRaw(b, int32_t(sizeof(U)));
        if (n != int32_t(sizeof(U)))
            Fill(stream, b, int32_t(sizeof(U)), n);
        U v;
        __builtin_memcpy(&v, b, sizeof(U));
        return v;
    }
    // Completes a read of size bytes of which `got` arrived (a negative got
    // means none), or raises the end-of-stream error.
    static void Fill(InputStream& stream, uint8_t* dst, int32_t size, int32_t got);
};

}  // namespace tovel::vanta::util
