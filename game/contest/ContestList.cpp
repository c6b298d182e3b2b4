// The contest list (kind 13) and the sweet choice (kind 33).

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/Concours.h"
#include "game/contest/ContestWindows.h"
#include "game/data/Character.h"
#include "game/making/RecipeBox.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/recipe/RecipeLists.h"

namespace game::contest {

using contest::Concours;
using core::String;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = windows::manage::parts;

namespace contestlist {

// Lets the player page through the contests open to them, see fee, judges and difficulty, and pick
// one of their recipes to enter. RegisterListKinds hooks the update and draw functions into the
// window registry. UpdateContestList reads the page through PageOf, records that contest in
// WorldState and, on select, opens the choice window, where UpdateChoice copies the chosen recipe
// into WorldSweets. The windows share state through SubForm::Shared(), which their Make functions
// prepare before the first update. Both windows close once the CONCOUR_REGIST flag is set.
constexpr int32_t kBlack = state::AppData::COLOR_TEXT_BLACK;
// SEB_MARK_APPEARANCE is the first of three consecutive ids: DrawMarks adds 0 to 2 to it, so 138
// and 139 are in use as well.
constexpr int32_t SEB_CURSOR = 10, SEB_FINGER = 6, SEB_LEVEL = 155, SEB_LEVEL_DIGITS = 120,
                  SEB_NEW = 148, SEB_TROPHY = 154, SEB_JUDGE_BACK = 174, SEB_JUDGE_BACK_LATE = 195,
                  SEB_JUDGE_FRAME = 132, SEB_MARK_APPEARANCE = 137, SEB_PLATE = 315,
                  SEB_PLATE_KIND = 316, SEB_MARK_LATE = 317, SEB_MARK_LAST = 318;
constexpr int32_t EFF_CONQUERED = 74;
// Rows on one page of the sweet choice. Both the row index in UpdateChoice and the last page
// number set in MakeSelectConcoursSucretForm depend on it, so they change together.
constexpr int32_t ROWS = 6;

// Indexed directly by contest id, so the order of the entries matters. Entry 0 is only a filler
// that keeps ids 1 to 23 aligned.
constexpr std::u16string_view kInfo[24] = {
    u"",
    u"このｺﾝｸｰﾙは比較的簡単で、平均的なお菓子の能力が求められますよ。",
    u"このｺﾝｸｰﾙでは香りの高いお菓子ほど有利になります。",
    u"このｺﾝｸｰﾙではお菓子のおいしさが重視されます。",
    u"このｺﾝｸｰﾙではお菓子のﾎﾞﾘｭｰﾑが重視されます。",
    u"このｺﾝｸｰﾙではお菓子のいろどりが重視されます。",
    u"このｺﾝｸｰﾙでは口当たりの良いお菓子が好まれます。",
    u"このｺﾝｸｰﾙではお菓子の高さで生まれる独創性がﾎﾟｲﾝﾄです。",
    u"このｺﾝｸｰﾙはちょっと特殊で、<br>いかに硬いお菓子かが評価対象になるみたいです。",
    u"このｺﾝｸｰﾙはちょっと特殊で、<br>冷たいお菓子ほど良いみたいですよ、ひんやり。",
    u"このｺﾝｸｰﾙはちょっと特殊で、<br>とても甘すぎるお菓子ほど良いみたいです。",
    u"このｺﾝｸｰﾙはちょっと特殊で、<br>いかに苦くﾋﾞﾀｰか…が評価対象になるみたいです。",
    u"このｺﾝｸｰﾙでは総合的な実力が求められます。",
    u"このｺﾝｸｰﾙでは総合的な実力が求められます。",
    u"舌の肥えたセレブな彼らが審査員です。頑張りましょう。",
    u"一見雑食のような彼らですが、なかなか満足してくれません。",
    u"意外にグルメな彼らを満足させる事はできるのでしょうか？",
    u"ついにここまで来てしまいましたね…。全力で挑みましょう。",
    u"お菓子がお菓子を食べるとは何事でしょうか。ｶﾛﾘｰが高いほど有利になるとの事です。",
    u"お菓子の価格が高いほど有利になります。仲間にしたくなります。",
    u"フルーツでチョコのお菓子がいいとの事です。交流する気はあるのでしょうか。",
    u"苦くて固いお菓子が大好きみたいです。見た目によらず渋い好みですね。",
    u"冷たくて柔らかいお菓子が大好物と言っていました。左右のロボットも食べるようです。",
    u"ｷﾝｸﾞﾃﾞﾋﾞﾙﾄｳﾞｪﾙの弱点は美味しいお菓子です!!さあ、地球を救ってください!!",
};

String Lit(std::u16string_view s) {
    return parts::Lit(s);
}

String LT(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}

state::AppData& App() {
    return *state::AppData::GetInstance();
}

state::WorldState& W() {
    return state::WorldState::Get();
}

windows::shared::Contest& C() {
    return windows::SubForm::Shared().contest;
}

// Turns a required value into a mark from 1 to 5. The last bound is inclusive, unlike the others:
// 480 gives 3, 481 gives 4, 750 still gives 4 and 751 gives 5.
int32_t Mark(int32_t need) {
    return need < 81 ? 1 : need < 161 ? 2 : need < 481 ? 3 : need <= 750 ? 4 : 5;
}

// The page's contest: its id and the level its next entry fights at.
struct Page {
    int32_t id = 0, lv = 0, count = 0;
};

// Finds the contest for the window's current page, reading the offered list afresh on each call.
// With nothing offered, count is 0 and id and lv stay 0, so callers test count before using them.
Page PageOf(windows::SubForm& w) {
    std::array<int32_t, 24> ids{};
    Page p;
    p.count = contest::OfferedContests(ids);
    if (p.count < 1)
        return p;
    // Writes the corrected page back to the window, because the list may have shrunk since the
    // last call: page 4 with three contests left becomes page 2.
    w.page_ = std::clamp(w.page_, 0, p.count - 1);
    p.id = ids[size_t(w.page_)];
    // OfferedContests lets through only levels 1 to 4, so lv is in that range here. Level 4 is the
    // state in which the contest can be viewed but no longer entered.
    p.lv = W().availConcours_[size_t(p.id)];
    return p;
}

// ---- kind 13

bool SetupContestList(windows::SubForm& w) {
    w.page_ = 0;
    w.SetSoftLabel(windows::update::Label(windows::SOFT_NONE),
                   windows::update::Label(windows::SOFT_MODORU), String(), String());
    return true;
}

// Runs one tick of the list. The checks that close the window come first, so a closing list
// neither changes the recorded contest nor reacts to keys.
bool UpdateContestList(windows::SubForm& w) {
    auto& c = C();
    // A one-shot request to close the list. It is cleared before the pop so that the next list
    // opened does not close at once.
    if (c.returnNow_) {
        c.returnNow_ = false;
        w.Pop();
        return true;
    }
    const Page page = PageOf(w);
    if (page.count < 1) {
        w.Pop();
        w.Push(windows::SubForm::MakeTalkForm(LT(u"現在参加できるコンクールがありません…")));
        return true;
    }
    if (W().GetFlag(state::Flag::CONCOUR_REGIST)) {
        w.Push(windows::SubForm::MakeTalkForm(
            LT(u"既に応募したｺﾝｸｰﾙがあるので、開催まで待ちましょう。")));
        w.Pop();
        return true;
    }
    // Raised by MakeContestForm and cleared below, so the greeting appears once per opening. The
    // longer explanation is given only until FLAG_FIRST_SELECT_CONCOUR is set.
    if (c.contestTalkFlag_) {
        if (W().GetFlag(state::Flag::FLAG_FIRST_SELECT_CONCOUR)) {
            w.Push(windows::SubForm::MakeTalkForm(LT(u"どのコンクールに挑戦しますか？")));
        } else {
            w.Push(windows::SubForm::MakeTalkForm(
                LT(u"ここからお店自慢の一品を持ち込み、コンクールに参加することができます。\t"
                   u"みごと優勝できれば、ステキな賞品をゲットできるみたいですよ。")));
            W().SetFlag(state::Flag::FLAG_FIRST_SELECT_CONCOUR, true);
        }
        c.contestTalkFlag_ = false;
    }
    w.frame_ = windows::update::Next(w.frame_);
    if (w.textLay_)
        w.textLay_->Frame();
    windows::update::Animate(SEB_CURSOR);
    // The contest on screen is the one booked, set here and not while drawing:
    // a drawing of a closing list must not overwrite a booked contest.
    W().nowConcourId_ = page.id;
    W().nowConcourLv_ = page.lv;

    // Level 4 fails this test, so pressing select on such a contest has no effect.
    if (windows::update::Pulse(w, CanvasInput::KEY_SELECT) && page.lv <= 3) {
        // Computed with the same function and bonus test as the fee line in DrawContestList, so
        // the amount checked matches the amount shown. Nothing is deducted here.
        const int32_t fee = contest::EntryFee(page.id, page.lv, state::AppData::WeeklyBonusNow(0));
        if (App().GetNowMoney() < fee) {
            w.Push(windows::SubForm::MakeTalkForm(LT(u"お金が足りません")));
            if (page.id == Concours::ID_23)
                w.Push(windows::SubForm::MakeTalkForm(
                    125, LT(u"グハハハハ、ちゃんとお金を稼ぎましょう。それまで待っていますよ。")));
        } else {
            w.Push(windows::SubForm::MakeTalkForm(windows::SubForm::GetConcourInfo(page.id)));
            w.Push(windows::SubForm::MakeSelectConcoursSucretForm());
        }
        return true;
    }
    // Paging wraps at both ends: with three contests, right on page 2 leads to page 0. The page
    // data was read before this, so the new contest is recorded in WorldState on the next update.
    if (windows::update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? page.count - 1 : w.page_ - 1;
    else if (windows::update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= page.count - 1 ? 0 : w.page_ + 1;
    if (windows::update::Back(w))
        w.Pop();
    return true;
}

// The list's judges, dressed for the page; rebuilt only when the page changes.
struct ListJudges {
    int32_t id = -1, lv = -1;
    std::array<data::Character, 3> chara;
};

// Keeps one set of judges in a static, so loading and dressing happen only when id or level
// differs from the last call. The initial -1 values force the first load. The returned reference
// is to that shared set, and a later call with another contest overwrites it.
ListJudges& Judges(int32_t id, int32_t lv) {
    static ListJudges j;
    if (j.id != id || j.lv != lv) {
        j.id = id;
        j.lv = lv;
        const auto ids = Concours::GetConcoursHuman(id);
        for (int32_t k = 0; k < 3; ++k) {
            // Each judge is loaded before being dressed, since ChangeJudgeGraphic works on the
            // loaded character. Its position argument counts from 1, hence k + 1.
            j.chara[size_t(k)].Load(ids[size_t(k)]);
            windows::SubForm::ChangeJudgeGraphic(j.chara[size_t(k)], id, k + 1, lv);
        }
    }
    return j;
}

// The fee line's text as shown, kept until the fee or the day changes.
struct FeeLine {
    int32_t fee = -1;
    bool tuesday = false;
    String text, plain;
};

// Builds two versions of the fee line: text, which colours the amount on bonus days, and plain,
// which has no tags. The caller measures plain and draws text.
const FeeLine& FeeText(int32_t fee, bool tuesday) {
    static FeeLine f;
    if (f.fee != fee || f.tuesday != tuesday) {
        f.fee = fee;
        f.tuesday = tuesday;
        const String money = state::AppData::CommaSeparate(fee) + state::AppData::GetCurrncy();
        f.plain = boot::MyFormBase::LT(Lit(u"<0>で応募する"), money);
        f.text = tuesday ? boot::MyFormBase::LT(Lit(u"<0>で応募する"),
                                                Lit(u"<co=8b15f0>") + money + Lit(u"</co>"))
                         : f.plain;
    }
    return f;
}

// Draws three marks side by side, at x 22, 88 and 154. Ids up to 17 use a separate sprite for each
// column, while later ids put the mark on an animated plate that changes frame every 4 ticks.
void DrawMarks(const state::Paint& g, windows::SubForm& w, int32_t id, int32_t lv) {
    auto* com = state::drawing::Common();
    const auto marks = contest::DifficultyMarks(id, lv);
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t x = 22 + 66 * k, y = 147;
        if (id <= 17) {
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_MARK_APPEARANCE + k,
                                    marks[size_t(k)]);
        } else if (id <= 22) {
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_PLATE, (w.frame_ / 4) % 3);
            // The late sprites number their frames from 1, while DifficultyMarks gives 9 to 16 for
            // ids 18 to 22. Subtracting 8 maps that to 1 to 8.
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_PLATE_KIND, k);
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_MARK_LATE,
                                    marks[size_t(k)] - 8);
        } else {
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_PLATE, (w.frame_ / 4) % 3);
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_PLATE_KIND, 0);
            // The computed marks are not used for this contest. Each level has its own run of
            // three frames: at level 2 with frame_ 7, the result is 7 / 3 % 3 + 3 = 5.
            state::drawing::DrawSet(*g, com, float(x), float(y), SEB_MARK_LAST,
                                    (w.frame_ / 3) % 3 + 3 * (std::clamp(lv, 1, 3) - 1));
        }
    }
}

