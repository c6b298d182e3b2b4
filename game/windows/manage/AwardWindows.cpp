// The award entry window (kind 62), the result window (kind 61) and the
// award record page of the accounts window.

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/JNumber.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/making/MaterialLists.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/Awards.h"

namespace game::windows::manage {

using boot::GameView;
using core::String;
using state::AppData;
using state::Paint;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::ResourceManager;
using windows::SubForm;
using windows::WindowKinds;
namespace drawing = state::drawing;
using state::tables::ColorOfRGB;

namespace {

// The kSeb numbers index the common resources and the kEff numbers the effect resources, so each
// is valid only with its own manager.
constexpr int32_t kSebFinger = 6, kSebPageArrows = 16, kSebConfetti = 101, kSebTrophy = 154,
                  kSebRankMark = 205, kSebRecordPanel = 286, kSebGauge = 344;
constexpr int32_t kEffFlash = 3, kEffAwardIcons = 31;
constexpr int32_t kBackStage = 30;
constexpr int32_t kDigitsScore = 58, kDigitsRank = 93;
// Tied to the frames in RankingMessage and DrawRanking: the clapping starts on the frame that
// names the rank, and the window can be closed one frame after its button first appears.
constexpr int32_t kClapFrom = 151, kSettleFrom = 221;
const int32_t kBlack = AppData::COLOR_TEXT_BLACK;
const int32_t kBlue = ColorOfRGB(22, 85, 255);

constexpr char16_t kEntryAsk[] = u"このアワードに登録しますか？";
constexpr char16_t kQuitAsk[] = u"ｱﾜｰﾄﾞの登録をやめますか？";
constexpr char16_t kEntryDone[] =
    u"はい、登録が完了しました。<br>結果は12月の18:00に発表されます。\tいまからドキドキしますね…!!";
constexpr char16_t kTicketPrize[] = u"賞品としてﾌﾟﾚﾐｱﾁｹｯﾄを<br><0>枚もらいました!!";
constexpr char16_t kMedalPrize[] = u"賞金として満足ﾒﾀﾞﾙを<br><0>枚もらいました!!";

// Indexed by levels won, so the fifth word is for a category with all four levels won.
constexpr const char16_t* kLevelWords[] = {u"地方", u"全国", u"世界", u"銀河", u"完全制覇"};
// This and the next three tables are indexed by category, in the order clerks, satisfaction,
// materials. Award ids use another order, so never index these by id.
constexpr const char16_t* kHeadings[] = {u"店員アワード", u"満足アワード", u"食材アワード"};
constexpr const char16_t* kRecordWords[] = {u"<0>店員", u"<0>満足", u"<0>食材"};
constexpr const char16_t* kScoreLines[] = {u"全店員の能力の合計値", u"全お客の満足Lvの合計値",
                                           u"全食材のLvの合計値"};
constexpr const char16_t* kDescriptions[] = {u"<co=1655FF>全店員の調理・速さ・補充</co>",
                                             u"<co=1655FF>全お客の満足Lv</co>",
                                             u"<co=1655FF>全食材のLv</co>"};
// By level word (0 .. 4) and category (clerks, satisfaction, materials).
constexpr const char16_t* kMottos[5][3] = {
    {u"田舎でNo.1の店員を目指そう", u"身近な人を満足させよう", u"ちょっと美味しい食材を目指そう"},
    {u"全国へ羽ばたく店員を目指そう", u"全国レベルで満足させよう",
     u"全国に名の知れた食材を目指そう"},
    {u"世界に誇る店員を目指そう!", u"世界規模で満足させよう!", u"世界を轟かす食材を目指そう!"},
    {u"銀河一の店員を目指そう!!", u"銀河ｽｹｰﾙで満足させよう!!", u"ﾚｱﾒﾀﾙを凌ぐ食材を目指そう!!"},
    {u"制覇おめでとうございます", u"制覇おめでとうございます", u"制覇おめでとうございます"},
};

// Trophy x positions by levels won (1 .. 4), entry window and record page.
constexpr int32_t kEntryTrophies[4][4] = {{200}, {188, 200}, {175, 188, 203}, {176, 185, 198, 212}};
// Row won - 1 holds won positions; the remaining zeros are filler that Trophies does not reach.
constexpr int32_t kRecordTrophies[4][4] = {
    {197}, {185, 197}, {172, 185, 200}, {171, 179, 194, 203}};

String Lt(const char16_t* s) {
    return boot::MyFormBase::LT(String(std::u16string_view(s)));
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

void Say(const Paint& g, const String& s, int32_t x, int32_t y, int32_t colour, int32_t anchor) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

constexpr int32_t kCentre = tovel::vanta::ui::Graphics::ANCHOR_CENTER;
constexpr int32_t kLeft = tovel::vanta::ui::Graphics::ANCHOR_LEFT;
constexpr int32_t kRight = tovel::vanta::ui::Graphics::ANCHOR_RIGHT;

// Gives null both for an empty slot and for a person of another type, so callers need only one
// test.
persons::Human* AsHuman(const shared::Person& p) {
    return dynamic_cast<persons::Human*>(p.get());
}

// The four display clerks, made as persons when the shared state had none.
std::array<shared::Person*, 4> ClapClerks() {
    // Hands out the addresses of the shared slots rather than copies, because SetupRanking puts
    // new persons into them and later updates and draws must find the same ones.
    auto& m = SubForm::Shared().manage;
    return {&m.clap_rank_clerk_1, &m.clap_rank_clerk_2, &m.clap_rank_clerk_3, &m.clap_rank_clerk_4};
}

int32_t Category(int32_t entryId) {
    // Falls back to clerks when no entry is waiting, so that DrawRanking still has a valid index
    // for its text.
    const Award* a = AwardOf(entryId);
    return a ? a->category : AWARD_CLERK;
}

int32_t LevelWord(int32_t category) {
    // The result indexes kLevelWords and kMottos, so it must stay within 0 to 4.
    return std::clamp(LevelsWon(category), 0, 4);
}

int32_t PendingEntry() {
    return AppData::GetInstance() ? AppData::GetInstance()->GetSaveInt(state::SAVEI_ENTRY_AWARD)
                                  : 0;
}

int32_t ShownCategory() {
    // Repairs the shared selection in place, not just the returned value, because it indexes the
    // three-entry text tables.
    auto& sel = SubForm::Shared().manage.rankingSelect_;
    if (sel < 0 || sel > 2)
        sel = 0;
    return sel;
}

// The rank and score of the waiting entry, as its drawing shows them.
void ComputeResult(SubForm& w) {
    // Works from the current sums, not from those at the time of entry, so training or upgrades
    // made while waiting still count. Without a valid entry both fields are reset, which keeps an
    // older result from showing.
    const int32_t e = PendingEntry();
    const Award* a = AwardOf(e);
    auto& parts = w.Manage();
    if (!a) {
        parts.award_point = 0;
        parts.nowRank = AWARD_NOT_ENTERED;
        return;
    }
    parts.award_point = CategorySum(a->category);
    parts.nowRank = ConvertRankingRank(parts.award_point, a->target);
}

void Tell(SubForm& w, const String& text) {
    w.Push(SubForm::MakeEventForm(text));
}

// ---- updates

bool UpdateInvitation(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& m = SubForm::Shared().manage;
    // The answer is read on the first update that finds the dialog closed over this window.
    // Clearing dialog_ first makes sure it is handled once; a "no" falls through to the normal
    // input below.
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        w.dialog_ = nullptr;
        // Both questions share dialog_, and awardStop_ tells them apart: set means the question
        // about quitting. It is cleared on either answer, or the next entry dialog would be taken
        // for a quit.
        if (m.awardStop_) {
            m.awardStop_ = false;
            if (answer == 0) {
                w.Pop();
                return true;
            }
        } else if (answer == 0) {
            // The save slot now holds the waiting award's id, from which PendingEntry and Settle
            // find it later.
            AppData::GetInstance()->SetSaveInt(state::SAVEI_ENTRY_AWARD, m.tempEntryId);
            w.Push(SubForm::MakeTalkForm(String(kEntryDone)));
            w.Pop();
            return true;
        }
    }
    // A reference into the shared state, so the chosen page outlives this window. Left from 0
    // wraps to 2 and right from 2 wraps to 0.
    int32_t& sel = m.rankingSelect_;
    if (update::Pulse(w, CanvasInput::KEY_LEFT))
        sel = sel <= 0 ? 2 : sel - 1;
    if (update::Pulse(w, CanvasInput::KEY_RIGHT))
        sel = sel >= 2 ? 0 : sel + 1;
    // Read after the paging keys so that a confirm in the same update applies to the new page.
    const int32_t category = ShownCategory();
    if (update::Back(w)) {
        // Set before the dialog opens, since it decides how the answer is read. Returning here
        // keeps a select in the same update from replacing dialog_ with the entry question.
        m.awardStop_ = true;
        w.dialog_ = SubForm::MakeDialog(Lt(kQuitAsk), String(SubForm::BUTTONSTR_HAI_IIE));
        w.Push(w.dialog_);
        return true;
    }
    // A tester's shortcut: it wins the level without entry or prize, so a
    // player's keyboard must not reach it.
    if (tovel::common::cfg::Config::DEBUG && update::Pulse(w, CanvasInput::KEY_UP)) {
        // With 0 there is nothing left to win, and slot 0 belongs to no award.
        if (const int32_t next = NextAward(category); next != 0)
            AppData::Context().allAwardResult_[size_t(next)] = 1;
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Held apart from the save until the player agrees, so declining leaves the entry slot as
        // it was.
        m.tempEntryId = NextAward(category);
        w.dialog_ = SubForm::MakeDialog(Lt(kEntryAsk), String(SubForm::BUTTONSTR_HAI_IIE));
        w.Push(w.dialog_);
    }
    return true;
}

void Settle(SubForm& w) {
    // Stores the result, pays one prize, clears the entry and closes the window. If the saved id
    // names no award, the prize is skipped but the entry is still cleared.
    AppData& app = update::App(w);
    const int32_t e = app.GetSaveInt(state::SAVEI_ENTRY_AWARD);
    const Award* a = AwardOf(e);
    if (a) {
        // Must run while the entry is still saved, because it finds the award through that slot.
        ComputeResult(w);
        const int32_t rank = w.Manage().nowRank;
        auto& ctx = AppData::Context();
        ctx.allAwardResult_[size_t(e)] = rank;
        ctx.allAwardResultScore_[size_t(e)] = w.Manage().award_point;
        const auto flag = state::SaveI(a->firstPrizeSlot);
        // Tickets are paid only for the first win of an award, and the flag in the save remembers
        // it. Any other rank, or a repeated first place, pays medals.
        if (rank == 1 && app.GetSaveInt(flag) != 1) {
            // The scaled amount is kept in t so that the message and the payment show the same
            // number.
            const int32_t t = AppData::TicketRate(GetAwardRewardPremium(e, rank));
            Tell(w, boot::MyFormBase::LT(String(kTicketPrize), int64_t(t)));
            app.AddPlatinumMedal(t, 0);
            // Without this flag the same award could pay its tickets again.
            app.SetSaveInt(flag, 1);
        } else {
            const int32_t medals = GetAwardRewardMedal(e, rank);
            Tell(w, boot::MyFormBase::LT(String(kMedalPrize), int64_t(medals)));
            app.AddMedal(medals);
        }
    }
    // Cleared last, after everything that looks the award up, so the same entry cannot be paid
    // twice.
    app.SetSaveInt(state::SAVEI_ENTRY_AWARD, 0);
    w.Pop();
}

bool UpdateRanking(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // Refreshed on each update, so the rank on screen follows the current sums.
    ComputeResult(w);
    for (auto* p : ClapClerks()) {
        persons::Human* h = AsHuman(*p);
        if (!h)
            continue;
        // Set on every update from this frame on, ahead of Update, so the clapping holds whatever
        // state the previous Update left.
        if (w.frame_ >= kClapFrom)
            h->state_ = persons::Human::STATE_CLAP;
        h->Update();
    }
    // A select before this frame is ignored, so the reveal cannot be skipped.
    if (w.frame_ >= kSettleFrom && update::Pulse(w, CanvasInput::KEY_SELECT))
        Settle(w);
    return true;
}

// The result window's display clerks and the material lists its score reads.
bool SetupRanking(SubForm& /*w*/) {
    // Positions in the character pool, matched by index with the coordinates below.
    static constexpr int32_t kPersons[4] = {1, 2, 9, 10};
    static constexpr float kX[4] = {45, 175, 65, 195}, kY[4] = {159, 158, 158, 159};
    const auto& pool = data::CharacterPool::Get().charas_;
    const auto clerks = ClapClerks();
    for (size_t i = 0; i < clerks.size(); ++i) {
        // A person left from an earlier showing is reused; only an empty or unsuitable slot gets a
        // new one. All fields set below are therefore written each time.
        if (!AsHuman(*clerks[i]))
            *clerks[i] = core::New<persons::Human>();
        persons::Human& h = *AsHuman(*clerks[i]);
        // If the pool is too short, the person keeps the character it already has.
        if (size_t(kPersons[i]) < pool.size())
            h.SetCharacter(pool[size_t(kPersons[i])]);
        h.x_ = kX[i];
        h.y_ = kY[i];
        h.exist_ = true;
        h.flagClerk_ = true;
        h.state_ = persons::Human::STATE_STAND;
        // Even entries stand on the left, at x 45 and 65, and face right; odd ones stand at 175
        // and 195 and face down.
        h.direction_ =
            i % 2 == 0 ? persons::Human::DIRECTION_RIGHT : persons::Human::DIRECTION_DOWN;
        h.male_ = i < 2;
        h.eatReaction_ = persons::Human::REACTION_NOTHING;
    }
    making::SortSucretAll();
    return true;
}

// ---- drawing

void PageArrows(SubForm& w, const Paint& g) {
    // Runs through 0, 1, 2, 3, changing every five frames and restarting after twenty: frame 37
    // gives 17 / 5 = 3. The arrows move apart by this many pixels.
    const int32_t drift = (w.frame_ % 20) / 5;
    tovel::vanta::ui::Graphics* gr = g->GetGraphics();
    drawing::Seb* seb = drawing::SebOf(Com(), kSebPageArrows);
    if (!gr || !seb)
        return;
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 114 - SubForm::ARROR_WIDTH - drift, 47, seb, 3,
                       GameView::KEYID_LEFT);
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 123 + SubForm::ARROR_WIDTH + drift, 47, seb, 2,
                       GameView::KEYID_RIGHT);
}

