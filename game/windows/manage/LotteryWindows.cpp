// The lottery's two windows: the menu between the modes (kind 108) and the
// slot machine (kind 106), their keys, their drawing and their places in
// the kind registry.

#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/GatyaItem.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/Lottery.h"

namespace game::windows::manage {

using boot::GameView;
using core::String;
using data::GatyaItem;
using state::AppData;
using state::Flag;
using state::Paint;
using state::WorldState;
using state::tables::ColorOfRGB;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using windows::WindowKinds;
namespace drawing = state::drawing;

namespace {

// These ids pick picture sets for Spr; the frame inside a set is chosen at each call. kSebCells
// holds the reel's squares, drawn with the square number as frame, and DrawGatya also uses its
// frames 6 and 7 as an overlay.
constexpr int32_t kSebFinger = 6, kSebNew = 148, kSebTicket = 215, kSebBox = 218, kSebCells = 363,
                  kSebRankUpMark = 365, kSebGlow = 366, kSebBody = 367, kSebRankTen = 368,
                  kSebPanels = 372, kSebBanner = 385, kSebGold = 386, kSebBannerEdge = 3;
constexpr int32_t kEffSparkle = 3, kEffPrizeIcons = 52;
constexpr int32_t kDigitsRank = 58, kDigitsSp = 120;
constexpr int32_t kSoftRecipe = 16, kSoftEnd = 2;
// The bit ties two places together: DrawCampaignFrame registers it as the value of the banner's
// touch area, and UpdateMenu polls the same key as 1 << 11. Change it only here, or the banner
// stops answering.
constexpr int32_t kCampaignKeyBit = 11;
constexpr int32_t kCentre = Graphics::ANCHOR_CENTER;
const int32_t kBlack = AppData::COLOR_TEXT_BLACK;
const int32_t kWhite = ColorOfRGB(255, 255, 255);

constexpr char16_t kCampaignTalk[] =
    u"期間中レアパティくじでキャンペーンが開催されています。\t普段はランクが高くないと出現しない激"
    u"レアな景品が、ランク１から登場する可能性があるみたいですよ。\tこの機会に豪華なお菓子セット"
    u"や大量の満足メダルを目指して挑戦しても良いかもしれません。";
constexpr char16_t kEndAsk[] = u"パティくじを終了しますか？";
constexpr char16_t kFirstRare[] =
    u"ここでは<co=0066cc>プレミアムチケット</co>を使って大変レアなアイテムが当たります。\t最初の"
    u"一回はタダでできるみたいなので、さっそく引いてみましょう!!";
constexpr char16_t kFirstSp[] =
    u"こちらは<co=0066cc>SP</co>(シュガーポイント)を使って引くことができるくじになっています。\t<"
    u"co=0066cc>SP</co>(シュガーポイント)はレシピを売却して得ることができますよ。";

// Effect-set icon frame by prize type (none for other types).
constexpr int32_t kIconOfType[5] = {2, 0, 3, 4, 1};
// The won cell's slide back in, frames 89 .. 97.
constexpr int32_t kSlideBack[9] = {-128, -128, -64, -32, -16, -8, -4, -2, -1};

// State shared by the lottery's windows, reached without a window. What belongs to a given window,
// such as slotScroll_ or slotPrepare_, is read through w.Manage() instead.
shared::Manage& M() {
    return SubForm::Shared().manage;
}

ResourceManager* Com() {
    return drawing::Common();
}
ResourceManager* Eff() {
    return AppData::Context().resEffect_.get();
}

void Spr(const Paint& g, ResourceManager* res, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    drawing::DrawSet(*g, res, float(x), float(y), seb, frame);
}

// Centres the text on x and leaves the paint's colour set to the one given, so a caller that draws
// afterwards has to set its own.
void Say(const Paint& g, const String& s, int32_t x, int32_t y, int32_t colour) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), kCentre);
}

