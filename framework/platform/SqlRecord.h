#pragma once
// A row of the plug-in's SQL store: columns in their order, each holding an
// int, a text, a byte block or nothing, and the packed byte form the phone
// side takes and answers with.
//
// Packed entry (big-endian): the column name as a text, one kind byte (0
// int, 1 text, 2 byte block, 3 null) and the value (an int32; a text as an
// int32 byte count and the UTF-8 bytes; a block as an int32 length and the
// bytes); a count of -1 stands for a null text or block.

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::native {

using RecordValue = std::variant<std::monostate, int32_t, core::String, core::ByteArray>;

class SqlRecord {
  public:
    using Entry = std::pair<core::String, RecordValue>;

    // A column set again keeps its place and takes the new value.
    void Set(const core::String& name, RecordValue value);
    // Null when the column is not there.
    const RecordValue* Get(const core::String& name) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    static constexpr uint8_t KIND_INT = 0, KIND_TEXT = 1, KIND_BLOCK = 2, KIND_NULL = 3;

    // The packed entries, no count and no overall length; empty for no columns.
    core::ByteArray Pack() const;
    // The rows of a select reply (each an int32 length and a packed record);
    // nullopt for no reply. Every length is bounded by the bytes left: a row
    // or value that runs past its end is an EndOfStreamException. An entry
    // of a kind above 3 sets nothing, and the next bytes are read as the
    // next column's name.
    static std::optional<std::vector<SqlRecord>> ReadSelectReply(const core::ByteArray& reply);

  private:
    std::vector<Entry> entries_;
};

}  // namespace tovel::vanta::native
