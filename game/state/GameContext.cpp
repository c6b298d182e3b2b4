/*
 * Owns the one context in a function-local static and keeps current_ pointing at it: making,
 * replacing or dropping the owner updates that pointer as well.
 */
#include "game/state/GameContext.h"

namespace game::state {

namespace {
std::unique_ptr<GameContext>& Slot() {
    static std::unique_ptr<GameContext> current;
    return current;
}
}  // namespace

GameContext& GameContext::Make() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<GameContext>();
    current_ = slot.get();
    return *slot;
}

void GameContext::Drop() {
    current_ = nullptr;
    Slot().reset();
}

void GameContext::Rebuild() {
    Slot() = std::make_unique<GameContext>();
    current_ = Slot().get();
}

}  // namespace game::state
