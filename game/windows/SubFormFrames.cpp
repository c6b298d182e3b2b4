// The frames windows draw themselves in: the window class's titled frame
// with its kept layout and its page arrows, the animated notice window of
// the six small notices, and the system menu window's eight buttons over
// the news banner.

#include <algorithm>
#include <string_view>

#include "framework/app/Graph.h"
#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::windows {

using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::ui::TouchOption;

namespace {

// Draws window frames and, for the system menu, also registers its touch areas. The long
// DrawWindow draws the frame and stores its edges in drawWindow_tmp; the other overload draws
// nothing and hands those edges out by value. DrawMiniWindow is paced by frame_ and brings in a
// strip, a header and a text panel one after another. DrawSystemWindow highlights select_ and
// registers touches carrying the same button numbers that UpdateSystemMenuWindow switches on.
constexpr int32_t SEB_BARW = 4, SEB_SYSTEM_BUTTONS = 362, SEB_NOTICE_LEFT = 284,
                  SEB_NOTICE_RIGHT = 281, SEB_NOTICE_PACE = 282;

using state::tables::ColorOfRGB;

// base fills the strip behind a notice; c1 to c3 colour the band drawn over it.
struct NoticeColours {
    int32_t base, c1, c2, c3;
};

NoticeColours ColoursOf(int32_t kind) {
    switch (kind) {
        case WindowKinds::TYPE_SPECIAL_MINI_USE_ITEM_BONUS:
        case WindowKinds::TYPE_SPECIAL_WEEKLY_BONUS:
            return {ColorOfRGB(176, 214, 255), ColorOfRGB(92, 162, 255), ColorOfRGB(125, 187, 255),
                    ColorOfRGB(159, 207, 255)};
        case WindowKinds::TYPE_SPECIAL_MINI_WINDOW:
            return {ColorOfRGB(152, 247, 213), ColorOfRGB(47, 192, 154), ColorOfRGB(81, 204, 158),
                    ColorOfRGB(119, 241, 192)};
        default:
            return {ColorOfRGB(255, 240, 120), ColorOfRGB(241, 178, 50), ColorOfRGB(234, 215, 12),
                    ColorOfRGB(246, 222, 12)};
    }
}

// The sprite's frame count; -1 when the set or the slot is missing.
int32_t FramesOf(int32_t seb) {
    const state::drawing::Seb* s = state::drawing::SebOf(state::drawing::Common(), seb);
    return s ? s->GetMaxFrame() : -1;
}

struct SystemButton {
    int32_t select, x, y;
    std::u16string_view label;
};
// The numbers skip 4: 0 to 3 form the left column at x 15, 5 to 8 the right one at 125.
// DrawSystemWindow tells the columns apart by x == 15, so moving the left column means changing
// those tests too.
constexpr SystemButton kSystemButtons[] = {
    {0, 15, 25, u"店舗情報"}, {1, 15, 59, u"お客一覧"},   {2, 15, 101, u"遊び方"},
    {3, 15, 135, u"サイト"},  {5, 125, 25, u"ﾚｼﾋﾟBOX"},   {6, 125, 59, u"フレンド"},
    {7, 125, 101, u"設定"},   {8, 125, 135, u"ｹﾞｰﾑ終了"},
};

}  // namespace

