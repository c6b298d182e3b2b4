// The window class's drawing kit and its small widgets: framed fills,
// bands, the gradient and lines (the game state's routines, whose pixel
// rules they share), the command buttons drawn as this window, the medal
// counters, the rarity marks, the darkening and the top information bar.

#include "framework/core/Config.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::windows {

using tovel::vanta::ui::Graphics;

namespace {

// A fill of no width or height draws nothing (the renderer would mirror a
// negative one); an outline of (w, h) covers (w + 1) x (h + 1) pixels.
void Fill(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t c) {
    // The colour is set even when the size check skips the fill, so g's previous colour is lost
    // either way.
    g->SetColor(c);
    if (w > 0 && h > 0)
        g->FillRect(float(x), float(y), float(w), float(h));
}
void Outline(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t c) {
    g->SetColor(c);
    // Zero is allowed here, unlike in Fill: an outline of (0, 0) is still one pixel.
    if (w >= 0 && h >= 0)
        g->DrawRect(float(x), float(y), float(w), float(h));
}

}  // namespace

void SubForm::FillRect(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t c) {
    Fill(g, x, y, w, h, c);
}
void SubForm::DrawRect(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t c) {
    Outline(g, x, y, w, h, c);
}
// The FillRect variants with a border cover exactly w x h, hence the - 1 on the outline. A 10 x 8
// call outlines (9, 7), which covers 10 x 8, and fills the 8 x 6 inside.
void SubForm::FillRect2(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2) {
    Outline(g, x, y, w - 1, h - 1, c1);
    Fill(g, x + 1, y + 1, w - 2, h - 2, c2);
}
// Each ring in moves the corner by 1 and shrinks the outline by 2: for w 10 the rings cover 10 and
// 8 pixels and the fill 6.
void SubForm::FillRect3(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2, int32_t c3) {
    Outline(g, x, y, w - 1, h - 1, c1);
    Outline(g, x + 1, y + 1, w - 3, h - 3, c2);
    Fill(g, x + 2, y + 2, w - 4, h - 4, c3);
}
void SubForm::FillRect4(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2, int32_t c3, int32_t c4) {
    Outline(g, x, y, w - 1, h - 1, c1);
    Outline(g, x + 1, y + 1, w - 3, h - 3, c2);
    Outline(g, x + 2, y + 2, w - 5, h - 5, c3);
    Fill(g, x + 3, y + 3, w - 6, h - 6, c4);
}
// The shade runs along the bottom and right just inside the frame, and the fill stops short of it.
// For 10 x 8 at (0, 0) the shade lies on row 6 and column 8, and the fill covers columns 1 to 7
// and rows 1 to 5.
void SubForm::FillRectShadow(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t c1, int32_t c2, int32_t c3) {
    Outline(g, x, y, w - 1, h - 1, c1);
    state::AppData::DrawLine(g, x + 1, y + h - 2, x + w - 2, y + h - 2, c2);
    state::AppData::DrawLine(g, x + w - 2, y + 1, x + w - 2, y + h - 2, c2);
    Fill(g, x + 1, y + 1, w - 3, h - 3, c3);
}
// Here w and h go to the outline as they are, so the frame covers one pixel more each way than
// FillRect2 does for the same numbers: w 10 spans 11 pixels.
void SubForm::DrawRect2(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2) {
    Outline(g, x, y, w, h, c1);
    Outline(g, x + 1, y + 1, w - 2, h - 2, c2);
}
void SubForm::DrawRect3(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2, int32_t c3) {
    DrawRect2(g, x, y, w, h, c1, c2);
    Outline(g, x + 2, y + 2, w - 4, h - 4, c3);
}
void SubForm::DrawLine(const state::Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       int32_t c) {
    state::AppData::DrawLine(g, x1, y1, x2, y2, c);
}
void SubForm::DrawDotLine(const state::Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          int32_t c) {
    state::AppData::DrawDotLine(g, x1, y1, x2, y2, c);
}
// Only the top and bottom rows get c1; the sides stay open. With h 2 the body is empty and just
// the two edge rows remain.
void SubForm::DrawObi(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t c1,
                      int32_t c2) {
    Fill(g, x, y, w, 1, c1);
    Fill(g, x, y + 1, w, h - 2, c2);
    Fill(g, x, y + h - 1, w, 1, c1);
}
// Heights up to 5 draw nothing. At h 20 the rows are c1 0 to 4, c2 5, c3 6 to 13, c2 14 and c1 15
// to 19. The lower c1 band is painted last, so below h 11 it covers rows the earlier fills share
// with it.
void SubForm::DrawBonusObi(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t c1, int32_t c2, int32_t c3) {
    if (h <= 5)
        return;
    Fill(g, x, y, w, 5, c1);
    if (h >= 7) {
        Fill(g, x, y + 5, w, 1, c2);
        if (h >= 13)
            Fill(g, x, y + 6, w, h - 12, c3);
        Fill(g, x, y + h - 6, w, 1, c2);
    }
    Fill(g, x, y + h - 5, w, 5, c1);
}
void SubForm::DrawGradation(const state::Paint& g, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                            int32_t w, int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr,
                            int32_t dg, int32_t db) {
    state::AppData::DrawGradation(g, dx, dy, sx, sy, w, h, sr, sg, sb, dr, dg, db);
}

