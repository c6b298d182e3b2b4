// The remodel screen: the backdrop, the shop front assembled from the parts
// being chosen with the selected part outlined and pulsing, the shutter's
// closing preview, the part buttons with their blinking costs, the medal
// counter, the scrolling strip and the hint pop.

#include <algorithm>
#include <array>

#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "game/boot/GameView.h"
#include "game/floor/Customers.h"
#include "game/screen/GameForm.h"
#include "game/screen/InteriorDraw.h"
#include "game/state/DrawingSets.h"
#include "game/state/FormattedText.h"
#include "game/state/StateTables.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace interior {

namespace {

// Ties a part number to its label, its sprite and its queries, so the helpers below need no switch
// of their own. The style getters and the new-mark check are member pointers and need an object;
// the price function is a plain pointer.
struct PartRow {
    const char16_t* name;
    int32_t furniture;
    int32_t (state::AppData::*current)() const;
    int32_t (state::AppData::*reserved)() const;
    int32_t (*cost)(int32_t);
    bool (state::world::NewMarks::*hasNew)() const;
};

// Indexed directly by part number, so the rows must stand in the order of the PART_ values. The
// array is sized by PART_ALL: if that grows without a new row here, the extra row holds null
// pointers that the helpers would call.
constexpr std::array<PartRow, PART_ALL> kParts{{
    {u"屋根", FURNITURE_YANE, &state::AppData::GetInteriorYane,
     &state::AppData::GetReserveInteriorYane, &state::AppData::GetInteriorCostYane,
     &state::world::NewMarks::CheckNewInteriorYaneExist},
    {u"ひさし", FURNITURE_HISASHI, &state::AppData::GetInteriorHisashi,
     &state::AppData::GetReserveInteriorHisashi, &state::AppData::GetInteriorCostHisashi,
     &state::world::NewMarks::CheckNewInteriorHisashiExist},
    {u"柱", FURNITURE_HASHIRA, &state::AppData::GetInteriorHashira,
     &state::AppData::GetReserveInteriorHashira, &state::AppData::GetInteriorCostHashira,
     &state::world::NewMarks::CheckNewInteriorHashiraExist},
    {u"入口の床", FURNITURE_GENKAN, &state::AppData::GetInteriorGenkan,
     &state::AppData::GetReserveInteriorGenkan, &state::AppData::GetInteriorCostGenkan,
     &state::world::NewMarks::CheckNewInteriorGenkanExist},
    {u"店内", FURNITURE_INNER_SHOP, &state::AppData::GetInteriorInnerShop,
     &state::AppData::GetReserveInteriorInnerShop, &state::AppData::GetInteriorCostInnerShop,
     &state::world::NewMarks::CheckNewInteriorInnerShopExist},
    {u"花だん", FURNITURE_KADAN, &state::AppData::GetInteriorKadan,
     &state::AppData::GetReserveInteriorKadan, &state::AppData::GetInteriorCostKadan,
     &state::world::NewMarks::CheckNewInteriorKadanExist},
    {u"ﾃｰﾌﾞﾙｾｯﾄ", FURNITURE_CHAIR, &state::AppData::GetInteriorTable,
     &state::AppData::GetReserveInteriorTable, &state::AppData::GetInteriorCostTable,
     &state::world::NewMarks::CheckNewInteriorTableExist},
    {u"ｼｬｯﾀｰ", FURNITURE_SHUTTER, &state::AppData::GetInteriorShutter,
     &state::AppData::GetReserveInteriorShutter, &state::AppData::GetInteriorCostShutter,
     &state::world::NewMarks::CheckNewInteriorShutterExist},
}};

// The one range check for part numbers. Callers turn the null result into -1, an empty name, a
// cost of 0 or false, so a selection of "nothing" can be passed straight in.
const PartRow* Row(int32_t part) {
    return part >= 0 && part < PART_ALL ? &kParts[size_t(part)] : nullptr;
}

}  // namespace

int32_t FurnitureOf(int32_t part) {
    const PartRow* r = Row(part);
    return r ? r->furniture : -1;
}

const char16_t* NameOf(int32_t part) {
    const PartRow* r = Row(part);
    return r ? r->name : u"";
}

