#pragma once
// What the three property record kinds share: the writer and reader of
// their common binary form (PropertyRecord's members, instantiated once per
// kind beside its entry hooks), the section reader and the array copies.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/Property.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util::propertyio {

// IOException when records nest deeper than PropertyBase::kMaxDepth.
void CheckDepth(int32_t depth);
// The byte block of the text's UTF-8 form; ArgumentException for null, which
// the form cannot hold.
void WriteText(java::io::OutputStream& os, const core::String& text);
// A number entry, or the text entry above, in its stored form.
inline void WriteEntry(java::io::OutputStream& os, int32_t v) {
    StreamUtil::WriteInt(os, v);
}
inline void WriteEntry(java::io::OutputStream& os, int64_t v) {
    StreamUtil::WriteLong(os, v);
}
inline void WriteEntry(java::io::OutputStream& os, const core::String& v) {
    WriteText(os, v);
}
// A text entry: a byte block decoded by StringUtil::GetString. The null block
// is damaged data here (IOException).
core::String ReadText(java::io::InputStream& stream);
// A nested record's bytes (a byte block); the null block reads as no bytes.
core::ByteArray ReadBlock(java::io::InputStream& stream);
// The section header and the five sections' bookkeeping of Load: c sections
// of (type, count), each handed to readSection. `old` stops quietly before a
// header when the stream has no byte left.
template <class ReadSection>
void LoadSections(java::io::InputStream& stream, bool old, ReadSection readSection);

// Reads `size` entries of one section into `array`. readOne (i, array)
// reads entry i and yields its value, store (array, i, value) puts it in
// slot i, make (n) creates an array of n default entries. Entries past the
// array's length are read and dropped; slots past `size` keep their values.
//
// A null array is made with the stored count. When the bytes left cannot
// hold that many entries (minBytes each) or the stream cannot tell, the
// entries are gathered first, so that a damaged count never allocates more
// than the data holds; the array then keeps what was read if the data ends.
template <class Elem, class ReadOne, class Store, class Make>
void ReadSection(java::io::InputStream& stream, core::JArray<Elem>& array, int32_t size,
                 int32_t minBytes, ReadOne readOne, Store store, Make make) {
    if (array.IsNull()) {
        if (size < 0)
            throw core::OverflowException();
        int64_t left = stream.Remaining();
        if (left < 0 || int64_t(size) * minBytes > left) {
            using Value = decltype(readOne(int32_t(0), array));
            std::vector<Value> got;
            auto keep = [&](int32_t n) {
                core::JArray<Elem> made = make(n);
                for (size_t i = 0; i < got.size(); ++i)
                    store(made, int32_t(i), std::move(got[i]));
                array = std::move(made);
            };
            try {
                for (int32_t i = 0; i < size; ++i)
                    got.push_back(readOne(i, array));
            } catch (...) {
                keep(int32_t(got.size()));
                throw;
            }
            keep(size);
            return;
        }
        array = make(size);
    }
    for (int32_t i = 0; i < size; ++i) {
        auto value = readOne(i, array);
        if (i < array.size())
            store(array, i, std::move(value));
    }
}

int32_t ReadInt(java::io::InputStream& stream);
// Whether a byte is left: the stream's own count when it knows one, its
// Available otherwise (which a plain wrapped stream always answers 0 to).
bool HasData(java::io::InputStream& stream);

template <class ReadSection>
void LoadSections(java::io::InputStream& stream, bool old, ReadSection readSection) {
    int32_t count = ReadInt(stream);
    for (int32_t c = 0; c < count; ++c) {
        if (old && !HasData(stream))
            return;
        int32_t type = ReadInt(stream);
        int32_t size = ReadInt(stream);
        readSection(type, size);
    }
}

// A new array of f (entry) for each entry; null stays null.
template <class Out, class T, class F>
core::JArray<Out> MapArray(const core::JArray<T>& data, F f) {
    if (data.IsNull())
        return nullptr;
    core::JArray<Out> out(data.Length());
    std::transform(data.begin(), data.end(), out.begin(), f);
    return out;
}

// A new H made from each entry (a child record copied or converted, a number
// put in a holder); null stays null.
template <class H, class T>
core::JArray<core::Ref<H>> NewEach(const core::JArray<T>& data) {
    return MapArray<core::Ref<H>>(data, [](const T& v) { return core::New<H>(v); });
}

// The five setters in the order every constructor of every kind takes them.
template <class Record, class Pros, class Ints, class Lngs, class Strs>
void SetAll(Record& r, const Pros& pros, const Ints& ints, const Lngs& lngs, const Strs& strs,
            const core::JArray<core::ByteArray>& bins) {
    r.SetData(ints);
    r.SetData(lngs);
    r.SetData(strs);
    r.SetData(bins);
    r.SetData(pros);
}

// The setters applied to another record's arrays; null sets nothing.
template <class Record, class From>
void SetFrom(Record& r, const From* from) {
    if (from)
        SetAll(r, from->pros, from->ints, from->lngs, from->strs, from->bins);
}

// The plain copy of a scrambled record from its plain ints, longs and texts:
// the blobs are the record's own arrays, shared, and each child is converted
// by its own Get (a null child stays null).
template <class Record>
core::Ref<Property> PlainCopy(const Record& r, core::JArray<int32_t> ints,
                              core::JArray<int64_t> lngs, core::JArray<core::String> strs) {
    auto p = core::New<Property>();
    p->ints = std::move(ints);
    p->lngs = std::move(lngs);
    p->strs = std::move(strs);
    p->bins = r.bins.Clone();
    p->pros = MapArray<core::Ref<Property>>(
        r.pros, [](const auto& child) { return child ? child->Get() : nullptr; });
    return p;
}

}  // namespace tovel::vanta::util::propertyio

