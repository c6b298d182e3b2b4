#pragma once
// Objects, arrays and versioned sections on top of StreamUtil's items: objects
// behind a presence byte, values whose kind follows their declared type,
// arrays behind a length of 1, 2, 4 or 8 bytes, object identifiers, "VER"
// sections and the deferred fix-ups of a read. Also the string items of the
// scrambled text holders.
//
// The declared type is the template argument: it picks the kind from the
// table below, in order, and a type of no kind writes nothing and reads as an
// ArgumentException.
//   1 JArray of a supported kind    2 bool      3 uint8_t    4 int8_t
//   5 int16_t   6 uint16_t   7 int32_t   8 uint32_t   9 int64_t   10 uint64_t
//   11 float    12 double    13 String   14 FixedFloat
//   15-18 Ref<SecureByte/Short/Int/Long>   19 Ref<SecureString>
//   20-23 XByte, XShort, XInt, XLong       24 Ref<XString>
//   25 enums (as int32)                    26 values or Ref<T> with
//   Serialize and Deserialize (behind a presence byte).
// Characters, SecureChar, SecureByteArray, XFloat and XDouble have no kind.
//
// Readers take untrusted bytes: a stored length never allocates more than
// the data can hold, and nesting is bounded by the declared type.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/FixedFloat.h"
#include "framework/core/Hooks.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/ISerializable.h"
#include "framework/serial/SecureByteArray.h"
#include "framework/serial/SecureNumber.h"
#include "framework/serial/SecureString.h"
#include "framework/serial/StreamUtilCore.h"
#include "framework/serial/XNumber.h"
#include "framework/serial/XString.h"

namespace tovel::vanta::util {

namespace streamkind {

template <class T>
struct IsArray : std::false_type {};
template <class E>
struct IsArray<core::JArray<E>> : std::true_type {
    using Element = E;
};

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<core::Ref<U>> : std::true_type {
    using Target = U;
};

template <class T>
concept SelfSerializing = requires(T& t, java::io::OutputStream& os, java::io::InputStream& is) {
    t.Serialize(os);
    t.Deserialize(is);
};

// The kind number of a declared type, 0 for none.
template <class T>
constexpr int Of() {
    using secure::XByte, secure::XInt, secure::XLong, secure::XShort, secure::XString;
    if constexpr (IsArray<T>::value) {
        return Of<typename IsArray<T>::Element>() != 0 ? 1 : 0;
    } else if constexpr (std::is_same_v<T, bool>) {
        return 2;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return 3;
    } else if constexpr (std::is_same_v<T, int8_t>) {
        return 4;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return 5;
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return 6;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return 7;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return 8;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return 9;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return 10;
    } else if constexpr (std::is_same_v<T, float>) {
        return 11;
    } else if constexpr (std::is_same_v<T, double>) {
        return 12;
    } else if constexpr (std::is_same_v<T, core::String>) {
        return 13;
    } else if constexpr (std::is_same_v<T, type::FixedFloat>) {
        return 14;
    } else if constexpr (std::is_same_v<T, core::Ref<SecureByte>>) {
        return 15;
    } else if constexpr (std::is_same_v<T, core::Ref<SecureShort>>) {
        return 16;
    } else if constexpr (std::is_same_v<T, core::Ref<SecureInt>>) {
        return 17;
    } else if constexpr (std::is_same_v<T, core::Ref<SecureLong>>) {
        return 18;
    } else if constexpr (std::is_same_v<T, core::Ref<SecureString>>) {
        return 19;
    } else if constexpr (std::is_same_v<T, XByte>) {
        return 20;
    } else if constexpr (std::is_same_v<T, XShort>) {
        return 21;
    } else if constexpr (std::is_same_v<T, XInt>) {
        return 22;
    } else if constexpr (std::is_same_v<T, XLong>) {
        return 23;
    } else if constexpr (std::is_same_v<T, core::Ref<XString>>) {
        return 24;
    } else if constexpr (std::is_enum_v<T>) {
        return 25;
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Target;
        if constexpr (SelfSerializing<U> && std::is_default_constructible_v<U>)
            return 26;
        else
            return 0;
    } else if constexpr (SelfSerializing<T> && std::is_default_constructible_v<T>) {
        return 26;
    } else {
        return 0;
    }
}

// The fewest bytes one array element of the kind takes (a nested array is at
// least its length field), to bound allocations.
template <class T>
constexpr int32_t MinBytes(int32_t width) {
    constexpr int k = Of<T>();
    if constexpr (k == 1)
        return width;
    else if constexpr (k == 2 || k == 3 || k == 4 || k == 20 || k == 15 || k == 26)
        return 1;
    else if constexpr (k == 5 || k == 6 || k == 16 || k == 21)
        return 2;
    else if constexpr (k == 9 || k == 10 || k == 12 || k == 14 || k == 18 || k == 23)
        return 8;
    else
        return 4;
}

// The type's full name, as the unsupported-kind errors give it.
core::String FullName(const std::type_info& type);

}  // namespace streamkind

class StreamUtilObjects {
  public:
    StreamUtilObjects() = delete;

