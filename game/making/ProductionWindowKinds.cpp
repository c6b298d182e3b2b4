/*
 * Runs three production windows: the notice of a new material, the picker that reserves another
 * area, and the experience window after a creation. The Make functions build a window and fill the
 * shared manage state; the Update functions then work on that state each frame, and
 * RegisterProductionKinds ties the steps to their window kinds. Pending experience flows from the
 * manage state into the counters of WorldState, a full set of counters triggers the level-up, and
 * fireworks and a possible skill window follow. The pending amounts must stand before
 * MakeProductionGetExpWindow runs, since it derives the portions per frame from them.
 */
#include "game/making/ProductionWindowKinds.h"

#include <algorithm>

#include "framework/app/FormManagerBase.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindows.h"
#include "game/making/ProductionWindowsDraw.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

using core::String;
using state::AppData;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using windows::SubForm;
using windows::WindowKinds;
namespace update = windows::update;

namespace {

constexpr int32_t kJingleYorokobi = 9;
const int32_t kMessageColor = state::tables::ColorOfRGB(37, 35, 54);
constexpr int32_t kSePour = 14;
constexpr int32_t kSeLevelUp = 27;
// The experience window pours from this frame on; the sound is tied to this exact value.
constexpr int32_t kPourFrame = 70;
// Lies past kPourFrame, so an area at the top level skips the display of the gains and the pouring
// sound.
constexpr int32_t kLevelNineStart = 75;
constexpr int32_t kEndFrame = 114;
// Counted down once in the same update that sets it, so the drawing first sees 16, the first value
// FireworksFrame accepts.
constexpr int32_t kFireworks = 17;
// Also loses one in the update that sets it: 4 becomes 3 at once, and the skill window opens three
// updates later.
constexpr int32_t kSkillWait = 4;

// The numbered marks in these texts are replaced after Lt has been given the constant text, so Lt
// is never asked for a text with a name already in it.
constexpr char16_t kGotMaterial[] = u"<0>を使えるようになりました!!";
constexpr char16_t kReserved[] = u"了解しました！手続きをしておきますので来月までお待ちください。";
constexpr char16_t kUpkeepHint[] = u"むむ、ちょっと維持費が高い産地ですね。元に戻すのも手ですよ。";
constexpr char16_t kContract[] = u"来月から<0>と<br>契約しますか？";
// The answers are parted by a tab; UpdateDevelop takes result 0, the first one, as consent.
constexpr char16_t kYesNo[] = u"はい\tいいえ";
constexpr char16_t kSkillHeader[] = u"産地スキル習得";
constexpr char16_t kSkillText[] = u"<0>が<br>産地ｽｷﾙ「<1>」を習得<br><2>";

// One state shared between windows, not one per window: whatever an earlier window left here stays
// until a maker resets it.
windows::shared::Manage& M() {
    return SubForm::Shared().manage;
}

String Lt(const String& s) {
    return boot::MyFormBase::LT(s);
}

// Amount per frame: a fortieth, at least 1 of anything pending.
int32_t PerFrame(int32_t pending) {
    // 400 pending gives 10 a frame and 85 gives 2; 30 would round to 0 and never drain, so it
    // gives 1. The remainder is handled by the update, which cuts the last portion to what is
    // left.
    const int32_t per = pending / 40;
    return per == 0 && pending != 0 ? 1 : per;
}

}  // namespace

// The material, the clerks and the owed jingle all go through shared state, so opening a second
// such window replaces the material and clerks of the first.
core::Ref<SubForm> MakeGetNewMaterialForm(const sweets::Material& mate) {
    auto w = windows::owned::MakeManageWindow(WindowKinds::TYPE_GET_NEW_MATERIAL);
    const String name =
        String(u"<co=0000FF>") + Lt(sweets::Material::GetName(mate.id_)) + String(u"</co>");
    const String text = Lt(String(kGotMaterial)).Replace(String(u"<0>"), name);
    w->textAry_ = core::JArray<String>{text};
    // Centred in its box; colour and anchor before the text is laid out.
    w->textLay_ = SubForm::CreateTextLayout(182, 44, 3000, kMessageColor, 4, String());
    w->textLay_->SetAnchor(tovel::vanta::ui::Graphics::ANCHOR_CENTER |
                           tovel::vanta::ui::Graphics::ANCHOR_MIDDLE);
    w->textLay_->SetText(text);
    MakeClapClerks();
    auto& m = M();
    // The holder is made once and refilled afterwards; DrawGetNewMaterialWindow reads the material
    // from it, not from the window.
    if (!m.tempGetNewMaterial)
        m.tempGetNewMaterial = core::New<sweets::Material>();
    mate.CopyMaterial(*m.tempGetNewMaterial);
    // Adds one owed jingle, which UpdateGetNewMaterial pays off when nowPlaySoundYet is set.
    SubForm::Shared().core.playSoundRest_ += 1;
    return w;
}

