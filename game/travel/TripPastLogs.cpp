// The past logs window (kind 72): the four latest finished trips as frames
// with their top bars; the chosen one opens in the log window.

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::travel {

using boot::GameView;
using core::String;
using state::AppData;
using state::Paint;
using state::tables::ColorOfRGB;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using trip::Timeline;
using windows::SubForm;
using windows::WindowKinds;
namespace parts = windows::manage::parts;

namespace {

constexpr int32_t kLogs = 4;
// The frames stand 39 pixels apart and are 35 high, so a 4 pixel gap shows between them, and the
// first starts 6 pixels below the 42 pixel title band. The last ends at 200, inside the 208 pixel
// background.
constexpr int32_t kFrameY[kLogs] = {48, 87, 126, 165};

// Draws in coordinates of its own by moving the origin to (x, y). Both branches must reach the
// PopOrigin at the end, or the next frame would be shifted by this one.
void DrawFrame(const Paint& g, const Timeline& log, int32_t x, int32_t y) {
    g->PushOrigin(float(g->GetOriginX() + x), float(g->GetOriginY() + y));
    SubForm::FillRect(g, 0, 0, 240, 35, ColorOfRGB(27, 91, 154));
    if (log.empty()) {
        SubForm::FillRect(g, 4, 3, 232, 29, ColorOfRGB(239, 172, 119));
        SubForm::FillRect(g, 5, 4, 230, 27, ColorOfRGB(255, 250, 241));
        parts::Text(g, String(u"営業記録がありません"), 120, 12, Graphics::ANCHOR_CENTER,
                    AppData::COLOR_TEXT_BLACK);
    } else {
        TripLog::DrawMoveSaleTopBar(g, log);
    }
    g->PopOrigin();
}

}  // namespace

void TripPastLogs::DrawMoveSalesPastLog(const Paint& g) {
    SubForm::FillRect(g, 0, 0, 240, 208, ColorOfRGB(156, 206, 255));
    for (int32_t i = 0; i < kLogs; ++i) {
        const Timeline& log = TripPastLogs::PastLog(i);
        DrawFrame(g, log, 0, kFrameY[i]);
        // An empty slot gets no touch area. The area is 39 high, not 35, so neighbours meet
        // without a dead strip: 48 + 39 is 87, where the second begins.
        if (!log.empty())
            if (Graphics* real = g->GetGraphics())
                GameView::AddTouch(real, GameView::ID_DLGCMD, 0, kFrameY[i], 240, 39,
                                   SubForm::VALUE_SELECT + i);
    }
    // Three nested rectangles, each one pixel smaller on every side, leave two thin borders around
    // the title's fill.
    SubForm::FillRect(g, 0, 0, 240, 42, ColorOfRGB(19, 149, 182));
    SubForm::FillRect(g, 1, 1, 238, 40, ColorOfRGB(85, 160, 255));
    SubForm::FillRect(g, 2, 2, 236, 38, ColorOfRGB(47, 105, 236));
    parts::Text(g, String(u"過去の行商ログ"), 120, 16, Graphics::ANCHOR_CENTER,
                state::tables::COLOR_TEXT_WHITE);
}

namespace {

void DrawPastLogs(SubForm& /*w*/, Graphics* graphics) {
    TripPastLogs::DrawMoveSalesPastLog(Paint(graphics));
}

// The cursor stops at the first and last slot instead of wrapping. Select is handled before Back
// and returns, so one update never both opens a log and closes this window.
bool UpdatePastLogs(SubForm& w) {
    w.frame_ = windows::update::Next(w.frame_);
    if (windows::update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = std::max(w.select_ - 1, 0);
    if (windows::update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = std::min(w.select_ + 1, kLogs - 1);
    // The two steps keep a valid value in range; the clamp also covers a select_ that arrives out
    // of range, which PastLog would otherwise answer with the fourth log.
    w.select_ = std::clamp(w.select_, 0, kLogs - 1);
    if (windows::update::Repeat(w, CanvasInput::KEY_SELECT)) {
        // An empty log has no first or last event for the top bar: nothing opens.
        const Timeline& log = TripPastLogs::PastLog(w.select_);
        if (!log.empty())
            w.Push(TripLog::MakeMoveSalesLogForm(log));
        return true;
    }
    if (windows::update::Back(w))
        w.Pop();
    return true;
}

bool SetupPastLogs(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    return true;
}

}  // namespace

// Slot 0 is the newest trip, as Trip::SaveLogToPastLog shifts older ones towards slot 3. The
// reference points into the held world, so it shows other contents after the next shift.
const Timeline& TripPastLogs::PastLog(int32_t index) {
    const save::HeldWorld& h = save::HeldWorld::Get();
    switch (index) {
        case 0:
            return h.movePastLog1_;
        case 1:
            return h.movePastLog2_;
        case 2:
            return h.movePastLog3_;
        default:
            return h.movePastLog4_;
    }
}

core::Ref<SubForm> TripPastLogs::MakeMoveSalesPastLogForm() {
    auto w = core::New<SubForm>(WindowKinds::TYPE_MOVE_SALES_PAST_LOG);
    w->Travel();
    w->x_ = w->y_ = 0;
    w->select_ = 0;
    w->textLay_ =
        SubForm::CreateTextLayout(172, 60, 3000, ColorOfRGB(7, 7, 7), 4, String(u"ああああ"));
    return w;
}

void RegisterPastLogKinds(windows::KindRegistry& r) {
    using W = WindowKinds;
    r.Setup(W::OWNER_TRAVEL, &SetupPastLogs, {W::TYPE_MOVE_SALES_PAST_LOG});
    r.Update(6, &UpdatePastLogs, {W::TYPE_MOVE_SALES_PAST_LOG});
    r.Draw(4, &DrawPastLogs, {W::TYPE_MOVE_SALES_PAST_LOG});
}

}  // namespace game::travel
