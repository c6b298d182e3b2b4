/*
 * Checks how records are encoded, named, counted, removed, dumped and moved between files and the
 * preference store, by comparing stored bytes with values worked out in the tests. Two plain test
 * groups cover the checksum and the key handling on which every stored record rests. The fixtures
 * give the record tests a host with its own data folder, and the test-data fixture adds the debug
 * settings under which opening a store offers packaged records. Settings, keys and the record
 * place are static state, so a test sets them before it opens or writes a store, and the key test
 * resets them at both ends.
 */
#include "framework/resource/RecordStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/TovelException.h"
#include "framework/resource/CRC64.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordFile.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::CRC64;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::IllegalFileException;
using tovel::vanta::util::RecordFile;
using tovel::vanta::util::RecordStore;
namespace fs = std::filesystem;

ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
// Each value is cut to its low eight bits, so tests can write bytes such as 0xA5 as plain ints
// without a cast.
ByteArray Bytes(std::initializer_list<int> v) {
    ByteArray a = ByteArray(int32_t(v.size()));
    int32_t i = 0;
    for (int b : v)
        a[i++] = uint8_t(b);
    return a;
}
std::vector<uint8_t> Vec(const ByteArray& a) {
    return std::vector<uint8_t>(a.begin(), a.end());
}

// Keeps the low byte of each draw. The callers seed the generator with a constant, so a failure
// comes back with the same data.
ByteArray RandomBytes(std::mt19937& rng, size_t n) {
    ByteArray a = ByteArray(int32_t(n));
    for (auto& b : a)
        b = uint8_t(rng());
    return a;
}

