// The support transfer's data file, its pieces and the reader of a received
// file, byte for byte; the inquiry code's check; the crash-report text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/net/Http.h"
#include "game/online/SpForm.h"
#include "game/online/SupportFile.h"
#include "game/state/AppData.h"
#include "game/state/SaveStore.h"

namespace {

using core::ByteArray;
using core::String;
namespace support = game::online::support;

// Packs saves into a data file with a short header and length-prefixed blocks, cuts it into upload
// pieces behind an information piece, and reads a received file back with its lengths checked. The
// size reply, the inquiry code and the crash text are checked on their own. The last test joins
// the parts: it builds an upload from a store held in memory, first with readable records and then
// with one that throws, and reads the resulting file with the same reader that handles downloads.
ByteArray Bytes(const std::vector<uint8_t>& v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

std::vector<uint8_t> Vec(const ByteArray& b) {
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Since 7 is odd, the pattern repeats only after 256 bytes, so a piece cut a few bytes too early
// or too late shows up when the pieces are joined.
ByteArray Filled(int32_t n) {
    ByteArray b = ByteArray(n);
    for (int32_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 7);
    return b;
}

TEST(SupportFile, ATenByteSaveIsTwentyOneBytesInTwoPieces) {
    const ByteArray save = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Bytes 0 to 3 are the word "save", byte 6 is the kind, and bytes 7 to 10 are the block's
    // length, high byte first. The data starts at byte 11, so ten bytes of save make 11 + 10 = 21.
    const ByteArray file = support::BuildDataFile(2, support::KIND_SAVE, {save});
    EXPECT_EQ(Vec(file), (std::vector<uint8_t>{'s', 'a', 'v', 'e', 0x30, 2, 0x00, 0, 0, 0, 10,  //
                                               1,   2,   3,   4,   5,    6, 7,    8, 9, 10}));
    // The information piece always comes first and has its own numbering, so the first piece of
    // the file is again index 0.
    const auto pieces = support::UploadPieces(Bytes({'i'}), file);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].file.ToUtf8() + pieces[0].index.ToUtf8(), "info0");
    EXPECT_EQ(pieces[1].file.ToUtf8() + pieces[1].index.ToUtf8(), "save0");
    EXPECT_EQ(Vec(pieces[1].Bytes()), Vec(file));
}

TEST(SupportFile, PiecesAreCutAtFiftyOneThousandTwoHundredBytes) {
    struct Case {
        int32_t size;
        std::vector<int32_t> lengths;  // of the "save" pieces
    };
    // A full piece is not followed by an empty one: 51200 bytes give one piece and 51201 give two,
    // the second of a single byte. An empty file leaves just the information piece.
    for (const Case& c : std::vector<Case>{{51200, {51200}}, {51201, {51200, 1}}, {0, {}}}) {
        SCOPED_TRACE(c.size);
        const ByteArray file = Filled(c.size);
        const auto pieces = support::UploadPieces(Bytes({'i'}), file);
        ASSERT_EQ(pieces.size(), c.lengths.size() + 1);
        std::vector<uint8_t> joined;
        // Starts at 1 to skip the information piece, hence i - 1 for the expected length and
        // index.
        for (size_t i = 1; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].length, c.lengths[i - 1]);
            EXPECT_EQ(pieces[i].index.ToUtf8(), std::to_string(i - 1));
            const auto b = Vec(pieces[i].Bytes());
            joined.insert(joined.end(), b.begin(), b.end());
        }
        EXPECT_EQ(joined, Vec(file));
    }
    using R = support::Range;
    // Ranges are pairs of offset and length: 102401 = 2 * 51200 + 1, so the third starts at 102400
    // and holds one byte.
    EXPECT_EQ(support::DownloadPieces(102401),
              (std::vector<R>{{0, 51200}, {51200, 51200}, {102400, 1}}));
    EXPECT_TRUE(support::DownloadPieces(0).empty());
}

