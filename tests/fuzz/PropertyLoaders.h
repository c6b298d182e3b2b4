#pragma once
// The body of the property-loader fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The first input byte picks the loader and the stream kind (one that knows
// its length, or one that hides it and delivers short reads); the rest is the
// record. Damaged records must end in the system's exceptions; a record that
// loads must write itself back and load again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureProperty.h"
#include "framework/serial/StreamUtilObjects.h"
#include "framework/serial/XProperty.h"
#include "tests/fuzz/RecordReaders.h"

namespace fuzz {

template <class Record>
void CheckRoundTrip(Record& loaded) {
    core::ByteArray once = loaded.ToByteArray();
    auto again = core::New<Record>();
    again->Load(once);
    core::ByteArray twice = again->ToByteArray();
    if (once.Length() != twice.Length())
        std::abort();
    for (int32_t i = 0; i < once.Length(); ++i)
        if (once[i] != twice[i])
            std::abort();
}

inline void RunPropertyLoader(java::io::InputStream& in, int op) {
    using tovel::vanta::secure::XInt;
    using tovel::vanta::secure::XProperty;
    using tovel::vanta::util::Property;
    using tovel::vanta::util::SecureInt;
    using tovel::vanta::util::SecureProperty;
    using SU = tovel::vanta::util::StreamUtilObjects;
    switch (op) {
        case 0: {
            // A record with defaults of every kind, as owners build them.
            auto child =
                core::New<Property>(nullptr, core::JArray<int32_t>(2), nullptr, nullptr, nullptr);
            auto p = core::New<Property>(core::JArray<core::Ref<Property>>{child},
                                         core::JArray<int32_t>(4), core::JArray<int64_t>(2),
                                         core::JArray<core::String>{core::String(u"d")},
                                         core::JArray<core::ByteArray>(1));
            p->Load(in);
            CheckRoundTrip(*p);
            break;
        }
        case 1: {
            auto p = core::New<Property>();
            p->Load(in);
            CheckRoundTrip(*p);
            break;
        }
        case 2: {
            auto p = core::New<Property>();
            p->Load_iOS_OLD(in);
            CheckRoundTrip(*p);
            break;
        }
        case 3: {
            auto p = core::New<SecureProperty>();
            p->Load(in);
            CheckRoundTrip(*p);
            break;
        }
        case 4: {
            auto p = core::New<XProperty>();
            p->Load_iOS_OLD(in);
            CheckRoundTrip(*p);
            break;
        }
        case 5:
            SU::ReadArray<core::JArray<core::JArray<core::JArray<int32_t>>>>(in, 4);
            SU::ReadArray<core::JArray<core::JArray<XInt>>>(in, 2);
            SU::ReadArray<SecureInt::Array1>(in, 8);
            break;
        case 6: {
            auto v = SU::ReadVersion(in);
            SU::ReadObject<core::JArray<core::String>>(in);
            SU::ReadArray<core::JArray<core::Ref<tovel::vanta::secure::XString>>>(in, 1);
            break;
        }
        default: {
            auto p = core::New<XProperty>();
            p->Load(in);
            CheckRoundTrip(*p);
            break;
        }
    }
}

inline void RunPropertyLoaders(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return;
    core::ByteArray record = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(record);
    if (data[0] & 0x80)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] & 0x0F));
    try {
        RunPropertyLoader(*in, (data[0] >> 4) & 0x07);
    } catch (const core::Exception&) {
        // Damaged records end in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