// Texts the slot draws every frame, translated once per language.
struct Texts {
    // The language starts at -2, which matches neither 0 nor 1, so the first call of T() fills the
    // texts. A name id of -1 marks a square whose name has to be looked up again.
    String rareTitle, spTitle, stop, turn, free, rareCost, spCost, spHeld, got, menuTitle;
    String rareLine1, rareLine2, spLine1, spLine2, rarePrice, spPrice;
    int32_t language = -2;
    std::array<String, SLOT_SQUARES> names;
    std::array<int32_t, SLOT_SQUARES> nameIds{-1, -1, -1, -1, -1};
};
// The ticket number of a text replaced by the rated one; the Japanese
// source (no translation pack) writes it as a full-width digit.
String Rated(const String& text, int32_t tickets) {
    // ReplaceRate gets the first try. If it changed the text, or the number has no single digit,
    // its result stands; otherwise the full-width digit is searched for by hand.
    const String replaced = AppData::ReplaceRate(text, tickets);
    if (replaced != text || tickets < 0 || tickets > 9)
        return replaced;
    const char16_t wide = char16_t(u'０' + tickets);
    const int32_t at = text.IndexOf(String(std::u16string_view(&wide, 1)));
    if (at < 0)
        return text;
    return text.Substring(0, at) + java::lang::JInteger::ToString(AppData::TicketRate(tickets)) +
           text.Substring(at + 1);
}

// Returns one static object and rebuilds it only when the language style differs from the stored
// one, so per-frame calls cost a comparison. References taken from it stay valid, but their text
// changes with the language.
Texts& T() {
    static Texts t;
    const int32_t lang = AppData::IsJapaneseStyle() ? 1 : 0;
    if (t.language != lang) {
        const auto lt = [](const char16_t* s) {
            return boot::MyFormBase::LT(String(std::u16string_view(s)));
        };
        t.rareTitle = lt(u"レアパティくじ");
        t.spTitle = lt(u"SPパティくじ");
        t.menuTitle = lt(u"パティくじ選択");
        t.stop = lt(u"ＳＴＯＰ");
        t.turn = lt(u"スロットを回す");
        t.free = lt(u"初回無料!!");
        t.rareCost = lt(u"    を３枚消費して");
        t.spCost = lt(u"200 SPで");
        t.spHeld = lt(u"所持SP");
        t.got = lt(u"獲得!!");
        t.rareLine1 = lt(u"ﾌﾟﾚﾐｱﾁｹｯﾄで豪華賞品ｹﾞｯﾄ!!");
        t.rareLine2 = lt(u"高ﾗﾝｸで限定ｲﾝﾃﾘｱや高級ｾｯﾄも!?");
        t.spLine1 = lt(u"ﾚｼﾋﾟを売却して得られる");
        t.spLine2 = lt(u"ｼｭｶﾞｰﾎﾟｲﾝﾄ(SP)で賞品ｹﾞｯﾄ!!");
        t.rarePrice = lt(u"１回　　３枚");
        t.spPrice = lt(u"１回 200SP");
        // Prices are rated only outside the Japanese style; with it the texts keep the ３ they were
        // written with.
        if (!lang) {
            t.rareCost = Rated(t.rareCost, RARE_PLAY_TICKETS);
            t.rarePrice = Rated(t.rarePrice, RARE_PLAY_TICKETS);
        }
        // The cached square names belong to the old language too, so their ids are cleared to make
        // SquareName fetch them again.
        t.nameIds.fill(-1);
        t.language = lang;
    }
    return t;
}

// Caches one name per square and looks it up again when the item on that square changes. T() has
// to run before the ids are compared, because a change of language clears them there.
const String& SquareName(int32_t square) {
    Texts& t = T();
    const int32_t id = SlotItemOf(square)[3];
    // The clamp protects only the two cache arrays; SlotItemOf has already been given the square
    // as it came.
    const size_t i = size_t(std::clamp(square, 0, SLOT_SQUARES - 1));
    if (t.nameIds[i] != id) {
        t.names[i] = GatyaItem::GetName(id);
        t.nameIds[i] = id;
    }
    return t.names[i];
}

bool Spinning() {
    return !M().slotStop_;
}
// Both flags are needed: a reel that has stopped but is not yet released for a new start is
// neither Spinning() nor MayStart(). In that phase the select key does nothing and DrawButtons
// draws no button.
bool MayStart() {
    return M().slotStop_ && M().slotStartAvailbale_;
}

// ---- kind 108

