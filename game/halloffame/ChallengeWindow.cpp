/*
 * Runs the challenge list window and the hand-over of a chosen challenge to the making screen.
 * Each update first settles a dialog that has closed, then pages through the shared offer list or
 * passes the shown entry to Select. Select opens either a refill question or a confirmation, and
 * Answer acts on the reply in a later update, calling StartChallenge on a yes. Drawing reads the
 * same list and the window's select_, and keeps its composed texts in one static cache.
 * RegisterChallengeKinds ties these functions to their window kinds.
 */
#include "game/halloffame/ChallengeWindow.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <string_view>
#include <vector>

#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/PrizeWindow.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/Awards.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::halloffame {

using core::String;
using data::Dendou;
using state::AppData;
using state::Flag;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace update = windows::update;
namespace tables = state::tables;
using namespace windows::manage::parts;

namespace {

constexpr char16_t kYesNo[] = u"はい\tいいえ";
constexpr char16_t kTooFewPoints[] =
    u"<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します";
constexpr char16_t kNoTicket[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません…";
constexpr char16_t kHealHeader[] = u"創作ﾎﾟｲﾝﾄ回復";
constexpr char16_t kHealText[] = u"創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!";
constexpr char16_t kFirstAdvice[] =
    u"いよいよ殿堂チャレンジに挑戦ですね!!\tお店で使えない食材も利用してお客様のリクエストに即興"
    u"で応える<co=0066cc>純粋な調理センス</co>が重要になります。\tレシピとして登録はされません"
    u"ので、思い切った組み合わせをして腕を磨くのもいいと思いますよ!!";
constexpr char16_t kConfirm[] = u"創作ﾎﾟｲﾝﾄ<co=0000ff><0>P</co><br>で挑戦しますか？";
constexpr char16_t kTitle[] = u"お菓子の殿堂ﾁｬﾚﾝｼﾞ <0>/<1>";
constexpr char16_t kSpecial1[] = u"全員ｸﾘｱで<co=0547FF>満足ﾒﾀﾞﾙ100枚</co>";
constexpr char16_t kSpecial2[] = u"を高確率でGETのﾁｬﾝｽ!!";
constexpr char16_t kInBox[] = u"が宝箱に入っているかも";
constexpr char16_t kWeekly[] = u"日曜・水曜限定ﾁｬﾚﾝｼﾞ";
constexpr char16_t kTimeUp[] = u"残り時間 : 時間切れ";
constexpr char16_t kRest[] = u"あと <0>";
constexpr char16_t kCost[] = u"創作ﾎﾟｲﾝﾄ <co=0035FF><0>P</co>で挑戦する";
constexpr char16_t kAnyTimes[] = u"何度でも挑戦可能";
// Indexed by challenge id 1 to 6. Entry 0 only fills the place of an id the drawing code does not
// look up, so the order here has to follow the ids.
constexpr std::u16string_view kKindLines[] = {
    u"",
    u"宝箱ﾚｱ度２倍 何度でも挑戦可能",
    u"宝箱ﾚｱ度３倍 何度でも挑戦可能",
    u"宝箱ﾚｱ度５倍 何度でも挑戦可能",
    u"ｱｲﾃﾑﾗﾝｸUP 一度だけ挑戦可能",
    u"ｱｲﾃﾑﾗﾝｸ超UP 一度だけ挑戦可能",
    u"上記賞品確率UP GETしたら終了",
};

constexpr int32_t SEB_FRAME = 341, SEB_BOTTOM = 342, SEB_NUMBER = 168, SEB_ICON = 343,
                  SEB_RANK_LABEL = 345, SEB_MONEY_NUM = 214, SEB_RARE_STR = 386;
constexpr int32_t EFF_USE_WAIT_FRAME = 55;
const int32_t kBlack = AppData::COLOR_TEXT_BLACK;

// The live list, not a copy: erasing or rotating it changes what the other code using DendouOffers
// sees, and invalidates references to its elements.
std::vector<Dendou>& List() {
    return data::DendouOffers::Get().availDendouAll_;
}

String Lt(const String& s) {
    return boot::MyFormBase::LT(s);
}

String Tab() {
    return String(u"\t");
}

String Number(int64_t v) {
    return String::FromLatin1(std::to_string(v));
}

windows::shared::Core& Core() {
    return SubForm::Shared().core;
}

// Remembers the dialog so that UpdateDendou can wait for it, and the id so that Answer can tell
// which question was asked. The refill dialogs pass -1 and are told apart by flags in the shared
// core.
void OpenDialog(SubForm& w, const core::Ref<SubForm>& dialog, int32_t id) {
    w.dialog_ = dialog;
    w.dialogId_ = id;
    w.Push(dialog);
}

// Step 1 of the update: a dialog that has closed.
// True when the challenge started (the window is finished).
bool Answer(SubForm& w) {
    // The slot is emptied first, so a closed dialog is handled once and a follow-up dialog can
    // take its place below.
    const core::Ref<SubForm> d = w.dialog_;
    w.dialog_ = nullptr;
    const int32_t result = d->result_;
    auto& core = Core();
    if (w.dialogId_ == DIALOG_CONFIRM) {
        w.dialogId_ = -1;
        // Result 0 is the first choice of kYesNo, the yes; any other result declines.
        if (result == 0) {
            StartChallenge(w);
            return true;
        }
        return false;
    }
    // Tested before the refill flag because that flag is still set while the no-ticket dialog is
    // up. The other way round, closing that dialog would be read as an answer to the refill
    // question.
    if (core.nowHealMakePointDialogGoToShop_) {
        core.nowHealMakePointDialogGoToShop_ = false;
        return false;
    }
    if (core.nowHealMakePointDialog_) {
        if (result != 0) {
            core.nowHealMakePointDialog_ = false;
            return false;
        }
        AppData& app = update::App(w);
        // The price is checked before anything is taken: with too few tickets only the no-ticket
        // dialog opens and the balance stays as it is.
        if (app.GetPlatinumMedal() < AppData::TicketRate(1)) {
            core.nowHealMakePointDialogGoToShop_ = true;
            OpenDialog(w, SubForm::MakeTicketDialog(Lt(String(kNoTicket))), -1);
        } else {
            app.SubPlatinumMedal(AppData::TicketRate(1), 0);
            w.Push(SubForm::MakeSpecialMiniMakeHealForm(String(kHealHeader), String(kHealText)));
        }
    }
    return false;
}

// Opens a question and changes no points itself. Points equal to the cost are enough: 10 points
// pay for a cost of 10, while 9 lead to the refill dialog.
void Select(SubForm& w, const Dendou& c) {
    if (trip::Trip::GetMakePointNow() < c.needMakeP_) {
        String text = Lt(String(kTooFewPoints));
        // The Japanese text names one ticket outright, so only the other languages have the amount
        // replaced by the current ticket rate.
        if (!tovel::vanta::util::Language::Japanese())
            text = AppData::ReplaceRate(text, AppData::TicketRate(1));
        OpenDialog(w, SubForm::MakeDialog(text, String(kYesNo)), -1);
        // Tells Answer that the dialog with id -1 is the refill question.
        Core().nowHealMakePointDialog_ = true;
        return;
    }
    WorldState& world = WorldState::Get();
    // Pushed directly above the window in turn, so the advice is read first.
    if (!world.GetFlag(Flag::FLAG_FIRST_DENDOU)) {
        // Set as the advice is opened, so it is shown on the first selection only, even if the
        // player then declines the challenge.
        world.SetFlag(Flag::FLAG_FIRST_DENDOU);
        w.Push(SubForm::MakeTalkForm(String(kFirstAdvice)));
    }
    OpenDialog(w,
               SubForm::MakeDialog(boot::MyFormBase::LT(String(kConfirm), int64_t(c.needMakeP_)),
                                   String(kYesNo)),
               DIALOG_CONFIRM);
}

// Gives a for the first period frames, b for the next, and so on: with period 6, frames 0 to 5
// give a and 6 to 11 give b.
int32_t Alternate(int32_t frame, int32_t period, int32_t a, int32_t b) {
    return (frame / period) % 2 == 0 ? a : b;
}

// The ranks a challenge's boxes may hold, as the gauge lights them.
std::pair<int32_t, int32_t> Ranks(const Dendou& c) {
    // The two item-rank challenges cover the whole gauge whatever their difficulty, so they are
    // tested before diff_.
    if (c.id_ == Dendou::DENDOU_ID_ITEMRANK_1 || c.id_ == Dendou::DENDOU_ID_ITEMRANK_2)
        return {1, 8};
    switch (c.diff_) {
        case 1:
            return {1, 3};
        case 2:
            return {1, 4};
        case 3:
            return {1, 5};
        case 4:
            return {2, 7};
        case 5:
            return {3, 8};
        default:
            // A low above the high is an empty range: the drawing loop from 1 to 0 lights nothing.
            return {1, 0};
    }
}

// The shown challenge's texts, kept while it is shown (one list window at a
// time).
struct ShownTexts {
    // The values the texts were built from. The selection is never negative when drawn, so the
    // initial -1 forces a build on the first draw.
    std::array<int64_t, 6> key{-1, -1, -1, -1, -1, -1};
    String title, line1, line2, cost, kind, weekly, timeUp, rest;
    // The time for which rest was built. The minimum value stands for none yet.
    int64_t restAt = INT64_MIN;
};
ShownTexts& Shown() {
    static ShownTexts texts;
    return texts;
}

}  // namespace

void MoveWeeklyFirst() {
    auto& list = List();
    const auto it = std::find_if(list.begin(), list.end(), [](const Dendou& d) {
        return d.id_ == Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL;
    });
    // Moves the one element to the front and shifts those before it by one: A, B, special, C
    // becomes special, A, B, C. A swap would have put A in third place.
    if (it != list.end() && it != list.begin())
        std::rotate(list.begin(), it, it + 1);
}

core::Ref<SubForm> MakeDendouForm() {
    auto w = windows::owned::MakeContestWindow(WindowKinds::TYPE_DENDOU);
    const String placeholder(u"ああああ");
    w->textAry_ = core::JArray<String>{placeholder};
    w->textLay_ =
        SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4, placeholder);
    w->eventAnim_ = core::JArray<int32_t>(4);
    w->select_ = 0;
    // Done before the first draw, so that select_ 0 shows the weekly special when there is one.
    MoveWeeklyFirst();
    return w;
}