void CommandArea(const Paint& g, int32_t x, int32_t y, int32_t wd, int32_t ht) {
    if (tovel::vanta::ui::Graphics* gr = g->GetGraphics())
        GameView::AddTouch(gr, GameView::ID_DLGCMD, x, y, wd, ht);
}

void Trophies(const Paint& g, const int32_t (&xs)[4][4], int32_t won, int32_t y,
              int32_t materialsFix) {
    // Needed before the loop, which picks row won - 1 and would otherwise read ahead of the table.
    if (won < 1)
        return;
    for (int32_t i = 0; i < won; ++i) {
        int32_t x = xs[won - 1][i];
        // Moves only the third trophy of a full set, and only when the caller passes a nonzero x.
        // On the record page this puts the materials trophy at 191 instead of 194.
        if (materialsFix && won == 4 && i == 2)
            x = materialsFix;
        Spr(g, Com(), x, y, kSebTrophy, i);
    }
}

void DrawScorePanel(const Paint& g, int32_t y, bool first, const char16_t* label, int32_t labelY) {
    const int32_t outline = first ? ColorOfRGB(146, 200, 249) : ColorOfRGB(220, 171, 140);
    const int32_t inner = first ? ColorOfRGB(239, 249, 255) : ColorOfRGB(254, 247, 237);
    const int32_t fill = first ? ColorOfRGB(200, 231, 255) : ColorOfRGB(254, 217, 200);
    SubForm::FillRect(g, 91, y, 122, 18, ColorOfRGB(255, 255, 255));
    SubForm::DrawRect(g, 91, y, 122, 18, outline);
    // The label cell spans x 92 to 156, so its text is centred on 124; callers draw the value to
    // the right of it, around 178.
    SubForm::DrawRect(g, 92, y + 1, 64, 16, inner);
    SubForm::FillRect(g, 93, y + 2, 63, 15, fill);
    const bool jp = AppData::IsJapaneseStyle();
    // The font size belongs to the shared graphics object. It is saved here and put back after the
    // label, or later text would stay small in the other languages.
    const int32_t size = g->FontSize();
    if (!jp)
        g->SetFontSize(10);
    Say(g, Lt(label), 124, labelY, kBlue, kCentre);
    if (!jp)
        g->SetFontSize(size);
}

