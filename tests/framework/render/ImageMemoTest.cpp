// What a texture's passes went into, kept across frames: a sprite drawn again
// in the next frame skips the look-ups, and any change that could make the
// kept builders wrong makes it look them up again. Each case is drawn with
// the memo and without it (Graphics::SetRenderCache): the screens must match.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::Ref;
using imagetest::ImageRig;
using tovel::vanta::graphics::MaterialManager;
using tovel::vanta::graphics::MeshManager;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using BackEnd = Graphics::ImageBackEnd;

Ref<Image> Solid(uint32_t rgb, int w = 8, int h = 8) {
    auto img = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    core::JArray<int32_t> px(w * h);
    for (auto& p : px)
        p = int32_t(0xFF000000u | rgb);
    img->SetARGBPixels(0, 0, w, h, px, 0);
    img->SetAlphaType(Image::ALPHATYPE_OPAQUE);
    return img;
}

void Frame(ImageRig& rig, const std::function<void(Graphics&)>& draw) {
    rig.ClearScreen(0);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    g->BeginGLRender(true);
    draw(*g);
    g->EndGLRender(false);
    Canvas::GetInstance()->EndPaint();
}

std::vector<uint32_t> Screen(ImageRig& rig) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            px.push_back(rig.Rgb(x, y));
    return px;
}

struct RenderCacheOff {
    RenderCacheOff() { Graphics::SetRenderCache(false); }
    ~RenderCacheOff() { Graphics::SetRenderCache(true); }
};

TEST(ImageMemo, SpritesOfManySheetsHitInTheNextFrame) {
    ImageRig rig;
    std::vector<Ref<Image>> sheets;
    for (uint32_t i = 0; i < 12; ++i)  // more than any per-frame list held
        sheets.push_back(Solid(0x100000u * (i + 1) | 0x40));
    std::vector<BackEnd> seen;
    auto draw = [&](Graphics& g) {
        for (size_t i = 0; i < sheets.size(); ++i) {
            g.DrawImage(sheets[i].get(), float(i % 6) * 10, float(i / 6) * 10);
            seen.push_back(Graphics::LastImageDraw().backEnd);
        }
    };
    Frame(rig, draw);
    const auto first = Screen(rig);
    EXPECT_EQ(seen, std::vector<BackEnd>(12, BackEnd::RenderPasses));
    seen.clear();
    Frame(rig, draw);
    EXPECT_EQ(seen, std::vector<BackEnd>(12, BackEnd::CachedMeshes));
    EXPECT_EQ(Screen(rig), first);
    EXPECT_EQ(rig.Rgb(55, 15), 0xC00040u);
}

// Frame one draws the picture; frame two draws it again, makes the change and
// draws it a third time beside it.
struct Change {
    const char* name;
    std::function<void(Graphics&, Image&)> apply, undo;
    bool missAfter;  // the change must send the draw after it to the look-ups
};

