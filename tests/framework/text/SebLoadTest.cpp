// The sprite-animation file: both versions as the writer makes them, the
// loader's colour and blend rules, frame and pixel rectangles, and damaged
// files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/TovelException.h"
#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using sweetshop::tools::ParseSeb;
using sweetshop::tools::WriteSeb;

class SebLoad : public SebTest {};

// Takes ints so that hex bytes and characters such as 'R' can stand in one list; each is cut to
// its low eight bits.
std::vector<uint8_t> Raw(std::initializer_list<int> bytes) {
    std::vector<uint8_t> out;
    for (int b : bytes)
        out.push_back(uint8_t(b));
    return out;
}

// In version 0 the file opens with the layer count, high byte first, so 01 00 is 256. Version 1
// puts the byte FF in front of the count. A count cannot be negative, so a first byte with its top
// bit set is free to mark the version.
TEST_F(SebLoad, HeaderLeadBytesGiveVersionAndLayerCount) {
    struct Case {
        int version;
        int layers;
        std::vector<uint8_t> lead;
    } cases[] = {
        {0, 3, Raw({0x00, 0x03})}, {0, 256, Raw({0x01, 0x00})}, {1, 2, Raw({0xFF, 0x00, 0x02})}};
    for (const Case& c : cases) {
        sweetshop::tools::SebFile f;
        f.version = c.version;
        f.frames = 1;
        f.layers.resize(size_t(c.layers));
        auto bytes = WriteSeb(f);
        ASSERT_TRUE(std::equal(c.lead.begin(), c.lead.end(), bytes.begin())) << c.layers;
        Seb seb(Bytes(bytes));
        EXPECT_EQ(seb.GetLayersNum(), c.layers);
        EXPECT_EQ(seb.GetMaxFrame(), 1);
    }
}