void DrawInvitation(SubForm& w, tovel::vanta::ui::Graphics* gr) {
    const Paint g(gr);
    const int32_t category = ShownCategory();
    const int32_t won = LevelsWon(category);
    // The award a confirm would enter, or 0 once the category is complete. AwardResultScore gives
    // 0 for that id, so a finished category shows dashes for the previous score and rank.
    const int32_t k = NextAward(category);
    const int32_t word = LevelWord(category);
    const String head = Lt(u"お菓子屋アワード <0>/<1>")
                            .Replace(String(u"<0>"), java::lang::JInteger::ToString(category + 1))
                            .Replace(String(u"<1>"), String(u"3"));
    AppData::DrawWindow(g, 220, 180, 10, head);
    AppData::DrawBox(g, 18, 78, 220, 199);
    if (AppData* app = AppData::GetInstance())
        app->DrawHasen(gr, 20, 148, 199, 1);
    Say(g, Lt(kLevelWords[word]) + Lt(kHeadings[category]), 120, 63, kBlack, kCentre);
    Trophies(g, kEntryTrophies, won, 62, 0);
    DrawScorePanel(g, 85, true, u"現在のｽｺｱ", 89);
    DrawScorePanel(g, 108, false, u"前回のｽｺｱ", 112);
    DrawScorePanel(g, 126, false, u"順位", 130);
    AppData::DrawNumImage(g, kDigitsScore, CategorySum(category), 178, 90, kCentre);
    // A stored score of 0 counts as no earlier attempt. The rank is tested through the score as
    // well, so both lines switch together.
    if (AwardResultScore(k) != 0) {
        AppData::DrawNumImage(g, kDigitsScore, AwardResultScore(k), 178, 113, kCentre);
        AppData::DrawNumImage(g, kDigitsScore, AwardResult(k), 178, 131, kCentre);
    } else {
        Say(g, String(u"-"), 178, 113, kBlack, kCentre);
        Say(g, String(u"-"), 178, 131, kBlack, kCentre);
    }
    Spr(g, Com(), 200, 90, kSebRankMark, 0);
    Spr(g, Com(), 200, 113, kSebRankMark, 0);
    Spr(g, Com(), 200, 131, kSebRankMark, 1);
    // There are three frames for none, one, and two or more levels won, so later wins keep the
    // last one.
    Spr(g, Eff(), 26, 87, kEffAwardIcons, std::min(won, 2));
    // The icons follow the order of the award ids, clerks, materials, satisfaction, and not that
    // of the categories.
    Spr(g, Eff(), 38, 99, kEffAwardIcons,
        category == AWARD_CLERK          ? 3
        : category == AWARD_SATISFACTION ? 5
                                         : 4);
    g->DrawTextBox(Lt(kDescriptions[category]), 0, 152, 240, 16, kBlue, 0, kCentre);
    Say(g, Lt(u"の合計値で競います"), 120, 168, kBlue, kCentre);
    Say(g, Lt(kMottos[word][category]), 120, 184, kBlack, kCentre);
    if (k == 0) {
        Say(g, Lt(u"クリア済"), 120, 203, kBlack, kCentre);
    } else {
        SubForm::FillRect(g, 90, 201, 60, 15, ColorOfRGB(249, 145, 156));
        Say(g, Lt(u"登録する"), 120, 203, kBlack, kCentre);
        Spr(g, Com(), 155, 209, kSebFinger, 0);
        // The touch strip covers the full width from y 194 to 224, much more than the 60 by 15
        // button. It is added only while there is an award to enter.
        CommandArea(g, 0, 194, 240, 30);
    }
    PageArrows(w, g);
}

