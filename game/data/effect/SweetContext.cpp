// The running game's answers behind SweetContext.

#include "game/data/effect/SweetContext.h"

#include "framework/core/Config.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelText.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextFormat.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace game::data::effect {

using tovel::vanta::ui::ResourceManager;

namespace {

// The game state's boot-loaded sets.
ResourceManager* Set(SpriteSet set) {
    // The pointers handed out are borrowed: GameContext keeps ownership. A set not loaded yet
    // comes back as null, which the drawing and size methods below test before use.
    state::GameContext& g = state::GameContext::Current();
    switch (set) {
        case SpriteSet::Com:
            return g.resCom_.get();
        case SpriteSet::Material:
            return g.resMaterial_.get();
        case SpriteSet::Effect:
            return g.resEffect_.get();
        case SpriteSet::Combo:
            return g.resCombo_.get();
        case SpriteSet::Box:
            return g.resBox_.get();
    }
    // A value outside the five enumerators ends here and is then treated like a set that is not
    // loaded.
    return nullptr;
}

}  // namespace

state::WorldState& SweetContext::World() {
    return state::WorldState::Get();
}

state::MakingState& SweetContext::Making() {
    return state::MakingState::Get();
}

int32_t SweetContext::Random(int32_t n) {
    return state::AppData::Random(n);
}

void SweetContext::PlaySe(int32_t se) {
    state::AppData::GetInstance()->PlaySe(se);
}

void SweetContext::CulcResult() {
    sweets::Sweets::GetInstance().CulcResult();
}

void SweetContext::AddArrival(int32_t param, int32_t value) {
    sweets::Sweets::GetInstance().AddArrival(param, value);
}

// Passes this context along, so the re-check uses the same one its caller was given.
int32_t SweetContext::RecheckCombo(int32_t kind) {
    return sweets::Sweets::GetInstance().RecheckCombo(kind, *this);
}

void SweetContext::AddChance(int32_t value) {
    // Only the sum grows here. chanceMode_ is left alone, so gathering chance does not by itself
    // change what CulcChance returns.
    Making().chance_ += value;
}

// Gives the multiplier-like answer 5 once per chance mode and 1 otherwise. The call that returns 5
// also ends the mode and empties chance_, so asking twice in a row gives 5, then 1. Call it once
// per use and keep the result.
int32_t SweetContext::CulcChance() {
    state::MakingState& m = Making();
    // Outside the mode the gathered chance_ stays as it is.
    if (!m.chanceMode_)
        return 1;
    m.chance_ = 0;
    m.chanceMode_ = false;
    return 5;
}

void SweetContext::AddSurvivalScore(int32_t points) {
    Making().nowSuvScore_ += points;
}

bool SweetContext::Debug() {
    return tovel::common::cfg::Config::DEBUG;
}

core::String SweetContext::LT(const core::String& text) {
    return tovel::vanta::net::TovelText::LT(text);
}

bool SweetContext::Japanese() {
    return tovel::vanta::util::Language::Japanese();
}

ImageSize SweetContext::Image(SpriteSet set, int32_t image) {
    ResourceManager* res = Set(set);
    if (!res)
        return {};
    const auto& images = res->GetImages();
    // The range is tested before the slot is read, and a slot inside the range may still be empty.
    // Either case gives 0 x 0, so callers that divide by the size must check it first.
    if (image < 0 || image >= images.size() || !images[image])
        return {};
    return {images[image]->GetWidth(), images[image]->GetHeight()};
}

void SweetContext::DrawSeb(Graphics* g, SpriteSet set, float x, float y, int32_t seb,
                           int32_t frame) {
    ResourceManager* res = Set(set);
    if (!res || !g)
        return;
    // A frame of -1 given to the framed draw is out of range and draws nothing.
    if (frame == RUNNING_FRAME)
        res->DrawSeb(*g, x, y, seb);
    else
        res->DrawSeb(*g, x, y, seb, frame);
}

void SweetContext::DrawImage(Graphics* g, SpriteSet set, int32_t image, float x, float y) {
    ResourceManager* res = Set(set);
    if (!res || !g)
        return;
    // An index out of range or an empty slot draws nothing, the same rule as in Image.
    const auto& images = res->GetImages();
    if (image >= 0 && image < images.size() && images[image])
        g->DrawImage(images[image].get(), x, y);
}

void SweetContext::DrawImageScaled(Graphics* g, SpriteSet set, int32_t image, float x, float y,
                                   float w, float h) {
    ResourceManager* res = Set(set);
    if (!res || !g)
        return;
    const auto& images = res->GetImages();
    if (image >= 0 && image < images.size() && images[image]) {
        auto* img = images[image].get();
        // The source rectangle is the whole picture, so the scale is w over its width and h over
        // its height: a 32 x 32 picture with w = 64 and h = 16 comes out twice as wide and half as
        // high.
        g->DrawScaledImage(img, x, y, w, h, 0, 0, img->GetWidth(), img->GetHeight());
    }
}

void SweetContext::AddDendouManzokuGauge(int32_t value) {
    Making().AddDendouManzokuGauge(value);
}

void SweetContext::DrawText(Graphics* g, const core::String& text, float x, float y, int32_t r,
                            int32_t gr, int32_t b) {
    if (!g)
        return;
    // Built on the first call and shared by every later one, so no format is made per label.
    static const tovel::vanta::ui::TextFormat format(core::String(u"10"));
    // The colour is not put back afterwards; code drawing next with the same g must set its own.
    g->SetColor(r, gr, b);
    g->DrawString(&format, text, x, y);
}

void SweetContext::SetAdditive(Graphics* g, bool on) {
    if (!g)
        return;
    // Nothing remembers the earlier mode: off goes to the plain mode, whatever was set before on.
    if (on)
        g->SetRenderMode(1, 255, 200);
    else
        g->SetRenderMode();
}

void SweetContext::SetClip(Graphics* g, float x, float y, float w, float h) {
    if (g)
        g->SetClip(x, y, w, h);
}

void SweetContext::FillRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r,
                            int32_t gr, int32_t b) {
    if (!g)
        return;
    g->SetColor(r, gr, b);
    g->FillRect(float(x), float(y), float(w), float(h));
}

void SweetContext::GetOrigin(Graphics* g, float& x, float& y) {
    // Zeroed first, so both outputs are defined even without a g. Paired with SetOrigin, this lets
    // a caller save the origin, move it and put it back.
    x = y = 0;
    if (g) {
        x = g->GetOriginFX();
        y = g->GetOriginFY();
    }
}

void SweetContext::SetOrigin(Graphics* g, float x, float y) {
    if (g)
        g->SetOrigin(x, y);
}

void SweetContext::ClearClip(Graphics* g) {
    if (g)
        g->ClearClip();
}

void SweetContext::BeginGLRender(Graphics* g) {
    if (g)
        g->BeginGLRender(false);
}

void SweetContext::EndGLRender(Graphics* g) {
    if (g)
        g->EndGLRender(false);
}

SweetContext& SweetContext::Game() {
    // Made on first use. The class has no data members, so this object holds no state; what its
    // methods change lives in the game's own singletons.
    static SweetContext running;
    return running;
}

}  // namespace game::data::effect
