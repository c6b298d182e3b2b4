#pragma once
// What the windows' drawing reaches that is chosen when the program runs:
// the communicating overlay, the news banner, the screenshot share and the
// friend id. The game's own rules (the gauge, the menu greying, the speakers'
// figures, the trip log and the order screen) are called directly.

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

    // ConnectForm::DrawConnect, over everything while a worker runs.
    // Default: a dark band with a text.
    std::function<void(Graphics* g)> drawConnect;
    // The dark band with "通信中" that stands for the overlay offline.
    static void DrawConnectBand(Graphics* g);
    // NewsBanner::Draw with its background. Default: nothing.
    std::function<void(Graphics* g, SubForm& window, int32_t x, int32_t y, int32_t anchor)>
        drawNewsBanner;
    // SNSShareUtil::ShareScreenshot (text, empty link, a completion that does
    // nothing). Default: nothing.
    std::function<void(const String& text)> shareScreenshot;
    // TovelBase::GetFriendIdInt. Default: 0.
    std::function<int32_t()> friendId;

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
