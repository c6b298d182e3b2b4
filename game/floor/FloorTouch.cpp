// What a touch on the shop view reads of the floor: the persons of the pool
// and the clerk list that stand on it, and the figure a pick's tap effect
// enlarges.

#include <array>

#include "game/boot/TouchEffect.h"
#include "game/floor/FloorLists.h"
#include "game/floor/Human.h"
#include "game/floor/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/ShopTouchCalls.h"
#include "game/state/Painter.h"

namespace game::floor {

namespace {

using screen::ShopTouchCalls;

Human* PickedHuman(int32_t pick) {
    if (pick < 0)
        return nullptr;
    return pick >= ShopTouchCalls::kClerkPick ? ClerkAt(pick - ShopTouchCalls::kClerkPick)
                                              : PoolPerson(pick);
}

// The figure follows its pick, so a person who has left draws nothing.
class PickFigure final : public boot::TouchEffectPerson {
  public:
    int32_t EffectX() const override {
        const Human* h = PickedHuman(pick);
        return h ? h->GetDrawX() : 0;
    }
    int32_t EffectY() const override {
        const Human* h = PickedHuman(pick);
        return h ? h->GetDrawY() : 0;
    }
    void DrawForEffect(tovel::vanta::ui::Graphics* g, float x, float y) override {
        if (Human* h = PickedHuman(pick); h && g)
            h->Draw(g, int32_t(x), int32_t(y), h->frame_);
    }
    int32_t pick = -1;
};

class FloorTouch final : public ShopTouchCalls {
  public:
    int32_t PoolCount() override { return int32_t(save::HeldWorld::Get().humans_.size()); }
    bool PoolPerson(int32_t i, Person& out) override { return Read(floor::PoolPerson(i), out); }
    int32_t ClerkCount() override { return int32_t(save::HeldWorld::Get().clerk_.size()); }
    bool ClerkPerson(int32_t i, Person& out) override { return Read(ClerkAt(i), out); }
    boot::TouchEffectPerson* EffectPerson(int32_t pick) override {
        // A few at once: a quick second tap keeps the first one's figure.
        PickFigure& f = figures_[next_++ % figures_.size()];
        f.pick = pick;
        return &f;
    }

  private:
    static bool Read(const Human* h, Person& out) {
        if (!h || !h->exist_)
            return false;
        out.x = h->x_;
        out.y = h->y_;
        out.id = h->id_;
        out.clerk = h->flagClerk_;
        return true;
    }
    std::array<PickFigure, 4> figures_;
    size_t next_ = 0;
};

}  // namespace

void InstallFloorTouch() {
    static FloorTouch touch;
    ShopTouchCalls::Install(&touch);
}

}  // namespace game::floor