int32_t CurrentStyle(int32_t part) {
    const PartRow* r = Row(part);
    return r ? (state::AppData::GetInstance()->*r->current)() : -1;
}

// The picks are plain fields of the selection window's shared state, not getters, so they are
// reached by a switch and not through kParts. A result of -1 can mean no pick or an unknown part.
int32_t ChosenStyle(int32_t part) {
    const auto& m = windows::SubForm::Shared().manage;
    switch (part) {
        case PART_YANE:
            return m.tempReserveSelectYane_;
        case PART_HISASHI:
            return m.tempReserveSelectHisashi_;
        case PART_HASHIRA:
            return m.tempReserveSelectHashira_;
        case PART_GENKAN:
            return m.tempReserveSelectGenkan_;
        case PART_INNER_SHOP:
            return m.tempReserveSelectInnerShop_;
        case PART_KADAN:
            return m.tempReserveSelectKadan_;
        case PART_TABLE:
            return m.tempReserveSelectTable_;
        case PART_SHUTTER:
            return m.tempReserveSelectShutter_;
        default:
            return -1;
    }
}

int32_t ReservedStyle(int32_t part) {
    const PartRow* r = Row(part);
    return r ? (state::AppData::GetInstance()->*r->reserved)() : -1;
}

// The style to preview: the pick if there is one, otherwise the style in place. With style 1 in
// place, a pick of 3 shows 3 and a pick of -1 shows 1.
int32_t ShownStyle(int32_t part) {
    const int32_t chosen = ChosenStyle(part);
    return chosen != -1 ? chosen : CurrentStyle(part);
}

int32_t CostOf(int32_t part, int32_t style) {
    const PartRow* r = Row(part);
    return r ? r->cost(style) : 0;
}

bool HasNewStyle(int32_t part) {
    const PartRow* r = Row(part);
    // The table holds pointers to NewMarks members, so the world is viewed as that type before the
    // call. The test of r comes first and keeps a null row from being read.
    return r && (static_cast<const state::world::NewMarks&>(state::WorldState::Get()).*r->hasNew)();
}

void DrawStyle(state::Painter& g, float x, float y, int32_t furniture, int32_t style) {
    auto* set = state::AppData::Context().resFurniture_.get();
    auto* seb = state::drawing::SebOf(set, furniture);
    // A style of -1, a style past the last frame or a missing sprite draws nothing, so callers can
    // pass ShownStyle's result unchecked.
    if (seb && style >= 0 && style < seb->GetMaxFrame())
        set->DrawSeb(g, x, y, furniture, style);
}

// The two inner sets are drawn for any n; a third adds the outer left one and a fourth the outer
// right one. All chairs go down before the first table, so tables cover chairs where they overlap.
void DrawTableSet(state::Painter& g, int32_t style, int32_t n) {
    using tovel::vanta::ui::SebCanvas;
    if (n > 2)
        DrawStyle(g, 35, 182, FURNITURE_CHAIR, style);
    DrawStyle(g, 77, 182, FURNITURE_CHAIR, style);
    // The right half reuses the same sprites mirrored. The flip mode stays on the painter until
    // changed, so it is reset before the left tables and again at the end, or later drawing would
    // be mirrored too.
    g.SetFlipMode(SebCanvas::FLIP_HORIZONTAL);
    DrawStyle(g, 151, 182, FURNITURE_CHAIR, style);
    if (n > 3)
        DrawStyle(g, 193, 182, FURNITURE_CHAIR, style);
    g.SetFlipMode(SebCanvas::FLIP_NONE);
    if (n > 2)
        DrawStyle(g, 16, 191, FURNITURE_TABLE, style);
    DrawStyle(g, 60, 191, FURNITURE_TABLE, style);
    g.SetFlipMode(SebCanvas::FLIP_HORIZONTAL);
    DrawStyle(g, 156, 191, FURNITURE_TABLE, style);
    if (n > 3)
        DrawStyle(g, 200, 191, FURNITURE_TABLE, style);
    g.SetFlipMode(SebCanvas::FLIP_NONE);
}

