// The drawing of the production windows: the production-area window (kind
// 34) with its two pages, the experience window that ends a creation (95)
// and the new-material window with its clapping clerks (55).

#include "game/making/ProductionWindowsDraw.h"

#include <algorithm>
#include <array>

#include "framework/core/JNumber.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Human.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"

namespace game::making {

using boot::GameView;
using core::String;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using windows::SubForm;
namespace tables = state::tables;

namespace {

constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;
constexpr int32_t kCentre = Graphics::ANCHOR_CENTER, kLeft = Graphics::ANCHOR_LEFT,
                  kRight = Graphics::ANCHOR_RIGHT;

// The SEB numbers are looked up in the common set returned by Com(), the EFF numbers below in the
// one from Effect(); they are not interchangeable.
constexpr int32_t SEB_FINGER = 6, SEB_NEXT = 10, SEB_PAGE_ARROWS = 16, SEB_LEVEL_UP = 59,
                  SEB_NEW = 148, SEB_LEVEL = 155, SEB_MATERIAL_FRAME = 169, SEB_SKILLS = 272,
                  SEB_AREA_FRAME = 295;
// Two digit styles: the plain one for levels, quality and remaining needs, the other for gains.
constexpr int32_t DIGITS = 120, DIGITS_GAIN = 296;
constexpr int32_t EFF_SYRUP = 8, EFF_SYRUP_LABEL = 9, EFF_FIREWORKS = 70;
constexpr int32_t kAreaPictures = 14;  // background image of area 0
constexpr int32_t kBonusProduction = 4;

// Fetched anew at each call and still owned by the context, so the pointer is not for keeping.
ResourceManager* Com() {
    return state::GameContext::Current().resCom_.get();
}
ResourceManager* Effect() {
    return state::GameContext::Current().resEffect_.get();
}

void Spr(const Paint& g, ResourceManager* set, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, set, float(x), float(y), seb, frame);
}

void Say(const Paint& g, const String& s, int32_t x, int32_t y, int32_t colour, int32_t anchor) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

// Literals and kept names go in as they are: a copy of a text past the
// String's own few units is an allocation every frame it is drawn.
String Lt(const String& s) {
    return boot::MyFormBase::LT(s);
}

// Puts a comma before each group of three digits counted from the right: 1234567 becomes
// 1,234,567. The sign is taken off first so that it does not count as a digit, and the test for i
// > 0 keeps 123456 from starting with a comma.
String Comma(int64_t v) {
    String digits = java::lang::JLong::ToString(v < 0 ? -v : v);
    std::u16string out;
    const std::u16string_view d = digits.view();
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0)
            out.push_back(u',');
        out.push_back(d[i]);
    }
    return String(v < 0 ? u"-" + out : out);
}

bool Japanese() {
    return boot::MyFormBase::Jp();
}

void BackImage(const Paint& g, int32_t image, int32_t x, int32_t y) {
    auto* back = AppData::Context().resBack_.get();
    // A picture that is not loaded or lies outside the table is skipped, and the rest of the
    // window is still drawn.
    if (!back || image < 0 || image >= back->img.Length() || !back->img[image])
        return;
    auto* picture = back->img[image].get();
    g->DrawImage(picture, float(x), float(y), 0, 0, picture->GetWidth(), picture->GetHeight());
}

// Null for an empty slot or a person of another type; the callers skip those.
persons::Human* AsHuman(const windows::shared::Person& p) {
    return dynamic_cast<persons::Human*>(p.get());
}

// Gives the addresses of the shared slots, not the persons in them, so that MakeClapClerks can put
// new clerks in through the same list.
std::array<windows::shared::Person*, 4> Clerks() {
    auto& m = SubForm::Shared().manage;
    return {&m.clap_clerk_1, &m.clap_clerk_2, &m.clap_clerk_3, &m.clap_clerk_4};
}

// The stored level counts from 0 and the screen shows one more. An area outside the table reads as
// level 0.
int32_t Level(int32_t a) {
    const auto& lv = WorldState::Get().productionLv_;
    return a >= 0 && a < PRODUCTION_ALL ? lv[size_t(a)] : 0;
}