void RankPlace(const Paint& g, int32_t frame, int32_t rank, int32_t place, int32_t x) {
    const int32_t state = RankPlaceShown(frame, rank, place);
    if (state == kPlaceHidden)
        return;
    // A rolling place takes a new random number at each draw, which makes the digits spin; a
    // settled one shows the digit that RankPlaceShown returned.
    const int32_t shown = state == kPlaceRolling ? AppData::GetRandInt(9) + 1 : state;
    AppData::DrawNumImage(g, kDigitsRank, shown, x, 104, kRight);
}

void DrawRanking(SubForm& w, tovel::vanta::ui::Graphics* gr) {
    const Paint g(gr);
    // Repeated here so that a draw ahead of the first update does not use an old rank.
    ComputeResult(w);
    const int32_t e = PendingEntry();
    const int32_t category = Category(e);
    const int32_t f = w.frame_;
    const int32_t rank = w.Manage().nowRank;
    AppData::DrawWindow(g, 220, 180, 10, AwardName(e));
    AppData::DrawBox(g, 18, 78, 220, 199);
    Spr(g, AppData::Context().resBack_.get(), 29, 84, kBackStage, 0);
    Say(g, Lt(kScoreLines[category]), 33, 63, kBlack, kLeft);
    AppData::DrawNumImage(g, kDigitsScore, w.Manage().award_point, 202, 63, kRight);
    Spr(g, Com(), 204, 63, kSebRankMark, 0);
    // Hundreds, tens and units, each 8 pixels further right.
    RankPlace(g, f, rank, 2, 115);
    RankPlace(g, f, rank, 1, 123);
    RankPlace(g, f, rank, 0, 131);
    Spr(g, Com(), 137, 111, kSebRankMark, 1);
    for (auto* p : ClapClerks())
        if (persons::Human* h = AsHuman(*p))
            h->Draw(gr, h->GetDrawX(), h->GetDrawY(), h->frame_);
    if (f > 150) {
        // The confetti is confined to the top strip of the stage picture. The clip must be popped
        // again, or everything drawn afterwards would be cut to it.
        g->PushClip(29, 85, 178, 25);
        Spr(g, Com(), 0, 50, kSebConfetti, f / 4);
        // The second layer loops: its frame runs from 0 to 9 over forty frames, while the first
        // layer's number keeps rising with f. At frame 151 the layers use 37 and 2.
        Spr(g, Com(), 0, 50, kSebConfetti, ((f + 60) % 40) / 4);
        g->PopClip();
    }
    // Ten frames of flash, two for each of the pictures 0 to 4, starting exactly when the units
    // digit settles.
    if (f >= 120 && f <= 129)
        Spr(g, Eff(), 121, 110, kEffFlash, (f - 120) / 2);
    // The message is empty on frame 0 and on frame 150, the pause before the rank is named.
    const String message = RankingMessage(f, e, rank);
    if (!message.IsNull() && message.Length() > 0)
        g->DrawTextBox(message, 0, 175, 240, 16, kBlack, 0, kCentre);
    if (f >= 220) {
        SubForm::FillRect(g, 99, 201, 40, 16, state::tables::COLOR_SELECT_FILL);
        Say(g, Lt(u"了解"), 120, 204, kBlack, kCentre);
        Spr(g, Com(), 143, 210, kSebFinger, 0);
        GameView::AddTouch(GameView::ID_DLGCMD, 0);
    }
}

}  // namespace

