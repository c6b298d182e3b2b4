#include "framework/serial/XProperty.h"

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/serial/PropertyIO.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::secure {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using java::io::InputStream;
using java::io::OutputStream;
using util::Property;
using util::StreamUtil;
namespace propertyio = util::propertyio;

namespace {

// Values of a new mask each; copying an X value alone would keep the old one.
template <class X>
JArray<X> Remask(const JArray<X>& data) {
    if (data.IsNull())
        return nullptr;
    JArray<X> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = X(data.data()[i].Value());
    return out;
}

}  // namespace

XProperty::XProperty(const JArray<Ref<Property>>& pros, const JArray<int32_t>& ints,
                     const JArray<int64_t>& lngs, const JArray<String>& strs,
                     const JArray<ByteArray>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(pros);
}

XProperty::XProperty(const JArray<Ref<XProperty>>& pros, const JArray<XInt>& ints,
                     const JArray<XLong>& lngs, const JArray<Ref<XString>>& strs,
                     const JArray<ByteArray>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(pros);
}

XProperty::XProperty(const XProperty* property) {
    if (!property)
        return;
    SetData(property->ints);
    SetData(property->lngs);
    SetData(property->strs);
    SetData(property->bins);
    SetData(property->pros);
}

XProperty::XProperty(const Property* property) {
    if (!property)
        return;
    SetData(property->ints);
    SetData(property->lngs);
    SetData(property->strs);
    SetData(property->bins);
    SetData(property->pros);
}

void XProperty::SetData(const JArray<int32_t>& data) {
    ints = XInt::ToArray(data);
}
void XProperty::SetData(const JArray<int64_t>& data) {
    lngs = XLong::ToArray(data);
}
void XProperty::SetData(const JArray<String>& data) {
    strs = XString::ToArray(data);
}
void XProperty::SetData(const JArray<XInt>& data) {
    ints = Remask(data);
}
void XProperty::SetData(const JArray<XLong>& data) {
    lngs = Remask(data);
}

void XProperty::SetData(const JArray<Ref<XString>>& data) {
    strs = XString::ToArray(XString::ToArray(data));
}

void XProperty::SetData(const JArray<ByteArray>& data) {
    bins = CopyBins(data);
}

void XProperty::SetData(const JArray<Ref<Property>>& data) {
    pros = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<XProperty>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = core::New<XProperty>(data.data()[i]);
    pros = std::move(out);
}

void XProperty::SetData(const JArray<Ref<XProperty>>& data) {
    pros = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<XProperty>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = core::New<XProperty>(data.data()[i]);
    pros = std::move(out);
}

ByteArray XProperty::ToByteArray() {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    ToByteArray(*os);
    return os->ToByteArray();
}

void XProperty::ToByteArray(OutputStream& os) {
    StreamUtil::WriteInt(os, GetTypeNum());
    for (int32_t t = 0; t < TYPE_END; ++t) {
        StreamUtil::WriteInt(os, t);
        StreamUtil::WriteInt(os, Size(t));
        Write(os, t);
    }
}

int32_t XProperty::Size(int32_t type) const {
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

void XProperty::Write(OutputStream& os, int32_t type) {
    switch (type) {
        case TYPE_PRO:
            for (const auto& p : pros)
                StreamUtil::Write(os, p->ToByteArray(), true);
            break;
        case TYPE_INT:
            for (const XInt& v : ints)
                StreamUtil::WriteInt(os, v.Value());
            break;
        case TYPE_LNG:
            for (const XLong& v : lngs)
                StreamUtil::WriteLong(os, v.Value());
            break;
        case TYPE_STR:
            for (const auto& s : strs)
                propertyio::WriteText(os, s->Value());
            break;
        case TYPE_BIN:
            WriteBins(os);
            break;
        default:
            break;
    }
}

void XProperty::Load(const ByteArray& data) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        Load(*stream);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

void XProperty::Load(InputStream& stream) {
    LoadAt(stream, 0, false);
}

void XProperty::Read(InputStream& stream, int32_t type, int32_t size) {
    ReadAt(stream, type, size, 0);
}

void XProperty::Load_iOS_OLD(const ByteArray& data) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        Load_iOS_OLD(*stream);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

void XProperty::Load_iOS_OLD(InputStream& stream) {
    LoadAt(stream, 0, true);
}

void XProperty::Read_iOS_OLD(InputStream& stream, int32_t type, int32_t size) {
    ReadAt(stream, type, size, 0);
}

void XProperty::LoadAt(InputStream& stream, int32_t depth, bool old) {
    propertyio::CheckDepth(depth);
    propertyio::LoadSections(
        stream, old, [&](int32_t type, int32_t size) { ReadAt(stream, type, size, depth); });
}

void XProperty::ReadAt(InputStream& stream, int32_t type, int32_t size, int32_t depth) {
    switch (type) {
        case TYPE_PRO:
            propertyio::ReadSection(
                stream, pros, size, 4,
                [&](int32_t i, const JArray<Ref<XProperty>>& current) {
                    auto child = i < current.size() ? core::New<XProperty>(current.data()[i])
                                                    : core::New<XProperty>();
                    auto in =
                        core::New<java::io::ByteArrayInputStream>(propertyio::ReadBlock(stream));
                    // Nested records inside an older record are current ones.
                    child->LoadAt(*in, depth + 1, false);
                    return child;
                },
                [](auto& a, int32_t i, Ref<XProperty> v) { a.data()[i] = std::move(v); },
                [](int32_t n) { return JArray<Ref<XProperty>>(n); });
            break;
        case TYPE_INT:
            propertyio::ReadSection(
                stream, ints, size, 4, [&](int32_t, auto&) { return StreamUtil::ReadInt(stream); },
                [](auto& a, int32_t i, int32_t v) { a.data()[i] = XInt(v); },
                [](int32_t n) { return JArray<XInt>(n); });
            break;
        case TYPE_LNG:
            propertyio::ReadSection(
                stream, lngs, size, 8, [&](int32_t, auto&) { return StreamUtil::ReadLong(stream); },
                [](auto& a, int32_t i, int64_t v) { a.data()[i] = XLong(v); },
                [](int32_t n) { return JArray<XLong>(n); });
            break;
        case TYPE_STR:
            propertyio::ReadSection(
                stream, strs, size, 4, [&](int32_t, auto&) { return propertyio::ReadText(stream); },
                [](auto& a, int32_t i, String v) { a.data()[i] = XString::ValueOf(v); },
                [](int32_t n) { return JArray<Ref<XString>>(n); });
            break;
        case TYPE_BIN:
            ReadBins(stream, size);
            break;
        default:
            break;
    }
}

Ref<Property> XProperty::Get() const {
    auto p = core::New<Property>();
    p->ints = XInt::ToArray(ints);
    p->lngs = XLong::ToArray(lngs);
    p->strs = XString::ToArray(strs);
    if (bins)
        p->bins = bins.Clone();
    if (pros) {
        p->pros = JArray<Ref<Property>>(pros.Length());
        for (int32_t i = 0; i < pros.size(); ++i)
            if (pros[i])
                p->pros[i] = pros[i]->Get();
    }
    return p;
}

}  // namespace tovel::vanta::secure