// Every kind of texture id in both versions, read back through a query.
TEST_F(SebLoad, EveryTextureKindRoundTripsInBothVersions) {
    struct Case {
        const char* key;
        const char* v1;
        // Null where version 0 is not expected to carry the key, such as an image with a blend;
        // the loop skips those.
        const char* v0;
    } cases[] = {
        {"tex=5 x=-3 y=4 u=300 v=2 w=16 h=8 ru=1",
         "tex=5 u=300 v=2 w=16 h=8 x=-3 y=4 ru=1 rv=0 blend=0 color=ffffffff",
         "tex=5 u=300 v=2 w=16 h=8 x=-3 y=4 ru=1 rv=0 blend=0 color=ffffffff"},
        {"tex=2 x=1 y=1 u=4 v=4 w=8 h=8 blend=2 color=40112233 rv=1",
         "tex=2 u=4 v=4 w=8 h=8 x=1 y=1 ru=0 rv=1 blend=2 color=40112233", nullptr},
        {"tex=-1 x=1 y=2 w=3 h=4",
         "tex=-1 u=0 v=0 w=3 h=4 x=1 y=2 ru=0 rv=0 blend=0 color=ffffffff",
         "tex=-1 u=0 v=0 w=3 h=4 x=1 y=2 ru=0 rv=0 blend=0 color=ffffffff"},
        {"tex=-2 x=-200 y=2 w=10 h=5 blend=3 color=80a0b0c0",
         "tex=-2 u=0 v=0 w=10 h=5 x=-200 y=2 ru=0 rv=0 blend=3 color=80a0b0c0",
         "tex=-2 u=0 v=0 w=10 h=5 x=-200 y=2 ru=0 rv=0 blend=3 color=80a0b0c0"},
        {"tex=-3 w=6 h=7 color=ff010203",
         "tex=-3 u=0 v=0 w=6 h=7 x=0 y=0 ru=0 rv=0 blend=0 color=ff010203",
         "tex=-3 u=0 v=0 w=6 h=7 x=0 y=0 ru=0 rv=0 blend=0 color=ff010203"},
        {"tex=-4 x=1 w=-6 h=7 blend=2 color=80ffffff",
         "tex=-4 u=0 v=0 w=-6 h=7 x=1 y=0 ru=0 rv=0 blend=2 color=80ffffff",
         "tex=-4 u=0 v=0 w=-6 h=7 x=1 y=0 ru=0 rv=0 blend=2 color=80ffffff"},
        {"tex=-5 color=12345678", "tex=-5 u=0 v=0 w=0 h=0 x=0 y=0 ru=0 rv=0 blend=0 color=12345678",
         nullptr},
        {"tex=-6 color=ff345678", "tex=-6 u=0 v=0 w=0 h=0 x=0 y=0 ru=0 rv=0 blend=0 color=ff345678",
         "tex=-6 u=0 v=0 w=0 h=0 x=0 y=0 ru=0 rv=0 blend=0 color=ff345678"},
        {"tex=-7 w=1 h=1", "tex=-7 u=0 v=0 w=1 h=1 x=0 y=0 ru=0 rv=0 blend=0 color=ffffffff",
         "tex=-7 u=0 v=0 w=1 h=1 x=0 y=0 ru=0 rv=0 blend=0 color=ffffffff"},
        {"tex=-8 x=5 y=6 u=7 v=8 w=9 h=10",
         "tex=-8 u=7 v=8 w=9 h=10 x=5 y=6 ru=0 rv=0 blend=0 color=ffffffff",
         "tex=-8 u=7 v=8 w=9 h=10 x=5 y=6 ru=0 rv=0 blend=0 color=ffffffff"},
        {"tex=-9 x=5 y=6 w=9 h=1",
         "tex=-9 u=0 v=0 w=9 h=1 x=5 y=6 ru=0 rv=0 blend=0 color=ffffffff",
         "tex=-9 u=0 v=0 w=9 h=1 x=5 y=6 ru=0 rv=0 blend=0 color=ffffffff"},
    };
    for (int version : {1, 0}) {
        for (const Case& c : cases) {
            const char* want = version == 1 ? c.v1 : c.v0;
            if (!want)
                continue;
            SCOPED_TRACE(std::to_string(version) + ": " + c.key);
            auto seb =
                Load("version " + std::to_string(version) + "\nframes 1\nlayer\nkey 0 " + c.key);
            EXPECT_EQ(Show(seb->GetSprite(0, 0)), want);
        }
    }
}

// The sizes add up from a base record of 13 bytes. The texture's u and v add 4, the flags 1 and
// the colour 4, so a blended image takes 13+4+1+4=22 and a filled rectangle 13+4=17.
TEST_F(SebLoad, VersionOneCarriesFieldsByTextureIdAndBlend) {
    // Record bytes after the 5-byte header and the 2-byte layer count.
    struct Case {
        const char* key;
        size_t bytes;
    } cases[] = {
        {"tex=0 w=1 h=1", 18},          // u, v and flags, no colour
        {"tex=0 w=1 h=1 blend=2", 22},  // and the colour
        {"tex=-2 w=1 h=1", 17},         // colour, no u, v or flags
        {"tex=-8 u=1 w=1 h=1", 17},     // u and v, no colour
        {"tex=-9 w=1 h=1", 13},         // neither
    };
    for (const Case& c : cases) {
        auto bytes = WriteSeb(ParseSeb(std::string("version 1\nframes 1\nlayer\nkey 0 ") + c.key));
        EXPECT_EQ(bytes.size() - 7, c.bytes) << c.key;
    }
}

// At alpha ff a blend of kind 1 would use ratios 255 and 0, which is the same as plain drawing, so
// the loader stores 0. At 80 the background still shows through and the blend has to stay.
TEST_F(SebLoad, OpaqueAlphaBlendLoadsAsNoBlend) {
    auto opaque = Load("frames 1\nlayer\nkey 0 tex=0 w=1 h=1 blend=1 color=ff102030");
    EXPECT_EQ(opaque->GetSprite(0, 0)[Seb::SP_BLEND], 0);
    auto half = Load("frames 1\nlayer\nkey 0 tex=0 w=1 h=1 blend=1 color=80102030");
    EXPECT_EQ(half->GetSprite(0, 0)[Seb::SP_BLEND], 1);
}

