// The interior selection windows (kinds 78 to 81 and 84 to 87): one routine
// for the eight parts of the shop, driven by a table. A window pages
// through the styles of its part that the player owns and reserves the one
// shown for the pending remodel; it spends nothing.

#include <algorithm>
#include <span>

#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace tables = state::tables;

namespace {

constexpr int32_t RESCOM_SEB_PAGE_ARROWS_SET = 16;
constexpr int32_t RESCOM_SEB_NEW_ICON = 148;
constexpr int32_t RESCOM_SEB_REFORM_TILE = 260;
constexpr int32_t RESCOM_SEB_NUMBER2 = 93;
constexpr int32_t RESEFFECT_SEB_MEDAL = 5;

struct Picture {
    int32_t set, x, y;
};

// One part of the shop: what its window reads and writes.
struct Part {
    // Lookup key: PartOf compares it with the window's kind.
    int32_t type;
    std::u16string_view title;
    // A pointer to a member function, so calling it needs a live AppData instance.
    int32_t (state::AppData::*installed)() const;
    // Returns a reference, so one entry serves both to read the pending choice and to overwrite
    // it. The value -1 means nothing is reserved.
    int32_t& (*reserved)();
    // Indexed by style id, not by position in the window; OwnedInteriorStyles turns it into the
    // compact list that is paged through.
    std::span<bool> (*owned)();
    std::span<bool> (*fresh)();
    void (*mark)(int32_t id);
    String (*name)(int32_t id);
    int32_t (*cost)(int32_t id);
    // Set number and panel position of each drawing. Only the first pictureCount entries are
    // drawn, and the shown style id picks the picture within the set.
    Picture pictures[3];
    int32_t pictureCount;
    // True draws the pictures inside the panel's clip rectangle, false draws them after the clip
    // is lifted, so they may reach over the panel's edge.
    bool clipped;
};

shared::Manage& M() {
    return SubForm::Shared().manage;
}

// The state is reached through lambdas rather than stored references, so building this table
// touches neither the shared form nor the app context. A new part needs a row here and its kind in
// RegisterInteriorKinds; a kind without a row draws nothing and has no styles.
const Part kParts[] = {
    {WindowKinds::TYPE_INTERIOR_SELECT_YANE,
     u"屋根",
     &AppData::GetInteriorYane,
     []() -> int32_t& { return M().tempReserveSelectYane_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailYane_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorYane_); },
     &SubForm::SetDeleteNewBufInteriorYane,
     &AppData::GetInteriorNameYane,
     &AppData::GetInteriorCostYane,
     {{6, 0, 88}},
     1,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_HISASHI,
     u"ひさし",
     &AppData::GetInteriorHisashi,
     []() -> int32_t& { return M().tempReserveSelectHisashi_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailHisashi_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorHisashi_); },
     &SubForm::SetDeleteNewBufInteriorHisashi,
     &AppData::GetInteriorNameHisashi,
     &AppData::GetInteriorCostHisashi,
     {{8, 0, 61}},
     1,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_GENKAN,
     u"入口の床",
     &AppData::GetInteriorGenkan,
     []() -> int32_t& { return M().tempReserveSelectGenkan_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailGenkan_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorGenkan_); },
     &SubForm::SetDeleteNewBufInteriorGenkan,
     &AppData::GetInteriorNameGenkan,
     &AppData::GetInteriorCostGenkan,
     {{5, 0, -80}},
     1,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_KADAN,
     u"花だん",
     &AppData::GetInteriorKadan,
     []() -> int32_t& { return M().tempReserveSelectKadan_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailKadan_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorKadan_); },
     &SubForm::SetDeleteNewBufInteriorKadan,
     &AppData::GetInteriorNameKadan,
     &AppData::GetInteriorCostKadan,
     {{9, 0, -100}},
     1,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_HASHIRA,
     u"柱",
     &AppData::GetInteriorHashira,
     []() -> int32_t& { return M().tempReserveSelectHashira_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailHashira_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorHashira_); },
     &SubForm::SetDeleteNewBufInteriorHashira,
     &AppData::GetInteriorNameHashira,
     &AppData::GetInteriorCostHashira,
     {{7, 26, -4}, {7, -27, -4}},
     2,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_SHUTTER,
     u"ｼｬｯﾀｰ",
     &AppData::GetInteriorShutter,
     []() -> int32_t& { return M().tempReserveSelectShutter_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailShutter_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorShutter_); },
     &SubForm::SetDeleteNewBufInteriorShutter,
     &AppData::GetInteriorNameShutter,
     &AppData::GetInteriorCostShutter,
     {{10, 18, 57}},
     1,
     true},
    {WindowKinds::TYPE_INTERIOR_SELECT_TABLE,
     u"ﾃｰﾌﾞﾙｾｯﾄ",
     &AppData::GetInteriorTable,
     []() -> int32_t& { return M().tempReserveSelectTable_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailTable_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorTable_); },
     &SubForm::SetDeleteNewBufInteriorTable,
     &AppData::GetInteriorNameTable,
     &AppData::GetInteriorCostTable,
     {{11, 107, 107}, {11, 47, 107}, {11, 167, 107}},
     3,
     false},
    {WindowKinds::TYPE_INTERIOR_SELECT_INNER_SHOP,
     u"店内",
     &AppData::GetInteriorInnerShop,
     []() -> int32_t& { return M().tempReserveSelectInnerShop_; },
     [] { return std::span<bool>(AppData::Context().interiorAvailInnerShop_); },
     [] { return std::span<bool>(WorldState::Get().newFlagInteriorInnerShop_); },
     &SubForm::SetDeleteNewBufInteriorInnerShop,
     &AppData::GetInteriorNameInnerShop,
     &AppData::GetInteriorCostInnerShop,
     {{12, 0, -2}},
     1,
     true},
};

