/*
 * Reads resource archives and checks what each name gives back. Most archives are built in memory
 * by the writer and opened from bytes; others are opened from a stream, a packaged folder or a
 * module resource. A name is normalised and looked up in the table, and its data is then found
 * through the entry's offset and stored length, with loose files taking precedence over entries
 * where a folder belongs to the archive. Damage to the table fails while opening, but a bad offset
 * or stored length fails when the entry is read.
 */
#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Hooks.h"
#include "framework/core/ReflectionUtil.h"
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

// Turns the outcome of a call into text, so an expected message can be compared like a value. Just
// the framework's own exceptions are caught; another type would pass through and fail the test.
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
    // The second name starts with a UTF-8 byte order mark, which the reader drops from the name.
    // The third equals the first apart from case.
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
    // Three entries make two names. The duplicate keeps the position of the first but gives the
    // data of the later one.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], u"img/a.png");
    EXPECT_EQ(files[1], u"list.txt");

    // A missing name is not an error: the answers are false, -1, a null array and a null stream.
    EXPECT_FALSE(jar->Exist(u"img/b.png"));
    EXPECT_EQ(jar->GetSize(u"img/b.png"), -1);
    EXPECT_TRUE(jar->GetData(u"img/b.png").IsNull());
    EXPECT_FALSE(jar->GetInputStream(u"img/b.png"));
    EXPECT_FALSE(jar->Exist(String()));
}

TEST(JarInflaterTable, EntriesAreFoundThroughDensityVariants) {
    AssetFixture f(1.5f);
    ArchiveWriter w;
    // The plain entry is there too, so the results show that the density folder is tried before
    // the name itself. The folder is found at the root as well, and in upper case.
    w.Add("img/drawable-mdpi/a.png", "mdpi").Add("img/a.png", "plain");
    w.Add("Drawable-MDPI/b.png", "mdpi b").Add("b.png", "plain b");
    auto jar = Open(w);
    EXPECT_EQ(Text(jar->GetData(u"img/a.png")), "mdpi");
    EXPECT_EQ(Text(jar->GetData(u"b.png")), "mdpi b");
    // Without folders in the archive only the name itself can answer.
    ArchiveWriter flat;
    flat.Add("B.png", "plain b");
    auto flatJar = Open(flat);
    EXPECT_EQ(Text(flatJar->GetData(u" b.PNG ")), "plain b");
    EXPECT_FALSE(flatJar->Exist(u"a.png"));
}

TEST(JarInflaterLoad, EmptyArchiveNegativeCountAndNullInputs) {
    AssetFixture f;
    auto jar = Open(ArchiveWriter());
    EXPECT_EQ(jar->GetFiles().size(), 0);
    EXPECT_FALSE(jar->Exist(u"a"));

    std::vector<uint8_t> bad;
    // The three header integers are an unused one, the data size and the entry count, here -1. A
    // count of 0, as in the archive above, is valid and gives an empty list.
    for (int32_t v : {0, 0, -1})
        ArchiveWriter::PutInt(bad, v);
    EXPECT_EQ(Message([&] { JarInflater j(Bytes(bad)); }), "Jarファイルが破損しています");
    // The braces matter: with round ones this would declare a function and construct nothing. A
    // default ByteArray is null here, not empty.
    EXPECT_THROW(JarInflater j{ByteArray()}, core::NullReferenceException);
    EXPECT_THROW(JarInflater j{core::Ref<java::io::InputStream>()}, core::NullReferenceException);
}

TEST(JarInflaterLoad, StreamConstructorLeavesTheStreamOpenAtTheEnd) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a", "x");
    std::vector<uint8_t> bytes = w.Build();
    // One byte follows the archive. The constructor must read exactly to the archive's end, or the
    // last check would not find this byte.
    bytes.push_back(0x7F);
    auto in = core::New<java::io::ByteArrayInputStream>(Bytes(bytes));
    JarInflater jar(in);
    EXPECT_EQ(Text(jar.GetData(u"a")), "x");
    EXPECT_EQ(in->Read(), 0x7F);
}

