#include "framework/serial/XProperty.h"

#include "framework/serial/PropertyIO.h"

namespace tovel::vanta::util::propertyio {

using secure::XInt;
using secure::XLong;
using secure::XString;

struct XEntries {
    template <class X>
    static auto Plain(const X& v) {
        return v.Value();
    }
    static core::String Plain(const core::Ref<XString>& s) { return s->Value(); }
    // Each stored number replaces its slot with a new value.
    static void Store(core::JArray<XInt>& a, int32_t i, int32_t v) { a.data()[i] = XInt(v); }
    static void Store(core::JArray<XLong>& a, int32_t i, int64_t v) { a.data()[i] = XLong(v); }
    static void Store(core::JArray<core::Ref<XString>>& a, int32_t i, const core::String& v) {
        a.data()[i] = XString::ValueOf(v);
    }
    static core::JArray<XInt> NewInts(int32_t n) { return core::JArray<XInt>(n); }
    static core::JArray<XLong> NewLongs(int32_t n) { return core::JArray<XLong>(n); }
};

}  // namespace tovel::vanta::util::propertyio

template class tovel::vanta::util::PropertyRecord<tovel::vanta::secure::XProperty,
                                                  tovel::vanta::util::propertyio::XEntries, true>;

namespace tovel::vanta::secure {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using util::Property;
namespace propertyio = util::propertyio;

namespace {

// Values of a new mask each; copying an X value alone would keep the old one.
template <class X>
JArray<X> Remask(const JArray<X>& data) {
    return propertyio::MapArray<X>(data, [](const X& v) { return X(v.Value()); });
}

}  // namespace

XProperty::XProperty(const JArray<Ref<Property>>& pros, const JArray<int32_t>& ints,
                     const JArray<int64_t>& lngs, const JArray<String>& strs,
                     const JArray<ByteArray>& bins) {
    propertyio::SetAll(*this, pros, ints, lngs, strs, bins);
}

XProperty::XProperty(const JArray<Ref<XProperty>>& pros, const JArray<XInt>& ints,
                     const JArray<XLong>& lngs, const JArray<Ref<XString>>& strs,
                     const JArray<ByteArray>& bins) {
    propertyio::SetAll(*this, pros, ints, lngs, strs, bins);
}

XProperty::XProperty(const XProperty* property) {
    propertyio::SetFrom(*this, property);
}

XProperty::XProperty(const Property* property) {
    propertyio::SetFrom(*this, property);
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
    pros = propertyio::NewEach<XProperty>(data);
}
void XProperty::SetData(const JArray<Ref<XProperty>>& data) {
    pros = propertyio::NewEach<XProperty>(data);
}

Ref<Property> XProperty::Get() const {
    return propertyio::PlainCopy(*this, XInt::ToArray(ints), XLong::ToArray(lngs),
                                 XString::ToArray(strs));
}

}  // namespace tovel::vanta::secure
