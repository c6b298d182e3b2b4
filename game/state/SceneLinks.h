#pragma once
// The sprites and images of the loaded resource sets as the scene list, the
// pop-ups and the shop screen draw them. The defaults are the real answers
// (the game context's loaded sets).
//
// One virtual call per drawn picture: the list calls these every frame, so
// none may allocate.

#include <climits>
#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::state {

class SceneLinks {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    // The resource sets the routines draw from (resCom_, resBack_, ...).
    enum class Res : int32_t { Com, Back, Furniture, Box, Effect, Shelf };
    // A sprite set's running animation frame rather than a fixed one.
    static constexpr int32_t kRunningFrame = INT32_MIN;

    virtual ~SceneLinks() = default;

    // ResourceManager::DrawSeb of a set (all layers; frame may be
    // kRunningFrame, and a negative frame draws nothing), Seb::DrawFrame of a
    // set with the set's images and all layers, and an image of a set at its
    // top-left corner. Defaults: the game context's loaded sets; nothing
    // while a set is not loaded.
    virtual void DrawSeb(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y);
    virtual void DrawSebFrame(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y);
    virtual void DrawImage(Graphics* g, Res res, int32_t image, float x, float y);
    // The height of an image of a set; 0 while the set or the image is missing.
    virtual int32_t ImageHeight(Res res, int32_t image);

    // The installed links (never null); Install(nullptr) puts the defaults
    // back. Not owned: the installer keeps them alive while installed.
    static SceneLinks& Get() { return *current_; }
    static void Install(SceneLinks* links);

  private:
    static SceneLinks* current_;
};

}  // namespace game::state