// Draws the page from the contest data rather than from the values recorded in WorldState. The
// empty window is still drawn when nothing is offered, and everything after that needs a valid id.
void DrawContestList(windows::SubForm& w, Graphics* graphics) {
    const state::Paint g(graphics);
    const Page page = PageOf(w);
    std::array<char16_t, 32> a{}, b{};
    const String title = page.count > 1
                             ? boot::MyFormBase::LT(Lit(u"コンクール <0>/<1>"),
                                                    parts::NumText(w.page_ + 1, a) + Lit(u"\t") +
                                                        parts::NumText(page.count, b))
                             : LT(u"コンクール");
    state::AppData::DrawWindow(g, 220, 204, 10, title);
    state::AppData::DrawBox(g, 18, 66, 220, 211);
    if (page.count < 1)
        return;
    const int32_t id = page.id, lv = page.lv;
    Concours con(id, lv);
    auto* com = state::drawing::Common();
    auto* eff = state::GameContext::Current().resEffect_.get();
    parts::Text(g, Concours::GetName(id), 120, 51, Graphics::ANCHOR_CENTER, kBlack);
    if (lv <= 3) {
        state::drawing::DrawSet(*g, com, 175, 53, SEB_LEVEL, 0);
        state::AppData::DrawNumImage(g, SEB_LEVEL_DIGITS, lv, 216, 52, Graphics::ANCHOR_RIGHT);
    }
    if (W().newFlagConcour_[size_t(id)])
        state::drawing::DrawSet(*g, com, 15, float(49 + (w.frame_ / 10) % 2), SEB_NEW, 0);
    if (lv <= 3) {
        con.DrawRewardInfo(g, id, lv);
        DrawMarks(g, w, id, lv);
    }
    // Frames come highest first, so frame 0 is drawn last and lies on top where trophies overlap.
    // Entries of -1 are skipped.
    for (const int32_t f : contest::TrophyFrames(lv))
        if (f >= 0)
            state::drawing::DrawSet(*g, com,
                                    float(f == 0   ? 16
                                          : f == 1 ? 27
                                                   : 41),
                                    49, SEB_TROPHY, f);
    if (lv == 4)
        state::drawing::DrawSet(*g, eff, 59, 133, EFF_CONQUERED, 0);

    // The judges behind their frame.
    g->PushClip(60, 72, 120, 48);
    state::drawing::DrawSet(*g, com, 60, 72, id > 17 ? SEB_JUDGE_BACK_LATE : SEB_JUDGE_BACK, 0);
    const ListJudges& j = Judges(id, lv);
    for (int32_t k = 0; k < 3; ++k)
        j.chara[size_t(k)].Draw(g, 94 + 27 * k, 108);
    g->PopClip();
    state::drawing::DrawSet(*g, com, 77, 102, SEB_JUDGE_FRAME, 0);
    parts::MarkedText(g, con.caption_, 120, 189, Graphics::ANCHOR_CENTER, kBlack);

    if (lv <= 3) {
        const bool tuesday = state::AppData::WeeklyBonusNow(0);
        const FeeLine& f = FeeText(contest::EntryFee(id, lv, tuesday), tuesday);
        // Measured on the untagged text so that the colour tags cannot affect the width. With tw
        // 80 the highlight runs from x 76 to 164, centred on 120 like the text, and the finger
        // stands at 169.
        const int32_t tw = g->StringWidth(f.plain);
        windows::SubForm::FillRect(g, 116 - tw / 2, 213, tw + 8, 15,
                                   state::tables::COLOR_SELECT_FILL);
        parts::MarkedText(g, f.text, 120, 215, Graphics::ANCHOR_CENTER, kBlack);
        state::drawing::DrawSetRunning(*g, com, float(129 + tw / 2), 220, SEB_FINGER);
        if (tuesday)
            screen::GameForm::DrawYoubiInfo2(g, 57, 200 + (w.frame_ / 10) % 2, 2);
    } else {
        parts::Text(g, LT(u"制覇済のコンクール"), 120, 215, Graphics::ANCHOR_CENTER, kBlack);
    }
    parts::CommandArea(g, 80, 206, 80, 30);
    if (page.count > 1)
        parts::PageArrows(g, w.frame_, 35);
    // Comes after the new badge has been drawn, and is reached only when a contest is on the page.
    windows::SubForm::SetDeleteNewBufConcour(id);
}