TEST_F(SebLoad, VersionZeroShapeCarriesBlendAndColourInTheMirrorFields) {
    // frame 0, tex -2, u v w h, transX transY, reverseU 0x40FF, reverseV 0x1234.
    auto bytes =
        Raw({0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0,    0,
             0,    0,    0,    4,    0,    3,    0,    1,    0,    2,    0x40, 0xFF, 0x12, 0x34});
    Seb seb(Bytes(bytes));
    EXPECT_EQ(Show(seb.GetSprite(0, 0)),
              "tex=-2 u=0 v=0 w=4 h=3 x=1 y=2 ru=0 rv=0 blend=2 color=80ff1234");
}

TEST_F(SebLoad, FrameRectanglesSkipMarkersAndWidenTheWhole) {
    auto seb = Load(
        "frames 3\n"
        "layer\nkey 0 tex=0 x=10 y=10 w=5 h=5\nkey 1 tex=0 x=20 y=10 w=5 h=5\n"
        "layer\nkey 0 tex=-1 x=-50 w=100 h=100\nkey 2 tex=-9 x=-50 w=100 h=100\n"
        "layer\nkey 0 tex=-2 x=12 y=8 w=2 h=2\nkey 1 tex=-8 x=-99 y=-99 w=1 h=1\n");
    // The sprites span x 10 to 15 and 12 to 14, y 10 to 15 and 8 to 10, so their union is 10 8 5
    // 7. The marker of 100 by 100 in the second layer leaves no trace.
    EXPECT_EQ(seb->GetBRect(0), tovel::vanta::type::Rect(10, 8, 5, 7));
    EXPECT_EQ(seb->GetBRect(1), tovel::vanta::type::Rect(20, 10, 5, 5));
    // Only markers: the empty rectangle, which drags the whole one to the origin.
    EXPECT_EQ(seb->GetBRect(2), tovel::vanta::type::Rect(0, 0, 0, 0));
    // Joined with the empty rectangle of frame 2 at the origin, the range becomes x 0 to 25 and y
    // 0 to 15, although no counted sprite starts left of 10 or above 8.
    EXPECT_EQ(seb->GetBRect(), tovel::vanta::type::Rect(0, 0, 25, 15));
}

// Without a chunk the pixel rectangle equals the frame rectangle. When several are present the
// last one replaces the earlier ones entirely: the 9 9 9 9 entries do not survive even for frames
// 1 and 2, which the last chunk does not reach. A chunk with another tag in between is passed
// over.
TEST_F(SebLoad, PixelRectanglesFromTheLastRectChunk) {
    const char* body =
        "frames 3\nlayer\nkey 0 tex=0 x=1 y=2 w=3 h=4\nkey 2 tex=0 x=1 y=2 w=3 h=4\n";
    auto plain = Load(body);
    EXPECT_EQ(plain->GetPixelRect(1), plain->GetBRect(1));

    auto seb = Load(std::string(body) +
                    "rects 3\nrect 9 9 9 9\nrect 9 9 9 9\nrect 9 9 9 9\n"
                    "chunk NOTE 0102030405060708\n"
                    "rects 1\nrect -5 -6 7 8\n");
    EXPECT_EQ(seb->GetPixelRect(0), tovel::vanta::type::Rect(-5, -6, 7, 8));
    // Frames past the chunk's count keep their own rectangles.
    EXPECT_EQ(seb->GetPixelRect(1), tovel::vanta::type::Rect(1, 2, 3, 4));
    EXPECT_EQ(seb->GetPixelRect(2), tovel::vanta::type::Rect(1, 2, 3, 4));
    // The union of x -5 to 2 with 1 to 4, and of y -6 to 2 with 2 to 6, is 9 wide and 12 high.
    EXPECT_EQ(seb->GetPixelRect(), tovel::vanta::type::Rect(-5, -6, 9, 12));
    // Mirrored like frame rectangles.
    EXPECT_EQ(seb->GetPixelRect(10000), tovel::vanta::type::Rect(-1, -6, 7, 8));
}

