#pragma once
// The byte layouts of the record store: one record file (or preference
// entry), the whole-store dump and the developer test-data file.
//
// Record file: the payload's checksum (CRC64, 8 bytes big-endian) and the
// payload, the whole buffer XORed with the repeating key. An empty file is an
// empty record without checksum. Dump: one flag byte (1 Huffman-compressed,
// 0 plain) and a body of {int32 record number, int32 length, bytes} items.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class RecordFile {
  public:
    RecordFile() = delete;

    // Records of a store are numbered 0 .. RECORD_MAX - 1; names with more
    // digits would be read back as other records.
    static constexpr int32_t RECORD_MAX = 1000;
    static constexpr int32_t STORE_MAX = 5;

    // The store number, then the record number with '0' to three digits
    // (store 0 record 5 is "0005"); no extension.
    static core::String Name(int32_t rsId, int32_t rcId);
    // Where the record's previous generation is kept: the name with ".prev"
    // (NumberOf reads it as the same record).
    static core::String PreviousName(int32_t rsId, int32_t rcId);
    // The record number a listed name stands for in store rsId (the name
    // without extension, as a decimal number, modulo 1000), or -1 when the
    // name is not one of that store's records.
    static int32_t NumberOf(const core::String& name, int32_t rsId);
    // The store and record of a canonical record name ("2017" is store 2
    // record 17), or nothing for any other name.
    static std::optional<std::pair<int32_t, int32_t>> Parse(const core::String& name);

    // The stored bytes of a payload, scrambled with key.
    static core::ByteArray Encode(const uint8_t* payload, size_t length,
                                  const core::ByteArray& key);
    // The payload of stored bytes; `stored` is unscrambled in place. An empty
    // array is returned as it is. A record shorter than its checksum, or one
    // whose checksum does not match, raises IllegalFileException.
    static core::ByteArray Decode(const core::ByteArray& stored, const core::ByteArray& key);

    struct Entry {
        int32_t rcId;
        core::ByteArray data;
    };
    // A dump of the entries in order.
    static core::ByteArray BuildDump(const std::vector<Entry>& entries, bool compress);
    // Every entry of a dump, checked whole before the caller writes any:
    // damaged data, a null block or a record number outside 0..999 raise
    // IllegalFileException.
    static std::vector<Entry> ParseDump(const core::ByteArray& dump);

    struct TestEntry {
        core::String name;
        core::ByteArray data;
    };
    // True when the bytes start with the test-data magic "TEST".
    static bool IsTestData(const core::ByteArray& file);
    // The entries of a test-data file (read whole first); broken files raise
    // the stream readers' errors.
    static std::vector<TestEntry> ParseTestData(const core::ByteArray& file);
};

}  // namespace tovel::vanta::util