SubForm::WindowRect SubForm::DrawWindow(const state::Paint& g, int32_t width, int32_t height,
                                        const String& title, int32_t sideSpace, int32_t topSpace,
                                        int32_t bottomSpace, int32_t barArwSpace, int32_t flag) {
    if (!drawWindow_tmp)
        drawWindow_tmp = JArray<int32_t>(WNDRET_BOX_END);
    state::AppData::DrawWindow(g, width, height, 0, title);
    if (state::AppData::IsTopForm(this)) {
        const int32_t y = (240 - height) / 2 + 7;
        // Runs from 0 to 3, one step every 5 counts: loopCounter_ 33 gives 13 / 5 = 2. It is
        // subtracted for the left arrow and added for the right, so both move outwards together.
        const int32_t phase = loopCounter_ % 20 / 5;
        auto* com = state::drawing::Common();
        if (flag & WNDFLAG_LEFT_ARW)
            state::drawing::DrawFrame(*g, com, float(114 - barArwSpace - phase), float(y), SEB_BARW,
                                      3);
        if (flag & WNDFLAG_RIGHT_ARW)
            state::drawing::DrawFrame(*g, com, float(barArwSpace + phase + 123), float(y), SEB_BARW,
                                      1);
    }
    auto& r = drawWindow_tmp;
    // Width 200 and height 180 give top 136 - 90 = 46, left 20 and right 220. The later entries
    // are worked out from the earlier ones, so the order of these lines matters.
    r[WNDRET_TOP] = 136 - height / 2;
    r[WNDRET_LEFT] = 120 - width / 2;
    r[WNDRET_RIGHT] = r[WNDRET_LEFT] + width;
    r[WNDRET_BOTTOM] = r[WNDRET_TOP] + height - TITLE_HEIGHT;
    r[WNDRET_BOX_TOP] = r[WNDRET_TOP] + topSpace;
    r[WNDRET_BOX_RIGHT] = r[WNDRET_RIGHT] - sideSpace;
    r[WNDRET_BOX_BOTTOM] = r[WNDRET_BOTTOM] - bottomSpace;
    r[WNDRET_BOX_LEFT] = r[WNDRET_LEFT] + sideSpace;
    if (flag & WNDFLAG_BOX)
        state::AppData::DrawBox(g, r[WNDRET_BOX_LEFT], r[WNDRET_BOX_TOP], r[WNDRET_BOX_RIGHT],
                                r[WNDRET_BOX_BOTTOM]);
    // Ten arguments select the overload that just copies the edges out, so nothing is drawn twice.
    return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, flag, 0, -1);
}

SubForm::WindowRect SubForm::DrawWindow(const state::Paint&, int32_t, int32_t, const String&,
                                        int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    if (!drawWindow_tmp)
        drawWindow_tmp = JArray<int32_t>(WNDRET_BOX_END);
    WindowRect out{};
    for (int32_t i = 0; i < WNDRET_BOX_END; ++i)
        out[size_t(i)] = drawWindow_tmp[i];
    return out;
}