class RecordStoreTest : public ::testing::Test {
  protected:
    RecordStoreTest() { RecordStore::Setup(); }
    std::string Rs(const std::string& name) const { return fx.DataPath() + "/rs/" + name; }
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        std::ifstream in(Rs(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // Names may hold a subfolder, as "x/0009" does, and an ofstream does not create missing
        // folders.
        fs::create_directories(fs::path(Rs(name)).parent_path());
        std::ofstream(Rs(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Preference mode as the phone build has it.
    void PreferenceMode() {
        Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
        RecordStore::SetPreferenceMode(true);
        // A failed ASSERT in a helper leaves this helper alone, and the calling test goes on; it
        // is still reported as failed.
        ASSERT_TRUE(RecordStore::IsPreferenceMode());
    }
    sweetshop::test::HostFixture fx;
};

TEST(CRC64, TableAndCheckValues) {
    const auto& t = CRC64::Table();
    // Index 255 maps to entry 255 ^ 0xFF = 0 of the common table, which is zero.
    EXPECT_EQ(t[255], 0);
    EXPECT_EQ(t[0], 0x2D02EF8D);     // the common CRC-32 table's entry 0xFF
    EXPECT_EQ(t[0xFE], 0x77073096);  // ... and its entry 0x01
    // Entry i is the common table's entry i ^ 0xFF.
    for (uint32_t i = 0; i < 256; ++i) {
        // Builds the entry bit by bit with the reflected CRC-32 polynomial. For i = 0xFE the start
        // value is 1: the first step gives 0xEDB88320, and seven more lead to 0x77073096, the
        // value checked above.
        uint32_t a = i ^ 0xFF;
        for (int k = 0; k < 8; ++k)
            a = (a & 1) ? (a >> 1) ^ 0xEDB88320u : a >> 1;
        ASSERT_EQ(t[i], int64_t(a)) << i;
    }
    // The value for "abc" is not the usual CRC-32 one, 0x352441C2, because of the reordered table.
    // Stored records hold this checksum, so a library CRC-32 cannot take its place.
    struct Case {
        const char* text;
        int64_t value;
    } cases[] = {{"", 0}, {"abc", 0x359A67D0}};
    for (const Case& c : cases)
        EXPECT_EQ(CRC64::GetValue(Bytes(c.text)), c.value) << c.text;
    // A length of zero or less processes no byte and hands the running value back unchanged, even
    // a negative one. A length beyond the array throws.
    EXPECT_EQ(CRC64::Update(12345, Bytes("abc"), 0), 12345);
    EXPECT_EQ(CRC64::Update(-7, Bytes("abc"), -1), -7);
    EXPECT_THROW(CRC64::Update(0, Bytes("abc"), 4), core::IndexOutOfRangeException);
}

TEST(CRC64, FastPathMatchesTheStatedAlgorithm) {
    // The stated byte-at-a-time form, with arithmetic shifts on signed values.
    auto reference = [](int64_t crc, const ByteArray& buf) {
        for (uint8_t b : buf)
            crc = CRC64::Table()[size_t((crc & 0xFF) ^ b)] ^ (crc >> 8);
        return crc;
    };
    std::mt19937 rng(7);
    // Lengths just below, at and just above 8 and 64 catch mistakes at the edges of block-wise
    // processing, where a few bytes are left over; the larger ones cover long runs.
    for (size_t n : {1u, 7u, 8u, 9u, 63u, 64u, 1000u, 4099u}) {
        ByteArray data = RandomBytes(rng, n);
        EXPECT_EQ(CRC64::Update(0xFFFFFFFFLL, data, data.Length()), reference(0xFFFFFFFFLL, data));
        const int64_t any32 = int64_t(rng());
        EXPECT_EQ(CRC64::Update(any32, data, data.Length()), reference(any32, data));
        // Adding the -1 keeps the value below zero even when the generator returns 0.
        const int64_t negative = -int64_t(rng()) - 1;
        EXPECT_EQ(CRC64::Update(negative, data, data.Length()), reference(negative, data));
    }
}

TEST_F(RecordStoreTest, GoldenRecordFiles) {
    // The initial global key changes nothing.
    RecordStore::WriteRecord(0, 5, Bytes("abc"));
    // The checksum is stored first, as eight bytes with the highest first. Its value fits in 32
    // bits, so the first four are zero, and the payload begins at offset 8.
    EXPECT_EQ(FileBytes("0005"),
              (std::vector<uint8_t>{0, 0, 0, 0, 0x35, 0x9A, 0x67, 0xD0, 'a', 'b', 'c'}));
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 5)), Vec(Bytes("abc")));

    // A four-byte key repeats from offset 0 over checksum and payload alike.
    Encrypter::SetEncryptionKey(Bytes({0x11, 0x22, 0x33, 0x44}));
    RecordStore::WriteRecord(2, 17, Bytes("abcde"));
    const int64_t crc = CRC64::GetValue(Bytes("abcde"));
    std::vector<uint8_t> plain = {0,
                                  0,
                                  0,
                                  0,
                                  uint8_t(crc >> 24),
                                  uint8_t(crc >> 16),
                                  uint8_t(crc >> 8),
                                  uint8_t(crc),
                                  'a',
                                  'b',
                                  'c',
                                  'd',
                                  'e'};
    const uint8_t key[4] = {0x11, 0x22, 0x33, 0x44};
    // The key index runs on from the checksum into the payload. The first payload byte is at index
    // 8, and 8 % 4 = 0, so 'a' is combined with 0x11.
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] ^= key[i % 4];
    EXPECT_EQ(FileBytes("2017"), plain);
    EXPECT_EQ(Vec(RecordStore::ReadRecord(2, 17)), Vec(Bytes("abcde")));

    // A store's own key wins over the global one.
    auto own = RecordStore::OpenRecordStore(3, String(), Bytes({0x5A}));
    own->WriteRecord(0, Bytes("x"));
    // Offset 8 is the first payload byte: 'x' is 0x78, and 0x78 ^ 0x5A gives 0x22. With the global
    // key it would have been combined with 0x11.
    EXPECT_EQ(FileBytes("3000")[8], uint8_t('x' ^ 0x5A));
    EXPECT_EQ(Vec(own->ReadRecord(0)), Vec(Bytes("x")));
    // The static read uses the global key, not the one given to the store object, so the checksum
    // no longer matches. A record written with a store's own key must be read through a store
    // opened with the same key.
    EXPECT_THROW(RecordStore::ReadRecord(3, 0), IllegalFileException);
}

