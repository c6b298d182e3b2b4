// The recipe lab's windows: the course list that stakes a recipe and starts
// the board game, and the three event scenes around a run.

#include <algorithm>

#include "framework/core/StringUtil.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/making/MakingForm.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/BurstPool.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/LabDraw.h"

namespace game::windows::recipe {

using state::Paint;
using state::WorldState;
using sweets::Sweets;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using windows::WindowKinds;
using W = WindowKinds;

namespace {

// Whether the open dialog of the course list is the heal offer.
bool healDialog = false;

// Runs the choice of a course and the event scenes around a run. Making the course list fills the
// shared recipe state with the costs of three steps; UpdateCourse checks the chosen one, asks, and
// hands a yes to StartCourse, which pays, sets up the board game and copies the recipe on show
// into the lab slot. Both yes/no questions use the window's one dialog_, so healDialog tells which
// of them was answered. The event scenes count frames, set off bursts at times that match the
// drawing, and close on a key. Recipe holders are filled on first use, so a missing recipe becomes
// a blank one.
Sweets& Held(Ref<Sweets>& slot) {
    if (!slot)
        slot = core::New<Sweets>();
    return *slot;
}

auto& RecipeState() {
    return SubForm::Shared().recipe;
}

// Shared by the course list, which passes -1 for no choice yet, and the event scenes. The text is
// split at tabs and the first part is laid out; an empty text leaves no parts and gives an empty
// layout.
Ref<SubForm> Window(int32_t kind, const String& text, int32_t select) {
    auto w = core::New<SubForm>(kind);
    w->select_ = select;
    w->Recipe();
    static const String tab(u"\t");
    if (!String::IsNullOrEmpty(text))
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textIdx_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    return w;
}

// Does not wait for the answer: the dialog is kept in dialog_, and a later UpdateCourse reads its
// result.
void Ask(SubForm& w, const String& question) {
    w.dialog_ = SubForm::MakeDialog(question, Lt(SubForm::BUTTONSTR_HAI_IIE));
    w.Push(w.dialog_);
}

// Compares with the limit, so a greyed course could not be paid even after a full heal. The step
// indexes the array unchecked and must be 0 to 2.
bool Greyed(int32_t step) {
    return RecipeState().needMakePoint[size_t(step)] > game::trip::Trip::GetMakePointLimit();
}

void OfferHeal(SubForm& w) {
    String text = Lt(u"<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します");
    if (!boot::MyFormBase::Jp())
        text = state::AppData::ReplaceRate(text, 1);
    Ask(w, text);
    // Makes UpdateCourse read the next answer as one about the ticket and not about the course.
    healDialog = true;
}

// The confirmed course: paid, the board game started, the recipe staked.
void StartCourse(SubForm& w, int32_t step) {
    auto& r = RecipeState();
    WorldState& world = WorldState::Get();
    const size_t i = size_t(step);
    // The points are taken without a check here; UpdateCourse compares them with the need just
    // before the call.
    game::trip::Trip::SubMakePoint(r.needMakePoint[i]);
    world.tiyokoPointNorma_ = r.needPoint[i];
    SubForm::Shared().manage.tempPop_ = 1;
    world.sugorokuNeedMakePoint_ = r.needMakePoint[i];
    // This becomes the budget of the strengthening window, which reads it in MakeKyoukaRecipeForm.
    world.sugorokuRewardPoint_ = windows::pointReward_[i];
    w.Push(
        MakeLaboEventChallengeForm(Lt(u"レシピロボが稼働しました<br>一カ月間の稼働が可能です!!")));
    // The run's clock, its opening talk and the running flag depend on this setting; the payment,
    // the quota and the staking happen either way.
    if (world.sugorokuStartRealtime_) {
        world.sugorokuTimeEla_ = 0;
        w.Push(SubForm::MakeTalkForm(
            Lt(u"ではレアメタルの採集に出発します!!\t採掘は画面下部で進みます。<br>お客さんがレジ"
               u"で買う分量だけマス目が進んで行きます!!\t気が向いたら営業コマンドの<br><co=0066cc>"
               u"呼込</co>、<co=0066cc>補充</co>を使って応援して下さいね!!")));
        world.sugorokuNow_ = true;
        if (state::AppData::WeeklyBonusNow(2)) {
            world.nowSugorokuLoop_ = 2;
            screen::Timers().sugorokuLoopExtendEffect = 46;
        }
    }
    Sweets& lab = LabSlot();
    // Reset before the copy, so the slot does not start from an earlier recipe's state.
    lab.ResetToNew();
    Held(r.infoSweets_).CopySweets(lab);
    w.Pop();
}

bool UpdateCourse(SubForm& w) {
    auto& r = RecipeState();
    w.frame_ = update::Next(w.frame_);
    state::AppData& app = update::App(w);
    // An answer is handled before any key and ends the update, so the press that closed the dialog
    // cannot also choose a row.
    if (w.dialog_) {
        const bool yes = w.dialog_->result_ == 0;
        w.dialog_ = nullptr;
        if (healDialog) {
            // Cleared before the answer is looked at, so a no does not leave the flag set for the
            // next question.
            healDialog = false;
            const int32_t rate = state::AppData::TicketRate(1);
            // With a yes but too few medals nothing is taken and the list simply stays open. A
            // heal does not start the course either; the player has to choose it again.
            if (yes && app.GetPlatinumMedal() >= rate) {
                app.SubPlatinumMedal(rate, 0);
                w.Push(SubForm::MakeSpecialMiniMakeHealForm(
                    Lt(u"創作ﾎﾟｲﾝﾄ回復"), Lt(u"創作ﾎﾟｲﾝﾄが<co=254,233,1>全回復</co>しました")));
            }
            return true;
        }
        if (yes && w.select_ >= 0 && w.select_ <= 2) {
            // Checked again after the yes, since this is the last test before StartCourse
            // subtracts the points.
            if (game::trip::Trip::GetMakePointNow() < r.needMakePoint[size_t(w.select_)])
                OfferHeal(w);
            else
                StartCourse(w, w.select_);
        }
        return true;
    }
    // The range test has to stand before Greyed, which uses select_ as an index; -1 and the 4 of
    // the outer touch strips stop here.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && w.select_ >= 0 && w.select_ <= 2 &&
        !Greyed(w.select_)) {
        const int32_t need = r.needMakePoint[size_t(w.select_)];
        if (game::trip::Trip::GetMakePointNow() >= need) {
            w.Push(SubForm::MakeTalkForm(
                130,
                Lt(u"ご利用ありがとうございます。<br>レアメタルを一定数集めればロボの発動に成功し"
                   u"ます。\t一カ月ごとにスタミナを補給する必要があり、足りなくなると預けた<co="
                   u"ff0000>レシピが消滅</co>して無くなりますのでご注意下さい。\t準備はよろしい"
                   u"ですか。")));
            Ask(w, boot::MyFormBase::LT(
                       String(u"創作Pが<co=0000ff><0>ﾎﾟｲﾝﾄ</co>必要です。<br>よろしいですか？"),
                       int64_t(need)));
        } else {
            OfferHeal(w);
        }
        return true;
    }
    // Reached only when no course was accepted in this frame, as the branch above returns.
    if (update::Back(w))
        w.Pop();
    return true;
}

// ---- the event scenes

bool SetupEvent(SubForm&) {
    // Clears the burst pool before a scene uses it. The challenge scene is not registered for
    // this, as it neither sets off nor draws bursts.
    manage::InitEffExplodeAll();
    return true;
}

bool UpdateEvent(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (w.textLay_)
        w.textLay_->Frame();
    update::Animate(10);
    if (w.type_ == W::TYPE_LABO_EVENT_NG) {
        // An exact match, so the three puffs start once, on the frame where StageNg changes the
        // robot's picture.
        if (w.frame_ == 56) {
            manage::SetEffExplode(manage::kBurstPuff);
            manage::SetEffExplode(manage::kBurstPuff, 136, 96);
            manage::SetEffExplode(manage::kBurstPuff, 56, 96);
        }
        manage::UpdateEffExplodeAll();
    } else if (w.type_ == W::TYPE_LABO_EVENT_OK) {
        // Sparks begin at frame 68, when the panel starts to lift, and come by chance in about one
        // frame of four.
        if (w.frame_ >= 68 && state::AppData::Random(4) == 1)
            manage::SetEffExplode(manage::kBurstSpark);
        manage::UpdateEffExplodeAll();
    }
    // Presses before kEventEndFrame have no effect and are not remembered.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && w.frame_ >= kEventEndFrame)
        w.Pop();
    return true;
}

void DrawCourseStep(SubForm& w, Graphics* g) {
    DrawCourse(w, g);
}
void DrawEventStep(SubForm& w, Graphics* g) {
    DrawEvent(w, g);
}

}  // namespace

