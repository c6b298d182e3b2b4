#pragma once
// Array records: a presence byte (1 = null, nothing follows; 0 = an array),
// a signed 32-bit count and the elements, big-endian. A two-dimensional
// record holds each row as a whole one-dimensional record. Records arrive in
// save data and transfers between devices: a count is checked against the
// bytes left before anything is made, so a damaged one ends in the
// end-of-stream error rather than a huge allocation.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/serial/StreamUtil.h"
#include "game/util/ExNumber.h"

namespace game::util::records {

using tovel::vanta::util::StreamUtil;

template <class T>
struct Element;

// The only callers of what follows are the library's array records, which
// nothing calls.
template <>
struct Element<int32_t> {
    static constexpr int64_t kBytes = 4;
    // Nothing calls these two, nor the like pairs below.
    static void WriteOne(java::io::OutputStream& os, int32_t v) { StreamUtil::WriteInt(os, v); }
    static int32_t ReadOne(java::io::InputStream& in) { return StreamUtil::ReadInt(in); }
};
template <>
struct Element<int64_t> {
    static constexpr int64_t kBytes = 8;
    static void WriteOne(java::io::OutputStream& os, int64_t v) { StreamUtil::WriteLong(os, v); }
    static int64_t ReadOne(java::io::InputStream& in) { return StreamUtil::ReadLong(in); }
};
template <>
struct Element<int16_t> {
    static constexpr int64_t kBytes = 2;
    static void WriteOne(java::io::OutputStream& os, int16_t v) { StreamUtil::WriteShort(os, v); }
    static int16_t ReadOne(java::io::InputStream& in) { return StreamUtil::ReadShort(in); }
};
template <>
struct Element<uint8_t> {
    static constexpr int64_t kBytes = 1;
    static void WriteOne(java::io::OutputStream& os, uint8_t v) { StreamUtil::WriteByte(os, v); }
    static uint8_t ReadOne(java::io::InputStream& in) { return StreamUtil::ReadUnsignedByte(in); }
};
// The 32-bit holder stores the low 32 bits of its 64-bit value.
template <class F>
struct Element<core::Ref<BasicExInt<F>>> {
    static constexpr int64_t kBytes = 4;
    static void WriteOne(java::io::OutputStream& os, const core::Ref<BasicExInt<F>>& v) {
        StreamUtil::WriteInt(os, int32_t(uint32_t(uint64_t(v->GetLong()))));
    }
    static core::Ref<BasicExInt<F>> ReadOne(java::io::InputStream& in) {
        auto h = core::New<BasicExInt<F>>();
        h->SetLong(StreamUtil::ReadInt(in));
        return h;
    }
};
template <class F>
struct Element<core::Ref<BasicExLong<F>>> {
    static constexpr int64_t kBytes = 8;
    static void WriteOne(java::io::OutputStream& os, const core::Ref<BasicExLong<F>>& v) {
        StreamUtil::WriteLong(os, v->GetLong());
    }
    static core::Ref<BasicExLong<F>> ReadOne(java::io::InputStream& in) {
        auto h = core::New<BasicExLong<F>>();
        h->SetLong(StreamUtil::ReadLong(in));
        return h;
    }
};

// Nothing calls these two.
template <class T>
void WriteArray(java::io::OutputStream& os, const core::JArray<T>& ary);
template <class T>
core::JArray<T> ReadArray(java::io::InputStream& in);

// A row of a two-dimensional record: itself a record, at least one byte.
template <class T>
struct Element<core::JArray<T>> {
    static constexpr int64_t kBytes = 1;
    static void WriteOne(java::io::OutputStream& os, const core::JArray<T>& row) {
        records::WriteArray(os, row);
    }
    static core::JArray<T> ReadOne(java::io::InputStream& in) { return records::ReadArray<T>(in); }
};

template <class T>
void WriteArray(java::io::OutputStream& os, const core::JArray<T>& ary) {
    if (ary.IsNull()) {
        StreamUtil::WriteByte(os, int32_t(1));
        return;
    }
    StreamUtil::WriteByte(os, int32_t(0));
    StreamUtil::WriteInt(os, ary.Length());
    for (int32_t i = 0; i < ary.Length(); ++i)
        Element<T>::WriteOne(os, ary[i]);
}

// The count of a present record, checked: negative fails as it does when
// the array is made; more elements than the bytes left fails as the read
// would. A stream that cannot tell what is left gets no up-front check; the
// elements are gathered as they arrive instead.
// Nothing calls it.
inline int32_t ReadArrayCount(java::io::InputStream& in, int64_t bytes, bool& gather) {
    const int32_t count = StreamUtil::ReadInt(in);
    if (count < 0)
        throw core::ArgumentOutOfRangeException(core::String(u"array record: negative count"));
    const int64_t left = in.Remaining();
    if (left >= 0 && int64_t(count) * bytes > left)
        throw core::EndOfStreamException(core::String(u"array record: more elements than data"));
    gather = left < 0;
    return count;
}

template <class T>
core::JArray<T> ReadArray(java::io::InputStream& in) {
    if (StreamUtil::ReadByte(in) != 0)
        return nullptr;
    bool gather = false;
    const int32_t count = ReadArrayCount(in, Element<T>::kBytes, gather);
    if (!gather) {
        core::JArray<T> ary(count);
        for (int32_t i = 0; i < count; ++i)
            ary[i] = Element<T>::ReadOne(in);
        return ary;
    }
    std::vector<T> got;
    for (int32_t i = 0; i < count; ++i)
        got.push_back(Element<T>::ReadOne(in));
    core::JArray<T> ary(count);
    for (int32_t i = 0; i < count; ++i)
        ary[i] = std::move(got[size_t(i)]);
    return ary;
}

// Nothing calls it.
inline core::JArray<int32_t> ReadFitted(java::io::InputStream& in,
                                        const core::JArray<int32_t>& def) {
    if (StreamUtil::ReadByte(in) != 0)
        return nullptr;
    bool gather = false;
    const int32_t count = ReadArrayCount(in, 4, gather);
    core::JArray<int32_t> out = core::JArray<int32_t>::CopyOf(def.data(), def.Length());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t v = StreamUtil::ReadInt(in);
        if (i < out.Length())
            out[i] = v;
    }
    return out;
}

}  // namespace game::util::records
