// What a texture's passes went into, kept across frames: a sprite drawn again
// in the next frame skips the look-ups, and any change that could make the
// kept builders wrong makes it look them up again. Each case is drawn with
// the memo and without it (Graphics::SetRenderCache): the screens must match.
// Sprite runs, which trust the state they open under, are held to the same.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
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

// The state changes that both a picture's and a shape's memo must see; the
// clip is set clipWidth wide before it is switched off.
std::vector<Change> StateChanges(int32_t clipWidth) {
    return {
        {"light blend",
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_LIGHT, -16711936); },
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_NONE, 0); }, true},
        {"colour blend",
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_COLOR, int32_t(0x800000FFu)); },
         [](Graphics& g, Image&) { g.SetBlendMode(Graphics::BLEND_NONE, 0); }, true},
        {"half alpha", [](Graphics& g, Image&) { g.SetRenderMode(Graphics::OP_ADD, 128); },
         [](Graphics& g, Image&) { g.SetRenderMode(); }, true},
        {"clip switched off",
         [clipWidth](Graphics& g, Image&) {
             g.SetClip(0, 0, clipWidth, 40);
             g.SetClipEnable(false);
         },
         [](Graphics& g, Image&) { g.SetClipEnable(true); }, true},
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
        {"nothing", [](Graphics&, Image&) {}, [](Graphics&, Image&) {}, false},
    };
}

