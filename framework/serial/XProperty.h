#pragma once
// The property record over the scrambled value types: ints and longs as XInt
// and XLong values, texts in XString holders, blobs plain. It writes and reads
// exactly Property's bytes and converts from and to Property.
//
// Records never share text holders: every setter and copy makes new ones.

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/Property.h"
#include "framework/serial/XNumber.h"
#include "framework/serial/XString.h"

namespace tovel::vanta::util::propertyio {
struct XEntries;
}

namespace tovel::vanta::secure {

// Writing fails with NullReferenceException on a null child or XString when it
// is reached. Loading replaces each stored number's slot with a new value.
class XProperty : public util::PropertyRecord<XProperty, util::propertyio::XEntries, true> {
  public:
    core::JArray<core::Ref<XProperty>> pros;
    core::JArray<XInt> ints;
    core::JArray<XLong> lngs;
    core::JArray<core::Ref<XString>> strs;

    XProperty() = default;
    // Plain arrays; each plain child converted.
    XProperty(const core::JArray<core::Ref<util::Property>>& pros,
              const core::JArray<int32_t>& ints, const core::JArray<int64_t>& lngs,
              const core::JArray<core::String>& strs, const core::JArray<core::ByteArray>& bins);
    XProperty(const core::JArray<core::Ref<XProperty>>& pros, const core::JArray<XInt>& ints,
              const core::JArray<XLong>& lngs, const core::JArray<core::Ref<XString>>& strs,
              const core::JArray<core::ByteArray>& bins);
    // A copy; null gives an empty record.
    explicit XProperty(const XProperty* property);
    explicit XProperty(const core::Ref<XProperty>& property) : XProperty(property.get()) {}
    // A conversion; null gives an empty record.
    explicit XProperty(const util::Property* property);
    explicit XProperty(const core::Ref<util::Property>& property) : XProperty(property.get()) {}

    void SetData(const core::JArray<int32_t>& data);
    void SetData(const core::JArray<int64_t>& data);
    void SetData(const core::JArray<core::String>& data);
    void SetData(const core::JArray<XInt>& data);
    void SetData(const core::JArray<XLong>& data);
    void SetData(const core::JArray<core::Ref<XString>>& data);
    void SetData(const core::JArray<core::ByteArray>& data);
    // Converted or copied children; a null child becomes an empty record.
    void SetData(const core::JArray<core::Ref<util::Property>>& data);
    void SetData(const core::JArray<core::Ref<XProperty>>& data);

    // A plain copy; a null XString gives a null text, and the blobs are this
    // record's own arrays, shared.
    core::Ref<util::Property> Get() const;
    core::Ref<util::Property> ToProperty() override { return Get(); }

    // The conversions: null for null either way.
    static core::Ref<util::Property> ToProperty(const core::Ref<XProperty>& s) {
        return s ? s->Get() : nullptr;
    }
    static core::Ref<XProperty> FromProperty(const core::Ref<util::Property>& s) {
        return s ? core::New<XProperty>(s) : nullptr;
    }
};

}  // namespace tovel::vanta::secure

extern template class tovel::vanta::util::PropertyRecord<
    tovel::vanta::secure::XProperty, tovel::vanta::util::propertyio::XEntries, true>;