// Returns null for a kind without a row, so callers test the result before using it.
const Part* PartOf(int32_t type) {
    for (const Part& p : kParts)
        if (p.type == type)
            return &p;
    return nullptr;
}

// An index into the owned list, not a style id. The eight kinds share this one cursor, which is
// why SetupInterior has to set it again for each window.
int32_t& Position() {
    return M().interiorSelectNow_;
}

// The style shown: the position kept within the owned list (it may point
// past the end when the installed style is not owned and none follows).
int32_t ShownAt(int32_t n) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With n = 3 a position of 3 gives 2; with n = 0 the result is 0, which is no valid
    // index, so callers check n first.
    return std::clamp(Position(), 0, std::max(n - 1, 0));
}

// A start past the owned list (the installed style not owned, none owned
// above it) shows the last owned style.
bool SetupInterior(SubForm& w) {
    std::array<int32_t, INTERIOR_STYLES_MAX> ids{};
    const int32_t n = OwnedInteriorStyles(w.type_, ids);
    // With styles 0 and 2 owned and style 5 installed, the start position is 2 and the last index
    // is 1, so the window opens at 1, on style 2.
    Position() = std::min(InteriorStartPosition(w.type_), std::max(n - 1, 0));
    return true;
}

// Moves the shared cursor and, on select, turns it into a reserved style id. The owned list is
// rebuilt on each call, so ids and count match the current ownership flags.
bool UpdateInterior(SubForm& w) {
    const Part* part = PartOf(w.type_);
    w.frame_ = update::Next(w.frame_);
    std::array<int32_t, INTERIOR_STYLES_MAX> ids{};
    const int32_t n = OwnedInteriorStyles(w.type_, ids);
    // A reference: the steps below write straight to the shared cursor.
    int32_t& at = Position();
    // With one style or none there is nothing to page to, and the keys are not asked for.
    if (n > 1) {
        // Paging wraps at both ends: with n = 4, left from 0 goes to 3 and right from 3 goes to 0.
        // Left wins if both keys report.
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            at = at - 1 < 0 ? n - 1 : at - 1;
        else if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            at = at + 1 >= n ? 0 : at + 1;
    }
    // Select closes the window even when no style is owned; the reservation then stays as it was.
    // Back is tested in the else branch, so one update cannot pop twice.
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Stores the style id, not the position: with styles 1 and 4 owned, position 1 reserves
        // style 4.
        if (part && n > 0)
            part->reserved() = ids[size_t(ShownAt(n))];
        w.Pop();
    } else if (update::Back(w)) {
        w.Pop();
    }
    return true;
}

void DrawInteriorStep(SubForm& w, Graphics* g) {
    if (w.frame_ == 1)
        SubForm::DrawScreenBlack(g);
    DrawSelectInterior(w, g, w.type_);
}

}  // namespace

// Keeps the low six bits, so the result lies between 0 and 63.
int64_t CachedText::Language() {
    return tovel::vanta::util::Language::Get() & 63;
}

// Fills ids with the owned style ids in ascending order and returns how many there are. Entries
// from that count on are left untouched, so callers must not read past it.
int32_t OwnedInteriorStyles(int32_t type, std::array<int32_t, INTERIOR_STYLES_MAX>& ids) {
    const Part* part = PartOf(type);
    if (!part)
        return 0;
    const std::span<bool> owned = part->owned();
    int32_t n = 0;
    // The second condition stops at the capacity of ids, however long the ownership array is.
    for (size_t id = 0; id < owned.size() && n < INTERIOR_STYLES_MAX; ++id)
        if (owned[id])
            ids[size_t(n++)] = int32_t(id);
    return n;
}

