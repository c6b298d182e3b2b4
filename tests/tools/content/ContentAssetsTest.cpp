// The packaged-assets folder the build made from content/: read back the way
// the game reads it (record store 1 in resource mode, the asset reader's
// unscrambling, the archive reader), and rebuilt byte for byte.

#include <gtest/gtest.h>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/core/ReflectionUtil.h"
#include "framework/render/Image.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/resource/Storage.h"
#include "game/state/StateTables.h"
#include "host/headless/FolderAssets.h"
#include "host/soft/Png.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tools/content/ContentBuild.h"
#include "tools/mkseb/SebFile.h"

namespace {

namespace fs = std::filesystem;
using core::ByteArray;
using core::JArray;
using core::String;
using tovel::vanta::util::AssetReader;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::JarInflater;
using tovel::vanta::util::RecordStore;
using tovel::vanta::util::ResourceSettings;

std::vector<uint8_t> Vec(const ByteArray& b) {
    return b.IsNull() ? std::vector<uint8_t>()
                      : std::vector<uint8_t>(b.data(), b.data() + b.size());
}

std::vector<uint8_t> GameKey() {
    const uint32_t k = uint32_t(ResourceSettings::RecordKey());
    return {uint8_t(k), uint8_t(k >> 8), uint8_t(k >> 16), uint8_t(k >> 24)};
}

// The built folder served as the packaged assets, with the game's start-up
// settings: its record key, the asset reader's unscrambling and the
// resource names of store 1.
class BuiltAssets : public ::testing::Test {
  public:
    BuiltAssets() : folder_(SWEETSHOP_ASSETS_DIR) {
        fx_.Host().served = &folder_;
        const auto key = GameKey();
        Encrypter::SetEncryptionKey(ByteArray::CopyOf(key.data(), int32_t(key.size())));
        AssetReader::SetSecurity(JArray<int64_t>(), true);
        const auto& names = game::state::tables::kRsResourceNames;
        JArray<String> files(int32_t(names.size()));
        for (int32_t i = 0; i < files.Length(); ++i)
            files[i] = String(names[size_t(i)]);
        RecordStore::Setup();
        RecordStore::SetResourceFiles(files);
    }
    ~BuiltAssets() override { fx_.Host().served = nullptr; }
    static core::Ref<JarInflater> Record(int32_t rcId) {
        return core::New<JarInflater>(RecordStore::ReadRecord(1, rcId));
    }
    static int SebFrames(JarInflater& jar, int slot) {
        return sweetshop::tools::ReadSeb(
                   Vec(jar.GetData(String::FromUtf8("seb/" + std::to_string(slot) + ".seb"))))
            .frames;
    }