// Decides what one decimal place shows, where place 0 is the units. For rank 58 at frame 85 the
// hundreds are hidden, the tens show 5 because they settled at frame 80, and the units still roll
// until frame 120, when they show 8.
int32_t RankPlaceShown(int32_t frame, int32_t rank, int32_t place) {
    // Each place rolls from frame 20 and settles later the lower it is.
    static constexpr int32_t kSettle[3] = {120, 80, 50};
    // The smallest rank that has a digit in each place, so no leading zeros appear.
    static constexpr int32_t kNeeds[3] = {0, 10, 100};
    if (place < 0 || place > 2 || rank < kNeeds[place] || frame < 20)
        return kPlaceHidden;
    if (frame < kSettle[place])
        return kPlaceRolling;
    // Digits share the return value with the two markers, so kPlaceHidden and kPlaceRolling must
    // lie outside 0 to 9.
    return place == 0 ? rank % 10 : place == 1 ? rank / 10 % 10 : rank / 100 % 10;
}

String RankingMessage(int32_t frame, int32_t entryId, int32_t rank) {
    if (frame >= 1 && frame <= 60)
        return Lt(u"<0> 結果発表").Replace(String(u"<0>"), AwardName(entryId));
    if (frame >= 61 && frame <= 149) {
        // Still the result of the earlier attempt, because Settle overwrites it only after the
        // reveal has ended.
        const int32_t before = AwardResult(entryId);
        if (before == AWARD_NOT_ENTERED)
            return Lt(u"今回初挑戦との事ですが順位は…");
        return boot::MyFormBase::LT(String(u"前回は<co=1655FF><0>位</co>でしたが今回は…"),
                                    int64_t(before));
    }
    if (frame >= 151 && frame <= 180)
        return boot::MyFormBase::LT(String(u"<0>位です!!"), int64_t(rank));
    if (frame >= 181)
        return Lt(u"おめでとうございます!!");
    return String(u"");
}