// The fee line, made again only when the figure or its label's language
// changes: both windows draw it every frame.
const String& FeeLine(int64_t contract) {
    // A single kept entry shared by both windows: the returned reference shows the new text once a
    // call with another fee or label rebuilds it.
    static struct {
        int64_t contract = 0;
        String label, line;
    } kept;
    const String label = Lt(u"月間契約金");
    // The null test covers the first call, when a fee of 0 would otherwise match the initial value
    // and an empty line would be returned.
    if (kept.line.IsNull() || contract != kept.contract || !(label == kept.label)) {
        kept.contract = contract;
        kept.label = label;
        kept.line =
            String(u"<co=0000FF>") + label + String(u"</co>") + Comma(contract) + String(u"Ｇ");
    }
    return kept.line;
}

// The common top of both area windows: name, level, the area's picture,
// caption, heading, quality and fee.
void DrawAreaFace(const Paint& g, int32_t a, int32_t qualityX) {
    const int32_t lv = Level(a);
    Say(g, Lt(GetProductionName(a)), 79, 62, kBlack, kCentre);
    Spr(g, Com(), 168, 65, SEB_LEVEL, 0);
    AppData::DrawNumImage(g, DIGITS, lv + 1, 220, 63, kRight);
    Spr(g, Com(), 100, 98, SEB_AREA_FRAME, 0);
    BackImage(g, kAreaPictures + a, 25, 88);
    Say(g, Lt(GetProductionCaption(a)), 120, 183, kBlack, kCentre);
    if (AppData* app = AppData::GetInstance(); app && g->GetGraphics())
        app->DrawHasen(g->GetGraphics(), 30, 178, 180, 1);
    // At stored level 0 the first level-up opens the next area, so the heading counts towards
    // that. Area 10 is the last and has none to open, so it speaks of the level-up from the start.
    const String heading = lv >= 9              ? String(u"最高レベルです")
                           : (lv != 0 || a > 9) ? String(u"ﾚﾍﾞﾙｱｯﾌﾟまであと")
                                                : String(u"次の産地まであと");
    Say(g, Lt(heading), 162, 84, state::tables::COLOR_TEXT_BLUE, kCentre);
    Say(g, Lt(u"品質"), 28, 142, state::tables::COLOR_TEXT_BLUE, kLeft);
    AppData::DrawNumImage(g, DIGITS, GetProductionQuality(a), qualityX, 143, kRight);
    g->DrawTextBox(FeeLine(GetProductionContract(a)), 120, 164, -1, -1, kBlack, 0, kCentre);
}

// Stands in for the three remaining needs once an area has no further level.
void LevelNineZeros(const Paint& g, int32_t x, int32_t y0, int32_t step) {
    for (int32_t i = 0; i < 3; ++i)
        AppData::DrawNumImage(g, DIGITS, 0, x, y0 + step * i, kCentre);
}

void DrawAreaArrows(const Paint& g, int32_t frame) {
    Graphics* gr = g->GetGraphics();
    auto* seb = state::drawing::SebOf(Com(), SEB_PAGE_ARROWS);
    if (!gr || !seb)
        return;
    // Runs 0, 1, 2, 3, changing every five frames; the arrows drift apart by up to three pixels
    // and jump back.
    const int32_t b = (frame % 20) / 5;
    // The call that places the arrow also binds it to the left key, so a tap arrives in
    // UpdateDevelop as a key press.
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 114 - SubForm::ARROR_WIDTH - b, 47, seb, 3,
                       GameView::KEYID_LEFT);
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 123 + SubForm::ARROR_WIDTH + b, 47, seb, 2,
                       GameView::KEYID_RIGHT);
}

