/*
 * Turns the launch text into an ordered list of key and value pairs, then answers typed lookups
 * from it. The constructor calls the scanner twice per pair, and the shared position carries the
 * progress from one call to the next. Every lookup is a linear search, and the numeric getters
 * parse the stored text anew on each call.
 */
#include "framework/app/Bundle.h"

#include <optional>

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/StringUtil.h"

namespace tovel::vanta::ui {

namespace {

bool IsSeparator(char16_t c) {
    return c == u' ' || c == u',' || c == u'=' || c == u'\u3000';
}

// The token from pos on, pos moved past the character that ended it; none
// when the text ends before a token begins.
std::optional<core::String> Scan(const core::String& text, int32_t& pos) {
    const int32_t n = text.Length();
    core::StringBuilder token;
    bool started = false, quoted = false;
    while (pos < n) {
        const char16_t c = text[pos++];
        if (!started) {
            if (IsSeparator(c))
                continue;
            started = true;
            if (c == u'"') {
                quoted = true;
                continue;
            }
        }
        if (quoted) {
            // c was read at pos - 1, so pos - 2 is the character before it; it exists because the
            // opening quote has already been consumed. A quote after a backslash stays in the
            // token.
            if (c == u'"' && text[pos - 2] != u'\\')
                break;
        } else if (IsSeparator(c)) {
            // The ending separator is consumed, and further ones are skipped before the next
            // token, so "a = 1" and "a=1" scan alike.
            break;
        }
        token.Append(c);
    }
    // Tests started, not the token's length: a quoted empty text "" is a real, empty token and can
    // be a value.
    if (!started)
        return std::nullopt;
    using tovel::vanta::util::StringUtil;
    core::String s =
        StringUtil::Replace(token.ToString(), core::String(u"\\\""), core::String(u"\""));
    return StringUtil::Replace(s, core::String(u"\\\\"), core::String(u"\\"));
}

[[noreturn]] void Fail() {
    throw core::Exception();
}

}  // namespace

Bundle::Bundle(const core::String& data) {
    if (data.IsNull())
        return;
    int32_t pos = 0;
    for (;;) {
        std::optional<core::String> key = Scan(data, pos);
        if (!key)
            return;
        std::optional<core::String> value = Scan(data, pos);
        if (!value)
            return;
        bool replaced = false;
        // Overwriting in place keeps the key's first position: "a=1 b=2 a=3" gives a the value 3,
        // and Keys still returns a, b.
        for (auto& entry : data_) {
            if (entry.first == *key) {
                entry.second = *value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            data_.emplace_back(*key, *value);
    }
}

// The pointer leads into data_, so it is for immediate use; null means a missing key, which keeps
// an empty value distinct from an absent one.
const core::String* Bundle::Find(const core::String& key) const {
    for (const auto& entry : data_) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

core::JArray<core::String> Bundle::Keys() const {
    core::JArray<core::String> keys(int32_t(data_.size()));
    for (size_t i = 0; i < data_.size(); ++i)
        keys[int32_t(i)] = data_[i].first;
    return keys;
}

core::String Bundle::GetString(const core::String& key) const {
    const core::String* v = Find(key);
    if (!v)
        Fail();
    return *v;
}

core::String Bundle::GetString(const core::String& key, const core::String& defaultValue) const {
    const core::String* v = Find(key);
    return v ? *v : defaultValue;
}

// The lookup sits inside the try, so a missing key and a malformed number end in the same
// exception without a message.
int32_t Bundle::GetInt(const core::String& key) const {
    try {
        return java::lang::JInteger::ParseInt(GetString(key));
    } catch (const core::Exception&) {
        Fail();
    }
}

int32_t Bundle::GetInt(const core::String& key, int32_t defaultValue) const {
    // Stays outside the try: inside it, a missing key would be caught and give defaultValue
    // instead of raising.
    const core::String text = GetString(key);
    try {
        return java::lang::JInteger::ParseInt(text);
    } catch (const core::Exception&) {
        return defaultValue;
    }
}

int64_t Bundle::GetLong(const core::String& key) const {
    try {
        return java::lang::JLong::ParseLong(GetString(key));
    } catch (const core::Exception&) {
        Fail();
    }
}

int64_t Bundle::GetLong(const core::String& key, int64_t defaultValue) const {
    const core::String text = GetString(key);
    try {
        return java::lang::JLong::ParseLong(text);
    } catch (const core::Exception&) {
        return defaultValue;
    }
}

float Bundle::GetFloat(const core::String& key) const {
    try {
        return java::lang::JFloat::ParseFloat(GetString(key));
    } catch (const core::Exception&) {
        Fail();
    }
}

float Bundle::GetFloat(const core::String& key, float defaultValue) const {
    const core::String text = GetString(key);
    try {
        return java::lang::JFloat::ParseFloat(text);
    } catch (const core::Exception&) {
        return defaultValue;
    }
}

}  // namespace tovel::vanta::ui