TEST_F(RecordStoreTest, RecordNames) {
    struct Case {
        // The name is the store number followed by the record number, padded to three digits. 1000
        // needs four digits and gives the five characters "01000", so making a name does not
        // itself enforce the record range.
        int32_t rs, rc;
        const char* name;
    } cases[] = {{0, 5, "0005"}, {2, 17, "2017"}, {4, 999, "4999"}, {0, 1000, "01000"}};
    for (const Case& c : cases)
        EXPECT_EQ(RecordStore::GetFileName(c.rs, c.rc).ToUtf8(), c.name);
}

TEST_F(RecordStoreTest, DamagedRecordsRaiseIllegalFile) {
    Encrypter::SetEncryptionKey(Bytes({9, 8, 7}));
    RecordStore::WriteRecord(0, 1, Bytes("payload"));
    const std::vector<uint8_t> good = FileBytes("0001");
    // Goes over the whole file, including the four checksum bytes that are zero before the key is
    // applied. The read must therefore compare all eight bytes, not just the 32 bits that carry
    // the value.
    for (size_t i = 0; i < good.size(); ++i) {
        std::vector<uint8_t> bad = good;
        bad[i] ^= 0x01;
        PutFile("0001", bad);
        EXPECT_THROW(RecordStore::ReadRecord(0, 1), IllegalFileException) << "byte " << i;
        EXPECT_EQ(FileBytes("0001"), bad) << "the stored record is left as it was";
    }
    // Cut short: inside the checksum, and just the checksum of another payload.
    for (size_t n : {1u, 7u, 8u, 10u}) {
        PutFile("0001", std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(n)));
        EXPECT_THROW(RecordStore::ReadRecord(0, 1), IllegalFileException) << n;
    }
    // An empty file is an empty record, as is a missing one.
    PutFile("0001", {});
    // The record was written once and has no previous generation. With one beside it, an empty
    // current file would count as damaged and throw.
    EXPECT_EQ(RecordStore::ReadRecord(0, 1).Length(), 0);
    EXPECT_EQ(RecordStore::ReadRecord(0, 2).Length(), 0);
}

TEST_F(RecordStoreTest, CountIsTheHighestRecordPlusOne) {
    // Store 0 has records 0 and 3, so its count is 3 + 1 = 4 with the gap included, and "1000" is
    // record 0 of store 1. The files are empty: counting goes by name, not content.
    for (const char* name : {"0000", "0003", "1000"})
        PutFile(name, {});
    EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 4);
    EXPECT_EQ(RecordStore::OpenRecordStore(1)->GetNumRecords(), 1);
    EXPECT_EQ(RecordStore::OpenRecordStore(2)->GetNumRecords(), 0);
    // Stray names neither count nor make the store unreadable.
    for (const char* name : {"0abc", "0007.tmp-1-2", "x/0009", "0x/0010"})
        PutFile(name, {1});
    // Eight is 7 + 1, so "0007.tmp-1-2" is the name that raises the count. The files inside "x"
    // and "0x" do not, or it would be 10 or 11.
    EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 8);
}

TEST_F(RecordStoreTest, AddRemoveAndSizes) {
    auto store = RecordStore::OpenRecordStore(0);
    // The new record takes the number equal to the current count, here 0, and that number is
    // returned. A size of 0 leaves an empty file, which holds the number so that the next record
    // becomes 1.
    EXPECT_EQ(store->AddRecord(0), 0);
    EXPECT_EQ(FileBytes("0000").size(), 0u);
    EXPECT_EQ(store->AddRecord(Bytes("abc")), 1);
    EXPECT_EQ(store->GetNumRecords(), 2);
    // The size is that of the stored record: eight checksum bytes plus three of payload. A record
    // that does not exist gives -1, which keeps it apart from an empty one.
    EXPECT_EQ(store->GetRecordSize(1), 11);
    EXPECT_EQ(store->GetRecordSize(2), -1);
    EXPECT_TRUE(store->ExistRecord(1));
    store->RemoveLastRecord();
    EXPECT_FALSE(store->ExistRecord(1));
    EXPECT_EQ(store->GetNumRecords(), 1);
    EXPECT_EQ(store->GetDataWriteSize(10), 19);
    EXPECT_EQ(store->GetRecordInfoSize(), 33);
    EXPECT_EQ(store->GetSizeAvailable(), 0x100000);
}

