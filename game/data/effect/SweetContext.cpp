// The running game's answers behind SweetContext.

#include "game/data/effect/SweetContext.h"

#include "framework/core/Config.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextFormat.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"

namespace game::data {

using tovel::vanta::ui::ResourceManager;

namespace {

struct Installed {
    SweetContext* ctx = nullptr;
    MakingSweet* shared = nullptr;
};

Installed& State() {
    static Installed s;
    return s;
}

// The game state's boot-loaded sets.
ResourceManager* Set(SpriteSet set) {
    main::GameContext& g = main::GameContext::Current();
    switch (set) {
        case SpriteSet::Com:
            return g.resCom_.get();
        case SpriteSet::Material:
            return g.resMaterial_.get();
        case SpriteSet::Effect:
            return g.resEffect_.get();
        case SpriteSet::Combo:
            return g.resCombo_.get();
    }
    return nullptr;
}

}  // namespace

main::WorldState& SweetContext::World() {
    return main::WorldState::Get();
}

main::MakingState& SweetContext::Making() {
    return main::MakingState::Get();
}

int32_t SweetContext::Random(int32_t n) {
    return main::AppData::Random(n);
}

void SweetContext::PlaySe(int32_t se) {
    main::AppData::GetInstance()->PlaySe(se);
}

int32_t SweetContext::ProductionSkill(int32_t /*kind*/) {
    return 0;
}

double SweetContext::ProductionFactor(int32_t /*param*/) {
    return 1.0;
}

void SweetContext::CulcResult() {
    if (MakingSweet* s = Shared())
        s->CulcResult();
}

void SweetContext::AddChance(int32_t value) {
    Making().chance_ += value;
}

int32_t SweetContext::CulcChance() {
    main::MakingState& m = Making();
    if (!m.chanceMode_)
        return 1;
    m.chance_ = 0;
    m.chanceMode_ = false;
    return 5;
}

void SweetContext::AddSurvivalScore(int32_t /*points*/) {}

bool SweetContext::Debug() {
    return tovel::common::cfg::Config::DEBUG;
}

MakingSweet* SweetContext::Shared() {
    return State().shared;
}

ImageSize SweetContext::Image(SpriteSet set, int32_t image) {
    ResourceManager* res = Set(set);
    if (!res)
        return {};
    const auto& images = res->GetImages();
    if (image < 0 || image >= images.size() || !images[image])
        return {};
    return {images[image]->GetWidth(), images[image]->GetHeight()};
}

void SweetContext::DrawSeb(Graphics* g, SpriteSet set, float x, float y, int32_t seb,
                           int32_t frame) {
    if (ResourceManager* res = Set(set); res && g)
        res->DrawSeb(*g, x, y, seb, frame);
}

void SweetContext::DrawImage(Graphics* g, SpriteSet set, int32_t image, float x, float y) {
    ResourceManager* res = Set(set);
    if (!res || !g)
        return;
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
        g->DrawScaledImage(img, x, y, w, h, 0, 0, img->GetWidth(), img->GetHeight());
    }
}

void SweetContext::AddDendouManzokuGauge(int32_t) {}

void SweetContext::DrawText(Graphics* g, const core::String& text, float x, float y, int32_t r,
                            int32_t gr, int32_t b) {
    if (!g)
        return;
    static const tovel::vanta::ui::TextFormat format(core::String(u"10"));
    g->SetColor(r, gr, b);
    g->DrawString(&format, text, x, y);
}

void SweetContext::SetAdditive(Graphics* g, bool on) {
    if (!g)
        return;
    if (on)
        g->SetRenderMode(1, 255, 200);
    else
        g->SetRenderMode();
}

void SweetContext::SetClip(Graphics* g, float x, float y, float w, float h) {
    if (g)
        g->SetClip(x, y, w, h);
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
    static SweetContext running;
    SweetContext* c = State().ctx;
    return c ? *c : running;
}

void SweetContext::Install(SweetContext* ctx) {
    State().ctx = ctx;
}

void SweetContext::SetSharedSweet(MakingSweet* sweet) {
    State().shared = sweet;
}

}  // namespace game::data
