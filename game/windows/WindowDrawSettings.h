#pragma once
// Texts the windows draw or share.

#include "framework/core/String.h"

namespace game::windows {

// The share text's link and the manual's last page, texts of the project's
// own.
struct WindowDrawSettings {
    static constexpr char16_t kShareHost[] = u"sweetshop.example.org";
    static constexpr char16_t kSharePath[] = u"/games/share";
    static constexpr char16_t kShareGameId[] = u"sweetshop01";
    static constexpr char16_t kMakerLine[] = u"製作: スイーツ工房プロジェクト";
    // The six lines of the share text, "<0>" the friend id.
    static core::String ShareTemplate();
};

}  // namespace game::windows
