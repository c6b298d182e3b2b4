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
    // fx is a member, so it is built before this body runs and Setup() already finds the host in
    // place. The key is not all zero, so stored bytes differ from the plain text and the tests
    // compare files as stored bytes, not as text.
    RecordGenerationTest() {
        RecordStore::Setup();
        Encrypter::SetEncryptionKey(Bytes("\x13\x57\x9b"));
    }
    std::string Rs(const std::string& name) const { return fx.DataPath() + "/rs/" + name; }
    // A file that cannot be opened gives an empty vector, because the stream iterator is at its
    // end from the start. A missing file and an empty one therefore look alike here; tests that
    // must tell them apart ask fs::exists.
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        std::ifstream in(Rs(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, and a
    // read on the next line sees all the bytes. It writes beside the store, so no generation is
    // rotated.
    void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(Rs(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Flipping one bit always changes the byte, whatever the key made of it. The offset must lie
    // inside the file, since b[at] is not checked.
    void Flip(const std::string& name, size_t at) const {
        std::vector<uint8_t> b = FileBytes(name);
        b[at] ^= 0x40;
        PutFile(name, b);
    }
    // A phone build keeping its records in files or in the preference store.
    void UsePlace(bool prefs) {
        // These three settings come before SetPreferenceMode(), which takes them into account:
        // with the editor flag set, preference mode stays off.
        Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
        RecordStore::SetPreferenceMode(prefs);
        prefs_ = prefs;
    }
    // A record's stored bytes in the place in use; empty when there are none.
    std::vector<uint8_t> Raw(const std::string& name) {
        // An absent entry becomes an empty vector, matching what the file branch gives for a
        // missing file, so a test can compare both places in the same way.
        if (prefs_)
            return fx.Host().GetByteStore().Get(name).value_or(std::vector<uint8_t>{});
        return fs::exists(Rs(name)) ? FileBytes(name) : std::vector<uint8_t>{};
    }
    sweetshop::test::HostFixture fx;
    bool prefs_ = false;
};

TEST_F(RecordGenerationTest, AWriteKeepsTheRecordItReplaces) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("first"));
    EXPECT_FALSE(fs::exists(Rs("0001.prev"))) << "nothing to keep on the first write";
    store->WriteRecord(1, Bytes("second"));
    // Taken while "second" is still current, so the check after the third write can show that the
    // very same bytes ended up under ".prev".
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
    // Record 1 is the highest number, as the count of 2 is that number plus one, though record 0
    // was never written. Removing it must take both files, or reads would fall back to the
    // leftover one.
    store->RemoveLastRecord();
    EXPECT_FALSE(fs::exists(Rs("0001")));
    EXPECT_FALSE(fs::exists(Rs("0001.prev")));
}

TEST_F(RecordGenerationTest, ReadsFallBackAsTheCaseDemands) {
    // How a file is damaged: '-' whole, 'f' a byte flipped, 't' cut to half,
    // 's' cut below its checksum, 'z' zero length.
    struct Case {
        const char* what;
        // The two flags say whether each file is still there when the reads start. A row with a
        // missing file must give it '-' as damage, as any other letter would have to work on a
        // file that is not there.
        bool current;
        char damageCurrent;
        bool previous;
        char damagePrevious;
        Generation from;  // None with throws: an IllegalFileException
        // currentDamaged is expected when the read had to pass over a damaged current file. Rows
        // that throw leave it false, as there is no result to compare.
        bool currentDamaged, throws;
        const char* data;
    } cases[] = {
        {"both whole", true, '-', true, '-', Generation::Current, false, false, "new"},
        {"cut between the renames", false, '-', true, '-', Generation::Previous, false, false,
         "old"},
        {"current flipped", true, 'f', true, '-', Generation::Previous, true, false, "old"},
        {"current cut to half", true, 't', true, '-', Generation::Previous, true, false, "old"},
        {"current cut below its checksum", true, 's', true, '-', Generation::Previous, true, false,
         "old"},
        {"current emptied", true, 'z', true, '-', Generation::Previous, true, false, "old"},
        {"current flipped, no previous", true, 'f', false, '-', Generation::None, false, true, ""},
        {"current emptied, previous the first write's place-holder", true, 'z', true, 'z',
         Generation::None, false, true, ""},
        {"both damaged", true, 'f', true, 'f', Generation::None, false, true, ""},
        {"only a damaged previous", false, '-', true, 'f', Generation::None, false, true, ""},
        {"neither", false, '-', false, '-', Generation::None, false, false, ""},
        {"only the current", true, '-', false, '-', Generation::Current, false, false, "new"},
        {"never written: an empty place-holder", true, 'z', false, '-', Generation::Current, false,
         false, ""},
        // Read from the current file; the previous one is told of as damaged
        // unless it is the first write's empty place-holder.
        {"previous flipped", true, '-', true, 'f', Generation::Current, false, false, "new"},
        {"previous cut below its checksum", true, '-', true, 's', Generation::Current, false, false,
         "new"},
        {"previous the first write's place-holder", true, '-', true, 'z', Generation::Current,
         false, false, "new"},
    };
    // Works on the stored bytes directly, so the checksum is not brought up to date with the
    // change.
    const auto damage = [&](const std::string& name, char how) {
        std::vector<uint8_t> b = FileBytes(name);
        switch (how) {
            case 'f':
                // A stored record is eight checksum bytes and then the payload, so offset 9 is the
                // second payload byte: the 'e' of "new" or the 'l' of "old".
                b[9] ^= 0x40;
                break;
            case 't':
                b.resize(b.size() / 2 + 1);
                break;
            case 's':
                // Five bytes are fewer than the eight of the checksum, so there is nothing
                // complete to compare against.
                b.resize(5);
                break;
            case 'z':
                b.clear();
                break;
            default:
                // Returning here skips PutFile, which would otherwise create an empty file in rows
                // where the file was removed on purpose.
                return;
        }
        PutFile(name, b);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = RecordStore::OpenRecordStore(0);
        // All rows share one data folder, so each clears what the row before left. The two writes
        // then give the same start each time: "new" as current and "old" as previous.
        store->RemoveAllRecord();
        store->WriteRecord(1, Bytes("old"));
        store->WriteRecord(1, Bytes("new"));
        if (!c.previous)
            fs::remove(Rs("0001.prev"));
        if (!c.current)
            fs::remove(Rs("0001"));
        damage("0001", c.damageCurrent);
        damage("0001.prev", c.damagePrevious);
        // Taken after the damage and before the first read, to show at the end of the row that
        // falling back repaired, moved or rewrote nothing.
        const std::vector<uint8_t> cur = FileBytes("0001"), prev = FileBytes("0001.prev");
        if (c.throws) {
            EXPECT_THROW(store->ReadRecordGenerations(1), IllegalFileException);
        } else {
            const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
            EXPECT_EQ(r.from, c.from);
            EXPECT_EQ(r.currentDamaged, c.currentDamaged);
            // The error text and the flag go together: it is null exactly when the current file
            // was not found damaged.
            EXPECT_EQ(r.currentDamaged, !r.currentError.IsNull());
            // Expected when the read was served from the current file and the previous one is
            // there but broken. "previous flipped" gives true, while the place-holder row, with
            // 'z', gives false.
            EXPECT_EQ(r.previousDamaged, c.from == Generation::Current && c.previous &&
                                             c.damagePrevious != '-' && c.damagePrevious != 'z');
            EXPECT_EQ(Text(r.data), c.data);
        }
        // The plain read takes the previous file only for a missing current one.
        if (!c.current && c.damagePrevious == '-') {
            // With the current file gone, "cut between the renames" reads "old", and "neither"
            // reads as an empty record without an exception.
            EXPECT_EQ(Text(store->ReadRecord(1)), c.data);
        }
        // A damaged current file is an error for the plain read even when a whole previous one
        // stands beside it. That covers the emptied file too: with a previous file it throws,
        // while alone, as in the "never written" row, it is an empty record.
        if (c.damageCurrent != '-' && c.previous) {
            EXPECT_THROW(store->ReadRecord(1), IllegalFileException);
            EXPECT_THROW(store->ReadGeneration(1, Generation::Current), IllegalFileException);
        }
        // Existence asks whether either file is there, not whether it can be read: a row with both
        // files damaged still expects true.
        EXPECT_EQ(store->ExistRecord(1), c.current || c.previous);
        EXPECT_EQ(FileBytes("0001"), cur) << "reads leave the files as they are";
        EXPECT_EQ(FileBytes("0001.prev"), prev);
    }
}

// The recovery: the previous generation takes the current one's place, the
// damaged file copied aside first, and the previous file never moves.
TEST_F(RecordGenerationTest, PromotingThePreviousKeepsItWhereItIs) {
    // The fixture and the static settings live through both passes, so each one selects its place
    // first and then clears store 0.
    for (const bool prefs : {false, true}) {
        SCOPED_TRACE(prefs ? "preferences" : "files");
        UsePlace(prefs);
        auto& entries = fx.Host().GetByteStore();
        const auto raw = [&](const std::string& name) { return Raw(name); };
        auto store = RecordStore::OpenRecordStore(0);
        store->RemoveAllRecord();
        store->WriteRecord(1, Bytes("old"));
        store->WriteRecord(1, Bytes("new"));
        std::vector<uint8_t> damaged = raw("0001");
        damaged[9] ^= 0x40;
        // Put in place behind the store's back. WriteRecord() would encode a valid record and
        // rotate the old one aside, which is not the state wanted here.
        if (prefs)
            entries.Put("0001", damaged);
        else
            PutFile("0001", damaged);
        const std::vector<uint8_t> previous = raw("0001.prev");

        ASSERT_TRUE(store->PromotePrevious(1, String(u"kept-1")));
        EXPECT_EQ(raw("kept-1"), damaged);
        // Both generations now hold the bytes of "old": the promotion copies. A move would leave
        // the record without a fallback until the next write.
        EXPECT_EQ(raw("0001"), previous);
        EXPECT_EQ(raw("0001.prev"), previous);
        const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
        EXPECT_EQ(r.from, Generation::Current);
        EXPECT_EQ(Text(r.data), "old");
        // The next write rotates the good copy, never the damaged one.
        store->WriteRecord(1, Bytes("next"));
        // Writing "next" moved the promoted copy of "old" aside, so the bytes equal those from
        // before the recovery. Had the damaged file still been current, it would have replaced the
        // one good copy.
        EXPECT_EQ(raw("0001.prev"), previous);
        EXPECT_EQ(Text(store->ReadRecord(1)), "next");

        // Nothing whole to promote: nothing changes.
        const std::vector<uint8_t> cur = raw("0001");
        std::vector<uint8_t> bad = raw("0001.prev");
        bad[9] ^= 0x40;
        if (prefs)
            entries.Put("0001.prev", bad);
        else
            PutFile("0001.prev", bad);
        EXPECT_FALSE(store->PromotePrevious(1, String(u"kept-2")));
        // Record 2 was never written, so there is no previous generation at all; this is refused
        // with false, like a damaged one, and does not throw.
        EXPECT_FALSE(store->PromotePrevious(2, String(u"kept-3")));
        EXPECT_EQ(raw("0001"), cur);
        EXPECT_EQ(raw("0001.prev"), bad);
        // The refusal leaves no kept copy behind either, although a current record was there to
        // copy.
        EXPECT_TRUE(raw("kept-2").empty());
    }
}

TEST_F(RecordGenerationTest, AWriteCutBetweenItsRenamesLeavesThePreviousWhole) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("old"));
    const std::string path = Rs("0001");
    // A type of its own, so the expectation is met by the exception from the callback and not by
    // some other failure in the file code.
    struct Cut {};
    // The callback runs after the current file was moved to ".prev" and before the new one takes
    // its name. Throwing there leaves the disk as a stop between the two renames would: no "0001",
    // and "old" under "0001.prev".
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
    // There was no current file to rotate, so "next" took the free name and "old" stayed where it
    // was. A write that cleared ".prev" regardless would lose the last whole record here.
    EXPECT_EQ(Text(store->ReadGeneration(1, Generation::Previous)), "old");
}

