// The content tool: set descriptions and their errors, generated pictures and
// animations, hand-made replacements, the list and table writers read back
// by the framework's own readers, and whole-or-nothing output.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Hooks.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/text/TextTable.h"
#include "host/soft/Png.h"
#include "tests/host/headless/TempDir.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/Drawing.h"
#include "tools/content/Lists.h"
#include "tools/mkarchive/ArchiveListing.h"
#include "tools/mkarchive/ArchiveWriter.h"
#include "tools/mkseb/SebFile.h"

namespace {

namespace fs = std::filesystem;
using namespace sweetshop::tools;

// Checks the content tool from the outside: a test writes a small set description into a temporary
// folder, builds it in memory, then unpacks the archive and reads its pictures, animations and
// lists back. Picture tests compare decoded pixels at chosen coordinates, so expected values
// follow from the numbers in the description. Error tests build a broken description and look at
// the file, line and wording the exception carries. The writer tests skip the folder and hand
// their output to the framework's own reader, whose static state has to be reset around the text
// table test. The last test runs the full build to disk, since replacing and removing the output
// folder shows only there.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Indexes the archive by entry name, which loses the entry order; of two entries with the same
// name the later one wins. Callers use at(), so a missing entry throws and fails the test instead
// of reading as empty content.
std::map<std::string, std::vector<uint8_t>> Entries(const std::vector<uint8_t>& archive) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (auto& e : ReadArchive(archive))
        out[e.name] = e.content;
    return out;
}

