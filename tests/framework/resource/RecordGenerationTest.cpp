// Record generations: every write keeps the record it replaces, and reads
// fall back to it when the current file is missing (a cut write) or damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/Config.h"
#include "framework/core/TovelException.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordStore.h"
#include "host/headless/AtomicFile.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::IllegalFileException;
using tovel::vanta::util::RecordStore;
using Generation = RecordStore::Generation;
namespace fs = std::filesystem;

ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
std::string Text(const ByteArray& a) {
    return std::string(a.begin(), a.end());
}

class RecordGenerationTest : public ::testing::Test {
  protected:
    RecordGenerationTest() {
        RecordStore::Setup();
        Encrypter::SetEncryptionKey(Bytes("\x13\x57\x9b"));
    }
    std::string Rs(const std::string& name) const { return fx.DataPath() + "/rs/" + name; }
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        std::ifstream in(Rs(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(Rs(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Flip(const std::string& name, size_t at) const {
        std::vector<uint8_t> b = FileBytes(name);
        b[at] ^= 0x40;
        PutFile(name, b);
    }
    sweetshop::test::HostFixture fx;
};

TEST_F(RecordGenerationTest, AWriteKeepsTheRecordItReplaces) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("first"));
    EXPECT_FALSE(fs::exists(Rs("0001.prev"))) << "nothing to keep on the first write";
    store->WriteRecord(1, Bytes("second"));
    const std::vector<uint8_t> second = FileBytes("0001");
    store->WriteRecord(1, Bytes("third"));
    EXPECT_EQ(FileBytes("0001.prev"), second) << "the previous file is moved, not re-encoded";
    const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
    EXPECT_EQ(Text(r.data), "third");
    EXPECT_EQ(r.from, Generation::Current);
    EXPECT_FALSE(r.currentDamaged);
    EXPECT_EQ(Text(store->ReadGeneration(1, Generation::Previous)), "second");
    // The previous generation is the same record: counted, listed, removed with it.
    EXPECT_EQ(store->GetNumRecords(), 2);
    store->RemoveLastRecord();
    EXPECT_FALSE(fs::exists(Rs("0001")));
    EXPECT_FALSE(fs::exists(Rs("0001.prev")));
}

TEST_F(RecordGenerationTest, ReadsFallBackAsTheCaseDemands) {
    struct Case {
        const char* what;
        bool current, damageCurrent, previous, damagePrevious;
        Generation from;  // None with throws: an IllegalFileException
        bool currentDamaged, throws;
        const char* data;
    } cases[] = {
        {"both whole", true, false, true, false, Generation::Current, false, false, "new"},
        {"cut between the renames", false, false, true, false, Generation::Previous, false, false,
         "old"},
        {"current damaged", true, true, true, false, Generation::Previous, true, false, "old"},
        {"current damaged, no previous", true, true, false, false, Generation::None, false, true,
         ""},
        {"both damaged", true, true, true, true, Generation::None, false, true, ""},
        {"only a damaged previous", false, false, true, true, Generation::None, false, true, ""},
        {"neither", false, false, false, false, Generation::None, false, false, ""},
        {"only the current", true, false, false, false, Generation::Current, false, false, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = RecordStore::OpenRecordStore(0);
        store->RemoveAllRecord();
        store->WriteRecord(1, Bytes("old"));
        store->WriteRecord(1, Bytes("new"));
        if (!c.previous)
            fs::remove(Rs("0001.prev"));
        if (!c.current)
            fs::remove(Rs("0001"));
        if (c.damageCurrent)
            Flip("0001", 9);
        if (c.damagePrevious)
            Flip("0001.prev", 9);
        const std::vector<uint8_t> cur = FileBytes("0001"), prev = FileBytes("0001.prev");
        if (c.throws) {
            EXPECT_THROW(store->ReadRecordGenerations(1), IllegalFileException);
        } else {
            const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
            EXPECT_EQ(r.from, c.from);
            EXPECT_EQ(r.currentDamaged, c.currentDamaged);
            EXPECT_EQ(r.currentDamaged, !r.currentError.IsNull());
            EXPECT_EQ(Text(r.data), c.data);
        }
        // The plain read takes the previous file only for a missing current one.
        if (!c.current && !c.damagePrevious) {
            EXPECT_EQ(Text(store->ReadRecord(1)), c.data);
        }
        if (c.damageCurrent) {
            EXPECT_THROW(store->ReadRecord(1), IllegalFileException);
        }
        EXPECT_EQ(store->ExistRecord(1), c.current || c.previous);
        EXPECT_EQ(FileBytes("0001"), cur) << "reads leave the files as they are";
        EXPECT_EQ(FileBytes("0001.prev"), prev);
    }
}

TEST_F(RecordGenerationTest, AWriteCutBetweenItsRenamesLeavesThePreviousWhole) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("old"));
    const std::string path = Rs("0001");
    struct Cut {};
    EXPECT_THROW(host::headless::WriteFileAtomicKeepingPrevious(
                     path, Rs("0001.prev"), std::vector<uint8_t>{1, 2, 3}, [] { throw Cut{}; }),
                 Cut);
    EXPECT_FALSE(fs::exists(path));
    const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
    EXPECT_EQ(r.from, Generation::Previous);
    EXPECT_FALSE(r.currentDamaged) << "a cut write is no damage";
    EXPECT_EQ(Text(r.data), "old");
    // No temporary file stays behind, and the next write goes on from there.
    for (const auto& e : fs::directory_iterator(fx.DataPath() + "/rs"))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
    store->WriteRecord(1, Bytes("next"));
    EXPECT_EQ(Text(store->ReadRecordGenerations(1).data), "next");
    EXPECT_EQ(Text(store->ReadGeneration(1, Generation::Previous)), "old");
}

TEST_F(RecordGenerationTest, KeepAsideCopiesEitherGeneration) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("old"));
    store->WriteRecord(1, Bytes("new"));
    Flip("0001", 10);
    ASSERT_TRUE(store->KeepAside(1, String(u"damaged-1"), Generation::Current));
    ASSERT_TRUE(store->KeepAside(1, String(u"loaded-1"), Generation::Previous));
    EXPECT_EQ(FileBytes("damaged-1"), FileBytes("0001"));
    EXPECT_EQ(FileBytes("loaded-1"), FileBytes("0001.prev"));
    EXPECT_FALSE(store->KeepAside(2, String(u"none"), Generation::Previous));
}

TEST_F(RecordGenerationTest, PreferenceEntriesKeepTheirPreviousGeneration) {
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::VANTA_EDITOR = false;
    Config::DEBUG = false;
    RecordStore::SetPreferenceMode(true);
    ASSERT_TRUE(RecordStore::IsPreferenceMode());
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("old"));
    store->WriteRecord(1, Bytes("new"));
    auto& prefs = fx.Host().GetByteStore();
    ASSERT_TRUE(prefs.Get("0001.prev").has_value());
    prefs.Remove("0001");
    const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
    EXPECT_EQ(r.from, Generation::Previous);
    EXPECT_EQ(Text(r.data), "old");
    store->RemoveAllRecord();
    EXPECT_TRUE(prefs.Keys().empty());
}

}  // namespace
