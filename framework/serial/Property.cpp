/*
 * Supplies the non-template half of the record serializer: the text, block and depth helpers, the
 * blob section, and the plain record kind whose entries are stored as they are. Loading runs
 * through the templates in PropertyIO.h, which call these helpers and put each value in its slot
 * through the entry hooks. Copying runs through the SetData overloads, chosen by element type, so
 * a record built from arrays or from another record gets arrays of its own.
 */
#include "framework/serial/Property.h"

#include "framework/core/Exception.h"
#include "framework/core/StringUtil.h"
#include "framework/serial/PropertyIO.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using java::io::InputStream;
using java::io::OutputStream;

namespace propertyio {

void CheckDepth(int32_t depth) {
    // Runs before a record's first byte is read; the outermost record is depth 0, so depth 64
    // still loads and 65 throws.
    if (depth > PropertyBase::kMaxDepth)
        throw core::IOException(u"Property: nested records too deep");
}

void WriteText(OutputStream& os, const String& text) {
    if (text.IsNull())
        throw core::ArgumentException(u"Property: a text entry is null");
    std::string utf8 = text.ToUtf8();
    // The length counts UTF-8 bytes, not characters: "é1" is written as 3 followed by three bytes.
    StreamUtil::WriteInt(os, int32_t(utf8.size()));
    os.WriteRaw(reinterpret_cast<const uint8_t*>(utf8.data()), int32_t(utf8.size()));
}

String ReadText(InputStream& stream) {
    ByteArray bytes = StreamUtil::Read(stream, true);
    if (bytes.IsNull())
        throw core::IOException(u"Property: a text entry is null");
    return StringUtil::GetString(bytes);
}

ByteArray ReadBlock(InputStream& stream) {
    ByteArray bytes = StreamUtil::Read(stream, true);
    return bytes.IsNull() ? ByteArray(0) : bytes;
}

int32_t ReadInt(InputStream& stream) {
    return StreamUtil::ReadInt(stream);
}

bool HasData(InputStream& stream) {
    int64_t left = stream.Remaining();
    // A negative count means the stream cannot tell, and only then is Available asked; a known 0
    // is final.
    return left >= 0 ? left > 0 : stream.Available() > 0;
}

}  // namespace propertyio

String PropertyBase::GetTypeTag(int32_t type) {
    switch (type) {
        case TYPE_PRO:
            return u"pro";
        case TYPE_INT:
            return u"int";
        case TYPE_LNG:
            return u"lng";
        case TYPE_STR:
            return u"str";
        case TYPE_BIN:
            return u"bin";
        default:
            return nullptr;
    }
}

void PropertyBase::DisposeBin() {
    for (auto& b : bins)
        b = ByteArray(0);
}

void PropertyBase::WriteBins(OutputStream& os) const {
    for (const ByteArray& b : bins)
        StreamUtil::Write(os, b, true);
}

void PropertyBase::ReadBins(InputStream& stream, int32_t size) {
    // Four bytes is the least a blob takes, its length alone. With bins null, 10 claimed entries
    // and 24 bytes left, 40 exceeds 24, so the blobs are gathered before the array is made.
    propertyio::ReadSection(
        stream, bins, size, 4, [&](int32_t, auto&) { return StreamUtil::Read(stream, true); },
        [](auto& a, int32_t i, ByteArray v) { a.data()[i] = std::move(v); },
        [](int32_t n) { return JArray<ByteArray>(n); });
}

JArray<ByteArray> PropertyBase::CopyBins(const JArray<ByteArray>& data) {
    return propertyio::MapArray<ByteArray>(data, [](const ByteArray& b) { return b.Clone(); });
}

namespace propertyio {

struct PlainEntries {
    static int32_t Plain(int32_t v) { return v; }
    static int64_t Plain(int64_t v) { return v; }
    static const String& Plain(const String& v) { return v; }
    template <class E>
    static void Store(JArray<E>& a, int32_t i, E v) {
        // ReadSection passes only an i inside the array.
        a.data()[i] = std::move(v);
    }
    static JArray<int32_t> NewInts(int32_t n) { return JArray<int32_t>(n); }
    static JArray<int64_t> NewLongs(int32_t n) { return JArray<int64_t>(n); }
};

}  // namespace propertyio

template class PropertyRecord<Property, propertyio::PlainEntries, true>;

Property::Property(const JArray<Ref<Property>>& pros, const JArray<int32_t>& ints,
                   const JArray<int64_t>& lngs, const JArray<String>& strs,
                   const JArray<ByteArray>& bins) {
    propertyio::SetAll(*this, pros, ints, lngs, strs, bins);
}

Property::Property(const Property* property) {
    propertyio::SetFrom(*this, property);
}

void Property::SetData(const JArray<int32_t>& data) {
    ints = data.Clone();
}
void Property::SetData(const JArray<int64_t>& data) {
    lngs = data.Clone();
}
void Property::SetData(const JArray<String>& data) {
    strs = data.Clone();
}
void Property::SetData(const JArray<ByteArray>& data) {
    bins = CopyBins(data);
}
void Property::SetData(const JArray<Ref<Property>>& data) {
    // Each child goes through the copy constructor, which comes back here for its own children, so
    // the whole tree is duplicated.
    pros = propertyio::NewEach<Property>(data);
}

Ref<Property> Property::ToProperty() {
    return core::New<Property>(this);
}

}  // namespace tovel::vanta::util
