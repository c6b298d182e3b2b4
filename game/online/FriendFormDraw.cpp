// The friends screen's drawing: each type's layout with its touch areas,
// the approval report's animation, the gradients and the title's
// random-friend card. Names from the server or other players are drawn
// literally.

#include <algorithm>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/net/TovelText.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/Storage.h"
#include "framework/text/Seb.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/online/FriendForm.h"
#include "game/state/AppData.h"
#include "game/trip/TripState.h"

namespace game::online {

using boot::GameView;
using core::String;
using state::AppData;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelText;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::ui::TouchOption;

namespace {

// All three anchors are top anchors, so a y given with them is the upper edge of the line, and
// changing one moves text only sideways.
constexpr int32_t CENTER = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
constexpr int32_t LEFT = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
constexpr int32_t RIGHT = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return Graphics::GetColorOfRGB(r, g, b);
}

// Runs a fixed screen text through the translation lookup. Text with an inserted value calls
// TovelText::LT directly with a <0> placeholder instead.
String T(std::u16string_view text) {
    return TovelText::LT(String(text));
}

// A player's name as it reads, its translation mark kept.
String Name(const FriendRef& f) {
    // A null friend reads as an empty name, so the dialogs can be drawn without one. Literal keeps
    // markup inside a name from being interpreted when the text is laid out.
    return f ? TextLayout::Literal(f->name_) : String(u"");
}

// Play time is kept in minutes and shown in whole hours, the rest dropped: 59 gives "0" and 150
// gives "2".
String Hours(int32_t minutes) {
    return String::FromUtf8(std::to_string(minutes / 60));
}

// With no format, null is passed and the choice is left to DrawString. The colour set here stays
// on g afterwards, so code that draws next must set its own.
void Text(Graphics* g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t color,
          const char16_t* format = nullptr) {
    g->SetColor(color);
    g->DrawString(format ? boot::MyFormBase::LF(String(std::u16string_view(format))) : nullptr, s,
                  float(x), float(y), anchor);
}

// State shared by all friend forms and the title's card: the picture set, whether loading was
// already attempted, and the storage behind the pointer that DrawRandomFriend returns.
struct Resources {
    core::Ref<ResourceManager> set;
    bool tried = false;
    std::array<int32_t, 4> card{};
};

// The function-local static is built on first use, so it doesn't depend on the initialisation
// order of other globals.
Resources& Res() {
    static Resources r;
    return r;
}

// Draws nothing when the set is missing, the index is out of range or the slot is empty. The
// screens therefore stay usable, with their text and touch areas, when the pictures did not load.
void Sprite(Graphics* g, int32_t seb, int32_t x, int32_t y, int32_t frame) {
    ResourceManager* set = FriendForm::Resource();
    if (!set || seb < 0 || seb >= set->seb.size() || !set->seb[seb])
        return;
    set->DrawSeb(*g, float(x), float(y), seb, frame);
}

// The result is at least 1, even without the sprite, because callers use it as the right side of a
// modulo; a 0 would divide by zero.
int32_t Frames(int32_t seb) {
    ResourceManager* set = FriendForm::Resource();
    if (!set || seb < 0 || seb >= set->seb.size() || !set->seb[seb])
        return 1;
    return std::max(1, set->seb[seb]->GetMaxFrame());
}

// The same guards as Sprite, but for the game-wide common set, which is also checked for having
// finished loading.
void CommonSprite(Graphics* g, int32_t seb, int32_t x, int32_t y) {
    auto* set = state::GameContext::Current().resCom_.get();
    if (set && set->IsLoaded() && seb >= 0 && seb < set->seb.size() && set->seb[seb])
        set->DrawSeb(*g, float(x), float(y), seb);
}

TouchOption* Margins(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return TouchOption::Create()->Margin(left, right, top, bottom);
}

}  // namespace

// ---- resources and primitives