  private:
    sweetshop::test::AssetFixture fx_;
    host::headless::FolderAssets folder_;
};

TEST_F(BuiltAssets, BootSetsReadThroughRecordStoreOne) {
    const auto xls = Record(game::state::tables::RSRES_XLS);
    const String manual = String::FromUtf8([&] {
        auto v = Vec(xls->GetData(u"manual.txt"));
        return std::string(v.begin(), v.end());
    }());
    EXPECT_GT(manual.Length(), 0);
    EXPECT_GE(manual.IndexOf(u'|'), 0);  // pages of play before the page about the game

    const auto title = Record(game::state::tables::RSRES_TITLE);
    for (int s = 0; s <= 4; ++s)
        EXPECT_GE(SebFrames(*title, s), 1) << s;
    const auto& band = tovel::vanta::ui::Image::GetAreaSize(title->GetData(u"img/3.png"));
    EXPECT_GE(band[0], 240);
    EXPECT_GE(band[1], 38);

    // load.dat is not a store-1 record: the boot form opens it by name.
    const auto load = core::New<JarInflater>(tovel::vanta::util::Storage::Read(
        tovel::vanta::util::Storage::MEDIA_RESOURCE, false, String(u"load.dat")));
    const int frames[] = {2, 2, 4, 2, 1};
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(SebFrames(*load, s), frames[s]) << s;
}

TEST_F(BuiltAssets, DatFilesAreScrambledAndTheFrameworkSetIsPlain) {
    auto raw = [](const char* name) {
        std::ifstream in(fs::path(SWEETSHOP_ASSETS_DIR) / "Data" / name, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
    };
    // An archive starts with a zero int: scrambled, it starts with the key.
    const auto title = raw("title.dat");
    ASSERT_GE(title.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(title.begin(), title.begin() + 4), GameKey());
    const auto razeduda = raw("razeduda");
    ASSERT_GE(razeduda.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(razeduda.begin(), razeduda.begin() + 4),
              std::vector<uint8_t>(4, 0));
    // As the application opens it: by name, from no module.
    const auto set =
        core::New<JarInflater>(core::Ref<tovel::vanta::util::ModuleInfo>(), String(u"razeduda"));
    EXPECT_TRUE(set->Exist(u"seb/21.seb"));
    EXPECT_TRUE(set->Exist(u"img/25.png"));
}

TEST_F(BuiltAssets, TheLanguageTitleShowsTheThaiAndHindiNamesInTheirBoxes) {
    const auto set =
        core::New<JarInflater>(core::Ref<tovel::vanta::util::ModuleInfo>(), String(u"razeduda"));
    const auto png = Vec(set->GetData(u"img/16.png"));
    const auto image = host::soft::DecodePng(png);
    ASSERT_TRUE(image);
    ASSERT_GE(image->width, 256);
    ASSERT_GE(image->height, 294);
    auto ink = [&](int bx, int by, int bw, int bh) {
        int n = 0;
        for (int y = by; y < by + bh; ++y)
            for (int x = bx; x < bx + bw; ++x) {
                const uint32_t p =
                    image->pixels[size_t((image->height - 1 - y) * image->width + x)];
                n += (p & 0xFF) < 96;  // dark red channel: the text's ink
            }
        return n;
    };
    EXPECT_GT(ink(104, 210, 152, 42), 60);
    EXPECT_GT(ink(104, 252, 152, 42), 60);
}

TEST_F(BuiltAssets, TheSoundSetOpensOnItsFolder) {
    const auto jar = core::New<JarInflater>(String(u"sound"));
    const auto list = Vec(jar->GetData(u"snd.inf"));  // looked up as snd.txt
    const std::string text(list.begin(), list.end());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);  // 34 lines, none empty
    EXPECT_EQ(text.substr(0, text.find('\n')), "main.ogg");
    EXPECT_TRUE(AssetReader::Exist(u"sound/se_regi_turbo.ogg"));
    EXPECT_FALSE(AssetReader::GetData(u"sound/main.ogg").IsNull());
}

TEST(ContentBuild, TwoCleanBuildsGiveTheSameBytesAsTheBuiltFolder) {
    using sweetshop::tools::BuildContent;
    const auto first = BuildContent(SWEETSHOP_CONTENT_DIR, GameKey());
    const auto second = BuildContent(SWEETSHOP_CONTENT_DIR, GameKey());
    EXPECT_TRUE(first == second);
    size_t files = 0;
    for (const auto& e :
         fs::recursive_directory_iterator(fs::path(SWEETSHOP_ASSETS_DIR) / "Data")) {
        if (!e.is_regular_file())
            continue;
        ++files;
        const std::string name =
            fs::relative(e.path(), fs::path(SWEETSHOP_ASSETS_DIR) / "Data").generic_string();
        std::ifstream in(e.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_TRUE(first.count(name)) << name;
        EXPECT_TRUE(first.at(name) == bytes) << name;
    }
    EXPECT_EQ(files, first.size());
}

// The game places pictures by their size, anchor and frame count: redrawn
// art keeps them, and shipped pictures carry no identification.
TEST(ContentBuild, PicturesKeepTheirGeometryAndShowNoIdentification) {
    std::vector<std::string> geometry, log;
    sweetshop::tools::BuildContent(SWEETSHOP_CONTENT_DIR, GameKey(),
                                   {.drawLog = &log, .geometry = &geometry});
    const fs::path recorded =
        fs::path(SWEETSHOP_CONTENT_DIR) / "../tests/tools/content/geometry.txt";
    // A picture added on purpose is recorded again with SWEETSHOP_WRITE_GEOMETRY=1.
    if (std::getenv("SWEETSHOP_WRITE_GEOMETRY")) {
        std::ofstream out(recorded);
        for (const std::string& g : geometry)
            out << g << '\n';
    }
    std::ifstream in(recorded);
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(geometry, expected);
    for (const std::string& l : log)
        EXPECT_EQ(l.find(" label "), std::string::npos) << l;
}

}  // namespace
