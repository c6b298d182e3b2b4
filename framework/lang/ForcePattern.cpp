/*
 * Compiles regular expressions with PCRE2's 16-bit library and runs them over UTF-16 strings.
 * Compile hands a finished program to a ForcePattern object, which frees it when its last shared
 * owner lets go. IsMatch and ReplaceAll leave that program unchanged and share one match context,
 * which carries the limits on matching work, recursion depth and heap.
 */
#include "framework/lang/ForcePattern.h"

// Must come before the include: pcre2.h reads it to decide which width the unsuffixed names stand
// for.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <vector>

namespace tovel::vanta::util::lang {

namespace {

// A string without a buffer yields a pointer to a static zero unit, so that PCRE2 is not handed a
// null pointer. The length travels separately, as the second argument of the pair.
PCRE2_SPTR16 Units(const core::String& s) {
    static const char16_t empty = 0;
    return reinterpret_cast<PCRE2_SPTR16>(s.data() ? s.data() : &empty);
}

struct MatchContext {
    pcre2_match_context_16* ctx = pcre2_match_context_create_16(nullptr);
    MatchContext() {
        pcre2_set_match_limit_16(ctx, ForcePattern::MATCH_LIMIT);
        pcre2_set_depth_limit_16(ctx, ForcePattern::DEPTH_LIMIT);
        pcre2_set_heap_limit_16(ctx, 20000);  // KiB
    }
    ~MatchContext() { pcre2_match_context_free_16(ctx); }
};

// Built on first use and kept for the life of the process, so the limits are set only once.
pcre2_match_context_16* Context() {
    static MatchContext context;
    return context.ctx;
}

}  // namespace

std::shared_ptr<const ForcePattern> ForcePattern::Compile(const core::String& pattern,
                                                          core::String& error) {
    int code = 0;
    PCRE2_SIZE offset = 0;
    // PCRE2_MATCH_INVALID_UTF lets a subject holding a lone surrogate be searched instead of
    // failing with a UTF error.
    pcre2_code_16* re =
        pcre2_compile_16(Units(pattern), PCRE2_SIZE(pattern.size()),
                         PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &code, &offset, nullptr);
    if (!re) {
        PCRE2_UCHAR16 buf[160];
        int n = pcre2_get_error_message_16(code, buf, 160);
        error = core::String(
            std::u16string_view(reinterpret_cast<const char16_t*>(buf), size_t(n > 0 ? n : 0)));
        return nullptr;
    }
    return std::shared_ptr<const ForcePattern>(new ForcePattern(re));
}

ForcePattern::~ForcePattern() {
    pcre2_code_free_16(static_cast<pcre2_code_16*>(code_));
}

bool ForcePattern::IsMatch(const core::String& text) const {
    auto* re = static_cast<pcre2_code_16*>(code_);
    pcre2_match_data_16* md = pcre2_match_data_create_from_pattern_16(re, nullptr);
    // A match gives a count of zero or more; no match and any engine error are negative and so
    // both read as false.
    int rc = pcre2_match_16(re, Units(text), PCRE2_SIZE(text.size()), 0, 0, md, Context());
    pcre2_match_data_free_16(md);
    return rc >= 0;
}

std::optional<core::String> ForcePattern::ReplaceAll(const core::String& text,
                                                     const core::String& replacement) const {
    auto* re = static_cast<pcre2_code_16*>(code_);
    // The first guess is twice the text plus 64 units, so a 10-unit text starts with 84.
    std::vector<char16_t> out(size_t(text.size()) * 2 + 64);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Reset on each attempt, since the call overwrites it: with the units written on success,
        // or with the size needed when the buffer is too small.
        PCRE2_SIZE length = out.size();
        int rc =
            pcre2_substitute_16(re, Units(text), PCRE2_SIZE(text.size()), 0,
                                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
                                Context(), Units(replacement), PCRE2_SIZE(replacement.size()),
                                reinterpret_cast<PCRE2_UCHAR16*>(out.data()), &length);
        if (rc >= 0)
            return core::String(std::u16string_view(out.data(), length));
        if (rc != PCRE2_ERROR_NOMEMORY)
            return std::nullopt;
        // PCRE2_SUBSTITUTE_OVERFLOW_LENGTH has put the needed size in length, so the second
        // attempt has room.
        out.resize(length + 1);
    }
    return std::nullopt;
}

}  // namespace tovel::vanta::util::lang