TEST(ImageMemo, AChangedStateLooksTheBuildersUpAgain) {
    std::vector<Change> cases = StateChanges(22);
    cases.insert(
        cases.end(),
        {
            // The region is no part of the material: the builders stay, the
            // stencil must follow.
            {"clip region", [](Graphics& g, Image&) { g.SetClip(22, 0, 3, 40); },
             [](Graphics& g, Image&) { g.ClearClip(); }, false},
            {"render queue", [](Graphics& g, Image&) { g.SetRenderQueue(5); },
             [](Graphics& g, Image&) { g.SetRenderQueue(0); }, true},
            {"alpha type",
             [](Graphics&, Image& img) { img.SetAlphaType(Image::ALPHATYPE_TRANSPARENT); },
             [](Graphics&, Image& img) { img.SetAlphaType(Image::ALPHATYPE_OPAQUE); }, true},
        });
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

// The picture does not learn of its texture's new size; the draws after it,
// kept meshes and sprite runs included, still map the source onto it.
TEST(ImageMemo, ATextureResizedUnderItsPictureMovesTheTextureCorners) {
    ImageRig rig;
    auto img = Solid(0xFF8000);
    std::vector<float> right;
    auto draw = [&](Graphics& g) {
        g.DrawImage(img.get(), 0, 0);
        right.push_back(Graphics::LastImageDraw().tu1);
        const Graphics::SpriteRun run(g);
        g.DrawImage(img.get(), 10, 0);
        right.push_back(Graphics::LastImageDraw().tu1);
    };
    Frame(rig, draw);
    Frame(rig, draw);
    img->GetImage()->Resize(16, 8);
    Frame(rig, draw);
    const float before = (8 - 0.01f) / 8, after = (8 - 0.01f) / 16;
    EXPECT_EQ(right, (std::vector<float>{before, before, before, before, after, after}));
}

// A source kept for the last draw serves only that source: one differing in
// any edge gets the corners a first draw of it gets.
TEST(ImageMemo, AKeptSourceServesOnlyItsOwnRectangle) {
    struct Source {
        int sx, sy, w, h;
    };
    const Source first{1, 2, 4, 3};
    const Source cases[] = {{2, 2, 4, 3}, {1, 3, 4, 3}, {1, 2, 5, 3}, {1, 2, 4, 2}, {1, 2, 4, 3}};
    auto corners = [](Graphics& g, Image* img, Source s) {
        g.DrawImage(img, 5, 5, s.sx, s.sy, s.w, s.h);
        const Graphics::ImageDraw& d = Graphics::LastImageDraw();
        return std::vector<float>{d.tu0, d.tv0, d.tu1, d.tv1};
    };
    for (const Source& c : cases)
        for (const bool inRun : {false, true}) {
            ImageRig rig;
            auto fresh = Solid(0x808080, 16, 8), kept = Solid(0x808080, 16, 8);
            std::vector<float> want, got;
            Frame(rig, [&](Graphics& g) {
                want = corners(g, fresh.get(), c);
                for (int i = 0; i < 2; ++i)  // the second time through the shortcut
                    corners(g, kept.get(), first);
                std::optional<Graphics::SpriteRun> run;
                if (inRun)
                    run.emplace(g);
                got = corners(g, kept.get(), c);
            });
            EXPECT_EQ(got, want) << c.sx << " " << c.sy << " " << c.w << " " << c.h
                                 << (inRun ? " in a run" : "");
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

// Every builder's recorded geometry, floats by their bits.
std::vector<uint32_t> Meshes(const MeshManager& mm) {
    std::vector<uint32_t> out;
    auto put = [&](const float* f, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            uint32_t b;
            std::memcpy(&b, &f[i], sizeof b);
            out.push_back(b);
        }
    };
    put(&mm.CurrentDepth, 1);
    for (const auto& [m, b] : mm.SortedMeshList())
        for (const auto& l : b->layers)
            for (const auto& g : l->groups) {
                out.insert(out.end(),
                           {uint32_t(l->layer), uint32_t(g->vertexCount), uint32_t(g->indexCount),
                            uint32_t(g->head), uint32_t(g->change)});
                // data(), not [0]: a group can be empty.
                put(reinterpret_cast<const float*>(g->verticies.data()),
                    size_t(g->vertexCount) * 3);
                put(reinterpret_cast<const float*>(g->texcoords.data()),
                    size_t(g->vertexCount) * 2);
                if (b->HasVertexColor())
                    put(reinterpret_cast<const float*>(g->colors.data()),
                        size_t(g->vertexCount) * 4);
                out.insert(out.end(), g->indicies.begin(), g->indicies.begin() + g->indexCount);
            }
    return out;
}

// The shortcut for sprites whose last meshes serve again must record what the
// general path records, in every state it takes and every state it leaves to
// the general path: three frames of interleaved pictures, on the display
// inside a frame bracket and on an image's own Graphics.
TEST(ImageMemo, TheCachedSpriteShortcutRecordsWhatTheGeneralPathDoes) {
    struct Pictures {
        Ref<Image> solid, glass, atlas, inAtlas;
    };
    using Draw = std::function<void(Graphics&, Pictures&, int frame)>;
    const struct {
        const char* name;
        Draw draw;
    } cases[] = {
        {"plain",
         [](Graphics& g, Pictures& p, int) {
             g.DrawImage(p.solid.get(), 3, 4);
             g.DrawImage(p.glass.get(), 12, 4);
             g.DrawImage(p.solid.get(), 21, 4);
         }},
        {"scaled, fractional, cut",
         [](Graphics& g, Pictures& p, int) {
             g.DrawScaledImage(p.solid.get(), 2.5f, 7.25f, 13, 5, 1, 2, 6, 5);
             g.DrawImage(p.glass.get(), -3.75f, 11.5f, 2, 1, 5, 6);
         }},
        {"picture in an atlas",
         [](Graphics& g, Pictures& p, int) {
             g.DrawImage(p.inAtlas.get(), 5, 5);
             g.DrawImage(p.atlas.get(), 20, 5, 0, 0, 4, 4);
         }},
        {"origin and scale",
         [](Graphics& g, Pictures& p, int f) {
             g.PushOrigin(5.5f + float(f), -3.25f, false);
             g.Scale(150);
             g.DrawImage(p.solid.get(), 3, 4);
             g.DrawImage(p.glass.get(), 7, 9);
             g.Scale(100);
             g.PopOrigin();
         }},
        {"source moved between frames",
         [](Graphics& g, Pictures& p, int f) { g.DrawImage(p.solid.get(), 3, 4, f, 0, 4, 4); }},
        {"flipped and rotated",
         [](Graphics& g, Pictures& p, int) {
             g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
             g.DrawImage(p.glass.get(), 3, 4);
             g.SetFlipMode(Graphics::FLIP_NONE);
             g.PushMatrix(&tovel::vanta::graphics::Matrix::RotateTemporary(30, 4, 4));
             g.DrawImage(p.solid.get(), 10, 4);
             g.PopMatrix();
             g.DrawImage(p.solid.get(), 20, 4);
         }},
        {"sources of one texture in turn, one off it",
         [](Graphics& g, Pictures& p, int f) {
             g.DrawImage(p.solid.get(), 3, 4, 0, 0, 4, 4);
             g.DrawImage(p.solid.get(), 9, 4, 4, f, 4, 4);
             g.DrawImage(p.solid.get(), 15, 4, 0, 0, 4, 4);
             g.DrawImage(p.solid.get(), 21, 4, 40, 40, 4, 4);
             g.DrawImage(p.solid.get(), 27, 4, 0, 0, 4, 4);
             g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
             g.DrawImage(p.inAtlas.get(), 33, 4, 2, 1, 3, 3);
             g.DrawImage(p.inAtlas.get(), 37, 4, 0, 0, 3, 3);
             g.SetFlipMode(Graphics::FLIP_NONE);
         }},
        {"mirrored, at an offset and at the origin",
         [](Graphics& g, Pictures& p, int f) {
             g.PushOrigin(2.5f, 1.25f, false);
             g.Scale(150);
             g.SetFlipMode(Graphics::FLIP_VERTICAL);
             g.DrawScaledImage(p.glass.get(), 3.5f + float(f), 4, 9, 5, 1, 2, 6, 5);
             g.SetFlipMode(Graphics::FLIP_ROTATE);
             g.DrawImage(p.solid.get(), 10, 4.75f);
             g.DrawImage(p.inAtlas.get(), -6, 2);
             // At the origin the general path opens a render matrix level.
             g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
             g.DrawImage(p.solid.get(), 0, 0);
             g.SetFlipMode(Graphics::FLIP_ROTATE_LEFT);
             g.DrawImage(p.glass.get(), 20, 4);
             g.SetFlipMode(Graphics::FLIP_NONE);
             g.DrawImage(p.solid.get(), 12, 12);
             g.Scale(100);
             g.PopOrigin();
         }},
        // Corners landing on the zero lines keep the general path's signed zeros.
        {"mirrored onto the zero lines",
         [](Graphics& g, Pictures& p, int f) {
             g.PushOrigin(-3.0f - float(f), -4, false);
             g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
             g.DrawImage(p.solid.get(), 3 + float(f), 4);
             g.SetFlipMode(Graphics::FLIP_ROTATE);
             g.DrawScaledImage(p.glass.get(), 3 + float(f), 12, 8, 6, 0, 1, 8, 6);
             g.SetFlipMode(Graphics::FLIP_VERTICAL);
             g.DrawImage(p.inAtlas.get(), 11 + float(f), 4);
             g.SetFlipMode(Graphics::FLIP_NONE);
             g.PopOrigin();
         }},
        {"image clip and culling",
         [](Graphics& g, Pictures& p, int) {
             g.PushImageClip(4, 4, 3, 3);
             g.DrawImage(p.solid.get(), 3, 4);
             g.PopImageClip();
             g.PushCulling(0, 0, 10, 10);
             g.DrawImage(p.glass.get(), 5, 5);
             g.DrawImage(p.glass.get(), 30, 5);
             g.PopCulling();
         }},
        {"clip region and depth layer",
         [](Graphics& g, Pictures& p, int f) {
             g.SetClip(1, 1, 20 + float(f), 20);
             g.DrawImage(p.solid.get(), 3, 4);
             g.GetMeshManager()->SetDepthLayer(2);
             g.DrawImage(p.glass.get(), 6, 4);
             g.GetMeshManager()->SetDepthLayer(0);
             g.ClearClip();
             g.DrawImage(p.solid.get(), 9, 4);
         }},
        // With the clip off a moved region is only noted; with it on, written.
        {"clip region moved with the clip off, then on",
         [](Graphics& g, Pictures& p, int f) {
             g.SetClipEnable(false);
             g.SetClip(1, 1, 20 + float(f), 20);
             g.DrawImage(p.solid.get(), 3, 4);
             g.DrawImage(p.glass.get(), 6, 4);
             g.SetClip(2, 2, 10, 10);
             g.DrawImage(p.solid.get(), 9, 4);
             g.SetClipEnable(true);
             g.DrawImage(p.glass.get(), 12, 4);
             g.SetClip(0, 0, 30, 30 - float(f));
             g.DrawImage(p.solid.get(), 15, 4);
             g.ClearClip();
         }},
        // Nothing asked of the Graphics: the manager and the material cache
        // drop what the memos hold.
        {"builders and materials dropped between sprites",
         [](Graphics& g, Pictures& p, int) {
             g.DrawImage(p.solid.get(), 3, 4);
             g.DrawImage(p.glass.get(), 9, 4);
             MaterialManager::GetInstance().Clear();
             g.DrawImage(p.solid.get(), 15, 4);
             g.GetMeshManager()->Clear();
             g.DrawImage(p.glass.get(), 21, 4);
             g.DrawImage(p.solid.get(), 27, 4);
         }},
        {"blend alone between sprites",
         [](Graphics& g, Pictures& p, int) {
             g.DrawImage(p.solid.get(), 3, 4);
             g.SetBlendMode(Graphics::BLEND_COLOR, int32_t(0x800000FFu));
             g.DrawImage(p.solid.get(), 9, 4);
             g.SetBlendMode(Graphics::BLEND_NONE, 0);
             g.DrawImage(p.solid.get(), 15, 4);
         }},
        {"blend and render mode",
         [](Graphics& g, Pictures& p, int f) {
             g.DrawImage(p.solid.get(), 3, 4);
             if (f == 1)
                 g.SetBlendMode(Graphics::BLEND_LIGHT, -16711936);
             g.PushRenderMode(Graphics::OP_ADD, 128, 255);
             g.DrawImage(p.glass.get(), 6, 4);
             g.PopRenderMode();
             g.DrawImage(p.solid.get(), 9, 4);
             g.SetBlendMode(Graphics::BLEND_NONE, 0);
         }},
    };
    // Recorded on the display, recorded on an image, or drawn on the display at
    // once (outside a frame bracket: the screen, the draw calls and the last
    // draw's rectangle).
    enum Target { Display, OwnImage, AtOnce };
    auto drawnAtOnce = [](ImageRig& rig) {
        std::vector<uint32_t> out = Screen(rig);
        out.push_back(uint32_t(rig.host.Renderer().DrawCallCount()));
        const Graphics::ImageDraw& d = Graphics::LastImageDraw();
        const float f[] = {d.left, d.top, d.right, d.bottom, d.tu0, d.tv0, d.tu1, d.tv1};
        for (float v : f) {
            uint32_t b;
            std::memcpy(&b, &v, sizeof b);
            out.push_back(b);
        }
        out.push_back(uint32_t(d.backEnd));
        return out;
    };
    for (const auto& c : cases)
        for (const Target where : {Display, OwnImage, AtOnce})
            for (const bool inRun : {false, true}) {
                // In a sprite run every state change of the case must end its trust.
                auto run = [&](bool shortcut) {
                    ImageRig rig;
                    Graphics::SetCachedSpritePath(shortcut);
                    Pictures p{Solid(0xFF8000), Solid(0x2040FF), Solid(0x808080, 32, 32), nullptr};
                    core::JArray<int32_t> half(64);
                    for (auto& px : half)
                        px = int32_t(0x80FFFFFFu);
                    p.glass->SetARGBPixels(0, 0, 8, 8, half, 0);
                    p.glass->SetAlphaType(Image::ALPHATYPE_TRANSPARENT);
                    p.inAtlas =
                        Image::CreateImage(6, 6, Image::Format::ARGB32, Image::Filter::Point);
                    tovel::vanta::ui::AtlasRegion region;
                    region.Atlas = p.atlas;
                    region.X = 9, region.Y = 11;
                    region.Valid = true;
                    p.inAtlas->SetAtlasRegion(region);
                    std::vector<std::vector<uint32_t>> frames;
                    auto target = core::New<Image>(48, 48);
                    Graphics own(target.get(), nullptr);
                    own.ResetRender();
                    auto draw = [&](Graphics& g, int f) {
                        if (!inRun)
                            return c.draw(g, p, f);
                        const Graphics::SpriteRun r(g);
                        c.draw(g, p, f);
                    };
                    for (int f = 0; f < 3; ++f) {
                        if (where == AtOnce) {
                            rig.ClearScreen(0);
                            rig.host.Renderer().ResetDrawCallCount();
                            Graphics* g = Canvas::GetInstance()->BeginPaint();
                            draw(*g, f);
                            frames.push_back(drawnAtOnce(rig));
                            Canvas::GetInstance()->EndPaint();
                        } else if (where == Display) {
                            Frame(rig, [&](Graphics& g) {
                                draw(g, f);
                                frames.push_back(Meshes(*g.GetMeshManager()));
                            });
                        } else {
                            own.GetMeshManager()->BeginMesh();
                            draw(own, f);
                            frames.push_back(Meshes(*own.GetMeshManager()));
                        }
                    }
                    Graphics::SetCachedSpritePath(true);
                    return frames;
                };
                const auto general = run(false);
                EXPECT_EQ(run(true), general) << c.name
                                              << (where == Display    ? " on the display"
                                                  : where == OwnImage ? " on an image"
                                                                      : " at once")
                                              << (inRun ? " in a sprite run" : "");
            }
}

// A run trusts the state it opened under while only sprites come; any state
// change ends the trust until an inner run checks again, and a sprite the
// shortcut refuses makes the run check again after it.
TEST(SpriteRun, TrustHoldsOverSpritesAndEndsAtAnyStateChange) {
    ImageRig rig;
    auto img = Solid(0x30C030), other = Solid(0x3030C0);
    Frame(rig, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0); });
    Frame(rig, [&](Graphics& g) {
        {
            const Graphics::SpriteRun run(g);
            // The frame's stencil is written by its first draw.
            EXPECT_FALSE(g.SpriteRunTrusted());
            g.DrawImage(img.get(), 4, 4);
            EXPECT_TRUE(g.SpriteRunTrusted());
            g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
            g.DrawImage(img.get(), 4, 4);
            g.SetFlipMode(Graphics::FLIP_NONE);
            g.DrawImage(img.get(), 14, 4);
            EXPECT_EQ(Graphics::LastImageDraw().backEnd, BackEnd::CachedMeshes);
            EXPECT_TRUE(g.SpriteRunTrusted());
            g.PushBlendMode(Graphics::BLEND_LIGHT, -1);
            EXPECT_FALSE(g.SpriteRunTrusted());
            {
                const Graphics::SpriteRun inner(g);  // checks the blended state
                EXPECT_TRUE(g.SpriteRunTrusted());
                g.DrawImage(img.get(), 24, 4);  // a miss, then trusted again
                EXPECT_EQ(Graphics::LastImageDraw().backEnd, BackEnd::RenderPasses);
                EXPECT_TRUE(g.SpriteRunTrusted());
            }
            g.PopBlendMode();
            EXPECT_FALSE(g.SpriteRunTrusted());
            const Graphics::SpriteRun inner(g);
            EXPECT_TRUE(g.SpriteRunTrusted());
            g.DrawImage(other.get(), 34, 4);  // first drawn: the general path
            EXPECT_TRUE(g.SpriteRunTrusted());
        }
        EXPECT_FALSE(g.SpriteRunTrusted());
        g.PushImageClip(0, 0, 5, 5);
        const Graphics::SpriteRun clipped(g);  // the shortcut would refuse every sprite
        EXPECT_FALSE(g.SpriteRunTrusted());
        g.DrawImage(img.get(), 0, 0);
        EXPECT_FALSE(g.SpriteRunTrusted());
        g.PopImageClip();
    });
}

