/*
 * Draws sprites and images straight from the game context's resource sets. Every function first
 * asks Loaded for its set and then checks the index, so a set still loading or a bad number gives
 * no picture, or height 0, instead of a failure. The set is looked up again on each call and never
 * kept.
 */
#include "game/state/ScenePictures.h"

#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/SebGraphics.h"
#include "game/state/GameContext.h"

namespace game::state {

using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

namespace {

// The loaded set, or null while the boot loader has not made it.
ResourceManager* Loaded(SceneSet which) {
    GameContext& c = GameContext::Current();
    // Stays null for a value outside the enum, which then counts as not loaded.
    ResourceManager* set = nullptr;
    switch (which) {
        case SceneSet::Com:
            set = c.resCom_.get();
            break;
        case SceneSet::Back:
            set = c.resBack_.get();
            break;
        case SceneSet::Furniture:
            set = c.resFurniture_.get();
            break;
        case SceneSet::Box:
            set = c.resBox_.get();
            break;
        case SceneSet::Effect:
            set = c.resEffect_.get();
            break;
        case SceneSet::Shelf:
            set = c.resShelf_.get();
            break;
    }
    // A set can exist before its contents do, so the pointer alone is not enough.
    return set && set->IsLoaded() ? set : nullptr;
}

}  // namespace

void DrawSetSeb(Graphics* g, SceneSet which, int32_t seb, int32_t frame, float x, float y) {
    ResourceManager* set = Loaded(which);
    // A frame before the first (the wall clock in hour 0) draws nothing.
    if (!set || (frame < 0 && frame != kRunningFrame))
        return;
    // kRunningFrame is itself negative, hence its exception in the test above; the overload
    // without a frame leaves the choice of frame to the set.
    if (frame == kRunningFrame)
        set->DrawSeb(*g, x, y, seb);
    else
        set->DrawSeb(*g, x, y, seb, frame);
}

void DrawSetSebFrame(Graphics* g, SceneSet which, int32_t seb, int32_t frame, float x, float y) {
    ResourceManager* set = Loaded(which);
    // kRunningFrame draws nothing here, since every negative frame is refused. With 5 sprites, seb
    // may be 0 to 4, and an empty slot is skipped too.
    if (!set || seb < 0 || seb >= set->seb.Length() || !set->seb[seb] || frame < 0)
        return;
    tovel::vanta::ui::SebGraphics canvas(*g);
    set->seb[seb]->DrawFrame(canvas, x, y, set->img, set->CustomImages(), frame, -1);
}

void DrawSetImage(Graphics* g, SceneSet which, int32_t image, float x, float y) {
    ResourceManager* set = Loaded(which);
    if (!set || image < 0 || image >= set->img.Length() || !set->img[image])
        return;
    g->DrawImage(set->img[image].get(), x, y);
}

int32_t SetImageHeight(SceneSet which, int32_t image) {
    ResourceManager* set = Loaded(which);
    // The same test as in DrawSetImage, so an image that would not be drawn takes up no height.
    if (!set || image < 0 || image >= set->img.Length() || !set->img[image])
        return 0;
    return set->img[image]->GetHeight();
}

}  // namespace game::state
