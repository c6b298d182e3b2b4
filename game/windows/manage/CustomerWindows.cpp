// The customer card (kind 32): the discovered customers paged through, or
// the one tapped on the floor; and the notice of a new customer (kind 56).

#include <algorithm>

#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/floor/Customers.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace tables = state::tables;

namespace {

// Runs and draws two cards about customers. The customer card either follows the shared humanId_
// or, when that is negative, pages through gList, which its setup step refills; Shown turns either
// state into a person for both the update and the draw. The new-customer notice is built by
// MakeNewCustomerForm, which leaves a person in shared state and queues a jingle; its update then
// walks the text pages until a press closes it. The list and the caches are file-wide statics, not
// part of a window, so setup must run before a card is updated or drawn.
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;

// The browse list, refreshed when a card opens.
std::array<int32_t, CUSTOMER_LIST_MAX> gList{};
// The number of ids at the front of gList; it is taken at setup and not refreshed while the card
// is up, so page numbers keep their meaning.
int32_t gCount = 0;

// Gives a reference into the shared window state, not a copy, so whoever opens the card picks its
// mode by writing here: a negative value browses, zero or more names one person of the pool.
int32_t& HumanId() {
    return SubForm::Shared().core.humanId_;
}

bool Browsing() {
    return HumanId() < 0;
}

// Null is a normal answer: the page may lie outside the list (an empty list leaves page_ at 0 with
// gCount 0) or the pool may have no such person. Callers must test it.
persons::Human* Shown(const SubForm& w) {
    if (!Browsing())
        return persons::PoolPerson(HumanId());
    if (w.page_ < 0 || w.page_ >= gCount)
        return nullptr;
    return persons::PoolPerson(gList[size_t(w.page_)]);
}

String Num(int64_t v) {
    std::array<char16_t, 32> buf{};
    return String(parts::NumText(v, buf).view());
}

// Declared ahead because the setup step has to clear a cache that is defined further down, beside
// the code that fills it.
void ForgetFavourite();

// Starts at the first page with a fresh list. The favourite has to be forgotten here too: the same
// person may be shown again after the recipes have changed, and the cache compares nothing but the
// person's address.
bool SetupCustomerData(SubForm& w) {
    w.page_ = 0;
    ForgetFavourite();
    gCount = AvailableCustomers(gList);
    return true;
}

bool UpdateCustomerData(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // A card with no one to show closes at once rather than read past the list.
    if (!Shown(w) && (!Browsing() || gCount < 1)) {
        // Reached when a fixed person is not in the pool, or when browsing an empty list. A browse
        // page whose person is missing does not close the card, so the arrows can still move past
        // it. The early return also keeps the wrap below from running with gCount 0, where it
        // would leave page_ at -1.
        w.Pop();
        return true;
    }
    if (Browsing()) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            --w.page_;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            ++w.page_;
        // Wraps after both keys have moved the page. With five customers, right from page 4 gives
        // 5 and so 0, and left from page 0 gives -1 and so 4; with one customer either key ends on
        // page 0 again.
        if (w.page_ > gCount - 1)
            w.page_ = 0;
        if (w.page_ < 0)
            w.page_ = gCount - 1;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawBackImage(const Paint& g, int32_t image, int32_t x, int32_t y, bool centred);

// The portrait, the friend and new marks and the requests fulfilled.
void DrawPortrait(SubForm& w, const Paint& g, persons::Human& h) {
    // The fill is one pixel larger than the clip on each side, which leaves a thin frame round the
    // portrait. The clip is needed because the backdrop starts far to the left, at -62, and must
    // be popped before the marks, which sit outside it.
    SubForm::FillRect(g, 25, 82, 72, 37, tables::ColorOfRGB(181, 162, 85));
    g->PushClip(26, 83, 70, 35);
    DrawBackImage(g, 25, -62, 39, false);
    h.Draw(g, 61, 113, 0);
    g->PopClip();
    // Flips between 0 and 1 every ten frames. The friend mark uses it as a sprite frame, the new
    // mark as a one-pixel hop.
    const int32_t blink = w.frame_ / 10 % 2;
    if (h.CheckFriend()) {
        parts::Sprite(g, parts::COM, 63, 86, 264, blink);
        parts::Sprite(g, parts::COM, 16, 62, 265, 0);
    }
    if (state::WorldState::Get().CheckNewKyakuId(h.id_))
        parts::Sprite(g, parts::COM, 15, 61 + blink, 148, 0);
    // Four marks, 15 pixels apart, are lit from the left: two requests light those at 163 and 178
    // and leave 193 and 208 unlit. A count above four simply lights the whole row.
    const int32_t given = h.GetGivePresentAmount();
    for (int32_t i = 0; i < 4; ++i)
        parts::Sprite(g, parts::COM, 163 + 15 * i, 59, 181, i < given ? 1 : 0);
}

// What the customer likes: the kind of sweets, the sweetness and texture.
void DrawLiking(const Paint& g, const persons::Human& h) {
    parts::Sprite(g, parts::EFFECT, 21, 117, 17, 0);
    parts::Sprite(g, parts::COM, 135, 140, 189, 0);
    // The same number serves as the sprite frame and as the key of the cached name, so picture and
    // text change together.
    const int32_t t = data::Character::GetCharaLikeType(h.id_);
    parts::Sprite(g, parts::BOX, 142, 158, 0, t);
    static CachedText kind;
    const String& name = kind.Get(t, [t] { return data::Character::GetNameFromKind(t); });
    const int32_t light = tables::ColorOfRGB(160, 140, 119), dark = tables::ColorOfRGB(42, 37, 33);
    // The name is drawn twice, the light copy one pixel below the dark one, for an embossed look.
    // The order matters: the dark copy must come last to lie on top.
    if (boot::MyFormBase::Jp()) {
        parts::Text(g, name, 182, 157, Graphics::ANCHOR_CENTER, light);
        parts::Text(g, name, 182, 156, Graphics::ANCHOR_CENTER, dark);
    } else {
        // Other languages get a small font and a box of 50 by 18. The old size is put back
        // afterwards because the font size belongs to the shared graphics object and would carry
        // over into later text.
        const int32_t kept = g->FontSize();
        g->SetFontSize(8);
        const int32_t anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
        g->DrawTextBox(name, 156, 154, 50, 18, light, 0, anchor);
        g->DrawTextBox(name, 156, 153, 50, 18, dark, 0, anchor);
        g->SetFontSize(kept);
    }
    if (Graphics* gr = g->GetGraphics()) {
        sweets::Sweets::DrawSweetIcon(gr, h.likeSweets_.sweet_, 143, 174);
        sweets::Sweets::DrawTexIcon(gr, h.likeSweets_.tex_, 143, 191);
    }
    parts::Sprite(g, parts::COM, 167, 174, 141, sweets::Sweets::GetSweetSeb(h.likeSweets_.sweet_));
    parts::Sprite(g, parts::COM, 167, 191, 142, sweets::Sweets::GetTexSeb(h.likeSweets_.tex_));
}

// The recipe the customer likes best, looked up when the card shows
// someone new (the recipes do not change while it is open).
const persons::Human* gFavouriteOf = nullptr;

// Returns the one static copy, refilled when the person's address differs from the last one. The
// reference is therefore good only until somebody else is looked up; do not hold it across
// customers.
sweets::Sweets& Favourite(persons::Human& h) {
    static sweets::Sweets copy;
    if (gFavouriteOf != &h) {
        h.GetMostLikeSucretFromRecipe().CopySweets(copy);
        gFavouriteOf = &h;
    }
    return copy;
}

void ForgetFavourite() {
    gFavouriteOf = nullptr;
}

void DrawFavourite(const Paint& g, persons::Human& h) {
    // The lookup comes before the satisfaction test, even when the test then draws nothing. Keep
    // that order: the level tested is a field of the same person that the lookup was called on.
    sweets::Sweets& best = Favourite(h);
    if (!ShowsFavourite(h.nowLookSucretUpSatisfaction))
        return;
    if (Graphics* gr = g->GetGraphics())
        best.DrawSucretDetailCustomerLike(gr, 19, g->GetOriginY() + 42);
    static CachedText likes;
    const String& suffix = likes.Get(0, [] { return boot::MyFormBase::LT(String(u" が好き")); });
    const int32_t grey = tables::ColorOfRGB(22, 22, 22), blue = tables::COLOR_TEXT_BLUE;
    // English puts the phrase before the name, ending at x 58 with the name starting at 59; the
    // other languages put it after the name.
    if (tovel::vanta::util::Language::GetLanguageCode() == parts::Lit(u"en-US")) {
        parts::FormattedText(g, u"11,,+1", suffix, 58, 128, Graphics::ANCHOR_RIGHT, blue);
        g->DrawTextBox(best.name_, 59, 128, 160, 12, grey, 0, 0);
        return;
    }
    // Name and phrase are placed to touch. With a phrase 30 wide and a name 60 wide, the name is
    // centred on 112 and ends at 142, which is also where the phrase starts: 142 + 30 - 30.
    const int32_t w1 = g->StringWidth(suffix), w2 = g->StringWidth(best.name_);
    parts::FormattedText(g, u"11,,+1", best.name_, 142 - w1, 128, Graphics::ANCHOR_CENTER, grey);
    parts::FormattedText(g, u"11,,+1", suffix, 142 + w2 / 2 - w1, 128, Graphics::ANCHOR_LEFT, blue);
}

void DrawCustomerStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawCustomerData(w, g);
}

// ---- the new customer

constexpr int32_t kJingleYorokobi = 9;
// Used both to advance the animation in the update and to draw the mark, so the two must keep the
// same number.
constexpr int32_t RESCOM_SEB_NEXT_PAGE = 10;
constexpr int32_t kCloseFrame = 50;

// Null when the shared slot is empty or holds another kind of person; the notice then draws its
// background without a figure.
persons::Human* NewCustomer() {
    auto& person = SubForm::Shared().manage.nowNewCustomer_;
    return dynamic_cast<persons::Human*>(person.get());
}

bool UpdateNewCustomer(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (w.textLay_)
        w.textLay_->Frame();
    update::Animate(RESCOM_SEB_NEXT_PAGE);
    auto& core = SubForm::Shared().core;
    // One queued jingle is started per raised flag. Clearing nowPlaySoundYet makes further queued
    // ones wait until it is raised again, so two notices made together do not start both at once.
    if (core.nowPlaySoundYet && core.playSoundRest_ > 0) {
        core.playSoundRest_ -= 1;
        core.nowPlaySoundYet = false;
        core.jingle_ = kJingleYorokobi;
    }
    if (!update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    // A press during the reveal only completes the current page; it takes another press to turn
    // it. Without the return, a reader in a hurry would skip text not yet shown.
    if (w.textLay_ && !w.textLay_->IsEnd()) {
        w.textLay_->Flush();
        return true;
    }
    w.textIdx_ += 1;
    // textIdx_ has just moved on, so equality with the size means the last page was already up.
    if (w.textIdx_ < w.textAry_.size()) {
        if (w.textLay_)
            w.textLay_->SetText(w.textAry_[w.textIdx_]);
        return true;
    }
    // The last page stays up until frame 50: a press before only gets there.
    w.textIdx_ = std::max(0, int32_t(w.textAry_.size()) - 1);
    if (w.frame_ > kCloseFrame)
        w.Pop();
    else
        w.frame_ = kCloseFrame;
    return true;
}

// Draws nothing if the picture set, the index or the single picture is missing. Centring applies
// to x alone: a picture 80 wide centred on 120 starts at 80, while y stays the top edge.
void DrawBackImage(const Paint& g, int32_t image, int32_t x, int32_t y, bool centred) {
    auto* back = AppData::Context().resBack_.get();
    if (!back || image < 0 || image >= back->img.Length() || !back->img[image])
        return;
    auto* picture = back->img[image].get();
    const int32_t w = picture->GetWidth(), h = picture->GetHeight();
    g->DrawImage(picture, float(centred ? x - w / 2 : x), float(y), 0, 0, w, h);
}

void DrawNewCustomerStep(SubForm& w, Graphics* g) {
    DrawNewCustomer(w, g);
}

}  // namespace

// Copies ids up to the first negative one, which ends the source list. The rest of the array stays
// at -1, so the returned count and the filler agree on where the list stops.
int32_t AvailableCustomers(std::array<int32_t, CUSTOMER_LIST_MAX>& ids) {
    ids.fill(-1);
    int32_t n = 0;
    for (int32_t id : floor::GetAvailableCustomerList()) {
        if (id < 0)
            break;
        ids[size_t(n++)] = id;
    }
    return n;
}

// Limits the shown figure to seven digits; the customer's own money is left as it is.
int64_t CustomerMoneyShown(const persons::Human& h) {
    return std::min<int64_t>(h.GetHaveMoney(), 9999999);
}

// Maps 0 to 1000 onto 0 to 26 pixels, rounding down: 500 gives 13, 39 gives 1 and 38 still gives
// 0. The product is taken in 64 bits so a large value cannot overflow before the clamp.
int32_t SatisfactionGaugeWidth(int32_t satisfaction) {
    return std::clamp(int32_t(int64_t(satisfaction) * 26 / 1000), 0, 26);
}

bool ShowsFavourite(int32_t upSatisfaction) {
    return upSatisfaction > 99;
}

// Paints nested fills from the outside in. The caption cell of 48 and the value cell of 63 make
// 111, which leaves one pixel of the outer colour on each side of the 113.
void DrawParamWaku(const Paint& g, int32_t x, int32_t y) {
    SubForm::FillRect(g, x, y, 113, 19, tables::ColorOfRGB(164, 181, 204));
    SubForm::FillRect(g, x + 1, y + 1, 48, 17, tables::ColorOfRGB(234, 244, 255));
    SubForm::FillRect(g, x + 2, y + 2, 46, 15, tables::ColorOfRGB(192, 221, 255));
    SubForm::FillRect(g, x + 49, y + 1, 63, 17, tables::ColorOfRGB(240, 240, 240));
}

void DrawCustomerData(SubForm& w, const Paint& g) {
    persons::Human* h = Shown(w);
    // The card draws every frame: its texts are made again only on a change.
    static CachedText title, moneyCaption, levelCaption, money, noFavourite;
    // Packs page and count into one cache key: page 0 of 5 gives 133, page 1 of 5 gives 261. Keys
    // stay distinct while the count is below 128, and -1 for a fixed person cannot meet a browse
    // key.
    const int64_t page = Browsing() ? (int64_t(w.page_) + 1) * 128 + gCount : -1;
    AppData::DrawWindow(g, 220, 180, 10, title.Get(page, [&] {
        if (!Browsing())
            return boot::MyFormBase::LT(String(u"お客情報"));
        return boot::MyFormBase::LT(String(u"お客情報 <0>/<1>"))
            .Replace(String(u"<0>"), Num(w.page_ + 1))
            .Replace(String(u"<1>"), Num(gCount));
    }));
    AppData::DrawBox(g, 18, 78, 220, 216);
    if (!h)
        return;
    w.SetDeleteNewBufKyaku(h->id_);
    static String nameOf, nameShown;
    // Compared by content, so two customers of the same name share the prepared text; the null
    // test covers the first call.
    if (nameShown.IsNull() || !(nameOf == h->name_)) {
        nameOf = h->name_;
        nameShown = tovel::vanta::ui::TextLayout::Literal(h->name_);
    }
    DrawPortrait(w, g, *h);
    parts::FormattedText(g, u",-20", nameShown, 120, 63, Graphics::ANCHOR_CENTER, kBlack);
    DrawParamWaku(g, 102, 82);
    DrawParamWaku(g, 102, 100);
    parts::Text(g, moneyCaption.Get(0, [] { return boot::MyFormBase::LT(String(u"所持金")); }), 126,
                86, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLUE);
    parts::Text(g, levelCaption.Get(0, [] { return boot::MyFormBase::LT(String(u"満足Lv.")); }),
                126, 104, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLUE);
    const int64_t shownMoney = CustomerMoneyShown(*h);
    parts::Text(g, money.Get(shownMoney, [&] { return Num(shownMoney) + String(u"Ｇ"); }), 209, 86,
                Graphics::ANCHOR_RIGHT, kBlack);
    AppData::DrawNumImage(g, 58, h->money_lv_, 167, 105, Graphics::ANCHOR_CENTER);
    SubForm::FillRect(g, 179, 107, 30, 6, tables::ColorOfRGB(218, 196, 211));
    SubForm::FillRect(g, 180, 108, 28, 4, tables::ColorOfRGB(86, 0, 8));
    const int32_t bar = SatisfactionGaugeWidth(h->satisfaction_);
    if (bar > 0) {
        SubForm::FillRect(g, 181, 109, bar, 1, tables::ColorOfRGB(255, 190, 75));
        SubForm::FillRect(g, 181, 110, bar, 1, tables::ColorOfRGB(255, 73, 48));
    }
    if (Browsing() && gCount > 1)
        parts::PageArrows(g, w.frame_, 47);
    DrawLiking(g, *h);
    SubForm::FillRect(g, 29, 144, 103, 62, tables::ColorOfRGB(180, 94, 53));
    SubForm::FillRect(g, 30, 145, 101, 60, tables::ColorOfRGB(255, 255, 255));
    DrawFavourite(g, *h);
    // Tests the same level as DrawFavourite and must stay after it, so that either the favourite
    // or this message appears, not both or neither.
    if (!ShowsFavourite(h->nowLookSucretUpSatisfaction))
        parts::Text(g,
                    noFavourite.Get(0,
                                    [] {
                                        return boot::MyFormBase::LT(
                                            String(u"好きな<0>がありません"),
                                            boot::MyFormBase::LT(String(u"商品ﾚｼﾋﾟ")));
                                    }),
                    120, 128, Graphics::ANCHOR_CENTER, tables::ColorOfRGB(22, 22, 22));
    if (!Browsing())
        parts::TapRow(g, boot::GameView::ID_KEYCLICK, 0, 0, 240, 300, boot::GameView::KEYID_SOFT2);
}

// Splits the text at tabs into pages. The figure shown is a new person built from the id alone, so
// the caller's tempHuman is only read and need not outlive the call. It goes into a single shared
// slot: a second notice replaces the figure of the first.
core::Ref<SubForm> MakeNewCustomerForm(const String& text, persons::Human& tempHuman) {
    auto w = owned::MakeManageWindow(WindowKinds::TYPE_NEW_CUSTOMER);
    w->select_ = 0;
    w->textAry_ = tovel::vanta::util::StringUtil::Split(text, String(u"\t"));
    w->textIdx_ = 0;
    // Colour and centring before the first page: a page is laid out as it is set.
    w->textLay_ =
        SubForm::CreateTextLayout(182, 44, 3000, tables::ColorOfRGB(37, 35, 54), 4, String());
    w->textLay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    if (w->textAry_.size() > 0)
        w->textLay_->SetText(w->textAry_[0]);
    auto person = core::New<persons::Human>();
    person->SetCharacter(data::Character(tempHuman.id_));
    person->id_ = tempHuman.id_;
    person->exist_ = true;
    person->direction_ = persons::Human::DIRECTION_DOWN;
    SubForm::Shared().manage.nowNewCustomer_ = person;
    // Queues the jingle; the update step starts it once sound is permitted.
    SubForm::Shared().core.playSoundRest_ += 1;
    return w;
}

void DrawNewCustomer(SubForm& w, const Paint& g) {
    AppData::DrawWindow(g, 204, 172, 10, boot::MyFormBase::LT(String(u"新しいお客")));
    AppData::DrawBox(g, 26, 63, 213, 190);
    g->PushClip(31, 70, 178, 78);
    DrawBackImage(g, 25, 31, 70, false);
    DrawBackImage(g, 26, 120, 76, true);
    if (persons::Human* h = NewCustomer())
        h->Draw(g, 119, 118, 0);
    g->PopClip();
    // The text is revealed downwards over the first 40 frames.
    g->PushClip(28, 105, 182, float(std::min<int64_t>(int64_t(w.frame_) + 44, 400)));
    if (w.textLay_)
        if (Graphics* gr = g->GetGraphics())
            w.textLay_->Draw(*gr, 28, 145);
    g->PopClip();
    // The page mark and the tap area over the card appear once the current page is fully shown.
    if (!w.textLay_ || w.textLay_->IsEnd()) {
        parts::Sprite(g, parts::COM, 201, 208, RESCOM_SEB_NEXT_PAGE, 0);
        parts::CommandArea(g, 0, 0, 240, 300);
    }
}

// Must run before either kind is opened. The notice has no setup step because MakeNewCustomerForm
// fills its window directly.
void RegisterCustomerKinds() {
    auto& r = windows::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Update(6, &UpdateCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Draw(2, &DrawCustomerStep, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Update(1, &UpdateNewCustomer, {WindowKinds::TYPE_NEW_CUSTOMER});
    r.Draw(3, &DrawNewCustomerStep, {WindowKinds::TYPE_NEW_CUSTOMER});
}

}  // namespace game::windows::manage