void FriendForm::LoadResource() {
    Resources& r = Res();
    if (r.set || r.tried)
        return;
    // Set before the attempt, so a file that fails to load is tried once and not read again on
    // each drawing of the title's card.
    r.tried = true;
    try {
        auto set = core::New<ResourceManager>();
        set->SetRecordNameBits(0);
        set->Load(tovel::vanta::util::Storage::Read(3, false, String(u"friend.dat")), 3);
        // Stored only after Load has returned. If reading or loading throws, Resource() keeps
        // returning null rather than a half-filled set.
        r.set = set;
    } catch (const std::exception& e) {
        if (Config::PRINT)
            tovel::vanta::util::Log::Print(String(u"friend.dat: ") + core::ExceptionText(e));
    }
}

// Returns a borrowed pointer and never triggers loading itself; it is null until LoadResource has
// succeeded, so callers must check it.
ResourceManager* FriendForm::Resource() {
    return Res().set.get();
}

void FriendForm::ResetResourceForTest() {
    Res().set = nullptr;
    // Clearing the flag as well lets the next LoadResource read the file again.
    Res().tried = false;
}

void FriendForm::SetResourceForTest(core::Ref<ResourceManager> set) {
    Res().set = std::move(set);
    // Marks loading as done even when the given set is null, so a test can hold the screen without
    // pictures and LoadResource won't fetch them.
    Res().tried = true;
}

void FriendForm::FillRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
    g->SetColor(color);
    g->FillRect(float(x), float(y), float(w), float(h));
}

void FriendForm::DrawRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
    g->SetColor(color);
    g->DrawRect(float(x), float(y), float(w), float(h));
}

// Draws a one-pixel border in color1 with color2 inside, the whole taking w by h. For 171 by 24 at
// x 36, the outline is asked for as 170 by 23 and the fill starts at 37 with 169 by 22.
void FriendForm::FillRect2(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1,
                           int32_t color2) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    FillRect(g, x + 1, y + 1, w - 2, h - 2, color2);
}

// Paints a vertical gradient from the s colour to the d colour in flat bands four rows high. sy is
// how many rows of the gradient lie above the first one drawn, so a part can be painted with its
// bands still aligned; sx has no effect because colour changes only downwards.
void FriendForm::DrawGradation(Graphics* g, int32_t dx, int32_t dy, int32_t /*sx*/, int32_t sy,
                               int32_t w, int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr,
                               int32_t dg, int32_t db) {
    if (w < 1 || h < 1)
        return;
    // With sy 0 the last band stops a step short of the end colour. For h 139 there are 35 steps
    // and 35 bands, so red going from 1 to 107 grows by about 3.03 a band and ends near 104.
    const int32_t steps = h / 4 + 1;
    const double ir = double(dr - sr) / steps, ig = double(dg - sg) / steps,
                 ib = double(db - sb) / steps;
    const int32_t skipped = sy / 4;
    double r = sr + ir * skipped, gr = sg + ig * skipped, b = sb + ib * skipped;
    auto clamp = [](double v) { return std::clamp(v, 0.0, 255.0); };
    int32_t y = dy;
    // The first band is shortened when sy starts inside one. With sy 10, two bands are skipped and
    // the first one drawn has 4 - 2 = 2 rows; the following ones have 4 again.
    int32_t band = sy % 4 != 0 ? 4 - sy % 4 : 4;
    while (y < dy + h) {
        r = clamp(r);
        gr = clamp(gr);
        b = clamp(b);
        // Cuts the last band at the lower edge: a height of 51 gives twelve full bands and one of
        // 3 rows.
        const int32_t rows = std::min(band, dy + h - y);
        FillRect(g, dx, y, w, rows, Rgb(int32_t(r), int32_t(gr), int32_t(b)));
        y += rows;
        band = 4;
        r = clamp(r + ir);
        gr = clamp(gr + ig);
        b = clamp(b + ib);
    }
}

String FriendForm::GroupedId(const String& id) {
    if (id.IsNull() || id.size() == 0)
        return String(u"");
    // One character outside ASCII 0 to 9 rejects the whole id, so a placeholder or damaged id
    // shows as blank and not as a grouped fragment.
    for (char16_t c : id.view())
        if (c < u'0' || c > u'9')
            return String(u"");
    std::u16string out;
    const int32_t n = id.size();
    for (int32_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three. "1234567"
        // gets one before index 1 (6 left) and index 4 (3 left), giving "1,234,567". The i > 0
        // test prevents a leading comma when the length itself divides by three.
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += id[i];
    }
    return String(out);
}