void DrawSkills(const Paint& g, int32_t a) {
    const int32_t lv = Level(a);
    // Stored levels from which each skill counts as learnt; they must agree with the levels at
    // which UpdateProductionGetExp announces a skill.
    static constexpr int32_t kFrom[3] = {1, 4, 9};
    using Text = String (*)(int32_t);
    static constexpr Text kNames[3] = {GetProductionSkill_A_String, GetProductionSkill_B_String,
                                       GetProductionSkill_C_String};
    static constexpr Text kEffects[3] = {GetProductionSkill_A, GetProductionSkill_B,
                                         GetProductionSkill_C};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t y = 81 + 39 * i;
        const bool learnt = lv >= kFrom[i];
        // Frames 0 to 2 belong to the learnt skills and frame 3 is shared by those not yet learnt.
        // At stored level 4 the rows use frames 0, 1 and 3.
        Spr(g, Com(), 22, y, SEB_SKILLS, learnt ? i : 3);
        Say(g, learnt ? Lt(kEffects[i](a)) : Lt(u"未習得"), 120, y + 22, kBlack, kCentre);
        Say(g, learnt ? kNames[i](a) : Lt(u"？？？？"), 147, y + 4, kBlack, kCentre);
        Spr(g, Com(), 29, 86 + 39 * i, SEB_SKILLS, 4 + i);
    }
    Say(g, Lt(u"この産地で創作すると得られる効果"), 120, 203, kBlack, kCentre);
}

}  // namespace

// Works in whole percent first and then in pixels of a 108 wide bar: 100 of 300 gives 33 percent
// and 35 pixels. The full 108 appears only when the counter has reached the need, since 99 percent
// gives 106; the drawing relies on this to recognise a full bar. A need of 0 or less gives no bar
// and avoids the division.
int32_t ExpBarWidth(int64_t counter, int64_t need) {
    if (need <= 0)
        return 0;
    const int64_t p = std::clamp<int64_t>(counter * 100 / need, 0, 100);
    return int32_t(p * 108 / 100);
}

// Two countdown steps per picture: 16 and 15 give frame 0, 2 and 1 give frame 7. Outside 1 to 16
// the result is -1, meaning nothing to draw.
int32_t FireworksFrame(int32_t countdown) {
    return countdown >= 1 && countdown <= 16 ? (16 - countdown) / 2 : -1;
}

// As the countdown falls from 16 the frames run 0, 1, 1, 2, 2, 1, 1 and then stay at 0, which is
// also the resting picture after the fireworks.
int32_t LevelUpBannerFrame(int32_t countdown) {
    switch (countdown) {
        case 10:
        case 11:
        case 14:
        case 15:
            return 1;
        case 12:
        case 13:
            return 2;
        default:
            return 0;
    }
}

// Pairs of material id and label frame; -1 tells the caller that the material has no label of its
// own.
int32_t SyrupLabelFrame(int32_t materialId) {
    static constexpr std::pair<int32_t, int32_t> kLabels[] = {{4, 0},  {23, 1}, {7, 2},  {83, 3},
                                                              {72, 4}, {68, 5}, {70, 6}, {17, 7}};
    for (auto [id, frame] : kLabels)
        if (id == materialId)
            return frame;
    return -1;
}

// Draws the three rows of figures and bars. With pouring set, the early frames show the pending
// gains in place of the remaining needs; the picker passes false and shows the needs throughout.
void DrawProductionNeedExp(SubForm& w, const Paint& g, int32_t a, bool pouring) {
    if (a < 0 || a >= PRODUCTION_ALL)
        return;
    const WorldState& world = WorldState::Get();
    const size_t i = size_t(a);
    const int64_t need = GetProductionNeedExp(a);
    const int64_t counters[3] = {world.productionNeedExpVolume_[i],
                                 world.productionNeedExpTaste_[i],
                                 world.productionNeedExpFlavor_[i]};
    const auto& m = SubForm::Shared().manage;
    const int32_t pending[3] = {m.productUpExpRest_App, m.productUpExpRest_Tas,
                                m.productUpExpRest_Fla};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t y = 102 + 22 * k;
        // The figures change over at frame 60, ten frames before the pour starts, so the needs can
        // be seen before they begin to fall.
        if (pouring && w.frame_ <= 59) {
            // Blinks at first: hidden in frames 0 to 9, shown in 10 to 19, hidden in 20 to 29, and
            // steady from 30.
            const bool shown = w.frame_ > 30 || (w.frame_ / 10) % 2 == 1;
            if (pending[k] > 0 && shown)
                AppData::DrawNumImage(g, DIGITS_GAIN, pending[k], 183, y, kCentre);
        } else {
            // A counter past the need shows 0, not a negative rest.
            const int64_t rest = std::max<int64_t>(0, need - counters[k]);
            // From eight digits on, the tighter spacing is used.
            if (rest >= 10'000'000)
                AppData::DrawNumImageTight(g, DIGITS, rest, 183, y, kCentre);
            else
                AppData::DrawNumImage(g, DIGITS, rest, 183, y, kCentre);
        }
        const int32_t width = ExpBarWidth(counters[k], need);
        if (width <= 0)
            continue;
        int32_t top = state::tables::ColorOfRGB(152, 253, 113),
                bottom = state::tables::ColorOfRGB(123, 204, 34);
        // Only a full bar reaches 108; it turns yellow and swaps between two shades every five
        // frames.
        if (width >= 108) {
            const bool odd = (w.frame_ / 5) % 2 == 1;
            top = odd ? state::tables::ColorOfRGB(255, 247, 162)
                      : state::tables::ColorOfRGB(255, 217, 99);
            bottom = odd ? state::tables::ColorOfRGB(255, 217, 83)
                         : state::tables::ColorOfRGB(255, 170, 35);
        }
        // Each bar is two rows of one pixel, the lower one darker, and the bars lie 22 pixels
        // apart like the figures.
        SubForm::FillRect(g, 103, 114 + 22 * k, width, 1, top);
        SubForm::FillRect(g, 103, 115 + 22 * k, width, 1, bottom);
    }
}