// Counts the owned styles with an id below the wanted one, which is that style's index when it is
// owned. With 0, 3 and 5 owned, style 3 gives 1; style 4, not owned, gives 2, the place of style
// 5; style 9 gives 3, one past the end, so callers must clamp.
int32_t InteriorStartPosition(int32_t type) {
    const Part* part = PartOf(type);
    const AppData* app = AppData::GetInstance();
    if (!part || !app)
        return 0;
    int32_t s = (app->*part->installed)();
    // A pending reservation takes precedence over the installed style, so reopening the window
    // returns to the choice already made.
    if (part->reserved() != -1)
        s = part->reserved();
    const std::span<bool> owned = part->owned();
    int32_t below = 0;
    for (int32_t id = 0; id < int32_t(owned.size()) && id < s; ++id)
        below += owned[size_t(id)] ? 1 : 0;
    return below;
}

void DrawReformLoop(SubForm& w, const Paint& g) {
    // Half of INT32_MAX is larger than any surface, yet leaves room for adding the origin to the
    // size without overflow.
    DrawReformLoop(w, g, {0, 0, INT32_MAX / 2, INT32_MAX / 2});
}

// Covers the surface with a drifting tile pattern, but draws just the tiles that overlap area,
// given as x, y, width, height.
void DrawReformLoop(SubForm& w, const Paint& g, const std::array<int32_t, 4>& area) {
    auto* com = state::drawing::Common();
    auto* tile = state::drawing::SebOf(com, RESCOM_SEB_REFORM_TILE);
    if (!tile || tile->GetMaxFrame() < 1)
        return;
    const int32_t* cell = tile->GetSprite(0, 0);
    const int32_t tw = cell ? cell[tovel::vanta::ui::Seb::SP_W] : 0;
    const int32_t th = cell ? cell[tovel::vanta::ui::Seb::SP_H] : 0;
    // The loops below step by these sizes; a zero would keep them from ever ending.
    if (tw < 1 || th < 1)
        return;
    // Without a laid-out view, the game's own surface size.
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t W = view && view->GetGameWidth() > 0 ? view->GetGameWidth() : 240;
    const int32_t H = view && view->GetGameHeight() > 0 ? view->GetGameHeight() : 300;
    // The shift grows by one pixel every 5 frames and starts over after 20 steps: frame 37 gives
    // 7, frame 100 gives 0 again.
    const int32_t d = w.frame_ / 5 % 20;
    // From here on the area is held as edges: {26, 85, 187, 69} becomes right 213 and bottom 154.
    const int32_t cx = area[0], cy = area[1], cr = area[0] + area[2], cb = area[1] + area[3];
    for (int32_t y = 0; y < H; y += th) {
        // A row that merely touches an edge has no pixel inside, hence the comparisons that
        // include equality. Columns get the same test below.
        if (y - d + th <= cy || y - d >= cb)
            continue;
        for (int32_t x = 0; x < W; x += tw)
            if (x - d + tw > cx && x - d < cr)
                state::drawing::DrawFrame(*g, com, float(x - d), float(y - d),
                                          RESCOM_SEB_REFORM_TILE, 0);
    }
}