// ---- the screen

void FriendForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    GameView* view = view_ ? view_ : GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : 240;
    const int32_t gh = view ? view->GetGameHeight() : 240;
    // The layouts below use a fixed 240 by 240 square, centred here in the game area: a width of
    // 320 shifts x by 40. Without a view the size falls back to 240 and the shift is 0.
    g->SetOrigin(float((gw - 240) / 2), float((gh - 240) / 2));
    // An exception from a layout ends only this drawing of the body. It must not leave Draw, or
    // the origin would stay shifted for whatever is drawn next.
    try {
        DrawBody(g);
    } catch (const std::exception& e) {
        if (Config::PRINT)
            tovel::vanta::util::Log::Print(String(u"type_ ") +
                                           String::FromUtf8(std::to_string(type_)) + u": " +
                                           core::ExceptionText(e));
    }
    // The point display is placed relative to the screen corner, not the centred square, so the
    // origin is restored first.
    g->SetOrigin(0, 0);
    trip::Trip::DrawMakePoint(g, 4, 3);
}

void FriendForm::DrawBody(Graphics* g) {
    // Touch areas are registered by the layouts as they draw, so returning here also means that
    // none of this form's areas are added while a request runs.
    if (Working()) {
        boot::ConnectForm::DrawConnect(g);
        return;
    }
    switch (type_) {
        case TYPE_INPUT_NAME:
        case TYPE_RENAME:
        case TYPE_SEARCH:
            return DrawPanel(g);
        case TYPE_FRIEND_LIST:
            return DrawList(g);
        case TYPE_APPLY:
        case TYPE_APPROVE:
        case TYPE_REFUSE:
        case TYPE_REFUSE2:
            return DrawDialog(g);
        case TYPE_APPLY_CONFIRM:
            return DrawApplyConfirm(g);
        case TYPE_APPROVE2:
            return DrawApprove2(g);
        case TYPE_ERROR_MSG:
            return DrawErrorMsg(g);
        case TYPE_ABOUT_FRIEND:
            return DrawAbout(g);
        default:
            return;
    }
}

// Registers a touch area for r, given as {x, y, w, h}. The item number is added to VALUE_SELECT,
// so item 5 is reported as 0x20005, which keeps first-cursor choices apart from VALUE_SELECT2
// values.
void FriendForm::SelectArea(Graphics* g, const std::array<int32_t, 4>& r, int32_t item,
                            int32_t left, int32_t right, int32_t top, int32_t bottom) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, r[0], r[1], r[2], r[3], VALUE_SELECT + item,
                       Margins(left, right, top, bottom));
}

// Draws a command label and returns its rectangle, which callers pass to SelectArea. The touch
// area thus follows the label's drawn size, which can change with translation. The flag second
// only picks between the two AppData styles.
std::array<int32_t, 4> FriendForm::Command(Graphics* g, const String& text, int32_t x, int32_t y,
                                           int32_t color, bool second, bool active, int32_t margin,
                                           bool cursor) {
    g->SetColor(color);
    return second ? AppData::DrawCommand2(g, text, x, y, CENTER, active, margin, cursor, this,
                                          loopCounter_)
                  : AppData::DrawCommand(g, text, x, y, CENTER, active, margin, cursor, this,
                                         loopCounter_);
}

void FriendForm::DrawCursor(Graphics* g, int32_t x, int32_t y) {
    CommonSprite(g, 6, x, y);
}

// The nickname or id field. The entered text is shown literally, or the given hint while it is
// empty. The box is item 0 on each panel that uses it, so the margins are all that vary.
void FriendForm::DrawEntryBox(Graphics* g, int32_t y, const String& empty, int32_t marginTop,
                              int32_t marginBottom) {
    FillRect2(g, 36, y, 171, 24, Rgb(184, 184, 184), Rgb(255, 255, 255));
    const String shown = text_.size() > 0 ? TextLayout::Literal(text_) : empty;
    Text(g, shown, 120, y + 6, CENTER, Rgb(166, 167, 179));
    SelectArea(g, {36, y, 171, 24}, 0, 5, 5, marginTop, marginBottom);
}