core::Ref<SubForm> MakeDevelopWindow() {
    return windows::owned::MakeManageWindow(WindowKinds::TYPE_DEVELOP);
}

// Fixes the portions per frame and records level and quality before anything is poured, so that
// the gain can be shown later.
core::Ref<SubForm> MakeProductionGetExpWindow() {
    auto w = windows::owned::MakeManageWindow(WindowKinds::TYPE_PRODUCTION_GET_EXP);
    auto& m = M();
    m.productUpExpRest_App_PerFrame = PerFrame(m.productUpExpRest_App);
    m.productUpExpRest_Tas_PerFrame = PerFrame(m.productUpExpRest_Tas);
    m.productUpExpRest_Fla_PerFrame = PerFrame(m.productUpExpRest_Fla);
    m.productionLvUpSpecialHanabi_ = 0;
    // A flag left true by an earlier creation would block the level-up in this window.
    m.productionLvUpDone_ = false;
    m.nowProExpId_ = GetNowProduction();
    const auto& lv = WorldState::Get().productionLv_;
    // Kept as the displayed level, one above the stored one; 0 stands for an area outside the
    // table.
    m.beforeProductionLv_ =
        m.nowProExpId_ >= 0 && m.nowProExpId_ < PRODUCTION_ALL ? lv[size_t(m.nowProExpId_)] + 1 : 0;
    m.beforeQuality_ = m.nowQuality_ = GetProductionQuality(m.nowProExpId_);
    return w;
}