TEST(JarInflaterEntry, CompressedFlagSizeAndStoredLength) {
    AssetFixture f;
    ArchiveWriter w;
    // The fields used here are the name, the stored bytes, the stated size and, last, the flag.
    // Flag 1 marks an entry as compressed only if its stated size is not 0, and flag 2 does not
    // mark it at all.
    w.Add({"flag-empty", {'o', 'k'}, 0, {}, 1});
    w.Add({"flag-sized", {'n', 'o'}, 5, {}, 1});
    w.Add({"other-flag", {'y'}, 9, {}, 2});
    auto jar = Open(w);
    EXPECT_EQ(Text(jar->GetData(u"flag-empty")), "ok");
    EXPECT_EQ(Message([&] { jar->GetInputStream(u"flag-sized"); }),
              "JarInflater.getInputStream() 圧縮には対応していません");
    // GetSize gives the size stated in the table, while the data is as long as the length stored
    // in front of it: 9 against one byte.
    EXPECT_EQ(jar->GetSize(u"other-flag"), 9);
    EXPECT_EQ(Text(jar->GetData(u"other-flag")), "y");
}

TEST(JarInflaterEntry, LanguagePackConversionUnlessSwitchedOff) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("t.txt", "raw");
    auto jar = Open(w);
    String seen;
    // The converter is set for the class and serves each inflater, while the switch below belongs
    // to one inflater. It is given the name as the caller wrote it, not the lower-case form from
    // the table.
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
        // Each case damages its own copy in one 4 byte integer, so a failure belongs to that value
        // alone. By the layout above, the name length is at 12, the offset at 17, the size at 21,
        // the flag at 25 and the data block at 26.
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
    // The data block has 9 bytes, 4 for the length and 5 for "hello". An offset of 6 leaves 3
    // bytes, too few for a length, and a stored length of 6 goes one past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failsOnLoad) {
            EXPECT_THROW(JarInflater j(Bytes(c.bytes)), core::IOException);
            continue;
        }
        JarInflater jar(Bytes(c.bytes));
        // Opening checks the table but does not follow the offsets, so the name is still known and
        // the damage shows only on reading.
        EXPECT_TRUE(jar.Exist(u"a"));
        EXPECT_THROW(jar.GetData(u"a"), JarFormatException);
    }
}

TEST(JarInflaterDirectory, LooseFilesInfAsTxtAndArchiveOnlyEntries) {
    AssetFixture f;
    ArchiveWriter w;
    // Both names are in the archive, and one is also a loose file, which separates "loose wins"
    // from "found in the archive".
    w.Add("inside.png", "entry").Add("both.png", "entry");
    f.Put("img.dat", w.Build());
    f.Put("img/both.png", "loose");
    f.Put("img/list.txt", "list");
    f.Put("img/raw.bin.bytes", "bytes");
    JarInflater jar(String(u"img"));
    EXPECT_EQ(jar.GetDirectory(), u"img/");
    EXPECT_TRUE(jar.GetFiles().IsNull() == false);
    EXPECT_EQ(Text(jar.GetData(u"both.png")), "loose");
    // The .inf and .ini names are answered by the .txt file, whatever their case. In the same way
    // raw.bin below is found as raw.bin.bytes.
    EXPECT_EQ(Text(jar.GetData(u"list.inf")), "list");
    EXPECT_EQ(Text(jar.GetData(u"list.INI")), "list");
    EXPECT_TRUE(jar.Exist(u"list.inf"));
    // With a folder, Exist asks for loose files alone, but GetData falls back to the archive.
    // Callers must not take false here to mean that there is no data.
    EXPECT_FALSE(jar.Exist(u"inside.png"));
    EXPECT_EQ(Text(jar.GetData(u"inside.png")), "entry");
    EXPECT_EQ(jar.GetSize(u"both.png"), 5);
    EXPECT_TRUE(jar.Exist(u"raw.bin"));
    auto in = jar.GetInputStream(u"raw.bin");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Read(), 'b');

    // Closing cuts off both sources, the loose files and the archive, and later calls answer as
    // for a missing name instead of throwing.
    jar.Close();
    EXPECT_FALSE(jar.Exist(u"both.png"));
    EXPECT_EQ(jar.GetSize(u"inside.png"), -1);
    EXPECT_TRUE(jar.GetData(u"inside.png").IsNull());
}

