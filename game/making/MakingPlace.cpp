// Placing a material within the plate's budget, when a new choice is
// accepted, the chance multiplier, the finishing clerk's skill and the
// production area's bonuses.

#include <climits>
#include <exception>

#include "framework/core/Log.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;
using state::WorldState;
using sweets::Material;
using sweets::Sweets;

namespace {

// Puts the selected list row on the sweet, charges its cost against the plate's budget, and later
// runs the finishing clerk's skill one turn per frame. SetSucret tests the row and the budget
// before it changes either, then starts the waits that CantSelectNowIs reads to hold back the next
// choice. CheckSucretWait works out each frame whether the last piece has settled.
// SelectClerkAttack counts its turns per slot and, on the last ones, starts the end countdown.
// State is shared through S(), the Sweets singleton and the material lists of WorldSweets.
constexpr int32_t kSeSkill = 14;
// Turns are counted from 0, so SelectClerkAttack runs 31 times for a slot: turns 0 to 30.
constexpr int32_t kSkillFrames = 30;
constexpr char16_t kLimit[] = u"トッピング数の限界を迎えました。";

using PieceList = sweets::WorldSweets::PieceList;

// The list of a category and its first visible row; null outside 0..3.
const PieceList* ListOf(int32_t category, int32_t*& first) {
    auto& lists = sweets::WorldSweets::Get();
    MakingState& s = MakingForm::S();
    switch (category) {
        case MakingForm::CATEGORY_DISH:
            first = &s.listDishNow_;
            return &lists.availDish_;
        case MakingForm::CATEGORY_MAIN:
            first = &s.listMainNow_;
            return &lists.availMain_;
        case MakingForm::CATEGORY_DECO:
            first = &s.listDecoNow_;
            return &lists.availDeco_;
        case MakingForm::CATEGORY_SAUCE:
            first = &s.listSauceNow_;
            return &lists.availSauce_;
        default:
            first = nullptr;
            return nullptr;
    }
}

// The listed piece of row, or null when the row lies outside the list.
Material* RowPiece(const PieceList& list, int32_t row) {
    // The size is cast to a signed type so that a negative row is compared as negative.
    if (row < 0 || row >= int32_t(list.size()))
        return nullptr;
    // The entry itself may be null, so callers test the result even for a row inside the list.
    return list[size_t(row)].get();
}

// Ids outside newList_ are ignored, which lets callers pass a material id without testing it.
void ClearNewMark(int32_t id) {
    auto& marks = WorldState::Get().newList_;
    if (id >= 0 && size_t(id) < marks.size())
        marks[size_t(id)] = false;
}

}  // namespace

// A cost that fills the budget exactly is accepted: with costMax_ 10 and costNow_ 8, a cost of 2
// passes and 3 does not.
bool MakingForm::CheckCost(int32_t cost) const {
    return S().costNow_ + cost <= S().costMax_;
}

// True when not even a piece of cost 1 would fit. OnTouchCamera uses it to stop list drags.
bool MakingForm::NoRestTopping() const {
    return S().costMax_ - S().costNow_ < 1;
}

