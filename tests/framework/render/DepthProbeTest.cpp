// The depth probe that Canvas queues: it renders overlapping rows offscreen and
// keeps 24-bit depth only when each later row wins.

#include <gtest/gtest.h>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::Offscreen;

// A device whose targets keep depths at 16 bits and test them strictly less:
// a later quad at an equal depth loses.
class LowDepthGraphics final : public host::Graphics {
  public:
    // Keeps only a reference, so the wrapped renderer must outlive this object.
    explicit LowDepthGraphics(host::Graphics& g) : g_(g) {}
    std::shared_ptr<host::Texture> CreateTexture(int w, int h, host::TextureFormat f) override {
        return g_.CreateTexture(w, h, f);
    }
    // Caps the depth instead of refusing the request: 24 becomes 16, while 0 or 16 passes
    // unchanged. The texture returned is the wrapped renderer's own, which is why SetRenderTarget
    // can hand it straight back.
    std::shared_ptr<host::RenderTexture> CreateRenderTexture(int w, int h, int depthBits,
                                                             host::TextureFormat f) override {
        return g_.CreateRenderTexture(w, h, std::min(depthBits, 16), f);
    }
    std::shared_ptr<host::Mesh> CreateMesh() override { return g_.CreateMesh(); }
    const host::Texture& WhiteTexture() override { return g_.WhiteTexture(); }
    void SetRenderTarget(host::RenderTexture* t) override { g_.SetRenderTarget(t); }
    host::RenderTexture* RenderTarget() const override { return g_.RenderTarget(); }
    int TargetWidth() const override { return g_.TargetWidth(); }
    int TargetHeight() const override { return g_.TargetHeight(); }
    void SetViewport(const host::RectInt& r) override { g_.SetViewport(r); }
    void Clear(uint8_t bits, const host::Color& c, float depth, uint8_t stencil) override {
        g_.Clear(bits, c, depth, stencil);
    }
    void ReadPixels(const host::RectInt& src, host::Texture& dst, int dx, int dy) override {
        g_.ReadPixels(src, dst, dx, dy);
    }
    void PushMatrix() override { g_.PushMatrix(); }
    void PopMatrix() override { g_.PopMatrix(); }
    void LoadPixelMatrix() override { g_.LoadPixelMatrix(); }
    void LoadProjection(const host::Matrix4& m) override { g_.LoadProjection(m); }
    void LoadModel(const host::Matrix4& m) override { g_.LoadModel(m); }
    void MultModel(const host::Matrix4& m) override { g_.MultModel(m); }
    // The three calls that take a material pass it through Strict. A draw call forwarded without
    // it would keep the lenient test and let later quads win at equal depths.
    void DrawMesh(const host::Mesh& mesh, const host::Matrix4& matrix,
                  const host::Material& material) override {
        g_.DrawMesh(mesh, matrix, Strict(material));
    }
    void DrawPrimitives(host::PrimitiveType type, std::span<const host::Vertex> v,
                        const host::Material& material) override {
        g_.DrawPrimitives(type, v, Strict(material));
    }
    void DrawIndexed(std::span<const host::Vertex> v, std::span<const uint32_t> i,
                     const host::Material& material) override {
        g_.DrawIndexed(v, i, Strict(material));
    }
    // The GUI calls take no material, so there is no depth test to tighten and they are forwarded
    // as they are.
    void BeginGroup(const host::Rect& r) override { g_.BeginGroup(r); }
    void EndGroup() override { g_.EndGroup(); }
    void DrawGuiTexture(const host::Rect& r, const host::Texture& t, const host::Rect& uv,
                        bool alpha) override {
        g_.DrawGuiTexture(r, t, uv, alpha);
    }
    void DrawLabel(const host::Rect& r, std::string_view s, const host::GuiStyle& st) override {
        g_.DrawLabel(r, s, st);
    }
    void DrawBox(const host::Rect& r, const host::GuiStyle& st) override { g_.DrawBox(r, st); }
    void SetBackgroundColor(const host::Color& c) override { g_.SetBackgroundColor(c); }
    host::Color BackgroundColor() const override { return g_.BackgroundColor(); }
    host::GuiStyle DefaultStyle(host::GuiStyleKind k) const override { return g_.DefaultStyle(k); }
    host::TextEngine& Text() override { return g_.Text(); }
    host::GuiLayout& Layout() override { return g_.Layout(); }
    int DrawCallCount() const override { return g_.DrawCallCount(); }
    void ResetDrawCallCount() override { g_.ResetDrawCallCount(); }

  private:
    // Works on its own copy, so the caller's material keeps its state. Only LessEqual is turned
    // into Less; other comparisons, and materials that never asked for LessEqual, behave as on the
    // wrapped renderer.
    static host::Material Strict(host::Material m) {
        if (m.state.depthTest == host::CompareFunc::LessEqual)
            m.state.depthTest = host::CompareFunc::Less;
        return m;
    }
    host::Graphics& g_;
};

