// The character maker: the menu (115) and the three part pickers (112
// upper body, 113 lower body, 114 head) over the person table, and the
// confirmation that stores the figure and saves.
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/data/Character.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using boot::GameView;
using data::Character;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
namespace tables = state::tables;
using namespace parts;

namespace {

// Kept in dialogId_ while a question is open, so that Answer knows which one the reply belongs to.
constexpr int32_t DIALOG_NEW_HEAD = 100, DIALOG_CONFIRM = 101;
constexpr int32_t HUMAN_ID_MYSELF = 131;
constexpr int32_t SEB_ARROWS = 16, SEB_FIGURE_BACK = 378;
constexpr int32_t EFF_TILE = 94;
constexpr int32_t kHeadGlasses = 39;
constexpr char16_t kYesNo[] = u"はい\tいいえ";
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

// A counter in the shared statics, so the background scrolls on without a jump when a picker opens
// over the menu or closes.
int32_t& TileFrame() {
    return SubForm::Shared().recipe.charamakeFrame_;
}
WorldState& World() {
    return WorldState::Get();
}

String S(std::u16string_view s) {
    return String(s);
}

int32_t GameWidth() {
    GameView* view = GameView::GetInstance();
    return view ? view->GetGameWidth() : 240;
}

// The figure of the given parts, each drawn only when set.
void Figure(const Paint& p, int32_t head, int32_t upper, int32_t lower, int32_t x, int32_t y) {
    static Character figure;
    figure.head_ = head;
    figure.bodyUpper_ = upper;
    figure.bodyLower_ = lower;
    figure.Draw(p, x, y, Character::DIRECTION_DOWN, false);
}

// Three fills, each one pixel further in on every side, leave two border lines: a 41 by 43 frame
// keeps a 37 by 39 inside.
void FramedFill(const Paint& p, int32_t x, int32_t y, int32_t w, int32_t h) {
    p->SetColor(tables::ColorOfRGB(150, 153, 225));
    p->FillRect(float(x), float(y), float(w), float(h));
    p->SetColor(tables::ColorOfRGB(85, 87, 171));
    p->FillRect(float(x + 1), float(y + 1), float(w - 2), float(h - 2));
    p->SetColor(tables::ColorOfRGB(254, 254, 254));
    p->FillRect(float(x + 2), float(y + 2), float(w - 4), float(h - 4));
}

void Background(const Paint& p) {
    // The offset moves one pixel up and left every four ticks and wraps after 128: tick 127 gives
    // -31, tick 128 gives 0 again.
    const int32_t x = -((TileFrame() / 4) % 32);
    p->PushClip(0, 0, 240, 240);
    Sprite(p, parts::EFFECT, x, x, EFF_TILE, 0);
    p->PopClip();
}

void Tick(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    TileFrame() = update::Next(TileFrame());
}

// Hands out the world field itself, so the picker can write through it. Any kind other than head
// or upper body means the lower body.
int32_t& PartOf(int32_t kind) {
    auto& world = World();
    return kind == SubForm::TYPE_CHARA_MAKE_HEAD    ? world.myself_head
           : kind == SubForm::TYPE_CHARA_MAKE_UPPER ? world.myself_upper
                                                    : world.myself_lower;
}

// The branches must match those of PartOf, or a picked part would land in another part's field.
int32_t PartOfPerson(int32_t kind, const Character& c) {
    return kind == SubForm::TYPE_CHARA_MAKE_HEAD    ? c.GetHead(false)
           : kind == SubForm::TYPE_CHARA_MAKE_UPPER ? c.GetBodyUpper(false)
                                                    : c.GetBodyLower(false);
}

const Character* PersonRow(int32_t kind, int32_t page, int32_t slot) {
    const int32_t pos = charamake::PersonAt(kind, page, slot);
    return pos < 0 ? nullptr : Character::TableRow(pos);
}

// Handles the closed dialog's reply. The local reference keeps the dialog alive while dialog_ is
// cleared, and clearing it first means the same reply is not handled again on the next frame. Only
// result 0, the first choice of kYesNo, goes on.
void Answer(SubForm& w) {
    const core::Ref<SubForm> d = w.dialog_;
    w.dialog_ = nullptr;
    if (d->result_ != 0)
        return;
    if (w.dialogId_ == DIALOG_NEW_HEAD) {
        w.Push(MakeCharaMakeHeadForm());
        return;
    }
    if (w.dialogId_ != DIALOG_CONFIRM)
        return;
    AppData& app = update::App(w);
    auto& world = World();
    // Until this point the parts live only in the world state; the confirmation copies them to the
    // app data, and does so before saving so that the save has them.
    app.SetMyselfHead(world.myself_head);
    app.SetMyselfUpper(world.myself_upper);
    app.SetMyselfLower(world.myself_lower);
    const auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    // With no recipes, or an empty first entry, the shop's recommended sweet is left as it was.
    if (!recipes.empty() && recipes[0])
        screen::GameForm::SetMyShopOsusumeSweets(*recipes[0]);
    w.SaveOrTell();
    w.Push(SubForm::MakeTalkForm(
        HUMAN_ID_MYSELF,
        S(u"ステキなお姿ありがとうございます。フレンドのお店にはこの姿で参上いたします。")));
    w.Pop();
}

// The same dialog is both pushed and kept in dialog_, because the menu's update watches it there
// until it closes.
void Ask(SubForm& w, int32_t id, const char16_t* text) {
    w.dialog_ = SubForm::MakeDialog(String(std::u16string_view(text)), S(kYesNo));
    w.dialogId_ = id;
    w.Push(w.dialog_);
}

}  // namespace