TEST_F(SebLoad, StreamAndSharingConstructors) {
    auto bytes = Build("frames 4\nlayer\nkey 0 tex=0 w=8 h=8\nkey 3 tex=0 x=30 w=8 h=8\n");
    auto stream = core::New<java::io::ByteArrayInputStream>(bytes);
    auto seb = core::New<Seb>(core::Ref<java::io::InputStream>(stream));
    EXPECT_EQ(seb->ToString().ToUtf8().rfind("[] ", 0), 0u);  // the name starts empty
    seb->SetName(u"walk");
    EXPECT_EQ(seb->ToString().ToUtf8().rfind("[walk] ", 0), 0u);
    // Positions are interpolated between keys: from x=0 at frame 0 to x=30 at frame 3, frame 1
    // stands at 10.
    EXPECT_EQ(seb->GetSprite(1, 0)[Seb::SP_TRANS_X], 10);

    seb->Reverse(true, false);
    seb->SetCurFrame(2);
    // The new object takes over the sprite data and the name but starts at frame 0 and unflipped,
    // whatever state the source is in.
    Seb shared(*seb);
    EXPECT_EQ(shared.GetName(), core::String(u"walk"));
    EXPECT_EQ(shared.GetCurFrame(), 0);
    EXPECT_FALSE(shared.IsFlipHorizontal());
    EXPECT_EQ(shared.GetSprite(1, 0)[Seb::SP_TRANS_X], 10);

    // Disposing one object empties that object alone; the other goes on reading the sprites, here
    // x=30 at frame 3.
    seb->Dispose();
    EXPECT_EQ(seb->GetMaxFrame(), 0);
    EXPECT_EQ(seb->GetSprite(1, 0), nullptr);
    EXPECT_EQ(shared.GetSprite(3, 0)[Seb::SP_TRANS_X], 30);
}

TEST_F(SebLoad, DataEndingAnywhereIsAnEndOfStream) {
    auto full = WriteSeb(
        ParseSeb("version 1\nframes 2\nlayer\nkey 0 tex=1 u=1 v=1 w=2 h=2 blend=2 color=80ffffff\n"
                 "layer\nkey 0 tex=-2 w=1 h=1\nkey 1 tex=-8 u=1 w=1 h=1\nrects 2\nrect 0 0 1 "
                 "1\nrect 0 0 2 2\n"));
    // Takes off the rectangle chunk: 4 bytes of length, 4 of tag, 2 of count, and two rectangles
    // of four 2-byte values, 16 bytes. If the description above changes its rectangles, this sum
    // has to change with it.
    const size_t layersEnd = full.size() - 4 - 4 - 2 - 16;
    for (size_t n = 0; n < full.size(); ++n) {
        // Tries each shorter length from the empty file up. The one cut at layersEnd is valid
        // because chunks are optional; the rest must throw.
        std::vector<uint8_t> cut(full.begin(), full.begin() + ptrdiff_t(n));
        if (n == layersEnd) {
            EXPECT_NO_THROW(Seb(Bytes(cut)));  // a whole file without chunks
            continue;
        }
        EXPECT_THROW(Seb(Bytes(cut)), core::EndOfStreamException) << n;
    }
    // A failed reload leaves the animation empty, not half loaded.
    Seb seb(Bytes(full));
    // The cut falls in the last rectangle, after the layers were read, so the failed load has to
    // discard both those and the contents from before.
    std::vector<uint8_t> cut(full.begin(), full.end() - 3);
    EXPECT_THROW(seb._load(Bytes(cut)), core::EndOfStreamException);
    EXPECT_EQ(seb.GetMaxFrame(), 0);
    EXPECT_EQ(seb.GetLayersNum(), 0);
    EXPECT_TRUE(seb.GetBRect(0).IsEmpty());
}