namespace kinds {

bool UpdateGetNewMaterial(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& core = SubForm::Shared().core;
    // Clearing the flag together with the count lets one set flag start one jingle, however many
    // are owed.
    if (core.nowPlaySoundYet && core.playSoundRest_ > 0) {
        core.playSoundRest_ -= 1;
        core.nowPlaySoundYet = false;
        core.jingle_ = kJingleYorokobi;
    }
    UpdateClapClerks();
    if (!update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    // An early press only skips ahead: at frame 10 it jumps to 35, and the next press closes the
    // window.
    if (w.frame_ > 34)
        w.Pop();
    else
        w.frame_ = 35;  // the text and the button show at once
    return true;
}

bool SetupDevelop(SubForm& w) {
    // The available areas open in id order, so the current one is its index.
    w.select_ = w.Manage().proSelect_ = std::max(0, GetNowProduction());
    return true;
}

// Handles a finished dialog first, then moves the selection, then may open a new dialog. The
// choice lives in the shared proSelect_, which the drawing reads too.
bool UpdateDevelop(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    const auto list = GetAvailProductAmountList();
    const int32_t count = GetAvailProductAmount();
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        // Dropped before the answer is used, so one answer counts once; after a refusal the picker
        // simply goes on.
        w.dialog_ = nullptr;
        if (answer == 0 && w.Manage().proSelect_ >= 0 && w.Manage().proSelect_ < count) {
            // Only reserves the area; ChangeProduction applies it later, which is why the reply
            // speaks of next month.
            AppData::GetInstance()->SetReserveProduction(list[size_t(w.Manage().proSelect_)]);
            w.Pop();
            OpenProductionWindow(SubForm::MakeTalkForm(String(kReserved)), WindowKinds::TYPE_TALK,
                                 String(kReserved));
            return true;
        }
    }
    if (count > 0) {
        // The selection wraps around: with three areas, left from 0 gives 2 and right from 2 gives
        // 0.
        if (update::Repeat(w, CanvasInput::KEY_LEFT) && --w.Manage().proSelect_ < 0)
            w.Manage().proSelect_ = count - 1;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT) && ++w.Manage().proSelect_ >= count)
            w.Manage().proSelect_ = 0;
        // Guards the list access below against an index left over in the shared state: 5 with
        // three areas becomes 2.
        w.Manage().proSelect_ = std::clamp(w.Manage().proSelect_, 0, count - 1);
        const int32_t area = list[size_t(w.Manage().proSelect_)];
        if (update::Pulse(w, CanvasInput::KEY_SELECT) && area != GetNowProduction()) {
            WorldState& world = WorldState::Get();
            // The flag is set as soon as the hint is pushed, so it appears once, even if the
            // contract is then refused.
            if (area == 3 && !world.GetFlag(state::Flag::FLAG_FIRST_CONTRACT_PRODUCT_4)) {
                w.Push(SubForm::MakeTalkForm(String(kUpkeepHint)));
                world.SetFlag(state::Flag::FLAG_FIRST_CONTRACT_PRODUCT_4);
            }
            const String name =
                String(u"<co=0000FF>") + Lt(GetProductionName(area)) + String(u"</co>");
            w.dialog_ = SubForm::MakeDialog(Lt(String(kContract)).Replace(String(u"<0>"), name),
                                            String(kYesNo));
            w.Push(w.dialog_);
            return true;
        }
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

bool SetupProductionGetExp(SubForm& w) {
    const int32_t area = GetNowProduction();
    w.select_ = area;
    w.Manage().proSelect_ = 0;
    if (area >= 0 && area < PRODUCTION_ALL && WorldState::Get().productionLv_[size_t(area)] >= 9)
        w.frame_ = kLevelNineStart;
    return true;
}

// Pours the three measures, then runs the level-up, the fireworks, the skill notice and the exit
// as stages, each waiting on a countdown or flag of the one before.
bool UpdateProductionGetExp(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (w.frame_ < kPourFrame)
        return true;
    AppData& app = update::App(w);
    if (w.frame_ == kPourFrame)
        app.PlaySe(kSePour);
    auto& m = M();
    WorldState& world = WorldState::Get();
    const int32_t a = m.nowProExpId_;
    if (a < 0 || a >= PRODUCTION_ALL)
        return true;
    const size_t i = size_t(a);
    const int32_t need = GetProductionNeedExp(a);
    // References to the pending amounts and saved counters, so that one loop writes straight
    // through to all three measures.
    struct Measure {
        int32_t& pending;
        int32_t& per;
        int32_t& counter;
        void (state::AppData::*total)(int32_t);
        int64_t gap;
    };
    Measure ms[3] = {
        {m.productUpExpRest_App, m.productUpExpRest_App_PerFrame, world.productionNeedExpVolume_[i],
         &AppData::AddExpVolume, 0},
        {m.productUpExpRest_Tas, m.productUpExpRest_Tas_PerFrame, world.productionNeedExpTaste_[i],
         &AppData::AddExpTaste, 0},
        {m.productUpExpRest_Fla, m.productUpExpRest_Fla_PerFrame, world.productionNeedExpFlavor_[i],
         &AppData::AddExpFlavor, 0},
    };
    bool allFull = true;
    for (Measure& x : ms) {
        x.gap = int64_t(need) - x.counter;
        // The gap is taken before this frame's portion. With need 100, counter 95, portion 10 and
        // pending 30, the portion shrinks to 5 and the counter reaches 100; the next update sees
        // gap 0 and drops the remaining 25.
        allFull = allFull && x.gap <= 0;
        // Never below nothing: a counter past the need is not poured back.
        x.per = int32_t(std::max<int64_t>(0, std::min<int64_t>({x.per, x.pending, x.gap})));
        // No further level exists, so nothing is added and the window counts as poured at once.
        if (need == kNoMoreLevel)
            x.per = x.pending = 0;
        x.pending -= x.per;
        (app.*x.total)(x.per);
        x.counter += x.per;
        // What the level no longer needs is lost.
        if (x.gap <= 0)
            x.pending = x.per = 0;
    }
    // All three measures must be full. The flag holds the window to one level-up, and since the
    // loop has just emptied every pending amount, no surplus reaches the next level.
    if (allFull && need != kNoMoreLevel && !m.productionLvUpDone_) {
        if (CheckProductionLevelUp(a)) {
            SetProductionAvail(a + 1);
            world.newProductionMessage_ = a + 1;
        }
        m.productionLvUpDone_ = true;
        m.productionLvUpSpecialHanabi_ = kFireworks;
        // Read again after CheckProductionLevelUp; the drawing shows the difference from
        // beforeQuality_.
        m.nowQuality_ = GetProductionQuality(a);
        app.PlaySe(kSeLevelUp);
    }
    if (m.productionLvUpSpecialHanabi_ > 0 && --m.productionLvUpSpecialHanabi_ == 0) {
        const int32_t lv = world.productionLv_[i];
        // Stored levels 1, 4 and 9 bring a skill, the same steps DrawSkills uses. From stored
        // level 3, beforeProductionLv_ is 4; reaching 4 gives 5, which differs, so the notice is
        // due.
        if ((lv == 1 || lv == 4 || lv == 9) && lv + 1 != m.beforeProductionLv_)
            m.santiSkillWait_ = kSkillWait;
    }
    if (m.santiSkillWait_ > 0 && --m.santiSkillWait_ == 0) {
        const int32_t lv = world.productionLv_[i];
        const String skill = lv == 1   ? GetProductionSkill_A_String(a)
                             : lv == 4 ? GetProductionSkill_B_String(a)
                                       : GetProductionSkill_C_String(a);
        const String effect = lv == 1   ? GetProductionSkill_A(a)
                              : lv == 4 ? GetProductionSkill_B(a)
                                        : GetProductionSkill_C(a);
        const String text =
            Lt(String(kSkillText))
                .Replace(String(u"<0>"),
                         String(u"<co=9EE56F>") + Lt(GetProductionName(a)) + String(u"</co>"))
                .Replace(String(u"<1>"), skill)
                .Replace(String(u"<2>"), String(u"<co=FFE17B>") + Lt(effect) + String(u"</co>"));
        w.Push(SubForm::MakeSpecialMiniWindowForm(String(kSkillHeader), text));
    }
    const bool poured =
        m.productUpExpRest_App < 1 && m.productUpExpRest_Tas < 1 && m.productUpExpRest_Fla < 1;
    // The drawing shows its next mark under the same conditions, so a change here belongs there
    // too.
    if (m.santiSkillWait_ == 0 && w.frame_ > kEndFrame && poured &&
        update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // The mark of an interrupted creation must be cleared before SaveGame, or the save would
        // still carry it and the notice would come up for a finished creation.
        SetMakingSuspend(false);
        app.SetBeforeSelectDish(m.nowSelectThisId_);
        state::AppData::GetInstance()->SaveGame(false);
        auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
        if (manager && app.frmGame_)
            manager->ChangeCurrentForm(app.frmGame_, false);
    }
    return true;
}

}  // namespace kinds