TEST_F(RecordStoreTest, RecordNumbersStayInTheStoresRange) {
    auto store = RecordStore::OpenRecordStore(0);
    // One value below the range 0 to 999, the first one above it and a very large one. Reads and
    // writes throw, while ExistRecord() just answers false.
    for (int32_t rc : {-1, 1000, 1 << 30}) {
        EXPECT_THROW(store->WriteRecord(rc, Bytes("x")), core::ArgumentOutOfRangeException) << rc;
        EXPECT_THROW(store->ReadRecord(rc), core::ArgumentOutOfRangeException) << rc;
        EXPECT_FALSE(store->ExistRecord(rc));
    }
    // With the last number taken, the next would be 1000. AddRecord() must refuse it and leave no
    // "01000" behind.
    PutFile("0999", {});
    EXPECT_THROW(store->AddRecord(0), core::ArgumentOutOfRangeException);
    EXPECT_THROW(RecordStore::OpenRecordStore(5), core::ArgumentOutOfRangeException);
    EXPECT_EQ(fs::directory_iterator(fx.DataPath() + "/rs") != fs::directory_iterator(), true);
    EXPECT_FALSE(fs::exists(Rs("01000")));
}

TEST_F(RecordStoreTest, ArrayWriteTakesTheCallersPayload) {
    JArray<ByteArray> data{Bytes("abc")};
    RecordStore::OpenRecordStore(0)->WriteRecord(0, data);
    // This overload empties the caller's slot, so the payload must not be used through the array
    // after the call.
    EXPECT_TRUE(data[0].IsNull());
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("abc")));
}

TEST_F(RecordStoreTest, RemoveAllKeepsTheOtherStores) {
    RecordStore::WriteRecord(0, 0, Bytes("save"));
    RecordStore::WriteRecord(1, 0, Bytes("res"));
    RecordStore::WriteRecord(1, 4, Bytes("res"));
    PutFile("other.txt", {1});
    RecordStore::OpenRecordStore(1)->RemoveAllRecord();
    // Store 1 had a gap between records 0 and 4; both are gone, while store 0 and a file that is
    // no record stay.
    EXPECT_EQ(RecordStore::OpenRecordStore(1)->GetNumRecords(), 0);
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("save")));
    EXPECT_TRUE(fs::exists(Rs("other.txt")));
}

TEST_F(RecordStoreTest, StoreOneServesPackagedResources) {
    fx.Host().assets.files["Data/res0.dat"] = {1, 2};
    fx.Host().assets.files["Data/pic.dat"] = {3};
    // "res0" has no extension and is looked up as "res0.dat", while "pic.dat" is used as it is.
    // Setting the list switches store 1 from its record files to the packaged ones.
    RecordStore::SetResourceFiles(core::MakeArray<String>(u"res0", u"pic.dat"));
    auto store = RecordStore::OpenRecordStore(1);
    EXPECT_EQ(store->GetNumRecords(), 0);
    // While a list is set, the store takes no writes: the count is 0, adding gives -1 and a write
    // is dropped without an exception. ExistRecord() says true even for 77, which has no resource,
    // so it cannot be used to test for one.
    EXPECT_TRUE(store->ExistRecord(77));
    EXPECT_EQ(store->AddRecord(0), -1);
    EXPECT_EQ(store->GetRecordSize(0), 0);
    store->WriteRecord(0, Bytes("ignored"));
    EXPECT_FALSE(fs::exists(Rs("1000")));
    EXPECT_EQ(Vec(store->ReadRecord(0)), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Vec(store->ReadRecord(1)), (std::vector<uint8_t>{3}));
    EXPECT_EQ(RecordStore::GetFileName(1, 0).ToUtf8(), "res0.dat");
    // The new name is appended to the two already there and its index returned.
    EXPECT_EQ(RecordStore::CreateResource(String(u"more")), 2);
    // Index 4 lies beyond the three names, so the list grows and index 3 stays null. Asking beyond
    // the end, as with 9, also gives null and no exception.
    RecordStore::RegistResource(4, String(u"late"));
    EXPECT_EQ(RecordStore::GetResourceFile(4), String(u"late"));
    EXPECT_TRUE(RecordStore::GetResourceFile(3).IsNull());
    EXPECT_TRUE(RecordStore::GetResourceFile(9).IsNull());
    // An array made without contents clears the list, and store 1 goes back to reading and writing
    // its own records.
    RecordStore::SetResourceFiles(JArray<String>());
    store->WriteRecord(0, Bytes("now"));
    EXPECT_EQ(Vec(store->ReadRecord(0)), Vec(Bytes("now")));
}