TEST_F(SebLoad, RefusesWhatTheFormatDoesNotAllowBeforeMakingAnything) {
    using tovel::vanta::util::IllegalFileException;
    // The counts are signed 16-bit values, so 80 00 and FF FF are negative. 7F FF frames times 7F
    // FF layers would make over a thousand million entries. A chunk's length includes its tag: 3
    // is too short for it, and a RECT chunk of 10 leaves 10-4-2=4 bytes where two rectangles need
    // 16.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // True where the data ends too soon or a chunk length does not fit, false where a header
        // value itself is refused; it selects the exception expected below.
        bool eof;
    } cases[] = {
        {"version 2", Raw({0xFE, 0x00, 0x01, 0x00, 0x01}), false},
        {"negative layers", Raw({0xFF, 0x80, 0x00, 0x00, 0x01}), false},
        {"negative frames", Raw({0x00, 0x00, 0x80, 0x00}), false},
        {"negative sprites", Raw({0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0, 0}), false},
        {"frames x layers", Raw({0x7F, 0xFF, 0x7F, 0xFF}), false},
        {"layers the file cannot hold", Raw({0xFF, 0x7F, 0xFF, 0x00, 0x01, 0, 0}), true},
        {"sprites the file cannot hold", Raw({0xFF, 0x00, 0x01, 0x00, 0x01, 0x7F, 0xFF, 0}), true},
        {"chunk shorter than its tag", Raw({0x00, 0x00, 0x00, 0x01, 0, 0, 0, 3, 'R', 'E', 'C'}),
         true},
        {"negative chunk", Raw({0x00, 0x00, 0x00, 0x01, 0x80, 0, 0, 0, 'R', 'E', 'C', 'T'}), true},
        {"chunk past the end", Raw({0x00, 0x00, 0x00, 0x01, 0, 0, 0, 9, 'R', 'E', 'C', 'T'}), true},
        {"rect chunk short of its rectangles",
         Raw({0x00, 0x00, 0x00, 0x02, 0, 0, 0, 10, 'R', 'E', 'C', 'T', 0, 2, 0, 0, 0, 0}), true},
        {"trailing bytes", Raw({0x00, 0x00, 0x00, 0x01, 0x00}), true},
    };
    for (const Case& c : cases) {
        if (c.eof)
            EXPECT_THROW(Seb(Bytes(c.bytes)), core::EndOfStreamException) << c.what;
        else
            EXPECT_THROW(Seb(Bytes(c.bytes)), IllegalFileException) << c.what;
    }
}

TEST_F(SebLoad, DumpReadsBackWhatTheDescriptionSaid) {
    // The dump must match to the letter, so the text names the fields in the dump's own order,
    // defaults included.
    const std::string text =
        "version 0\nframes 2\nlayer\n"
        "key 0 tex=1 x=-1 y=2 u=3 v=4 w=5 h=6 blend=0 color=ffffffff ru=1 rv=0\n"
        "key 1 tex=-2 x=0 y=0 u=0 v=0 w=5 h=6 blend=3 color=80010203 ru=0 rv=0\n"
        "rects 1\nrect 1 2 3 4\nchunk ABCD 00ff\n";
    auto f = ParseSeb(text);
    EXPECT_EQ(sweetshop::tools::DumpSeb(sweetshop::tools::ReadSeb(WriteSeb(f))), text);
    // This sprite is an image, and a version 0 record has no room for an image's blend, so the
    // writer refuses it instead of dropping the value.
    f.layers[0][0].blend = 2;
    EXPECT_THROW(WriteSeb(f), std::invalid_argument);
    // A key needs a layer before it to belong to.
    EXPECT_THROW(ParseSeb("frames 1\nkey 0"), std::invalid_argument);
}

}  // namespace
}  // namespace sebtest