TEST(JarInflaterDirectory, NestedArchiveCandidateAndNoArchive) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "nested");
    // The archive may lie beside the folder, as img.dat does in the test above, or inside it under
    // the folder's own name, as here.
    f.Put("seb/seb.dat", w.Build());
    JarInflater nested(String(u"seb/"));
    EXPECT_EQ(Text(nested.GetData(u"a.txt")), "nested");

    JarInflater none(String(u"empty"));
    // Without an archive the list is null rather than empty, and the constructor does not throw.
    // An archive that is present but broken does throw, as the last case shows.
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
    // The file exists one level above the folder, so the null and the false come from the name
    // leaving the folder and not from a missing file.
    f.Put("secret.txt", "s");
    JarInflater jar(String(u"img"));
    EXPECT_TRUE(jar.GetData(u"../secret.txt").IsNull());
    EXPECT_FALSE(jar.Exist(u"../secret.txt"));
}

TEST(JarInflaterHooks, CoreHooksReachTheArchive) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "via hook");
    // The core knows the archive just as an Object and reaches it through the hooks, which have to
    // find out the real type.
    core::Ref<core::Object> jar = Open(w);
    auto& h = core::Hooks::Get();
    EXPECT_TRUE(h.jarExist(jar, u"A.TXT"));
    EXPECT_EQ(Text(h.jarGetData(jar, u"a.txt")), "via hook");
    EXPECT_TRUE(h.jarGetInputStream(jar, u"a.txt"));
    // An object that is no archive gives false instead of a failed cast.
    EXPECT_FALSE(h.jarExist(core::New<core::Object>(), u"a.txt"));
}