// The slot the game record keeps is the one the lab plays.
Sweets& LabSlot() {
    return save::HeldWorld::Get().tempKyoukaSweets;
}

CourseOffer OfferOf(int32_t rank, int32_t kyoukaAmount) {
    // The table ends at course 10; a higher rank (a grade above the table)
    // gets the last course rather than another course's needs grown twice.
    const int32_t course = std::clamp(rank, 0, 10);
    // The table runs from course 10 down to 0 with three entries a course: course 10 starts at 0,
    // course 7 at 9 and course 0 at 30.
    const size_t base = size_t(3 * (10 - course));
    CourseOffer o;
    for (size_t k = 0; k < 3; ++k) {
        o.makePoint[k] = windows::KYOUKA_NEED_MAKE_POINT[base + k];
        // Rare metal grows by half of its base for each strengthening already done: a base of 40
        // after 3 of them is 40 * 2.5 = 100. Creation points do not grow.
        const double grown =
            double(windows::KYOUKA_NEED_RAREMETAL[base + k]) * (1 + 0.5 * double(kyoukaAmount));
        // Capped while still a double, so a huge product cannot overflow the conversion to
        // int32_t.
        o.rareMetal[k] = int32_t(std::min(grown, 9999.0));
    }
    return o;
}

void SetNMP(int32_t a, int32_t b, int32_t c) {
    RecipeState().needMakePoint = {a, b, c};
}
void SetNP(int32_t a, int32_t b, int32_t c) {
    RecipeState().needPoint = {a, b, c};
}