void FriendForm::DrawPanel(Graphics* g) {
    // The first nickname entry is 15 rows taller, making room for the terms-of-use command.
    const int32_t panelH = type_ == TYPE_INPUT_NAME ? 143 : 128;
    FillRect2(g, 12, 60, 216, panelH, Rgb(149, 149, 171), Rgb(204, 206, 241));
    // Inset by two pixels on each side, so the border and one pixel of the panel's fill stay
    // visible around the gradient.
    DrawGradation(g, 14, 62, 0, 0, 212, panelH - 4, 1, 125, 255, 107, 220, 255);
    const int32_t title = Rgb(207, 245, 255);
    const int32_t dark = Rgb(70, 70, 70);
    if (type_ == TYPE_INPUT_NAME) {
        Text(g, T(u"あなたのﾆｯｸﾈｰﾑを入力してね"), 120, 70, CENTER, title);
        Text(g, T(u"※あとで変更できます※"), 120, 88, CENTER, Rgb(154, 183, 192));
        DrawEntryBox(g, 107, T(u"ここをタッチ"), 10, 10);
        if (select_ == 0)
            DrawCursor(g, 207, 119);
        const auto terms = Command(g, T(u"利用規約を読む(必読)"), 120, 144, title, true,
                                   select_ == 2, 20, select_ == 2);
        // Item numbers are the values select_ is compared with, not the order on screen: the terms
        // are item 2 although they stand above the agree command, item 1. Renumbering here would
        // need matching changes in the input handling.
        SelectArea(g, terms, 2, 40, 40, 10, 10);
        const auto agree =
            Command(g, T(u"同意"), 120, 170, dark, false, select_ == 1, 20, select_ == 1);
        SelectArea(g, agree, 1, 40, 40, 10, 20);
        Sprite(g, RESFRIEND_SEB_OBJ01, 154, 184, 0);
    } else if (type_ == TYPE_RENAME) {
        Text(g, T(u"新しいﾆｯｸﾈｰﾑを入力してね"), 120, 88, CENTER, title);
        DrawEntryBox(g, 107, T(u"ここをタッチ"), 10, 10);
        if (select_ == 0)
            DrawCursor(g, 207, 119);
        Text(g, T(u"※あとで変更できるよ※"), 120, 137, CENTER, title);
        const auto ok = Command(g, T(u"OK"), 120, 163, dark, false, select_ == 1, 20, select_ == 1);
        SelectArea(g, ok, 1, 40, 40, 10, 20);
        Sprite(g, RESFRIEND_SEB_OBJ01, 154, 169, 0);
    } else {
        Text(g, T(u"あなたのIDはこちら(ﾀｯﾁしてね)"), 120, 70, CENTER, title);
        FillRect2(g, 36, 85, 171, 24, Rgb(106, 106, 106), Rgb(152, 152, 152));
        Text(g, GroupedId(FriendData::GetFriendID()), 120, 92, CENTER, Rgb(255, 255, 255));
        // The own-id box is reported with the second cursor's value, so touching it cannot be
        // confused with the entry box (0) or the search command (1).
        GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 85, 171, 24, VALUE_SELECT2 + 1,
                           Margins(40, 40, 10, 10));
        Text(g, T(u"検索はこちら"), 120, 116, CENTER, title);
        DrawEntryBox(g, 131, T(u"ここに入力"), 20, 5);
        if (Active() && select_ == 0)
            DrawCursor(g, 207, 143);
        const auto search =
            Command(g, T(u"検索"), 120, 163, dark, false, select_ == 1, 10, select_ == 1);
        SelectArea(g, search, 1, 40, 40, 10, 20);
    }
}

