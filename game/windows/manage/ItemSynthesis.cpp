// Item synthesis: the candidate products (75) and one product's recipe
// with its command (76).
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::windows::manage {

using game::trip::MoveItem;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SEB_NUMBER00 = 58, SEB_BATU = 274, SEB_PARTS = 275;
constexpr int32_t EFF_REWARD_ICON = 52, EFF_PARAM_STR = 62;
constexpr char16_t kHelp[] =
    u"ここでは所持しているｱｲﾃﾑを元に、新たなるｱｲﾃﾑを作りだすことが出来ます。\t欲しいｱｲﾃﾑを選択"
    u"すると必要な材料が表示されますよ。";
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

auto& M() {
    return SubForm::Shared().manage;
}
auto& T() {
    return SubForm::Shared().travel;
}
String Num(int64_t v) {
    return java::lang::JLong::ToString(v);
}

// The candidates, taken into a buffer of the windows' own on every ask.
struct Candidates {
    // Sized for the full set of compositions; the entries below count are the valid ones.
    std::array<int32_t, MoveItem::COMP_ALL> ids{};
    int32_t count = 0;
};
// Reloads the candidates and pulls the shared selection back into range, so update and draw both
// call it before using an index. The returned reference points to one static buffer that the next
// call overwrites.
Candidates& Refresh() {
    static Candidates c;
    c.ids = MoveItem::GetCompositionEstimateList();
    c.count = MoveItem::GetCompositionEstimateListAmount();
    auto& select = T().equipSelect_;
    // With 3 candidates left a selection of 5 becomes 2. With none left it becomes -1, which the
    // callers treat as no selection.
    if (select >= c.count)
        select = c.count - 1;
    // Brings the selection back to the first row once there are candidates again after an empty
    // list.
    if (select < 0 && c.count > 0)
        select = 0;
    return c;
}

// A recipe is stored as pairs of item id and needed amount, and k is the index of the id. A
// negative id or an amount below 1 marks an unused slot.
bool Filled(const std::array<int32_t, 6>& r, size_t k) {
    return r[k] >= 0 && r[k + 1] >= 1;
}

// Builds the title with its "pos/of" counter and keeps it in the window, rebuilding when the
// numbers change. Base, gap and always are not part of the key, so a window has to pass the same
// ones each time. The counter is left out when of is 1 or less, unless always is set.
const String& Title(SubForm& w, const char16_t* base, bool gap, int32_t pos, int32_t of,
                    bool always) {
    // Page 2 of 3 gives 20003; pos and of stay distinct as long as of is below 10000.
    const int32_t key = pos * 10000 + of;
    if (w.drawTitlePage_ != key) {
        w.drawTitle_ = of > 1 || always ? String(std::u16string_view(base)) +
                                              (gap ? String(u" ") : String(u"")) + Num(pos) +
                                              String(u"/") + Num(of)
                                        : String(std::u16string_view(base));
        w.drawTitlePage_ = key;
    }
    return w.drawTitle_;
}

}  // namespace

Ref<SubForm> MakeItemCompositionForm() {
    return MakeWindow(SubForm::TYPE_ITEM_COMPOTISION_LIST, String(u"ああああ"));
}

// The item id travels through the shared state rather than the window itself, so a second info
// window would replace the id of the first.
Ref<SubForm> MakeItemCompositionInfoForm(int32_t id) {
    auto w = MakeWindow(SubForm::TYPE_ITEM_COMPOTISION_INFO, String(u"ああああ"));
    M().compInfoItemId_ = id;
    M().pageAdjust_ = -1;
    return w;
}