void DrawBackImage(state::Painter& g, int32_t image, float x, float y) {
    auto* back = state::AppData::Context().resBack_.get();
    // Nothing is drawn when the set is absent, the index is out of range or the picture is not
    // loaded.
    if (!back || image < 0 || image >= back->img.Length() || !back->img[image])
        return;
    auto* picture = back->img[image].get();
    g.DrawImage(picture, x, y, 0, 0, picture->GetWidth(), picture->GetHeight());
}

}  // namespace interior

namespace {

using namespace interior;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Seb;
using tovel::vanta::ui::SebCanvas;
using tovel::vanta::ui::TouchOption;

constexpr int32_t RESCOM_SEB_COUNTER_DIGITS = 93;
constexpr int32_t RESCOM_SEB_NEW_ICON = 148;
constexpr int32_t RESCOM_SEB_MEDAL_ICON = 156;
constexpr int32_t RESCOM_SEB_REFORM_PANEL = 259;
constexpr int32_t RESCOM_SEB_REFORM_STRIP = 261;
constexpr int32_t RESCOM_SEB_REFORM_POP = 370;
constexpr int32_t RESEFFECT_SEB_MEDAL = 5;
constexpr int32_t RESBACK_SEB_REFORM_BACK = 5;
constexpr int32_t RESBACK_IMAGE_FLOOR = 1;

int32_t GameH() {
    return GameForm::SurfaceH();
}

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return tovel::vanta::ui::SebCanvas::GetColorOfRGB(r, g, b);
}

core::String Lit(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

// Origin (0, y) for the call, then the one found.
template <class F>
void AtOrigin(state::Painter& g, int32_t y, F&& draw) {
    g.PushOrigin(0, float(y));
    draw();
    // A return inside draw leaves just the lambda, so the origin is still popped. DrawShopBack
    // relies on this for its early exits.
    g.PopOrigin();
}

struct Box {
    int32_t x, y, w, h;
};

// The rectangles that mark a part on the shop front (the shutter's is the
// inner shop's, drawn after its preview).
int32_t PartBoxes(int32_t part, int32_t tables, std::array<Box, 4>& out) {
    // Counts the rectangles written to out and is returned. Four tables fill all four places, the
    // most a part uses; an unknown part gives 0, which callers take as nothing to mark.
    int32_t n = 0;
    auto add = [&](Box b) { out[size_t(n++)] = b; };
    switch (part) {
        case interior::PART_YANE:
            add({0, 0, 239, 62});
            break;
        case interior::PART_HISASHI:
            add({9, 52, 221, 12});
            break;
        case interior::PART_HASHIRA:
            add({0, 62, 17, 123});
            add({222, 62, 17, 123});
            break;
        case interior::PART_GENKAN:
            add({0, 179, 239, 41});
            break;
        case interior::PART_INNER_SHOP:
        case interior::PART_SHUTTER:
            add({18, 64, 203, 115});
            break;
        case interior::PART_KADAN:
            add({0, 210, 93, 19});
            add({146, 210, 93, 19});
            break;
        case interior::PART_TABLE:
            // The positions and the limits on the table count repeat those of the tables in
            // DrawTableSet. Change both together, or the outlines will no longer sit on the
            // tables.
            if (tables > 2)
                add({16, 191, 26, 20});
            add({60, 191, 26, 20});
            add({156, 191, 26, 20});
            if (tables > 3)
                add({200, 191, 26, 20});
            break;
        default:
            break;
    }
    return n;
}

// Button centres, 59 pixels apart, used for both rows.
constexpr std::array<int32_t, 4> kButtonX{31, 90, 149, 208};
// Left edges of the 55-pixel touch areas, each 27 less than the centre above it, such as 31 - 27 =
// 4.
constexpr std::array<int32_t, 4> kTouchX{4, 63, 122, 181};

}  // namespace

// Centres a block 240 high in a surface of height h, then adds the platform's shift: h = 320 gives
// 40 plus the shift.
int32_t GameForm::ReformBackY(int32_t h) {
    return state::WorldState::Get().ANDROID_Y_ADJUST + (h - 240) / 2;
}