    using InputStream = java::io::InputStream;
    using OutputStream = java::io::OutputStream;
    using FinalDeserialize = std::function<void()>;

    // The mark that opens a versioned section: "VER".
    static inline const core::ByteArray VersionCodeMark{0x56, 0x45, 0x52};
    static constexpr int32_t kMaxVersion = 1000;

    // Pops the stream's version once on Dispose (or destruction); one made
    // without a stream does nothing.
    class VersionObject {
      public:
        VersionObject() = default;
        explicit VersionObject(InputStream* stream) : stream_(stream) {}
        VersionObject(VersionObject&& o) noexcept : stream_(std::exchange(o.stream_, nullptr)) {}
        VersionObject& operator=(VersionObject&& o) noexcept {
            if (this != &o) {
                Dispose();
                stream_ = std::exchange(o.stream_, nullptr);
            }
            return *this;
        }
        ~VersionObject() { Dispose(); }
        void Dispose() {
            if (stream_)
                std::exchange(stream_, nullptr)->PopVersion();
        }

      private:
        InputStream* stream_ = nullptr;
    };

    // A presence byte, then obj's own bytes when present.
    static void WriteObject(OutputStream& os, ISerializable* obj);
    // obj unchanged when the stream has no byte left; null when absent; else
    // obj filled by its Deserialize (NullReferenceException for a null obj).
    static ISerializable* ReadObject(InputStream& stream, ISerializable* obj);

    // -1 for null, else the application's identifier of data (-1 unless the
    // application installs one).
    template <class T>
    static void WriteId(OutputStream& os, const core::Ref<T>& data) {
        StreamUtilCore::WriteInt(os, data ? core::Hooks::Get().commonControlToId(data) : int32_t(-1));
    }
    // Null for -1 or for an identifier whose object is not a T.
    template <class T>
    static core::Ref<T> ReadId(InputStream& stream) {
        int32_t id = StreamUtilCore::ReadInt(stream);
        if (id == -1)
            return nullptr;
        return core::As<T>(core::Hooks::Get().commonControlFromId(id));
    }

    // obj as the kind of its declared type T; false, writing nothing, for a
    // type of no kind. Arrays go behind a presence byte with a 32-bit length.
    template <class T>
    static bool WriteObject(OutputStream& os, const T& obj) {
        if constexpr (streamkind::Of<T>() == 0) {
            return false;
        } else {
            WriteValue(os, obj, 4, true);
            return true;
        }
    }
    // One value of T's kind; ArgumentException for a type of no kind. An
    // absent object (or array) reads as null, or as T's zero value.
    template <class T>
    static T ReadObject(InputStream& stream) {
        if constexpr (streamkind::Of<T>() == 0) {
            Unsupported(u"StreamUtil.ReadArray : unsupported by ", typeid(T));
        } else {
            return ReadValue<T>(stream, 4, true);
        }
    }

