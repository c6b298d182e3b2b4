#pragma once
// The property record over the scrambled holders: ints, longs and texts in
// SecureInt, SecureLong and SecureString holders, blobs plain. It writes and
// reads exactly Property's bytes, with the plain values.
//
// Records never share holders: the holder-array setters and the copy
// constructor put the values into new holders, so a store through one record
// never shows in another. Loading stores into the holders already in place.

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureNumber.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::util {

namespace propertyio {
struct SecureEntries;
}

// Writing fails with NullReferenceException on a null child, holder or text
// holder when it is reached; loading, on a null number slot. Loaded texts go
// into new holders. There is no older reader.
class SecureProperty : public PropertyRecord<SecureProperty, propertyio::SecureEntries, false> {
  public:
    core::JArray<core::Ref<SecureProperty>> pros;
    core::JArray<core::Ref<SecureInt>> ints;
    core::JArray<core::Ref<SecureLong>> lngs;
    core::JArray<core::Ref<SecureString>> strs;

    SecureProperty() = default;
    // The form every owner uses: holders made from plain default arrays.
    SecureProperty(const core::JArray<core::Ref<SecureProperty>>& pros,
                   const core::JArray<int32_t>& ints, const core::JArray<int64_t>& lngs,
                   const core::JArray<core::String>& strs,
                   const core::JArray<core::ByteArray>& bins);
    SecureProperty(const core::JArray<core::Ref<SecureProperty>>& pros,
                   const core::JArray<core::Ref<SecureInt>>& ints,
                   const core::JArray<core::Ref<SecureLong>>& lngs,
                   const core::JArray<core::Ref<SecureString>>& strs,
                   const core::JArray<core::ByteArray>& bins);
    // A copy with holders of its own; null gives an empty record.
    explicit SecureProperty(const SecureProperty* property);
    explicit SecureProperty(const core::Ref<SecureProperty>& property)
        : SecureProperty(property.get()) {}

    // Each sets one field to a new array of the argument's length (null for
    // null); holders are new, null holders and null texts stay null.
    void SetData(const core::JArray<int32_t>& data);
    void SetData(const core::JArray<int64_t>& data);
    void SetData(const core::JArray<core::String>& data);
    void SetData(const core::JArray<core::Ref<SecureInt>>& data);
    void SetData(const core::JArray<core::Ref<SecureLong>>& data);
    void SetData(const core::JArray<core::Ref<SecureString>>& data);
    void SetData(const core::JArray<core::ByteArray>& data);
    // Copies of the children; a null child becomes an empty record.
    void SetData(const core::JArray<core::Ref<SecureProperty>>& data);

    // A plain copy whose blobs are this record's own arrays, shared; a null
    // holder fails with NullReferenceException.
    core::Ref<Property> Get() const;
    core::Ref<Property> ToProperty() override { return Get(); }
};

}  // namespace tovel::vanta::util

extern template class tovel::vanta::util::PropertyRecord<
    tovel::vanta::util::SecureProperty, tovel::vanta::util::propertyio::SecureEntries, false>;