// Copies by range, so zero bytes survive; the stamped file test compares content that begins with
// them.
std::string Str(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

class ContentTool : public ::testing::Test {
  protected:
    // GoogleTest constructs a fresh fixture for each test, so sets written by one test are not
    // seen through another test's folder.
    host::headless::testing::TempDir dir_;
    // Returns the set's folder, which is what BuildSet takes, not the path of set.txt. A second
    // call with the same name overwrites set.txt but leaves other files in the folder, so tests
    // that need two sets side by side pass different names.
    fs::path Set(const std::string& text, const std::string& name = "s") {
        Write(fs::path(dir_.path()) / name / "set.txt", text);
        return fs::path(dir_.path()) / name;
    }
};

TEST_F(ContentTool, DescriptionErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    } cases[] = {
        {"output a\nsprite 0 x\n", 2, "unknown statement"},
        {"output a\nimage 0 x 10by4\n", 2, "WxH"},
        {"output a\nimage 0 x 0x4\n", 2, "width 0 outside"},
        {"output a\nimage 0 x 4x4 colour=12345\n", 2, "rrggbb"},
        {"output a\nimage 0 x 4x4\nimage 0 y 4x4\n", 3, "given twice"},
        {"output a\npart 0 0 4x4\n", 2, "part before any anim"},
        {"output a\nanim 0 x frames=2\npart 2 0 4x4\n", 3, "frame 2 outside"},
        {"output a\nanim 0 x lives=2\n", 2, "unknown option"},
        {"output a\nimage 0 x 4x4 label=\"open\n", 2, "unclosed quote"},
        {"output a\nsound 0 beep 0.5\n", 2, "mode directory"},
        {"output a\nmode directory\nsound 0 Beep 0.5\n", 3, "lower case"},
        {"output a\ntext t.txt ../t.txt\n", 2, "inside the set"},
        {"output a\r\n", 1, "carriage return"},
        {"image 0 x 4x4\n", 0, "no output"},
        {"output a\ndraw rect 0,0,4,4\n", 2, "must follow its image"},
        {"output a\nimage 0 x 4x4\ndraw star 0,0,4,4\n", 3, "unknown drawing"},
        {"output a\nimage 0 x 4x4\ndraw rect 0,0,4\n", 3, "four numbers"},
        {"output a\nimage 0 x 4x4\ndraw poly 0,0,4,4\n", 3, "three or more"},
        {"output a\nimage 0 x 4x4\ndraw text 0,0,4,4\n", 3, "needs text="},
        {"output a\nimage 0 x 4x4\ndraw rect 0,0,4,4 size=3\n", 3, "belong to draw text"},
        {"output a\nimage 0 x 4x4\ndraw rect 0,0,4,4 dir=up\n", 3, "down or right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path folder = Set(c.text);
        try {
            // Reached only when the build accepts the text. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            BuildSet(folder);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), folder / "set.txt");
            EXPECT_EQ(e.Line(), c.line);
            const std::string prefix =
                (folder / "set.txt").string() + (c.line ? ":" + std::to_string(c.line) : "") + ": ";
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test; a prefix found later in the message would not pass.
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(ContentTool, TextEntriesAreCheckedWithTheirOwnLine) {
    const fs::path folder = Set("output a\ntext t.txt t.txt\n");
    for (const auto& [bytes, line] : std::vector<std::pair<std::string, int>>{
             {"\xEF\xBB\xBFone", 1}, {"one\ntwo\r\n", 2}, {"one\ntwo\nthr\xC3", 3}}) {
        // The description stays the same throughout; only the text entry is rewritten before each
        // build.
        Write(folder / "t.txt", bytes);
        try {
            BuildSet(folder);
            ADD_FAILURE() << "accepted " << bytes;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), folder / "t.txt");
            EXPECT_EQ(e.Line(), line);
        }
    }
}

// Covers slot numbering, the pixels of plain shapes and the keys of two animations in one build.
// Slot 1 is left out on purpose of the numbering check: the list must then state slot numbers, and
// the sheets take slots 3 and 4, after the last image, without filling the gap.
TEST_F(ContentTool, PicturesAndAnimationsAreGeneratedFromTheDescription) {
    const fs::path folder =
        Set("output pics.dat\n"
            "image 0 red 20x12 colour=ff0000\n"
            "image 2 ring 16x16 shape=ring colour=00ff00\n"
            "anim 0 grid frames=3 layers=2 size=8x6 origin=centre\n"
            "anim 1 parts frames=2 colour=0000ff\n"
            "part 0 0 10x4 at=3,-2\n"
            "part 1 0 6x6 shape=round\n");
    const PackagedFiles files = BuildSet(folder);
    ASSERT_EQ(files.size(), 1u);
    auto entries = Entries(files.at("pics.dat"));
    // Images keep their slots; each animation's sheet follows the last image.
    EXPECT_EQ(Str(entries.at("img.inf")), "img/0.png\n2\timg/2.png\n3\timg/3.png\n4\timg/4.png");
    // Animation slots 0 and 1 match their line positions, so no number is written. In the image
    // list above, slot 2 stands on the second line, position 1, and from there on the lines carry
    // their slot.
    EXPECT_EQ(Str(entries.at("seb.inf")), "seb/0.seb\nseb/1.seb");

    const auto red = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width, 20);
    EXPECT_EQ(red->height, 12);
    auto pixel = [](const host::Image& img, int x, int y) {  // y from the top
        // Decoded rows run from the bottom up, so the row is flipped: in the 12-pixel-high
        // picture, y 0 reads row 11.
        return img.pixels[size_t((img.height - 1 - y) * img.width + x)];
    };
    EXPECT_EQ(pixel(*red, 0, 0), pixel(*red, 19, 11));  // the outline
    EXPECT_NE(pixel(*red, 0, 0), pixel(*red, 1, 1));    // inside it, the fill
    const auto ring = host::soft::DecodePng(entries.at("img/2.png"));
    ASSERT_TRUE(ring);
    // The top byte of a pixel is its alpha; zero means the middle of the ring is fully
    // transparent, not merely painted in another colour.
    EXPECT_EQ(pixel(*ring, 8, 8) >> 24, 0u);  // a ring is open in the middle

    const SebFile grid = ReadSeb(entries.at("seb/0.seb"));
    EXPECT_EQ(grid.frames, 3);
    ASSERT_EQ(grid.layers.size(), 2u);
    // Indexed by layer, then by key: the last frame of the second layer. Its cell is number 5
    // counted from 0, the last of 3 frames times 2 layers.
    const SebKey& k = grid.layers[1][2];
    EXPECT_EQ(k.frame, 2);
    // The texture number is the image slot of the sheet, here 3, not the sheet's position among
    // the sheets.
    EXPECT_EQ(k.tex, 3);
    // With origin=centre an 8x6 part is placed at minus half its size, -4 and -3, so the
    // animation's origin falls in its middle.
    EXPECT_EQ(k.x, -4);
    EXPECT_EQ(k.y, -3);
    EXPECT_EQ(k.w, 8);
    EXPECT_EQ(k.u, 5 * 8);  // the sixth cell of the sheet's row
    const auto sheet = host::soft::DecodePng(entries.at("img/3.png"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width, 6 * 8);
    EXPECT_EQ(sheet->height, 6);

    const SebFile parts = ReadSeb(entries.at("seb/1.seb"));
    // Without a layers option there is a single layer, and the two part lines give it one key per
    // frame. The first key takes its position from at=3,-2, the second its own width of 6, and
    // both come from the second sheet, slot 4.
    ASSERT_EQ(parts.layers.size(), 1u);
    ASSERT_EQ(parts.layers[0].size(), 2u);
    EXPECT_EQ(parts.layers[0][0].x, 3);
    EXPECT_EQ(parts.layers[0][0].y, -2);
    EXPECT_EQ(parts.layers[0][1].w, 6);
    EXPECT_EQ(parts.layers[0][1].tex, 4);
}

// Pixels as r, g, b, a with y from the top.
Rgba PixelAt(const host::Image& img, int x, int y) {
    // Flips y because rows are stored bottom up, then takes red from the lowest byte and alpha
    // from the highest. Coordinates are not checked, so callers must stay inside the picture.
    const uint32_t p = img.pixels[size_t((img.height - 1 - y) * img.width + x)];
    return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
}

// Fills one 40x40 picture with a different shape in each quarter and a line along the bottom row,
// then samples points whose colour follows from the geometry. The picture's own colour=00ff00 must
// not show up, because a picture with drawings gets no plain box.
TEST_F(ContentTool, DrawingsShowTheirShapesInPlace) {
    const fs::path folder =
        Set("output d\n"
            "image 0 shapes 40x40 colour=00ff00\n"
            "draw rect 0,0,20,20 radius=8 fill=ff0000 line=dark\n"
            "draw ellipse 20,0,20,20 fill=0000ff\n"
            "draw rect 0,20,20,20 fill=000000 grad=ffffff\n"
            "draw poly 20,20,40,20,20,40 fill=ffff00\n"
            "draw line 0,39,39,39 width=1 fill=00ffff\n");
    auto entries = Entries(BuildSet(folder).at("d"));
    const auto img = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(PixelAt(*img, 0, 0).a, 0);  // rounded corner, and no plain box under drawings
    EXPECT_EQ(PixelAt(*img, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*img, 10, 0), Darker(Rgba{255, 0, 0, 255}));  // two-pixel darker outline
    EXPECT_EQ(PixelAt(*img, 10, 1), Darker(Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*img, 10, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*img, 30, 10), (Rgba{0, 0, 255, 255}));
    // The ellipse has its centre at 30,10 and a radius of 10. This pixel lies about 8.5 away in
    // both directions, a distance of about 12, so it stays clear although it is inside the
    // bounding box.
    EXPECT_EQ(PixelAt(*img, 21, 1).a, 0);    // outside the ellipse
    // The gradient covers rows 20 to 39. Row 21 is about 1.5/20 of the way down, near 19 of 255,
    // and row 38 about 18.5/20, near 236, which is why the limits are 20 and 230.
    EXPECT_LT(PixelAt(*img, 10, 21).r, 20);  // the gradient runs dark to light downwards
    EXPECT_GT(PixelAt(*img, 10, 38).r, 230);
    EXPECT_EQ(PixelAt(*img, 22, 22), (Rgba{255, 255, 0, 255}));
    // The slope runs along x + y = 60: 22,22 adds up to 44 and is inside, 38,38 adds up to 76 and
    // is outside.
    EXPECT_EQ(PixelAt(*img, 38, 38).a, 0);  // beyond the triangle's slope
    // At 30,39 the sum is 69, beyond the triangle, so the colour here can come only from the
    // one-pixel line.
    EXPECT_EQ(PixelAt(*img, 30, 39), (Rgba{0, 255, 255, 255}));
}

// An eight-digit fill starts with its alpha, here 0x30 and then 0x40 of the same colour. Blending
// must divide by the combined alpha, roughly 100, and the red and green limits sit a little below
// ff and f5 to leave room for rounding at such low alpha.
TEST_F(ContentTool, TranslucentShapesOverTranslucentOnesKeepTheirColour) {
    const fs::path folder =
        Set("output d\n"
            "image 0 glow 4x4\n"
            "draw rect 0,0,4,4 fill=30fff59d\n"
            "draw rect 0,0,4,4 fill=40fff59d\n");
    auto entries = Entries(BuildSet(folder).at("d"));
    const auto img = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(img);
    const Rgba p = PixelAt(*img, 1, 1);
    EXPECT_GT(p.r, 240);  // not wrapped round to black
    EXPECT_GT(p.g, 230);
    // The two glazes add up: the result must be more opaque than the stronger one alone.
    EXPECT_GT(p.a, 0x40);
}

TEST_F(ContentTool, AnimationDrawingsChangeFrameByFrame) {
    // Three 10x10 frames side by side on the sheet: a dot that moves right
    // and changes colour, and a mark shown only in frame 1.
    const fs::path folder =
        Set("output d\n"
            "anim 0 walk frames=3 size=10x10\n"
            "draw rect 0,0,2,2 fills=ff0000,00ff00,0000ff step=3,0\n"
            "draw rect 0,8,10,2 fill=ffffff frames=1\n");
    auto entries = Entries(BuildSet(folder).at("d"));
    const auto sheet = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->width, 30);
    // The dot starts 3 pixels further right in each frame, on top of the frame's own offset of 10
    // on the sheet: columns 0, 10+3=13 and 20+2*3=26. Column 10 is checked empty, since a dot that
    // ignored the step would be there.
    EXPECT_EQ(PixelAt(*sheet, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*sheet, 10, 0).a, 0);
    EXPECT_EQ(PixelAt(*sheet, 13, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*sheet, 26, 0), (Rgba{0, 0, 255, 255}));
    // The mark covers rows 8 and 9 of frame 1, sheet columns 10 to 19, so the same spot in the
    // frames on both sides has to be clear.
    EXPECT_EQ(PixelAt(*sheet, 5, 9).a, 0);
    EXPECT_EQ(PixelAt(*sheet, 15, 9), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(*sheet, 25, 9).a, 0);
}

TEST_F(ContentTool, LayeredPartsTakeOnlyTheirOwnDrawings) {
    // One frame of two layers side by side: the mark named for layer 1 is on
    // the second part alone, the unnamed one on both.
    const fs::path folder =
        Set("output d\n"
            "anim 0 two layers=2 size=10x10\n"
            "draw rect 0,0,10,2 fill=ff0000\n"
            "draw rect 0,8,10,2 fill=0000ff layers=1\n");
    auto entries = Entries(BuildSet(folder).at("d"));
    const auto sheet = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(sheet);
    // Each layer has a cell of its own even with a single frame: 1 frame times 2 layers times 10
    // pixels.
    ASSERT_EQ(sheet->width, 20);
    EXPECT_EQ(PixelAt(*sheet, 5, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*sheet, 15, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*sheet, 5, 9).a, 0);
    EXPECT_EQ(PixelAt(*sheet, 15, 9), (Rgba{0, 0, 255, 255}));
}

TEST_F(ContentTool, TranslucentFillsOverEachOtherKeepTheirColour) {
    // White glazes over a white glaze: the channels stay at the top instead of
    // wrapping round to black.
    const fs::path folder =
        Set("output d\n"
            "image 0 glaze 4x4\n"
            "draw rect 0,0,4,4 fill=50ffffff\n"
            "draw rect 0,0,4,4 fill=50ffffff\n"
            "draw rect 0,0,4,4 fill=a0ffffff\n");
    auto entries = Entries(BuildSet(folder).at("d"));
    const auto img = host::soft::DecodePng(entries.at("img/0.png"));
    ASSERT_TRUE(img);
    const Rgba p = PixelAt(*img, 1, 1);
    // Alpha grows with each glaze: 80, then about 135, then about 210, so it must end above the
    // last fill's own 160. White has to stay exactly 255, as the stored colour is not multiplied
    // by alpha.
    EXPECT_GT(p.a, 0xa0);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 255);
}

