/*
 * Walks an array of text cells with one cursor, pos_, and turns them into strings, numbers and
 * arrays. Every getter reaches its cells through Next, the one place that advances the cursor, so
 * values must be read in the order they stand in the line. Array getters take their length from
 * NextCount before allocating, and two-level arrays run Numbers once per row. A read that throws
 * does not put the cursor back, so cells already taken stay consumed.
 */
#include "game/data/StringArrayStream.h"

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/StringUtil.h"
#include "game/util/Lib.h"

namespace game::data {

using core::JArray;
using core::String;
using java::lang::JInteger;

namespace {

// Nothing calls these two.
const String& Tab() {
    static const String tab(u"\t");
    return tab;
}

JArray<String> Cells(const String& str, const String& split) {
    return tovel::vanta::util::StringUtil::Split(str, split, false, false, false);
}

int32_t Int(const String& s) {
    return JInteger::ParseInt(s.Trim());
}

}  // namespace

StringArrayStream::StringArrayStream(const String& str) : StringArrayStream(str, Tab()) {}

StringArrayStream::StringArrayStream(const String& str, const String& split) {
    Init(str, split);
}

// Starts over with a new line, dropping the old cells and position. A null separator falls back to
// the tab.
void StringArrayStream::Init(const String& str, const String& split) {
    cells_ = Cells(str, split.IsNull() ? Tab() : split);
    pos_ = 0;
}

// Leaves no cells, so IsRead turns false and a further read throws until Init is called.
void StringArrayStream::Close() {
    cells_ = JArray<String>();
    pos_ = 0;
}

// Returns a reference into cells_, to be copied or parsed before Init or Close replaces them. On a
// throw pos_ does not move.
const String& StringArrayStream::Next() {
    if (pos_ >= Count()) {
        core::StringBuilder sb;
        sb.Append(u"cell ").Append(pos_).Append(u" of ").Append(Count());
        throw core::IndexOutOfRangeException(sb.ToString());
    }
    return cells_[pos_++];
}

int32_t StringArrayStream::NextCount(int32_t cellsPerItem) {
    const int32_t n = Int(Next());
    if (n < 0)
        return -1;
    // The product is taken in 64 bits so a huge count cannot overflow past the check. A count of 5
    // with 3 cells left throws, with the count cell itself already consumed.
    if (int64_t(n) * cellsPerItem > int64_t(Count() - pos_)) {
        core::StringBuilder sb;
        sb.Append(u"count ")
            .Append(n)
            .Append(u" beyond the ")
            .Append(Count() - pos_)
            .Append(u" cells left");
        throw core::IndexOutOfRangeException(sb.ToString());
    }
    return n;
}

String StringArrayStream::GetString() {
    return Next();
}

int32_t StringArrayStream::GetInt() {
    return Int(Next());
}

// Parsed as a full int and then narrowed, so a cell of 200 comes back as -56 instead of being
// refused.
int8_t StringArrayStream::GetByte() {
    return int8_t(GetInt());
}

int16_t StringArrayStream::GetShort() {
    return java::lang::JShort::ParseShort(Next().Trim());
}

// A count of 0 gives an empty array, which callers can tell from the null one a negative count
// gives.
JArray<String> StringArrayStream::GetStringArray() {
    const int32_t n = NextCount(1);
    if (n < 0)
        return JArray<String>();
    JArray<String> out(n);
    for (int32_t i = 0; i < n; ++i)
        out[i] = Next();
    return out;
}

template <class T, class Parse>
JArray<T> StringArrayStream::Numbers(Parse parse) {
    const int32_t n = NextCount(1);
    if (n < 0)
        return JArray<T>();
    JArray<T> out(n);
    for (int32_t i = 0; i < n; ++i)
        out[i] = parse(Next());
    return out;
}

// Reads a row count, then each row with a count of its own. The cells 2, 2, 5, 6, 1, 7 become the
// rows {5, 6} and {7}; a row with a negative count is null in its place.
template <class T, class Parse>
JArray<JArray<T>> StringArrayStream::Rows(Parse parse) {
    // Each row takes at least its own length cell.
    const int32_t n = NextCount(1);
    if (n < 0)
        return JArray<JArray<T>>();
    JArray<JArray<T>> out(n);
    for (int32_t i = 0; i < n; ++i)
        out[i] = Numbers<T>(parse);
    return out;
}

JArray<int8_t> StringArrayStream::GetByteArray() {
    return Numbers<int8_t>([](const String& s) { return int8_t(Int(s)); });
}
JArray<int32_t> StringArrayStream::GetIntArray() {
    return Numbers<int32_t>(&Int);
}
JArray<int16_t> StringArrayStream::GetShortArray() {
    return Numbers<int16_t>(
        [](const String& s) { return java::lang::JShort::ParseShort(s.Trim()); });
}
JArray<JArray<int8_t>> StringArrayStream::GetByteDoubleArray() {
    return Rows<int8_t>([](const String& s) { return int8_t(Int(s)); });
}
JArray<JArray<int32_t>> StringArrayStream::GetDoubleArray() {
    return Rows<int32_t>(&Int);
}
JArray<JArray<int16_t>> StringArrayStream::GetShortDoubleArray() {
    return Rows<int16_t>([](const String& s) { return java::lang::JShort::ParseShort(s.Trim()); });
}

core::Ref<StringArrayStream> StringArrayStream::GetStringArrayStream() {
    return GetStringArrayStream(Tab());
}

// One cell of this stream becomes a whole stream, split by its own separator and with its own
// cursor. This one moves on by a single cell.
core::Ref<StringArrayStream> StringArrayStream::GetStringArrayStream(const String& split) {
    return core::New<StringArrayStream>(Next(), split);
}

// Lists the cells from the first, whatever has been read, and leaves the cursor alone.
void StringArrayStream::Show() const {
    if (!tovel::common::cfg::Config::DEBUG)
        return;
    using Lib = util::install::Lib;
    Lib::LogPrint(core::StringBuilder().Append(u"size=").Append(Count()).Append(u":").ToString());
    for (int32_t i = 0; i < Count(); ++i)
        Lib::LogPrint(core::StringBuilder()
                          .Append(i)
                          .Append(u" [ ")
                          .Append(cells_[i])
                          .Append(u" ]")
                          .ToString());
    Lib::LogPrint();
}

}  // namespace game::data
