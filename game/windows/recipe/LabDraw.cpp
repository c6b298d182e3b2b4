// The drawing of the course list and of the three event scenes.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/sweets/Sweets.h"
#include "game/trip/TripState.h"
#include "game/windows/manage/BurstPool.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/LabDraw.h"

namespace game::windows::recipe {

using boot::GameView;
using state::AppData;
using state::Paint;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using windows::WindowKinds;
using W = WindowKinds;

namespace {

// Paints the course list and the event scenes from state that other code advances. DrawCourse
// shows the costs kept in the shared recipe state and registers the touch areas that choose a row,
// while DrawEvent picks a stage by the window's kind. The scenes hold no animation state of their
// own: pictures and positions are worked out from the window's frame_, so their frame numbers have
// to agree with those in UpdateEvent, which starts the bursts. Drawing runs from back to front,
// and the order of calls decides what covers what.
constexpr int32_t SEB_ARROW = 10, SEB_STAGE = 320, SEB_ROBOT = 321, SEB_SPARK = 322,
                  SEB_PANEL = 323, SEB_TALK = 347, SEB_BLAST = 348, SEB_LAMP = 349, SEB_DANCE = 350,
                  SEB_CLAP = 351, SEB_THUMB = 353, SEB_HOP = 354;
constexpr int32_t EFF_BURST_BACK = 103, EFF_BURST_FRONT = 102;

void Com(const Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::drawing::DrawFrame(*g, state::drawing::Common(), float(x), float(y), seb, frame);
}
void Eff(const Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::drawing::DrawFrame(*g, state::GameContext::Current().resEffect_.get(), float(x),
                              float(y), seb, frame);
}

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return state::tables::ColorOfRGB(r, g, b);
}

// The arrow waits for the text as well as the frame, but it is a hint and no gate: UpdateEvent
// lets the scene close by frame alone.
void Arrow(SubForm& w, const Paint& g) {
    if (w.frame_ > kEventEndFrame && (!w.textLay_ || w.textLay_->IsEnd()))
        state::drawing::DrawSetRunning(*g, state::drawing::Common(), 201, 180, SEB_ARROW);
}

void DrawStaked(const Paint& g) {
    if (Graphics* gr = g->GetGraphics())
        LabSlot().DrawMiniIcon(gr, 112, 106);
}

// The panel over the staked recipe, clipped to the stage.
void Panel(const Paint& g, int32_t y) {
    // The clip covers y 68 to 168, so a panel placed higher is cut at the stage's top edge and
    // seems to slide out of it.
    g->PushClip(0, 68, 240, 100);
    Com(g, SEB_PANEL, 0, 0, y);
    g->PopClip();
}

// Indexed by f / 2, so an entry lasts two frames: frame 50 reads entry 25, which is picture 6. The
// 28 entries cover frames 0 to 55.
constexpr int32_t kSparkFrames[28] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 1, 1,
                                      2, 2, 3, 3, 4, 4, 1, 1, 1, 1, 5, 6, 7, 8};

void StageNg(const Paint& g, int32_t f) {
    Com(g, SEB_STAGE, 0, 0, 66);
    Com(g, SEB_ROBOT, f > 55 ? 1 : 0, 0, 114);
    Com(g, SEB_LAMP, f > 50 ? 1 : 0, 118, 68);
    // Picture 0 holds from frame 50 to 94, then the pictures change every three frames: 95, 98,
    // 101 and 104.
    if (f >= 50 && f <= 106) {
        int32_t frame = 0;
        if (f >= 104)
            frame = 4;
        else if (f >= 101)
            frame = 3;
        else if (f >= 98)
            frame = 2;
        else if (f >= 95)
            frame = 1;
        Com(g, SEB_BLAST, frame, 107, 111);
    }
    // The sparks end at frame 55 because the robot changes its picture at 56, the frame at which
    // UpdateEvent sets off the bursts.
    if (f <= 55)
        Com(g, SEB_SPARK, kSparkFrames[std::clamp(f / 2, 0, 27)], 1, 95);
    if ((f / 10) % 2 == 0)
        Com(g, SEB_TALK, 1, 117, 127);
}

