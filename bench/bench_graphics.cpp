// One 240 x 300 frame of 2,000 shapes (1,500 half-alpha 6 x 6 FillRect, 300
// DrawLine of width 2, 150 FillTriangle, 50 quarter FillArc of 16 x 16) through
// Canvas::BeginPaint, one GL bracket and EndPaint into the software renderer;
// the same frame in immediate mode; one FillRect recorded with the state
// unchanged. Peers in the same run: the shape scene and the renderer's sprite
// scene (1,000 blended 16 x 16 quads, unscaled) through the SDL2 software
// renderer and through pixman. The peers have no depth test and their own
// edge rules. BM_Ratios times every scene beside its peers at 240 x 300 and
// at 960 x 1,200 (the shapes four times as large, the same 16 x 16 sprites
// spread four times as far), five times, batched beside immediate too; its
// medians are the figures to quote.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/MedianTimer.h"
#include "framework/core/HostContext.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/IdleApp.h"

#ifdef SWEETSHOP_BENCH_PEERS
#include <SDL.h>
#include <pixman.h>
#endif

namespace {

using sweetshop::bench::MedianMicros;

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
constexpr int W = 240, H = 300;
// Scenes are drawn at 240 x 300 (scale 1) or four times as large (scale 4).
constexpr int kScales[] = {1, 4};

// What p holds depends on the kind: x, y, width and height for Rect, two end points for Line,
// three corners for Triangle, and only the top left of the box for Arc. The line's width and the
// arc's size are not stored, so each drawer has to scale them itself. Entries a kind leaves out
// are zero.
struct Shape {
    enum Kind { Rect, Line, Triangle, Arc } kind;
    float p[6];
    uint32_t argb;
};

// Both scales start from the same seed and draw the same numbers in the same order, so they hold
// the same shapes. Adding or moving a draw from rng changes the shapes that follow, and figures
// taken before and after no longer compare.
std::vector<Shape> MakeScene(int scale) {
    std::mt19937 rng(7);
    // Starting points stop 16 short of the right and bottom edges, so a 6 x 6 rect or a 16 x 16
    // arc box stays on screen. Lines and triangles may reach up to 12 beyond the left or top edge.
    std::uniform_real_distribution<float> x(0, W - 16), y(0, H - 16), d(-12, 12);
    std::uniform_int_distribution<uint32_t> c(0, 0xFFFFFF);
    std::vector<Shape> s;
    // Rects and arcs are floored to whole pixels, while lines and triangles keep their fractions.
    // Only the rects are translucent, with alpha 0x80; the other kinds are opaque.
    for (int i = 0; i < 1500; ++i)
        s.push_back(
            {Shape::Rect, {std::floor(x(rng)), std::floor(y(rng)), 6, 6}, 0x80000000u | c(rng)});
    for (int i = 0; i < 300; ++i) {
        const float ax = x(rng), ay = y(rng);
        s.push_back({Shape::Line, {ax, ay, ax + d(rng), ay + d(rng)}, 0xFF000000u | c(rng)});
    }
    for (int i = 0; i < 150; ++i) {
        const float ax = x(rng), ay = y(rng);
        s.push_back({Shape::Triangle,
                     {ax, ay, ax + d(rng), ay + d(rng), ax + d(rng), ay + d(rng)},
                     0xFF000000u | c(rng)});
    }
    for (int i = 0; i < 50; ++i)
        s.push_back({Shape::Arc, {std::floor(x(rng)), std::floor(y(rng))}, 0xFF000000u | c(rng)});
    // Mixes the kinds, so that a renderer meets changes of shape throughout the frame rather than
    // four long runs.
    std::shuffle(s.begin(), s.end(), rng);
    // Scaling comes last and takes sizes along with positions: a rect at 10, 20 of 6 x 6 becomes
    // one at 40, 80 of 24 x 24 at scale 4.
    for (Shape& shape : s)
        for (float& v : shape.p)
            v *= float(scale);
    return s;
}

const std::vector<Shape>& Scene(int scale = 1) {
    // Both scenes are built on the first call and then shared, so our drawing and the peers read
    // the same shapes. A scale other than 1 gets the scene of scale 4.
    static const std::vector<Shape> scenes[] = {MakeScene(1), MakeScene(4)};
    return scenes[scale == 1 ? 0 : 1];
}

using NullApp = host::headless::testing::IdleApp;

std::string TempFolder() {
    std::string p = (std::filesystem::temp_directory_path() / "sweetshop-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in p itself, so p is the path of the new folder
    // afterwards. A failure ends the run, as the host would have no data folder.
    if (!::mkdtemp(p.data()))
        std::abort();
    return p;
}

// The headless host with the framework drawing on it.
struct Ours {
    // Members are built in the order they are declared: the folder before the host whose options
    // name it, the app before the host that takes it, and the scope last. They go in reverse, so
    // the scope ends before its host does.
    explicit Ours(int scale = 1)
        : scale(scale), folder(TempFolder()), host(app, Options(folder, scale)), scope(&host) {
        Graphics::DepthBits = 24;
    }
    // The body runs before the members are destroyed, so the canvas is reset while the host is
    // still current. With the error code, a folder that can't be removed doesn't throw out of the
    // destructor.
    ~Ours() {
        Canvas::ResetForTest();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static host::headless::HeadlessOptions Options(const std::string& f, int scale) {
        host::headless::HeadlessOptions o;
        o.dataPath = f;
        // The screen grows with the scene, so the shapes cover the same share of it at either
        // scale while the pixels to fill grow sixteenfold.
        o.width = W * scale;
        o.height = H * scale;
        return o;
    }
    // Rects, triangles and end points come scaled from the scene; the line width and the arc's box
    // are multiplied here, giving 8 and 64 at scale 4.
    void Draw(Graphics& g) const {
        const float k = float(scale);
        for (const Shape& s : Scene(scale)) {
            g.SetColor(int32_t(s.argb));
            switch (s.kind) {
                case Shape::Rect:
                    g.FillRect(s.p[0], s.p[1], s.p[2], s.p[3]);
                    break;
                case Shape::Line:
                    g.DrawLine(s.p[0], s.p[1], s.p[2], s.p[3], 2 * k);
                    break;
                case Shape::Triangle:
                    g.FillTriangle(s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5]);
                    break;
                case Shape::Arc:
                    g.FillArc(s.p[0], s.p[1], 16 * k, 16 * k, 0, 90);
                    break;
            }
        }
    }
    // Clears and paints one whole frame. The two modes make the same shape calls and differ only
    // in the GL bracket, which has to open after BeginPaint and close before EndPaint.
    void Frame(bool batched) {
        host.Renderer().Clear(host::ClearColor | host::ClearDepth | host::ClearStencil,
                              {0, 0, 0, 1}, 1, 0);
        Canvas* canvas = Canvas::GetInstance();
        Graphics* g = canvas->BeginPaint();
        if (batched)
            g->BeginGLRender(true);
        Draw(*g);
        if (batched)
            g->EndGLRender(false);
        canvas->EndPaint();
    }

    int scale;
    std::string folder;
    NullApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
};

// The renderer's sprite scene drawn through the host interface: unscaled
// 16 x 16 sprites over a screen of the scale.
struct OurSprites {
    // Keeps a reference to the renderer, so the host that owns it must outlive this object. The
    // quads are laid out once here, and Frame only submits them.
    explicit OurSprites(host::soft::SoftRenderer& g, int scale = 1)
        : gfx(g), side(16), tex(g.CreateTexture(side, side, host::TextureFormat::ARGB32)) {
        tex->SetPixels32(0, 0, side, side, SpritePixels(side));
        tex->SetFilter(host::FilterMode::Point);
        tex->SetWrap(host::WrapMode::Clamp);
        material.state = host::RenderState::AlphaBlended();
        material.state.depthWrite = true;
        material.mainTexture = tex.get();
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> px(0, 224), py(0, 284), col(0.5f, 1.0f);
        const float k = float(scale), n = float(side);
        for (int i = 0; i < 1000; ++i) {
            // Positions are floored before scaling, so 100.7 lands on 100, or on 400 at scale 4,
            // and sprites stay on whole pixels. The depth rises by 0.09 a sprite, from -99 to
            // about -9.1, so no two share one.
            const float x = std::floor(px(rng)) * k, y = std::floor(py(rng)) * k,
                        z = -99.0f + float(i) * 0.09f;
            const host::Color c{col(rng), col(rng), col(rng), 1};
            // Position and tint are also kept apart from the quads, at the same index, because the
            // peers draw from these and not from vertices.
            positions.push_back({x, y});
            colors.push_back(c);
            const float xs[4] = {x, x + n, x + n, x}, ys[4] = {y, y, y + n, y + n};
            const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
            // Four corners in turn around the sprite; Frame relies on each sprite taking exactly
            // four entries.
            for (int j = 0; j < 4; ++j)
                quads.push_back({xs[j], ys[j], z, us[j], vs[j], c});
        }
    }
    // Makes a round dot with a soft rim. Distance is measured in sixteenths of the side: alpha is
    // 255 inside 6, falls to 0 at 8, and is 127 at 7. Red rises with x in the lowest byte, green
    // with y in the next, and blue is a constant 128.
    static std::vector<uint32_t> SpritePixels(int side) {
        std::vector<uint32_t> px(size_t(side) * size_t(side));
        const float k = float(side) / 16, c = (float(side) - 1) / 2;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float d = std::hypot(float(x) - c, float(y) - c) / k;
                const uint32_t a = d < 6 ? 255 : (d < 8 ? uint32_t((8 - d) * 127) : 0);
                px[size_t(y * side + x)] = (a << 24) | uint32_t(x * 256 / side) |
                                           (uint32_t(y * 256 / side) << 8) | 0x800000u;
            }
        return px;
    }
    void Frame() {
        gfx.SetRenderTarget(nullptr);
        // A grey of 0.1 is about 25 of 255, the same background the two peers clear to.
        gfx.Clear(host::ClearColor | host::ClearDepth | host::ClearStencil, {0.1f, 0.1f, 0.1f, 1},
                  1.0f, 0);
        gfx.LoadPixelMatrix();
        // One draw call for each sprite, 1,000 a frame, so the cost of submitting is measured
        // along with the filling.
        for (size_t i = 0; i < quads.size(); i += 4)
            gfx.DrawPrimitives(host::PrimitiveType::Quads, std::span(&quads[i], 4), material);
    }
    host::soft::SoftRenderer& gfx;
    int side;
    std::shared_ptr<host::Texture> tex;
    host::Material material;
    std::vector<host::Vertex> quads;
    std::vector<std::pair<float, float>> positions;
    std::vector<host::Color> colors;
};

// The width-2 line as the framework makes it (scaled), for the peers.
void LineQuad(const Shape& s, float q[8], int scale) {
    // The offset is the line's normal at half the width, one unit at scale 1. From 0, 0 to 3, 4
    // the length is 5 and the normal 0.8, -0.6, so the corners are -0.8, 0.6, then 2.2, 4.6, then
    // 3.8, 3.4, then 0.8, -0.6. They run around the outline, so corners 0 1 2 and 0 2 3 fill it. A
    // line of no length gets a zero offset instead of a division by zero.
    const float dx = s.p[2] - s.p[0], dy = s.p[3] - s.p[1];
    const float len = std::sqrt(dx * dx + dy * dy), k = float(scale);
    const float nx = len > 0 ? k * dy / len : 0, ny = len > 0 ? -k * dx / len : 0;
    const float o1x = -nx, o1y = -ny, o2x = nx, o2y = ny;
    const float v[8] = {s.p[0] + o1x, s.p[1] + o1y, s.p[2] + o1x, s.p[3] + o1y,
                        s.p[2] + o2x, s.p[3] + o2y, s.p[0] + o2x, s.p[1] + o2y};
    std::copy(v, v + 8, q);
}

// The quarter arc's fan points (centre first), with the framework's steps.
std::vector<std::pair<float, float>> ArcFan(const Shape& s, int scale) {
    std::vector<float> angles;
    const float r = 8.0f * float(scale);
    // The angles come from the framework's own function, in degrees, so the peers fill an arc of
    // as many segments. The sine is subtracted because y grows downwards: for a box at 10, 20 at
    // scale 1 the centre is 18, 28, angle 0 gives 26, 28 and angle 90 gives 18, 20.
    Graphics::ArcAngles(0, 90, r, angles);
    std::vector<std::pair<float, float>> pts{{s.p[0] + r, s.p[1] + r}};
    for (float a : angles)
        pts.push_back({s.p[0] + r + r * std::cos(a * 3.14159265f / 180),
                       s.p[1] + r - r * std::sin(a * 3.14159265f / 180)});
    return pts;
}

#ifdef SWEETSHOP_BENCH_PEERS
struct Sdl {
    // Turns the scene into SDL's own rects and vertices once, so that Shapes times drawing and not
    // conversion.
    explicit Sdl(int scale = 1) : side(16) {
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, W * scale, H * scale, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // SDL's default for draws is no blending, which would make the half-alpha rects overwrite
        // what lies under them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Shape& s : Scene(scale)) {
            const SDL_Color c{uint8_t(s.argb >> 16), uint8_t(s.argb >> 8), uint8_t(s.argb),
                              uint8_t(s.argb >> 24)};
            auto v = [&](float x, float y) { return SDL_Vertex{{x, y}, c, {0, 0}}; };
            Geometry geo{s.kind, c, {}, {}};
            if (s.kind == Shape::Rect) {
                geo.rect = {s.p[0], s.p[1], s.p[2], s.p[3]};
            } else if (s.kind == Shape::Line) {
                float q[8];
                LineQuad(s, q, scale);
                geo.vertices = {v(q[0], q[1]), v(q[2], q[3]), v(q[4], q[5]),
                                v(q[0], q[1]), v(q[4], q[5]), v(q[6], q[7])};
            } else if (s.kind == Shape::Triangle) {
                geo.vertices = {v(s.p[0], s.p[1]), v(s.p[2], s.p[3]), v(s.p[4], s.p[5])};
            } else {
                const auto pts = ArcFan(s, scale);
                // Joins the centre to each pair of neighbouring rim points, so n points give n - 2
                // triangles. The vertices are drawn without an index list, hence the centre is
                // repeated in each triangle.
                for (size_t k = 1; k + 1 < pts.size(); ++k)
                    for (size_t j : {size_t(0), k, k + 1})
                        geo.vertices.push_back(v(pts[j].first, pts[j].second));
            }
            shapes.push_back(std::move(geo));
        }
        SDL_Surface* sprite =
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888);
        const std::vector<uint32_t> px = OurSprites::SpritePixels(side);
        // Copied row by row, as SDL may pad a surface's rows beyond side * 4 bytes. The ABGR
        // format matches red in the lowest byte.
        for (int y = 0; y < side; ++y)
            std::copy(px.begin() + y * side, px.begin() + (y + 1) * side,
                      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sprite->pixels) +
                                                  y * sprite->pitch));
        texture = SDL_CreateTextureFromSurface(renderer, sprite);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The texture has its own copy of the pixels, so the surface can go at once.
        SDL_FreeSurface(sprite);
    }
    ~Sdl() {
        // The texture belongs to the renderer and the renderer draws into the surface, so they are
        // released in that order.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Shapes() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Geometry& g : shapes) {
            if (g.kind == Shape::Rect) {
                SDL_SetRenderDrawColor(renderer, g.color.r, g.color.g, g.color.b, g.color.a);
                SDL_RenderFillRectsF(renderer, &g.rect, 1);
            } else {
                SDL_RenderGeometry(renderer, nullptr, g.vertices.data(), int(g.vertices.size()),
                                   nullptr, 0);
            }
        }
        // SDL queues draw commands; without the flush the timing could end before they are
        // rasterised.
        SDL_RenderFlush(renderer);
    }
    void Sprites(const OurSprites& s) {
        SDL_SetRenderDrawColor(renderer, 25, 25, 25, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < s.positions.size(); ++i) {
            const host::Color& c = s.colors[i];
            // The tint is texture state, so it is set before each copy. It takes the place of the
            // vertex colours in our own scene.
            SDL_SetTextureColorMod(texture, uint8_t(c.r * 255), uint8_t(c.g * 255),
                                   uint8_t(c.b * 255));
            const SDL_Rect dst{int(s.positions[i].first), int(s.positions[i].second), side, side};
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
        }
        SDL_RenderFlush(renderer);
    }
    // A Rect uses only rect and color; the other kinds use vertices, which carry the colour
    // themselves.
    struct Geometry {
        Shape::Kind kind;
        SDL_Color color;
        SDL_FRect rect;
        std::vector<SDL_Vertex> vertices;
    };
    int side;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<Geometry> shapes;
};