core::Ref<SubForm> MakeShopRankingInvitationForm() {
    TranslateAwardNames();
    return owned::MakeManageWindow(WindowKinds::TYPE_SHOP_RANKING_INVITATION);
}

core::Ref<SubForm> MakeShopRankingForm() {
    // DrawRanking takes its heading from AwardName, so the names are rebuilt before the window
    // exists.
    TranslateAwardNames();
    return owned::MakeManageWindow(WindowKinds::TYPE_SHOP_RANKING);
}

void DrawShopAwardInfo(Graphics* gr) {
    const Paint g(gr);
    Say(g, Lt(u"各種アワード成績"), 120, 63, kBlack, kCentre);
    struct Row {
        int32_t category, y0, icon, fix;
        int32_t (*next)();
    };
    // The rows are 39 pixels apart and listed in award id order. The fourth value is the x
    // correction handed to Trophies, 0 for none.
    static constexpr Row kRows[3] = {{AWARD_CLERK, 81, 3, 0, &GetNowAwardKindClerk},
                                     {AWARD_MATERIAL, 120, 4, 191, &GetNowAwardKindMaterial},
                                     {AWARD_SATISFACTION, 159, 5, 0, &GetNowAwardKindCustomer}};
    const bool jp = AppData::IsJapaneseStyle();
    for (const Row& r : kRows) {
        // The score and rank shown are those of the next award to win, so right after a win the
        // row goes back to dashes until the higher level has been tried.
        const int32_t k = r.next();
        const int32_t won = LevelsWon(r.category);
        Spr(g, Com(), 21, r.y0, kSebRecordPanel, 0);
        // Frames 6, 7 and 8 stand for none, one, and two or more levels won.
        Spr(g, Eff(), 21, r.y0, kEffAwardIcons, won == 0 ? 6 : won == 1 ? 7 : 8);
        Spr(g, Eff(), 24, r.y0 + 3, kEffAwardIcons, r.icon);
        Say(g,
            Lt(kRecordWords[r.category])
                .Replace(String(u"<0>"), Lt(kLevelWords[LevelWord(r.category)])),
            137, r.y0 + 4, kBlack, kCentre);
        if (AwardResultScore(k) != 0) {
            AppData::DrawNumImage(g, kDigitsScore, AwardResultScore(k), 110, r.y0 + 22, kCentre);
            AppData::DrawNumImage(g, kDigitsScore, AwardResult(k), jp ? 188 : 198, r.y0 + 22,
                                  kCentre);
        } else {
            Say(g, String(u"-"), 110, r.y0 + 22, kBlack, kCentre);
            Say(g, String(u"-"), jp ? 188 : 198, r.y0 + 22, kBlack, kCentre);
        }
        Trophies(g, kRecordTrophies, won, r.y0 + 2, r.fix);
    }
}