void StageOk(const Paint& g, int32_t f) {
    Com(g, SEB_STAGE, 0, 0, 66);
    if (f <= 79) {
        Com(g, SEB_ROBOT, 0, 0, 113);
    } else {
        // hakaseAction_ is drawn by lot when the scene's window is made, so the same pose plays
        // from frame 80 to the end.
        switch (SubForm::Shared().recipe.hakaseAction_) {
            case 0:
                Com(g, SEB_DANCE, (f / 4) % 4, 151, 113);
                break;
            case 1:
                Com(g, SEB_CLAP, (f / 2) % 2, 151, 113);
                break;
            case 2:
                Com(g, SEB_THUMB, f < 101 ? 0 : 1, 151, 113);
                break;
            default:
                Com(g, SEB_HOP, (f / 3) % 12, 153, 113);
                break;
        }
    }
    // Five pictures of five frames: frame 66 gives 0 and frame 90 gives 4. DrawEvent repeats this
    // formula for the front half of the burst, so change both together.
    const int32_t burst = f >= 66 && f <= 90 ? (f - 66) / 5 : -1;
    if (burst >= 0)
        Eff(g, EFF_BURST_BACK, burst, 96, 94);
    // The bubble flashes twice for ten frames and stays from frame 50 on.
    if ((f >= 10 && f <= 19) || (f >= 30 && f <= 39) || f >= 50)
        Com(g, SEB_TALK, 2, 117, 127);
}

}  // namespace

// The outline is the same text drawn four times, one pixel off to each side, so the dark text has
// to come last. The caller's colour is put back at the end.
void DrawGreenBoldString(const Paint& g, const String& str, int32_t x, int32_t y, int32_t anchor) {
    const int32_t kept = g->GetColor();
    g->SetColor(Rgb(208, 255, 202));
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        g->DrawString(str, float(x + dx), float(y + dy), anchor);
    g->SetColor(Rgb(40, 134, 40));
    g->DrawString(str, float(x), float(y), anchor);
    g->SetColor(kept);
}

