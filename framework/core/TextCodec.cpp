/*
 * Converts between bytes and UTF-16 text for an encoding given by name. Decode and Encode first
 * compare the name with UTF-8, which takes the program's own code; any other name goes through
 * Open, which checks it and returns an ICU converter that closes itself. The ICU route runs the
 * conversion twice, once to measure and once to fill a result of exactly that size. Nothing is
 * cached, so each call on that route opens its own converter.
 */
#include "framework/core/TextCodec.h"

#include <unicode/ucnv.h>

#include <memory>
#include <string>

#include "framework/core/Exception.h"
#include "framework/core/Utf8.h"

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
    // ICU's plain UTF-16 would write a byte-order mark when encoding, so the little-endian form is
    // named outright.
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
    // Opened before the length test so that an unknown name raises even for empty input.
    Converter cnv = Open(enc);
    if (len == 0)
        return String::Empty();
    const char* src = reinterpret_cast<const char*>(p);
    UErrorCode err = U_ZERO_ERROR;
    // With no buffer ICU only returns the length and reports an overflow, which is the expected
    // result here. Any other failure, such as a character cut off at the end of the bytes, raises
    // the same exception as an unknown name.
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
    // ICU calls do nothing while err holds a failure, so the overflow must be cleared before the
    // second pass.
    err = U_ZERO_ERROR;
    ucnv_fromUChars(cnv.get(), reinterpret_cast<char*>(out.data()), n, str.data(), str.size(),
                    &err);
    if (U_FAILURE(err))
        ThrowUnknown(enc);
    return out;
}

core::ByteArray TextCodec::EncodeUtf8(std::u16string_view units) {
    const int64_t total = core::Utf8::EncodedLength(units.data(), int32_t(units.size()));
    // A unit can take 3 bytes, so the 64-bit total is tested before it is narrowed.
    if (total > int64_t(INT32_MAX))
        throw core::OutOfMemoryException();
    auto bytes = core::ByteArray(int32_t(total));
    core::Utf8::Encode(units.data(), int32_t(units.size()), bytes.data());
    return bytes;
}

}  // namespace java::lang
