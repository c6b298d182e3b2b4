#pragma once
// The label that slides down over the sweet being made when a combo is
// found: it names the combo, re-checks it once on landing (which pays the
// combo's bonus into the pieces), plays a sound by the combo's strength and
// counts it for the making screen. The shared sweet owns its labels; the
// making screen owns the four judges.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/data/effect/SweetContext.h"

namespace game::data::effect {

class ComboPopup : public core::Object {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    static constexpr int32_t MAKE_DELAY = 1;
    static constexpr int32_t RESCOM_SEB_COMBO_BACK = 165;

    // arg: the caption; id: the place in its batch (0 first); iconId: the
    // combo kind, also its picture number.
    ComboPopup(core::String arg, int32_t id, int32_t iconId);

    // One tick: the slide, then the one-time work on the tick it lands.
    void Update(SweetContext& ctx = SweetContext::Game());
    void Move();
    // The label with its top at off_y + y_.
    void Draw(Graphics* g, int32_t off_y, SweetContext& ctx = SweetContext::Game()) const;

    int32_t x_ = 0;
    int32_t y_ = -30;
    int32_t frame_ = 0;
    int32_t vy_ = 5;
    core::String arg_;
    int32_t maxDrawFrame_ = 0;
    int32_t id_ = 0;
    int32_t iconId_ = 0;
    bool makeEffectEmit_ = false;
    bool exist_ = true;  // false once the label starts to leave
    bool exist2_ = false;
};

// One of the making screen's four judge figures: where it stands, which way
// it faces, its state and the sprite it shows.
class Judge {
  public:
    static constexpr int32_t STATE_STAND = 0;
    static constexpr int32_t STATE_HAPPY = 1;
    static constexpr int32_t STATE_CLAP = 2;
    static constexpr int32_t ID_MAN = 0;
    static constexpr int32_t ID_WOMAN = 1;
    static constexpr int32_t ID_CHILD = 2;
    static constexpr int32_t ID_CHIYOKO = 3;

    Judge() = default;
    Judge(int32_t x, int32_t y, int32_t id, int32_t dir) : x_(x), y_(y), dir_(dir), id_(id) {}

    void Update() {
        frame_++;
        ChangeSebId();
    }
    // The sprite for the figure and its state; pairs without one keep the
    // sprite shown before (a happy judge keeps standing or clapping).
    void ChangeSebId();
    void ChangeState(int32_t state) {
        frame_ = 0;
        state_ = state;
    }
    void Reset() { state_ = STATE_STAND; }

    int32_t x_ = 0, y_ = 0;
    int32_t state_ = STATE_STAND;
    int32_t dir_ = 0;
    int32_t frame_ = 0;
    int32_t id_ = ID_MAN;
    int32_t sebId_ = 0;
};

}  // namespace game::data::effect