// Multiplies a base for the judges by a factor for the difficulty and cuts off the fraction: 3
// judges at difficulty 4 give 5 x 2.5 = 12.5, so 12 points. Judge counts and difficulties not
// listed count as 1.
int32_t DendouClearPoint(int32_t judges, int32_t diff) {
    const double j = judges == 3 ? 5.0 : judges == 4 ? 10.0 : judges == 5 ? 25.0 : 1.0;
    const double d = diff == 2 ? 1.2 : diff == 3 ? 1.6 : diff == 4 ? 2.5 : diff == 5 ? 4.0 : 1.0;
    return int32_t(j * d);
}

void ClearAndAddDendouPoint() {
    const state::MakingState& s = state::MakingState::Get();
    AppData::GetInstance()->AddDendouPoint(DendouClearPoint(s.dendouJudgeMax_, s.nowDendouDiff_));
}

// Does not check the points itself: Select has compared them with the cost before the confirmation
// opens. An index outside the list returns before anything is changed.
void StartChallenge(SubForm& w) {
    auto& list = List();
    if (w.select_ < 0 || size_t(w.select_) >= list.size())
        return;
    // A copy, because the list entry may be erased below while c is still read afterwards.
    const Dendou c = list[size_t(w.select_)];
    using making::MakingForm;
    MakingForm::ChangeMakingMode(MakingForm::MODE_DENDOU);
    // The points are paid here, once the player has confirmed, and are gone however the challenge
    // ends.
    trip::Trip::SubMakePoint(c.needMakeP_);
    MakingForm::SetDendouRestJudge(c.judgeAmount_);
    MakingForm::SetDendouDiff(c.diff_);
    MakingForm::SetDendouType(c.id_);
    MakingForm::SetDendouFeature(c.feature_);
    making::CheckAvailableSucret();
    making::SortAvailDish();
    // The real time spent making is not counted against the shop's clock.
    AppData* app = AppData::GetInstance();
    auto* manager = boot::FormManager::GetInstance();
    if (app && manager && app->frmMaking_) {
        WorldState::Get().notCountRealTime_ = true;
        manager->ChangeCurrentForm(app->frmMaking_, false);
    }
    if (MakingForm* screen = MakingForm::GetInstance()) {
        screen->InitBurstMedal();
        screen->InitBurstBox();
    }
    MakingForm::InitDendou();
    // A one-time challenge leaves the list as it is started, not when it is cleared. One that
    // lasts until its prize is won stays, and eraseTillGet_ records that for later.
    if (c.CheckOnlyOnce())
        list.erase(list.begin() + w.select_);
    auto& contest = SubForm::Shared().contest;
    contest.nowDendouSelect_ = w.select_;
    contest.eraseTillGet_ = c.CheckOnlyOnceTillGet();
    // Set before the save so that the saved game carries it: if the game ends during the
    // challenge, CheckDendouSuspend finds the flag at the shop screen.
    SetDendouSuspend(true);
    // The window is gone: a failed save can only be logged here.
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        // A standard exception from the save stops here, and the challenge goes on without that
        // save.
        tovel::vanta::util::Log::Info(String(u"StartChallenge save"), &e);
    }
}