bool UpdateMenu(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    GatyaItem::ResetCampaign();
    // The pulse comes from a tap on the campaign banner, which DrawMenu shows under the same
    // check. Returning here keeps a select in the same frame from opening a second window on top
    // of the talk.
    if (AppData::CheckGatyaCampaignNow() && update::Pulse(w, 1 << kCampaignKeyBit)) {
        AppData::SetNewGatya(false);
        w.Push(SubForm::MakeTalkForm(String(kCampaignTalk)));
        return true;
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Selection 1 is the rare draw and anything else the SP draw. This has to agree with the
        // touch values in DrawMenu, where the upper panel sends VALUE_SELECT + 1 and the lower one
        // VALUE_SELECT + 0.
        w.Push(MakeGatyaForm(w.select_ == 1 ? GATYA_MODE_RARE : GATYA_MODE_SP));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// Makes the outline by drawing the text four times, one pixel off to each side, and the face over
// it last. The font size is put back afterwards, the colour is not.
void Outlined(const Paint& g, const String& s, int32_t x, int32_t y, int32_t outline,
              int32_t face) {
    const int32_t size = g->FontSize();
    g->SetFontSize(18);
    g->SetColor(outline);
    for (const auto& d : {std::array<int32_t, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        g->DrawString(s, float(x + d[0]), float(y + d[1]), kCentre);
    g->SetColor(face);
    g->DrawString(s, float(x), float(y), kCentre);
    g->SetFontSize(size);
}

// Registers a touch area only if the paint has a Graphics behind it; without one the call does
// nothing.
void CommandArea(const Paint& g, int32_t x, int32_t y, int32_t wd, int32_t ht, int32_t value) {
    if (Graphics* gr = g->GetGraphics())
        GameView::AddTouch(gr, GameView::ID_DLGCMD, x, y, wd, ht, value);
}

void DrawMenu(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    Texts& t = T();
    AppData::DrawWindow(g, 204, 210, 18, t.menuTitle);
    Spr(g, Com(), 1, 58, kSebPanels, 0);
    Outlined(g, t.rareTitle, 120, 62, ColorOfRGB(255, 245, 91), ColorOfRGB(254, 52, 90));
    Outlined(g, t.spTitle, 120, 153, ColorOfRGB(225, 248, 255), ColorOfRGB(23, 82, 251));
    Say(g, t.rareLine1, 120, 87, kWhite);
    Say(g, t.rareLine2, 120, 101, kWhite);
    Say(g, t.spLine1, 120, 178, kWhite);
    Say(g, t.spLine2, 120, 192, kWhite);
    Say(g, t.rarePrice, 120, 123, kBlack);
    Say(g, t.spPrice, 120, 214, kBlack);
    CommandArea(g, 25, 58, 191, 85, SubForm::VALUE_SELECT + 1);
    CommandArea(g, 25, 149, 191, 85, SubForm::VALUE_SELECT + 0);
    if (AppData::CheckGatyaCampaignNow())
        DrawCampaignFrame(w, g, 120, 30, w.frame_);
}

// ---- kind 106

bool SetupGatya(SubForm& w) {
    InitGatyaSlot(w);
    return true;
}

bool UpdateSlot(SubForm& w) {
    // A dialog is held here only after the end key asked its question, so this is the first update
    // after the answer. The reference is cleared before the answer is used, so it counts once; 0
    // closes the slot and any other answer goes on with a normal frame.
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        w.dialog_ = nullptr;
        if (answer == 0) {
            w.Pop();
            return true;
        }
    }
    w.frame_ = update::Next(w.frame_);
    // The slot moves on before the keys are read, so the select key acts on this frame's state and
    // not on the one before.
    UpdateGatya(w);
    // One key does both jobs: it stops a spinning reel and starts a resting one that is released.
    // Between the two the press is dropped.
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (Spinning())
            StopGatyaSlot(w);
        else if (MayStart())
            StartGatyaSlot(w);
    }
    // Only the SP mode leads to the recipe window, in keeping with the text of kFirstSp, which
    // says that SP come from selling recipes.
    if (M().gatyaMode_ == GATYA_MODE_SP && update::Soft(w, kSoftRecipe, 0)) {
        w.Push(SubForm::MakeOwnedWindow(WindowKinds::TYPE_RECIPE));
        return true;
    }
    if (update::Soft(w, kSoftEnd, 0)) {
        // With slotUseCost_ unset the window closes at once. Otherwise the dialog is both pushed
        // and kept in dialog_, because the top of this function reads its result from there.
        if (!w.Manage().slotUseCost_) {
            w.Pop();
        } else {
            w.dialog_ = SubForm::MakeDialog(boot::MyFormBase::LT(String(kEndAsk)),
                                            String(SubForm::BUTTONSTR_HAI_IIE), 1);
            w.Push(w.dialog_);
        }
    }
    return true;
}

// The first draw of a mode explains it once.
bool FirstTalk(SubForm& w) {
    // The flag is set before the talk is pushed, so the next draw finds it and does not push the
    // talk again. True tells DrawSlot to skip this frame; each mode has a flag of its own.
    WorldState& world = WorldState::Get();
    const bool rare = M().gatyaMode_ == GATYA_MODE_RARE;
    const Flag flag = rare ? Flag::FLAG_FIRST_RARE_GATYA : Flag::FLAG_FIRST_SP_GATYA;
    if (world.GetFlag(flag))
        return false;
    world.SetFlag(flag);
    w.Push(SubForm::MakeTalkForm(String(std::u16string_view(rare ? kFirstRare : kFirstSp))));
    return true;
}

// Shows the stop button while the reel spins and may be stopped, the start button when a start is
// possible, and nothing in between. Both change colour every 10 frames: frames 0 to 9 use one, 10
// to 19 the other.
void DrawButtons(const Paint& g, bool rare, int32_t frame) {
    Texts& t = T();
    AppData& app = *AppData::GetInstance();
    if (Spinning() && M().slotStopAvailbale_) {
        SubForm::FillRect(g, 77, 244, 92, 27,
                          (frame / 10) % 2 ? ColorOfRGB(255, 86, 48) : ColorOfRGB(255, 40, 40));
        Say(g, t.stop, 122, 251, kWhite);
        return;
    }
    if (!MayStart())
        return;
    const bool firstFree = rare && !WorldState::Get().GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE);
    // The first rare draw costs nothing, so it cannot be short. Later ones compare the platinum
    // medals with the rated ticket price, and the SP mode compares its points with SP_PLAY_COST.
    // Here the result only turns the button grey; the label and the finger are still drawn.
    const bool short_ =
        rare ? !firstFree && app.GetPlatinumMedal() < AppData::TicketRate(RARE_PLAY_TICKETS)
             : app.GetRecyclePoint() < SP_PLAY_COST;
    const int32_t fill = short_             ? ColorOfRGB(160, 160, 160)
                         : (frame / 10) % 2 ? ColorOfRGB(255, 255, 168)
                                            : ColorOfRGB(255, 237, 75);
    SubForm::FillRect(g, 77, 244, 92, 27, fill);
    const int32_t size = g->FontSize();
    g->SetFontSize(10);
    if (rare && firstFree) {
        Say(g, t.free, 122, 247, kBlack);
    } else if (rare) {
        // The Japanese text begins with blanks, and the ticket picture is placed at the button's
        // left end, x 78, to stand before it.
        Say(g, t.rareCost, 123, 247, kBlack);
        Spr(g, Com(), 78, 243, kSebTicket, 0);
    } else {
        Say(g, t.spCost, 124, 247, kBlack);
    }
    Say(g, t.turn, 124, 260, kBlack);
    g->SetFontSize(size);
    Spr(g, Com(), 172, 258, kSebFinger, 0);
}

// The x shift of a cell of the won square during the result; false when
// the cell is not drawn on the reel then.
bool ResultShift(int32_t r, int32_t& shift) {
    // The shift stays 0 for results outside 0 to 97, so a cell at rest is drawn in its normal
    // place.
    shift = 0;
    if (r >= 0 && r <= 23) {
        // The cell speeds up to the right: r 3 gives 3, r 12 gives 48 and r 23 gives 176. That
        // puts its left edge at 49 + 176 = 225, beyond the reel's clip, which ends at 213, so it
        // can vanish from r 24 on unnoticed.
        shift = r * r / 3;
    } else if (r >= 24 && r <= 81) {
        return false;
    } else if (r >= 82 && r <= 88) {
        // Here the shift is already above 2200, so the cell counts as drawn but lies far outside
        // the clip. It comes into view at r 89, when the table brings it back in from the left.
        shift = r * r / 3;
    } else if (r >= 89 && r <= 97) {
        shift = kSlideBack[r - 89];
    }
    return true;
}

// Draws one reel cell with v as its height in reel units and shift as its sideways offset.
// DrawGatya uses it for the reel itself and again for the won row, so a change here shows in both.
void DrawSquare(SubForm& w, const Paint& g, int32_t square, int32_t v, int32_t shift) {
    const SlotItem& item = SlotItemOf(square);
    const bool jp = AppData::IsJapaneseStyle();
    Spr(g, Com(), 49 + shift, v + 40, kSebCells, square);
    // Types outside 0 to 4 have no entry in kIconOfType; the check keeps the index inside the
    // table.
    if (item[0] >= 0 && item[0] < 5)
        Spr(g, Eff(), 81 + shift, v + 46, kEffPrizeIcons, kIconOfType[item[0]]);
    // A negative third value means no box. Box frame 2 gets the kSebGold picture on top as well.
    if (item[2] >= 0) {
        Spr(g, Com(), 53 + shift, v + 47, kSebBox, item[2]);
        if (item[2] == 2)
            Spr(g, Com(), 54 + shift, v + 41, kSebGold, 0);
    }
    const String& name = SquareName(square);
    // Japanese names go on one centred line; other languages get a text box 75 wide and 25 high
    // instead.
    if (jp)
        Say(g, name, 137 + shift, v + 49, kBlack);
    else
        g->DrawTextBox(name, float(98 + shift), float(v + 41), 75, 25, kBlack, 0,
                       kCentre | Graphics::ANCHOR_MIDDLE);
    auto& parts = w.Manage();
    // At the highest rank the mark is left out even if the square carries it, as there is no rank
    // left to gain.
    if (parts.slotRankUp_[size_t(square)] && M().slotRank_ < SLOT_RANK_MAX)
        Spr(g, Com(), 47 + shift, v + 39, kSebRankUpMark, 0);
    // The counter starts at 1 and each sparkle frame lasts three steps: 1 to 3 show frame 0, 4 to
    // 6 show frame 1. Zero means no sparkle.
    if (const int32_t e = parts.slotEffectFrame_[size_t(square)]; e > 0)
        Spr(g, Eff(), 55 + shift, v + 42, kEffSparkle, (e - 1) / 3);
}

void DrawSlot(SubForm& w, Graphics* gr) {
    if (FirstTalk(w))
        return;
    const Paint g(gr);
    const bool rare = M().gatyaMode_ == GATYA_MODE_RARE;
    Texts& t = T();
    AppData::DrawWindow(g, 204, 210, 18, rare ? t.rareTitle : t.spTitle);
    Spr(g, Com(), 0, 54, kSebBody, 0);
    // Everything in DrawGatya is placed against an origin moved 2 left and 35 up. The origin is
    // restored before the touch area is added, so that area covers 240 by 300 from the window's
    // own origin.
    g->PushOrigin(float(g->GetOriginX() - 2), float(g->GetOriginY() - 35));
    DrawGatya(w, g);
    g->PopOrigin();
    if (Graphics* real = g->GetGraphics())
        GameView::AddTouch(real, GameView::ID_DLGCMD, 0, 0, 240, 300);
}

}  // namespace