TEST(EncrypterKeys, StackAndBackup) {
    // The keys are static and this test has no fixture, so it resets them itself: here to start
    // from the initial key, and at the end so that the next test does not inherit its keys.
    sweetshop::test::ResetStorageLayer();
    // Encoding combines each byte with the key, so two zero bytes come out as the key itself: {1}
    // shows as {1, 1} because it repeats. This reads the key in use through its effect.
    auto scrambled = [](std::initializer_list<int> key) {
        ByteArray d = Bytes({0, 0});
        Encrypter::Encode(d);
        return Vec(d) == std::vector<uint8_t>(key.begin(), key.end());
    };
    EXPECT_TRUE(scrambled({0, 0}));
    ByteArray k1 = Bytes({1});
    Encrypter::SetEncryptionKey(k1);
    EXPECT_TRUE(Encrypter::GetEncryptionKey() == k1);  // the same array
    Encrypter::PopEncryptionKey();                     // empty stack: kept
    EXPECT_TRUE(scrambled({1, 1}));
    // Signed keys keep their bit pattern: -1 acts as 0xFF.
    Encrypter::PushEncryptionKey(core::JArray<int8_t>{-1, 2});
    EXPECT_TRUE(scrambled({0xFF, 2}));
    Encrypter::PopEncryptionKey();
    EXPECT_TRUE(scrambled({1, 1}));
    Encrypter::RestoreKey();  // no backup: kept
    EXPECT_TRUE(scrambled({1, 1}));
    Encrypter::BackupKey();
    Encrypter::PushEncryptionKey(Bytes({3}));
    // The backup holds {1}. Setting {4} drops the pushed state, so the pop finds an empty stack
    // and keeps {4}. The backup is separate from the stack and still restores {1}.
    Encrypter::SetEncryptionKey(Bytes({4}));  // empties the stack
    Encrypter::PopEncryptionKey();
    EXPECT_TRUE(scrambled({4, 4}));
    Encrypter::RestoreKey();
    EXPECT_TRUE(scrambled({1, 1}));
    // Decoding is encoding; an empty key fails only when there is a byte.
    ByteArray d = Bytes("hello");
    Encrypter::Encode(d, Bytes({7, 8, 9}));
    Encrypter::Decode(d, Bytes({7, 8, 9}));
    EXPECT_EQ(Vec(d), Vec(Bytes("hello")));
    // The key is looked up once there is a byte to combine, so an empty key passes with empty data
    // and throws with "hello".
    EXPECT_NO_THROW(Encrypter::Encode(ByteArray(0), ByteArray(0)));
    EXPECT_THROW(Encrypter::Encode(d, ByteArray(0)), core::IndexOutOfRangeException);
    sweetshop::test::ResetStorageLayer();
}