TEST_F(ContentTool, CaptionsAreDrawnWhereTheyAreAnchored) {
    // Three characters at size 10 take about 30 of the 80 columns, which gives 0 to 30 at the
    // left, 50 to 80 at the right and (80-30)/2=25 to 55 in the centre. The upper limit is
    // exclusive.
    struct Case {
        const char* align;
        int inkFrom, inkTo;  // columns that may hold ink
    } cases[] = {{"left", 0, 30}, {"right", 50, 80}, {"centre", 25, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        const fs::path folder = Set(std::string("output d\nimage 0 cap 80x20\n"
                                                "draw text 0,0,80,20 text=\"おかし\" size=10 "
                                                "fill=000000 align=") +
                                    c.align + "\n");
        std::vector<std::string> log;
        auto entries = Entries(BuildSet(folder, {.drawLog = &log}).at("d"));
        // A log line holds the output name, the slot, the kind of text and the text itself. A
        // caption is logged as "draw", which keeps it apart from the "label" lines of printed
        // identification.
        EXPECT_EQ(log, std::vector<std::string>{"d 0 draw おかし"});
        const auto img = host::soft::DecodePng(entries.at("img/0.png"));
        ASSERT_TRUE(img);
        int inked = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 80; ++x)
                if (PixelAt(*img, x, y).a > 0) {
                    ++inked;
                    EXPECT_GE(x, c.inkFrom);
                    EXPECT_LT(x, c.inkTo);
                }
        // Without this a blank picture would pass, because the column checks run only on pixels
        // that have ink.
        EXPECT_GT(inked, 20);
    }
}

