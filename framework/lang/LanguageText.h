#pragma once
// Puts the language behind the text side's seams: the font's language code,
// the layout's Japanese-style line breaking and console texts, and the
// layout cache emptied whenever the language or the translation switch
// changes.

namespace tovel::vanta::util {

void InstallLanguageTextHooks();

}  // namespace tovel::vanta::util
