#pragma once
// Stand-in for the localisation layer: only what the resource readers ask of
// it. No language packs are loaded, so pack folders are none and pack
// conversion hands the data back unchanged; the folder follows the base
// language. The localisation layer proper replaces this file whole.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class Language {
  public:
    Language() = delete;

    static constexpr int32_t JAPANESE = 0;
    static constexpr int32_t ENGLISH = 1;
    static const char16_t* const FOLDERS[2];  // resource folder per base language

    // The base language is Japanese (core::Hooks japanese).
    static bool Japanese();
    // The folders of the loaded language packs: null, as none is loaded.
    static core::JArray<core::String> GetLanguagePackFolders();
    // Per thread, true by default: whether pack files may replace packaged ones.
    static bool UseResourceLanguage();
    static void SetUseResourceLanguage(bool use);
    // The current language's resource folder.
    static core::String GetFolder();
    // Text resources with the loaded pack's records put in: without a pack,
    // the data itself.
    static core::ByteArray ConvertLanguagePack(const core::String& file,
                                               const core::ByteArray& data);

    // Installs the above where the packaged-asset reader and the archive
    // reader ask for them.
    static void InstallResourceHooks();
};

}  // namespace tovel::vanta::util
