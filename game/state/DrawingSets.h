#pragma once
// The sprite sets the shared drawing routines read, looked up once per call.
// A set that is not loaded, or a slot without an animation, gives null: the
// routine then leaves that sprite out rather than stopping the frame.

#include <cstdint>

#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "game/state/GameContext.h"

namespace game::state::drawing {

using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::Seb;

inline Seb* SebOf(const ResourceManager* res, int32_t index) {
    if (!res || index < 0 || index >= res->seb.size())
        return nullptr;
    return res->seb[index].get();
}

inline ResourceManager* Common() {
    return GameContext::Current().resCom_.get();
}

// ResourceManager::DrawSeb (frame wrapped by the set's frame count) when the
// set and its slot exist.
inline void DrawSet(tovel::vanta::ui::SebCanvas& g, ResourceManager* res, float x, float y,
                    int32_t index, int32_t frame) {
    if (SebOf(res, index))
        res->DrawSeb(g, x, y, index, frame);
}
// DrawSet on the common set straight to a Graphics; no Graphics draws nothing.
inline void DrawCommonSeb(tovel::vanta::ui::Graphics* g, float x, float y, int32_t index,
                          int32_t frame) {
    ResourceManager* com = Common();
    if (g && SebOf(com, index))
        com->DrawSeb(*g, x, y, index, frame);
}
// The same at the animation's running frame.
inline void DrawSetRunning(tovel::vanta::ui::SebCanvas& g, ResourceManager* res, float x, float y,
                           int32_t index) {
    if (SebOf(res, index))
        res->DrawSeb(g, x, y, index);
}
// Seb::DrawFrame with the set's images, every layer.
inline void DrawFrame(tovel::vanta::ui::SebCanvas& g, ResourceManager* res, float x, float y,
                      int32_t index, int32_t frame) {
    if (Seb* s = SebOf(res, index))
        s->DrawFrame(g, x, y, res->img, frame, -1);
}

// Makes the shop's speech balloons, one for each text people say, that are
// not made yet for the language and balloon picture of now: a screen that
// shows people talking makes them before its hours rather than in them.
void PrepareBalloons();

}  // namespace game::state::drawing