void DrawSlotRank(SubForm& w, const Paint& g) {
    const int32_t rank = M().slotRank_;
    // The rank counts from 0 but is shown from 1, so rank 0 reads as 1. At the highest rank a
    // picture covers the number for 15 of every 30 frames.
    AppData::DrawNumImage(g, kDigitsRank, rank + 1, 50, 258, kCentre);
    if (rank >= SLOT_RANK_MAX && (w.frame_ / 15) % 2 == 0)
        Spr(g, Com(), 37, 245, kSebRankTen, 0);
}

void DrawGatya(SubForm& w, const Paint& g) {
    auto& m = M();
    auto& parts = w.Manage();
    const bool rare = m.gatyaMode_ == GATYA_MODE_RARE;
    DrawSlotRank(w, g);
    if (!rare) {
        SubForm::FillRect(g, 171, 244, 46, 27, ColorOfRGB(255, 196, 59));
        SubForm::FillRect(g, 172, 245, 44, 25, ColorOfRGB(255, 247, 178));
        const int32_t size = g->FontSize();
        g->SetFontSize(10);
        Say(g, T().spHeld, 194, 247, kBlack);
        g->SetFontSize(size);
        AppData::DrawNumImage(g, kDigitsSp, AppData::GetInstance()->GetRecyclePoint(), 194, 259,
                              kCentre);
    }
    DrawButtons(g, rare, w.frame_);
    // A result frame below 0 means that no result animation is running, and then the won square is
    // treated like the others.
    const bool resting = parts.slotResultNow_ && m.slotResultFrame_ >= 0;
    const int32_t r = m.slotResultFrame_;
    const int32_t won = GetGatyaSlotFocusId(w);
    g->PushClip(27, 90, 186, 150);
    // Ten cells of 30 pixels make a ring of 300, so the squares repeat around it and a cell
    // leaving one end comes in again at the other.
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t square = i % SLOT_SQUARES;
        // The remainder of a negative number is negative in C++, hence the second + 300 and % 300.
        // With scroll 0, cell 0 gives -60 and ends up at 240, cell 2 at 0 and cell 9 at 210.
        const int32_t v = ((parts.slotScroll_ + 30 * i - 60) % 300 + 300) % 300;
        int32_t shift = 0;
        if (resting && square == won && !ResultShift(r, shift))
            continue;
        DrawSquare(w, g, square, v, shift);
    }
    g->PopClip();
    // While the won cell is gone from the reel, it is shown as a row of its own on a blue band.
    // The range must fit ResultShift, which hides the cell or pushes it out of view over the same
    // frames.
    if (resting && r >= 24 && r <= 88) {
        const int32_t v = ((parts.slotScroll_ + 30 * won - 60) % 300 + 300) % 300;
        // The row comes in from the right and stops at -20: r 24 gives 600 - 192 = 408, r 42 gives
        // 12, and from r 44 on the lower limit holds.
        int32_t shift = std::max(600 - r * r / 3, -20);
        if (r > 81)
            shift = -20;
        g->PushClip(23, 180, 196, 299);
        SubForm::FillRect(g, 44 + shift, v + 38 + 93, 240, 31, ColorOfRGB(57, 160, 255));
        DrawSquare(w, g, won, v + 93, shift);
        Say(g, T().got, 200 + shift, v + 47 + 93, kWhite);
        g->PopClip();
    }
    if (!parts.slotPrepare_) {
        // The glow grows with the start frame up to a limit: frame 5 gives 70, frame 11 gives 154
        // and frame 12 is held at 157. The two weights add up to 255.
        const int32_t src = std::min(14 * m.slotStartFrame_, 157);
        g->PushRenderMode(Graphics::OP_ADD, src, 255 - src);
        Spr(g, Com(), 49, 90, kSebGlow, 0);
        g->PopRenderMode();
    }
    // The overlay lies on the reel whenever no start is possible. It stays on frame 6 while
    // spinning and alternates with frame 7 every 8 frames during a result.
    if (!MayStart())
        Spr(g, Com(), 49, 151, kSebCells, resting && (w.frame_ / 8) % 2 ? 7 : 6);
}

