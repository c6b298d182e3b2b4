// One person's step of the simulation tick: the rescues of stuck persons,
// the counters, the register clerk's greeting and stay, the spending money,
// the script once, and new work for an idle clerk. The order of the steps is
// behaviour: a step that ends the update skips everything after it.

#include <exception>

#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "game/making/OwnedItems.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"

namespace game::persons {

using state::AppData;
using state::WorldState;

namespace {

constexpr int32_t kItemShortBow = 8;
constexpr int32_t kRegiStay = 60;
constexpr int32_t kShelfWaitLimit = 11, kPickWaitLimit = 41, kNoMoveLimit = 301;
constexpr int32_t kKitchenWalkLimit = 101;

int32_t Head(const Human& h) {
    return h.scriptLength_ >= 1 ? h.script_[0][0] : kScriptEmpty;
}

bool OwnsItem(int32_t id) {
    return making::GetKindItem(id) > 0;
}

bool ShopScreenOnTop() {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return false;
    const auto top = manager->GetTopForm();
    return top && top->GetId() == AppData::FORMID_GAME;
}

bool OnShelfSpot(float x, float y) {
    for (size_t k = 0; k < Human::SHELF_X.size(); ++k)
        if (x == float(Human::SHELF_X[k]) && y == float(Human::SHELF_Y[k]))
            return true;
    return false;
}

}  // namespace

void Human::Update() {
    WorldState& w = WorldState::Get();

    // 1.
    if (w.enableHumanUpdate_ && tovel::common::cfg::Config::DEBUG)
        return;

    // 2. A customer stuck at a shelf goes home; the count survives visits.
    if (!flagClerk_ && exist_) {
        bool rescue = false;
        if (state_ == STATE_MOVE && Head(*this) == SCR_PICK_SUCRET && haveAmount_ == 0 &&
            purchaseAmount_ == 0)
            rescue = ++waitTimeCount_ >= kPickWaitLimit;
        if (!rescue && OnShelfSpot(x_, y_) && !pickSucretFlag_)
            rescue = ++waitTimeCount_ >= kShelfWaitLimit;
        if (rescue) {
            ClearScript();
            GoHomeFromShelf(ID_SHELF_5);
            pickSucretFlag_ = false;
            waitTimeCount_ = 0;
            return;
        }
    }

    // 3. (Both are skipped here when they would do nothing: the pool is
    // updated whole every tick.)
    if (!flagClerk_)
        CheckNoMove();
    if (w.sugorokuJpPoint_ == 5 && w.sugorokuFrame_ % 9 == 0)
        DiceAllTurn();

    // 4. A kitchen clerk walking too long is sent back to cooking.
    if (flagClerk_) {
        if (role_ == ROLE_KITCHEN && Head(*this) == SCR_MOVE) {
            if (++nazo_count >= kKitchenWalkLimit) {
                ClearScript();
                AddScript(SCR_CLERK_COOKING);
            }
        } else {
            nazo_count = 0;
        }
    }

    // 5, 6.
    if (money_lv_ < 1)
        money_lv_ = 1;
    const state::MakingState& making = state::MakingState::Get();
    if (making.makingMode_ == state::MakingState::MODE_DENDOU)
        ActEffectDendou2();
    if (making.dendouSaitenFrame_ >= 0)
        ActEffectDendou();
    else if (!effectBurst_.empty())
        ActEffect();

    // 7 to 10; the counter runs modulo 2147483647.
    frame_ = frame_ == 2147483647 ? 1 : frame_ == 2147483646 ? 0 : frame_ + 1;
    if (state_ == STATE_REGI) {
        x_ = float(POS_REGI_X);
        y_ = float(POS_REGI_Y);
    }
    if (regiWalk_ > 0)
        --regiWalk_;
    if (!exist_) {
        effectBurst_.clear();
        return;
    }

    // 11.
    if (konekoneEndFrame_ >= 1) {
        KonekoneEndAct();
        return;
    }

    // 12 to 14: the register clerk's pose and bow.
    AppData& app = *AppData::GetInstance();
    const int32_t queued = app.GetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT);
    if (queued > 0 && iamRegiNow_ > 0) {
        if (state_ != STATE_REGI)
            frame_ = 0;
        state_ = STATE_REGI;
    }
    if (app.GetSaveInt(AppData::SAVEI_OZIGI_COUNT) > 0 && iamRegiNow_ > 0 && ozigiNow_ == 0) {
        SetFukidashi(FUKIDASHI_ARIGATOU, 20, 8);
        state_ = STATE_OZIGI;
        app.SetSaveInt(AppData::SAVEI_OZIGI_COUNT, app.GetSaveInt(AppData::SAVEI_OZIGI_COUNT) - 1);
        ozigiNow_ = w.TEST_ozigi_frame - (OwnsItem(kItemShortBow) ? 5 : 0);
    }
    if (ozigiNow_ > 0) {
        const int32_t n = --ozigiNow_;
        state_ =
            n != 0 && n < w.TEST_ozigi_frame - w.TEST_ozigi_end_frame ? STATE_OZIGI : STATE_MOVE;
    }

