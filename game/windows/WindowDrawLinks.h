#pragma once
// What the windows' drawing calls in the screens and services built above
// or beside the window class: the creation-point gauge, the communicating
// overlay, the keypad frame's overlap, the shop screen's menu queries, the
// travelling-sales log and order screen, the hired clerk's and the player's
// figures, the production areas' names and power-up window, the news banner
// and the screenshot share. Each hook has a plain default; the owner
// installs its own at start-up, and tests install fakes and call Reset.

#include <cstdint>
#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::main {

class SubForm;

struct WindowDrawLinks {
    using Graphics = tovel::vanta::ui::Graphics;
    using String = core::String;

    // The clock of the touch block, in ms. Default: the host's clock, else
    // JSystem::CurrentTimeMillis.
    std::function<int64_t()> nowMillis;
    // ConnectForm::DrawConnect, over everything while a worker runs.
    // Default: a dark band with a text.
    std::function<void(Graphics* g)> drawConnect;
    // GameForm::DrawMakePoint; offset is the plate choice's shifted form.
    // Default: nothing.
    std::function<void(Graphics* g, int32_t x, int32_t y, bool offset)> drawMakePoint;
    // GameForm::SetShowMakePointTime. Default: nothing.
    std::function<void(int32_t time)> setShowMakePointTime;
    // What the keypad frame covers of the game view's bottom, in game
    // pixels. Default: padScale x 44 / viewScale + 10 while the installed
    // frame overlaps the view (GamePad::MODE_OVERLAP), else 0.
    std::function<int32_t()> padOverlap;
    // The shop screen's answers for the side list: GameForm::CheckSellKind,
    // GetAvailableInvestAmount, GetAvailableConcoursAmount. Default: 1.
    std::function<int32_t()> checkSellKind, availableInvest, availableConcours;
    // Whether the game screen has something new behind a menu entry (its
    // MENU_STR index). Default: false.
    std::function<bool(int32_t menuId)> menuEntryNew;
    // The travelling-sales log with its texts and top bar, and the order
    // screen, drawn under talks, dialogs and events. Default: nothing.
    std::function<void(Graphics* g, SubForm& window, bool topBar)> drawTripLog;
    std::function<void(Graphics* g, SubForm& window)> drawOrderScreen;
    // Human::DrawWait of the hired clerk with that person id (false when
    // there is none), and the player's own figure. Default: nothing.
    std::function<bool(Graphics* g, int32_t personId, int32_t x, int32_t y, int32_t frame)>
        drawClerk;
    std::function<void(Graphics* g, int32_t x, int32_t y, int32_t frame)> drawMyself;
    // GameForm::GetProductionName. Default: the empty text.
    std::function<String(int32_t area)> productionName;
    // SubForm::DrawProductionGetExpWindow under kind 96. Default: nothing.
    std::function<void(Graphics* g, SubForm& window)> drawProductionGetExpWindow;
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

}  // namespace game::main