// ---- kind 33

bool UpdateChoice(windows::SubForm& w) {
    if (W().GetFlag(state::Flag::CONCOUR_REGIST)) {
        w.Pop();
        return true;
    }
    w.frame_ = windows::update::Next(w.frame_);
    // This is the index of the last page, not the number of pages, which is why the wrap tests
    // compare with pageMax itself.
    int32_t& pageMax = windows::SubForm::Shared().travel.pageMaxNow_;
    int32_t& zure = windows::SubForm::Shared().recipe.recipeZureAmount;
    // Uses up the shared scroll amount one row at a time, carrying over into the next page. From
    // page 0, row 5, an amount of 2 ends on page 1, row 1. Since zure is a reference, the loops
    // leave the shared value at 0 and the same scroll is not applied twice.
    for (; zure > 0; --zure) {
        if (++w.select_ > ROWS - 1) {
            w.select_ = 0;
            w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
        }
    }
    for (; zure < 0; ++zure) {
        if (--w.select_ < 0) {
            w.select_ = ROWS - 1;
            w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
        }
    }
    if (windows::update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
    else if (windows::update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
    // Unlike the scroll amount above, the up and down keys wrap within the page and leave page_
    // alone.
    if (windows::update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = w.select_ <= 0 ? ROWS - 1 : w.select_ - 1;
    else if (windows::update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = w.select_ >= ROWS - 1 ? 0 : w.select_ + 1;
    if (windows::update::Pulse(w, CanvasInput::KEY_SELECT)) {
        const int32_t at = w.page_ * ROWS + w.select_;
        // The last page may be partly empty. With 14 recipes, page 2 holds indexes 12 and 13, so
        // selecting row 2 gives 14 and is ignored.
        if (at < making::GetHaveRecipeAmount()) {
            // Booked from the row chosen, not from whatever a redraw under the
            // information window last showed.
            making::GetSelectRecipe(at).CopySweets(*sweets::WorldSweets::Get().concour_sweets);
            windows::SubForm::Shared().manage.selected_ = at;
            windows::SubForm::Shared().recipe.nowAllRecipeSelectId = at;
            w.Push(
                windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_SUCRET_INFO_CONCOUR));
        }
        return true;
    }
    if (windows::update::Back(w)) {
        // Drops the booked sweet on the way out, so backing out after viewing a recipe does not
        // leave it chosen.
        windows::SubForm::InitConcourSweets();
        w.Pop();
    }
    return true;
}

void DrawChoice(windows::SubForm& w, Graphics* graphics) {
    windows::recipe::DrawAllSucretWindow(w, state::Paint(graphics));
}

}  // namespace contestlist

using namespace contestlist;

}  // namespace game::contest

namespace game::windows {
using core::String;
using game::contest::Concours;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = game::windows::manage::parts;
using namespace game::contest::contestlist;

core::Ref<SubForm> SubForm::MakeContestForm() {
    auto w = owned::MakeContestWindow(TYPE_CONCOURS);
    w->select_ = 0;
    C().contestTalkFlag_ = true;
    return w;
}

core::Ref<SubForm> SubForm::MakeSelectConcoursSucretForm() {
    auto w = MakeOwnedWindow(TYPE_SELECT_CONCOURS_SUCRET);
    w->select_ = 0;
    w->page_ = 0;
    // Rounds to the index of the last page: 6 recipes give 0, 7 give 1 and 14 give 2. The max
    // keeps an empty recipe box at page 0. It is computed only here, on opening, and UpdateChoice
    // relies on it.
    Shared().travel.pageMaxNow_ =
        std::max(making::GetHaveRecipeAmount() - 1, 0) / contest::contestlist::ROWS;
    return w;
}

// Returns an empty string for ids outside 1 to 23, which also keeps the table lookup within
// bounds.
String SubForm::GetConcourInfo(int32_t id) {
    if (id < 1 || id > 23)
        return String(u"");
    return boot::MyFormBase::LT(Lit(contest::contestlist::kInfo[size_t(id)]));
}

// Resets only the recipe id; the other fields of the sweet keep their values.
void SubForm::InitConcourSweets() {
    sweets::WorldSweets::Get().concour_sweets->recipeId_ = -1;
}

}  // namespace game::windows

namespace game::contest {

// Packs the ids with a level from 1 to 4 at the front of the array, in ascending order, and
// returns how many there are. The rest stays 0, and since id 0 is tested too, callers must go by
// the count and not look for a zero.
int32_t OfferedContests(std::array<int32_t, 24>& ids) {
    ids.fill(0);
    int32_t n = 0;
    const auto& all = state::WorldState::Get().availConcours_;
    for (int32_t id = 0; id < 24; ++id)
        if (all[size_t(id)] >= 1 && all[size_t(id)] <= 4)
            ids[size_t(n++)] = id;
    return n;
}

int32_t EntryFee(int32_t id, int32_t lv, bool tuesday) {
    const int32_t fee = contest::Concours::GetExpense(id, lv);
    // Integer division drops the odd unit, so a fee of 25 becomes 12.
    return tuesday ? fee / 2 : fee;
}

// Gives the three marks in the order appearance, taste, flavor. Ids 17 to 23 have one fixed value
// per level for all three; the others are graded from the contest's required values.
std::array<int32_t, 3> DifficultyMarks(int32_t id, int32_t lv) {
    // Levels outside 1 to 3 take the nearest column, so level 4 uses the level 3 value.
    const int32_t l = std::clamp(lv, 1, 3) - 1;
    auto fixed = [&](int32_t a, int32_t b, int32_t c) {
        const int32_t m = l == 0 ? a : l == 1 ? b : c;
        return std::array<int32_t, 3>{m, m, m};
    };
    switch (id) {
        case 17:
            return fixed(7, 7, 8);
        case 18:
        case 19:
            return fixed(9, 9, 10);
        case 20:
        case 21:
            return fixed(11, 12, 13);
        case 22:
            return fixed(14, 15, 16);
        case 23:
            return fixed(15, 15, 16);
        default:
            break;
    }
    if (id == 16 && lv == 3)
        return {6, 6, 6};
    const contest::Concours c(id, lv);
    using contestlist::Mark;
    // Contests 4, 3 and 2 each raise one mark by a step, and the cap keeps the result at 5. For id
    // 4, a required appearance of 200 grades as 3 and becomes 4, while 800 grades as 5, rises to 6
    // and is cut back to 5.
    std::array<int32_t, 3> m{Mark(c.needAppearance_), Mark(c.needTaste_), Mark(c.needFlavor_)};
    if (id == 4)
        ++m[0];
    if (id == 3)
        ++m[1];
    if (id == 2)
        ++m[2];
    for (auto& v : m)
        v = std::min(v, 5);
    return m;
}

// The level is the one to be fought next, so there is one trophy fewer than the level: none at 1,
// two at 3, three at 4. Unused places hold -1.
std::array<int32_t, 3> TrophyFrames(int32_t lv) {
    if (lv < 2)
        return {-1, -1, -1};
    if (lv == 2)
        return {0, -1, -1};
    if (lv == 3)
        return {1, 0, -1};
    return {2, 1, 0};
}

// Must run before either window kind is used through the registry. No setup is registered here for
// the sweet choice, whose starting row and page come from MakeSelectConcoursSucretForm.
void RegisterListKinds() {
    using W = windows::WindowKinds;
    auto& r = windows::KindRegistry::Get();
    r.Setup(W::OWNER_CONTEST, &contestlist::SetupContestList, {W::TYPE_CONCOURS});
    r.Update(2, &contestlist::UpdateContestList, {W::TYPE_CONCOURS});
    r.Draw(4, &contestlist::DrawContestList, {W::TYPE_CONCOURS});
    r.Update(6, &contestlist::UpdateChoice, {W::TYPE_SELECT_CONCOURS_SUCRET});
    r.Draw(2, &contestlist::DrawChoice, {W::TYPE_SELECT_CONCOURS_SUCRET});
}

}  // namespace game::contest