namespace charamake {

// Heads are offered from one run of the table whatever the avatar is, while bodies start at the
// male or female run. The body pickers therefore depend on the head already chosen.
int32_t FirstPerson(int32_t kind) {
    if (kind == SubForm::TYPE_CHARA_MAKE_HEAD || AvatarMale())
        return kFirstMale;
    return kFirstFemale;
}

int32_t Cells(int32_t kind) {
    return kind == SubForm::TYPE_CHARA_MAKE_HEAD ? kHeadCells : kBodyCells;
}

int32_t Pages(int32_t kind) {
    return kind == SubForm::TYPE_CHARA_MAKE_HEAD ? 4 : 2;
}

// Turns a page and slot into a table position, or -1 when there is nobody to offer: page 1, slot 3
// is cell kSlots + 3 counted from the kind's first person. The last page may be only partly
// filled, so the cell is checked against the count as well as the slot against the page.
int32_t PersonAt(int32_t kind, int32_t page, int32_t slot) {
    if (slot < 0 || slot >= kSlots || page < 0 || page >= Pages(kind))
        return -1;
    const int32_t cell = page * kSlots + slot;
    if (cell >= Cells(kind))
        return -1;
    const int32_t pos = FirstPerson(kind) + cell;
    return Character::TableRow(pos) ? pos : -1;
}

bool AvatarMale() {
    // Heads 21..66 of the person table are the rows' own ids, so the head
    // sprite names the person it was taken from.
    return CheckMySelfIsMale();
}

}  // namespace charamake

Ref<SubForm> MakeCharaMakeUpperForm() {
    return MakeWindow(SubForm::TYPE_CHARA_MAKE_UPPER, String());
}
Ref<SubForm> MakeCharaMakeLowerForm() {
    return MakeWindow(SubForm::TYPE_CHARA_MAKE_LOWER, String());
}
Ref<SubForm> MakeCharaMakeHeadForm() {
    auto& world = World();
    // The parts are cleared as soon as the picker is made, not when a head is picked, so backing
    // out leaves the figure unset. The bodies must go too, since the new head may call for the
    // other run of bodies.
    world.myself_head = world.myself_upper = world.myself_lower = -1;
    return MakeWindow(SubForm::TYPE_CHARA_MAKE_HEAD, String());
}
Ref<SubForm> MakeCharaMakeMenuForm() {
    return MakeWindow(SubForm::TYPE_CHARA_MAKE_MENU, String());
}

