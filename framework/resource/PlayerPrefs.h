#pragma once
// The framework's view of the host's typed settings store. Keys are mapped so
// that each contained application keeps its settings apart.

#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::util {

class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    // Config::ROOT_FOLDER with '/' turned into '_' in front of the key; else
    // "root_" in front under MULTIPLE_PACKAGE; else the key itself.
    static core::String GetKey(const core::String& key);
    // Every setting; refused (an error, nothing deleted) under MULTIPLE_PACKAGE.
    static void DeleteAll();
    static void DeleteKey(const core::String& key);
    // Missing keys read as 0, 0.0 and "" unless a default is given.
    static float GetFloat(const core::String& key) { return GetFloat(key, 0.0f); }
    static float GetFloat(const core::String& key, float defaultValue);
    static int32_t GetInt(const core::String& key) { return GetInt(key, 0); }
    static int32_t GetInt(const core::String& key, int32_t defaultValue);
    static core::String GetString(const core::String& key) {
        return GetString(key, core::String::Empty());
    }
    static core::String GetString(const core::String& key, const core::String& defaultValue);
    static bool HasKey(const core::String& key);
    static void SetFloat(const core::String& key, float value);
    static void SetInt(const core::String& key, int32_t value);
    static void SetString(const core::String& key, const core::String& value);
    // Writes the settings to disk.
    static void Save();
};

}  // namespace tovel::vanta::util