SubForm::Rect4 SubForm::DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                                    bool active, bool cursor) {
    return DrawCommand(g, str, x, y, 0, active, 1, cursor);
}
SubForm::Rect4 SubForm::DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                                    int32_t anchor, bool active, bool cursor) {
    return DrawCommand(g, str, x, y, anchor, active, 1, cursor);
}
// Argument types choose between this overload and the one with a width: int, bool, int, bool lands
// here, int, int, bool, bool lands there. Passing an int for active can make the call ambiguous.
SubForm::Rect4 SubForm::DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                                    int32_t anchor, bool active, int32_t margin, bool cursor) {
    return state::AppData::DrawCommand(g, str, x, y, anchor, active, margin, cursor, this,
                                       loopCounter_);
}
SubForm::Rect4 SubForm::DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                                    int32_t w, int32_t anchor, bool active, bool cursor) {
    return state::AppData::DrawCommand(g, str, x, y, w, anchor, active, cursor, this, loopCounter_);
}

namespace {

// These numbers index the common resource, except RESBACK_SEB_DARK_TILE, which belongs to
// resBack_. A number used with the other resource would select an unrelated set.
constexpr int32_t SEB_TOP_BAR = 14, SEB_CLOCK_DIGITS = 39, SEB_DATE_DIGITS = 40,
                  SEB_COUNTER_DIGITS = 93, SEB_MEDAL_ICONS = 156, SEB_RARE_MARK = 278,
                  RESBACK_SEB_DARK_TILE = 7;

void Sprite(const state::Paint& g, state::drawing::ResourceManager* res, int32_t x, int32_t y,
            int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, res, float(x), float(y), seb, frame);
}

}  // namespace

void SubForm::DrawMedalInfo(const state::Paint& g, int32_t x, int32_t y, bool flashMedal,
                            bool flashPlatinum) {
    // Both early returns come before PushOrigin, so the origin stack stays balanced. Any return
    // added further down needs its own PopOrigin.
    if (state::WorldState::Get().titleNow_)
        return;
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    g->PushOrigin(float(x), float(y));
    auto* com = state::drawing::Common();
    // Flashing adds 2 to the icon's frame: 0 becomes 2 here, and 1 becomes 3 for the platinum
    // icon.
    Sprite(g, com, 185, 26, SEB_MEDAL_ICONS, flashMedal ? 2 : 0);
    // Anchored right at 232, the number grows leftward towards its icon at 185 as digits are
    // added.
    state::AppData::DrawNumImage(g, SEB_COUNTER_DIGITS, app->GetMedal(), 232, 30,
                                 Graphics::ANCHOR_RIGHT);
    Sprite(g, com, 132, 26, SEB_MEDAL_ICONS, flashPlatinum ? 3 : 1);
    state::AppData::DrawNumImage(g, SEB_COUNTER_DIGITS, app->GetPlatinumMedal(), 179, 30,
                                 Graphics::ANCHOR_RIGHT);
    if (tovel::common::cfg::Config::DEBUG) {
        boot::FormManager* manager = boot::FormManager::GetInstance();
        // A missing manager counts as not capturing, so the debug text still appears.
        if (!manager || !manager->IsCapturing()) {
            g->SetColor(Graphics::GetColorOfRGB(0, 255, 0));
            core::StringBuilder sb;
            sb.Append(int64_t(app->GetPlatinumMedal()));
            g->DrawString(sb.ToString(), 179, 18, Graphics::ANCHOR_RIGHT);
        }
    }
    g->PopOrigin();
}

