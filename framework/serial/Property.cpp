#include "framework/serial/Property.h"

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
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
    if (depth > PropertyBase::kMaxDepth)
        throw core::IOException(u"Property: nested records too deep");
}

void WriteText(OutputStream& os, const String& text) {
    if (text.IsNull())
        throw core::ArgumentException(u"Property: a text entry is null");
    std::string utf8 = text.ToUtf8();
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
    propertyio::ReadSection(
        stream, bins, size, 4, [&](int32_t, auto&) { return StreamUtil::Read(stream, true); },
        [](auto& a, int32_t i, ByteArray v) { a.data()[i] = std::move(v); },
        [](int32_t n) { return JArray<ByteArray>(n); });
}

JArray<ByteArray> PropertyBase::CopyBins(const JArray<ByteArray>& data) {
    if (data.IsNull())
        return nullptr;
    JArray<ByteArray> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = data.data()[i].Clone();
    return out;
}

Property::Property(const JArray<Ref<Property>>& pros, const JArray<int32_t>& ints,
                   const JArray<int64_t>& lngs, const JArray<String>& strs,
                   const JArray<ByteArray>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(pros);
}

Property::Property(const Property* property) {
    if (!property)
        return;
    SetData(property->ints);
    SetData(property->lngs);
    SetData(property->strs);
    SetData(property->bins);
    SetData(property->pros);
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
    pros = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<Property>> copy(data.Length());
    for (int32_t i = 0; i < copy.size(); ++i)
        copy.data()[i] = core::New<Property>(data.data()[i]);
    pros = std::move(copy);
}

ByteArray Property::ToByteArray() {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    ToByteArray(*os);
    return os->ToByteArray();
}

void Property::ToByteArray(OutputStream& os) {
    StreamUtil::WriteInt(os, TYPE_END);
    for (int32_t t = 0; t < TYPE_END; ++t) {
        StreamUtil::WriteInt(os, t);
        StreamUtil::WriteInt(os, Size(t));
        Write(os, t);
    }
}

int32_t Property::Size(int32_t type) const {
    switch (type) {
        case TYPE_PRO:
            return pros.size();
        case TYPE_INT:
            return ints.size();
        case TYPE_LNG:
            return lngs.size();
        case TYPE_STR:
            return strs.size();
        case TYPE_BIN:
            return bins.size();
        default:
            return 0;
    }
}

void Property::Write(OutputStream& os, int32_t type) {
    switch (type) {
        case TYPE_PRO:
            for (const Ref<Property>& p : pros)
                StreamUtil::Write(os, p->ToByteArray(), true);
            break;
        case TYPE_INT:
            for (int32_t v : ints)
                StreamUtil::WriteInt(os, v);
            break;
        case TYPE_LNG:
            for (int64_t v : lngs)
                StreamUtil::WriteLong(os, v);
            break;
        case TYPE_STR:
            for (const String& s : strs)
                propertyio::WriteText(os, s);
            break;
        case TYPE_BIN:
            WriteBins(os);
            break;
        default:
            break;
    }
}

void Property::Load(const ByteArray& data) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        Load(*stream);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

void Property::Load(InputStream& stream) {
    LoadAt(stream, 0, false);
}

void Property::Load_iOS_OLD(const ByteArray& data) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        Load_iOS_OLD(*stream);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

void Property::Load_iOS_OLD(InputStream& stream) {
    LoadAt(stream, 0, true);
}

void Property::Read(InputStream& stream, int32_t type, int32_t size) {
    ReadAt(stream, type, size, 0);
}

void Property::Read_iOS_OLD(InputStream& stream, int32_t type, int32_t size) {
    ReadAt(stream, type, size, 0);
}

void Property::LoadAt(InputStream& stream, int32_t depth, bool old) {
    propertyio::CheckDepth(depth);
    propertyio::LoadSections(
        stream, old, [&](int32_t type, int32_t size) { ReadAt(stream, type, size, depth); });
}

void Property::ReadAt(InputStream& stream, int32_t type, int32_t size, int32_t depth) {
    switch (type) {
        case TYPE_PRO:
            propertyio::ReadSection(
                stream, pros, size, 4,
                [&](int32_t i, const JArray<Ref<Property>>& current) {
                    // Laid over a copy of the existing child, so its defaults
                    // show through; a surplus record is read and dropped.
                    auto child = i < current.size() ? core::New<Property>(current.data()[i])
                                                    : core::New<Property>();
                    ByteArray block = propertyio::ReadBlock(stream);
                    auto in = core::New<java::io::ByteArrayInputStream>(block);
                    child->LoadAt(*in, depth + 1, false);
                    return child;
                },
                [](auto& a, int32_t i, Ref<Property> v) { a.data()[i] = std::move(v); },
                [](int32_t n) { return JArray<Ref<Property>>(n); });
            break;
        case TYPE_INT:
            propertyio::ReadSection(
                stream, ints, size, 4, [&](int32_t, auto&) { return StreamUtil::ReadInt(stream); },
                [](auto& a, int32_t i, int32_t v) { a.data()[i] = v; },
                [](int32_t n) { return JArray<int32_t>(n); });
            break;
        case TYPE_LNG:
            propertyio::ReadSection(
                stream, lngs, size, 8, [&](int32_t, auto&) { return StreamUtil::ReadLong(stream); },
                [](auto& a, int32_t i, int64_t v) { a.data()[i] = v; },
                [](int32_t n) { return JArray<int64_t>(n); });
            break;
        case TYPE_STR:
            propertyio::ReadSection(
                stream, strs, size, 4, [&](int32_t, auto&) { return propertyio::ReadText(stream); },
                [](auto& a, int32_t i, String v) { a.data()[i] = std::move(v); },
                [](int32_t n) { return JArray<String>(n); });
            break;
        case TYPE_BIN:
            ReadBins(stream, size);
            break;
        default:
            break;
    }
}

Ref<Property> Property::ToProperty() {
    return core::New<Property>(this);
}

}  // namespace tovel::vanta::util
