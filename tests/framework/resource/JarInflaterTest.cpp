#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Hooks.h"
#include "framework/resource/JarInflater.h"
#include "tests/framework/resource/AssetFixture.h"

namespace {

using core::ByteArray;
using core::String;
using sweetshop::test::AssetFixture;
using sweetshop::test::Bytes;
using sweetshop::test::Text;
using sweetshop::tools::ArchiveWriter;
using tovel::vanta::util::JarFormatException;
using tovel::vanta::util::JarInflater;

std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Exception& e) {
        return e.Message().ToUtf8();
    }
    return "<no error>";
}

core::Ref<JarInflater> Open(const ArchiveWriter& w) {
    return core::New<JarInflater>(Bytes(w.Build()));
}

TEST(JarInflaterTable, CaseInsensitiveLookupLaterDuplicateWinsFirstOrderKept) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("Img/A.png", "first").Add("\xEF\xBB\xBFlist.txt", "bom name").Add("IMG/a.PNG", "second");
    auto jar = Open(w);
    for (const String& name :
         {String(u"img/a.png"), String(u"IMG/A.PNG"), String(u" Img/A.png ")}) {
        EXPECT_TRUE(jar->Exist(name));
        EXPECT_EQ(Text(jar->GetData(name)), "second");
    }
    EXPECT_EQ(Text(jar->GetData(u"list.txt")), "bom name");
    EXPECT_EQ(jar->GetSize(u"img/a.png"), 6);
    auto files = jar->GetFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], u"img/a.png");
    EXPECT_EQ(files[1], u"list.txt");

    EXPECT_FALSE(jar->Exist(u"img/b.png"));
    EXPECT_EQ(jar->GetSize(u"img/b.png"), -1);
    EXPECT_TRUE(jar->GetData(u"img/b.png").IsNull());
    EXPECT_FALSE(jar->GetInputStream(u"img/b.png"));
    EXPECT_FALSE(jar->Exist(String()));
}

TEST(JarInflaterTable, EntriesAreFoundThroughDensityVariants) {
    AssetFixture f(1.5f);
    ArchiveWriter w;
    w.Add("img/drawable-mdpi/a.png", "mdpi").Add("img/a.png", "plain");
    auto jar = Open(w);
    EXPECT_EQ(Text(jar->GetData(u"img/a.png")), "mdpi");
}

TEST(JarInflaterLoad, EmptyArchiveNegativeCountAndNullInputs) {
    AssetFixture f;
    auto jar = Open(ArchiveWriter());
    EXPECT_EQ(jar->GetFiles().size(), 0);
    EXPECT_FALSE(jar->Exist(u"a"));

    std::vector<uint8_t> bad;
    for (int32_t v : {0, 0, -1})
        ArchiveWriter::PutInt(bad, v);
    EXPECT_EQ(Message([&] { JarInflater j(Bytes(bad)); }), "Jarファイルが破損しています");
    EXPECT_THROW(JarInflater j{ByteArray()}, core::NullReferenceException);
    EXPECT_THROW(JarInflater j{core::Ref<java::io::InputStream>()}, core::NullReferenceException);
}

TEST(JarInflaterLoad, StreamConstructorLeavesTheStreamOpenAtTheEnd) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a", "x");
    std::vector<uint8_t> bytes = w.Build();
    bytes.push_back(0x7F);
    auto in = core::New<java::io::ByteArrayInputStream>(Bytes(bytes));
    JarInflater jar(in);
    EXPECT_EQ(Text(jar.GetData(u"a")), "x");
    EXPECT_EQ(in->Read(), 0x7F);
}

TEST(JarInflaterEntry, CompressedFlagSizeAndStoredLength) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add({"flag-empty", {'o', 'k'}, 0, {}, 1});
    w.Add({"flag-sized", {'n', 'o'}, 5, {}, 1});
    w.Add({"other-flag", {'y'}, 9, {}, 2});
    auto jar = Open(w);
    EXPECT_EQ(Text(jar->GetData(u"flag-empty")), "ok");
    EXPECT_EQ(Message([&] { jar->GetInputStream(u"flag-sized"); }),
              "JarInflater.getInputStream() 圧縮には対応していません");
    EXPECT_EQ(jar->GetSize(u"other-flag"), 9);
    EXPECT_EQ(Text(jar->GetData(u"other-flag")), "y");
}

TEST(JarInflaterEntry, LanguagePackConversionUnlessSwitchedOff) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("t.txt", "raw");
    auto jar = Open(w);
    String seen;
    JarInflater::SetLanguagePackConverter([&](const String& n, const ByteArray&) {
        seen = n;
        return ByteArray{'c'};
    });
    EXPECT_TRUE(jar->UseLanguagePack());
    EXPECT_EQ(Text(jar->GetData(u"T.TXT")), "c");
    EXPECT_EQ(seen, u"T.TXT");
    jar->SetUseLanguagePack(false);
    EXPECT_EQ(Text(jar->GetData(u"t.txt")), "raw");
}