TEST_F(RecordStoreTest, DumpAndRestoreRoundTrips) {
    Encrypter::SetEncryptionKey(Bytes({0xA5, 0x5A, 0x3C, 0xC3}));
    // The dump of an empty store is a single byte, the flag that tells plain (0) from compressed
    // (1).
    EXPECT_EQ(Vec(RecordStore::ReadAllRecords(JArray<int32_t>(), false)),
              (std::vector<uint8_t>{0}));
    std::mt19937 rng(3);
    std::map<int32_t, std::vector<uint8_t>> records;
    for (int32_t rc : {0, 1, 2, 5, 9}) {
        // Gives sizes of 0, 3097, 194, 3485 and 3873 bytes, so the dump holds an empty record as
        // well as short and long ones. The numbers left out of the list are gaps that must survive
        // the round trip.
        ByteArray data = RandomBytes(rng, size_t(rc) * 97 + (rc % 2) * 3000);
        records[rc] = Vec(data);
        RecordStore::WriteRecord(0, rc, data);
    }
    RecordStore::WriteRecord(1, 0, Bytes("not in the dump"));
    for (bool compress : {false, true}) {
        // The array names the records to leave out, here number 2.
        ByteArray dump = RecordStore::ReadAllRecords(core::JArray<int32_t>{2}, compress);
        EXPECT_EQ(dump[0], compress ? 1 : 0);
        RecordStore::OpenRecordStore(0)->RemoveAllRecord();
        RecordStore::WriteAllRecords(dump);
        auto store = RecordStore::OpenRecordStore(0);
        // Record 9 is restored under its own number, so the count is 10 again. The gaps and the
        // record left out read as empty.
        EXPECT_EQ(store->GetNumRecords(), 10);
        for (int32_t rc = 0; rc < 10; ++rc) {
            const bool kept = records.count(rc) && rc != 2;
            EXPECT_EQ(Vec(store->ReadRecord(rc)), kept ? records[rc] : std::vector<uint8_t>())
                << rc << (compress ? " compressed" : " plain");
        }
        // The restore brought no record 2 back, so it is written again here; the compressed pass
        // then starts from the same records and also has something to leave out.
        RecordStore::WriteRecord(0, 2,
                                 ByteArray::CopyOf(records[2].data(), int32_t(records[2].size())));
    }
    EXPECT_EQ(Vec(RecordStore::ReadRecord(1, 0)), Vec(Bytes("not in the dump")));
}

TEST_F(RecordStoreTest, BrokenDumpsWriteNothing) {
    RecordStore::WriteRecord(0, 0, Bytes("old"));
    // An entry is the record number and the length, each as four bytes with the highest first,
    // followed by the data. The length is passed apart from the data, so a test can state one that
    // does not fit.
    auto entry = [](int32_t rc, int32_t len, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> v = {uint8_t(rc >> 24), uint8_t(rc >> 16),  uint8_t(rc >> 8),
                                  uint8_t(rc),       uint8_t(len >> 24), uint8_t(len >> 16),
                                  uint8_t(len >> 8), uint8_t(len)};
        v.reserve(v.size() + bytes.size());  // keeps GCC 12's -O3 bounds warning quiet
        v.insert(v.end(), bytes.begin(), bytes.end());
        return v;
    };
    auto dump = [&](std::vector<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> v = {0};
        // A good entry for record 0 comes before the broken one. Code that stored entries while
        // still parsing would replace "old" with "new" before it met the error, so the whole dump
        // must be checked first.
        v.insert(v.end(), {0, 0, 0, 0, 0, 0, 0, 3, 'n', 'e', 'w'});  // record 0 first
        for (auto& p : parts)
            v.insert(v.end(), p.begin(), p.end());
        return ByteArray::CopyOf(v.data(), int32_t(v.size()));
    };
    const ByteArray bad[] = {
        ByteArray(0),
        dump({entry(1000, 1, {1})}),        // beyond the store's range
        dump({entry(0x7FFFFFFF, 1, {1})}),  // would fill the disk
        dump({entry(-1, 1, {1})}),          // another name space
        dump({entry(1, -1, {})}),           // a null record
        dump({entry(1, 5, {1, 2})}),        // longer than the dump
        dump({{0, 0, 0}}),                  // cut inside an entry
        Bytes({1, 0, 0, 0, 9, 0}),          // compressed body that is broken
    };
    for (const ByteArray& d : bad) {
        EXPECT_THROW(RecordStore::WriteAllRecords(d), IllegalFileException);
        EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("old")));
        EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 1);
    }
    // The same builder with a good second entry is accepted, which shows that the cases above fail
    // for their broken entry and not for the common start.
    RecordStore::WriteAllRecords(dump({entry(3, 1, {7})}));
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("new")));
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 3)), (std::vector<uint8_t>{7}));
    EXPECT_EQ(RecordStore::ReadRecord(0, 2).Length(), 0);
}