// The pixman images work directly on the pixels and spritePixels vectors, so neither may be
// resized while the images exist.
struct Pixman {
    explicit Pixman(int scale = 1)
        : side(16),
          pixels(size_t(W) * H * size_t(scale * scale)),
          spritePixels(OurSprites::SpritePixels(side)) {
        dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, W * scale, H * scale, pixels.data(),
                                       W * scale * 4);
        for (const Shape& s : Scene(scale)) {
            // Widens 8 bits to 16: times 257, 255 becomes 65535 and 128 becomes 32896. Pixman
            // wants colours multiplied by alpha, so a full channel at alpha 128 also becomes
            // 32896. The largest product, 65535 * 65535, still fits in 32 unsigned bits.
            const uint16_t a = uint16_t((s.argb >> 24) * 257);
            auto ch = [&](int shift) {
                return uint16_t(((s.argb >> shift) & 255) * 257 * a / 65535);
            };
            const pixman_color_t c{ch(16), ch(8), ch(0), a};
            Geometry g{s.kind, pixman_image_create_solid_fill(&c), {}, {}};
            auto fx = [](float v) { return pixman_double_to_fixed(v); };
            auto tri = [&](float ax, float ay, float bx, float by, float cx, float cy) {
                g.triangles.push_back({{fx(ax), fx(ay)}, {fx(bx), fx(by)}, {fx(cx), fx(cy)}});
            };
            if (s.kind == Shape::Rect) {
                g.rect = {int(s.p[0]), int(s.p[1]), int(s.p[2]), int(s.p[3])};
            } else if (s.kind == Shape::Line) {
                float q[8];
                LineQuad(s, q, scale);
                tri(q[0], q[1], q[2], q[3], q[4], q[5]);
                tri(q[0], q[1], q[4], q[5], q[6], q[7]);
            } else if (s.kind == Shape::Triangle) {
                tri(s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5]);
            } else {
                const auto pts = ArcFan(s, scale);
                for (size_t k = 1; k + 1 < pts.size(); ++k)
                    tri(pts[0].first, pts[0].second, pts[k].first, pts[k].second, pts[k + 1].first,
                        pts[k + 1].second);
            }
            shapes.push_back(std::move(g));
        }
        // Premultiplied for pixman.
        for (uint32_t& p : spritePixels) {
            // Multiplies each channel by alpha and moves red from the lowest byte to the third,
            // where a8r8g8b8 has it. Red 240 at alpha 127 becomes 119.
            const uint32_t a = p >> 24;
            const uint32_t r = (p & 255) * a / 255, g = ((p >> 8) & 255) * a / 255,
                           b = ((p >> 16) & 255) * a / 255;
            p = a << 24 | r << 16 | g << 8 | b;
        }
        sprite =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, spritePixels.data(), side * 4);
    }
    // Each shape holds a reference to its own solid source, dropped here; the pixel vectors are
    // freed only after this body.
    ~Pixman() {
        for (Geometry& g : shapes)
            pixman_image_unref(g.src);
        pixman_image_unref(sprite);
        pixman_image_unref(dst);
    }
    // A shape's triangles go in one call, so the two halves of a line or the slices of an arc are
    // gathered in one 8-bit mask before the colour is applied.
    void Shapes() {
        std::fill(pixels.begin(), pixels.end(), 0xFF000000u);
        for (const Geometry& g : shapes) {
            if (g.kind == Shape::Rect)
                pixman_image_composite32(PIXMAN_OP_OVER, g.src, nullptr, dst, 0, 0, 0, 0, g.rect[0],
                                         g.rect[1], g.rect[2], g.rect[3]);
            else
                pixman_composite_triangles(PIXMAN_OP_OVER, g.src, dst, PIXMAN_a8, 0, 0, 0, 0,
                                           int(g.triangles.size()), g.triangles.data());
        }
    }
    // Uses the positions alone; the tints are not applied. Position and size are in pixels, so the
    // sprites must have been made at this object's scale.
    void Sprites(const OurSprites& s) {
        std::fill(pixels.begin(), pixels.end(), 0xFF191919u);
        for (const auto& [x, y] : s.positions)
            pixman_image_composite32(PIXMAN_OP_OVER, sprite, nullptr, dst, 0, 0, 0, 0, int(x),
                                     int(y), side, side);
    }
    struct Geometry {
        Shape::Kind kind;
        pixman_image_t* src;
        std::array<int, 4> rect;
        std::vector<pixman_triangle_t> triangles;
    };
    int side;
    std::vector<uint32_t> pixels, spritePixels;
    pixman_image_t* dst;
    pixman_image_t* sprite;
    std::vector<Geometry> shapes;
};
#endif