TEST(ImageMemo, AChangedStateLooksTheBuildersUpAgain) {
    const Change cases[] = {
        {"light blend",
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_LIGHT, -16711936); },
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_NONE, 0); }, true},
        {"colour blend",
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_COLOR, int32_t(0x800000FFu)); },
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_NONE, 0); }, true},
        {"half alpha", [](Graphics& g, Image&) { g.SetRenderMode(Graphics::OP_ADD, 128); },
         [](Graphics& g, Image&) { g.SetRenderMode(); }, true},
        {"clip switched off",
         [](Graphics& g, Image&) {
             g.SetClip(0, 0, 22, 40);
             g.SetClipEnable(false);
         },
         [](Graphics& g, Image&) { g.SetClipEnable(true); }, true},
        // The region is no part of the material: the builders stay, the
        // stencil must follow.
        {"clip region", [](Graphics& g, Image&) { g.SetClip(22, 0, 3, 40); },
         [](Graphics& g, Image&) { g.ClearClip(); }, false},
        {"render queue", [](Graphics& g, Image&) { g.SetRenderQueue(5); },
         [](Graphics& g, Image&) { g.SetRenderQueue(0); }, true},
        {"other mesh manager", [](Graphics& g, Image&) { g.SetCurrentMeshManager(1); },
         [](Graphics& g, Image&) { g.SetCurrentMeshManager(0); }, true},
        {"forced material",
         [](Graphics& g, Image&) {
             g.SetMaterial(MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1,
                                                                      false, false, false));
         },
         [](Graphics& g, Image&) { g.SetMaterial(nullptr); }, true},
        {"materials dropped", [](Graphics&, Image&) { MaterialManager::GetInstance().Clear(); },
         [](Graphics&, Image&) {}, true},
        {"builders dropped", [](Graphics& g, Image&) { g.GetMeshManager()->Clear(); },
         [](Graphics&, Image&) {}, true},
        {"alpha type",
         [](Graphics&, Image& img) { img.SetAlphaType(Image::ALPHATYPE_TRANSPARENT); },
         [](Graphics&, Image& img) { img.SetAlphaType(Image::ALPHATYPE_OPAQUE); }, true},
        {"nothing", [](Graphics&, Image&) {}, [](Graphics&, Image&) {}, false},
    };
    for (const Change& c : cases) {
        auto run = [&](bool memo, std::vector<BackEnd>& seen) {
            ImageRig rig;
            Graphics::SetRenderCache(memo);
            auto img = Solid(0xFF8000);
            Frame(rig, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0); });
            Frame(rig, [&](Graphics& g) {
                g.DrawImage(img.get(), 0, 0);
                seen.push_back(Graphics::LastImageDraw().backEnd);
                c.apply(g, *img);
                g.DrawImage(img.get(), 20, 0);
                seen.push_back(Graphics::LastImageDraw().backEnd);
                c.undo(g, *img);
            });
            Graphics::SetRenderCache(true);
            return Screen(rig);
        };
        std::vector<BackEnd> withMemo, without;
        const auto expected = run(false, without);
        EXPECT_EQ(run(true, withMemo), expected) << c.name;
        EXPECT_EQ(without, std::vector<BackEnd>(2, BackEnd::RenderPasses)) << c.name;
        EXPECT_EQ(withMemo, (std::vector<BackEnd>{
                                BackEnd::CachedMeshes,
                                c.missAfter ? BackEnd::RenderPasses : BackEnd::CachedMeshes}))
            << c.name;
    }
}

TEST(ImageMemo, AnotherGraphicsDrawingTheSamePictureKeepsItsOwnBuilders) {
    ImageRig rig;
    auto img = Solid(0x20A0FF);
    auto target = core::New<Image>(16, 16);
    Graphics other(target.get(), nullptr);
    other.ResetRender();
    other.GetMeshManager()->BeginMesh();
    std::vector<BackEnd> seen;
    for (int i = 0; i < 2; ++i) {
        Frame(rig, [&](Graphics& g) {
            g.DrawImage(img.get(), 0, 0);
            seen.push_back(Graphics::LastImageDraw().backEnd);
        });
        other.DrawImage(img.get(), 0, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
    }
    EXPECT_EQ(seen, std::vector<BackEnd>(4, BackEnd::RenderPasses));
    EXPECT_EQ(other.GetMeshManager()->BuilderCount(), 1);
    EXPECT_EQ(rig.Rgb(3, 3), 0x20A0FFu);
}

TEST(ImageMemo, TheBuildersSerialMovesOnlyWhenABuilderLeaves) {
    ImageRig rig;
    auto img = Solid(0xFFFFFF);
    auto target = core::New<Image>(16, 16);
    Graphics g(target.get(), nullptr);
    g.ResetRender();
    MeshManager& mm = *g.GetMeshManager();
    mm.BeginMesh();
    const uint64_t fresh = mm.Serial();
    g.DrawImage(img.get(), 0, 0);
    mm.EndMesh();
    mm.BeginMesh();
    EXPECT_EQ(mm.Serial(), fresh);  // a new builder and a new frame leave it
    img->Dispose();
    mm.BeginMesh();  // the builder of a disposed image's material goes
    EXPECT_EQ(mm.BuilderCount(), 0);
    const uint64_t afterRemoval = mm.Serial();
    EXPECT_NE(afterRemoval, fresh);
    mm.Clear();
    EXPECT_NE(mm.Serial(), afterRemoval);
    MeshManager copy(mm);
    EXPECT_NE(copy.Serial(), mm.Serial());
}

}  // namespace