TEST_F(RecordStoreTest, PreferenceModeKeepsRecordsInTheByteStore) {
    PreferenceMode();
    Encrypter::SetEncryptionKey(Bytes({1, 2, 3, 4}));
    RecordStore::WriteRecord(0, 5, Bytes("abc"));
    auto stored = fx.Host().GetByteStore().Get("0005");
    ASSERT_TRUE(stored.has_value());
    // The entry has the same form as the file: eight checksum bytes and three of payload, under
    // the same name.
    EXPECT_EQ(stored->size(), 11u);
    EXPECT_FALSE(fs::exists(Rs("0005")));
    auto store = RecordStore::OpenRecordStore(0);
    EXPECT_EQ(Vec(store->ReadRecord(5)), Vec(Bytes("abc")));
    EXPECT_EQ(store->GetNumRecords(), 6);
    EXPECT_EQ(store->GetRecordSize(5), 11);
    EXPECT_TRUE(store->ExistRecord(5));
    EXPECT_FALSE(store->ExistRecord(4));
    std::vector<uint8_t> bad = *stored;
    bad[9] ^= 0xFF;
    fx.Host().GetByteStore().Put("0005", bad);
    EXPECT_THROW(store->ReadRecord(5), IllegalFileException);
    // A key that is no record name shares the byte store with the records, and RemoveAllRecord()
    // must leave it alone.
    fx.Host().GetByteStore().Put("setting", std::vector<uint8_t>{1});
    store->RemoveAllRecord();
    EXPECT_EQ(fx.Host().GetByteStore().Keys(), std::vector<std::string>{"setting"});

    // Only the phone build outside the editor uses preferences.
    Config::VANTA_EDITOR = true;
    RecordStore::SetPreferenceMode(true);
    EXPECT_FALSE(RecordStore::IsPreferenceMode());
}

TEST_F(RecordStoreTest, MigrationMovesRecordsBothWays) {
    Encrypter::SetEncryptionKey(Bytes({0x42}));
    // Encoded by hand because the test puts the record straight into the preference store, under
    // names the store would not write itself.
    const ByteArray stored = RecordFile::Encode(reinterpret_cast<const uint8_t*>("rec"), 3,
                                                Encrypter::GetEncryptionKey());
    host::ByteStore& prefs = fx.Host().GetByteStore();
    auto put = [&](const char* key, const ByteArray& v) {
        prefs.Put(key, std::span<const uint8_t>(v.data(), size_t(v.size())));
    };

    // Fewer than four keys: nothing moves.
    put("0000", stored);
    put("1002", stored);
    // Two keys are present here. The second call finds six, which is enough to start the move.
    RecordStore::PreferencesToFile();
    EXPECT_FALSE(fs::exists(Rs("0000")));

    PutFile("1002", {9});       // an existing file wins
    put("0001", ByteArray(0));  // an empty entry is dropped
    put("01000", stored);       // not a record name of ours: stays
    put("9000", stored);        // no such store: stays
    put("KEY", stored);
    RecordStore::PreferencesToFile();
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("rec")));
    EXPECT_EQ(FileBytes("1002"), std::vector<uint8_t>{9});
    EXPECT_FALSE(fs::exists(Rs("0001")));
    // "0000", "1002" and "0001" are gone from the preferences: moved, dropped in favour of the
    // existing file, and dropped as empty. What remains are the names that are not records.
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"01000", "9000", "KEY"}));

    // And back, in preference mode.
    PreferenceMode();
    PutFile("2003", Vec(stored));
    PutFile("notes.txt", {1});
    RecordStore::FileToPreferences();
    EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 0)), Vec(Bytes("rec")));
    EXPECT_EQ(Vec(RecordStore::ReadRecord(2, 3)), Vec(Bytes("rec")));
    EXPECT_FALSE(fs::exists(Rs("0000")));
    EXPECT_FALSE(fs::exists(Rs("2003")));
    EXPECT_TRUE(fs::exists(Rs("notes.txt")));
    // The single byte 9 is no valid record, yet it arrives unchanged, so the move carries stored
    // bytes over without decoding them.
    EXPECT_EQ(*prefs.Get("1002"), std::vector<uint8_t>{9});
}