// The shop front's coordinates start 61 pixels below the origin returned here, so 61 is taken off
// after centring a band 216 high. With h = 320 this gives 52 - 61 = -9 plus the shift.
int32_t GameForm::ReformShopY(int32_t h) {
    return state::WorldState::Get().ANDROID_Y_ADJUST + (h - 216) / 2 - 61;
}

void GameForm::DrawReformBack(const state::Paint& g) {
    const int32_t b = ReformBackY(GameH());
    state::drawing::DrawSet(*g, state::AppData::Context().resBack_.get(), 0, float(b - 32),
                            RESBACK_SEB_REFORM_BACK, 0);
    DrawBackImage(*g, RESBACK_IMAGE_FLOOR, 18, float(b + 14));
}

// Kept apart from DrawShopBack, which leaves the inner shop out. Both use the ReformShopY origin,
// so the two layers line up.
void GameForm::DrawShopInnerBack(const state::Paint& g, bool /*marker*/) {
    AtOrigin(*g, ReformShopY(GameH()), [&] {
        DrawStyle(*g, 0, 0, interior::FURNITURE_INNER_SHOP, ShownStyle(interior::PART_INNER_SHOP));
    });
}

void GameForm::DrawShopBack(const state::Paint& g, bool marker) {
    state::Painter& p = *g;
    AtOrigin(p, ReformShopY(GameH()), [&] {
        // The order is the layering: later parts cover earlier ones, from the entrance floor to
        // the flower beds, with the table sets on top.
        for (int32_t part : {interior::PART_GENKAN, interior::PART_YANE, interior::PART_HASHIRA,
                             interior::PART_HISASHI, interior::PART_KADAN})
            DrawStyle(p, 0, 0, FurnitureOf(part), ShownStyle(part));
        const int32_t tables = floor::GetHaveTableAmount();
        DrawTableSet(p, ShownStyle(interior::PART_TABLE), tables);
        if (!marker)
            return;
        const int32_t part = state::WorldState::Get().reformSelect_;
        std::array<Box, 4> boxes{};
        const int32_t n = PartBoxes(part, tables, boxes);
        // The preview runs before the outline is drawn, so the moving shutter cannot cover it.
        if (part == interior::PART_SHUTTER)
            DrawShutterInteriorCheck(p);
        p.SetColor(Rgb(168, 251, 148));
        for (int32_t i = 0; i < n; ++i)
            p.DrawRect(float(boxes[size_t(i)].x), float(boxes[size_t(i)].y),
                       float(boxes[size_t(i)].w), float(boxes[size_t(i)].h));
        // The shutter gets an outline but no pulse, leaving its preview untinted. Every other
        // marked part goes on to the fill.
        if (part == interior::PART_SHUTTER || n == 0)
            return;
        // A pulse of four steps, three frames each, repeating every 12 frames. Step 0 is the
        // darkest, step 2 the lightest, and steps 1 and 3 share the middle colour, so it swells
        // and fades evenly.
        const int32_t k = state::WorldState::Get().frameDrawNew_ / 3 % 4;
        p.SetColor(k == 0 ? Rgb(111, 229, 117) : k == 2 ? Rgb(168, 255, 156) : Rgb(140, 240, 128));
        p.PushRenderMode(SebCanvas::OP_ADD, 80, 175);
        for (int32_t i = 0; i < n; ++i)
            p.FillRect(float(boxes[size_t(i)].x), float(boxes[size_t(i)].y),
                       float(boxes[size_t(i)].w), float(boxes[size_t(i)].h));
        p.PopRenderMode();
    });
}

void GameForm::DrawShutterInteriorCheck(const state::Paint& g) {
    const int32_t chosen = ChosenStyle(interior::PART_SHUTTER);
    const int32_t style = ShownStyle(interior::PART_SHUTTER);
    // The direction must belong to the shutter being shown: it comes from the pick if there is
    // one, otherwise from the shutter in place.
    const bool tate = chosen != -1 ? state::AppData::NowReserveShutterMoveTate(chosen)
                                   : state::AppData::GetInstance()->NowShutterMoveTate();
    // A loop of 120 frames: the shutter closes during frames 0 to 100 and then rests closed up to
    // frame 119. A negative counter is treated as 0.
    const int32_t p = std::min(std::max(state::WorldState::Get().frameDrawNew_, 0) % 120, 100);
    // Limits the shutter to the shop opening, so the part that has not yet slid in stays
    // invisible.
    g->PushClip(18, 64, 204, 118);
    // Downwards, y goes from -58 at p = 0 to 121 - 58 = 63 at p = 100. Sideways, x goes from -187
    // to 205 - 187 = 18, the clip's left edge.
    if (tate)
        DrawStyle(*g, 18, float(p * 121 / 100 - 58), interior::FURNITURE_SHUTTER, style);
    else
        DrawStyle(*g, float(p * 205 / 100 - 187), 64, interior::FURNITURE_SHUTTER, style);
    g->PopClip();
}