void DrawDevelopWindow(SubForm& w, const Paint& g) {
    const auto list = GetAvailProductAmountList();
    const int32_t count = GetAvailProductAmount();
    // With no area available, count - 1 would be -1 and the upper bound would fall below the lower
    // one, which std::clamp does not allow; the inner max prevents that.
    const int32_t at = std::clamp(w.Manage().proSelect_, 0, std::max(0, count - 1));
    // Falls back to the current area when the list is empty, so the window still has something to
    // show.
    const int32_t a = count > 0 ? list[size_t(at)] : GetNowProduction();
    String title = Lt(u"産地の選択");
    if (count > 1)
        title = title + String(u" ") + java::lang::JInteger::ToString(at + 1) + String(u"/") +
                java::lang::JInteger::ToString(count);
    AppData::DrawWindow(g, 220, 180, 10, title);
    AppData::DrawBox(g, 18, 78, 220, 199);
    if (a < 0 || a >= PRODUCTION_ALL)
        return;
    if (count > 1)
        DrawAreaArrows(g, w.frame_);
    if (AppData* app = AppData::GetInstance())
        app->DrawVerticalScroll2(g, 223, 79, 4, 120, w.scrollValue_, 1, 1);
    // Page 1 holds the skills and ends here; the mark for a new area further down is therefore
    // neither drawn nor given up while this page is open.
    if (w.scrollValue_ == 1) {
        Say(g, Lt(GetProductionName(a)), 79, 62, kBlack, kCentre);
        Spr(g, Com(), 168, 65, SEB_LEVEL, 0);
        AppData::DrawNumImage(g, DIGITS, Level(a) + 1, 220, 63, kRight);
        DrawSkills(g, a);
        return;
    }
    const bool jp = Japanese();
    DrawAreaFace(g, a, jp ? 91 : 97);
    // The current area gets a plain line with no button, matching UpdateDevelop, which ignores a
    // selection of it.
    if (a == GetNowProduction()) {
        Say(g, Lt(u"現在の産地です"), 120, 203, kBlack, kCentre);
    } else {
        SubForm::FillRect(g, jp ? 70 : 60, 202, jp ? 100 : 120, 14,
                          state::tables::COLOR_SELECT_FILL);
        Say(g, Lt(u"この産地にする"), 120, 203, kBlack, kCentre);
        state::drawing::DrawSetRunning(*g, Com(), float(jp ? 173 : 183), 209, SEB_FINGER);
        if (Graphics* gr = g->GetGraphics())
            GameView::AddTouch(gr, GameView::ID_DLGCMD, 80, 194, 80, 30);
    }
    // The mark is passed on for removal only in a frame that has drawn it, so an area not yet
    // looked at keeps its mark.
    if (WorldState::Get().CheckNewProductionId(a)) {
        Spr(g, Com(), 15, 61 + (w.frame_ / 10) % 2, SEB_NEW, 0);
        SubForm::SetDeleteNewBufProduction(a);
    }
    if (Level(a) >= 9)
        LevelNineZeros(g, 185, 101, 20);
    else
        DrawProductionNeedExp(w, g, a, false);
}

