#pragma once
// The making screen's class-level state: the fields that the sweet being
// made, its pieces and their particles read and write in place. It sits here,
// below the sweets and the screen, for the same reason as WorldState; the
// making screen completes this struct, never a second one.

#include <cstdint>
#include <memory>

namespace game::main {

// The person the making screen shows first (D_Chara_1): what the pieces and
// particles ask of it. The shop floor's person implements it.
class MakingFigure {
  public:
    virtual ~MakingFigure() = default;
    virtual void SetDendouFukidashiWait(int32_t frames) = 0;
    virtual void SetFlash() = 0;
    virtual void AddDendouBonus(int32_t value) = 0;
};

struct MakingState {
    static constexpr int32_t MODE_CREATE = 0;
    static constexpr int32_t MODE_DENDOU = 1;  // hall-of-fame challenge
    static constexpr int32_t MODE_SURVIVAL = 2;
    static constexpr int32_t NEHUDA_CHANGE_END_FRAME = 4;

    int32_t makingMode_ = MODE_CREATE;
    bool first_init = false;
    bool invalidTouchArrow_ = false;  // the game view draws the arrows but registers none
    int32_t selectCategory_ = 0;
    int32_t select_ = 0;
    int32_t listDishNow_ = 0;
    bool mainSucretUse = false;
    int32_t costNow_ = 0;
    bool sucretSetWait_ = false;
    bool sucretSetWaitAdvance_ = false;
    int32_t forceEndWait_ = 0;
    int32_t nowSauceWaitTime_ = 0;
    int32_t nowSauceTimeEla_ = 0;
    bool nowDrawSauceBox_ = false;
    int32_t sause_water_visible = 0;
    // The gain read-out of a landing piece and its arriving particles.
    int32_t statusUpDrawTime_ = 0;
    int32_t statusDrawX_ = 0, statusDrawY_ = 0;
    int32_t statusUpAppearance_ = 0, statusUpTaste_ = 0, statusUpFlavor_ = 0;
    int32_t paramUpTime_ = 0;
    bool newRecord_app = false, newRecord_tas = false, newRecord_fla = false;
    // The price tag.
    int32_t nehudaTerminal_ = 0, nehudaChanging_ = 0, nehudaPlusAmount_ = 0, nehudaChangeFrame_ = 0;
    int32_t chance_ = 0;
    bool chanceMode_ = false;
    bool redFlash_ = false;
    bool sweetsComboCantSelect_ = false;
    // Hall of fame and survival.
    bool dendouNowSurvival_ = false;
    bool eraseDendouSweets_ = false;
    int32_t dendouSaitenFrame_ = -1;
    int32_t comboAmountNow_ = 0;
    int32_t medalAmount_ = 0;           // medals of the current making
    int32_t drawEvolvedSmoke_ = 0;      // frames of the evolution smoke
    // The making screen has just shown a result: the next window opens
    // without soft labels.
    bool resultNow_ = false;
    MakingFigure* D_Chara_1 = nullptr;  // not owned; none until the screen sets one

    static MakingState& Get() {
        if (!Slot())
            Slot() = std::make_unique<MakingState>();
        return *Slot();
    }
    static void Rebuild() { Slot() = std::make_unique<MakingState>(); }

  private:
    static std::unique_ptr<MakingState>& Slot() {
        static std::unique_ptr<MakingState> current;
        return current;
    }
};

}  // namespace game::main