// Decides whether a button should blink its price. Without a reservation, a pick that differs from
// the style in place counts. Where the part has a reserved style, a pick that differs from it
// counts: reserved 3 and picked 2 is pending, reserved 3 and picked 3 is not.
bool GameForm::ReformPartPending(int32_t part) {
    const int32_t chosen = ChosenStyle(part), reserved = ReservedStyle(part);
    // While a reservation stands, the comparison with the style in place is switched off.
    // Otherwise an order already made would go on blinking as a new cost until it is carried out.
    const bool reservation = state::AppData::GetInstance()->GetReserveNow() == 1;
    return (chosen != CurrentStyle(part) && chosen != -1 && !reservation) ||
           (chosen != reserved && reserved != -1);
}

void GameForm::DrawSelectInteriorInfo(const state::Paint& g) {
    state::Painter& p = *g;
    const int32_t h = GameH();
    const int32_t select = state::WorldState::Get().reformSelect_;
    // Names and prices take turns every 20 frames: frames 0 to 19 show names, 20 to 39 prices.
    // Parts with nothing pending keep their name throughout.
    const bool costShown = state::WorldState::Get().frameDrawNew_ / 20 % 2 == 1;
    // Frame 0 is the panel with no button lit, so part 0 uses frame 1. A selection out of range
    // falls back to frame 0.
    state::drawing::DrawSet(p, state::drawing::Common(), 0, float(h - 77), RESCOM_SEB_REFORM_PANEL,
                            select >= 0 && select < interior::PART_ALL ? select + 1 : 0);
    for (int32_t part = 0; part < interior::PART_ALL; ++part) {
        // Two rows of four: part 5 lands in column 1 of the lower row.
        const int32_t x = kButtonX[size_t(part % 4)];
        const int32_t y = part < 4 ? h - 61 : h - 28;
        if (costShown && ReformPartPending(part)) {
            state::drawing::DrawSet(p, state::AppData::Context().resEffect_.get(), float(x - 22),
                                    float(y - 1), RESEFFECT_SEB_MEDAL, 0);
            state::AppData::DrawNumImage(p, RESCOM_SEB_COUNTER_DIGITS,
                                         CostOf(part, ChosenStyle(part)), x + 9, y,
                                         Graphics::ANCHOR_CENTER);
        } else {
            p.SetColor(part == select ? Rgb(38, 38, 43) : Rgb(239, 250, 255));
            state::DrawFormatted(p, u"10", Lit(NameOf(part)), x, y, Graphics::ANCHOR_CENTER);
        }
        // Outside the branch above, so the mark stays up while name and price alternate.
        if (HasNewStyle(part))
            state::drawing::DrawSet(p, state::drawing::Common(), float(x - 26),
                                    float(part < 4 ? h - 67 : h - 34), RESCOM_SEB_NEW_ICON, 0);
    }
    // A painter can come without a Graphics. The drawing above still runs, but there is then
    // nothing to register touches on.
    Graphics* gr = p.GetGraphics();
    if (!gr)
        return;
    const state::WorldState& w = state::WorldState::Get();
    // A catch-all area over the whole view. Its minimum priority lets the part buttons registered
    // below win where they overlap it.
    boot::GameView::AddTouch(gr, boot::GameView::ID_KEYCLICK, 0, 0, w.VIEW_W, w.VIEW_H + 24, 11,
                             TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    for (int32_t part = 0; part < interior::PART_ALL; ++part) {
        const bool first = part < 4;
        // The part number is added to the base value, so a tap reports which part was chosen. The
        // areas start 7 pixels above the labels, at h - 68 against h - 61 in the upper row.
        boot::GameView::AddTouch(gr, boot::GameView::ID_LIST, kTouchX[size_t(part % 4)],
                                 first ? h - 68 : h - 35, 55, 26,
                                 boot::GameView::VALUE_SELECT_INTERIOR + part,
                                 TouchOption::Create(TouchOption::FLAG_MARKER)
                                     ->Margin(2, 2, first ? 5 : 2, first ? 2 : 5));
    }
}

void GameForm::DrawMedalReform(const state::Paint& g) {
    // The counter is left out while another form lies on top of this one.
    if (!IsTopForm())
        return;
    state::drawing::DrawSet(*g, state::drawing::Common(), 186, 13, RESCOM_SEB_MEDAL_ICON, 0);
    state::AppData::DrawNumImage(g, RESCOM_SEB_COUNTER_DIGITS, apdat_->GetMedal(), 233, 17,
                                 Graphics::ANCHOR_RIGHT);
}

void GameForm::DrawReformTopInfoLoop(const state::Paint& g) {
    auto* com = state::drawing::Common();
    auto* seb = state::drawing::SebOf(com, RESCOM_SEB_REFORM_STRIP);
    // The strip's texture and source rectangle are read from the sprite's first frame, so each
    // link is checked before use: the sprite, its frame, the texture index and the loaded image.
    if (!seb || seb->GetMaxFrame() < 1)
        return;
    const int32_t* sp = seb->GetSprite(0, 0);
    if (!sp)
        return;
    const int32_t tex = sp[Seb::SP_TEX_ID], w = sp[Seb::SP_W];
    // The width check matters for more than drawing: the loop below advances by w and would not
    // end with a width of 0 or less.
    if (tex < 0 || tex >= com->img.Length() || !com->img[tex] || w <= 0)
        return;
    auto* image = com->img[tex].get();
    // Moves one pixel to the left every three frames and starts over after 120 pixels, which is
    // 360 frames.
    const int32_t s = std::max(state::WorldState::Get().frameDrawNew_, 0) / 3 % 120;
    const int32_t width = GameForm::SurfaceW();
    g->PushOrigin(0, 0);
    for (int32_t x0 = 0; x0 < width; x0 += w) {
        g->DrawImage(image, float(x0 - s), 0, sp[Seb::SP_U], sp[Seb::SP_V], w, sp[Seb::SP_H]);
        // The second copy, 240 further right, covers the space that opens at the right edge as the
        // first slides away. At s = 119 the first tile starts at -119 and its copy at 121.
        g->DrawImage(image, float(x0 - s + 240), 0, sp[Seb::SP_U], sp[Seb::SP_V], w, sp[Seb::SP_H]);
    }
    g->PopOrigin();
}

void GameForm::DrawUrsinTalkPop(const state::Paint& g) {
    const int32_t h = GameH();
    // How far the hint has risen, held to the height of the clip. At 0 it starts at h - 77, just
    // below the clip and hidden; at 22 it starts at h - 99 and fills it.
    const int32_t d = std::clamp(kumaPopMove_, 0, 22);
    g->PushClip(0, float(h - 99), 240, 22);
    state::drawing::DrawSet(*g, state::drawing::Common(), 0, float(h - d - 77),
                            RESCOM_SEB_REFORM_POP, 0);
    g->SetColor(state::tables::COLOR_TEXT_WHITE);
    // Uses the same d as the pop's sprite, five pixels lower, so text and background rise
    // together.
    g->DrawString(Lit(u"左ｿﾌﾄｷｰの「改装」で決定します"), 10, float(h - d - 72),
                  Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    g->PopClip();
}

// The sum is worked out anew on each draw, so the figure follows the picks at once and no stored
// total has to be kept in step.
void GameForm::DrawReformCost(const state::Paint& g, int32_t x, int32_t y) {
    state::AppData::DrawNumImage(g, RESCOM_SEB_COUNTER_DIGITS, CulcReformCost(), x, y,
                                 Graphics::ANCHOR_CENTER);
}

}  // namespace game::screen
