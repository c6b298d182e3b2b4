#pragma once
// A clean Language for each test: configuration, hooks and locale reset, a
// base language chosen by the test, and a frame counter the test advances.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/JLocale.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguageState.h"

namespace sweetshop::test {

using tovel::common::cfg::Config;
using tovel::vanta::util::Language;

inline void ResetLanguageLayer() {
    Config::ResetForTest();
    Config::PRINT = false;
    core::Hooks::Reset();
    tovel::vanta::ui::AppHooks::Reset();
    java::util::JLocale::ResetDefault();
    Language::ResetForTest();
}

inline Language::Rows MakeRows(std::initializer_list<std::vector<std::u16string_view>> rows) {
    Language::Rows out(int32_t(rows.size()));
    int32_t i = 0;
    for (const auto& cells : rows) {
        Language::Row row(int32_t(cells.size()));
        for (size_t c = 0; c < cells.size(); ++c)
            row[int32_t(c)] = core::String(cells[c]);
        out[i++] = row;
    }
    return out;
}

// Sets the pack's language code (and whether a pack counts as loaded).
inline void SetPackCode(std::u16string_view code, bool loaded = false) {
    tovel::vanta::util::lang::PackState pack;
    pack.code = core::String(code);
    pack.loaded = loaded;
    tovel::vanta::util::lang::SetPack(std::move(pack));
}

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetLanguageLayer();
        Language::GetServices().frameCount = [this] { return frame_; };
    }
    void TearDown() override { ResetLanguageLayer(); }

    // Fixes the base language before anything asks for it.
    static void Base(int32_t language) { Config::LANGUAGE = language; }
    // Moves to the next frame, sweeping the cache as the application does.
    void NextFrame() {
        ++frame_;
        Language::RemoveExpiredTranslateCache();
    }

    int32_t frame_ = 0;
};

inline std::string U8(const core::String& s) {
    return s.IsNull() ? std::string("<null>") : s.ToUtf8();
}

}  // namespace sweetshop::test
