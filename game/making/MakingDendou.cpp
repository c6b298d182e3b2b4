#include "game/floor/FloorShared.h"
#include "game/making/MakingForm.h"
#include "game/state/MakingState.h"
#include "game/sweets/Sweets.h"

namespace game::making {

void MakingForm::InitBurstMedal() {
    addBurstMedal_1 = addBurstMedal_2 = 0;
}

void MakingForm::InitBurstBox() {
    addBurstBox_blond = addBurstBox_silver = addBurstBox_gold = 0;
}

void MakingForm::InitDendou() {
    main::MakingState& s = S();
    s.dendouNowGetMedal_ = 0;
    s.dendouNowGetBoxBlond_ = s.dendouNowGetBoxSilver_ = s.dendouNowGetBoxGold_ = 0;
    s.yameruNow_ = s.yameruNow2_ = s.dendouFailedNow_ = false;
    for (int32_t i = 0; i < main::MakingState::UP_EFFECT_ALL; ++i)
        InitUpEffect(i);
    for (int32_t i = 0; i < main::MakingState::UP_HANABI_EFFECT_ALL; ++i)
        InitUpHanabiEffect(i);
    data::Sweets::GetInstance().ClearComboPopup();
    floor::FloorShared::Get().sousouCount_ = 0;
}

}  // namespace game::making
