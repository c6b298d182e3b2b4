/*
 * Turns byte payloads into text and back, and checks that damage on the way is noticed. Packing
 * puts a checksum of 8 bytes with the payload, scrambles both with the packing key and encodes
 * them as Base64; unpacking undoes these steps in reverse and throws if the checksum does not
 * match. The keys are process-wide settings which the first read fixes, so a test that sets one
 * has to reset them before, and the fixture resets them afterwards.
 */
#include "framework/resource/IntentUtil.h"

#include <gtest/gtest.h>

#include <random>

#include "framework/core/Base64.h"
#include "framework/core/Exception.h"
#include "framework/resource/ResourceSettings.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::util::Base64;
using tovel::vanta::util::IntentUtil;
using tovel::vanta::util::ResourceSettings;

std::vector<uint8_t> Vec(const ByteArray& a) {
    return std::vector<uint8_t>(a.begin(), a.end());
}

class IntentUtilTest : public ::testing::Test {
  protected:
    // The destructor runs after a failed assertion too, so a key set by one test does not reach
    // the next.
    ~IntentUtilTest() override { ResourceSettings::ResetForTest(); }
};

TEST_F(IntentUtilTest, KeyBytesComeLeastSignificantFirst) {
    // An earlier read may have fixed the keys, and setting one would then throw.
    ResourceSettings::ResetForTest();
    ResourceSettings::SetPackingKey(
        {0x04030201, int32_t(0x88776655), 0, 0, 0, 0, 0, 0, 0, 0, 0x0D0C0B0A});
    ByteArray k = IntentUtil::PackingKey();
    // Eleven integers of 4 bytes give 44. The second one has its top bit set, which shows that a
    // negative integer is split by its bits and not by its value.
    ASSERT_EQ(k.Length(), 44);
    EXPECT_EQ(std::vector<uint8_t>(k.begin(), k.begin() + 8),
              (std::vector<uint8_t>{1, 2, 3, 4, 0x55, 0x66, 0x77, 0x88}));
    EXPECT_EQ(std::vector<uint8_t>(k.begin() + 40, k.end()),
              (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0x0D}));
}

TEST_F(IntentUtilTest, EmptyPayloadPacksToItsScrambledChecksum) {
    const ByteArray key = IntentUtil::PackingKey();
    auto text = IntentUtil::PackSendData(ByteArray(0));
    // The checksum of nothing is 0, so the text is the first 8 key bytes.
    EXPECT_EQ(text->Get(), Base64::Encode(ByteArray::CopyOf(key.data(), 8)));
    EXPECT_EQ(IntentUtil::UnpackReceivedData(text->Get()).Length(), 0);
}

TEST_F(IntentUtilTest, PayloadsSurvivePackAndUnpack) {
    std::mt19937 rng(11);
    for (int i = 0; i < 40; ++i) {
        ByteArray data = ByteArray(int32_t(1 + rng() % 3000));
        // The byte range widens with i, from just 0 and 1 in the first round to 0 to 235 in the
        // last, so both repetitive and varied payloads are covered.
        for (auto& b : data)
            b = uint8_t(rng() % (2 + i * 6));
        const std::vector<uint8_t> before = Vec(data);
        auto text = IntentUtil::PackSendData(data);
        EXPECT_EQ(Vec(data), before) << "the caller's data is not scrambled";
        EXPECT_EQ(Vec(IntentUtil::UnpackReceivedData(text->Get())), before);
    }
}

TEST_F(IntentUtilTest, TamperedOrMalformedTextsFail) {
    const String text = IntentUtil::PackSendData(
                            ByteArray::CopyOf(reinterpret_cast<const uint8_t*>("bonus:100"), 9))
                            ->Get();
    // Every single changed byte of the decoded packet is caught by the checksum.
    const ByteArray raw = Base64::Decode(text);
    // The packet has 17 bytes, 9 of payload and 8 of checksum. Each round damages a new copy in
    // one bit of one byte, so damage to the checksum itself is covered as well.
    for (int32_t i = 0; i < raw.Length(); ++i) {
        ByteArray bad = raw.Clone();
        bad[i] ^= 0x10;
        EXPECT_THROW(IntentUtil::UnpackReceivedData(Base64::Encode(bad)), core::Exception) << i;
    }
    EXPECT_THROW(IntentUtil::UnpackReceivedData(String(u"not base64!")), core::FormatException);
    EXPECT_THROW(IntentUtil::UnpackReceivedData(String()), core::FormatException);
    // Five bytes are valid Base64 but too short to hold the 8 byte checksum, hence a different
    // exception from the two above.
    EXPECT_THROW(IntentUtil::UnpackReceivedData(Base64::Encode(ByteArray(5))),
                 core::ArgumentException);
    // A partner with another key cannot be read.
    auto other = ResourceSettings::PackingKey();
    // The key is copied before the reset, and a single bit of it is changed. The text was packed
    // under the old key.
    other[0] ^= 1;
    ResourceSettings::ResetForTest();
    ResourceSettings::SetPackingKey(other);
    EXPECT_THROW(IntentUtil::UnpackReceivedData(text), core::Exception);
}

TEST_F(IntentUtilTest, StepsComposeToTheWhole) {
    ByteArray c = ByteArray::CopyOf(reinterpret_cast<const uint8_t*>("xyz"), 3);
    ByteArray withCrc = IntentUtil::AddCrcTo(c);
    ASSERT_EQ(withCrc.Length(), 11);
    EXPECT_EQ(Vec(IntentUtil::RemoveCrcFrom(withCrc)), Vec(c));
    // Encoding scrambles and writes the Base64 text but adds no checksum, so decoding gives back
    // the bytes with the checksum still on them.
    auto text = IntentUtil::EncodeSendData(withCrc);
    EXPECT_EQ(Vec(IntentUtil::RemoveCrcFrom(IntentUtil::DecodeReceivedData(text->Get()))), Vec(c));
}

}  // namespace

namespace {

TEST(ResourceSettingsTest, KeysAreReplaceableOnlyUntilTheirFirstRead) {
    // This test does not use the fixture, so it resets the settings itself at both ends.
    ResourceSettings::ResetForTest();
    ResourceSettings::SetRecordKey(12345);
    ResourceSettings::SetPackingKey({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(ResourceSettings::RecordKey(), 12345);
    // Any read fixes every key: a worker may already hold one.
    EXPECT_THROW(ResourceSettings::SetRecordKey(1), core::InvalidOperationException);
    EXPECT_THROW(ResourceSettings::SetPackingKey({}), core::InvalidOperationException);
    EXPECT_THROW(ResourceSettings::SetAssetCheckTable({}), core::InvalidOperationException);
    // A refused call must leave the old value in place, not just throw.
    EXPECT_EQ(ResourceSettings::RecordKey(), 12345);
    EXPECT_EQ(ResourceSettings::PackingKey()[10], 11);
    ResourceSettings::ResetForTest();
    EXPECT_NE(ResourceSettings::RecordKey(), 12345);
}

}  // namespace
