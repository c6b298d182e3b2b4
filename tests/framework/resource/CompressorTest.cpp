/*
 * Checks the byte compressor and the streams beside it with known bytes, round trips and
 * deliberate damage. A packed array holds a four-byte bit count, highest byte first, then the tree
 * and the codes as bits, lowest bit of each byte first. In the tree a leaf is a 1 and its eight
 * value bits, and an inner node puts a 0 before each of its two children. A code bit of 0 goes
 * left and a 1 goes right. Bits builds such arrays by hand, so Expand can meet input that no
 * Compress call made.
 */
#include "framework/resource/Compressor.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <thread>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/resource/BitArrayStream.h"
#include "framework/resource/ByteListOutputStream.h"

namespace {

using core::ByteArray;
using tovel::vanta::util::BitArrayInputStream;
using tovel::vanta::util::BitArrayOutputStream;
using tovel::vanta::util::ByteListOutputStream;
using tovel::vanta::util::Compressor;

ByteArray Bytes(std::initializer_list<int> v) {
    ByteArray a = ByteArray(int32_t(v.size()));
    int32_t i = 0;
    for (int b : v)
        a[i++] = uint8_t(b);
    return a;
}
// The length comes from the string_view, so a literal ends at its first zero byte. Inputs that
// contain zeros go through the int list above.
ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
// Copies into a vector so that comparisons go by content and a failure prints the bytes.
std::vector<uint8_t> Vec(const ByteArray& a) {
    return std::vector<uint8_t>(a.begin(), a.end());
}

// Writes bits least significant first, as the stream does.
struct Bits {
    std::vector<int> bits;
    Bits& Bit(int b) {
        bits.push_back(b);
        return *this;
    }
    Bits& Leaf(int v) {
        Bit(1);
        for (int i = 0; i < 8; ++i)
            Bit((v >> i) & 1);
        return *this;
    }
    // The stream of the bits written, with their count or another one.
    ByteArray Stream() const { return Stream(int32_t(bits.size())); }
    // A count that differs from the bits written gives a header that lies about the data. With 22
    // bits the header is 00 00 00 16 and (22 + 7) / 8 = 3 data bytes follow; bit 9 lands in the
    // second data byte as bit 1.
    ByteArray Stream(int32_t count) const {
        const uint32_t b = uint32_t(count);
        std::vector<uint8_t> out = {uint8_t(b >> 24), uint8_t(b >> 16), uint8_t(b >> 8),
                                    uint8_t(b)};
        out.resize(4 + (bits.size() + 7) / 8);
        for (size_t k = 0; k < bits.size(); ++k)
            out[4 + k / 8] |= uint8_t(bits[k] << (k % 8));
        return ByteArray::CopyOf(out.data(), int32_t(out.size()));
    }
};

// The count of "A", 0x15, is 21 bits: 0, leaf A, 0, leaf A again, then the code 0. An input with
// one byte value gets two equal leaves, since the codes under a lone leaf would have no bits.
// Three zeros need 20 tree bits and 3 code bits, 23 or 0x17. For aabc the tree takes 31 bits and
// the codes 1 + 1 + 2 + 2, together 37 or 0x25.
TEST(Compressor, GoldenStreams) {
    struct Case {
        ByteArray input;
        std::vector<uint8_t> stream;
    } cases[] = {
        {Bytes("A"), {0x00, 0x00, 0x00, 0x15, 0x06, 0x19, 0x04}},
        {Bytes("abc"), {0x00, 0x00, 0x00, 0x24, 0x14, 0x73, 0xCC, 0xB0, 0x08}},
        {Bytes({0, 0, 0}), {0x00, 0x00, 0x00, 0x17, 0x02, 0x08, 0x00}},
        // Our own, from a separate model of the stated rules. Ties go to the later
        // node: in aabc, b and c join first, then a (left) with that node.
        {Bytes("aabc"), {0x00, 0x00, 0x00, 0x25, 0x86, 0x51, 0xCC, 0x31, 0x1A}},
        {Bytes({0, 255, 0, 255, 7}), {0x00, 0x00, 0x00, 0x27, 0xFC, 0xF7, 0x40, 0x80, 0x44}},
        {Bytes("mississippi river"),
         {0x00, 0x00, 0x00, 0x84, 0x4C, 0x73, 0x0E, 0xB6, 0x69, 0x47, 0x10,
          0xCB, 0x08, 0xA7, 0x5C, 0xA0, 0x28, 0x1B, 0x75, 0xB2, 0x0F}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vec(Compressor::Compress(c.input)), c.stream);
        EXPECT_EQ(
            Vec(Compressor::Expand(ByteArray::CopyOf(c.stream.data(), int32_t(c.stream.size())))),
            Vec(c.input));
    }
    // An empty array gives an empty array, without header or tree, and a null array stays null.
    ByteArray empty(0);
    EXPECT_TRUE(Compressor::Compress(empty) == empty);
    EXPECT_TRUE(Compressor::Expand(empty) == empty);
    EXPECT_TRUE(Compressor::Compress(ByteArray()).IsNull());
    EXPECT_TRUE(Compressor::Expand(ByteArray()).IsNull());
}

TEST(Compressor, RoundTripsRandomInputs) {
    std::mt19937 rng(20240601);
    for (int round = 0; round < 300; ++round) {
        // The first 250 rounds use 1 to 300 bytes and the last 50 up to 70000, which keeps the run
        // short but still covers large inputs.
        const size_t n = 1 + rng() % (round < 250 ? 300 : 70000);
        // Skewed alphabets of every size, so codes of many lengths occur.
        const uint32_t alphabet = 1 + rng() % 256;
        std::geometric_distribution<int> skew(0.02 + (rng() % 100) / 200.0);
        ByteArray data = ByteArray(int32_t(n));
        for (auto& b : data)
            b = uint8_t((round % 3 == 0 ? rng() : uint32_t(skew(rng))) % alphabet);
        ByteArray packed = Compressor::Compress(data);
        ASSERT_EQ(Vec(Compressor::Expand(packed)), Vec(data)) << "round " << round;
        // The smallest result is that of a single byte: 4 header bytes and 21 bits, which fill 3
        // more.
        EXPECT_TRUE(packed.Length() >= 7);
        ASSERT_EQ(Vec(Compressor::Expand(packed)), Vec(data)) << "the input was left unchanged";
    }
}

TEST(Compressor, CallsOnSeveralThreadsDoNotMix) {
    std::vector<std::thread> threads;
    // One byte a thread: the bits of a vector<bool> share words, which the
    // threads would write at once.
    std::array<bool, 4> ok{};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &ok] {
            std::mt19937 rng{uint32_t(t)};
            bool good = true;
            // After a first mismatch the && skips the remaining work, and the flag stays false.
            // Checks wait until the threads are joined.
            for (int i = 0; i < 50; ++i) {
                ByteArray data = ByteArray(int32_t(1000 + rng() % 5000));
                for (auto& b : data)
                    b = uint8_t(rng() % (8 + t * 40));
                good = good && Vec(Compressor::Expand(Compressor::Compress(data))) == Vec(data);
            }
            ok[size_t(t)] = good;
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(ok, (std::array<bool, 4>{true, true, true, true}));
}

TEST(Compressor, RefusesMalformedStreams) {
    // A tree of a and b, then codes.
    const Bits good = Bits().Bit(0).Leaf('a').Bit(0).Leaf('b').Bit(1).Bit(0);
    // The code 1 leads right to b and 0 leads left to a, hence "ba". This proves the hand-built
    // tree valid before the cases below bend it.
    ASSERT_EQ(Vec(Compressor::Expand(good.Stream())), Vec(Bytes("ba")));

    Bits deep;  // 600 inner nodes in a row: more than any tree of 256 leaves
    for (int i = 0; i < 600; ++i)
        deep.Bit(0);
    Bits many;  // 257 leaves
    for (int i = 0; i < 256; ++i)
        many.Bit(0).Leaf(i).Bit(0);
    many.Leaf(0);

    struct Case {
        const char* what;
        ByteArray stream;
        int kind;  // 0 argument, 1 index, 2 format
    } cases[] = {
        {"one byte", Bytes({0}), 0},
        {"three bytes", Bytes({0, 0, 1}), 0},
        {"bit count beyond the data", good.Stream(1000), 1},
        {"huge bit count", good.Stream(0x7FFFFFFF), 1},
        {"tree cut short", Bits().Bit(0).Leaf('a').Stream(), 1},
        {"bit count inside the tree", Bytes({0, 0, 0, 3, 0}), 1},
        {"inner node without a right child", Bits().Bit(0).Leaf('a').Bit(1).Bit(0).Stream(), 2},
        {"codes under a lone leaf", Bits().Leaf('a').Bit(0).Bit(0).Stream(), 2},
        {"a tree deeper than any valid one", deep.Stream(), 2},
        {"more leaves than byte values", many.Stream(), 2},
        {"last code running past the data",
         Bits().Bit(0).Leaf('a').Bit(0).Bit(0).Leaf('b').Bit(0).Leaf('c').Bit(1).Stream(), 1},
    };
    // The kind tells which rule was broken: 0 when the array cannot even hold the four-byte count,
    // 1 when reading runs past the bits, 2 when the bits are there but form no valid tree. Another
    // exception type escapes the handlers and fails the test.
    for (const Case& c : cases) {
        try {
            Compressor::Expand(c.stream);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const core::ArgumentException&) {
            EXPECT_EQ(c.kind, 0) << c.what;
        } catch (const core::IndexOutOfRangeException&) {
            EXPECT_EQ(c.kind, 1) << c.what;
        } catch (const core::FormatException&) {
            EXPECT_EQ(c.kind, 2) << c.what;
        }
    }
    // A lone leaf with no codes, and a negative bit count, decode to nothing.
    EXPECT_EQ(Compressor::Expand(Bits().Leaf('a').Stream()).Length(), 0);
    EXPECT_EQ(Compressor::Expand(good.Stream(-5)).Length(), 0);
}

// Flips may hit the count, the tree or the codes, and two may cancel out. So a result is allowed
// as well as a core::Exception, but nothing else.
TEST(Compressor, DamagedStreamsNeverCrash) {
    std::mt19937 rng(5);
    ByteArray data = ByteArray(8000);
    for (auto& b : data)
        b = uint8_t(rng() % 40);
    const ByteArray packed = Compressor::Compress(data);
    for (int i = 0; i < 600; ++i) {
        ByteArray bad = packed.Clone();
        const int flips = 1 + int(rng() % 4);
        for (int f = 0; f < flips; ++f)
            bad[int32_t(rng() % uint32_t(bad.Length()))] ^= uint8_t(1u << (rng() % 8));
        try {
            ByteArray out = Compressor::Expand(bad);
            // Each decoded byte uses up at least one bit, so the output cannot have more bytes
            // than the data after the header has bits.
            EXPECT_LE(out.Length(), (bad.Length() - 4) * 8);
        } catch (const core::Exception&) {
        }
    }
}

TEST(BitStreams, InputReadsLeastSignificantFirst) {
    BitArrayInputStream in(Bytes({0x05, 0x80}), 0);
    std::vector<int> bits;
    for (int b; (b = in.Read()) >= 0;)
        bits.push_back(b);
    EXPECT_EQ(bits, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    BitArrayInputStream skip(Bytes({0xFF}), 0);
    // Skip returns how many bits it really passed: 5 of the 8, then only the 3 that are left.
    EXPECT_EQ(skip.Skip(5), 5);
    EXPECT_EQ(skip.Skip(10), 3);
    EXPECT_EQ(skip.Read(), -1);
    // The offset counts bytes, so reading starts at 0x01. A closed input answers -1, the same as
    // at its end.
    BitArrayInputStream offset(Bytes({0x00, 0x01}), 1);
    EXPECT_EQ(offset.Read(), 1);
    offset.Close();
    EXPECT_EQ(offset.Read(), -1);
}

TEST(BitStreams, OutputAlwaysFlushesThePendingByte) {
    BitArrayOutputStream out;
    for (int b : {1, 0, 1})
        out.Write(b);
    EXPECT_EQ(Vec(out.ToByteArray()), (std::vector<uint8_t>{0x05}));
    BitArrayOutputStream eight;
    for (int i = 0; i < 8; ++i)
        eight.Write(i == 7 ? 3 : 0);  // only the lowest bit counts
    // Size counts the one full byte, while ToByteArray also appends the pending byte, even when it
    // holds no bits yet. Eight bits thus come out as 0x80, 0x00, and asking again gives the same
    // bytes.
    EXPECT_EQ(eight.Size(), 1);
    EXPECT_EQ(eight.BitCount(), 8);
    EXPECT_EQ(Vec(eight.ToByteArray()), (std::vector<uint8_t>{0x80, 0x00}));
    EXPECT_EQ(Vec(eight.ToByteArray(0, 2)), (std::vector<uint8_t>{0x80, 0x00}));
    eight.Close();
    EXPECT_THROW(eight.Write(1), core::NullReferenceException);
}

TEST(ByteListOutputStream, ChunksGrowWithoutCopying) {
    ByteListOutputStream s;
    for (int i = 0; i < 300; ++i)
        s.Write(i);
    EXPECT_EQ(s.Size(), 300);
    // The counts in this test fit chunks of 256 bytes: 300 bytes need 2 and 900 need 4. The range
    // from 250 to 259 therefore crosses the first border, where the written values also wrap from
    // 255 to 0.
    EXPECT_EQ(s.ChunkCount(), 2);
    EXPECT_EQ(Vec(s.ToByteArray(250, 10)),
              (std::vector<uint8_t>{250, 251, 252, 253, 254, 255, 0, 1, 2, 3}));
    // Block writes cross chunk borders too.
    std::vector<uint8_t> block(600);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = uint8_t(i * 7);
    s.Write(ByteArray::CopyOf(block.data(), 600), 0, 600);
    const auto all = Vec(s.ToByteArray());
    ASSERT_EQ(all.size(), 900u);
    EXPECT_EQ(std::vector<uint8_t>(all.begin() + 300, all.end()), block);
    EXPECT_EQ(s.ChunkCount(), 4);
    // A range past the written bytes runs into the last chunk and stops there.
    EXPECT_EQ(s.ToByteArray(1000, 100).Length(), 100);
    ByteArray dst = ByteArray(4);
    EXPECT_TRUE(s.ToByteArray(0, 4, dst) == dst);
    EXPECT_EQ(dst[3], 3);
    s.Reset();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.ChunkCount(), 1);
    s.Close();
    EXPECT_THROW(s.Write(1), core::InvalidOperationException);
    // An initial size of 0 leaves a stream that refuses writes just as a closed one does, while
    // 257 reserves two chunks at once.
    ByteListOutputStream none(0);
    EXPECT_THROW(none.Write(1), core::InvalidOperationException);
    EXPECT_EQ(ByteListOutputStream(257).ChunkCount(), 2);
}

}  // namespace