TEST_F(ContentTool, IdentificationIsPrintedOnlyForDevelopers) {
    const fs::path folder =
        Set("output d\n"
            "image 0 plain 40x20 colour=c0c0c0 label=big\n"
            "anim 0 moving frames=1 size=40x20 colour=c0c0c0\n");
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        std::vector<std::string> log;
        auto entries = Entries(BuildSet(folder, {.debugLabels = debug, .drawLog = &log}).at("d"));
        for (const char* entry : {"img/0.png", "img/1.png"}) {
            const auto img = host::soft::DecodePng(entries.at(entry));
            ASSERT_TRUE(img);
            std::set<uint32_t> inside;  // colours within the outline
            // Skips the one-pixel outline, which has a colour of its own. What remains is the fill
            // alone, or the fill plus one ink colour when labels are on; a soft-edged label would
            // add more colours and fail the count.
            for (int y = 1; y < 19; ++y)
                for (int x = 1; x < 39; ++x)
                    inside.insert(img->pixels[size_t((19 - y) * 40 + x)]);
            EXPECT_EQ(inside.size(), debug ? 2u : 1u) << entry;
        }
        const size_t labels = std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.find(" label ") != std::string::npos;
        });
        EXPECT_EQ(labels, debug ? 6u : 0u);  // slot, name, label; slot, name, frame
    }
}