// Between runs the memo is refilled, the state comes and goes, builders and
// materials are dropped: a run must never draw what a memo kept for another
// state. Frames drawn with runs and the shortcut must equal the general path.
TEST(SpriteRun, ARunNeverDrawsAMemoKeptForAnotherState) {
    using Step = std::function<void(Graphics&, Image&, Image&)>;
    auto inRun = [](Graphics& g, Image& a, Image& b) {
        const Graphics::SpriteRun run(g);
        g.DrawImage(&a, 2, 2);
        g.DrawImage(&b, 12, 2);
        g.DrawImage(&a, 22, 2);
    };
    const struct {
        const char* name;
        Step between;  // drawn outside a run, between two frames of runs
    } cases[] = {
        {"memo refilled under a blend",
         [](Graphics& g, Image& a, Image&) {
             g.SetBlendMode(Graphics::BLEND_LIGHT, -16711936);
             g.DrawImage(&a, 30, 20);
             g.SetBlendMode(Graphics::BLEND_NONE, 0);
         }},
        {"memo refilled under half alpha",
         [](Graphics& g, Image& a, Image&) {
             g.SetRenderMode(Graphics::OP_ADD, 128);
             g.DrawImage(&a, 30, 20);
             g.SetRenderMode();
         }},
        {"memo refilled on another mesh manager",
         [](Graphics& g, Image& a, Image&) {
             g.SetCurrentMeshManager(1);
             g.DrawImage(&a, 30, 20);
             g.SetCurrentMeshManager(0);
         }},
        {"alpha type changed",
         [](Graphics&, Image& a, Image&) { a.SetAlphaType(Image::ALPHATYPE_TRANSPARENT); }},
        {"materials dropped",
         [](Graphics&, Image&, Image&) { MaterialManager::GetInstance().Clear(); }},
        {"builders dropped", [](Graphics& g, Image&, Image&) { g.GetMeshManager()->Clear(); }},
        {"render queue set and back",
         [](Graphics& g, Image& a, Image&) {
             g.SetRenderQueue(3);
             g.DrawImage(&a, 30, 20);
             g.SetRenderQueue(0);
         }},
    };
    for (const auto& c : cases) {
        auto frames = [&](bool shortcut) {
            ImageRig rig;
            Graphics::SetCachedSpritePath(shortcut);
            auto a = Solid(0xFF8000), b = Solid(0x2040FF);
            std::vector<std::vector<uint32_t>> out;
            for (int f = 0; f < 4; ++f) {
                Frame(rig, [&](Graphics& g) {
                    inRun(g, *a, *b);
                    if (f == 1)
                        c.between(g, *a, *b);
                    inRun(g, *a, *b);
                    out.push_back(Meshes(*g.GetMeshManager()));
                });
                out.push_back(Screen(rig));
            }
            Graphics::SetCachedSpritePath(true);
            return out;
        };
        const auto general = frames(false);
        EXPECT_EQ(frames(true), general) << c.name;
    }
}

}  // namespace