    // 15, 16: the hand-over pose and the stay at the register.
    if (drawRegiFrameFlag_ && drawRegiStayFrame_ <= 6) {
        ++drawRegiStayFrame_;
        state_ = STATE_REGI_STAY;
    }
    if (iamRegiNow_ > 0) {
        ClearScript();
        direction_ = DIRECTION_DOWN;
        if (--iamRegiNow_ == 0) {
            AddScript(SCR_MOVE, POS_HOLE_WAIT_X, POS_REGI_Y, speed_);
            AddScript(SCR_MOVE_STOCK, STOCK_X, STOCK_Y, speed_);
            goToRegiNow_ = false;
        }
        if (queued > 0)
            iamRegiNow_ = kRegiStay;
    }

    // 17 to 21.
    boostMoney_ = GetHaveMoney();
    UpdateEffect(true);
    // A command that fails keeps what it did so far; the update goes on.
    try {
        Script();
    } catch (const std::exception&) {
        FloorShared::Get().LogOnce(ScriptFault::Exception, u"a command failed");
    }
    UpdateFukidashi(true);
    UpdateDendouFukidashi(true);
    UpdateMoveLikeFrame();

    // 22. An idle clerk gets new work; a waiting row gets it once, not on
    // every update it stays at the head.
    const int32_t head = Head(*this);
    auto holds = [this](const ScriptRow& row) {
        for (int32_t i = 1; i < scriptLength_ && i < script_.capacity; ++i)
            if (script_[i] == row)
                return true;
        return false;
    };
    auto appendOnce = [&](const ScriptRow& first, const ScriptRow& second) {
        if (head == SCR_WAIT && holds(first))
            return;
        Add_script(first[0], first[1], first[2], first[3]);
        if (second[0] != kScriptEmpty)
            Add_script(second[0], second[1], second[2], second[3]);
    };
    constexpr ScriptRow none{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty};
    constexpr ScriptRow cooking{SCR_CLERK_COOKING, kScriptEmpty, kScriptEmpty, kScriptEmpty};
    if (role_ == ROLE_KITCHEN) {
        nowChargeShelfId_ = ID_SHELF_KITCHEN;
        if (head == kScriptEmpty) {
            AddScript(SCR_CLERK_COOKING);
        } else if (head == SCR_WAIT) {
            if (y_ > 130) {
                appendOnce({SCR_MOVE, POS_HOLE_WAIT_X, POS_HOLE_WAIT_Y, speed_},
                           {SCR_MOVE, POS_HOLE_WAIT_X, POS_KITCHEN_WAIT_Y, speed_});
                iamRegiNow_ = 0;
            } else {
                appendOnce(cooking, none);
            }
        }
    } else if (role_ == ROLE_CHARGE_AND_REGI && (head == kScriptEmpty || head == SCR_WAIT)) {
        appendOnce({SCR_MOVE_STOCK, STOCK_X, STOCK_Y, speed_},
                   {SCR_CLERK_PATROL, kScriptEmpty, kScriptEmpty, kScriptEmpty});
    }

    // 23 to 25.
    UpdateChangeSucretToBox();
    UpdateExpression();
    if (enterForced_ > 0)
        --enterForced_;
    CheckBandFukidashi();
}

void Human::CheckNoMove() {
    if (flagClerk_)
        return;
    // Most of the pool is away: ask for the top form only when it matters.
    if (!exist_) {
        if (noWaitCount != 0 && ShopScreenOnTop())
            noWaitCount = 0;
        return;
    }
    if (!ShopScreenOnTop())
        return;
    if (GetExistRegiClerk())
        noWaitCount = 0;
    if (x_ == float(oldX_) && y_ == float(oldY_))
        ++noWaitCount;
    else
        noWaitCount = 0;
    if (regiWaitCount_ > 0 || state_ == STATE_EAT)
        noWaitCount = 0;
    oldX_ = core::FloatToInt(x_);
    oldY_ = core::FloatToInt(y_);
    if (noWaitCount >= kNoMoveLimit) {
        noWaitCount = 0;
        ClearScript();
        try {
            GoHomeFromShelf(GO_HOME_SHELF_ID_2);
        } catch (const std::exception&) {
            FloorShared::Get().LogOnce(ScriptFault::Exception, u"the way home failed");
        }
    }
}

void Human::DiceAllTurn() {
    const WorldState& w = WorldState::Get();
    if (w.sugorokuJpPoint_ != 5 || w.sugorokuFrame_ % 9 != 0 || flagClerk_ || sugorokuNo_ == 0)
        return;
    sugorokuNo_ = sugorokuNo_ >= 6 ? 1 : sugorokuNo_ + 1;
}

void Human::SetWaitTurn() {
    const auto& roster = WorldState::Get().clerkManage_;
    const size_t first = std::min<size_t>(6, roster.size());
    size_t n = 0;
    for (size_t i = 0; i < first; ++i)
        if (roster[i] >= 0)
            ++n;
    int32_t no = 0;
    for (size_t i = 0; i < n; ++i) {
        Human* clerk = SeekClerkFromId(roster[i]);
        if (clerk && clerk->exist_ && clerk->role_ == ROLE_CHARGE_AND_REGI)
            clerk->wait_stock_no_ = no++;
    }
}

bool Human::CloseTimeDontAct2() const {
    const int32_t t = AppData::GetInstance()->GetTime();
    return t < 32400 || t > 82799;
}

}  // namespace game::persons