class TestDataTest : public RecordStoreTest {
  protected:
    // Runs after the base constructor has called Setup(), and before the test opens a store, which
    // is when the debug setting takes effect.
    TestDataTest() {
        Config::DEBUG = true;
        Config::VANTA_EDITOR = false;
    }
    // Builds the packed form: the letters "TEST", the number of entries, then for each entry the
    // name length, the name, the data length and the data. Numbers take four bytes, highest first,
    // so a count of 2 is 0, 0, 0, 2.
    static std::vector<uint8_t> TestFile(const std::vector<std::pair<std::string, ByteArray>>& e) {
        std::vector<uint8_t> v = {'T', 'E', 'S', 'T'};
        auto int32 = [&](int32_t n) {
            for (int s = 24; s >= 0; s -= 8)
                v.push_back(uint8_t(n >> s));
        };
        int32(int32_t(e.size()));
        for (const auto& [name, data] : e) {
            int32(int32_t(name.size()));
            v.insert(v.end(), name.begin(), name.end());
            int32(data.Length());
            v.insert(v.end(), data.begin(), data.end());
        }
        return v;
    }
};

TEST_F(TestDataTest, AskedOnceAndStoredOnYes) {
    const ByteArray record =
        RecordFile::Encode(reinterpret_cast<const uint8_t*>("t"), 1, Encrypter::GetEncryptionKey());
    fx.Host().assets.files["Data/save.bin"] = TestFile({{"0000", record}, {"sub/0001", record}});
    // The answer must be queued before the store is opened, because OpenRecordStore() itself shows
    // the dialog. 4 accepts the test data; the next test uses 8 to decline it.
    fx.Host().device.answers = {4};
    auto store = RecordStore::OpenRecordStore(0);
    ASSERT_EQ(fx.Host().device.dialogs.size(), 1u);
    EXPECT_EQ(fx.Host().device.dialogs[0], "3:確認:テストデータを使いますか？");
    EXPECT_EQ(Vec(store->ReadRecord(0)), Vec(Bytes("t")));
    EXPECT_TRUE(fs::exists(Rs("sub/0001")));
    // With the records gone, the store is as empty as at the start, yet opening it again shows no
    // second dialog: the question is asked once, not whenever the store is empty.
    store->RemoveAllRecord();
    RecordStore::OpenRecordStore(0);
    EXPECT_EQ(fx.Host().device.dialogs.size(), 1u);
}

TEST_F(TestDataTest, NoAndBadNamesStoreNothing) {
    fx.Host().assets.files["Data/save.bin"] = TestFile({{"0000", Bytes("x")}});
    fx.Host().device.answers = {8};
    RecordStore::OpenRecordStore(0);
    EXPECT_FALSE(fs::exists(Rs("0000")));

    // Forgets that the question was asked; without this the second open would not ask and the bad
    // name would never be looked at.
    RecordStore::ResetForTest();
    RecordStore::Setup();
    fx.Host().assets.files["Data/save.bin"] =
        TestFile({{"0000", Bytes("x")}, {"../escape", Bytes("x")}});
    fx.Host().device.answers = {4};
    EXPECT_THROW(RecordStore::OpenRecordStore(0), core::ArgumentException);
    EXPECT_FALSE(fs::exists(Rs("0000")));
    EXPECT_FALSE(fs::exists(fx.DataPath() + "/escape"));
}

}  // namespace