namespace kinds {

// Starts at the first candidate and first page, and drops any page request left over from an
// earlier visit.
bool SetupCompositionList(SubForm& w) {
    T().equipSelect_ = 0;
    SubForm::Shared().core.scrollPageNow_ = 0;
    M().pageAdjust_ = -1;
    w.page_ = 0;
    return true;
}

// Leaves equipSelect_ alone: the info window goes on from the candidate chosen in the list.
bool SetupCompositionInfo(SubForm& /*w*/) {
    M().pageAdjust_ = -1;
    return true;
}

// Pages through the candidates six at a time and opens the recipe of the selected one. Paging
// moves w.page_ but not the selection.
bool UpdateCompositionList(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& m = M();
    // The info window leaves a page number here when it moves to another candidate. It is taken
    // once and reset to -1, or it would undo later paging.
    if (m.pageAdjust_ != -1) {
        w.page_ = m.pageAdjust_;
        m.pageAdjust_ = -1;
    }
    const Candidates& c = Refresh();
    auto& t = T();
    // The index of the last page: 6 candidates give 0, 7 give 1. The max keeps an empty list at 0.
    t.pageMaxNow_ = std::max(0, c.count - 1) / 6;
    if (t.pageMaxNow_ > 0) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            w.page_ = w.page_ <= 0 ? t.pageMaxNow_ : w.page_ - 1;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            w.page_ = w.page_ >= t.pageMaxNow_ ? 0 : w.page_ + 1;
    }
    // The list may have become shorter since the last update, and a requested page is also checked
    // here.
    w.page_ = std::clamp(w.page_, 0, t.pageMaxNow_);
    // The range check covers the selection of -1 that Refresh leaves for an empty list.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && t.equipSelect_ >= 0 &&
        t.equipSelect_ < c.count) {
        w.Push(MakeItemCompositionInfoForm(c.ids[size_t(t.equipSelect_)]));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// Left and right step through the same candidates as the list, select tries to make the item, and
// back closes the window. The shared selection, the shown item id and the list's page are moved
// together here.
bool UpdateCompositionInfo(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& m = M();
    auto& t = T();
    const Candidates& c = Refresh();
    const bool left = update::Pulse(w, CanvasInput::KEY_LEFT);
    const bool right = update::Pulse(w, CanvasInput::KEY_RIGHT);
    if (left || right) {
        // With no candidates the wrap-around would produce a bad index into ids, so the shown item
        // stays as it is.
        if (c.count > 0) {
            if (left)
                t.equipSelect_ = t.equipSelect_ <= 0 ? c.count - 1 : t.equipSelect_ - 1;
            else
                t.equipSelect_ = t.equipSelect_ >= c.count - 1 ? 0 : t.equipSelect_ + 1;
            m.compInfoItemId_ = c.ids[size_t(t.equipSelect_)];
            // Tells the list which page holds the new selection: index 13 is on page 2.
            m.pageAdjust_ = t.equipSelect_ / 6;
        }
    } else if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Synthesize reports its outcome along with the message to show: a finished item opens an
        // event window, a reached limit a talk window.
        const MoveItem::SynthesisResult r = MoveItem::Synthesize(m.compInfoItemId_);
        if (r.result == MoveItem::Synthesis::Made)
            w.Push(SubForm::MakeEventForm(r.message));
        else if (r.result == MoveItem::Synthesis::AtLimit)
            w.Push(SubForm::MakeTalkForm(r.message));
        // Returning here keeps one update from both opening a message and closing this window.
        // When the item cannot be made, nothing is opened and the back key is still read.
        if (r.result != MoveItem::Synthesis::NotMakeable)
            return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

namespace {

// The three headings keep the 25-pixel spacing of the numbers below them in Japanese; other
// languages use slightly different positions.
void Columns(const Paint& p, int32_t y) {
    const bool jp = tovel::vanta::util::Language::Japanese();
    static constexpr int32_t kJp[] = {143, 168, 193}, kEn[] = {145, 175, 200};
    for (int32_t k = 0; k < 3; ++k)
        Sprite(p, parts::EFFECT, jp ? kJp[k] : kEn[k], y, EFF_PARAM_STR, k);
}

// Three values in columns 25 pixels apart: x0 = 163 puts them at 163, 188 and 213.
void Values(const Paint& p, int32_t id, int32_t x0, int32_t y) {
    const auto& v = ItemValuesOf(id, 0);
    ItemValue(p, v[0], x0, y);
    ItemValue(p, v[1], x0 + 25, y);
    ItemValue(p, v[2], x0 + 50, y);
}

}  // namespace

void DrawCompositionList(SubForm& w, Graphics* g) {
    Paint p(g);
    auto& world = WorldState::Get();
    // The flag is set together with opening the help window, so later draws do not open it again.
    if (!world.GetFlag(state::Flag::FLAG_FIRST_OPEN_COMPOSITION)) {
        w.Push(SubForm::MakeTalkForm(String(kHelp)));
        world.SetFlag(state::Flag::FLAG_FIRST_OPEN_COMPOSITION);
    }
    const Candidates& c = Refresh();
    auto& t = T();
    t.pageMaxNow_ = std::max(0, c.count - 1) / 6;
    // Clamped for drawing without changing w.page_, since the candidates were just reloaded and
    // update may not have run on the new count.
    const int32_t page = std::clamp(w.page_, 0, t.pageMaxNow_);
    AppData::DrawWindow(p, 222, 180, 12,
                        Title(w, u"どれを作りますか？", false, page + 1, t.pageMaxNow_ + 1, false));
    AppData::DrawBox(p, 18, 78, 220, 199);
    Text(p, Lit(u"名称"), 26, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, Lit(u"所持"), 113, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Columns(p, 64);
    if (c.count == 0)
        Text(p, Lit(u"合成ｱｲﾃﾑ候補がありません"), 120, 133, Graphics::ANCHOR_CENTER, kBlack);
    for (int32_t r = 0; r < 6; ++r) {
        // Index in the full candidate list: row 2 of page 1 is candidate 8. The selection and the
        // touch value use this index, not the row.
        const int32_t i = page * 6 + r;
        if (i >= c.count)
            break;
        const int32_t id = c.ids[size_t(i)];
        const int32_t y = 96 + 18 * r;
        if (i == t.equipSelect_) {
            p->SetColor(tables::COLOR_SELECT_FILL);
            p->FillRect(25, float(y - 11), 190, 18);
        }
        Values(p, id, 163, y - 7);
        Sprite(p, parts::COM, 113, y - 6, SEB_BATU, 0);
        AppData::DrawNumImage(p, SEB_NUMBER00, game::trip::Equip::GetEquipHaveAmount(id), 129,
                              y - 7, Graphics::ANCHOR_CENTER);
        SubForm::DrawRareGauge(p, MoveItem::GetRare(id), 28, y - 11);
        // Gray names are candidates that cannot be made at present; they can still be selected and
        // their recipe viewed.
        Text(p, MoveItem::GetCompName(id), 28, y - 5, Graphics::ANCHOR_LEFT,
             MoveItem::CheckCompositable(id) ? kBlack : tables::ColorOfRGB(173, 173, 173));
        // Caption and weight belong to the selected row, so they do not appear while the page
        // shown does not hold the selection.
        if (i == t.equipSelect_) {
            MarkedText(p, MoveItem::GetCaption(id), 130, 203, Graphics::ANCHOR_CENTER, kBlack);
            DecideMarker(p, 221, y);
            ItemWeight(p, MoveItem::GetWeight(id));
        }
        const bool last = i == c.count - 1;
        const int32_t topM = r == 0 ? 15 : 2;
        const int32_t bottomM = r == 0 ? 2 : (r == 5 || last) ? 15 : 2;
        // Adds the full list index to the base value, so a row on a later page is told apart from
        // the same row on the first.
        MarkedRow(p, boot::GameView::ID_LIST, 25, y - 10, 190, 16,
                  SubForm::VALUE_SELECT_EQUIP_ITEM + i, {50, 50, topM, bottomM});
    }
    if (t.pageMaxNow_ > 0)
        PageArrows(p, w.frame_, 49);
}

void DrawCompositionInfo(SubForm& w, Graphics* g) {
    Paint p(g);
    auto& m = M();
    const Candidates& c = Refresh();
    const int32_t id = m.compInfoItemId_;
    // The counter is kept even for a single candidate, and adding 1 turns the selection into a
    // count from 1.
    AppData::DrawWindow(p, 222, 180, 12,
                        Title(w, u"合成情報", true, T().equipSelect_ + 1, c.count, true));
    AppData::DrawBox(p, 18, 63, 220, 199);
    Sprite(p, parts::COM, 23, 66, SEB_PARTS, 0);
    Sprite(p, parts::EFFECT, 26, 80, EFF_REWARD_ICON, 0);
    static constexpr int32_t kRows[] = {130, 152, 174};
    // All three rows get their background first, so unused ingredient slots still show an empty
    // row.
    for (int32_t y : kRows)
        Sprite(p, parts::COM, 25, y, SEB_PARTS, 3);
    const bool jp = tovel::vanta::util::Language::Japanese();
    // Remembered because other languages draw the texts below at size 10; it has to be put back
    // before the method ends.
    const int32_t font = p->FontSize();
    if (!jp)
        p->SetFontSize(10);
    // Three pairs of item id and amount: for slot k the id is at 2k and the amount at 2k + 1, so
    // slot 2 uses entries 4 and 5.
    const std::array<int32_t, 6> r = MoveItem::GetComposition(id);
    for (size_t k = 0; k < 3; ++k) {
        if (!Filled(r, 2 * k))
            continue;
        const int32_t item = r[2 * k], need = r[2 * k + 1];
        const int32_t have = game::trip::Equip::GetEquipHaveAmount(item);
        const int32_t y = kRows[k];
        // Picture 1 means enough of the ingredient is held, picture 2 that some is lacking:
        // needing 3 and holding 2 gives picture 2.
        Sprite(p, parts::COM, 25, y, SEB_PARTS, have >= need ? 1 : 2);
        Text(p, MoveItem::GetName(item), 73, y + 5, Graphics::ANCHOR_CENTER, kBlack);
        AppData::DrawNumImage(p, SEB_NUMBER00, need, 146, y + 6, Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(p, SEB_NUMBER00, have, 201, y + 6, Graphics::ANCHOR_RIGHT);
        SubForm::DrawRareGauge(p, MoveItem::GetRare(item), 31, y - 1);
    }
    if (AppData* app = AppData::GetInstance()) {
        app->DrawHasen(g, 24, 122, 64, 1);
        app->DrawHasen(g, 151, 122, 64, 1);
    }
    Sprite(p, parts::COM, 94, 117, SEB_PARTS, 4);
    Text(p, MoveItem::GetCompName(id), 87, 82, Graphics::ANCHOR_CENTER, kBlack);
    MarkedText(p, MoveItem::GetCaption(id), 120, 99, Graphics::ANCHOR_CENTER, kBlack);
    SubForm::DrawRareGauge(p, MoveItem::GetRare(id), 48, 76);
    Values(p, id, 159, 83);
    // The marker and the touch area exist just while the item can be made; otherwise the command
    // is shown in gray. Synthesize still decides for itself when select is pressed.
    if (MoveItem::CheckCompositable(id)) {
        p->SetColor(tables::COLOR_SELECT_FILL);
        p->FillRect(84, 202, 70, 16);
        Text(p, Lit(u"合成する"), 120, 204, Graphics::ANCHOR_CENTER, kBlack);
        DecideMarker(p, 157, 209);
        CommandArea(p, 80, 194, 80, 30);
    } else {
        Text(p, Lit(u"合成する"), 120, 204, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_GRAY);
    }
    if (!jp)
        p->SetFontSize(font);
    PageArrows(p, w.frame_, 49);
}

}  // namespace kinds

}  // namespace game::windows::manage