TEST_F(ContentTool, TheContactSheetShowsEveryDrawnPictureOutsideThePackage) {
    const fs::path folder =
        Set("output d.dat\n"
            "image 0 red 30x20 colour=ff0000\n"
            "anim 0 blue frames=2 size=12x12 colour=0000ff\n");
    PackagedFiles sheets;
    // Contact sheets go into a separate map under the output's name with a png extension. The
    // package itself must still hold just d.dat.
    const PackagedFiles files = BuildSet(folder, {.contactSheets = &sheets});
    EXPECT_EQ(files.size(), 1u);
    ASSERT_EQ(sheets.size(), 1u);
    const auto page = host::soft::DecodePng(sheets.at("d.png"));
    ASSERT_TRUE(page);
    int red = 0, blue = 0;
    for (int y = 0; y < page->height; ++y)
        for (int x = 0; x < page->width; ++x) {
            const Rgba p = PixelAt(*page, x, y);
            red += p == Rgba{255, 0, 0, 255} ? 1 : 0;
            blue += p == Rgba{0, 0, 255, 255} ? 1 : 0;
        }
    // A 30x20 picture less its one-pixel outline leaves 28x18, and each 12x12 frame leaves 10x10.
    // Exact counts also require the page to show pictures at their real size, and to use neither
    // pure colour elsewhere.
    EXPECT_EQ(red, 28 * 18);       // the image inside its outline
    EXPECT_EQ(blue, 2 * 10 * 10);  // both frames of the animation's sheet
}