// Only the picker gets a factory: the new-material maker needs a material as argument, and the
// experience maker relies on amounts set beforehand.
void RegisterProductionKinds() {
    auto& r = windows::KindRegistry::Get();
    constexpr int8_t owner = WindowKinds::OWNER_MANAGE;
    r.Factory(&MakeDevelopWindow, {WindowKinds::TYPE_DEVELOP});
    r.Setup(owner, &kinds::SetupDevelop, {WindowKinds::TYPE_DEVELOP});
    r.Setup(owner, &kinds::SetupProductionGetExp, {WindowKinds::TYPE_PRODUCTION_GET_EXP});
    r.Update(5, &kinds::UpdateDevelop, {WindowKinds::TYPE_DEVELOP});
    r.Update(5, &kinds::UpdateProductionGetExp, {WindowKinds::TYPE_PRODUCTION_GET_EXP});
    r.Update(7, &kinds::UpdateGetNewMaterial, {WindowKinds::TYPE_GET_NEW_MATERIAL});
    r.Draw(2, &kinds::DrawDevelop, {WindowKinds::TYPE_DEVELOP});
    r.Draw(2, &kinds::DrawProductionGetExp, {WindowKinds::TYPE_PRODUCTION_GET_EXP});
    r.Draw(6, &kinds::DrawGetNewMaterial, {WindowKinds::TYPE_GET_NEW_MATERIAL});
}

}  // namespace game::making
