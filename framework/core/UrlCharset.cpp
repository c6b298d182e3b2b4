/*
 * Converts between UTF-16 text and the bytes of one named character set, chosen when the object is
 * built. A null conv_ stands for UTF-8: Encode and Decode both test it first and then work without
 * ICU. Otherwise conv_ owns an ICU converter that stays open for the life of the object.
 */
#include "framework/core/UrlCharset.h"

#include <unicode/ucnv.h>

#include "framework/core/Exception.h"

namespace java::net::detail {

using core::String;

struct UrlCharset::Converter {
    UConverter* cnv = nullptr;
    ~Converter() {
        if (cnv)
            ucnv_close(cnv);
    }
};

namespace {

// Folds ASCII letters only, so the result does not depend on a locale; "UTF-8" and "Utf8" both
// match.
bool IsUtf8Name(const String& name) {
    std::string n = name.ToUtf8();
    for (char& c : n)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return n == "utf-8" || n == "utf8";
}

// Needs one or two units. Two are taken as a surrogate pair without a check: D83D DE00 gives
// 0x10000 + 0xF400 + 0x200 = U+1F600, written F0 9F 98 80.
void AppendUtf8(std::u16string_view units, std::string& out) {
    char32_t cp = units[0];
    if (units.size() == 2) {
        cp = 0x10000 + ((char32_t(units[0]) - 0xD800) << 10) + (char32_t(units[1]) - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

UrlCharset::UrlCharset(const String& name) {
    if (name.IsNull())
        throw core::ArgumentNullException(String(u"enc"));
    if (IsUtf8Name(name))
        return;
    std::string n = name.ToUtf8();
    UErrorCode status = U_ZERO_ERROR;
    conv_ = std::make_unique<Converter>();
    // An empty name leaves cnv null and so takes the same throw as an unknown one.
    conv_->cnv = n.empty() ? nullptr : ucnv_open(n.c_str(), &status);
    if (!conv_->cnv || U_FAILURE(status)) {
        throw core::ArgumentException(
            String::Concat({u"'", name.view(), u"' is not a supported encoding name."}));
    }
}

// Defined here because unique_ptr needs the complete Converter to delete it.
UrlCharset::~UrlCharset() = default;

void UrlCharset::Encode(std::u16string_view units, std::string& out) {
    if (!conv_) {
        AppendUtf8(units, out);
        return;
    }
    char buf[32];
    UErrorCode status = U_ZERO_ERROR;
    int32_t n =
        ucnv_fromUChars(conv_->cnv, buf, sizeof buf, units.data(), int32_t(units.size()), &status);
    if (U_SUCCESS(status))
        out.append(buf, size_t(n));
}

String UrlCharset::Decode(std::string_view bytes) {
    if (!conv_)
        return String::FromUtf8(bytes);
    std::u16string units(bytes.size() * 2 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(conv_->cnv, units.data(), int32_t(units.size()), bytes.data(),
                              int32_t(bytes.size()), &status);
    // On overflow ICU returns the length it would need, so n must not be used after a failure; the
    // result is then empty.
    if (U_FAILURE(status))
        n = 0;
    return String(std::u16string_view(units.data(), size_t(n)));
}

}  // namespace java::net::detail