// Marks stand 6 pixels apart: val 3 at x 10 draws at 10, 16 and 22. Zero or a negative val draws
// none.
void SubForm::DrawRareGauge(const state::Paint& g, int32_t val, int32_t x, int32_t y) {
    auto* com = state::drawing::Common();
    for (int32_t i = 0; i < val; ++i)
        Sprite(g, com, x + 6 * i, y, SEB_RARE_MARK, 1);
}

void SubForm::DrawScreenBlack(const state::Paint& g) {
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t h = view ? view->GetGameHeight() : 300;
    g->PushOrigin(0, 0);
    auto* back = state::AppData::Context().resBack_.get();
    // The + 1 covers the remainder of the division: a height of 250 needs 3 tiles, at 0, 100 and
    // 200. An exact 300 gets a fourth that starts at the bottom edge.
    for (int32_t i = 0; i < h / 100 + 1; ++i)
        Sprite(g, back, 0, 100 * i, RESBACK_SEB_DARK_TILE, 0);
    g->PopOrigin();
}

void SubForm::DrawTopInfo(const state::Paint& g) {
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    auto* com = state::drawing::Common();
    // The bar goes first because the digits and separators are painted over it.
    Sprite(g, com, 0, 0, SEB_TOP_BAR, 0);
    // Year and month are stored counting from 0 and shown from 1.
    state::AppData::DrawNumImage(g, SEB_DATE_DIGITS, app->GetSaveInt(state::SAVEI_YEAR) + 1, 45, 5,
                                 Graphics::ANCHOR_RIGHT);
    Sprite(g, com, 46, 6, SEB_DATE_DIGITS, 10);
    state::AppData::DrawNumImage(g, SEB_DATE_DIGITS, app->GetSaveInt(state::SAVEI_MONTH) + 1, 77, 5,
                                 Graphics::ANCHOR_RIGHT);
    Sprite(g, com, 78, 6, SEB_DATE_DIGITS, 11);
    const int32_t t = app->GetTime();
    // The time is in seconds and the hour is not wrapped at 24.
    state::AppData::DrawNumImage(g, SEB_CLOCK_DIGITS, t / 3600, 107, 7, Graphics::ANCHOR_RIGHT);
    Sprite(g, com, 108, 7, SEB_CLOCK_DIGITS, 10);
    // Integer division drops the minutes to the ten below: t 34500 is 9 hours 35 minutes and shows
    // 9 and 30.
    const int32_t m = t / 60 % 60 / 10 * 10;
    // A value of 0 yields a single digit, so on the full hour the tens zero is drawn separately at
    // 122 and the next call adds the units zero at 131.
    if (m == 0)
        state::AppData::DrawNumImage(g, SEB_CLOCK_DIGITS, 0, 122, 7, Graphics::ANCHOR_RIGHT);
    state::AppData::DrawNumImage(g, SEB_CLOCK_DIGITS, m, 131, 7, Graphics::ANCHOR_RIGHT);
    app->DrawMoney(g);
    app->DrawSeason(g);
}

}  // namespace game::windows