// The only part is on layer 1 of frame 0. The other places still need a key, with texture -1 for
// nothing drawn; without one a layer would keep or blend the picture of an earlier frame.
TEST_F(ContentTool, LayersMissingFromAFrameAreKeyedEmpty) {
    const fs::path folder = Set("output a\nanim 0 w frames=2 layers=2\npart 0 1 4x4\n");
    const SebFile f = ReadSeb(Entries(BuildSet(folder).at("a")).at("seb/0.seb"));
    EXPECT_EQ(f.layers[0][0].tex, -1);
    EXPECT_EQ(f.layers[1][0].tex, 0);
    EXPECT_EQ(f.layers[1][1].tex, -1);  // not interpolated from frame 0
}

TEST_F(ContentTool, HandMadeFilesReplaceGeneratedOnes) {
    const fs::path folder =
        Set("output snd\nmode directory\nimage 0 a 4x4\nanim 0 b\nanim 1 c\nsound 0 beep 0.1\n");
    // The content is deliberately not a real picture: a hand-made file is packed byte for byte,
    // without being decoded. Only seb/0.txt is converted, being the text form of an animation.
    Write(folder / "img/0.png", "hand png");
    Write(folder / "seb/0.txt", "frames 5\nlayer\nkey 0 tex=-2 w=3 h=3\n");
    Write(folder / "seb/1.seb", "hand seb");
    Write(folder / "snd/beep.ogg", "hand ogg");
    const PackagedFiles files = BuildSet(folder);
    auto entries = Entries(files.at("snd"));
    EXPECT_EQ(Str(entries.at("img/0.png")), "hand png");
    EXPECT_EQ(ReadSeb(entries.at("seb/0.seb")).frames, 5);
    EXPECT_EQ(Str(entries.at("seb/1.seb")), "hand seb");
    // In directory mode the sound is a separate file beside the archive, in a folder with the
    // archive's name, not an entry inside it.
    EXPECT_EQ(Str(files.at("snd/beep.ogg")), "hand ogg");
    // Directory-mode lists go by the names the archive is searched for there.
    EXPECT_EQ(Str(entries.at("snd.txt")), "beep.ogg");
    EXPECT_FALSE(entries.count("snd.inf"));
    // Hand-made animations take no sheet.
    EXPECT_EQ(Str(entries.at("img.txt")), "img/0.png");
}

TEST_F(ContentTool, AStampedFileIsItsStampAndItsText) {
    const fs::path folder = Set("stamped list.txt l.txt\n");
    Write(folder / "l.txt", "258\n0,2\n1,é\n");
    const PackagedFiles files = BuildSet(folder);
    ASSERT_EQ(files.size(), 1u);  // no archive without an output
    // The first line becomes a four-byte stamp, high byte first: 258 is 01 02. Then comes the text
    // length in bytes, 8, because é takes two bytes and the final line break is dropped. The
    // explicit length of 8 is needed, as the literal would otherwise end at its first zero.
    const std::string expected = std::string("\0\0\x01\x02\0\0\0\x08", 8) + "0,2\n1,é";
    EXPECT_EQ(Str(files.at("list.txt")), expected);
    // The stamp line must be a number that fits its four bytes: a letter, a value above 32 bits
    // and an empty line are refused.
    for (const char* bad : {"x\n0", "99999999999\n0", "\n0"}) {
        Write(folder / "l.txt", bad);
        EXPECT_THROW(BuildSet(folder), ContentError) << bad;
    }
}