namespace kinds {

bool SetupDendou(SubForm& w) {
    w.menus_ = nullptr;
    w.SaveOrTell();
    return true;
}

bool UpdateDendou(SubForm& w) {
    if (w.dialog_) {
        // While its dialog is still usable the window takes no input and its frame count stands
        // still.
        if (w.dialog_->CheckUsable())
            return true;
        if (Answer(w))
            return true;
    }
    w.frame_ = update::Next(w.frame_);
    auto& list = List();
    const int32_t count = int32_t(list.size());
    // The list can become empty while the window is open. Leaving here also keeps the clamp below
    // valid, since its upper bound would be -1.
    if (count == 0) {
        w.Pop();
        return true;
    }
    // The list may have shrunk since the last frame, so the index is brought back into range
    // before it is used.
    w.select_ = std::clamp(w.select_, 0, count - 1);
    // Paging wraps round at both ends: left from the first entry shows the last, and right from
    // the last shows the first.
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        w.select_ = w.select_ == 0 ? count - 1 : w.select_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.select_ = w.select_ == count - 1 ? 0 : w.select_ + 1;
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        Select(w, list[size_t(w.select_)]);
        // Ends the update here, so the back key cannot close the window in the same frame that
        // opened a dialog.
        return true;
    }
    if (update::Soft(w, windows::SOFT_MODORU, 0))
        w.Pop();
    return true;
}