// Kept copies are the player's only trace of a damaged file: a second copy
// under a taken name (two recoveries within a second, on the fixed clock
// always) gets a name of its own, in both places records live.
TEST_F(RecordGenerationTest, AKeptCopyNeverReplacesAnother) {
    for (const bool prefs : {false, true}) {
        SCOPED_TRACE(prefs ? "preferences" : "files");
        UsePlace(prefs);
        auto& entries = fx.Host().GetByteStore();
        const auto raw = [&](const std::string& name) { return Raw(name); };
        const auto put = [&](const std::string& name, const std::vector<uint8_t>& b) {
            if (prefs)
                entries.Put(name, b);
            else
                PutFile(name, b);
        };
        auto store = RecordStore::OpenRecordStore(0);
        store->RemoveAllRecord();
        store->WriteRecord(1, Bytes("old"));
        store->WriteRecord(1, Bytes("new"));
        // The damaged "new" is the first to be kept. Its promotion makes "old" current again, and
        // the next damage is done to that copy.
        std::vector<uint8_t> first = raw("0001");
        first[9] ^= 0x40;
        put("0001", first);
        ASSERT_TRUE(store->PromotePrevious(1, String(u"kept-a")));
        std::vector<uint8_t> second = raw("0001");
        // Another offset and another payload than the first time, so the two kept copies differ
        // and a mix-up of their names would show.
        second[10] ^= 0x40;
        put("0001", second);
        ASSERT_TRUE(store->PromotePrevious(1, String(u"kept-a")));
        // By now "0001" is the promoted "old" once more. The name and its "-2" form are both
        // taken, so this copy goes to "kept-a-3"; KeepAside() shares the naming rule with
        // PromotePrevious().
        ASSERT_TRUE(store->KeepAside(1, String(u"kept-a")));
        EXPECT_EQ(raw("kept-a"), first);
        EXPECT_EQ(raw("kept-a-2"), second);
        EXPECT_EQ(raw("kept-a-3"), raw("0001"));
    }
}