// Writes the costs into the shared recipe state, so making a new list replaces those of an earlier
// one.
Ref<SubForm> MakeSelectKyoukaRecipeForm(const String& text, int32_t recipeRank,
                                        int32_t kyoukaAmount) {
    auto w = Window(W::TYPE_SELECT_KYOUKA_COURSE, text, -1);
    auto& r = RecipeState();
    r.kyoukaCourseRank_ = std::clamp(recipeRank, 0, 10);
    r.kyoukaAmountNowRecipe_ = kyoukaAmount;
    const CourseOffer o = OfferOf(recipeRank, kyoukaAmount);
    SetNMP(o.makePoint[0], o.makePoint[1], o.makePoint[2]);
    SetNP(o.rareMetal[0], o.rareMetal[1], o.rareMetal[2]);
    // The flag belongs to the file and not to a window, so one left over from an earlier list
    // would misread this list's first answer.
    healDialog = false;
    return w;
}

Ref<SubForm> MakeSelectKyoukaRecipeFormFor(const Sweets& s) {
    // The rank comes from the popularity of six customer groups added up. The grade may lie above
    // 10, which OfferOf and the stored rank both clamp.
    const int32_t pop = s.popChild_man_ + s.popChild_woman_ + s.popYoung_man_ + s.popYoung_woman_ +
                        s.popElder_man_ + s.popElder_woman_;
    return MakeSelectKyoukaRecipeForm(String(), making::MakingForm::CheckSamplingPopGrade(pop),
                                      s.GetKyoukaAmount());
}

Ref<SubForm> MakeLaboEventNGForm(const String& text) {
    return Window(W::TYPE_LABO_EVENT_NG, text, 0);
}
Ref<SubForm> MakeLaboEventOKForm(const String& text) {
    // Drawn here and not while painting, or the pose would change from frame to frame.
    RecipeState().hakaseAction_ = state::AppData::Random(4);
    return Window(W::TYPE_LABO_EVENT_OK, text, 0);
}
Ref<SubForm> MakeLaboEventChallengeForm(const String& text) {
    return Window(W::TYPE_LABO_EVENT_CHALLENGE, text, 0);
}

// Names the same five kinds as MakeLabByKind; a new kind has to be added to both, and registered
// below.
bool IsLabKind(int32_t kind) {
    switch (kind) {
        case W::TYPE_KYOUKA_RECIPE:
        case W::TYPE_SELECT_KYOUKA_COURSE:
        case W::TYPE_LABO_EVENT_NG:
        case W::TYPE_LABO_EVENT_OK:
        case W::TYPE_LABO_EVENT_CHALLENGE:
            return true;
        default:
            return false;
    }
}

// Makes a window from its kind alone, with empty text. It is no plain lookup: the makers also
// reset shared state, such as the gauges, the costs or the pose.
Ref<SubForm> MakeLabByKind(int32_t kind) {
    const String none;
    switch (kind) {
        case W::TYPE_KYOUKA_RECIPE:
            return MakeKyoukaRecipeForm(none);
        case W::TYPE_SELECT_KYOUKA_COURSE:
            // With no recipe on show, Held creates a blank one, and the list is built from its
            // values.
            return MakeSelectKyoukaRecipeFormFor(Held(RecipeState().infoSweets_));
        case W::TYPE_LABO_EVENT_NG:
            return MakeLaboEventNGForm(none);
        case W::TYPE_LABO_EVENT_OK:
            return MakeLaboEventOKForm(none);
        case W::TYPE_LABO_EVENT_CHALLENGE:
            return MakeLaboEventChallengeForm(none);
        default:
            return nullptr;
    }
}

// Ties the kinds to their functions. The strengthening kind is registered through its own function
// because its update and draw are local to the file that defines them.
void RegisterLabKinds(windows::KindRegistry& r) {
    r.Setup(W::OWNER_RECIPE, &SetupEvent, {W::TYPE_LABO_EVENT_NG, W::TYPE_LABO_EVENT_OK});
    r.Update(7, &UpdateCourse, {W::TYPE_SELECT_KYOUKA_COURSE});
    r.Update(1, &UpdateEvent,
             {W::TYPE_LABO_EVENT_NG, W::TYPE_LABO_EVENT_OK, W::TYPE_LABO_EVENT_CHALLENGE});
    r.Draw(6, &DrawCourseStep, {W::TYPE_SELECT_KYOUKA_COURSE});
    r.Draw(3, &DrawEventStep,
           {W::TYPE_LABO_EVENT_NG, W::TYPE_LABO_EVENT_OK, W::TYPE_LABO_EVENT_CHALLENGE});
    RegisterStrengthenKind(r);
}

}  // namespace game::windows::recipe