// Places the row at select_ in the current category. It returns nothing, so a caller that must
// know whether a piece was added compares the size of haveMaterial_ before and after. A sauce is
// charged here but joins the sweet later, in _update.
void MakingForm::SetSucret() {
    MakingState& s = S();
    Sweets& sweet = Sweets::GetInstance();
    // Set ahead of the tests, so the price tag slides out even when nothing is placed.
    nehuda_off_frame = NEHUDA_FRAME;
    // A sauce still waiting to pour keeps its row and id in the nowSauce fields; a second
    // placement now would overwrite them.
    if (s.nowSauceWaitTime_ > 0)
        return;
    int32_t* first = nullptr;
    // ListOf also hands back the first visible row, which placing does not need.
    const PieceList* list = ListOf(s.selectCategory_, first);
    if (!list)
        return;
    const int32_t category = s.selectCategory_;
    // The row is tested before anything is charged or read. select_ is an
    // index of the whole list, as the drawing and touch read it.
    Material* listed = RowPiece(*list, s.select_);
    if (!listed)
        return;

    // A plate takes nothing from the budget and skips the cost, calorie and used_ steps of the
    // other categories.
    if (category == CATEGORY_DISH) {
        if (listed->used_)
            return;
        sweet.AddMaterial(listed->id_);
        ClearNewMark(listed->id_);
        SetDontShowTiyokoMessage(0);
    } else {
        // The master entry supplies id, cost and values; the listed piece stands in when there is
        // no master. The used_ mark is read from the listed piece in both cases.
        const core::Ref<Material> master = sweets::MaterialList::At(listed->id_);
        const Material& from = master ? *master : *listed;
        const int32_t id = from.id_, cost = from.cost_;
        if (listed->used_)
            return;
        // Refused before costNow_ changes, so the budget still matches the pieces on the sweet.
        if (!CheckCost(cost)) {
            Talk(String(kLimit));
            return;
        }
        s.costNow_ += cost;
        // Read before AddMaterial, so that before_calory keeps the value from before this piece.
        const int32_t caloryBefore = sweet.calory_;
        // The sauce is only queued. The row is stored because select_ may move before the wait of
        // 3 runs out and _update adds the piece.
        if (category == CATEGORY_SAUCE) {
            s.nowSauceWaitTime_ = 3;
            s.nowSauceElementAt_ = s.select_;
            s.nowSauceId_ = id;
            s.nowDrawSauceBox_ = true;
        } else {
            sweet.AddMaterial(id, from.appearance_, from.taste_);
            ClearNewMark(id);
            // Placing a base cancels the pending trend hint that _update counts down.
            if (category == CATEGORY_MAIN)
                first_trend_draw = 0;
        }
        s.calory_frame = 0;
        s.before_calory = caloryBefore;
        // Outside create mode a row can be placed once, until AllMaterialUsedInit clears its mark.
        // Create mode allows repeats.
        if (s.makingMode_ != MODE_CREATE)
            listed->used_ = true;
        // A challenge's judge answers each placed material with a balloon.
        if (s.dendouNow_) {
            persons::Human& judge = O().D_Chara_1;
            judge.AddNewLikeFrame(-1, 40, judge.GetDendouTalkId(from), false, 30);
        }
        SetDontShowTiyokoMessage(0);
        s.forceEndWait_ = FORCE_END_FRAME;
        Sweets::dendouEndFrameExtend_() = true;
    }
    // For a sauce this price does not include it yet; _update computes the price again when the
    // sauce is added.
    sweet.CulcPrice();
    s.nehudaChangeFrame_ = NEHUDA_CHANGE_END_FRAME;
    // While this is set, CantSelectNowIs is true and _update does not call PlaceByKeys.
    s.sucretSetWait_ = true;
    s.statusUpDrawTime_ = 0;
    sweet.ClearComboPopup();
    s.setAfterWait_ = SET_AFTER_WAIT_TIME;
    if (show_detail) {
        show_detail = false;
        // These are the labels L_DETAIL_ON and L_MENU of MakingUpdate.cpp.
        ShowSoftLabels(19, 8);
    }
}

// Gathers the reasons to hold back a choice: no budget left, certain judge balloons in a
// challenge, running effects, a piece still settling, or a curtain not fully open. The touch code
// asks it before it marks or confirms a row.
bool MakingForm::CantSelectNowIs() const {
    const MakingState& s = S();
    if (s.costMax_ - s.costNow_ <= 0)
        return true;
    if (s.makingMode_ == MODE_DENDOU) {
        const int32_t id = O().D_Chara_1.dendouFukidashiStringId_;
        if (id == 1 || (id >= 39 && id <= 42))
            return true;
    }
    if (!Sweets::GetInstance().CheckAllEffectEnd() ||
        (s.makingMode_ == MODE_DENDOU && s.sweetsComboCantSelect_))
        return true;
    return s.dendou_eat_wait || s.sucretSetWaitAdvance_ || s.sucretSetWait_ || !CheckNunoFullOpen();
}

// Clears the marks that SetSucret leaves outside create mode. Null entries are skipped.
void MakingForm::AllMaterialUsedInit() {
    auto& lists = sweets::WorldSweets::Get();
    for (const PieceList* list :
         {&lists.availDeco_, &lists.availMain_, &lists.availSauce_, &lists.availDish_})
        for (const auto& piece : *list)
            if (piece)
                piece->used_ = false;
}

// comboPop_ may hold entries that are no longer shown, so the flags are counted and not the size.
int32_t MakingForm::GetComboAmount() const {
    int32_t n = 0;
    for (const auto& label : Sweets::GetInstance().comboPop_)
        if (label.exist_)
            ++n;
    return n;
}

// The flag is worked out afresh on each call and so drops by itself once no combo label shows,
// setAfterWait_ is 0 and all pieces have emitted their gains.
void MakingForm::CheckSucretWait() {
    MakingState& s = S();
    bool pending = GetComboAmount() >= 1 || s.setAfterWait_ > 0;
    for (const Material& piece : Sweets::GetInstance().haveMaterial_)
        if (!piece.emitEffect_)
            pending = true;
    s.sucretSetWaitAdvance_ = pending;
}