// The reader's edge cases, each an archive from the writer (or a packaged
// folder) and what one name gives: Exist, GetSize, then GetData or the error.
TEST(JarInflaterEdges, OneTableOfArchivesAndAnswers) {
    using Opener = std::function<core::Ref<JarInflater>(AssetFixture&)>;
    auto archive = [](std::function<void(ArchiveWriter&)> fill) -> Opener {
        // fill is captured by value because the opener runs later, in the loop, when the argument
        // of the outer call is gone.
        return [fill](AssetFixture&) {
            ArchiveWriter w;
            fill(w);
            return Open(w);
        };
    };
    auto raw = [](std::vector<int32_t> ints) -> Opener {
        // The integers are written as they stand, which makes headers possible that the writer
        // would not produce.
        return [ints](AssetFixture&) {
            std::vector<uint8_t> b;
            for (int32_t v : ints)
                ArchiveWriter::PutInt(b, v);
            return core::New<JarInflater>(Bytes(b));
        };
    };
    auto caseNames = [](ArchiveWriter& w) { w.Add("Img/A.png", "pic"); };
    auto withConverter = [](Opener open, bool off) -> Opener {
        // Wraps another opener, so each kind of archive can be combined with the converter. The
        // converter is set anew for each case that needs it.
        return [open, off](AssetFixture& f) {
            JarInflater::SetLanguagePackConverter([](const String&, const ByteArray&) {
                return ByteArray{'p', 'a', 'c', 'k'};
            });
            auto jar = open(f);
            jar->SetUseLanguagePack(!off);
            return jar;
        };
    };
    auto closed = [](Opener open) -> Opener {
        return [open](AssetFixture& f) {
            auto jar = open(f);
            jar->Close();
            return jar;
        };
    };
    auto directory = [](AssetFixture& f) {
        ArchiveWriter w;
        w.Add("only.png", "entry").Add("both.png", "entry");
        f.Put("img.dat", w.Build());
        f.Put("img/both.png", "loose");
        f.Put("img/list.txt", "list");
        return core::New<JarInflater>(String(u"img"));
    };
    const char* kLoadError = "Jarファイルが破損しています";
    const char* kCompressed = "JarInflater.getInputStream() 圧縮には対応していません";
    struct Case {
        const char* what;
        Opener open;
        String name;
        bool exist;
        int64_t size;
        std::string data;  // the bytes, "<null>", or the message of the failure
    } cases[] = {
        {"count 0", raw({0, 0, 0}), u"a", false, -1, "<null>"},
        {"count -1", raw({0, 0, -1}), u"a", false, -1, kLoadError},
        {"lower-case name", archive(caseNames), u"img/a.png", true, 3, "pic"},
        {"upper-case name", archive(caseNames), u"IMG/A.PNG", true, 3, "pic"},
        {"later duplicate",
         archive([](ArchiveWriter& w) { w.Add("a.txt", "old").Add("A.TXT", "newer"); }), u"a.txt",
         true, 5, "newer"},
        {"flag 1, size 0", archive([](ArchiveWriter& w) {
             w.Add({"z", {'o', 'k'}, 0, {}, 1});
         }),
         u"z", true, 0, "ok"},
        {"flag 1, size 5", archive([](ArchiveWriter& w) {
             // Exist and GetSize answer from the table and do not mind the flag; just reading the
             // data is refused.
             w.Add({"z", {'n', 'o'}, 5, {}, 1});
         }),
         u"z", true, 5, kCompressed},
        {"size differs from stored length", archive([](ArchiveWriter& w) {
             w.Add({"s", {'y'}, 9, {}, 0});
         }),
         u"s", true, 9, "y"},
        {"language pack on", withConverter(archive(caseNames), false), u"img/a.png", true, 3,
         "pack"},
        {"language pack off", withConverter(archive(caseNames), true), u"img/a.png", true, 3,
         "pic"},
        {"closed", closed(archive(caseNames)), u"img/a.png", false, -1, "<null>"},
        {"directory: loose override", directory, u"both.png", true, 5, "loose"},
        {"directory: list.inf as list.txt", directory, u"list.inf", true, 4, "list"},
        {"directory: entry only", directory, u"only.png", false, 5, "entry"},
        {"directory: closed", closed(directory), u"both.png", false, -1, "<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files and settings must not carry over from one row to the next, which is why the rows
        // hold functions and the archive is opened only here, under its own fixture.
        AssetFixture f;
        core::Ref<JarInflater> jar;
        const std::string opened = Message([&] { jar = c.open(f); });
        // If opening failed, jar is still null and the expected text is the constructor's message;
        // the name then has nothing to be looked up in.
        if (!jar) {
            EXPECT_EQ(opened, c.data);
            continue;
        }
        EXPECT_EQ(jar->Exist(c.name), c.exist);
        EXPECT_EQ(jar->GetSize(c.name), c.size);
        std::string got;
        const std::string failed = Message([&] { got = Text(jar->GetData(c.name)); });
        // The data column serves for both outcomes: the error text if reading threw, else the
        // bytes.
        EXPECT_EQ(failed == "<no error>" ? got : failed, c.data);
    }
}

TEST(JarInflaterEdges, ListedLowerCasedInFirstEntryOrder) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("Img/A.png", "1").Add("b", "2").Add("IMG/a.PNG", "3");
    // The inflater is a temporary and is released at the end of this line, so the list has to
    // stand on its own.
    auto files = Open(w)->GetFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], u"img/a.png");
    EXPECT_EQ(files[1], u"b");
}

// Two entries as the writer lays them out, byte for byte, and read back.
TEST(JarInflaterFormat, GoldenTwoEntryArchive) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "hi").Add("B/c", "xyz");
    // The table is stored field by field, first both names, then both offsets, and so on. Integers
    // have their most significant byte first. The second offset is 6, the first entry's length of
    // 4 bytes plus "hi", and the data size is (4 + 2) + (4 + 3) = 13.
    const std::vector<uint8_t> golden = {
        0, 0, 0, 0, 0,   0,   0,   13,  0,   0, 0,   2,  // unused, data size, count
        0, 0, 0, 5, 'a', '.', 't', 'x', 't', 0, 0,   0,   3,   'B', '/', 'c',  // names
        0, 0, 0, 0, 0,   0,   0,   6,                                          // offsets
        0, 0, 0, 2, 0,   0,   0,   3,                                          // sizes
        0, 0,                                                                  // flags
        0, 0, 0, 2, 'h', 'i', 0,   0,   0,   3, 'x', 'y', 'z',                 // data block
    };
    EXPECT_EQ(w.Build(), golden);
    JarInflater jar(Bytes(golden));
    EXPECT_EQ(Text(jar.GetData(u"A.TXT")), "hi");
    // The archive keeps "B/c" as written; the lower-casing happens in the reader.
    EXPECT_EQ(Text(jar.GetData(u"b/c")), "xyz");
}

