// Picture and size bytes from the phone's font engine.

#include "framework/core/EOFException.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::ByteArray;
using tovel::vanta::native::FontPicture;
using tovel::vanta::native::PluginHooks;

// The pixels go in as given, with no check against w times h, which lets a test announce four
// pixels and send three. Picture(2, 1, ...) with two pixels makes 16 bytes: the width, the height
// and two colours of four bytes.
ByteArray Picture(int32_t w, int32_t h, std::vector<uint32_t> pixels) {
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v) {
        // The highest byte goes first, so 0x80FFFFFF is sent as 80 FF FF FF. The counter has to be
        // signed, since the loop ends when it reaches -8.
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(v >> s));
    };
    put(uint32_t(w));
    put(uint32_t(h));
    for (uint32_t p : pixels)
        put(p);
    return ByteArray::CopyOf(b.data(), int32_t(b.size()));
}

class FontBytes : public Bridge {};

TEST_F(FontBytes, PixelsBecomeAnArgbPictureWithTheTopRowFirst) {
    auto wide = core::As<FontPicture>(
        TovelPlugin::MakeFontTexture(Picture(2, 1, {0xFF0000FF, 0x80FFFFFF})));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), 2);
    EXPECT_EQ(wide->Height(), 1);
    EXPECT_EQ(wide->Format(), FontPicture::FORMAT_ARGB32);
    // 0xFF0000FF is read as alpha, red, green, blue, which makes it an opaque blue.
    EXPECT_EQ(wide->A(0, 0), 1.0f);
    EXPECT_EQ(wide->B(0, 0), 1.0f);
    EXPECT_EQ(wide->R(0, 0), 0.0f);
    EXPECT_EQ(wide->A(1, 0), 128 / 255.0f);
    EXPECT_EQ(wide->R(1, 0), 1.0f);
    EXPECT_EQ(wide->G(1, 0), 1.0f);

    // Rows are kept bottom-up: the first row read is the top one.
    auto tall = core::As<FontPicture>(
        TovelPlugin::MakeFontTexture(Picture(1, 2, {0xFFFF0000, 0xFF00FF00})));
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->R(0, 1), 1.0f);
    EXPECT_EQ(tall->G(0, 1), 0.0f);
    EXPECT_EQ(tall->G(0, 0), 1.0f);
}

TEST_F(FontBytes, BadBytesMakeNoPicture) {
    int made = 0;
    PluginHooks::Get().makeImage = [&](int32_t, int32_t, const core::JArray<int32_t>&) {
        ++made;
        return core::Ref<core::Object>();
    };
    // An empty array and a null one give a null picture without an exception, while bytes that
    // stop short throw.
    EXPECT_FALSE(TovelPlugin::MakeFontTexture(ByteArray(0)));
    EXPECT_FALSE(TovelPlugin::MakeFontTexture(ByteArray()));
    EXPECT_THROW(TovelPlugin::MakeFontTexture(ByteArray{0, 0, 0, 1}), java::io::EOFException);
    // The size asks for 2 x 2 = 4 pixels and three follow.
    EXPECT_THROW(TovelPlugin::MakeFontTexture(Picture(2, 2, {1, 2, 3})), java::io::EOFException);
    // A size whose pixels would not fit in 32 bits is checked before anything is made.
    EXPECT_THROW(TovelPlugin::MakeFontTexture(Picture(0x7FFFFFFF, 0x7FFFFFFF, {})),
                 java::io::EOFException);
    // A negative width is reported as a bad argument, not as an early end of the data.
    EXPECT_THROW(TovelPlugin::MakeFontTexture(Picture(-1, 1, {})), core::ArgumentException);
    EXPECT_EQ(made, 0);
}

TEST_F(FontBytes, SizeBytesAreTwoBigEndianFloats) {
    // 0x42480000 has the exponent 132 - 127 = 5 and the significand 1.5625, and 1.5625 x 32 = 50.
    const ByteArray bytes{0x42, 0x48, 0x00, 0x00, 0x41, 0x80, 0x00, 0x00};  // 50, 16
    const auto size = TovelPlugin::ReadFontTextureSize(bytes);
    EXPECT_EQ(size.Width, 50.0f);
    EXPECT_EQ(size.Height, 16.0f);
    EXPECT_THROW(TovelPlugin::ReadFontTextureSize(ByteArray{0x42, 0x48, 0, 0}),
                 java::io::EOFException);
}

}  // namespace
}  // namespace platformtest