void DrawCourse(SubForm& w, Graphics* graphics) {
    const Paint g(graphics);
    auto& r = SubForm::Shared().recipe;
    AppData::DrawWindow(g, 220, 180, 10, Lt(u"強化コース一覧"));
    AppData::DrawBox(g, 13, 60, 225, 215);
    Com(g, RESCOM_SEB_RECIPE_LABO_MENU, 0, 0, 82);
    const bool chosen = w.select_ >= 0 && w.select_ <= 2;
    // Pictures 1 to 3 of the menu sprite mark the chosen row. A new list has select_ at -1 and
    // shows none.
    if (chosen)
        Com(g, RESCOM_SEB_RECIPE_LABO_MENU, w.select_ + 1, 0, 82);
    for (int32_t i = 0; i < 3; ++i) {
        // Step 0 is the lowest row: the steps lie at y 170, 126 and 82.
        const int32_t y = 170 - 44 * i;
        AppData::DrawNumImage(g, game::trip::Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY,
                              r.needPoint[size_t(i)], 125, y + 24, Graphics::ANCHOR_CENTER);
        AppData::DrawNumImage(g, game::trip::Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY,
                              r.needMakePoint[size_t(i)], 203, y + 24, Graphics::ANCHOR_CENTER);
        // Greyed by the limit of creation points, not by the points at hand, as in Greyed, which
        // makes UpdateCourse refuse the row. A course that is merely short of points stays bright,
        // because choosing it leads to the heal offer.
        if (r.needMakePoint[size_t(i)] > game::trip::Trip::GetMakePointLimit()) {
            g->SetColor(int32_t(0x80000000u));
            g->FillRect(18, float(y), 204, 41);
        }
        // The touch height of 44 equals the row distance, so no dead strip lies between two rows.
        if (graphics)
            GameView::AddTouch(graphics, GameView::ID_LIST, 18, y, 204, 44,
                               SubForm::VALUE_SELECT + i);
    }
    if (graphics) {
        // The strips above and below the list carry 4, which is outside the steps 0 to 2, so
        // neither the drawing nor UpdateCourse takes it for a course.
        GameView::AddTouch(graphics, GameView::ID_LIST, 0, -6, 240, 44, SubForm::VALUE_SELECT + 4);
        GameView::AddTouch(graphics, GameView::ID_LIST, 0, 214, 240, 44, SubForm::VALUE_SELECT + 4);
    }
    if (chosen)
        state::drawing::DrawSetRunning(*g, state::drawing::Common(), 222,
                                       float(170 - 44 * w.select_ + 20),
                                       AppData::RESCOM_SEB_FINGER_L);
    // The count shown is that of the coming strengthening: a recipe with 0 done reads as the 1st.
    const String count = String(u"<co=00000FF>") +
                         String::FromUtf8(std::to_string(r.kyoukaAmountNowRecipe_ + 1)) +
                         String(u"</co>");
    const String name = r.infoSweets_ ? r.infoSweets_->name_ : String();
    // The tab separates the values for <0> and <1>. Just the name goes through Literal, since the
    // count brings a colour tag that must keep working.
    const String line =
        boot::MyFormBase::LT(String(u"<0>の強化 <1>回目"),
                             tovel::vanta::ui::TextLayout::Literal(name) + String(u"\t") + count);
    g->DrawTextBox(line, 20, 66, 200, 14, Rgb(37, 35, 54), 0,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    // The same test makes StartCourse set the loop count to 2, so the banner and the bonus go
    // together.
    if (AppData::WeeklyBonusNow(2)) {
        const bool lit = (w.frame_ / 14) % 2 == 0;
        g->SetColor(lit ? Rgb(255, 198, 65) : Rgb(255, 253, 150));
        g->FillRect(36, 223, boot::MyFormBase::Jp() ? 167 : 177, 19);
        screen::GameForm::DrawYoubiInfo2(g, 46, 225, 3);
    }
}

void DrawEvent(SubForm& w, Graphics* graphics) {
    const Paint g(graphics);
    const int32_t f = w.frame_;
    String title;
    switch (w.type_) {
        case W::TYPE_LABO_EVENT_NG:
            title = Lt(u"レシピ強化失敗");
            break;
        case W::TYPE_LABO_EVENT_OK:
            title = Lt(u"レシピ強化成功!!");
            break;
        default:
            title = Lt(u"レシピ強化に挑戦");
            break;
    }
    AppData::DrawWindow(g, 204, 172, 10, title);
    AppData::DrawBox(g, 26, 63, 213, 190);
    // The text is uncovered from the top, one pixel row a frame after frame 16: at frame 60 the
    // clip is 44 high and reaches y 149.
    if (w.textLay_) {
        g->PushClip(28, 105, 182, float(std::max(f - 16, 0)));
        g->DrawTextBox(w.textLay_->GetText(), 28, 145, 182, 44, Rgb(37, 35, 54), 4,
                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        g->PopClip();
    }
    switch (w.type_) {
        case W::TYPE_LABO_EVENT_NG:
            StageNg(g, f);
            Arrow(w, g);
            manage::DrawEffExplodeAll(graphics);
            break;
        case W::TYPE_LABO_EVENT_OK: {
            StageOk(g, f);
            manage::DrawEffExplodeAll(graphics);
            DrawStaked(g);
            // The panel starts closed at 60, where the challenge scene leaves it, jerks up to 58
            // at frame 68 and then rises 3 pixels a frame: 55 at frame 78, 49 at frame 80.
            Panel(g, f < 68 ? 60 : f < 78 ? 58 : 289 - 3 * f);
            // The back half was drawn in StageOk, before the staked recipe's icon; the front half
            // comes after it, so the burst surrounds the icon.
            const int32_t burst = f >= 66 && f <= 90 ? (f - 66) / 5 : -1;
            if (burst >= 0)
                Eff(g, EFF_BURST_FRONT, burst, 96, 94);
            Arrow(w, g);
            break;
        }
        default:
            Com(g, SEB_STAGE, 0, 0, 66);
            Com(g, SEB_ROBOT, 0, 0, 114);
            DrawStaked(g);
            // The panel comes down 3 pixels a frame from -50 and stops at 60 on frame 37, covering
            // the staked recipe.
            Panel(g, std::min(3 * f - 50, 60));
            if ((f >= 45 && f <= 54) || (f >= 65 && f <= 74) || f >= 85)
                Com(g, SEB_TALK, 0, 117, 127);
            Arrow(w, g);
            break;
    }
    // Registered from the first frame on; UpdateEvent is what holds the close back until
    // kEventEndFrame.
    if (graphics)
        GameView::AddTouch(GameView::ID_DLGCMD);
}

}  // namespace game::windows::recipe