namespace tovel::vanta::util {

// Entries (one struct per kind) gives: Plain (entry), the value written for an
// int, long or text entry; Store (array, i, value), which puts a read value
// into slot i; NewInts (n) and NewLongs (n), the arrays a missing number
// section is made as. Missing child and text sections are n null slots.

template <class Self, class Entries, bool kOldReader>
core::ByteArray PropertyRecord<Self, Entries, kOldReader>::ToByteArray() {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    ToByteArray(*os);
    return os->ToByteArray();
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::ToByteArray(java::io::OutputStream& os) {
    StreamUtil::WriteInt(os, GetTypeNum());
    for (int32_t t = 0; t < TYPE_END; ++t) {
        StreamUtil::WriteInt(os, t);
        StreamUtil::WriteInt(os, Size(t));
        Write(os, t);
    }
}

template <class Self, class Entries, bool kOldReader>
int32_t PropertyRecord<Self, Entries, kOldReader>::Size(int32_t type) const {
    switch (type) {
        case TYPE_PRO:
            return self().pros.size();
        case TYPE_INT:
            return self().ints.size();
        case TYPE_LNG:
            return self().lngs.size();
        case TYPE_STR:
            return self().strs.size();
        case TYPE_BIN:
            return bins.size();
        default:
            return 0;
    }
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Write(java::io::OutputStream& os, int32_t type) {
    auto each = [&](const auto& array) {
        for (const auto& e : array)
            propertyio::WriteEntry(os, Entries::Plain(e));
    };
    switch (type) {
        case TYPE_PRO:
            for (const auto& p : self().pros)
                StreamUtil::Write(os, p->ToByteArray(), true);
            break;
        case TYPE_INT:
            each(self().ints);
            break;
        case TYPE_LNG:
            each(self().lngs);
            break;
        case TYPE_STR:
            each(self().strs);
            break;
        case TYPE_BIN:
            WriteBins(os);
            break;
        default:
            break;
    }
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Load(const core::ByteArray& data) {
    LoadBytes(data, false);
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Load(java::io::InputStream& stream) {
    LoadAt(stream, 0, false);
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Read(java::io::InputStream& stream, int32_t type,
                                                     int32_t size) {
    ReadAt(stream, type, size, 0);
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Load_iOS_OLD(const core::ByteArray& data) requires
    kOldReader {
    LoadBytes(data, true);
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Load_iOS_OLD(java::io::InputStream& stream) requires
    kOldReader {
    LoadAt(stream, 0, true);
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::Read_iOS_OLD(java::io::InputStream& stream,
                                                             int32_t type,
                                                             int32_t size) requires kOldReader {
    ReadAt(stream, type, size, 0);
}

// The stream over the bytes is closed on every path.
template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::LoadBytes(const core::ByteArray& data, bool old) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        LoadAt(*stream, 0, old);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::LoadAt(java::io::InputStream& stream, int32_t depth,
                                                       bool old) {
    propertyio::CheckDepth(depth);
    if (depth == 0)
        storedCounts_.fill(0);
    propertyio::LoadSections(stream, old, [&](int32_t type, int32_t size) {
        if (depth == 0 && type >= 0 && type < TYPE_END)
            storedCounts_[size_t(type)] = size;
        ReadAt(stream, type, size, depth);
    });
}

template <class Self, class Entries, bool kOldReader>
void PropertyRecord<Self, Entries, kOldReader>::ReadAt(java::io::InputStream& stream, int32_t type,
                                                       int32_t size, int32_t depth) {
    // A number or text section: readOne () reads an entry, make (n) the
    // array a missing section is made as.
    auto entries = [&](auto& array, int32_t minBytes, auto readOne, auto make) {
        propertyio::ReadSection(
            stream, array, size, minBytes, [&](int32_t, auto&) { return readOne(); },
            [](auto& a, int32_t i, auto v) { Entries::Store(a, i, std::move(v)); }, make);
    };
    switch (type) {
        case TYPE_PRO:
            propertyio::ReadSection(
                stream, self().pros, size, 4,
                [&](int32_t i, const core::JArray<core::Ref<Self>>& current) {
                    // Laid over a copy of the existing child, so its defaults
                    // show through; a surplus record is read and dropped.
                    // Nested records inside an older record are current ones.
                    auto child =
                        i < current.size() ? core::New<Self>(current.data()[i]) : core::New<Self>();
                    auto in =
                        core::New<java::io::ByteArrayInputStream>(propertyio::ReadBlock(stream));
                    child->LoadAt(*in, depth + 1, false);
                    return child;
                },
                [](auto& a, int32_t i, core::Ref<Self> v) { a.data()[i] = std::move(v); },
                [](int32_t n) { return core::JArray<core::Ref<Self>>(n); });
            break;
        case TYPE_INT:
            entries(
                self().ints, 4, [&] { return StreamUtil::ReadInt(stream); }, Entries::NewInts);
            break;
        case TYPE_LNG:
            entries(
                self().lngs, 8, [&] { return StreamUtil::ReadLong(stream); }, Entries::NewLongs);
            break;
        case TYPE_STR:
            entries(
                self().strs, 4, [&] { return propertyio::ReadText(stream); },
                [](int32_t n) { return decltype(Self::strs)(n); });
            break;
        case TYPE_BIN:
            ReadBins(stream, size);
            break;
        default:
            break;
    }
}

}  // namespace tovel::vanta::util
