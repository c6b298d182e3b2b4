#pragma once
// What the scene list, the pop-ups and the debug overlays need from above the
// game state: the shop screen's own routines and switches, the people and
// shelves of the floor, the materials, the game view's size and the pictures
// of the resource sets. The shop screen installs its own (Install); until
// then the pictures come from the game's loaded sets, the routines draw
// nothing and the shop screen counts as not drawn.
//
// One virtual call per drawn thing: the list calls these every frame, so
// none may allocate.

#include <climits>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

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

    // The shop screen's, the floor's and the shop walls' routines, by what
    // they draw. id, x, y and frame are the scene row's values where the
    // routine takes them.
    enum class Part : int32_t {
        Fukidashi,         // AppData::DrawFukidashi, balloon id
        Human,             // Human::Draw of humans_[id]
        Clerk,             // Human::Draw of clerk_[id]
        EffectBurst,       // Human::DrawEffectBurst of humans_[id]
        Shelf,             // Shelf::Draw of shelf_[id]
        ShelfGreenSquare,  // Shelf::DrawGreenSquare
        ShelfRedSquare,    // Shelf::DrawRedSquare
        AutoDoor,
        Shutter,
        Stock,
        SucretOnConveyor,
        Oven,
        DoughAll,
        SucretOnTableAll,
        CoffeeStock,
        Tyoutyo,
        VarPass,
        Suzume,
        FlashShopArea,
        ShopInfoFrame,
        SucretStockAndTorei,
        ShopBack,        // AppData::DrawShopBack
        ShopBackGenkan,  // AppData::DrawShopBackGenkan
        ShopInnerBack,   // AppData::DrawShopInnerBack
    };

    virtual ~SceneLinks() = default;

    virtual void DrawPart(Graphics* /*g*/, Part /*part*/, int32_t /*id*/, int32_t /*x*/,
                          int32_t /*y*/, int32_t /*frame*/) {}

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

    // The shop screen's switches: GameForm::NotDraw, alphaEnable_,
    // enableDrawZSort (developer menu), showTresureEventNow_, VIEW_W and
    // GetHaveTableAmount.
    virtual bool NotDraw() { return true; }
    virtual bool AlphaEnable() { return true; }
    virtual bool EnableDrawZSort() { return false; }
    virtual bool ShowTresureEventNow() { return false; }
    virtual int32_t ViewW() { return 240; }
    virtual int32_t HaveTableAmount() { return 2; }
    // GameForm::drawDebugInfo_, which the frame-rate counter also needs.
    virtual bool DrawDebugInfo() { return false; }

    // The game view: its size and the width of its side soft-key strip
    // (GameView::GetSideSoftWidth).
    virtual int32_t GameWidth() { return 240; }
    virtual int32_t GameHeight() { return 300; }
    virtual int32_t SideSoftWidth() { return 0; }

    // The own y position of humans_[id], which decides its evening dimming.
    virtual int32_t PersonY(int32_t /*id*/) { return 0; }

    // Level-up pop-ups: a new person (Human::Human), the copy into the
    // entry's own person (Human::CopyHuman, then direction 2 and existing),
    // the person's name and its drawing.
    virtual core::Ref<core::Object> NewPerson() { return nullptr; }
    virtual void CopyLevelUpPerson(core::Object* /*into*/, core::Object* /*from*/) {}
    virtual core::String PersonName(core::Object* /*person*/) { return core::String(); }
    virtual void DrawPerson(Graphics* /*g*/, core::Object* /*person*/, int32_t /*x*/, int32_t /*y*/,
                            int32_t /*frame*/) {}

    // Materials (data.Material): id, genre, kind (sucretKind_), and the
    // shelf's icon frame of a material id (Shelf::GetShelfMaterialDrawID).
    virtual int32_t MaterialId(core::Object* /*material*/) { return 0; }
    virtual int32_t MaterialGenre(core::Object* /*material*/) { return 0; }
    virtual int32_t MaterialKind(core::Object* /*material*/) { return 0; }
    virtual int32_t ShelfMaterialDrawId(int32_t /*materialId*/) { return 0; }

    // Free memory in bytes as the phone reports it (JRuntime::FreeMemory),
    // and the canvas height (Canvas::GetHeight), which picks the debug
    // overlay's layout.
    virtual int64_t FreeMemory();
    virtual int32_t CanvasHeight();

    // The installed links (never null); Install(nullptr) puts the defaults
    // back. Not owned: the installer keeps them alive while installed.
    static SceneLinks& Get() { return *current_; }
    static void Install(SceneLinks* links);

  private:
    static SceneLinks* current_;
};

}  // namespace game::state