void BM_CanvasFrameBatched(benchmark::State& state) {
    Ours ours(int(state.range(0)));
    for (auto _ : state)
        ours.Frame(true);
    // One more frame after the timed loop, with the count reset just before, so host_draws is the
    // draws of a single frame.
    ours.host.Renderer().ResetDrawCallCount();
    ours.Frame(true);
    state.counters["host_draws"] = ours.host.Renderer().DrawCallCount();
}
BENCHMARK(BM_CanvasFrameBatched)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_CanvasFrameImmediate(benchmark::State& state) {
    Ours ours(int(state.range(0)));
    for (auto _ : state)
        ours.Frame(false);
    ours.host.Renderer().ResetDrawCallCount();
    ours.Frame(false);
    state.counters["host_draws"] = ours.host.Renderer().DrawCallCount();
}
BENCHMARK(BM_CanvasFrameImmediate)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RecordFillRect(benchmark::State& state) {
    // Not used by name again, but it keeps a host current for the image and the graphics.
    Ours ours;
    auto image = core::New<tovel::vanta::ui::Image>(W, H);
    Graphics g(image.get(), nullptr);
    // State and colour are set once before the loop, so the loop times recording without a state
    // change.
    g.ResetRender();
    g.SetColor(int32_t(0x80FF8040u));
    auto* mm = g.GetMeshManager();
    mm->BeginMesh();
    int n = 0;
    for (auto _ : state) {
        g.FillRect(10, 20, 6, 6);
        if (++n == 4096) {  // keeps the arrays at their steady size
            n = 0;
            mm->BeginMesh();
        }
    }
}
BENCHMARK(BM_RecordFillRect);

