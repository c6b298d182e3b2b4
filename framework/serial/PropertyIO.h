#pragma once
// What the three property record kinds share when they write and read
// their common binary form.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"

namespace tovel::vanta::util::propertyio {

// IOException when records nest deeper than PropertyBase::kMaxDepth.
void CheckDepth(int32_t depth);
// The byte block of the text's UTF-8 form; ArgumentException for null, which
// the form cannot hold.
void WriteText(java::io::OutputStream& os, const core::String& text);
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

}  // namespace tovel::vanta::util::propertyio
