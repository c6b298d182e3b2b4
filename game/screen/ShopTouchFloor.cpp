/*
 * Resolves a pick number into a person each time it is needed, so callers hold an integer and no
 * pointer to someone who may leave. The pool and clerk queries copy the position, id and clerk
 * flag into the caller's struct and return false for an absent person. The tap effect receives a
 * figure from a small static ring, and that figure looks its person up again at each position or
 * draw call.
 */
#include "game/screen/ShopTouchFloor.h"

#include <array>

#include "game/boot/TouchEffect.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/Painter.h"

namespace game::screen {

namespace {

persons::Human* PickedHuman(int32_t pick) {
    if (pick < 0)
        return nullptr;
    // With kClerkPick at 100, pick 103 is clerk entry 3 and pick 7 is pool entry 7.
    return pick >= ShopTouchFloor::kClerkPick ? persons::ClerkAt(pick - ShopTouchFloor::kClerkPick)
                                              : persons::PoolPerson(pick);
}

// The figure follows its pick, so a person who has left draws nothing.
class PickFigure final : public boot::TouchEffectPerson {
  public:
    int32_t EffectX() const override {
        const persons::Human* h = PickedHuman(pick);
        return h ? h->GetDrawX() : 0;
    }
    int32_t EffectY() const override {
        const persons::Human* h = PickedHuman(pick);
        return h ? h->GetDrawY() : 0;
    }
    void DrawForEffect(tovel::vanta::ui::Graphics* g, float x, float y) override {
        if (persons::Human* h = PickedHuman(pick); h && g)
            h->Draw(g, int32_t(x), int32_t(y), h->frame_);
    }
    int32_t pick = -1;
};

bool Read(const persons::Human* h, ShopTouchFloor::Person& out) {
    // On false, out keeps its old contents, so test the result before reading it.
    if (!h || !h->exist_)
        return false;
    out.x = h->x_;
    out.y = h->y_;
    out.id = h->id_;
    out.clerk = h->flagClerk_;
    return true;
}

}  // namespace

int32_t ShopTouchFloor::PoolCount() {
    return int32_t(save::HeldWorld::Get().humans_.size());
}

bool ShopTouchFloor::PoolPerson(int32_t i, Person& out) {
    return Read(persons::PoolPerson(i), out);
}

int32_t ShopTouchFloor::ClerkCount() {
    return int32_t(save::HeldWorld::Get().clerk_.size());
}

bool ShopTouchFloor::ClerkPerson(int32_t i, Person& out) {
    return Read(persons::ClerkAt(i), out);
}

boot::TouchEffectPerson* ShopTouchFloor::EffectPerson(int32_t pick) {
    // A few at once: a quick second tap keeps the first one's figure.
    static std::array<PickFigure, 4> figures;
    // Figures are handed out in rotation: the fifth call reuses the first figure and changes its
    // pick for whoever still holds it.
    static size_t next = 0;
    PickFigure& f = figures[next++ % figures.size()];
    f.pick = pick;
    return &f;
}

}  // namespace game::screen