// Reads the window and the list without changing either; only the text cache is written. An empty
// list draws nothing and leaves closing the window to UpdateDendou.
void DrawDendouWindow(SubForm& w, Graphics* g) {
    const auto& list = List();
    if (list.empty())
        return;
    Paint p(g);
    // Clamped again for drawing, as the list may have changed since the last update; select_
    // itself is left alone.
    const int32_t sel = std::clamp(w.select_, 0, int32_t(list.size()) - 1);
    const Dendou& c = list[size_t(sel)];
    const int32_t frame = w.frame_;
    const bool special = c.id_ == Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL;
    // The texts change with the page (and the rest time with the second):
    // built then, not every frame.
    ShownTexts& t = Shown();
    // Whatever a cached text depends on must be in this key, or an old text stays on screen. The
    // list size is there for the page count in the title, the language for the translated lines.
    const std::array<int64_t, 6> key{sel,        int64_t(list.size()),
                                     c.id_,      c.needMakeP_,
                                     c.feature_, tovel::vanta::util::Language::Japanese() ? 1 : 0};
    if (t.key != key) {
        t.key = key;
        // The remaining time belongs to the challenge shown before, so it is marked as unbuilt
        // even if the clock has not moved.
        t.restAt = INT64_MIN;
        t.title =
            boot::MyFormBase::LT(String(kTitle), Number(sel + 1) + Tab() + Number(list.size()));
        t.line1 = special ? Lt(String(kSpecial1)) : c.GetCaption();
        t.line2 = Lt(special ? String(kSpecial2) : String(kInBox));
        t.cost = boot::MyFormBase::LT(String(kCost), int64_t(c.needMakeP_));
        // The range test keeps ids without an entry of their own, the weekly special among them,
        // from indexing the table.
        t.kind =
            c.id_ >= 1 && c.id_ <= 6
                ? Lt(String::Static(kKindLines[c.id_].data(), int32_t(kKindLines[c.id_].size())))
                : Lt(String(kAnyTimes));
        t.weekly = Lt(String(kWeekly));
        t.timeUp = String(u"<co=FF0000>") + Lt(String(kTimeUp)) + String(u"</co>");
    }
    AppData::DrawWindow(p, 220, 180, 10, t.title);
    AppData::DrawBox(p, 18, 78, 220, 199);
    Sprite(p, windows::manage::parts::COM, 37, 83, SEB_FRAME, 0);
    Sprite(p, windows::manage::parts::COM, 26, 144, SEB_BOTTOM, 0);

    AppData::DrawNumImage(p, SEB_NUMBER, c.judgeAmount_, 86, 87);
    for (int32_t i = 0; i < c.judgeAmount_; ++i)
        Sprite(p, windows::manage::parts::COM, 48 + 12 * i, 104, SEB_ICON, 0);
    AppData::DrawNumImage(p, SEB_NUMBER, c.diff_, 175, 87);
    for (int32_t i = 0; i < c.diff_; ++i)
        Sprite(p, windows::manage::parts::COM, 132 + 12 * i, 106, SEB_ICON, 1);

    windows::manage::DrawItemRankGaugeSitazi(g, 96, 128);
    const auto [low, high] = Ranks(c);
    for (int32_t r = low; r <= high; ++r)
        windows::manage::DrawItemRankGauge(g, 96, 128, r);
    Sprite(p, windows::manage::parts::COM, 24, 127, SEB_RANK_LABEL, 0);

    // Flips between a darker and a full red every 6 frames. It serves the special's first line
    // and, further down, the kind line of ids 1 to 6.
    const int32_t flashRed = tables::ColorOfRGB(Alternate(frame, 6, 184, 255), 0, 0);
    MarkedText(p, t.line1, 120, 149, Graphics::ANCHOR_CENTER, special ? flashRed : kBlack);
    MarkedText(p, t.line2, 120, 164, Graphics::ANCHOR_CENTER, kBlack);
    if (special) {
        const int32_t green =
            Alternate(frame, 6, tables::ColorOfRGB(0, 140, 80), tables::ColorOfRGB(26, 164, 87));
        Text(p, t.weekly, 223, 62, Graphics::ANCHOR_RIGHT, green);
    } else {
        // Only ordinary challenges show a time; the special shows its weekly label in the same
        // place.
        const int64_t now = AppData::GetNowRealTime();
        if (c.CheckTimeOver(now)) {
            MarkedText(p, t.timeUp, 223, 62, Graphics::ANCHOR_RIGHT, kBlack);
        } else {
            // Rebuilt only when the clock value differs from the one the text was made for.
            if (t.restAt != now) {
                t.restAt = now;
                t.rest = boot::MyFormBase::LT(String(kRest), c.GetRestTime(now));
            }
            Text(p, t.rest, 223, 62, Graphics::ANCHOR_RIGHT, kBlack);
        }
    }

    // A challenge above the maximum can never be paid: grey, and no touch.
    if (trip::Trip::GetMakePointLimit() < c.needMakeP_) {
        p->SetColor(tables::ColorOfRGB(190, 190, 190));
        p->FillRect(45, 201, 150, 15);
    } else {
        p->SetColor(tables::ColorOfRGB(249, 145, 156));
        p->FillRect(45, 201, 150, 15);
        DecideMarker(p, 201, 209);
        // The touch area depends on the maximum, not on the points at hand: a challenge that is
        // merely too dear for now can still be tapped, and Select then offers the refill.
        CommandArea(p, 0, 194, 240, 30);
    }
    MarkedText(p, t.cost, 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    if (special)
        Sprite(p, windows::manage::parts::COM, 34, 196, SEB_RARE_STR, 0);

    // Depends on the day and not on the challenge shown, so the banner appears on every page while
    // the bonus runs.
    if (AppData::WeeklyBonusNow(AppData::WEEKLY_BONUS_DENDOU)) {
        p->SetColor(Alternate(frame, 14, tables::ColorOfRGB(255, 253, 150),
                              tables::ColorOfRGB(255, 198, 65)));
        p->FillRect(36, 223, 167, 19);
        screen::GameForm::DrawYoubiInfo2(p, 46, 225, AppData::WEEK_SUNDAY);
    }
    PageArrows(p, frame, 47);
    Sprite(p, windows::manage::parts::EFFECT, 15, 59, EFF_USE_WAIT_FRAME, 0);
    AppData::DrawNumImage(p, SEB_MONEY_NUM, c.needMakeP_, 72, 63, Graphics::ANCHOR_CENTER);
    const bool flashing = c.id_ >= 1 && c.id_ <= 6;
    Text(p, t.kind, 120, 183, Graphics::ANCHOR_CENTER, flashing ? flashRed : kBlack);
}

}  // namespace kinds

// Registers two kinds: the list window with its factory, setup, update and draw, and the treasure
// result window with update and draw alone.
void RegisterChallengeKinds() {
    auto& r = windows::KindRegistry::Get();
    constexpr int8_t owner = WindowKinds::OWNER_CONTEST;
    r.Factory(&MakeDendouForm, {WindowKinds::TYPE_DENDOU});
    r.Setup(owner, &kinds::SetupDendou, {WindowKinds::TYPE_DENDOU});
    r.Update(7, &kinds::UpdateDendou, {WindowKinds::TYPE_DENDOU});
    r.Draw(6, &kinds::DrawDendouWindow, {WindowKinds::TYPE_DENDOU});
    r.Update(3, &kinds::UpdateDendouPrizes, {WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT});
    r.Draw(2, &kinds::DrawGetDendouTresureResult, {WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT});
}

}  // namespace game::halloffame
