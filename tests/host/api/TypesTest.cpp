// The value helpers every host shares.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/Device.h"
#include "host/api/Types.h"

namespace host {
namespace {

TEST(HostTypes, ColoursPackWithRoundingAndClamping) {
    EXPECT_EQ(PackRgba({1, 0, 0, 1}), 0xff0000ffu);
    // Channels go in from red in the low byte to alpha in the high one. 0.5 * 255 = 127.5 rounds
    // up to 0x80, 0.2 gives 51 or 0x33, 2.0 is clamped to 0xff and -1.0 to 0.
    EXPECT_EQ(PackRgba({0.5f, 0.2f, 2.0f, -1.0f}), 0x00ff3380u);
    // A NaN passes no ordinary range comparison, so it needs its own expectation: it packs as 0.
    EXPECT_EQ(PackRgba({std::nanf(""), 0, 0, 0}), 0u);
    for (uint32_t v : {0u, 1u, 127u, 128u, 254u, 255u}) {
        const uint32_t c = v | (v << 8) | (v << 16) | (v << 24);
        EXPECT_EQ(PackRgba(UnpackRgba(c)), c) << v;
    }
}

TEST(HostTypes, OrthoMapsTheBoxOntoClipSpace) {
    const Matrix4 m = Matrix4::Ortho(0, 240, 0, 300, -1, 100);
    float out[4];
    // The view looks down negative z: with near -1 and far 100, the near plane lies at z = 1 and
    // maps to -1, and the far plane at z = -100 maps to 1.
    m.TransformPoint(0, 0, 1, out);
    EXPECT_FLOAT_EQ(out[0], -1);
    EXPECT_FLOAT_EQ(out[1], -1);
    EXPECT_FLOAT_EQ(out[2], -1);
    m.TransformPoint(240, 300, -100, out);
    EXPECT_FLOAT_EQ(out[0], 1);
    EXPECT_FLOAT_EQ(out[1], 1);
    EXPECT_FLOAT_EQ(out[2], 1);
    EXPECT_FLOAT_EQ(out[3], 1);
    // Composition applies the right-hand matrix first.
    const Matrix4 t = Matrix4::Translate(10, 0, 0) * Matrix4::Scale(2, 2, 1);
    // (1, 1) is scaled to (2, 2) and then moved to (12, 2). The other order would give x = 22.
    t.TransformPoint(1, 1, 0, out);
    EXPECT_FLOAT_EQ(out[0], 12);
    EXPECT_FLOAT_EQ(out[1], 2);
}

// The fixed answers of a host without a phone behind it.
class Bare : public Device {
  public:
    Platform GetPlatform() const override { return Platform::Editor; }
    int ShowDialog(int, const std::string&, const std::string&,
                   const std::vector<std::string>&) override {
        return 1;
    }
    FepResult AskText(const TextAsk&) override { return {}; }
    LanguageAnswer AskLanguage(const LanguageAsk&) override { return {}; }
    void OpenUrl(const std::string&) override {}
    std::string SaveCapture(const std::string&, std::span<const uint8_t>) override { return ""; }
    void CaptureScreenshot(const std::string&) override {}
};

TEST(HostDevice, DefaultsAreTheOffPhoneAnswers) {
    Bare d;
    EXPECT_GE(d.ProcessorCount(), 1);
    EXPECT_FALSE(d.SafeArea());
    EXPECT_FALSE(d.IsTablet());
    EXPECT_TRUE(d.HasPermission("CAMERA"));
    bool answered = false, granted = false;
    struct Ctx {
        bool* a;
        bool* g;
    } ctx{&answered, &granted};
    // The callback has to run before this call returns, since ctx points at locals of this test
    // and the flags are read straight afterwards.
    d.RequestPermission(
        "CAMERA",
        [](void* c, bool ok) {
            auto* k = static_cast<Ctx*>(c);
            *k->a = true;
            *k->g = ok;
        },
        &ctx);
    EXPECT_TRUE(answered && granted);
}

}  // namespace
}  // namespace host
