#include "game/state/SceneLinks.h"

#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/SebGraphics.h"
#include "game/state/GameContext.h"

namespace game::state {

using tovel::vanta::ui::ResourceManager;

namespace {

SceneLinks defaults;

// The loaded set, or null while the boot loader has not made it.
ResourceManager* Set(SceneLinks::Res res) {
    GameContext& c = GameContext::Current();
    ResourceManager* set = nullptr;
    switch (res) {
        case SceneLinks::Res::Com:
            set = c.resCom_.get();
            break;
        case SceneLinks::Res::Back:
            set = c.resBack_.get();
            break;
        case SceneLinks::Res::Furniture:
            set = c.resFurniture_.get();
            break;
        case SceneLinks::Res::Box:
            set = c.resBox_.get();
            break;
        case SceneLinks::Res::Effect:
            set = c.resEffect_.get();
            break;
        case SceneLinks::Res::Shelf:
            set = c.resShelf_.get();
            break;
    }
    return set && set->IsLoaded() ? set : nullptr;
}

}  // namespace

SceneLinks* SceneLinks::current_ = &defaults;

void SceneLinks::DrawSeb(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) {
    ResourceManager* set = Set(res);
    // A frame before the first (the wall clock in hour 0) draws nothing.
    if (!set || (frame < 0 && frame != kRunningFrame))
        return;
    if (frame == kRunningFrame)
        set->DrawSeb(*g, x, y, seb);
    else
        set->DrawSeb(*g, x, y, seb, frame);
}

void SceneLinks::DrawSebFrame(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) {
    ResourceManager* set = Set(res);
    if (!set || seb < 0 || seb >= set->seb.Length() || !set->seb[seb] || frame < 0)
        return;
    tovel::vanta::ui::SebGraphics canvas(*g);
    set->seb[seb]->DrawFrame(canvas, x, y, set->img, set->CustomImages(), frame, -1);
}

void SceneLinks::DrawImage(Graphics* g, Res res, int32_t image, float x, float y) {
    ResourceManager* set = Set(res);
    if (!set || image < 0 || image >= set->img.Length() || !set->img[image])
        return;
    g->DrawImage(set->img[image].get(), x, y);
}

int32_t SceneLinks::ImageHeight(Res res, int32_t image) {
    ResourceManager* set = Set(res);
    if (!set || image < 0 || image >= set->img.Length() || !set->img[image])
        return 0;
    return set->img[image]->GetHeight();
}

void SceneLinks::Install(SceneLinks* links) {
    current_ = links ? links : &defaults;
}

}  // namespace game::state