// frame_ sets the stage: below 8 only the strip grows, from 8 the header slides in, from 16 the
// text panel follows. The early returns end the draw at the stage reached.
void SubForm::DrawMiniWindow(Graphics* g) {
    if (!g)
        return;
    const int32_t oy = g->GetOriginY();
    g->SetOrigin(0, float(oy));
    // Half of what is left of 240 under the origin: oy 20 gives 110.
    const int32_t c = (240 - oy) / 2;
    const int32_t f = frame_;
    const int32_t viewW = state::WorldState::Get().VIEW_W;
    const NoticeColours colours = ColoursOf(type_);

    g->SetRenderMode(Graphics::OP_ADD, 192, 63);
    const int32_t bh = std::min(13 * f, 66);
    const int32_t bt = c - bh / 2;
    // In a view 240 wide the strip gains 45 a frame: 225 at frame 5 and the full 240 from frame 6.
    // The product is taken in 64 bits because frame_ is not capped here.
    const int32_t bw = int32_t(std::min<int64_t>(viewW, int64_t(f) * ((viewW - 60) / 4)));
    FillRect(g, 0, bt - 9, bw, bh + 18, colours.base);
    DrawBonusObi(g, 0, bt - 14, bw, bh + 28, colours.c1, colours.c2, colours.c3);
    // Put back before the early return below, so that later drawing does not stay in additive
    // mode.
    g->SetRenderMode(Graphics::OP_REPL, 255, 0);
    if (f < 8)
        return;

    // Starts one header width left of the view and ends centred: a view of 240 gives (240 - 153) /
    // 2 = 43.
    const int32_t hx = tovel::vanta::graph::Graph::Easing(-153, (viewW - 153) / 2, 8, f - 8, 80);
    FillRect3(g, hx, c - 39, 153, 19, ColorOfRGB(255, 210, 25), ColorOfRGB(255, 224, 72),
              ColorOfRGB(255, 250, 226));
    TextLayout::Draw(LF(String(u"10")), *g, LT(header_), float(hx + 76), float(c - 36),
                     state::AppData::COLOR_TEXT_BLACK, Graphics::ANCHOR_CENTER);
    if (f < 16)
        return;

    const int32_t x = tovel::vanta::graph::Graph::Easing(-204, (viewW - 204) / 2, 8, f - 16, 80);
    FillRect2(g, x, c - 16, 204, 54, ColorOfRGB(7, 56, 158), ColorOfRGB(206, 217, 152));
    DrawGradation(g, x + 2, c - 14, 0, 0, 200, 50, 114, 142, 176, 80, 86, 155);
    if (type_ != TYPE_SPECIAL_WEEKLY_BONUS) {
        g->SetClip(float(x + 2), float(c - 14), 200, 50);
        const int32_t n = FramesOf(SEB_NOTICE_PACE);
        // FramesOf may return -1, and the test on n also keeps zero out of the modulo. With n = 4,
        // frame 30 shows sprite frame 6 % 4 = 2.
        const int32_t frame = f < 24 || n <= 0 ? 0 : (f - 24) % n;
        auto* com = state::drawing::Common();
        state::GraphicsPainter p(g);
        state::drawing::DrawSet(p, com, float(x + 16), float(c + 41), SEB_NOTICE_LEFT, frame);
        state::drawing::DrawSet(p, com, float(x + 190), float(c + 41), SEB_NOTICE_RIGHT, frame);
        g->ClearClip();
    }
    TextLayout::Draw(LF(String(u"10,,")), *g, LT(text_), float(x + 2), float(c - 14), 200, 50,
                     state::tables::COLOR_TEXT_WHITE, 3,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void SubForm::DrawSystemWindow(Graphics* g) {
    if (!g)
        return;
    auto* com = state::drawing::Common();
    state::GraphicsPainter p(g);
    for (const SystemButton& b : kSystemButtons)
        state::drawing::DrawSet(p, com, float(b.x), float(b.y), SEB_SYSTEM_BUTTONS, 4);
    // Choice 9 is not in the table and has its own picture below the columns. Any other number
    // without an entry, such as the starting -1, highlights nothing.
    if (select_ == 9) {
        state::drawing::DrawSet(p, com, 30, 174, SEB_SYSTEM_BUTTONS, 3);
    } else {
        for (const SystemButton& b : kSystemButtons)
            if (b.select == select_)
                state::drawing::DrawSet(p, com, float(b.x), float(b.y), SEB_SYSTEM_BUTTONS, 5);
    }
    g->SetColor(state::AppData::COLOR_TEXT_BLACK);
    // 65 and 175 are the middles of buttons 100 wide that start at 15 and 125.
    for (const SystemButton& b : kSystemButtons)
        g->DrawString(String::Static(b.label.data(), int32_t(b.label.size())),
                      float(b.x == 15 ? 65 : 175), float(b.y + 8), Graphics::ANCHOR_CENTER);
    for (const SystemButton& b : kSystemButtons) {
        TouchOption* opt = TouchOption::Create();
        if (b.x == 15)
            opt->Margin(10, 5, 10, 10);
        else
            opt->Margin(5, 10, 10, 10);
        // The value carries b.select and not the table position, so the entry at index 4 sends 5.
        boot::GameView::AddTouch(g, boot::GameView::ID_DLGCMD, b.x, b.y, 100, 28,
                                 VALUE_SELECT + b.select, opt);
    }
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t w = view ? view->GetGameWidth() : 240;
    const int32_t h = view ? view->GetGameHeight() : 300;
    // Without a banner, or with another kind of object in the field, the cast gives null and
    // nothing is drawn.
    if (auto* banner = dynamic_cast<promotion::NewsBanner*>(newsBanner_.get()))
        banner->Draw(g, w / 2, h, Graphics::ANCHOR_BOTTOM | Graphics::ANCHOR_CENTER, true);
}

}  // namespace game::windows