void FriendForm::DrawList(Graphics* g) {
    FriendData& d = *friendData_;
    const int32_t max = d.FRIEND_MAX;
    const String own = TextLayout::Literal(d.GetFriendName());
    // The own name is made literal before it is inserted, and is passed as an argument, so only
    // the surrounding pattern is translated.
    const String title =
        TovelText::LT(String(u"<0>  "), own) +
        TovelText::LT(String(u"<0>時間"), Hours(d.GetInt(FriendData::FRISAVEI_MINUTE_MY)));
    // Rounds up to whole pages of five: a maximum of 12 gives 16 / 5 = 3. The page display is
    // asked for only from 6 entries on, when there is more than one page.
    const int32_t pages = (max + 4) / 5;
    const WindowRect r = max >= 6
                             ? DrawWindow(g, 224, 224, title, 11, 2, 21, WNDFLAG_BOX, page_, pages)
                             : DrawWindow(g, 224, 224, title, 11, 2, 21, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP], right = r[WNDRET_BOX_RIGHT];
    const int32_t width = r[WNDRET_BOX_WIDTH], bottom = r[WNDRET_BOX_BOTTOM];
    const int32_t grey = Rgb(130, 130, 130);
    Text(g, T(u"あなたのID"), left + 14, top + 5, LEFT, grey, u"10,,+1");
    Text(g, GroupedId(FriendData::GetFriendID()), right - 16, top + 5, RIGHT, grey, u"10,,+1");

    // EntryOf gets the sizes of the same lists the rows read from below, so a row's kind and
    // friend index fit these lists.
    const FriendList friends = d.GetFriendList();
    const FriendList applies = d.GetApplyList();
    const int32_t black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    for (int32_t row = 0; row < FRIEND_LIST_MAX; ++row) {
        const int32_t index = page_ * FRIEND_LIST_MAX + row;
        // Slots past the maximum get neither a box nor a touch area. With a maximum of 8, page 1
        // shows indexes 5 to 7 and leaves its last two rows blank.
        if (index >= max)
            continue;
        const int32_t y = top + 20 + row * 32;
        const Row entry = EntryOf(index, int32_t(friends->size()), int32_t(applies->size()), max);
        const bool find = entry.kind == RowKind::Find;
        FillRect2(g, left + 3, y, 196, 32, Rgb(31, 80, 75), find ? Rgb(89, 167, 153) : white);
        // The touch item is the row on this page, 0 to 4, not the list index; page_ must be added
        // to find the entry. Items 5 and 6 are taken by the commands below the list.
        SelectArea(g, {left + 3, y, 196, 32}, row, 5, 5, 0, 0);
        if (entry.kind == RowKind::Friend) {
            const Friend& f = friends->at(size_t(entry.friendIndex));
            Text(g, TovelText::LT(String(u"<0>さん"), TextLayout::Literal(f.name_)), left + 12,
                 y + 10, LEFT, black, u"10,,+1");
            Text(g, TovelText::LT(String(u"<0>時間"), Hours(f.minute_)), right - 12, y + 10, RIGHT,
                 Rgb(255, 0, 0), u"10,,+1");
        } else if (entry.kind == RowKind::Request) {
            // All pending requests share one row. It names the first, and when there are more it
            // adds the number of the others: three requests show a 2.
            const Friend& f = applies->front();
            Text(g, TovelText::LT(String(u"<0>さん"), TextLayout::Literal(f.name_)), left + 10,
                 y + 2, LEFT, black, u"10,,+1");
            Text(g, TovelText::LT(String(u"<0>時間"), Hours(f.minute_)), right - 10, y + 2, RIGHT,
                 black, u"10,,+1");
            Text(g, T(u"から申請があります。"), left + 10, y + 18, LEFT, black, u"10,,+1");
            if (applies->size() >= 2)
                Text(g,
                     TovelText::LT(String(u"他<0>件"),
                                   String::FromUtf8(std::to_string(applies->size() - 1))),
                     right - 10, y + 18, RIGHT, black, u"10,,+1");
        } else {
            Text(g, T(u"フレンドを探す"), 120, y + 10, CENTER, white, u"10,,+1");
        }
        if (select_ == row && Active())
            DrawCursor(g, left + 199, y + 14);
    }
    const int32_t by = bottom + 4;
    const int32_t dark = Rgb(70, 70, 70);
    // Both commands sit at select_ 5, and select2_ tells them apart (0 left, 1 right). Touch
    // reports them as items 5 and 6 instead, so the two numberings have to be converted into each
    // other.
    const auto about = Command(g, T(u"ﾌﾚﾝﾄﾞ説明"), left + width / 3 - 16, by, dark, false,
                               select_ == 5 && select2_ == 0, 10, select_ == 5 && select2_ == 0);
    SelectArea(g, about, 5, 20, 20, 10, 10);
    const auto tell = Command(g, T(u"IDを教える"), left + 2 * width / 3 + 16, by, dark, false,
                              select_ == 5 && select2_ == 1, 10, select_ == 5 && select2_ == 1);
    SelectArea(g, tell, 6, 20, 20, 10, 10);
}