TEST_F(RecordGenerationTest, KeepAsideCopiesEitherGeneration) {
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(1, Bytes("old"));
    store->WriteRecord(1, Bytes("new"));
    // Damaging the file before it is kept shows that the copy is made byte for byte: a copy that
    // decoded the record first would fail on it.
    Flip("0001", 10);
    ASSERT_TRUE(store->KeepAside(1, String(u"damaged-1"), Generation::Current));
    ASSERT_TRUE(store->KeepAside(1, String(u"loaded-1"), Generation::Previous));
    EXPECT_EQ(FileBytes("damaged-1"), FileBytes("0001"));
    EXPECT_EQ(FileBytes("loaded-1"), FileBytes("0001.prev"));
    // No file exists for record 2, so there is nothing to copy and the answer is false.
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
    // Removing just the current entry gives the state that a missing current file has on disk, so
    // the read must take the previous entry.
    prefs.Remove("0001");
    const RecordStore::RecordRead r = store->ReadRecordGenerations(1);
    EXPECT_EQ(r.from, Generation::Previous);
    EXPECT_EQ(Text(r.data), "old");
    store->RemoveAllRecord();
    // No key at all may remain, which includes "0001.prev": removing a record removes both of its
    // entries.
    EXPECT_TRUE(prefs.Keys().empty());
}