// The headless host with the low-depth renderer in place of its own.
class LowDepthHost final : public host::Host {
  public:
    // Wraps the headless host's renderer once and holds both by reference, so the rig that owns
    // the host has to outlive this object.
    explicit LowDepthHost(host::headless::HeadlessHost& h) : h_(h), gfx_(h.Renderer()) {}
    host::Clock& GetClock() override { return h_.GetClock(); }
    host::Screen& GetScreen() override { return h_.GetScreen(); }
    host::Input& GetInput() override { return h_.GetInput(); }
    // The one answer that differs. Clock, screen, files and the rest come from the wrapped host,
    // so state set up by the rig stays visible through this one.
    host::Graphics& GetGraphics() override { return gfx_; }
    host::Cameras& GetCameras() override { return h_.GetCameras(); }
    host::Audio& GetAudio() override { return h_.GetAudio(); }
    host::FileSystem& GetFiles() override { return h_.GetFiles(); }
    host::Preferences& GetPreferences() override { return h_.GetPreferences(); }
    host::ByteStore& GetByteStore() override { return h_.GetByteStore(); }
    host::Assets& GetAssets() override { return h_.GetAssets(); }
    host::Web& GetWeb() override { return h_.GetWeb(); }
    host::Device& GetDevice() override { return h_.GetDevice(); }
    bool IsPlaying() const override { return h_.IsPlaying(); }
    host::GuiEventType CurrentGuiEvent() const override { return h_.CurrentGuiEvent(); }
    void RequestQuit() override { h_.RequestQuit(); }
    void AddFrameRoutine(std::function<bool()> r) override { h_.AddFrameRoutine(std::move(r)); }

  private:
    host::headless::HeadlessHost& h_;
    LowDepthGraphics gfx_;
};

// Checks the probe on the plain headless renderer, where overlapping rows keep their drawing
// order.
TEST(DepthProbe, KeepsTwentyFourBitsWhereLaterRowsWin) {
    rendertest::Rig rig;
    // Starting from 0 shows that the probe itself writes 24 to both settings, not that an earlier
    // value was left there.
    Graphics::DepthBits = Offscreen::DepthBits = 0;
    EXPECT_TRUE(Canvas::DepthSeparates());
    Canvas::DepthProbe();
    EXPECT_EQ(Graphics::DepthBits, 24);
    EXPECT_EQ(Offscreen::DepthBits, 24);
    // The probe's offscreen must not stay in the list once the answer is known.
    EXPECT_TRUE(Offscreen::List().empty());
}

TEST(DepthProbe, FallsToSixteenBitsWhereEqualDepthsLose) {
    rendertest::Rig rig;
    LowDepthHost low(rig.host);
    // Makes the low-depth host current until the end of the test. Locals are destroyed in reverse
    // order, so the images made below go first, then the scope, and only then the host it points
    // to.
    core::HostContext::Scope scope(&low);
    Canvas::DepthProbe();
    EXPECT_EQ(Graphics::DepthBits, 16);
    EXPECT_EQ(Offscreen::DepthBits, 16);

    // What the probe saw: each colour's quads batch into one mesh, so only the
    // depths order them; at equal depths the mesh drawn first keeps every row.
    Graphics::DepthBits = Offscreen::DepthBits = 24;
    auto target = Image::CreateImage(10, 10, Image::Format::RGB24, Image::Filter::Default);
    core::Ref<Image> rows[2] = {
        Image::CreateImage(10, 10, Image::Format::Default, Image::Filter::Default),
        Image::CreateImage(10, 10, Image::Format::Default, Image::Filter::Default)};
    rows[0]->Clear(Graphics::RED);
    rows[1]->Clear(Graphics::LIME);
    Offscreen::Render(target.get(), [&](Graphics* g, Offscreen* o) {
        // Opaque black matches neither row colour, so a quad that failed to draw would show.
        o->Clear(0, 0, 0, 255);
        // Quad i starts at y = i and is 10 high, so row y is covered by quads 0 to y. Even quads
        // are red and odd ones lime, which would give alternating rows if each later quad won.
        for (int i = 0; i < 10; ++i)
            g->DrawImage(rows[i % 2].get(), 0, float(i));
        return true;
    });
    // Row 0 is covered by quad 0 alone, so it is red whatever the depths do. The mask drops the
    // alpha bits.
    EXPECT_EQ(target->GetRGBPixel(5, 0) & 0xFFFFFF, 0xFF0000);
    // Row 2, for example, lies under quads 0, 1 and 2. With separate depths the last one, red,
    // would show; here the depths tie and the lime mesh, drawn first, keeps the row. The same
    // holds down to row 9.
    for (int y = 1; y < 10; ++y)
        EXPECT_EQ(target->GetRGBPixel(5, y) & 0xFFFFFF, 0x00FF00) << y;
}

}  // namespace