// One layout for four question dialogs; type_ decides the text, the note and the labels. The
// answers are always items 0 and 1, so what a choice means depends on the type as well.
void FriendForm::DrawDialog(Graphics* g) {
    const WindowRect r = DrawWindow(g, 212, 118, T(u"確認"), 5, 6, 7, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
    const int32_t right = r[WNDRET_BOX_RIGHT], width = r[WNDRET_BOX_WIDTH];
    const int32_t bottom = r[WNDRET_BOX_BOTTOM];
    Sprite(g, RESFRIEND_SEB_EXCLAMATION_MARK00, left + 13, top + 13, 0);
    Sprite(g, RESFRIEND_SEB_EXCLAMATION_MARK00, right - 34, top + 13, 0);
    const int32_t black = Rgb(0, 0, 0);
    // The final deletion question replaces the name and play time. Its box starts at 30 and is 180
    // wide, which centres it on 120 like the other lines.
    if (type_ == TYPE_REFUSE2) {
        TextLayout::Draw(*g, TovelText::LT(String(u"<0>さん\nを削除しますか?"), Name(friend_)), 30,
                         float(top + 11), 180, 28, Rgb(55, 55, 55), 4,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    } else {
        Text(g, TovelText::LT(String(u"<0>さん"), Name(friend_)), 120, top + 11, CENTER, black);
        Text(g, TovelText::LT(String(u"ﾌﾟﾚｲ <0>時間"), Hours(friend_ ? friend_->minute_ : 0)), 120,
             top + 27, CENTER, black);
    }
    const char16_t* note = type_ == TYPE_APPLY     ? u"承認まで時間がかかります"
                           : type_ == TYPE_APPROVE ? u"反映まで時間がかかります"
                                                   : u"※相手には通知されません※";
    Text(g, T(note), 120, top + 46, CENTER, Rgb(181, 181, 186));
    // These defaults are the labels of the final deletion question. The other types override what
    // differs; TYPE_REFUSE keeps the second one.
    const char16_t* first = u"削除する";
    const char16_t* second = u"もどる";
    if (type_ == TYPE_APPLY) {
        first = u"申請する";
        second = u"やめる";
    } else if (type_ == TYPE_APPROVE) {
        first = u"承認する";
        second = u"拒否する";
    } else if (type_ == TYPE_REFUSE) {
        // The same dialog serves to delete an existing friend and to turn down a request, and the
        // friend's state picks the wording. A null friend gets the refusal label.
        first = friend_ && friend_->state_ == Friend::STATE_FRIEND ? u"削除する" : u"拒否する";
    }
    const int32_t y = bottom - 19, dark = Rgb(70, 70, 70);
    const auto a =
        Command(g, T(first), left + width / 3 - 16, y, dark, false, select_ == 0, 10, select_ == 0);
    SelectArea(g, a, 0, 20, 20, 10, 10);
    const auto b = Command(g, T(second), left + 2 * width / 3 + 16, y, dark, false, select_ == 1,
                           10, select_ == 1);
    SelectArea(g, b, 1, 20, 20, 10, 10);
}

void FriendForm::DrawApplyConfirm(Graphics* g) {
    const WindowRect r = DrawWindow(g, 232, 118, T(u"報告"), 4, 6, 7, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
    const int32_t width = r[WNDRET_BOX_WIDTH], bottom = r[WNDRET_BOX_BOTTOM];
    const int32_t black = Rgb(0, 0, 0);
    Text(g, TovelText::LT(String(u"<0>さん"), Name(friend_)), 120, top + 11, CENTER, black,
         u",,+16");
    Text(g, T(u"に申請しました。"), 120, top + 27, CENTER, black, u",,-16");
    Text(g, T(u"許可されるまでお待ちください"), 120, top + 46, CENTER, Rgb(181, 181, 186));
    const int32_t y = bottom - 19, dark = Rgb(70, 70, 70);
    // Both commands stand 8 pixels further right than in DrawDialog, which gives the longer first
    // label more room at the left.
    const auto a = Command(g, T(u"友達に知らせよう"), left + width / 3 - 8, y, dark, false,
                           select_ == 0, 10, select_ == 0);
    SelectArea(g, a, 0, 20, 20, 10, 10);
    const auto b = Command(g, T(u"閉じる"), left + 2 * width / 3 + 24, y, dark, false, select_ == 1,
                           10, select_ == 1);
    SelectArea(g, b, 1, 20, 20, 10, 10);
}

// The approval report is animated by frame_ alone, which drawing reads but doesn't advance. The
// text is uncovered from the first frames, the closing mark appears at 24, and the effect and
// sound start at 30.
void FriendForm::DrawApprove2(Graphics* g) {
    const WindowRect r = DrawWindow(g, 212, 132, T(u"フレンドの承認"), 5, 6, 21, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
    const int32_t bottom = r[WNDRET_BOX_BOTTOM];
    Sprite(g, RESFRIEND_SEB_FOUNDATION, left + 4, top + 6, 0);
    // Holds the first picture until frame 30, then loops by the absolute frame number. The loop
    // can therefore start partway: with 8 pictures, frame 30 begins at picture 6.
    Sprite(g, RESFRIEND_SEB_JUMP_ASSIST01, left + 46, top + 70,
           frame_ < 30 ? 0 : frame_ % Frames(RESFRIEND_SEB_JUMP_ASSIST01));
    if (frame_ >= 30 && frame_ <= 45) {
        // Each effect picture lasts four frames: 30 to 33 show picture 0 and 42 to 45 show picture
        // 3.
        Sprite(g, RESFRIEND_SEB_EFFECT00, left + 46, top + 23, (frame_ - 30) / 4);
        // Drawing can happen more than once with the same frame_, so the flag keeps the sound from
        // being repeated. It is set even when there is no apdat_ to play it.
        if (frame_ == 30 && !soundPlayed_) {
            soundPlayed_ = true;
            if (apdat_)
                apdat_->PlaySe(SE_APPROVE);
        }
    }
    Sprite(g, RESFRIEND_SEB_EXCLAMATION_MARK00, left + 94, top + 13, 0);
    Text(g, T(u"フレンド増加"), left + 124, top + 19, LEFT, Rgb(0, 128, 255));
    // The message is uncovered from the top by one row a frame. The clip starts at top + 41, so
    // the limit of 199 - top stops it at y 240, the lower edge of the square. At frame 0 nothing
    // is drawn and no clip is pushed.
    const int32_t shown = std::min(199 - top, frame_);
    if (shown > 0) {
        g->PushClip(0, float(top + 41), 240, float(shown));
        TextLayout::Draw(
            *g,
            TovelText::LT(String(u"<co=0070FF><0>さん</co><br>を承認しました。"), Name(friend_)),
            float(left + 102), float(top + 41), 100, 30, Rgb(0, 0, 0), 4,
            Jp() ? Graphics::ANCHOR_LEFT : Graphics::ANCHOR_CENTER);
        g->PopClip();
    }
    // The same moment as APPROVE_WAIT, 24: the mark appears when the report starts to take input.
    // Change the two together.
    if (frame_ > 23) {
        auto* com = state::GameContext::Current().resCom_.get();
        if (com && com->IsLoaded() && com->seb.size() > 10 && com->seb[10])
            com->DrawSeb(*g, float(r[WNDRET_RIGHT] - 8), float(r[WNDRET_BOTTOM] - 8), 10);
    }
    Text(g, T(u"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも"), 120, bottom + 4, CENTER, Rgb(0, 0, 0));
    GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawErrorMsg(Graphics* g) {
    const WindowRect r = DrawWindow(g, 212, 118, T(u"報告"), 5, 6, 7, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
    const int32_t right = r[WNDRET_BOX_RIGHT];
    Sprite(g, RESFRIEND_SEB_EXCLAMATION_MARK00, left + 13, top + 13, 0);
    Sprite(g, RESFRIEND_SEB_EXCLAMATION_MARK00, right - 34, top + 13, 0);
    // The main text is a prepared layout and may be absent; the grey line below it comes from
    // text_ and is drawn literally.
    if (textLay_)
        textLay_->Draw(*g, float(left + 34), float(top + 8));
    Text(g, TextLayout::Literal(text_), 120, top + 61, CENTER, Rgb(181, 181, 186), u"10,,+1");
    auto* com = state::GameContext::Current().resCom_.get();
    if (com && com->IsLoaded() && com->seb.size() > 10 && com->seb[10])
        com->DrawSeb(*g, float(r[WNDRET_RIGHT] - 11), float(r[WNDRET_BOTTOM] - 11), 10);
    GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawAbout(Graphics* g) {
    const WindowRect r = DrawWindow(g, 224, 173, T(u"フレンドについて"), 10, 5, 25, WNDFLAG_BOX);
    const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
    const int32_t right = r[WNDRET_BOX_RIGHT], bottom = r[WNDRET_BOX_BOTTOM];
    if (textLay_)
        textLay_->Draw(*g, float(left), float(top));
    Sprite(g, RESFRIEND_SEB_TALK_ASSIST01R, left + 17, bottom - 5,
           loopCounter_ % Frames(RESFRIEND_SEB_TALK_ASSIST01R));
    Sprite(g, RESFRIEND_SEB_TALK_ASSIST00D, right - 17, bottom - 5,
           loopCounter_ % Frames(RESFRIEND_SEB_TALK_ASSIST00D));
    // The only command here, so it is always drawn as selected and its rectangle is not used; the
    // touch registered below carries no item number.
    Command(g, T(u"閉じる"), 120, bottom + 4, Rgb(70, 70, 70), false, true, 10, true);
    GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

// ---- the title's card

const int32_t* FriendForm::DrawRandomFriend(Graphics* g, int32_t center, int32_t top) {
    // The title can show the card before any friend form exists, so the pictures are requested
    // here. After the first attempt this returns at once.
    LoadResource();
    FriendData* d = FriendData::GetInstance();
    const FriendRef fr = d ? d->GetRandomFriend() : nullptr;
    // Checked before anything is drawn, so a null result means there is no card on screen and
    // nothing to touch.
    if (!Resource() || !fr || !g)
        return nullptr;
    // Additive blending applies to the gradient only. The mode must be reset before the frame and
    // the text, or they would be added to the background too.
    g->SetRenderMode(Graphics::OP_ADD, 200, 55);
    DrawGradation(g, center - 74, top + 1, 0, 0, 148, 51, 99, 84, 149, 159, 128, 186);
    g->SetRenderMode();
    DrawRect(g, center - 75, top, 148, 51, Rgb(92, 50, 104));
    const int32_t white = Rgb(255, 255, 255);
    Text(g, TovelText::LT(String(u"<0>さん"), Name(fr)), center, top + 4, CENTER, white);
    Text(g, TovelText::LT(String(u"ﾌﾟﾚｲ <0>時間"), Hours(fr->minute_)), center, top + 20, CENTER,
         white);
    const String ask = T(u"申請してみる");
    // Outlines the label by drawing it in a light colour at the eight neighbouring offsets. The
    // dark text must come last, or the light copies would cover it.
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                Text(g, ask, center + dx, top + 37 + dy, CENTER, Rgb(255, 246, 222));
    Text(g, ask, center, top + 37, CENTER, Rgb(85, 50, 16));
    Sprite(g, RESFRIEND_SEB_FRAME00, center - 71, top + 50, 2);
    Sprite(g, RESFRIEND_SEB_FRAME00, center + 54, top + 50, 1);
    Sprite(g, RESFRIEND_SEB_OBJ00, center - 33, top - 11, 0);
    std::array<int32_t, 4>& card = Res().card;
    // For center 120 and top 100 this is {45, 100, 150, 53}. The array outlives the call, but the
    // next card drawn overwrites it, so a caller that needs the values longer must copy them.
    card = {center - 75, top, 150, 53};
    return card.data();
}

}  // namespace game::online