// Damage to a valid archive: each must fail with a clear error, never read
// outside the block or allocate from the stated sizes.
TEST(JarInflaterDamage, HostileTablesGiveClearErrors) {
    AssetFixture f;
    ArchiveWriter good;
    good.Add("a", "hello");
    const std::vector<uint8_t> base = good.Build();
    // Layout of `base`: 12 header, 4+1 name, 4 offset, 4 size, 1 flag, data.
    auto with = [&](size_t at, int32_t v) {
        std::vector<uint8_t> b = base;
        std::vector<uint8_t> i;
        ArchiveWriter::PutInt(i, v);
        std::copy(i.begin(), i.end(), b.begin() + long(at));
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool failsOnLoad;
    } cases[] = {
        {"truncated header", std::vector<uint8_t>(base.begin(), base.begin() + 7), true},
        {"truncated data", std::vector<uint8_t>(base.begin(), base.end() - 1), true},
        {"huge data size", with(4, 0x7FFFFFF0), true},
        {"negative data size", with(4, -5), true},
        {"huge count", with(8, 0x7FFFFFFF), true},
        {"huge name length", with(12, 0x7FFFFFFF), true},
        {"negative name length", with(12, -2), true},
        {"offset past block", with(17, 100), false},
        {"negative offset", with(17, -1), false},
        {"offset leaves no length", with(17, 6), false},
        {"stored length past block", with(26, 6), false},
        {"stored length huge", with(26, -1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failsOnLoad) {
            EXPECT_THROW(JarInflater j(Bytes(c.bytes)), core::IOException);
            continue;
        }
        JarInflater jar(Bytes(c.bytes));
        EXPECT_TRUE(jar.Exist(u"a"));
        EXPECT_THROW(jar.GetData(u"a"), JarFormatException);
    }
}

TEST(JarInflaterDirectory, LooseFilesInfAsTxtAndArchiveOnlyEntries) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("inside.png", "entry").Add("both.png", "entry");
    f.Put("img.dat", w.Build());
    f.Put("img/both.png", "loose");
    f.Put("img/list.txt", "list");
    f.Put("img/raw.bin.bytes", "bytes");
    JarInflater jar(String(u"img"));
    EXPECT_EQ(jar.GetDirectory(), u"img/");
    EXPECT_TRUE(jar.GetFiles().IsNull() == false);
    EXPECT_EQ(Text(jar.GetData(u"both.png")), "loose");
    EXPECT_EQ(Text(jar.GetData(u"list.inf")), "list");
    EXPECT_EQ(Text(jar.GetData(u"list.INI")), "list");
    EXPECT_TRUE(jar.Exist(u"list.inf"));
    EXPECT_FALSE(jar.Exist(u"inside.png"));
    EXPECT_EQ(Text(jar.GetData(u"inside.png")), "entry");
    EXPECT_EQ(jar.GetSize(u"both.png"), 5);
    EXPECT_TRUE(jar.Exist(u"raw.bin"));
    auto in = jar.GetInputStream(u"raw.bin");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Read(), 'b');

    jar.Close();
    EXPECT_FALSE(jar.Exist(u"both.png"));
    EXPECT_EQ(jar.GetSize(u"inside.png"), -1);
    EXPECT_TRUE(jar.GetData(u"inside.png").IsNull());
}

TEST(JarInflaterDirectory, NestedArchiveCandidateAndNoArchive) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "nested");
    f.Put("seb/seb.dat", w.Build());
    JarInflater nested(String(u"seb/"));
    EXPECT_EQ(Text(nested.GetData(u"a.txt")), "nested");

    JarInflater none(String(u"empty"));
    EXPECT_TRUE(none.GetFiles().IsNull());
    EXPECT_TRUE(none.GetData(u"a.txt").IsNull());

    std::vector<uint8_t> broken;
    for (int32_t v : {0, 0, -3})
        ArchiveWriter::PutInt(broken, v);
    f.Put("bad.dat", broken);
    EXPECT_EQ(Message([] { JarInflater j(String(u"bad")); }), "Jarファイルが破損しています");
}

TEST(JarInflaterDirectory, NamesFromCallersCannotClimbOut) {
    AssetFixture f;
    f.Put("secret.txt", "s");
    JarInflater jar(String(u"img"));
    EXPECT_TRUE(jar.GetData(u"../secret.txt").IsNull());
    EXPECT_FALSE(jar.Exist(u"../secret.txt"));
}

TEST(JarInflaterHooks, CoreHooksReachTheArchive) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "via hook");
    core::Ref<core::Object> jar = Open(w);
    auto& h = core::Hooks::Get();
    EXPECT_TRUE(h.jarExist(jar, u"A.TXT"));
    EXPECT_EQ(Text(h.jarGetData(jar, u"a.txt")), "via hook");
    EXPECT_TRUE(h.jarGetInputStream(jar, u"a.txt"));
    EXPECT_FALSE(h.jarExist(core::New<core::Object>(), u"a.txt"));
}

}  // namespace