// The multiplier is used up by reading it: the first call in chance mode returns CHANCE_MAG, the
// next one 1 until chanceMode_ is set again.
int32_t MakingForm::CulcChance() {
    MakingState& s = S();
    if (!s.chanceMode_)
        return 1;
    s.chance_ = 0;
    s.chanceMode_ = false;
    return CHANCE_MAG;
}

// Only adds to the total. CulcChance looks at chanceMode_, not at this sum.
void MakingForm::AddChance(int32_t add) {
    S().chance_ += add;
}

// Slots hold clerk ids counted from 1, with values below 1 for an empty slot. A stored 5 gives
// ClerkAt(4).
persons::Human* MakingForm::ClerkOfSlot(int32_t slot) {
    const auto& slots = WorldState::Get().clerkManage_;
    if (slot < 0 || size_t(slot) >= slots.size())
        return nullptr;
    const int32_t id = slots[size_t(slot)];
    if (id < 1)
        return nullptr;
    return persons::ClerkAt(id - 1);
}

// Makes room up front for three particles on each of the 31 turns, 93 per piece. The assertion
// breaks the build if the turn count changes without the capacity.
void MakingForm::ReadySkillParticles() {
    static_assert(kSkillParticles == 3 * size_t(kSkillFrames + 1));  // turns 0 to 30
    for (Material& piece : Sweets::GetInstance().haveMaterial_)
        piece.effect_.reserve(kSkillParticles);
}

// Runs one turn of the skill for slot id; _update calls it each frame once clerkAttackNow2_ is
// set. The clerk is looked up through selectClerk_, which _update passes as id too.
void MakingForm::SelectClerkAttack(int32_t id) {
    if (id < 0 || size_t(id) >= cleckAttackTurn.size())
        return;
    MakingState& s = S();
    int32_t& turn = cleckAttackTurn[size_t(id)];
    // Turn 30 still runs and leaves the counter at 31; from then on calls do nothing.
    if (turn > kSkillFrames)
        return;
    // Set again on each turn from 3 on, because CulcChance clears the mode whenever it is read.
    if (turn >= 3)
        s.chanceMode_ = true;
    if (turn == 0) {
        // With no clerk in the slot the sweet is finished without a skill.
        if (persons::Human* clerk = ClerkOfSlot(selectClerk_)) {
            // Copied into a separate figure, so its position and direction can be set without
            // moving the real clerk.
            attackClerk.id_ = clerk->id_;
            attackClerk.makingSpeed_ = clerk->makingSpeed_;
            attackClerk.head_ = clerk->head_;
            attackClerk.bodyUpper_ = clerk->bodyUpper_;
            attackClerk.bodyLower_ = clerk->bodyLower_;
            attackClerk.male_ = clerk->male_;
            attackClerk.exist_ = true;
            attackClerk.flagClerk_ = true;
            attackClerk.direction_ = 1;
            attackClerk.x_ = 100;
            attackClerk.y_ = 200;
            ClerkAttackMaterialAppearance(attackClerk);
        }
        if (AppData* app = AppData::GetInstance())
            app->PlaySe(kSeSkill);
    }
    turn += 1;
    for (Material& piece : Sweets::GetInstance().haveMaterial_) {
        piece.MakeEffect(core::FloatToInt(piece.x_) + 20, core::FloatToInt(piece.y_) - 29);
        piece.state_ =
            piece.appearanceMag_ > 0 || piece.tasteMag_ > 0 || piece.flavorMag_ > 0 ? 2 : 0;
    }
    // The counter has already gone up, so this runs once, in the call that began at 29. endCount_
    // starts UpdateEndCount, and endPrepare_ keeps PlaceByKeys from adding more pieces.
    if (turn == kSkillFrames) {
        O().useSkillHuman_.state_ = persons::Human::STATE_WAIT;
        s.endCount_ = END_WAIT_COUNT;
        s.endPrepare_ = true;
    }
}

void MakingForm::ClerkAttackMaterialAppearance(persons::Human& attackCleark) {
    for (Material& piece : Sweets::GetInstance().haveMaterial_)
        attackCleark.UseSkill(piece);
}

void MakingForm::UpdateSkillUseHuman() {
    persons::Human& person = O().useSkillHuman_;
    if (!person.exist_)
        return;
    // A standard exception from the figure is logged and the rest of the frame goes on; anything
    // not derived from std::exception passes through.
    try {
        person.Update();
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"MakingForm UpdateSkillUseHuman"), &e);
    }
}

void MakingForm::UpdateEvolvedSmoke() {
    if (S().drawEvolvedSmoke_ >= 1)
        S().drawEvolvedSmoke_ -= 1;
}

void MakingForm::ResetEvolvedSmoke() {
    S().ResetEvolvedSmoke();
}

}  // namespace game::making