TEST(SupportFile, TheSizeReplyIsADecimalWithinSixteenMebibytes) {
    EXPECT_EQ(support::ParseSize(Bytes({'1', '0', '2', '4', '0', '1', '\n'})), 10240 * 10 + 1);
    EXPECT_EQ(support::ParseSize(Bytes({'0'})), 0);
    const std::string bound = std::to_string(support::MAX_DOWNLOAD);
    EXPECT_EQ(support::ParseSize(Bytes(std::vector<uint8_t>(bound.begin(), bound.end()))),
              support::MAX_DOWNLOAD);
    // 16777217 is one more than 16 * 1024 * 1024. The twenty-digit number fits no 64-bit integer
    // and has to end in the same exception, not in a wrapped value.
    for (const std::string bad : {"", "-5", "12a", "16777217", "99999999999999999999", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(support::ParseSize(Bytes(std::vector<uint8_t>(bad.begin(), bad.end()))),
                     core::FormatException);
    }
}

TEST(SupportFile, AReceivedFileIsReadByTheBlocksItHolds) {
    const ByteArray a = Bytes({1, 2, 3}), b = Bytes({4, 5});
    // Kind -1 by its own blocks, whatever the local store holds.
    const auto all = support::ReadReceived(support::BuildDataFile(2, support::KIND_ALL, {a, b, a}));
    EXPECT_EQ(all.type, support::Received::Type::DataFile);
    EXPECT_EQ(all.kind, -1);
    ASSERT_EQ(all.blocks.size(), 3u);
    EXPECT_EQ(Vec(all.blocks[1]), Vec(b));
    const auto one = support::ReadReceived(support::BuildDataFile(2, support::KIND_SAVE, {a}));
    EXPECT_EQ(one.kind, 0);
    ASSERT_EQ(one.blocks.size(), 1u);
    // The kind decides how many blocks are expected: one for a save, two for pads, and for kind -1
    // as many as the file holds.
    const auto pads = support::ReadReceived(support::BuildDataFile(2, support::KIND_PADS, {a, b}));
    EXPECT_EQ(pads.blocks.size(), 2u);

    // Six bytes starting with "save" are too short for a data file: a plain record.
    const ByteArray six = Bytes({'s', 'a', 'v', 'e', 0x30, 2});
    const auto plain = support::ReadReceived(six);
    EXPECT_EQ(plain.type, support::Received::Type::Plain);
    ASSERT_EQ(plain.blocks.size(), 1u);
    EXPECT_EQ(Vec(plain.blocks[0]), Vec(six));
    EXPECT_EQ(support::ReadReceived(ByteArray(0)).type, support::Received::Type::Empty);
}

// Every variant starts from a file that would be accepted and changes one thing, so each refusal
// has a single cause. A refusal throws, and no blocks read before the error are returned.
TEST(SupportFile, ADamagedFileIsRefusedWhole) {
    const ByteArray good = support::BuildDataFile(2, support::KIND_ALL, {Bytes({1, 2, 3})});
    std::vector<uint8_t> longer = Vec(good);
    longer[10] = 4;  // the block says one byte more than the file holds
    // A save holds exactly one block, so a byte left over after it is an error and is not ignored.
    std::vector<uint8_t> trailing =
        Vec(support::BuildDataFile(2, support::KIND_SAVE, {Bytes({1})}));
    trailing.push_back(9);
    // Byte 7 is the highest byte of the first length, which becomes 0x7F000003, far beyond the
    // file's end.
    std::vector<uint8_t> huge = Vec(good);
    huge[7] = 0x7F;
    // The length reads as -2.
    std::vector<uint8_t> negative = Vec(good);
    negative[7] = 0xFF, negative[8] = 0xFF, negative[9] = 0xFF, negative[10] = 0xFE;
    std::vector<uint8_t> cut = Vec(good);
    // The header takes seven bytes, so only two of the four length bytes remain.
    cut.resize(9);  // a length cut short
    // The block itself is sound, but pads need two.
    std::vector<uint8_t> onePad = Vec(support::BuildDataFile(2, support::KIND_PADS, {Bytes({1})}));
    for (const auto& bad : {longer, trailing, huge, negative, cut, onePad}) {
        EXPECT_THROW(support::ReadReceived(Bytes(bad)), core::FormatException);
    }
}

TEST(SupportFile, AnInquiryCodeIsOneToTwelveAsciiDigits) {
    for (const char16_t* ok : {u"1", u"0123", u"123456789012"})
        EXPECT_TRUE(support::IsInquiryCode(String(std::u16string(ok))))
            << String(std::u16string(ok)).ToUtf8();
    // The full-width digits are digits in Unicode but not in ASCII, so a general digit test would
    // wrongly let them through.
    for (const char16_t* bad : {u"", u"1234567890123", u"12a", u"../1", u"1 2", u"１２", u"1&x=2"})
        EXPECT_FALSE(support::IsInquiryCode(String(std::u16string(bad))))
            << String(std::u16string(bad)).ToUtf8();
    EXPECT_FALSE(support::IsInquiryCode(String()));
}

TEST(SpFormText, TheCrashDescriptionNamesTheScriptTheCodeAndTheException) {
    const auto th =
        std::make_exception_ptr(tovel::vanta::net::ConnectionException(String(u"no answer"), 503));
    // The script's name is the last part of the path without ".php". The query is left out,
    // because its parameters must not end up in the report; the search for "secretblock" below
    // guards this.
    const String text = game::online::SpForm::CrashText(
        th, String(u"https://h.example.invalid/a/get_time.php?_1=secretblock.x"), -98);
    const std::string s = text.ToUtf8();
    // A match of rfind limited to position 0 means that the text starts with these words.
    EXPECT_EQ(s.rfind("get_time,-98\nConnectionException", 0), 0u) << s;
    EXPECT_EQ(s.substr(s.size() - 4), ",503") << s;
    EXPECT_EQ(s.find("secretblock"), std::string::npos);
    // Without a failed address only the exception is told.
    const std::string plain =
        game::online::SpForm::CrashText(std::make_exception_ptr(core::IOException(String(u"x"))),
                                        String(), 0)
            .ToUtf8();
    EXPECT_EQ(plain.rfind("IOException", 0), 0u) << plain;
}

// Records in memory; record 1 unreadable when damaged is set.
class MemoryStore final : public game::state::SaveStore {
  public:
    void Setup() override {}
    void SetResourceFiles(const core::JArray<String>&) override {}
    int32_t GetNumRecords(int32_t) override { return int32_t(records.size()); }
    // Keeps two cases apart: a record that cannot be read throws, while one that was never written
    // comes back empty.
    ByteArray ReadRecord(int32_t, int32_t rc) override {
        if (rc == 1 && damaged)
            throw core::IOException(String(u"checksum differs"));
        return rc < int32_t(records.size()) ? records[size_t(rc)] : ByteArray(0);
    }
    // Writing past the end grows the list, and any records skipped on the way are left as default
    // arrays.
    void WriteRecord(int32_t, int32_t rc, const ByteArray& d) override {
        records.resize(std::max(records.size(), size_t(rc) + 1));
        records[size_t(rc)] = d;
    }
    bool KeepAside(int32_t, int32_t, const String&) override { return false; }
    std::vector<ByteArray> records;
    bool damaged = false;
};

TEST(SpFormUpload, TheInformationLinesAndAnUnreadableSaveSentAsEveryRecord) {
    using game::state::AppData;
    // The test keeps its own reference to the store it hands over, so records and damaged can
    // still be changed after the AppData is made.
    auto store = core::New<MemoryStore>();
    game::state::AppDataSetup setup;
    setup.store = store;
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    app->SetSysString(game::state::SYSSAVES_ERROR, String(u"e:x"));
    core::Ref<AppData::Property> game = AppData::NewSaveData();
    game->ints[game::state::SAVEI_SAVEDATA_VERSION] = 7;
    // Record 0 is the system data and record 1 the game. The game's version 7 is what appears
    // after the comma in "ver216,7" below.
    store->records = {AppData::NewSystemData()->ToByteArray(), game->ToByteArray()};

    const auto save = game::online::SpForm::BuildUpload(*app, 0);
    EXPECT_EQ(save.file[6], 0);
    EXPECT_EQ(Vec(save.pieces[1].Bytes()), Vec(save.file));
    const std::string text = save.info.ToUtf8();
    // Searched as one run of text, so the order of these lines is checked too. Slot 0 is shown as
    // "save1", counting from one.
    const size_t ver = text.find("\nver216,7\nerr=e:x\nsave1\nuserId=");
    EXPECT_NE(ver, std::string::npos) << text;
    EXPECT_LT(ver, text.find("\nfriendId="));
    const std::string last = "\nthis user has system save=true";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_NE(game::online::SpForm::BuildUpload(*app, -1).info.ToUtf8().find("\nsystem\nuserId="),
              std::string::npos);

    // From here record 1 throws when read. The upload of slot 0 must still succeed: it falls back
    // to kind -1, stored as the byte FF, and sends every record.
    store->damaged = true;
    const auto fallback = game::online::SpForm::BuildUpload(*app, 0);
    EXPECT_EQ(fallback.file[6], 0xFF);
    const support::Received back = support::ReadReceived(fallback.file);
    ASSERT_EQ(back.blocks.size(), 2u);  // record 1 unreadable: an empty block in its place
    EXPECT_EQ(back.blocks[1].size(), 0);
    const std::string why = fallback.info.ToUtf8();
    // An "e" takes the place of the game's version, which cannot be known without the record. The
    // reason for the failed read is added at the very end, so the text now closes with its
    // bracket.
    EXPECT_NE(why.find("\nver216,e\n"), std::string::npos) << why;
    EXPECT_NE(why.find("\nfailed-read[IOException"), std::string::npos) << why;
    EXPECT_EQ(why.back(), ']');
}

}  // namespace
