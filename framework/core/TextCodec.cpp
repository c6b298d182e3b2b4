#include "framework/core/TextCodec.h"

#include <unicode/ucnv.h>

#include <memory>
#include <string>

#include "framework/core/Exception.h"

namespace java::lang {

using core::String;

namespace {

char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

[[noreturn]] void ThrowUnknown(const String& enc) {
    throw core::ArgumentException(u"'" + enc + u"' is not a supported encoding name.");
}

Converter Open(const String& enc) {
    if (enc.IsNull())
        core::ThrowNullReference();
    // ICU opens its default converter for "" and would stop at an embedded NUL.
    if (enc.size() == 0 || enc.size() > 64)
        ThrowUnknown(enc);
    for (char16_t c : enc)
        if (c <= u' ' || c > u'~')
            ThrowUnknown(enc);
    std::string name = TextCodec::IsName(enc, u"UTF-16") ? "UTF-16LE" : enc.ToUtf8();
    UErrorCode err = U_ZERO_ERROR;
    Converter cnv(ucnv_open(name.c_str(), &err));
    if (U_FAILURE(err) || !cnv)
        ThrowUnknown(enc);
    return cnv;
}

}  // namespace

bool TextCodec::IsName(const String& enc, std::u16string_view name) {
    if (enc.IsNull())
        core::ThrowNullReference();
    if (size_t(enc.size()) != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (FoldAscii(enc[int32_t(i)]) != FoldAscii(name[i]))
            return false;
    return true;
}

String TextCodec::Decode(const String& enc, const uint8_t* p, int32_t len) {
    if (IsName(enc, u"UTF-8")) {
        return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(p), size_t(len)));
    }
    Converter cnv = Open(enc);
    if (len == 0)
        return String::Empty();
    const char* src = reinterpret_cast<const char*>(p);
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(cnv.get(), nullptr, 0, src, len, &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err))
        ThrowUnknown(enc);
    ucnv_reset(cnv.get());
    char16_t* out;
    String s = String::Allocate(n, out);
    err = U_ZERO_ERROR;
    ucnv_toUChars(cnv.get(), out, n, src, len, &err);
    if (U_FAILURE(err))
        ThrowUnknown(enc);
    return s;
}

core::ByteArray TextCodec::Encode(const String& enc, const String& str) {
    if (IsName(enc, u"UTF-8"))
        return EncodeUtf8(str.view());
    Converter cnv = Open(enc);
    if (str.size() == 0)
        return core::ByteArray(0);
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = ucnv_fromUChars(cnv.get(), nullptr, 0, str.data(), str.size(), &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err))
        ThrowUnknown(enc);
    ucnv_reset(cnv.get());
    core::ByteArray out(n);
    err = U_ZERO_ERROR;
    ucnv_fromUChars(cnv.get(), reinterpret_cast<char*>(out.data()), n, str.data(), str.size(),
                    &err);
    if (U_FAILURE(err))
        ThrowUnknown(enc);
    return out;
}

core::ByteArray TextCodec::EncodeUtf8(std::u16string_view units) {
    const char16_t* s = units.data();
    const size_t n = units.size();
    auto paired = [&](size_t i) {
        return s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 &&
               s[i + 1] <= 0xDFFF;
    };
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        char16_t c = s[i];
        if (c < 0x80) {
            total += 1;
        } else if (c < 0x800) {
            total += 2;
        } else if (paired(i)) {
            total += 4;
            ++i;
        } else {
            total += 3;  // lone surrogates become U+FFFD, also three bytes
        }
    }
    if (total > size_t(INT32_MAX))
        throw core::OutOfMemoryException();
    auto bytes = core::ByteArray(int32_t(total));
    uint8_t* o = bytes.data();
    for (size_t i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (c < 0x80) {
            *o++ = uint8_t(c);
            continue;
        }
        if (paired(i)) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x800) {
            *o++ = uint8_t(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *o++ = uint8_t(0xE0 | (c >> 12));
            *o++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        } else {
            *o++ = uint8_t(0xF0 | (c >> 18));
            *o++ = uint8_t(0x80 | ((c >> 12) & 0x3F));
            *o++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        }
        *o++ = uint8_t(0x80 | (c & 0x3F));
    }
    return bytes;
}

}  // namespace java::lang