TEST_F(ContentTool, PrintedTextIsShapedIntoItsBox) {
    const std::string image = "output a\nimage 0 t 120x60 colour=ffffff\n";
    const std::string print =
        "print 0 10,20,100,30 font=freefont/FreeSerif.ttf size=20 text=\"ไทย हिंदी\"\n";
    auto picture = [&](const std::string& text, const std::string& name) {
        const auto entries = Entries(BuildSet(Set(text, name)).at("a"));
        return host::soft::DecodePng(entries.at("img/0.png"));
    };
    // Two builds that differ only in the print line. Comparing them pixel by pixel cancels out the
    // fill and the outline, so what differs is the printed text.
    const auto plain = picture(image, "plain"), printed = picture(image + print, "printed");
    ASSERT_TRUE(plain && printed);
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const size_t at = size_t((59 - y) * 120 + x);
            if (plain->pixels[at] == printed->pixels[at])
                continue;
            // The box 10,20,100,30 is position and size, so it ends before column 110 and row 50.
            // No changed pixel may lie outside it, including the marks above and below the Thai
            // and Hindi letters.
            const bool in = x >= 10 && x < 110 && y >= 20 && y < 50;
            (in ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);

    const struct {
        const char* font;
        const char* fragment;
    } refused[] = {{"freefont/NoSuchFont.ttf", "cannot read the font"},
                   {"freefont/FreeMono.ttf", "lacks a glyph"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.font);
        const fs::path folder =
            Set(image + "print 0 10,20,100,30 font=" + r.font + " text=\"ไทย\"\n", "bad");
        try {
            BuildSet(folder);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // The print statement is the third line. A missing font and a font without the needed
            // letters both stop the build there, instead of shipping blank or substitute glyphs.
            EXPECT_EQ(e.Line(), 3);
            EXPECT_NE(std::string(e.what()).find(r.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(InfLists, WrittenAsTheReaderTakesThem) {
    // A line goes without its slot number while the slot equals its position; after a gap, as with
    // 0, 3, 4, the number and a tab come first. There is no line break after the last line.
    EXPECT_EQ(WriteInfList({{0, "a.png"}, {1, "b.png,bin,565,q+2,@3,e64x32"}}, ListKind::Image),
              "a.png\nb.png,bin,565,q+2,@3,e64x32");
    EXPECT_EQ(WriteInfList({{0, "a.seb,c4,u1"}, {3, "b.seb"}, {4, "c.seb"}}, ListKind::Seb),
              "a.seb,c4,u1\n3\tb.seb\n4\tc.seb");
    // In a Whole list the comma belongs to the name, whereas the other kinds read what follows it
    // as options.
    EXPECT_EQ(WriteInfList({{0, "Loud, long.ogg"}}, ListKind::Whole), "Loud, long.ogg");
    EXPECT_EQ(WriteInfList({}, ListKind::Image), "");
    // Entries the reader could misread: a tab would pass for the slot separator, an option may not
    // be unknown or lack its number, a name may not be empty, and the slot must lie within 0 to
    // 65535.
    const std::pair<int32_t, std::string> refused[] = {
        {0, ""},     {0, " a.png"},   {0, "a\tb.png"},  {0, "a.png,shiny"},
        {0, ",bin"}, {0, "a.png,q+"}, {65536, "a.png"}, {-1, "a.png"}};
    for (const auto& [slot, entry] : refused)
        EXPECT_THROW(WriteInfList({{slot, entry}}, ListKind::Image), std::invalid_argument)
            << slot << " " << entry;
    // The options depend on the kind of list: bin is accepted for an image but not for an
    // animation.
    EXPECT_THROW(WriteInfList({{0, "a.seb,bin"}}, ListKind::Seb), std::invalid_argument);
}

TEST(TextTables, ReadBackByTheTextTable) {
    using tovel::vanta::util::JarInflater;
    using tovel::vanta::util::TextTable;
    // Hooks and the text table are static, so leftovers from another test are cleared first and
    // the same is done at the end. The reader's hooks go in after the reset, which would otherwise
    // undo them.
    core::Hooks::Reset();
    JarInflater::InstallHooks();
    TextTable::ResetForTest();
    const std::string strtbl =
        WriteStringTable({{0, "menu", "はじめる"}, {5, "two\nlines", "a\tb\nc"}});
    // The first two tabs separate slot, tag and text, so a tab inside the text can stay as it is,
    // while a line break has to be written as a backslash and n.
    EXPECT_EQ(strtbl, "0\tmenu\tはじめる\n5\ttwo\\nlines\ta\tb\\nc\n");
    const auto archive = ArchiveWriter().Add("strtbl.txt", strtbl).Build();
    auto jar =
        core::New<JarInflater>(core::ByteArray::CopyOf(archive.data(), int32_t(archive.size())));
    TextTable::Load(jar);
    EXPECT_EQ(TextTable::Get(0).ToUtf8(), "はじめる");
    EXPECT_TRUE(TextTable::Get(3).IsNull());
    EXPECT_EQ(TextTable::Get(5).ToUtf8(), "a\tb\nc");
    // A tab in the tag would shift the fields, and a literal backslash and n in the text would
    // come back as a line break; such records are refused rather than changed silently.
    for (const TextRecord& bad : {TextRecord{1, "t\tg", "x"}, TextRecord{1, "t", "x\r"},
                                  TextRecord{1, "t", "a\\nb"}, TextRecord{-1, "t", "x"}})
        EXPECT_THROW(WriteStringTable({bad}), std::invalid_argument) << bad.tag << bad.text;

    // User records are looked up at USERHEAD plus their number, apart from the ordinary slots. A
    // record may have no tag, and numbers left out, such as 3, read back as null.
    const auto user = WriteUserTable({{2, "tag", "二"}, {7, std::nullopt, "seven"}});
    java::io::ByteArrayInputStream in(core::ByteArray::CopyOf(user.data(), int32_t(user.size())));
    TextTable::Deserialize(in);
    EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 2).ToUtf8(), "二");
    EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 7).ToUtf8(), "seven");
    EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD + 3).IsNull());
    EXPECT_THROW(WriteUserTable({{3, "a", "b"}, {3, "a", "c"}}), std::invalid_argument);
    TextTable::ResetForTest();
    core::Hooks::Reset();
}