// Reads the progress that UpdateProductionGetExp leaves in the manage state and changes none of
// it; the order of drawing puts fireworks and banner over the area's face.
void DrawProductionGetExpWindow(SubForm& w, const Paint& g) {
    const auto& m = SubForm::Shared().manage;
    const int32_t a = m.nowProExpId_;
    AppData::DrawWindow(g, 220, 180, 10, Lt(u"産地のﾊﾟﾜｰｱｯﾌﾟ"));
    AppData::DrawBox(g, 18, 78, 220, 199);
    if (a < 0 || a >= PRODUCTION_ALL)
        return;
    DrawAreaFace(g, a, 91);
    if (Level(a) >= 9 && !m.productionLvUpDone_)
        LevelNineZeros(g, 183, 102, 22);
    else
        DrawProductionNeedExp(w, g, a, true);
    const int32_t countdown = m.productionLvUpSpecialHanabi_;
    if (const int32_t f = FireworksFrame(countdown); f >= 0)
        Spr(g, Effect(), 20, 98, EFF_FIREWORKS, f);
    const bool even = (w.frame_ / 10) % 2 == 0;
    // Keeps blinking after the fireworks, since productionLvUpDone_ stays set: ten frames on, ten
    // off.
    if ((countdown > 0 || m.productionLvUpDone_) && even)
        Spr(g, Com(), 38, 101, SEB_LEVEL_UP, LevelUpBannerFrame(countdown));
    // The gain since the window was made, blinking in step with the banner.
    if (m.productionLvUpDone_ && even)
        AppData::DrawNumImage(g, DIGITS_GAIN, m.nowQuality_ - m.beforeQuality_, 91, 153, kRight);
    const bool poured =
        m.productUpExpRest_App <= 0 && m.productUpExpRest_Tas <= 0 && m.productUpExpRest_Fla <= 0;
    // Appears only when a press of Select would be accepted: past frame 114, no skill notice due
    // and everything poured.
    if (w.frame_ > 114 && m.santiSkillWait_ == 0 && poured && (w.frame_ / 18) % 2 == 0)
        Spr(g, Com(), 216, 207, SEB_NEXT, 0);
    if (AppData::WeeklyBonusNow(kBonusProduction))
        if (Graphics* gr = g->GetGraphics())
            if (gr)
                screen::GameForm::DrawYoubiInfo2(gr, 58, 201 + (w.frame_ / 10) % 2, 6);
}

