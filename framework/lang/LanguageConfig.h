#pragma once
// The language archive's settings file "config.inf": per language code,
// whether its pack is offered, its listing priority, and whether the player
// may switch languages or make templates. Sections are qualified by a build
// key, so one file serves the Japanese, English and multi-language builds.

#include <cstdint>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class LanguageConfig {
  public:
    enum Flag : int32_t {
        Switch = 1,
        Create = 2,
        Disable = 4,
        Empty = 255,
    };

    class Settings {
      public:
        // The code is kept trimmed and in lower case.
        Settings(const core::String& code, int32_t priority, Flag flag);
        Settings(const Settings& other) = default;
        Settings& operator=(const Settings& other) = default;
        // Whether the flag shares a bit with flag_.
        bool Check(Flag flag) const { return (int32_t(flag) & int32_t(flag_)) != 0; }

        core::String code_;
        int32_t priority_ = -1;
        Flag flag_ = Empty;
    };

    LanguageConfig() = default;

    // Reads the file; null changes nothing. A bad line throws an IOException
    // naming its line; entries read before it stay.
    void Load(const core::ByteArray& src);
    // An empty value gives -1; else an optionally signed decimal int32 (0 and
    // false when it is not one).
    static bool TryReadInt(const core::String& value, int32_t& v);
    // "switch|create|disable" in any case and spacing; empty gives Empty.
    static bool TryReadFlag(const core::String& value, Flag& v);
    // The entry for the code (its base language's when it has none) over the
    // global flag and the build's defaults; always a new record.
    Settings GetLanguageSettings(const core::String& code) const;

    int32_t version_ = 0;
    Flag flag_ = Empty;
    std::vector<Settings> settings_;
    bool switchable_ = false;
    bool creatable_ = false;
    bool enable_ = false;
};

}  // namespace tovel::vanta::util
