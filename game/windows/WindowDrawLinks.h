#pragma once
// What the windows' drawing reaches that is chosen when the program runs:
// the screenshot share of the phone. Everything else they draw (the busy
// overlay, the news banner, the friend id) is called directly.

#include <cstdint>
#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows {

class SubForm;

struct WindowDrawLinks {
    using Graphics = tovel::vanta::ui::Graphics;
    using String = core::String;

    // SNSShareUtil::ShareScreenshot (text, empty link, a completion that does
    // nothing). Default: nothing.
    std::function<void(const String& text)> shareScreenshot;

    static WindowDrawLinks& Get();
    static void Reset();
};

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