// The banner is centred on x: 200 wide from x - 100, the same span as its touch area. The frame
// argument drives the banner's two pictures, while the new mark blinks by the window's own
// counter.
void DrawCampaignFrame(SubForm& w, const Paint& g, int32_t x, int32_t y, int32_t frame) {
    Spr(g, Com(), x - 100, y, kSebBanner, (frame / 12) % 2);
    const int32_t size = g->FontSize();
    g->SetFontSize(10);
    Say(g, CampaignText(), x, y + 6, kWhite);
    g->SetFontSize(size);
    // Only the y of this clip follows the arguments; its x of 189 is fixed, next to the x of 120
    // that DrawMenu passes.
    g->PushClip(189, float(y - 5), 30, 25);
    Spr(g, Com(), 209, y + 25, kSebBannerEdge, 0);
    g->PopClip();
    if (AppData::CheckNewGatya())
        Spr(g, Com(), x - 95, y, kSebNew, (w.frame_ / 10) % 2);
    if (Graphics* gr = g->GetGraphics())
        GameView::AddTouch(gr, GameView::ID_KEYCLICK, x - 100, y, 200, 21, kCampaignKeyBit);
}

// The handlers in the unnamed namespace cannot be named from outside, so these entries are the
// only way to them. A new window kind needs its update and draw added here as well.
void RegisterLotteryKinds() {
    auto& r = windows::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupGatya, {WindowKinds::TYPE_GATYA});
    r.Update(1, &UpdateSlot, {WindowKinds::TYPE_GATYA});
    r.Factory(&MakeGatyaMenuForm, {WindowKinds::TYPE_GATYA_MENU});
    r.Update(1, &UpdateMenu, {WindowKinds::TYPE_GATYA_MENU});
    r.Draw(4, &DrawSlot, {WindowKinds::TYPE_GATYA});
    r.Draw(3, &DrawMenu, {WindowKinds::TYPE_GATYA_MENU});
}

}  // namespace game::windows::manage
