#include "framework/serial/SecureProperty.h"

#include "framework/serial/PropertyIO.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;

namespace propertyio {

struct SecureEntries {
    template <class H>
    static auto Plain(const Ref<H>& h) {
        return h->Get();
    }
    // Into the holder in place: a holder taken from the array before the load
    // shows the loaded value.
    template <class H, class V>
    static void Store(JArray<Ref<H>>& a, int32_t i, V v) {
        a[i]->SetLong(v);
    }
    static void Store(JArray<Ref<SecureString>>& a, int32_t i, String v) {
        a[i] = core::New<SecureString>(v);
    }
    static JArray<Ref<SecureInt>> NewInts(int32_t n) { return SecureInt::Array(n); }
    static JArray<Ref<SecureLong>> NewLongs(int32_t n) { return SecureLong::Array(n); }
};

}  // namespace propertyio

template class PropertyRecord<SecureProperty, propertyio::SecureEntries, false>;

namespace {

// New holders of the same values; a null holder stays null.
template <class H>
JArray<Ref<H>> CopyHolders(const JArray<Ref<H>>& data) {
    return propertyio::MapArray<Ref<H>>(
        data, [](const Ref<H>& h) { return h ? core::New<H>(h) : nullptr; });
}

}  // namespace

SecureProperty::SecureProperty(const JArray<Ref<SecureProperty>>& pros, const JArray<int32_t>& ints,
                               const JArray<int64_t>& lngs, const JArray<String>& strs,
                               const JArray<ByteArray>& bins) {
    propertyio::SetAll(*this, pros, ints, lngs, strs, bins);
}

SecureProperty::SecureProperty(const JArray<Ref<SecureProperty>>& pros,
                               const JArray<Ref<SecureInt>>& ints,
                               const JArray<Ref<SecureLong>>& lngs,
                               const JArray<Ref<SecureString>>& strs,
                               const JArray<ByteArray>& bins) {
    propertyio::SetAll(*this, pros, ints, lngs, strs, bins);
}

SecureProperty::SecureProperty(const SecureProperty* property) {
    propertyio::SetFrom(*this, property);
}

void SecureProperty::SetData(const JArray<int32_t>& data) {
    ints = propertyio::NewEach<SecureInt>(data);
}
void SecureProperty::SetData(const JArray<int64_t>& data) {
    lngs = propertyio::NewEach<SecureLong>(data);
}
void SecureProperty::SetData(const JArray<String>& data) {
    strs = propertyio::MapArray<Ref<SecureString>>(
        data, [](const String& s) { return SecureString::ValueOf(s); });
}
void SecureProperty::SetData(const JArray<Ref<SecureInt>>& data) {
    ints = CopyHolders(data);
}
void SecureProperty::SetData(const JArray<Ref<SecureLong>>& data) {
    lngs = CopyHolders(data);
}

void SecureProperty::SetData(const JArray<Ref<SecureString>>& data) {
    JArray<Ref<SecureString>> out;
    if (data) {
        out = JArray<Ref<SecureString>>(data.Length());
        SecureString::Arraycopy(data, 0, out, 0, data.Length());
    }
    strs = std::move(out);
}

void SecureProperty::SetData(const JArray<ByteArray>& data) {
    bins = CopyBins(data);
}
void SecureProperty::SetData(const JArray<Ref<SecureProperty>>& data) {
    pros = propertyio::NewEach<SecureProperty>(data);
}

Ref<Property> SecureProperty::Get() const {
    auto plain = [](const auto& h) { return h->Get(); };
    auto i = propertyio::MapArray<int32_t>(ints, plain);
    auto l = propertyio::MapArray<int64_t>(lngs, plain);
    auto s = propertyio::MapArray<String>(strs, plain);
    return propertyio::PlainCopy(*this, std::move(i), std::move(l), std::move(s));
}

}  // namespace tovel::vanta::util
