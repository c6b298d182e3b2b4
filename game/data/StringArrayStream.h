#pragma once
// A reader of one line of cells: the install list's lines and the atlas
// hints. Cells come back untrimmed; numbers are trimmed before parsing. A
// count comes before every array, and a negative one means null.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace game::data {

class StringArrayStream : public core::Object {
  public:
    // Cells that are already split (the boot's own split of a line).
    explicit StringArrayStream(core::JArray<core::String> cells) : cells_(std::move(cells)) {}
    // A line split here: the boot splits its lines itself.
    // Nothing calls these four.
    explicit StringArrayStream(const core::String& str);
    StringArrayStream(const core::String& str, const core::String& split);
    void Init(const core::String& str, const core::String& split);
    void Close();

    bool IsRead() const { return pos_ < Count(); }
    int32_t Position() const { return pos_; }

    // Each raises IndexOutOfRangeException past the last cell, and the
    // number parser's FormatException for a cell that is not a number.
    int32_t GetInt();
    int8_t GetByte();
    core::JArray<core::String> GetStringArray();
    // Nothing calls these ten.
    core::String GetString();
    int16_t GetShort();
    core::JArray<int32_t> GetIntArray();
    core::JArray<int8_t> GetByteArray();
    core::JArray<int16_t> GetShortArray();
    core::JArray<core::JArray<int8_t>> GetByteDoubleArray();
    core::JArray<core::JArray<int32_t>> GetDoubleArray();
    core::JArray<core::JArray<int16_t>> GetShortDoubleArray();
    core::Ref<StringArrayStream> GetStringArrayStream();
    core::Ref<StringArrayStream> GetStringArrayStream(const core::String& split);

    // The cells, logged (debug builds only).
    // Nothing calls it.
    void Show() const;

  private:
    int32_t Count() const { return cells_.IsNull() ? 0 : cells_.Length(); }
    const core::String& Next();
    // A count read from the next cell, checked against the cells left so that
    // a hostile count allocates nothing; -1 for null.
    int32_t NextCount(int32_t cellsPerItem);
    // The number arrays' readers, whose getters nothing calls.
    // Nothing calls these two.
    template <class T, class Parse>
    core::JArray<T> Numbers(Parse parse);
    template <class T, class Parse>
    core::JArray<core::JArray<T>> Rows(Parse parse);

    core::JArray<core::String> cells_;
    int32_t pos_ = 0;
};

}  // namespace game::data
