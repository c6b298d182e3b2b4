#pragma once
// The read-only files packaged with the application, under "Data/" + the root
// folder of the host's packaged assets.
//
// Every name is tried in its density and language variants before the plain
// name. Existence comes from the packaged "filelist" when there is one. Top
// level .dat and .bytes files are unscrambled with the global key once the
// game switches that on. Host access runs on the UI thread, the caller waiting.
//
// Names that climb out of the package ("..", a leading '/', ':', NUL) are
// answered as missing: names reach here from archives, which may be
// downloaded.

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
}

namespace tovel::vanta::util {

class AssetReader {
  public:
    AssetReader() = delete;

    static constexpr int32_t DPI_LDPI = 0;
    static constexpr int32_t DPI_MDPI = 1;
    static constexpr int32_t DPI_HDPI = 2;
    static constexpr int32_t DPI_XHDPI = 3;
    static const char16_t* const DPI_FOLDERS[4];

    // The language services the variant order asks for (Language of the
    // localisation layer). Defaults: no packs, no resource language, no
    // current-language folder.
    struct LanguageHooks {
        std::function<core::JArray<core::String>()> packFolders;  // null: none
        std::function<bool()> useResourceLanguage;
        std::function<core::String()> folder;              // null or empty: none
        std::function<void(bool)> setUseResourceLanguage;  // this thread's switch
    };
    static void SetLanguageHooks(LanguageHooks hooks);
    static LanguageHooks GetLanguageHooks();

    // The first variant found, unscrambled when due; null when none.
    static core::ByteArray GetData(const core::String& file);
    // Whether the plain name is packaged (no variants).
    static bool Exist(const core::String& file);
    // Null when Exist is false, else a stream over GetData.
    static core::Ref<java::io::InputStream> GetInputStream(const core::String& file);
    // The first variant under a custom folder ('\\' read as '/'), never unscrambled.
    static core::ByteArray GetCustomResource(const core::String& customFolder,
                                             const core::String& file);
    // The variant names in the order they are tried, the plain name last.
    static core::JArray<core::String> GetAccessFilesList(const core::String& file);
    // The same names, one at a time in a reused buffer, until `visit` says
    // true: lookups by name need not build the whole list. `holds`, when
    // given, says whether a folder of that name is there at all: names
    // through a density or language folder it lacks are not offered.
    static void ForEachAccessFile(
        const core::String& file, const std::function<bool(std::u16string_view)>& visit,
        const std::function<bool(std::u16string_view folder)>& holds = nullptr);
    // Stores the check table (nothing consults it) and the unscramble switch.
    static void SetSecurity(const core::JArray<int64_t>& crcTable, bool encrypt);

    // The density class of a display density factor; 180 to 189 dpi keep `previous`.
    static int32_t DensityClass(float density, int32_t previous);
    static int32_t Dpi();

    // A new empty file list, as when a contained application starts or ends:
    // from then on Exist loads the file to answer.
    static void ClearFileList();

    // Installs the reader behind Storage medium 3.
    static void InstallHooks();
    // Forgets the density, locale, file list, security and language hooks.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
