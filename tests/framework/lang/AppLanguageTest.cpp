// The language installed behind the application object: its start sets the
// real switch, and the sweep it attaches keeps no entry past 20 frames.

#include <gtest/gtest.h>

#include "framework/lang/Language.h"
#include "tests/framework/app/AppRig.h"

namespace {

using tovel::common::cfg::Config;
using tovel::vanta::util::Language;

struct LanguageRig : apptest::Rig {
    explicit LanguageRig(bool englishEnabled)
        : apptest::Rig({}, [englishEnabled](apptest::Rig&) {
              Language::ResetForTest();
              Config::LANG_EN_ENABLE = englishEnabled;
              Language::InstallHooks();
          }) {}
    ~LanguageRig() { Language::ResetForTest(); }
};

TEST(AppLanguage, StartSetsTranslateEnableAndFramesSweepTheCache) {
    {
        LanguageRig rig(false);
        rig.host->Run(1);
        EXPECT_FALSE(Language::TranslateEnable());
    }
    LanguageRig rig(true);
    rig.host->Run(2);
    EXPECT_TRUE(Language::TranslateEnable());
    // The game's configuration fixes the base language to Japanese.
    EXPECT_TRUE(Language::Japanese());
    EXPECT_EQ(Language::TranslateText(u"\u306f\u3044"), u"\u306f\u3044");
    EXPECT_EQ(Language::TranslateCacheSize(), 1);
    rig.host->Run(19);
    EXPECT_EQ(Language::TranslateCacheSize(), 1);
    rig.host->Run(2);
    EXPECT_EQ(Language::TranslateCacheSize(), 0);
}

}  // namespace