// The part comes from type, while w supplies just the frame counter for the animations. The cursor
// must already have been set for that type.
void DrawSelectInterior(SubForm& w, const Paint& g, int32_t type) {
    const Part* part = PartOf(type);
    if (!part)
        return;
    std::array<int32_t, INTERIOR_STYLES_MAX> ids{};
    const int32_t n = OwnedInteriorStyles(type, ids);
    // Counts from 1 for the title; with nothing owned the title reads 0/0.
    const int32_t shown = n > 0 ? ShownAt(n) + 1 : 0;
    // These caches outlive the window and serve all eight parts, so a text that differs by part
    // needs the type in its key.
    static CachedText title, name, price, decide;
    // Packs type, position and count into one key, which stays unambiguous while position and
    // count are below 16. Type 78 showing 2 of 5 gives (78 * 16 + 2) * 16 + 5 = 20005.
    AppData::DrawWindow(g, 220, 180, 10, title.Get((type * 16 + shown) * 16 + n, [&] {
        std::array<char16_t, 32> a{}, b{};
        return boot::MyFormBase::LT(String(part->title)) + String(u" ") + parts::NumText(shown, a) +
               String(u"/") + parts::NumText(n, b);
    }));
    AppData::DrawBox(g, 18, 78, 220, 199);
    if (n > 1)
        parts::PageArrows(g, w.frame_, 47);
    // -1 stands for no owned style; the icon, the pictures and the texts below depend on it.
    const int32_t id = n > 0 ? ids[size_t(ShownAt(n))] : -1;
    const std::span<bool> fresh = part->fresh();
    // The fresh flags are a separate array from the ownership flags, so the id is checked against
    // their own length.
    if (id >= 0 && size_t(id) < fresh.size() && fresh[size_t(id)])
        parts::Sprite(g, parts::COM, 20, 65, RESCOM_SEB_NEW_ICON, 0);

    SubForm::FillRect(g, 25, 84, 189, 71, tables::ColorOfRGB(0, 120, 210));
    SubForm::FillRect(g, 26, 85, 187, 69, tables::ColorOfRGB(255, 255, 255));
    // Matches the white fill inside the one-pixel blue frame, so moving tiles and large pictures
    // do not paint over the frame.
    g->PushClip(26, 85, 187, 69);
    // Only the tiles that reach into the panel: the rest are clipped away.
    DrawReformLoop(w, g, {26, 85, 187, 69});
    auto* furniture = AppData::Context().resFurniture_.get();
    if (id >= 0 && part->clipped)
        for (int32_t i = 0; i < part->pictureCount; ++i)
            state::drawing::DrawSet(*g, furniture, float(part->pictures[i].x),
                                    float(part->pictures[i].y), part->pictures[i].set, id);
    g->PopClip();
    if (id >= 0 && !part->clipped)
        for (int32_t i = 0; i < part->pictureCount; ++i)
            state::drawing::DrawSet(*g, furniture, float(part->pictures[i].x),
                                    float(part->pictures[i].y), part->pictures[i].set, id);
    // With no style owned the window ends at the empty panel: no name, price or decide command.
    if (id < 0)
        return;
    // Comes after the icon was drawn from the fresh flags, so the mark cannot hide the icon within
    // this same pass.
    part->mark(id);

    const int32_t black = AppData::COLOR_TEXT_BLACK;
    parts::Text(g, name.Get(type * 16 + id, [&] { return part->name(id); }), 120, 63,
                Graphics::ANCHOR_CENTER, black);
    const bool jp = boot::MyFormBase::Jp();
    // The run of spaces leaves room for the medal and the number, which are drawn over the text
    // next.
    parts::Text(g, price.Get(0, [] { return boot::MyFormBase::LT(String(u"価格            枚")); }),
                120, 171, Graphics::ANCHOR_CENTER, black);
    // Outside Japanese the medal and the number both move 10 pixels left, which keeps the distance
    // between them.
    parts::Sprite(g, parts::EFFECT, jp ? 109 : 99, 170, RESEFFECT_SEB_MEDAL, 0);
    g->SetColor(black);
    AppData::DrawNumImage(g, RESCOM_SEB_NUMBER2, part->cost(id), jp ? 140 : 130, 171,
                          Graphics::ANCHOR_CENTER);
    SubForm::FillRect(g, 84, 201, 70, 15, tables::COLOR_SELECT_FILL);
    parts::Text(g, decide.Get(0, [] { return boot::MyFormBase::LT(String(u"決定する")); }), 120,
                203, Graphics::ANCHOR_CENTER, black);
    parts::DecideMarker(g, 157, 209);
    parts::CommandArea(g, 80, 194, 80, 30);
}

// Ties the same three routines to all eight kinds; they tell the parts apart by the window's type
// alone.
void RegisterInteriorKinds() {
    auto& r = windows::KindRegistry::Get();
    const windows::KindRegistry::Kinds kinds = {
        WindowKinds::TYPE_INTERIOR_SELECT_YANE,    WindowKinds::TYPE_INTERIOR_SELECT_HISASHI,
        WindowKinds::TYPE_INTERIOR_SELECT_GENKAN,  WindowKinds::TYPE_INTERIOR_SELECT_KADAN,
        WindowKinds::TYPE_INTERIOR_SELECT_HASHIRA, WindowKinds::TYPE_INTERIOR_SELECT_SHUTTER,
        WindowKinds::TYPE_INTERIOR_SELECT_TABLE,   WindowKinds::TYPE_INTERIOR_SELECT_INNER_SHOP};
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupInterior, kinds);
    r.Update(7, &UpdateInterior, kinds);
    r.Draw(2, &DrawInteriorStep, kinds);
}

}  // namespace game::windows::manage
