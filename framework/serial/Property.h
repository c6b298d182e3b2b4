#pragma once
// The typed record that holds the game's persistent state: five arrays of
// nested records, ints, longs, texts and byte blobs. The owner fixes the
// shape by building the record from default arrays; loading overwrites the
// stored entries and never changes a length, so newer builds read older
// records and the other way round.
//
// Binary form (big-endian): int32 5, then for each type 0..4 the type, the
// entry count and the entries; nested records, texts (UTF-8) and blobs are
// byte blocks, a null blob the length -1. SecureProperty and XProperty share
// it byte for byte.

#include <array>
#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class Property;

class PropertyBase : public core::Object {
  public:
    static constexpr int32_t TYPE_PRO = 0;
    static constexpr int32_t TYPE_INT = 1;
    static constexpr int32_t TYPE_LNG = 2;
    static constexpr int32_t TYPE_STR = 3;
    static constexpr int32_t TYPE_BIN = 4;
    static constexpr int32_t TYPE_END = 5;

    // Deeper nesting than any record has is refused as damaged data, so that
    // hostile bytes cannot exhaust the stack.
    static constexpr int32_t kMaxDepth = 64;

    core::JArray<core::ByteArray> bins;

    static int32_t GetTypeNum() noexcept { return TYPE_END; }
    // "pro", "int", "lng", "str", "bin"; null for any other number.
    static core::String GetTypeTag(int32_t type);

    virtual core::ByteArray ToByteArray() = 0;
    // A copy as a plain Property.
    virtual core::Ref<Property> ToProperty() = 0;

    // Every blob becomes a new empty array; the count stays.
    void DisposeBin();
    // How many entries of a type the last Load found stored (a record of an
    // older build holds fewer than the arrays); 0 before any Load.
    int32_t StoredCount(int32_t type) const {
        return type >= 0 && type < TYPE_END ? storedCounts_[size_t(type)] : 0;
    }

  protected:
    std::array<int32_t, TYPE_END> storedCounts_{};
    // Writes bins as byte blocks (null as -1).
    void WriteBins(java::io::OutputStream& os) const;
    // Reads a blob section into bins (made with the stored count when null).
    void ReadBins(java::io::InputStream& stream, int32_t size);
    // A copy of every blob in a new array of its own length; null stays null.
    static core::JArray<core::ByteArray> CopyBins(const core::JArray<core::ByteArray>& data);
};

namespace propertyio {
struct PlainEntries;
}

// The writer and reader every record kind shares. Self is the kind, with the
// public arrays pros, ints, lngs and strs; Entries says how the kind turns an
// entry into the plain value written and how a read value goes into a slot.
// kOldReader adds the older build's reader.
template <class Self, class Entries, bool kOldReader>
class PropertyRecord : public PropertyBase {
  public:
    core::ByteArray ToByteArray() override;
    void ToByteArray(java::io::OutputStream& os);
    // The length of that type's array; 0 when null or for another type.
    int32_t Size(int32_t type) const;
    // The entries of one type, no header.
    void Write(java::io::OutputStream& os, int32_t type);

    // Lays the stored form over this record. A stream that ends inside a
    // section raises EOFException; entries read before stay in the record.
    void Load(const core::ByteArray& data);
    void Load(java::io::InputStream& stream);
    void Read(java::io::InputStream& stream, int32_t type, int32_t size);
    // The reader for records of an older build: stops quietly before a
    // section header when the stream has no byte left.
    void Load_iOS_OLD(const core::ByteArray& data) requires kOldReader;
    void Load_iOS_OLD(java::io::InputStream& stream) requires kOldReader;
    void Read_iOS_OLD(java::io::InputStream& stream, int32_t type,
                      int32_t size) requires kOldReader;

  private:
    void LoadBytes(const core::ByteArray& data, bool old);
    void LoadAt(java::io::InputStream& stream, int32_t depth, bool old);
    void ReadAt(java::io::InputStream& stream, int32_t type, int32_t size, int32_t depth);
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// Writing fails on a null text with ArgumentException and on a null nested
// record with NullReferenceException; ToByteArray () returns nothing then.
class Property : public PropertyRecord<Property, propertyio::PlainEntries, true> {
  public:
    core::JArray<core::Ref<Property>> pros;
    core::JArray<int32_t> ints;
    core::JArray<int64_t> lngs;
    core::JArray<core::String> strs;

    // All five arrays null.
    Property() = default;
    // Copies of the given arrays (blobs and nested records deep-copied).
    Property(const core::JArray<core::Ref<Property>>& pros, const core::JArray<int32_t>& ints,
             const core::JArray<int64_t>& lngs, const core::JArray<core::String>& strs,
             const core::JArray<core::ByteArray>& bins);
    // A deep copy; null gives an empty record.
    explicit Property(const Property* property);
    explicit Property(const core::Ref<Property>& property) : Property(property.get()) {}

    void SetData(const core::JArray<int32_t>& data);
    void SetData(const core::JArray<int64_t>& data);
    void SetData(const core::JArray<core::String>& data);
    void SetData(const core::JArray<core::ByteArray>& data);
    // Deep copies; a null element becomes an empty record.
    void SetData(const core::JArray<core::Ref<Property>>& data);

    core::Ref<Property> ToProperty() override;
};

}  // namespace tovel::vanta::util

extern template class tovel::vanta::util::PropertyRecord<
    tovel::vanta::util::Property, tovel::vanta::util::propertyio::PlainEntries, true>;
