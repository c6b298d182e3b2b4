// A frame of a few animations rendered for real by the software renderer,
// probed pixel by pixel and written as a PNG to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftRenderer.h"
#include "tests/framework/text/HostSebCanvas.h"
#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

constexpr int kWidth = 240, kHeight = 300;

// A 16 x 16 picture: left half red, right half blue, opaque, its top-left
// pixel green.
class PictureOwner : public SebOwner {
  public:
    explicit PictureOwner(host::Graphics& gfx) : images_(1) {
        auto tex = gfx.CreateTexture(16, 16, host::TextureFormat::ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                tex->SetPixel(x, y, x < 8 ? host::Color{1, 0, 0, 1} : host::Color{0, 0, 1, 1});
        tex->SetPixel(0, 15, {0, 1, 0, 1});  // the top-left pixel, rows counting up
        tex->SetFilter(host::FilterMode::Point);
        tex->SetWrap(host::WrapMode::Clamp);
        tex->Apply();
        images_[0] = core::New<SebImage>(tex);
    }
    const SebImages& GetImages() const override { return images_; }
    const SebCustomImages* CustomImages() const override { return nullptr; }
    SebImage* GetImage(int32_t texId) const override {
        return texId >= 0 && texId < images_.size() ? images_[texId].get() : nullptr;
    }

  private:
    SebImages images_;
};

class SebPixels : public SebTest {
  protected:
    SebPixels() : gfx(kWidth, kHeight, text), owner(gfx), g(gfx, kHeight) {
        gfx.SetRenderTarget(nullptr);
        gfx.Clear(host::ClearColor | host::ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
    }
    // GUI (x, y) as 0xRRGGBB.
    uint32_t Px(int x, int y) const {
        host::Color c = gfx.Screen().GetPixel(x, kHeight - 1 - y);
        auto b = [](float v) { return uint32_t(v * 255 + 0.5f); };
        return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
    }

    host::soft::FreeTypeText text;
    host::soft::SoftRenderer gfx;
    PictureOwner owner;
    HostSebCanvas g;
};

TEST_F(SebPixels, AFrameOfAnimationsLooksAsAuthored) {
    // A 16 x 16 sprite, mirrored through the frame number: blue comes left.
    auto sprite = Load("frames 1\nlayer\nkey 0 tex=0 x=-8 y=-8 u=0 v=0 w=16 h=16\n");
    sprite->Resource = &owner;
    sprite->Draw(g, 40, 40, 0, -1);
    sprite->Draw(g, 40, 80, 10000, -1);
    // A green square with a red one added on top of its right half.
    auto glow = Load(
        "frames 1\nlayer\nkey 0 tex=-2 w=20 h=20 color=ff00ff00\n"
        "layer\nkey 0 tex=-2 x=10 w=10 h=20 blend=2 color=ffff0000\n");
    glow->Resource = &owner;
    glow->Draw(g, 100, 30, 0, -1);
    // A box of the picture's halves stretched over 60 x 40 with an outline.
    auto box = Load(
        "frames 1\nlayer\nkey 0 tex=0 u=6 v=0 w=4 h=16\nlayer\nkey 0 tex=-3 x=-1 y=-1 w=62 h=42 "
        "color=ffffffff\n");
    box->Resource = &owner;
    box->DrawRectLayer(g, 150, 150, 60, 40, 0, 0, Seb::WrapModes::Clamp, Seb::WrapModes::Scale);
    box->Draw(g, 150, 150, 0, 1);

    const struct {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {34, 40, 0xFF0000, "plain sprite, left half red"},
        {46, 40, 0x0000FF, "plain sprite, right half blue"},
        {34, 80, 0x0000FF, "mirrored sprite, left half blue"},
        {46, 80, 0xFF0000, "mirrored sprite, right half red"},
        {20, 40, 0x000000, "outside the sprite"},
        {105, 40, 0x00FF00, "green square"},
        {115, 40, 0xFFFF00, "red added on green"},
        {151, 160, 0xFF0000, "clamped box: the sprite's red columns"},
        {155, 160, 0x0000FF, "clamped box: its blue columns"},
        {200, 160, 0x0000FF, "clamped box: the last column stretched"},
        {149, 149, 0xFFFFFF, "outline corner"},
        {180, 149, 0xFFFFFF, "outline top edge"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(Px(p.x, p.y), p.rgb) << p.what;
    // The sprite's own pixels, from its image, with y down.
    EXPECT_EQ(uint32_t(sprite->GetPixel(0, 0, 0, 0)), 0xFF00FF00u);
    EXPECT_EQ(uint32_t(sprite->GetPixel(0, 0, 0, 1)), 0xFFFF0000u);
    EXPECT_EQ(uint32_t(sprite->GetPixel(0, 0, 8, 15)), 0xFF0000FFu);

    const auto path = std::filesystem::temp_directory_path() / "seb_frame.png";
    std::vector<uint8_t> png = gfx.Screen().EncodePng();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

}  // namespace
}  // namespace sebtest