// A run of writes under a hold is one write a record when the last hold ends:
// one rotation, so the previous generation is the record as the hold found it.
TEST_F(RecordGenerationTest, HeldWritesReachTheStoreOnceWhenTheLastHoldEnds) {
    for (const bool prefs : {false, true}) {
        SCOPED_TRACE(prefs ? "preferences" : "files");
        UsePlace(prefs);
        ASSERT_EQ(RecordStore::IsPreferenceMode(), prefs);
        const auto stored = [&](const std::string& name) { return Raw(name); };
        auto store = RecordStore::OpenRecordStore(0);
        store->RemoveAllRecord();
        store->WriteRecord(1, Bytes("before"));
        store->WriteRecord(2, Bytes("two"));
        // The reference for the whole hold: it must stay the stored record while writes are held
        // and become the previous generation afterwards.
        const std::vector<uint8_t> before = stored("0001");
        {
            // Two holds at once show that they are counted: the release of the inner one must not
            // write yet.
            RecordStore::WriteHold outer;
            RecordStore::WriteHold inner;
            store->WriteRecord(1, Bytes("held"));
            store->WriteRecord(1, Bytes("last"));
            store->WriteRecord(2, Bytes("two again"));
            EXPECT_EQ(Text(store->ReadRecord(1)), "last") << "reads see the kept write";
            EXPECT_EQ(Text(store->ReadRecord(1)), "last") << "a read leaves it as kept";
            EXPECT_TRUE(store->HasContent(1));
            EXPECT_EQ(stored("0001"), before);
            inner.Release();
            EXPECT_EQ(stored("0001"), before) << "an outer hold still stands";
            // The previous generation it would rotate aside is read: written first.
            EXPECT_EQ(Text(store->ReadGeneration(2, Generation::Previous)), "two");
            EXPECT_EQ(Text(store->ReadGeneration(2, Generation::Current)), "two again");
            // Listing the store writes every kept record first.
            store->WriteRecord(4, Bytes("four"));
            // Record 4 has so far been written under the hold alone. The count is its number plus
            // one, so it must reach the store before the listing or the result would be 3.
            EXPECT_EQ(store->GetNumRecords(), 5);
            EXPECT_FALSE(stored("0004").empty());
            store->WriteRecord(1, Bytes("after the list"));
            // Writing "held" and "last" separately would have left "held" here. The check also
            // shows that the write after the list is held again, as storing it would have moved
            // "last" to this place.
            EXPECT_EQ(stored("0001.prev"), before) << "the list wrote record 1 once";
            outer.Release();
        }
        EXPECT_EQ(Text(store->ReadRecord(1)), "after the list");
        // The release added one more rotation: "after the list" became current and pushed "last"
        // aside.
        EXPECT_EQ(Text(store->ReadGeneration(1, Generation::Previous)), "last");
        // Without a hold a write is on the store when it returns.
        store->WriteRecord(2, Bytes("direct"));
        EXPECT_EQ(Text(store->ReadGeneration(2, Generation::Previous)), "two again");
    }
}

}  // namespace