    // The array form: a length of arrayLengthBytes (1, 2 or 8; anything else
    // means 4) bytes, -1 for null, then the elements. A length at or above the
    // width's limit (127, 32767, 2147483647) is an ArgumentException, as is an
    // element type of no kind; both are refused before any byte is written.
    template <class E>
    static void WriteArray(OutputStream& os, const core::JArray<E>& array,
                           int32_t arrayLengthBytes) {
        int32_t width = Width(arrayLengthBytes);
        if constexpr (streamkind::Of<E>() == 0) {
            Unsupported(u"StreamUtil.WriteArray : unsupported by ", typeid(E));
        } else {
            if (!array.IsNull())
                CheckLength(array.Length(), width);
            WriteArrayForm(os, array, width);
        }
    }
    // Reads an array form into dst or a new array. With no byte left it
    // returns dst untouched (null without one); a stored null is null even
    // with a dst. With a dst, the first elements are copied into it (as many
    // as both hold) and dst is returned.
    template <class E>
    static core::JArray<E> ReadArray(InputStream& stream, const core::JArray<E>& dst,
                                     int32_t arrayLengthBytes) {
        return ReadArrayForm<E>(stream, dst, Width(arrayLengthBytes));
    }
    template <class A>
    requires streamkind::IsArray<A>::value static A ReadArray(InputStream& stream,
                                                              int32_t arrayLengthBytes) {
        return ReadArray(stream, A(), arrayLengthBytes);
    }
    // A flag byte (1 when data is null, the reverse of a presence byte), the
    // row count, then each row's length and elements. Rows must not be null.
    static void WriteDoubleIntArray(OutputStream& os,
                                    const core::JArray<core::JArray<int32_t>>& data);

    // "VER" and the code; the result does nothing on Dispose.
    static VersionObject WriteVersion(OutputStream& stream, int32_t code);
    // Reads an optional section mark and pushes its version (0 without a
    // mark, or when the code lies outside 0..1000, in which case no byte is
    // consumed); the result pops it on Dispose. On a stream without mark
    // support only a valid section reads; anything else is a
    // NotSupportedException, as its bytes cannot be given back.
    static VersionObject ReadVersion(InputStream& stream);

    // The deferred fix-ups of a read: for one reader at a time (the UI thread).
    static void AddFinalDeserialize(FinalDeserialize method);
    static void ClearFinalDeserialize();
    // Runs the current list in order, including callbacks added meanwhile,
    // then empties it.
    static void ExecuteFinalDeserialize();
    static void PushFinalDeserialize();
    // Nothing when no list is saved; otherwise runs the current list and makes
    // the last saved one current again.
    static void PopFinalDeserialize();

    // The string items of the scrambled text holders; null is the null block.
    static void WriteString(OutputStream& os, const core::Ref<SecureString>& data);
    static void WriteString(OutputStream& os, const core::Ref<secure::XString>& data);

    // Whether the stream has a byte left: its own count when it knows one,
    // else its Available (which a plain wrapped stream always answers 0 to).
    static bool HasData(InputStream& stream);

  private:
    static int32_t Width(int32_t arrayLengthBytes) {
        return arrayLengthBytes == 1 || arrayLengthBytes == 2 || arrayLengthBytes == 8
                   ? arrayLengthBytes
                   : 4;
    }
    static void CheckLength(int32_t length, int32_t width);
    static void WriteLength(OutputStream& os, int64_t length, int32_t width);
    static int64_t ReadLength(InputStream& stream, int32_t width);
    static bool HasAtLeast(InputStream& stream, int32_t n);
    [[noreturn]] static void Unsupported(const char16_t* message, const std::type_info& type);