// Shapes keep the last pass's builder the same way: a changed state between
// two rectangles must find its own material.
TEST(ShapeMemo, AChangedStateLooksTheBuilderUpAgain) {
    const std::vector<Change> cases = StateChanges(25);
    for (const Change& c : cases) {
        auto run = [&](bool memo) {
            ImageRig rig;
            Graphics::SetRenderCache(memo);
            auto img = Solid(0);
            auto rects = [&](Graphics& g) {
                g.SetColor(int32_t(0xFFFF8000u));
                g.FillRect(0, 0, 10, 10);
                c.apply(g, *img);
                g.FillRect(20, 0, 10, 10);
                g.DrawLine(20, 20, 50, 30, 3);
                c.undo(g, *img);
                g.FillRect(40, 0, 10, 10);
            };
            Frame(rig, rects);
            Frame(rig, rects);
            Graphics::SetRenderCache(true);
            return Screen(rig);
        };
        const auto expected = run(false);
        EXPECT_EQ(run(true), expected) << c.name;
    }
}

// The colour's alpha picks the material too, though the screens here show
// no difference: each rectangle must land in its own alpha's builder.
TEST(ShapeMemo, AnotherAlphaGoesToItsOwnBuilder) {
    ImageRig rig;
    Frame(rig, [](Graphics& g) {
        g.SetColor(int32_t(0xFFFF8000u));
        g.FillRect(0, 0, 10, 10);
        g.SetColor(int32_t(0x80FF8000u));
        g.FillRect(20, 0, 10, 10);
        g.SetColor(int32_t(0xFFFF8000u));
        g.FillRect(40, 0, 10, 10);
        auto builder = [&](float alpha) {
            auto* m = MaterialManager::GetInstance().GetMaterial(g, nullptr, alpha, false, -1,
                                                                 false, false, false);
            return g.GetMeshManager()->GetMeshBuilder(m).GetVertexCount();
        };
        EXPECT_EQ(builder(1), 8);
        EXPECT_EQ(builder(float(0x80) / 255), 4);
    });
}