void DrawItemRankGaugeSitazi(Graphics* gr, int32_t x, int32_t y) {
    const Paint g(gr);
    Spr(g, Com(), x, y, kSebGauge, 0);
}

void DrawItemRankGauge(Graphics* gr, int32_t x, int32_t y, int32_t val) {
    const Paint g(gr);
    // val is used directly as the frame number and is not limited here; 0 draws the same picture
    // as DrawItemRankGaugeSitazi.
    Spr(g, Com(), x, y, kSebGauge, val);
}

void RegisterAwardKinds() {
    // The result window needs a setup step for its clerks, while the entry window is given only
    // its update and drawing here. A new award kind has to be added to this list to be run.
    auto& r = windows::KindRegistry::Get();
    r.Factory(&MakeShopRankingForm, {WindowKinds::TYPE_SHOP_RANKING});
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupRanking, {WindowKinds::TYPE_SHOP_RANKING});
    r.Update(3, &UpdateRanking, {WindowKinds::TYPE_SHOP_RANKING});
    r.Update(4, &UpdateInvitation, {WindowKinds::TYPE_SHOP_RANKING_INVITATION});
    r.Draw(2, &DrawRanking, {WindowKinds::TYPE_SHOP_RANKING});
    r.Draw(2, &DrawInvitation, {WindowKinds::TYPE_SHOP_RANKING_INVITATION});
}

}  // namespace game::windows::manage