    // `single` marks a value standing alone (an array then goes behind a
    // presence byte with a 32-bit length) rather than an array element.
    template <class T>
    static void WriteValue(OutputStream& os, const T& v, int32_t width, bool single);
    template <class T>
    static T ReadValue(InputStream& stream, int32_t width, bool single);
    template <class E>
    static void WriteArrayForm(OutputStream& os, const core::JArray<E>& array, int32_t width);
    template <class E>
    static core::JArray<E> ReadArrayForm(InputStream& stream, const core::JArray<E>& dst,
                                         int32_t width);
    // The array form after the has-data test: the length, then the elements.
    template <class E>
    static core::JArray<E> ReadArrayBody(InputStream& stream, const core::JArray<E>& dst,
                                         int32_t width);
};

template <class T>
void StreamUtilObjects::WriteValue(OutputStream& os, const T& v, int32_t width, bool single) {
    constexpr int k = streamkind::Of<T>();
    if constexpr (k == 1) {
        if (single) {
            StreamUtilCore::WriteBoolean(os, !v.IsNull());
            if (!v.IsNull())
                WriteArray(os, v, 4);
        } else {
            if (!v.IsNull())
                CheckLength(v.Length(), width);
            WriteArrayForm(os, v, width);
        }
    } else if constexpr (k == 2) {
        StreamUtilCore::WriteBoolean(os, v);
    } else if constexpr (k == 3 || k == 4) {
        StreamUtilCore::WriteByte(os, v);
    } else if constexpr (k == 5 || k == 6) {
        StreamUtilCore::WriteShort(os, v);
    } else if constexpr (k == 7 || k == 8) {
        StreamUtilCore::WriteInt(os, v);
    } else if constexpr (k == 9 || k == 10) {
        StreamUtilCore::WriteLong(os, v);
    } else if constexpr (k == 11) {
        StreamUtilCore::WriteFloat(os, v);
    } else if constexpr (k == 12) {
        StreamUtilCore::WriteDouble(os, v);
    } else if constexpr (k == 13) {
        StreamUtilCore::WriteString(os, v);
    } else if constexpr (k == 14) {
        StreamUtilCore::WriteLong(os, v.Value());
    } else if constexpr (k == 15) {
        StreamUtilCore::WriteByte(os, v->Get());
    } else if constexpr (k == 16) {
        StreamUtilCore::WriteShort(os, v->Get());
    } else if constexpr (k == 17) {
        StreamUtilCore::WriteInt(os, v->Get());
    } else if constexpr (k == 18) {
        StreamUtilCore::WriteLong(os, v->Get());
    } else if constexpr (k == 19 || k == 24) {
        WriteString(os, v);
    } else if constexpr (k == 20) {
        StreamUtilCore::WriteByte(os, v.Value());
    } else if constexpr (k == 21) {
        StreamUtilCore::WriteShort(os, v.Value());
    } else if constexpr (k == 22) {
        StreamUtilCore::WriteInt(os, v.Value());
    } else if constexpr (k == 23) {
        StreamUtilCore::WriteLong(os, v.Value());
    } else if constexpr (k == 25) {
        StreamUtilCore::WriteInt(os, int32_t(v));
    } else if constexpr (k == 26) {
        if constexpr (streamkind::IsRef<T>::value) {
            StreamUtilCore::WriteBoolean(os, !v.IsNull());
            if (v)
                v->Serialize(os);
        } else {
            StreamUtilCore::WriteBoolean(os, true);
            v.Serialize(os);
        }
    }
}

template <class T>
T StreamUtilObjects::ReadValue(InputStream& stream, int32_t width, bool single) {
    constexpr int k = streamkind::Of<T>();
    if constexpr (k == 1) {
        // An element, or an array its presence byte announced, must be there:
        // at the end of the data it is the end-of-data error, never a null
        // that consumed nothing.
        using E = typename streamkind::IsArray<T>::Element;
        if (!single)
            return ReadArrayBody<E>(stream, T(), width);
        if (!StreamUtilCore::ReadBoolean(stream))
            return T();
        return ReadArrayBody<E>(stream, T(), 4);
    } else if constexpr (k == 2) {
        return StreamUtilCore::ReadBoolean(stream);
    } else if constexpr (k == 3) {
        return StreamUtilCore::ReadUnsignedByte(stream);
    } else if constexpr (k == 4) {
        return StreamUtilCore::ReadByte(stream);
    } else if constexpr (k == 5) {
        return StreamUtilCore::ReadShort(stream);
    } else if constexpr (k == 6) {
        return StreamUtilCore::ReadUnsignedShort(stream);
    } else if constexpr (k == 7) {
        return StreamUtilCore::ReadInt(stream);
    } else if constexpr (k == 8) {
        return StreamUtilCore::ReadUnsignedInt(stream);
    } else if constexpr (k == 9) {
        return StreamUtilCore::ReadLong(stream);
    } else if constexpr (k == 10) {
        return StreamUtilCore::ReadUnsignedLong(stream);
    } else if constexpr (k == 11) {
        return StreamUtilCore::ReadFloat(stream);
    } else if constexpr (k == 12) {
        return StreamUtilCore::ReadDouble(stream);
    } else if constexpr (k == 13) {
        return StreamUtilCore::ReadString(stream);
    } else if constexpr (k == 14) {
        return type::FixedFloat::FromValue(StreamUtilCore::ReadLong(stream));
    } else if constexpr (k == 15) {
        return core::New<SecureByte>(StreamUtilCore::ReadByte(stream));
    } else if constexpr (k == 16) {
        return core::New<SecureShort>(StreamUtilCore::ReadShort(stream));
    } else if constexpr (k == 17) {
        return core::New<SecureInt>(StreamUtilCore::ReadInt(stream));
    } else if constexpr (k == 18) {
        return core::New<SecureLong>(StreamUtilCore::ReadLong(stream));
    } else if constexpr (k == 19) {
        return SecureString::ValueOf(StreamUtilCore::ReadString(stream));
    } else if constexpr (k == 20) {
        return secure::XByte(StreamUtilCore::ReadByte(stream));
    } else if constexpr (k == 21) {
        return secure::XShort(StreamUtilCore::ReadShort(stream));
    } else if constexpr (k == 22) {
        return secure::XInt(StreamUtilCore::ReadInt(stream));
    } else if constexpr (k == 23) {
        return secure::XLong(StreamUtilCore::ReadLong(stream));
    } else if constexpr (k == 24) {
        return secure::XString::ValueOf(StreamUtilCore::ReadString(stream));
    } else if constexpr (k == 25) {
        return T(StreamUtilCore::ReadInt(stream));
    } else if constexpr (k == 26) {
        if constexpr (streamkind::IsRef<T>::value) {
            if (!StreamUtilCore::ReadBoolean(stream))
                return nullptr;
            auto made = core::New<typename streamkind::IsRef<T>::Target>();
            made->Deserialize(stream);
            return made;
        } else {
            T made{};
            if (StreamUtilCore::ReadBoolean(stream))
                made.Deserialize(stream);
            return made;
        }
    }
}

template <class E>
void StreamUtilObjects::WriteArrayForm(OutputStream& os, const core::JArray<E>& array,
                                       int32_t width) {
    if (array.IsNull()) {
        WriteLength(os, -1, width);
        return;
    }
    WriteLength(os, array.Length(), width);
    for (const E& e : array)
        WriteValue(os, e, width, false);
}

template <class E>
core::JArray<E> StreamUtilObjects::ReadArrayForm(InputStream& stream, const core::JArray<E>& dst,
                                                 int32_t width) {
    if (!HasData(stream))
        return dst;
    return ReadArrayBody<E>(stream, dst, width);
}

template <class E>
core::JArray<E> StreamUtilObjects::ReadArrayBody(InputStream& stream, const core::JArray<E>& dst,
                                                 int32_t width) {
    int64_t length = ReadLength(stream, width);
    if (length == -1)
        return nullptr;
    if (length < 0)
        throw core::ArgumentException(u"StreamUtil.ReadArray : negative length");
    if constexpr (streamkind::Of<E>() == 0) {
        Unsupported(u"StreamUtil.ReadArray : unsupported by ", typeid(E));
    } else {
        if (length > INT32_MAX)
            throw core::OverflowException();
        auto n = int32_t(length);
        core::JArray<E> got;
        int64_t left = stream.Remaining();
        if (left >= 0 && int64_t(n) * streamkind::MinBytes<E>(width) <= left) {
            got = core::JArray<E>(n);
            for (int32_t i = 0; i < n; ++i)
                got.data()[i] = ReadValue<E>(stream, width, false);
        } else {
            // More than the data can hold, or a stream that cannot tell: grow
            // only as the elements arrive. Each takes at least a byte or ends
            // the read, so the loop is as long as the data.
            std::vector<E> items;
            for (int32_t i = 0; i < n; ++i)
                items.push_back(ReadValue<E>(stream, width, false));
            got = core::JArray<E>(n);
            for (int32_t i = 0; i < n; ++i)
                got.data()[i] = std::move(items[size_t(i)]);
        }
        if (dst.IsNull())
            return got;
        int32_t copy = got.size() < dst.size() ? got.size() : dst.size();
        for (int32_t i = 0; i < copy; ++i)
            dst.data()[i] = std::move(got.data()[i]);
        return dst;
    }
}

}  // namespace tovel::vanta::util