// Counts and lengths that the bytes cannot back fail before anything is
// reserved for them.
TEST(JarInflaterDamage, StatedSizesBeyondTheInputFailAtOnce) {
    AssetFixture f;
    // Each header overstates one value in turn: the entry count, the data size and the length of
    // the first name.
    for (std::vector<int32_t> header : std::vector<std::vector<int32_t>>{
             {0, 0, 0x7FFFFFFF}, {0, 0x7FFFFFFF, 0}, {0, 0, 1, 0x7FFFFFF0}}) {
        std::vector<uint8_t> b;
        for (int32_t v : header)
            ArchiveWriter::PutInt(b, v);
        // The extra zero bytes keep the input from ending right after the header, so the failure
        // comes from the stated size and not from a cut-off header.
        b.resize(b.size() + 20);
        EXPECT_THROW(JarInflater j(Bytes(b)), java::io::EOFException);
    }
}

TEST(JarInflaterModule, EmbeddedArchiveWithCustomFolderElsePackagedFile) {
    AssetFixture f;
    ArchiveWriter w;
    w.Add("a.txt", "embedded").Add("b.txt", "embedded");
    auto module = core::New<tovel::vanta::util::ModuleInfo>(u"Game");
    // This resource has "res" and "dat" in its name but not "res.dat" in one piece, so it must be
    // passed over. The next one matches in spite of its .bytes ending.
    module->AddResource(u"Game.res.other.dat", Bytes(ArchiveWriter().Add("a.txt", "x").Build()));
    module->AddResource(u"Game.Resources.res.dat.bytes", Bytes(w.Build()));
    f.Put("lib/res/b.txt", "custom");
    JarInflater jar(module, u"res.dat");
    // The folder is named after the archive without its extension. A file in it replaces the entry
    // of the same name, which is why b.txt is "custom" with size 6 while a.txt still comes from
    // the module.
    EXPECT_EQ(jar.GetCustomFolder(), u"lib\\res");
    EXPECT_EQ(Text(jar.GetData(u"a.txt")), "embedded");
    EXPECT_EQ(Text(jar.GetData(u"b.txt")), "custom");
    EXPECT_EQ(jar.GetSize(u"b.txt"), 6);

    // No module resource: the packaged file, else the error naming it.
    f.Put("pkg.dat", ArchiveWriter().Add("p", "packaged").Build());
    JarInflater packaged(core::New<tovel::vanta::util::ModuleInfo>(u"Empty"), u"pkg.dat");
    EXPECT_EQ(Text(packaged.GetData(u"p")), "packaged");
    // The custom folder belongs to module resources; an archive taken from the packaged files has
    // none.
    EXPECT_TRUE(packaged.GetCustomFolder().IsNull());
    EXPECT_EQ(
        Message([] { JarInflater j(core::Ref<tovel::vanta::util::ModuleInfo>(), u"no.dat"); }),
        "No resource assmbly. \"no.dat\"");
    // The name is matched as text, never as a pattern.
    auto tricky = core::New<tovel::vanta::util::ModuleInfo>(u"M");
    // As a pattern, the '.' in "res.dat" would match the X here.
    tricky->AddResource(u"M.resXdat", Bytes(w.Build()));
    EXPECT_EQ(Message([&] { JarInflater j(tricky, u"res.dat"); }),
              "No resource assmbly. \"res.dat\"");
}

}  // namespace