namespace kinds {

bool UpdateCharaMakeMenu(SubForm& w) {
    // While a dialog is open the menu neither ticks nor reads keys. Once it has closed, its reply
    // is handled, and the update stops there if that closed the menu.
    if (w.dialog_) {
        if (w.dialog_->CheckUsable())
            return true;
        Answer(w);
        if (!w.CheckUsable())
            return true;
    }
    Tick(w);
    auto& world = World();
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        switch (w.select_) {
            case 0:
                // The warning is asked only when a head is set, as there is nothing to lose before
                // that.
                if (world.myself_head != -1)
                    Ask(w, DIALOG_NEW_HEAD, u"顔を選択し直すと<br>体・足が初期化されます");
                else
                    w.Push(MakeCharaMakeHeadForm());
                return true;
            case 1:
                if (world.myself_head != -1)
                    w.Push(MakeCharaMakeUpperForm());
                return true;
            case 2:
                if (world.myself_head != -1)
                    w.Push(MakeCharaMakeLowerForm());
                return true;
            case 3:
                // Select does nothing here until all three parts are set, so an incomplete figure
                // can't reach the confirmation.
                if (world.myself_head != -1 && world.myself_upper != -1 && world.myself_lower != -1)
                    Ask(w, DIALOG_CONFIRM,
                        u"この姿でよろしいですか？<br><co=FF0000>後から変更できません</co>");
                return true;
            default:
                return true;
        }
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

bool UpdateCharaMakePicker(SubForm& w) {
    Tick(w);
    const int32_t kind = w.type_;
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // An empty cell offers nobody.
        if (const Character* c = PersonRow(kind, w.page_, w.select_)) {
            // Only the one part of the picked person is taken, so a figure may mix the head, upper
            // and lower body of three people.
            PartOf(kind) = PartOfPerson(kind, *c);
            w.Pop();
        }
        return true;
    }
    const int32_t pages = charamake::Pages(kind);
    if (update::Pulse(w, CanvasInput::KEY_LEFT)) {
        // The cursor returns to the first slot on a page turn, as the old slot may be empty on the
        // new page. Pages wrap both ways: with four pages, left from page 0 goes to 3 and right
        // from 3 goes to 0.
        w.select_ = 0;
        w.page_ = w.page_ <= 0 ? pages - 1 : w.page_ - 1;
    } else if (update::Pulse(w, CanvasInput::KEY_RIGHT)) {
        w.select_ = 0;
        w.page_ = w.page_ >= pages - 1 ? 0 : w.page_ + 1;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawCharaMakeMenu(SubForm& w, Graphics* g) {
    Paint p(g);
    Background(p);
    auto& world = World();
    // These two flags repeat the conditions of the menu's update, so what looks open is what
    // select acts on.
    const bool head = world.myself_head != -1;
    const bool all = head && world.myself_upper != -1 && world.myself_lower != -1;
    FramedFill(p, 100, 10, 41, 43);
    AppData::DrawBox(p, 103, 13, 138, 50);
    Sprite(p, parts::COM, 113, 19, SEB_FIGURE_BACK, world.myself_head == kHeadGlasses ? 1 : 0);
    Figure(p, world.myself_head, world.myself_upper, world.myself_lower, 120, 45);
    struct Row {
        int32_t y;
        const char16_t* unset;
        const char16_t* set;
        bool chosen;
    };
    const Row rows[3] = {{64, u"顔(未設定)", u"顔", head},
                         {106, u"体(未設定)", u"体", world.myself_upper != -1},
                         {148, u"足(未設定)", u"足", world.myself_lower != -1}};
    for (int32_t r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        // The two body rows stay grey until a head is chosen; the head row is never grey.
        const bool grey = r > 0 && !head;
        p->SetColor(grey ? tables::COLOR_TEXT_GRAY : tables::ColorOfRGB(255, 255, 255));
        p->FillRect(60, float(row.y), 120, 31);
        if (grey)
            AppData::DrawGrayBox(p, 61, row.y + 1, 179, row.y + 30);
        else
            AppData::DrawBox(p, 61, row.y + 1, 179, row.y + 30);
        Text(p, Lit(row.chosen ? row.set : row.unset), 120, row.y + 9, Graphics::ANCHOR_CENTER,
             kBlack);
    }
    // Grey until the figure is complete, then the button changes between two warm colours every
    // ten frames.
    p->SetColor(!all                       ? tables::ColorOfRGB(150, 150, 150)
                : (w.frame_ / 10) % 2 == 0 ? tables::ColorOfRGB(255, 255, 200)
                                           : tables::ColorOfRGB(255, 215, 150));
    p->FillRect(60, 190, 120, 36);
    Text(p, Lit(u"これでＯＫ"), 120, 202, Graphics::ANCHOR_CENTER, kBlack);
    if (Graphics* gr = p->GetGraphics()) {
        // The value carries the row number that the update reads from select_. The areas are
        // taller than the boxes and meet without a gap: 58 to 100, 100 to 142, 142 to 184 and 184
        // to 232.
        auto row = [gr](int32_t y, int32_t h, int32_t value) {
            GameView::AddTouch(gr, GameView::ID_SLIST, 50, y, 140, h, SubForm::VALUE_SELECT | value,
                               TouchOption::Create(TouchOption::FLAG_MARKER));
        };
        row(58, 42, 0);
        // Rows that select would ignore get no touch area.
        if (head) {
            row(100, 42, 1);
            row(142, 42, 2);
        }
        if (all)
            row(184, 48, 3);
    }
    if (all)
        DecideMarker(p, 177, 208);
}

void DrawCharaMakePicker(SubForm& w, Graphics* g) {
    Paint p(g);
    Background(p);
    auto& world = World();
    const int32_t kind = w.type_;
    const bool headPicker = kind == SubForm::TYPE_CHARA_MAKE_HEAD;
    const int32_t W = GameWidth();
    // Centres the 234 pixel panel: a game width of 240 gives a left edge of 3.
    const int32_t a = (W - 234) / 2;
    const Character* chosen = PersonRow(kind, w.page_, w.select_);
    int32_t head = world.myself_head, upper = world.myself_upper, lower = world.myself_lower;
    // The preview swaps in the part under the cursor without storing it; on an empty cell it shows
    // the stored parts alone.
    if (chosen) {
        const int32_t part = PartOfPerson(kind, *chosen);
        if (headPicker)
            head = part;
        else if (kind == SubForm::TYPE_CHARA_MAKE_UPPER)
            upper = part;
        else
            lower = part;
    }
    FramedFill(p, 100, 22, 41, 43);
    AppData::DrawBox(p, 103, 25, 138, 62);
    Sprite(p, parts::COM, 113, 31, SEB_FIGURE_BACK, head == kHeadGlasses ? 1 : 0);
    Figure(p, head, upper, lower, 120, 57);

    const int32_t pages = charamake::Pages(kind);
    // The title is built again only when this key changes, which spares the string work on other
    // frames. Kind 114 on page 2 gives 11402 and a title ending in 3/4; with page counts far below
    // 100, two kinds can't share a key.
    const int32_t key = kind * 100 + w.page_;
    if (w.drawTitlePage_ != key) {
        const char16_t* base = headPicker                               ? u"顔を選択 "
                               : kind == SubForm::TYPE_CHARA_MAKE_UPPER ? u"体を選択 "
                                                                        : u"足を選択 ";
        w.drawTitle_ = String(std::u16string_view(base)) +
                       java::lang::JInteger::ToString(w.page_ + 1) + String(u"/") +
                       java::lang::JInteger::ToString(pages);
        w.drawTitlePage_ = key;
    }
    FramedFill(p, a, 72, 234, 145);
    Text(p, w.drawTitle_, 120, 83, Graphics::ANCHOR_CENTER, kBlack);
    AppData::DrawBox(p, a + 9, 103, a + 224, 211);
    for (int32_t slot = 0; slot < charamake::kSlots; ++slot) {
        // Two rows of seven cells, each 27 wide with a gap of 2: slot 9 is column 2 of the lower
        // row, at x = a + 74, y = 161.
        const int32_t x = a + 16 + 29 * (slot % 7), y = slot < 7 ? 107 : 161;
        if (slot == w.select_) {
            p->SetColor(tables::COLOR_SELECT_FILL);
            p->FillRect(float(x), float(y), 27, 46);
        } else {
            p->SetColor(tables::ColorOfRGB(130, 206, 255));
            p->FillRect(float(x), float(y), 27, 46);
            for (int32_t j = 1; j < 45; ++j) {
                const int32_t r = 182 + (215 - 182) * j / 45, gg = 213 + (255 - 213) * j / 45,
                              b = 255 + (248 - 255) * j / 45;
                p->SetColor(tables::ColorOfRGB(r, gg, b));
                p->FillRect(float(x + 1), float(y + j), 25, 1);
            }
        }
        const int32_t pos = charamake::PersonAt(kind, w.page_, slot);
        const Character* c = pos < 0 ? nullptr : Character::TableRow(pos);
        // An empty cell keeps its background but gets no figure and no touch area.
        if (!c)
            continue;
        Sprite(p, parts::COM, x + 6, y + 10, SEB_FIGURE_BACK,
               headPicker && pos == kHeadGlasses ? 1 : 0);
        if (headPicker)
            c->DrawHead(p, x + 13, y + 36);
        else if (kind == SubForm::TYPE_CHARA_MAKE_UPPER)
            c->DrawBodyUpper(p, x + 13, y + 36);
        else
            c->DrawBodyLower(p, x + 13, y + 36);
        MarkedRow(p, GameView::ID_SLIST, x, y, 27, 46, SubForm::VALUE_SELECT | slot,
                  {10, 10, 4, 8});
    }
    // The marker sits on the right edge of the selected cell at half its height: for slot 9 that
    // is x = a + 101, y = 184.
    DecideMarker(p, (w.select_ % 7) * 29 + a + 43, w.select_ < 7 ? 130 : 184);
    if (Graphics* gr = p->GetGraphics())
        if (auto* seb =
                state::drawing::SebOf(state::GameContext::Current().resCom_.get(), SEB_ARROWS)) {
            // The arrows step outwards by 0 to 3 pixels, one pixel every five frames, then snap
            // back. Without the arrow sprite neither is drawn nor given a touch area.
            const int32_t b = (w.frame_ % 20) / 5;
            GameView::AddTouch(gr, GameView::ID_DLGPAGE, W / 2 - 102 - b, 89, seb, 3,
                               GameView::KEYID_LEFT);
            GameView::AddTouch(gr, GameView::ID_DLGPAGE, W / 2 + 102 + b, 89, seb, 2,
                               GameView::KEYID_RIGHT);
        }
}

}  // namespace kinds

}  // namespace game::windows::manage
