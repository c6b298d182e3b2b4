/*
 * Reads the base language from the core hooks and supplies the resource readers with a folder
 * name, a per-thread switch and a pack converter that returns its data unchanged.
 */
#include "framework/lang/Language.h"

#include "framework/core/Hooks.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::String;

const char16_t* const Language::FOLDERS[2] = {u"Japanese.lproj", u"English.lproj"};

namespace {
// Stored inverted so that a thread that never set it reads true.
thread_local bool unuseResourceLanguage = false;
}  // namespace

bool Language::Japanese() {
    return core::Hooks::Get().japanese();
}

JArray<String> Language::GetLanguagePackFolders() {
    return JArray<String>();
}

bool Language::UseResourceLanguage() {
    return !unuseResourceLanguage;
}

// Affects the calling thread only; other threads keep their own value.
void Language::SetUseResourceLanguage(bool use) {
    unuseResourceLanguage = !use;
}

String Language::GetFolder() {
    return String(std::u16string_view(FOLDERS[Japanese() ? JAPANESE : ENGLISH]));
}

ByteArray Language::ConvertLanguagePack(const String&, const ByteArray& data) {
    return data;
}

// Function pointers are installed, not answers, so the language and the calling thread's switch
// are read anew each time a reader calls them.
void Language::InstallResourceHooks() {
    AssetReader::SetLanguageHooks({&GetLanguagePackFolders, &UseResourceLanguage, &GetFolder});
    JarInflater::SetLanguagePackConverter(&ConvertLanguagePack);
}

}  // namespace tovel::vanta::util
