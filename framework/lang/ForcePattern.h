#pragma once
// A regular expression taken from data (the forced-translation patterns),
// run by PCRE2 over UTF-16 with a match limit, so that a pathological pattern
// fails its match instead of hanging the frame.

#include <memory>
#include <optional>

#include "framework/core/String.h"

namespace tovel::vanta::util::lang {

class ForcePattern {
  public:
    // Null, with the engine's message in `error`, when the pattern is rejected.
    static std::shared_ptr<const ForcePattern> Compile(const core::String& pattern,
                                                       core::String& error);
    ~ForcePattern();
    ForcePattern(const ForcePattern&) = delete;
    ForcePattern& operator=(const ForcePattern&) = delete;

    // False also when the match limit is reached.
    bool IsMatch(const core::String& text) const;
    // Every match replaced ("$1", "${name}", "$$" substituted); nullopt when
    // the engine gives up (match limit, bad replacement).
    std::optional<core::String> ReplaceAll(const core::String& text,
                                           const core::String& replacement) const;

    static constexpr uint32_t MATCH_LIMIT = 200000;
    static constexpr uint32_t DEPTH_LIMIT = 5000;

  private:
    explicit ForcePattern(void* code) : code_(code) {}
    void* code_;
};

}  // namespace tovel::vanta::util::lang