void DrawGetNewMaterialWindow(SubForm& w, const Paint& g) {
    AppData::DrawWindow(g, 204, 172, 10, Lt(u"材料獲得"));
    AppData::DrawBox(g, 26, 63, 213, 190);
    // The clip grows by one pixel a frame and uncovers the text from the top. It reaches down to y
    // 149 at frame 0 and to 184 at frame 35, the frame an early press jumps to.
    g->PushClip(28, 105, 182, float(std::min<int64_t>(int64_t(w.frame_) + 44, 400)));
    if (w.textLay_)
        if (Graphics* gr = g->GetGraphics())
            w.textLay_->Draw(*gr, 28, 145);
    g->PopClip();
    // Also waits for the text layout to finish, so the mark does not invite a press while text is
    // still running.
    if (w.frame_ > 35 && (!w.textLay_ || w.textLay_->IsEnd()))
        Spr(g, Com(), 201, 180, SEB_NEXT, 0);
    auto* event = state::GameContext::Current().resEvent_.get();
    if (event && event->img.Length() > 1 && event->img[1])
        Spr(g, event, (240 - event->img[1]->GetWidth()) / 2, 70, 1, 0);
    Spr(g, Com(), 66, 74, SEB_MATERIAL_FRAME, 0);
    static constexpr int8_t kBounce[16] = {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, -1, -1, -2, -2, -1, -1};
    // Each entry lasts two frames, so the material swings two pixels up and down in a cycle of 32
    // frames.
    const int32_t bounce = kBounce[(w.frame_ / 2) % 16];
    sweets::Material* mate = SubForm::Shared().manage.tempGetNewMaterial.get();
    Graphics* gr = g->GetGraphics();
    if (mate && gr) {
        const bool syrup = mate->genre_ == sweets::Material::GENRE_SAUCE;
        if (syrup) {
            g->PushClip(68, 76, 104, 64);
            Spr(g, Effect(), 125, 77, EFF_SYRUP, 1);
            g->PopClip();
        }
        // For a syrup the clip starts 23 pixels lower but ends at the same bottom edge, 140, which
        // leaves the top of the EFF_SYRUP picture uncovered.
        g->PushClip(68, syrup ? 99 : 76, 104, syrup ? 41 : 64);
        mate->DrawPointCenter(gr, 120, 108 + bounce);
        g->PopClip();
        // Drawn after the clip is taken off and above the material, and only for a syrup that has
        // a label frame.
        if (const int32_t label = SyrupLabelFrame(mate->id_); syrup && label >= 0)
            Spr(g, Effect(), 119, 87, EFF_SYRUP_LABEL, label);
    }
    const auto clerks = Clerks();
    const persons::Human* first = AsHuman(*clerks[0]);
    // All four are drawn with the first clerk's frame, so they clap in step whatever their own
    // counters say.
    const int32_t frame = first ? first->frame_ : 0;
    for (auto* p : clerks)
        if (persons::Human* h = AsHuman(*p))
            h->Draw(g, int32_t(h->x_), int32_t(h->y_), frame);
    if (w.frame_ > 35) {
        SubForm::FillRect(g, 100, 195, 40, 16, state::tables::COLOR_SELECT_FILL);
        Say(g, Lt(u"了解"), 120, 197, kBlack, kCentre);
        state::drawing::DrawSetRunning(*g, Com(), 143, 203, SEB_FINGER);
    }
    // Covers an area of 240 by 300 from the corner, so a tap need not hit the drawn button.
    if (gr)
        GameView::AddTouch(gr, GameView::ID_DLGCMD, 0, 0, 240, 300, 0);
}

// Puts four new persons into the shared slots and releases the slots' hold on the earlier ones.
// They take no part in the shop's own crowd here: UpdateClapClerks moves them and
// DrawGetNewMaterialWindow draws them.
void MakeClapClerks() {
    struct Place {
        int32_t character, x, y, direction;
        bool male;
    };
    static constexpr Place kPlaces[4] = {{1, 40, 142, persons::Human::DIRECTION_RIGHT, true},
                                         {2, 185, 140, persons::Human::DIRECTION_DOWN, true},
                                         {9, 55, 140, persons::Human::DIRECTION_RIGHT, false},
                                         {10, 200, 142, persons::Human::DIRECTION_DOWN, false}};
    const auto clerks = Clerks();
    for (size_t i = 0; i < 4; ++i) {
        auto h = core::New<persons::Human>();
        const Place& p = kPlaces[i];
        h->SetCharacter(data::Character(p.character));
        h->x_ = float(p.x);
        h->y_ = float(p.y);
        h->direction_ = p.direction;
        h->exist_ = true;
        h->flagClerk_ = true;
        h->eatReaction_ = 0;
        h->state_ = persons::Human::STATE_CLAP;
        // Only the false case is written; the other two keep the value a new Human starts with.
        if (!p.male)
            h->male_ = false;
        *clerks[i] = h;
    }
}

// Called once per update of the new-material window; empty slots are passed over, so it may run
// before any clerks were made.
void UpdateClapClerks() {
    for (auto* p : Clerks())
        if (persons::Human* h = AsHuman(*p))
            h->Update();
}

namespace kinds {

// The medal line is drawn first, so the window lies over it where they meet.
void DrawDevelop(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawDevelopWindow(w, g);
}

void DrawProductionGetExp(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawProductionGetExpWindow(w, g);
    // A tap anywhere in this area counts as the Select key, which UpdateProductionGetExp waits for
    // at the end; earlier taps have no effect there.
    if (g)
        GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 240, 300, GameView::KEYID_SELECT);
}

void DrawGetNewMaterial(SubForm& w, Graphics* g) {
    DrawGetNewMaterialWindow(w, g);
}

}  // namespace kinds

}  // namespace game::making
