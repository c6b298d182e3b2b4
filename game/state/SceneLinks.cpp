/*
 * Answers the scene's drawing calls from the loaded resource sets and keeps the pointer to the
 * links in use, which starts at the defaults.
 */
#include "game/state/SceneLinks.h"

#include "game/state/ScenePictures.h"

namespace game::state {

namespace {

SceneLinks defaults;

// Converts by number, so Res and SceneSet must list the same sets in the same order: Furniture is
// 2 in both.
SceneSet Set(SceneLinks::Res res) {
    return SceneSet(int32_t(res));
}

}  // namespace

SceneLinks* SceneLinks::current_ = &defaults;

void SceneLinks::DrawSeb(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) {
    DrawSetSeb(g, Set(res), seb, frame, x, y);
}

void SceneLinks::DrawSebFrame(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) {
    DrawSetSebFrame(g, Set(res), seb, frame, x, y);
}

void SceneLinks::DrawImage(Graphics* g, Res res, int32_t image, float x, float y) {
    DrawSetImage(g, Set(res), image, x, y);
}

int32_t SceneLinks::ImageHeight(Res res, int32_t image) {
    return SetImageHeight(Set(res), image);
}

void SceneLinks::Install(SceneLinks* links) {
    // Null becomes the defaults, which lets Get dereference current_ without a test.
    current_ = links ? links : &defaults;
}

}  // namespace game::state
