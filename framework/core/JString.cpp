/*
 * Turns byte arrays, character arrays and plain values into strings. The byte overloads check for
 * null or a bad range before touching the data, then go to one of three decoders: UTF-8, the named
 * converter, or the Shift_JIS path. That path reads a lookup table that is built from packed rows
 * on first use and shared read-only afterwards. The number overloads hand over to the JNumber
 * classes.
 */
#include "framework/core/JString.h"

#include <string_view>

#include "framework/core/Cp932Table.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/TextCodec.h"

namespace java::lang {

using core::ByteArray;
using core::String;

namespace {

// 31 + 11 = 42 lead bytes, so the pair table has 42 blocks of 256 trails.
constexpr int kLeadCount = (0x9F - 0x81 + 1) + (0xEA - 0xE0 + 1);

// The position of a lead byte among the lead bytes, or -1.
int LeadIndex(uint32_t b) {
    if (b >= 0x81 && b <= 0x9F)
        return int(b - 0x81);
    // The second range continues where the first stops: 0x9F gives 30 and 0xE0 gives 31.
    if (b >= 0xE0 && b <= 0xEA)
        return int(b - 0xE0) + (0x9F - 0x81 + 1);
    return -1;
}

// The rows unpacked into direct lookups. Decoding scans no rows, but gives
// exactly what the row scan gives: every code outside the rows reads 0.
struct Cp932Lookup {
    // The zero initialisers matter: codes that no row covers are never written below.
    uint16_t single[256] = {};
    uint16_t pair[kLeadCount * 256] = {};

    Cp932Lookup() {
        const uint16_t* r = detail::kCp932Rows;
        const uint16_t* end = r + detail::kCp932RowsLength;
        // A row is its first code, its last code, then one value for each code between them, both
        // ends included; a row of 3 codes takes 5 units.
        while (r < end) {
            uint32_t first = r[0], last = r[1];
            for (uint32_t code = first; code <= last; ++code) {
                uint16_t value = r[2 + (code - first)];
                if (code < 0x100) {
                    single[code] = value;
                } else if (int lead = LeadIndex(code >> 8); lead >= 0) {
                    pair[lead * 256 + (code & 0xFF)] = value;
                }
            }
            r += 2 + (last - first + 1);
        }
    }
};

const Cp932Lookup& Lookup() {
    // Initialisation of a local static is thread-safe, so concurrent first callers share one
    // finished table.
    static const Cp932Lookup table;
    return table;
}

const ByteArray& NonNull(const ByteArray& bytes) {
    if (bytes.IsNull())
        throw core::ArgumentNullException(u"bytes");
    return bytes;
}

void CheckRange(const ByteArray& bytes, int32_t off, int32_t len) {
    NonNull(bytes);
    // Comparing with size - len avoids the overflow that off + len could reach; both are known to
    // be non-negative by then.
    if (off < 0 || len < 0 || off > bytes.size() - len)
        throw core::ArgumentOutOfRangeException(u"offset");
}

bool HasBom(const ByteArray& bytes) {
    const uint8_t* p = bytes.data();
    return bytes.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
}

// Does no checking: the caller must have validated off and len.
String Utf8(const ByteArray& bytes, int32_t off, int32_t len) {
    return String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()) + off, size_t(len)));
}

}  // namespace

String JString::New() {
    return String::Empty();
}

String JString::New(const ByteArray& bytes) {
    int32_t skip = HasBom(NonNull(bytes)) ? 3 : 0;
    return Utf8(bytes, skip, bytes.size() - skip);
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len) {
    CheckRange(bytes, off, len);
    return Utf8(bytes, off, len);
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len, const String& enc) {
    CheckRange(bytes, off, len);
    if (TextCodec::IsName(enc, u"Shift_JIS"))
        return GetSJIS(bytes, off, len);
    return TextCodec::Decode(enc, bytes.data() + off, len);
}

String JString::New(const ByteArray& bytes, const String& enc) {
    NonNull(bytes);
    if (TextCodec::IsName(enc, u"Shift_JIS"))
        return GetSJIS(bytes, 0, bytes.size());
    // Comes after the Shift_JIS branch, so there EF BB BF is decoded as three single-byte codes,
    // 0xEF being above the last lead byte.
    int32_t skip = HasBom(bytes) ? 3 : 0;
    return TextCodec::Decode(enc, bytes.data() + skip, bytes.size() - skip);
}

String JString::New(const String& value) {
    if (value.IsNull())
        throw core::ArgumentNullException(u"value");
    return value;
}

// Two passes: the first counts the codes to size the string, the second fills it. Both must step
// alike, or the writes would not match count.
String JString::GetSJIS(const ByteArray& sjis_bytes, int32_t offset, int32_t length) {
    CheckRange(sjis_bytes, offset, length);
    const uint8_t* p = sjis_bytes.data() + offset;
    int32_t count = 0, i = 0;
    while (i < length) {
        i += LeadIndex(p[i]) >= 0 ? 2 : 1;
        ++count;
    }
    // A lead byte whose trail lies past the range.
    if (i > length)
        throw core::IndexOutOfRangeException();
    const Cp932Lookup& t = Lookup();
    char16_t* out;
    String s = String::Allocate(count, out);
    // A trail is taken whatever its value: E0 40 reads pair[31 * 256 + 64], element 8000.
    for (i = 0; i < length; ++i) {
        int lead = LeadIndex(p[i]);
        *out++ = lead < 0 ? t.single[p[i]] : t.pair[lead * 256 + p[++i]];
    }
    return s;
}

uint16_t JString::GetUnicode(uint16_t sjis) {
    const Cp932Lookup& t = Lookup();
    if (sjis < 0x100)
        return t.single[sjis];
    int lead = LeadIndex(sjis >> 8);
    // Codes from 0x100 whose high byte is no lead give 0, as 0x8040 does.
    return lead < 0 ? 0 : t.pair[lead * 256 + (sjis & 0xFF)];
}

String JString::ValueOf(bool b) {
    return b ? String(u"True") : String(u"False");
}

String JString::ValueOf(char16_t c) {
    return String(1, c);
}

String JString::ValueOf(const core::JArray<char16_t>& data) {
    if (data.IsNull())
        return String::Empty();
    return String(std::u16string_view(data.data(), size_t(data.size())));
}

String JString::ValueOf(const core::JArray<char16_t>& data, int32_t offset, int32_t count) {
    // Unlike the whole-array overload, null is an error here.
    if (data.IsNull())
        core::ThrowNullReference();
    if (offset < 0 || count < 0 || offset > data.size() - count)
        throw core::ArgumentOutOfRangeException(u"offset");
    return String(std::u16string_view(data.data() + offset, size_t(count)));
}

String JString::ValueOf(int32_t i) {
    return JInteger::ToString(i);
}
String JString::ValueOf(int64_t l) {
    return JLong::ToString(l);
}
String JString::ValueOf(float f) {
    return JFloat::ToString(f);
}
String JString::ValueOf(double d) {
    return JDouble::ToString(d);
}

String JString::ValueOf(const core::Object* obj) {
    return obj ? obj->ToString() : String(u"null");
}

}  // namespace java::lang
