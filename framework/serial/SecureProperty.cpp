#include "framework/serial/SecureProperty.h"

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/serial/PropertyIO.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using java::io::InputStream;
using java::io::OutputStream;

namespace {

template <class H, class T>
JArray<Ref<H>> HoldersOf(const JArray<T>& data) {
    if (data.IsNull())
        return nullptr;
    JArray<Ref<H>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = core::New<H>(data.data()[i]);
    return out;
}

// New holders of the same values; a null holder stays null.
template <class H>
JArray<Ref<H>> CopyHolders(const JArray<Ref<H>>& data) {
    if (data.IsNull())
        return nullptr;
    JArray<Ref<H>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        if (const Ref<H>& h = data.data()[i])
            out.data()[i] = core::New<H>(h);
    return out;
}

}  // namespace

SecureProperty::SecureProperty(const JArray<Ref<SecureProperty>>& pros, const JArray<int32_t>& ints,
                               const JArray<int64_t>& lngs, const JArray<String>& strs,
                               const JArray<ByteArray>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(pros);
}

SecureProperty::SecureProperty(const JArray<Ref<SecureProperty>>& pros,
                               const JArray<Ref<SecureInt>>& ints,
                               const JArray<Ref<SecureLong>>& lngs,
                               const JArray<Ref<SecureString>>& strs,
                               const JArray<ByteArray>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(pros);
}

SecureProperty::SecureProperty(const SecureProperty* property) {
    if (!property)
        return;
    SetData(property->ints);
    SetData(property->lngs);
    SetData(property->strs);
    SetData(property->bins);
    SetData(property->pros);
}

void SecureProperty::SetData(const JArray<int32_t>& data) {
    ints = HoldersOf<SecureInt>(data);
}
void SecureProperty::SetData(const JArray<int64_t>& data) {
    lngs = HoldersOf<SecureLong>(data);
}

void SecureProperty::SetData(const JArray<String>& data) {
    strs = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<SecureString>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = SecureString::ValueOf(data.data()[i]);
    strs = std::move(out);
}

void SecureProperty::SetData(const JArray<Ref<SecureInt>>& data) {
    ints = CopyHolders(data);
}
void SecureProperty::SetData(const JArray<Ref<SecureLong>>& data) {
    lngs = CopyHolders(data);
}

void SecureProperty::SetData(const JArray<Ref<SecureString>>& data) {
    strs = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<SecureString>> out(data.Length());
    SecureString::Arraycopy(data, 0, out, 0, data.Length());
    strs = std::move(out);
}

void SecureProperty::SetData(const JArray<ByteArray>& data) {
    bins = CopyBins(data);
}

void SecureProperty::SetData(const JArray<Ref<SecureProperty>>& data) {
    pros = nullptr;
    if (data.IsNull())
        return;
    JArray<Ref<SecureProperty>> out(data.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = core::New<SecureProperty>(data.data()[i]);
    pros = std::move(out);
}

ByteArray SecureProperty::ToByteArray() {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    ToByteArray(*os);
    return os->ToByteArray();
}

void SecureProperty::ToByteArray(OutputStream& os) {
    StreamUtil::WriteInt(os, TYPE_END);
    for (int32_t t = 0; t < TYPE_END; ++t) {
        StreamUtil::WriteInt(os, t);
        StreamUtil::WriteInt(os, Size(t));
        Write(os, t);
    }
}

int32_t SecureProperty::Size(int32_t type) const {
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

void SecureProperty::Write(OutputStream& os, int32_t type) {
    switch (type) {
        case TYPE_PRO:
            for (const auto& p : pros)
                StreamUtil::Write(os, p->ToByteArray(), true);
            break;
        case TYPE_INT:
            for (const auto& h : ints)
                StreamUtil::WriteInt(os, h->Get());
            break;
        case TYPE_LNG:
            for (const auto& h : lngs)
                StreamUtil::WriteLong(os, h->Get());
            break;
        case TYPE_STR:
            for (const auto& h : strs)
                propertyio::WriteText(os, h->Get());
            break;
        case TYPE_BIN:
            WriteBins(os);
            break;
        default:
            break;
    }
}

void SecureProperty::Load(const ByteArray& data) {
    auto stream = core::New<java::io::ByteArrayInputStream>(data);
    try {
        Load(*stream);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

void SecureProperty::Load(InputStream& stream) {
    LoadAt(stream, 0);
}

void SecureProperty::Read(InputStream& stream, int32_t type, int32_t size) {
    ReadAt(stream, type, size, 0);
}

void SecureProperty::LoadAt(InputStream& stream, int32_t depth) {
    propertyio::CheckDepth(depth);
    propertyio::LoadSections(
        stream, false, [&](int32_t type, int32_t size) { ReadAt(stream, type, size, depth); });
}

void SecureProperty::ReadAt(InputStream& stream, int32_t type, int32_t size, int32_t depth) {
    switch (type) {
        case TYPE_PRO:
            propertyio::ReadSection(
                stream, pros, size, 4,
                [&](int32_t i, const JArray<Ref<SecureProperty>>& current) {
                    auto child = i < current.size() ? core::New<SecureProperty>(current.data()[i])
                                                    : core::New<SecureProperty>();
                    auto in =
                        core::New<java::io::ByteArrayInputStream>(propertyio::ReadBlock(stream));
                    child->LoadAt(*in, depth + 1);
                    return child;
                },
                [](auto& a, int32_t i, Ref<SecureProperty> v) { a.data()[i] = std::move(v); },
                [](int32_t n) { return JArray<Ref<SecureProperty>>(n); });
            break;
        case TYPE_INT:
            propertyio::ReadSection(
                stream, ints, size, 4, [&](int32_t, auto&) { return StreamUtil::ReadInt(stream); },
                [](auto& a, int32_t i, int32_t v) { a[i]->SetLong(v); },
                [](int32_t n) { return SecureInt::Array(n); });
            break;
        case TYPE_LNG:
            propertyio::ReadSection(
                stream, lngs, size, 8, [&](int32_t, auto&) { return StreamUtil::ReadLong(stream); },
                [](auto& a, int32_t i, int64_t v) { a[i]->SetLong(v); },
                [](int32_t n) { return SecureLong::Array(n); });
            break;
        case TYPE_STR:
            propertyio::ReadSection(
                stream, strs, size, 4, [&](int32_t, auto&) { return propertyio::ReadText(stream); },
                [](auto& a, int32_t i, String v) { a[i] = core::New<SecureString>(v); },
                [](int32_t n) { return JArray<Ref<SecureString>>(n); });
            break;
        case TYPE_BIN:
            ReadBins(stream, size);
            break;
        default:
            break;
    }
}

Ref<Property> SecureProperty::Get() const {
    auto p = core::New<Property>();
    if (ints) {
        p->ints = JArray<int32_t>(ints.Length());
        for (int32_t i = 0; i < ints.size(); ++i)
            p->ints[i] = ints[i]->Get();
    }
    if (lngs) {
        p->lngs = JArray<int64_t>(lngs.Length());
        for (int32_t i = 0; i < lngs.size(); ++i)
            p->lngs[i] = lngs[i]->Get();
    }
    if (strs) {
        p->strs = JArray<String>(strs.Length());
        for (int32_t i = 0; i < strs.size(); ++i)
            p->strs[i] = strs[i]->Get();
    }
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

}  // namespace tovel::vanta::util