TEST(CropTables, ReadBackByTheImage) {
    using tovel::vanta::ui::Image;
    CropTable blocks;
    blocks.blockWidth = 16;
    blocks.blockHeight = 8;
    blocks.widthNum = 2;
    blocks.heightNum = 1;
    // One list of pieces per block, 2 x 1 blocks in all. The source x of 300 does not fit in one
    // byte, so a table that stored it too narrowly would fail the check below.
    blocks.blocks = {{{-1, 0, 0, 4, 4, 16, 8}}, {{-1, 0, 0, 300, 0, 8, 8}, {0, 8, 0, 0, 0, 8, 8}}};
    const auto bytes = WriteCropTable(blocks);
    Image img(32, 8);
    img.LoadOptimize(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), nullptr);
    // The pass count follows the block with the most pieces, here two. Block 0 has a single piece,
    // so asking for its second one gives null.
    EXPECT_EQ(img.OptimizePass(), 2);
    EXPECT_EQ((*img.GetOptimize(1, 0, 0))[Image::OPT_SRCX], 300);
    EXPECT_EQ((*img.GetOptimize(1, 0, 1))[Image::OPT_X], 8);
    EXPECT_EQ(img.GetOptimize(0, 0, 1), nullptr);

    CropTable sprites;
    sprites.spriteLayout = true;
    sprites.sprites = {{{255, 2, 10, 12}, {{-1, 0, 0, 0, 0, 10, 12}}}};
    const auto sb = WriteCropTable(sprites);
    Image sheet(300, 16);
    sheet.LoadOptimize(core::ByteArray::CopyOf(sb.data(), int32_t(sb.size())), nullptr);
    // 255 is the highest value of an unsigned byte; read as signed it would come back as -1.
    EXPECT_EQ(sheet.GetOptimizeSeb(0)[Image::OPTSEB_U], 255);
    EXPECT_EQ(sheet.GetOptimizeSeb(0)[Image::OPTSEB_H], 12);

    // Three blocks across now need three piece lists, but there are still two, and the writer
    // refuses the mismatch.
    blocks.widthNum = 3;  // the blocks no longer match
    EXPECT_THROW(WriteCropTable(blocks), std::invalid_argument);
}

TEST_F(ContentTool, OutputIsWholeOrNothing) {
    const fs::path root = fs::path(dir_.path()) / "content";
    const fs::path out = fs::path(dir_.path()) / "assets";
    Write(root / "a/set.txt", "output a.dat\nimage 0 x 4x4\n");
    RunContentBuild(root, out, {0x11});
    Write(out / "Data/stale", "left by hand");
    // The second build has to replace the whole output tree: a file that no set produces must be
    // gone afterwards, not merged in.
    RunContentBuild(root, out, {0x11});
    EXPECT_TRUE(fs::exists(out / "Data/a.dat"));
    EXPECT_FALSE(fs::exists(out / "Data/stale"));

    Write(root / "b/set.txt", "output b\nimage 0 x 4x4 colour=zz\n");
    EXPECT_THROW(RunContentBuild(root, out, {0x11}), ContentError);
    // After a failed build the earlier good output is gone as well, although set a still builds,
    // so old assets cannot pass for the result of the new content.
    EXPECT_FALSE(fs::exists(out));
    for (const auto& e : fs::directory_iterator(dir_.path()))
        EXPECT_TRUE(e.path().filename() == "content") << e.path();  // no half-written tree
}

}  // namespace