#ifdef SWEETSHOP_BENCH_PEERS
void BM_SdlShapes(benchmark::State& state) {
    Sdl sdl;
    for (auto _ : state)
        sdl.Shapes();
}
BENCHMARK(BM_SdlShapes)->Unit(benchmark::kMicrosecond);

void BM_PixmanShapes(benchmark::State& state) {
    Pixman px;
    for (auto _ : state)
        px.Shapes();
}
BENCHMARK(BM_PixmanShapes)->Unit(benchmark::kMicrosecond);

void BM_OurSprites(benchmark::State& state) {
    Ours ours(int(state.range(0)));
    OurSprites s(ours.host.Renderer(), int(state.range(0)));
    for (auto _ : state)
        s.Frame();
}
BENCHMARK(BM_OurSprites)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_SdlSprites(benchmark::State& state) {
    // The sprites need a renderer to be made, though SDL takes only their positions and colours.
    Ours ours;
    OurSprites s(ours.host.Renderer());
    Sdl sdl;
    for (auto _ : state)
        sdl.Sprites(s);
}
BENCHMARK(BM_SdlSprites)->Unit(benchmark::kMicrosecond);

void BM_PixmanSprites(benchmark::State& state) {
    Ours ours(int(state.range(0)));
    OurSprites s(ours.host.Renderer(), int(state.range(0)));
    Pixman px(int(state.range(0)));
    for (auto _ : state)
        px.Sprites(s);
}
BENCHMARK(BM_PixmanSprites)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Each scene's median (MedianMicros) taken side by side, ours divided by each peer.
void BM_Ratios(benchmark::State& state) {
    const int scale = int(state.range(0));
    // The sprites refer to the renderer inside ours, so ours is declared first and destroyed last.
    // One scale goes to all four, which the shared positions depend on.
    Ours ours(scale);
    OurSprites sprites(ours.host.Renderer(), scale);
    Sdl sdl(scale);
    Pixman px(scale);
    for (auto _ : state) {
        const double batched = MedianMicros([&] { ours.Frame(true); });
        const double immediate = MedianMicros([&] { ours.Frame(false); });
        const double sdlShapes = MedianMicros([&] { sdl.Shapes(); });
        const double pxShapes = MedianMicros([&] { px.Shapes(); });
        const double ourSprites = MedianMicros([&] { sprites.Frame(); });
        const double sdlSprites = MedianMicros([&] { sdl.Sprites(sprites); });
        const double pxSprites = MedianMicros([&] { px.Sprites(sprites); });
        state.counters["batched_us"] = batched;
        state.counters["immediate_us"] = immediate;
        // In each ratio below 1 the first named is the faster: 900 us against 1,200 gives 0.75.
        state.counters["batched/immediate"] = batched / immediate;
        state.counters["sdl_shapes_us"] = sdlShapes;
        state.counters["pixman_shapes_us"] = pxShapes;
        state.counters["batched/sdl"] = batched / sdlShapes;
        state.counters["batched/pixman"] = batched / pxShapes;
        state.counters["immediate/sdl"] = immediate / sdlShapes;
        state.counters["immediate/pixman"] = immediate / pxShapes;
        state.counters["sprites_us"] = ourSprites;
        state.counters["sdl_sprites_us"] = sdlSprites;
        state.counters["pixman_sprites_us"] = pxSprites;
        state.counters["sprites/sdl"] = ourSprites / sdlSprites;
        state.counters["sprites/pixman"] = ourSprites / pxSprites;
    }
    state.SetLabel(std::to_string(W * scale) + "x" + std::to_string(H * scale));
}
// MedianMicros does its own repeating, so one iteration is enough; without the fixed count the
// library would choose how often to run the whole set. Each repetition is printed beside the
// aggregates.
BENCHMARK(BM_Ratios)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
