#pragma once
// What the sweet being made, its pieces and their particles reach outside
// themselves: the world and making-screen state, the one random sequence,
// the sound, the landing calls of the making screen, the material picture
// sizes and the drawing. One context is handed to every operation that needs
// it; SweetContext::Game() is the running game's.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::state {
struct WorldState;
struct MakingState;
}  // namespace game::state

namespace game::data::effect {

// The game state's sprite sets (GameContext resCom_, resMaterial_, resEffect_,
// resCombo_, resBox_), which the drawing and the picture sizes read.
enum class SpriteSet : int32_t { Com = 0, Material = 1, Effect = 2, Combo = 3, Box = 4 };
inline constexpr int32_t SPRITE_SET_COUNT = 5;

struct ImageSize {
    int32_t w = 0;
    int32_t h = 0;
};

class SweetContext {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    state::WorldState& World();
    state::MakingState& Making();
    // AppData::Random: 0 .. n - 1 from the game's one sequence.
    int32_t Random(int32_t n);
    void PlaySe(int32_t se);
    // The landing calls of the making screen.
    void CulcResult();
    // The sweet being made, as its particles and labels reach it: a
    // particle's arrival (0 appearance, 1 taste, 2 flavour) and a label's
    // re-check of its combo kind on the top piece.
    void AddArrival(int32_t param, int32_t value);
    int32_t RecheckCombo(int32_t kind);
    void AddChance(int32_t value);
    int32_t CulcChance();
    // The survival challenge's running score.
    void AddSurvivalScore(int32_t points);
    // MakingForm::AddDendouManzokuGauge: a hall-of-fame particle's value
    // fills the satisfaction gauge.
    void AddDendouManzokuGauge(int32_t value);
    // Config DEBUG.
    bool Debug();
    // TovelText::LT and whether the current language is Japanese.
    core::String LT(const core::String& text);
    bool Japanese();
    // The size of image `image` of a sprite set; 0 x 0 while it is not loaded.
    ImageSize Image(SpriteSet set, int32_t image);

    // Drawing. g may be null in headless runs; nothing is drawn then.
    // A frame of RUNNING_FRAME draws the animation's own running frame.
    static constexpr int32_t RUNNING_FRAME = -1;
    void DrawSeb(Graphics* g, SpriteSet set, float x, float y, int32_t seb, int32_t frame);
    void DrawImage(Graphics* g, SpriteSet set, int32_t image, float x, float y);
    // The whole image stretched to w x h at (x, y).
    void DrawImageScaled(Graphics* g, SpriteSet set, int32_t image, float x, float y, float w,
                         float h);
    // A text in the label format "10" and the colour r, gr, b.
    void DrawText(Graphics* g, const core::String& text, float x, float y, int32_t r, int32_t gr,
                  int32_t b);
    // Additive blending (1, 255, 200) on, or the plain blending back.
    void SetAdditive(Graphics* g, bool on);
    void SetClip(Graphics* g, float x, float y, float w, float h);
    void FillRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t gr,
                  int32_t b);
    // The graphics origin.
    void GetOrigin(Graphics* g, float& x, float& y);
    void SetOrigin(Graphics* g, float x, float y);
    void ClearClip(Graphics* g);
    void BeginGLRender(Graphics* g);
    void EndGLRender(Graphics* g);

    // The running game's context.
    static SweetContext& Game();
};

}  // namespace game::data::effect
