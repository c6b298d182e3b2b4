/*
 * Exercises the java::io style byte streams, file streams and core::MemoryStream. ByteSource and
 * ByteSink override just the single-byte call, so block reads, block writes and skips on them go
 * through the base classes. Further tests wrap streams in adapters and check that position and
 * mark are shared with the stream underneath. The last test sends the same seeded operations to a
 * MemoryStream and to StreamModel, comparing answers, position and length after each step and the
 * whole content after each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/FileStream.h"
#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"

namespace {

using core::ByteArray;
using core::New;
using core::Ref;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::InputStream;
using java::io::OutputStream;

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

// A stream that only knows how to hand out single bytes, as subclasses in
// other layers do: no Wrapped stream behind it.
class ByteSource : public InputStream {
  public:
    explicit ByteSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // Bytes are widened to 0..255, which keeps 255 apart from the -1 for the end. The position
    // stops at the end, so further calls keep answering -1. The using line below keeps the block
    // overloads visible, which this override would otherwise hide.
    int32_t Read() override { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
    using InputStream::Read;

  private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};

class ByteSink : public OutputStream {
  public:
    // Keeps the low eight bits of the argument, in call order, so a test can compare exactly what
    // reached the sink.
    void Write(int32_t b) override { bytes.push_back(uint8_t(b)); }
    using OutputStream::Write;
    std::vector<uint8_t> bytes;
};

TEST(ByteArrayInputStreamTest, ReadsBytesThenEndWithAvailableCountingDown) {
    auto in = New<ByteArrayInputStream>(ByteArray{7, 200, 9});
    std::vector<int32_t> seen, available;
    for (int i = 0; i < 4; ++i) {
        // Taken before the read, so the fourth round records 0 available together with the -1 from
        // Read.
        available.push_back(in->Available());
        seen.push_back(in->Read());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{7, 200, 9, -1}));
    EXPECT_EQ(available, (std::vector<int32_t>{3, 2, 1, 0}));
}

TEST(ByteArrayInputStreamTest, ReadsTheCallersArrayWithinItsRange) {
    ByteArray data{1, 2, 3, 4, 5};
    // Offset 1 and count 3 expose the elements 2, 3 and 4; the write to data[2] below therefore
    // changes the second byte the stream delivers.
    auto in = New<ByteArrayInputStream>(data, 1, 3);
    data[2] = 42;  // not a copy: the change is seen
    ByteArray buf(8);
    EXPECT_EQ(in->Read(buf, 0, 8), 3);
    EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{2, 42, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(in->Read(buf, 0, 8), -1);

    // 3 + 3 passes the array's length of 5.
    EXPECT_THROW(New<ByteArrayInputStream>(data, 3, 3), core::ArgumentException);
    EXPECT_THROW(New<ByteArrayInputStream>(data, -1, 1), core::ArgumentException);
    EXPECT_THROW(New<ByteArrayInputStream>(ByteArray()), core::ArgumentNullException);
    // The stream is already at its end here, yet the bad range (6 + 3 > 8) throws instead of
    // answering -1, so the arguments are checked first.
    EXPECT_THROW(in->Read(buf, 6, 3), core::ArgumentException);
}

TEST(ByteArrayInputStreamTest, ZeroLengthReadAnswersMinusOne) {
    auto in = New<ByteArrayInputStream>(ByteArray{1, 2});
    // A caller asking for no bytes cannot take -1 as the end of the stream: both bytes are still
    // available afterwards.
    EXPECT_EQ(in->Read(ByteArray(4), 0, 0), -1);
    EXPECT_EQ(in->Available(), 2);
}

TEST(ByteArrayInputStreamTest, MarkAndReset) {
    auto in = New<ByteArrayInputStream>(ByteArray{10, 11, 12, 13});
    EXPECT_TRUE(in->MarkSupported());
    in->Read();
    in->Reset();  // no mark yet: back to the start
    EXPECT_EQ(in->Read(), 10);
    in->Read();
    // The mark is set at position 2, after 10 and 11. Its argument of 0 does not limit how far one
    // may read before Reset.
    in->Mark(0);
    EXPECT_EQ(in->Read(), 12);
    in->Reset();
    EXPECT_EQ(in->Read(), 12);
    EXPECT_EQ(in->Position(), 3);
}

TEST(ByteArrayInputStreamTest, Skip) {
    struct Case {
        // The answer is the request clamped to the range from 0 to the four bytes present; a
        // negative request does not move backwards.
        int64_t request, answer;
    } cases[] = {{10, 4}, {0, 0}, {-3, 0}, {2, 2}};
    for (const Case& c : cases) {
        auto in = New<ByteArrayInputStream>(ByteArray{1, 2, 3, 4});
        EXPECT_EQ(in->Skip(c.request), c.answer) << c.request;
    }
    ByteSource plain({1, 2, 3});  // the byte-by-byte path of the base class
    EXPECT_EQ(plain.Skip(10), 3);
}

TEST(InputStreamTest, VersionStack) {
    InputStream s;
    s.PushVersion(3);
    s.PushVersion(5);
    EXPECT_EQ(s.Version(), 5);
    s.PopVersion();
    EXPECT_EQ(s.Version(), 3);
    s.PopVersion();
    EXPECT_EQ(s.Version(), 0);
    // Popping an empty stack is harmless, and 0 is the version reported when nothing is pushed.
    s.PopVersion();
    EXPECT_EQ(s.Version(), 0);
}

TEST(InputStreamTest, WithoutWrappedStream) {
    InputStream s;
    EXPECT_THROW(s.Read(), core::NotImplementedException);
    EXPECT_THROW(s.Reset(), core::IOException);
    EXPECT_THROW(s.Position(), core::NotSupportedException);
    EXPECT_FALSE(s.MarkSupported());
    EXPECT_EQ(s.Available(), 0);
    // Unlike Available, which falls back to 0, Remaining answers -1 here, so its sign has to be
    // checked before it is used as a count.
    EXPECT_EQ(s.Remaining(), -1);
    OutputStream o;
    EXPECT_THROW(o.Write(1), core::NotImplementedException);
}

TEST(InputStreamTest, ByteWiseSubclassDeliversTheLastPartialBlock) {
    auto in = New<ByteSource>(std::vector<uint8_t>{1, 2, 3});
    ByteArray buf(5);
    // The bytes taken before the end are delivered, not reported as none.
    EXPECT_EQ(in->Read(buf, 0, 5), 3);
    EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{1, 2, 3, 0, 0}));
    // The end is reported by the next call, once there is no byte left to deliver.
    EXPECT_EQ(in->Read(buf, 0, 5), -1);
}

TEST(InputStreamTest, AdaptersPassThroughWithoutStacking) {
    auto inner = New<ByteArrayInputStream>(ByteArray{1, 2, 3, 4, 5});
    // Two adapters lie between outer and inner, but there is one position: what either end reads,
    // the other has passed as well.
    Ref<InputStream> outer =
        InputStream::Wrap(InputStream::Wrap(inner->GetWrappedStream())->GetWrappedStream());
    EXPECT_EQ(outer->Available(), 5);
    EXPECT_EQ(outer->Read(), 1);
    EXPECT_TRUE(outer->MarkSupported());
    outer->Mark(0);
    ByteArray buf(2);
    EXPECT_EQ(outer->Read(buf, 0, 2), 2);
    EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{2, 3}));
    EXPECT_EQ(outer->Remaining(), 2);
    outer->Reset();
    // The mark was set through outer after the first byte, and inner resumes from it. Reading 2
    // here leaves 3, 4 and 5, which is why the skip below answers 3.
    EXPECT_EQ(inner->Read(), 2);
    EXPECT_EQ(outer->Skip(10), 3);
}

TEST(OutputStreamTest, ByteWiseSubclassGetsEveryByteOfABlock) {
    auto sink = New<ByteSink>();
    Ref<OutputStream> front = OutputStream::Wrap(sink->GetWrappedStream());
    // Offset 1 and count 2 pass on 8 and 7 alone; the sink receives them one at a time through its
    // single-byte Write.
    front->Write(ByteArray{9, 8, 7, 6}, 1, 2);
    front->Write(5);
    EXPECT_EQ(sink->bytes, (std::vector<uint8_t>{8, 7, 5}));
    // An offset equal to the length leaves no room for even one byte. The null array below is
    // reported with a different exception type.
    EXPECT_THROW(front->Write(ByteArray{1}, 1, 1), core::ArgumentException);
    EXPECT_THROW(front->Write(ByteArray()), core::NullReferenceException);
}

TEST(ByteArrayOutputStreamTest, BytesSurviveCloseAndResetEmpties) {
    auto out = New<ByteArrayOutputStream>();
    out->Write(1);
    out->Write(ByteArray{2, 3});
    // Neither Close nor Dispose may discard the buffer, since callers fetch the result after
    // closing.
    out->Close();
    out->Dispose();
    EXPECT_EQ(Vec(out->ToByteArray()), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(out->Size(), 3);
    out->Reset();
    EXPECT_EQ(out->Size(), 0);
    EXPECT_EQ(out->ToByteArray().Length(), 0);
    // The first three bytes form a single UTF-8 character, so ToString has to decode the buffer as
    // a whole and not byte by byte.
    out->Write(ByteArray{0xE3, 0x81, 0x82, 'A'});
    EXPECT_EQ(out->ToString(), core::Utf8("あA"));
}

TEST(FileStreamTest, WrittenFileReadsBackThroughWrap) {
    auto path = std::filesystem::temp_directory_path() / "sweetshop_filestream_test.bin";
    core::String name = core::String::FromUtf8(path.string());
    {
        Ref<OutputStream> out = OutputStream::Wrap(core::FileStream::Create(name));
        out->Write(ByteArray{1, 2, 3, 4});
        // The writer is closed before the same path is opened for reading, so that all four bytes
        // are in the file by then.
        out->Close();
    }
    Ref<InputStream> in = InputStream::Wrap(core::FileStream::OpenRead(name));
    EXPECT_EQ(in->Remaining(), 4);
    EXPECT_EQ(in->Read(), 1);
    EXPECT_TRUE(in->MarkSupported());
    // Marked at position 1: the block read takes the remaining three bytes, the next one finds the
    // end, and Reset returns to the byte 2.
    in->Mark(0);
    ByteArray buf(8);
    EXPECT_EQ(in->Read(buf, 0, 8), 3);
    EXPECT_EQ(in->Read(buf, 0, 8), -1);
    in->Reset();
    EXPECT_EQ(in->Read(), 2);
    // Closed before the removal, because some platforms refuse to delete an open file.
    in->Close();
    std::filesystem::remove(path);
    EXPECT_THROW(core::FileStream::OpenRead(name), core::IOException);
}

}  // namespace

namespace {

// The growable buffer grows by itself: bytes past the length it once had read
// back as zeros, however the length came back.
TEST(MemoryStreamTest, GrowableKeepsItsBytesAndZerosItsGaps) {
    core::MemoryStream m;
    const uint8_t abc[] = {'a', 'b', 'c'};
    m.Write(abc, 3);
    // Shrinking to 1 and growing back to 3 must not bring 'b' and 'c' back, although the buffer
    // once held them.
    m.SetLength(1);
    m.SetLength(3);
    EXPECT_EQ(std::vector<uint8_t>(m.Data(), m.Data() + m.Length()),
              (std::vector<uint8_t>{'a', 0, 0}));
    // Two past the length of 3: the write fills indexes 3 and 4 with zeros, puts 9 at index 5 and
    // makes the length 6.
    m.SetPosition(5);
    m.WriteByte(9);
    EXPECT_EQ(std::vector<uint8_t>(m.Data(), m.Data() + m.Length()),
              (std::vector<uint8_t>{'a', 0, 0, 0, 0, 9}));
    m.SetPosition(1);
    // Overwrites indexes 1 and 2 with 'a' and 'b', so the length stays 6.
    m.WriteSome(abc, 2);  // in place, not at the end
    EXPECT_EQ(m.Length(), 6);
    EXPECT_EQ(m.Data()[2], 'b');

    // Many small appends across several regrowths.
    core::MemoryStream big;
    std::vector<uint8_t> expected;
    for (int i = 0; i < 20000; ++i) {
        // The bytes vary with i, so a piece lost or misplaced when the buffer moves shows up in
        // the comparison of all 60000 bytes.
        const uint8_t piece[3] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i * 7)};
        big.WriteSome(piece, 3);
        expected.insert(expected.end(), piece, piece + 3);
    }
    EXPECT_EQ(std::vector<uint8_t>(big.Data(), big.Data() + big.Length()), expected);
    // Clear has to reset the position too; otherwise the next byte would land far behind index 0.
    big.Clear();
    EXPECT_EQ(big.Length(), 0);
    big.WriteByte(4);
    EXPECT_EQ(big.ToArray()[0], 4);
}

}  // namespace

namespace {

// What a memory stream holds, kept the plain way: the bytes up to the
// length (a fixed stream's whole array), the length and the position.
struct StreamModel {
    bool fixed;
    // For a growable stream the size of this vector equals length. For a fixed one it is the
    // capacity and does not change, while length may be smaller.
    std::vector<uint8_t> bytes;
    // The position may lie beyond the length after a seek.
    int64_t length = 0, position = 0;

    void Write(const uint8_t* src, int32_t count) {
        // Returns before the capacity check, so an empty write neither throws nor moves the
        // position, even beyond the end of a fixed array.
        if (count <= 0)
            return;
        const int64_t end = position + count;
        // Checked before anything changes, so a refused write leaves the model as it was. With 64
        // bytes, 5 bytes at position 60 end at 65 and are refused.
        if (fixed && end > int64_t(bytes.size()))
            throw core::NotSupportedException();
        if (!fixed && end > length)
            bytes.resize(size_t(end), 0);  // a gap after a seek reads as zeros
        std::copy(src, src + count, bytes.begin() + position);
        position = end;
        // A write inside the existing content must not shorten it.
        length = std::max(length, end);
    }
    void SetLength(int64_t value) {
        if (fixed && value > int64_t(bytes.size()))
            throw core::NotSupportedException();
        // A fixed stream keeps the bytes behind a shortened length, and they reappear when it
        // grows again. In a growable one they are dropped here and return as zeros.
        if (!fixed)
            bytes.resize(size_t(value), 0);
        length = value;
        // Applies when growing too: with position 10 and length 6, a new length of 8 moves the
        // position to 8.
        position = std::min(position, length);
    }
    // Tells when AppendRoom should give a pointer: not for a fixed stream, and not with the
    // position past the length.
    bool AtEnd() const { return !fixed && position == length; }
    // Negative when the position is past the length; users of this value compare it or clamp it at
    // zero.
    int64_t Left() const { return length - position; }
};

// The record items of 1, 2, 4 or 8 bytes, as they are stored.
template <class U>
void PutItemOf(core::MemoryStream& m, const uint8_t* src) {
    U v;
    // Copied because src need not be aligned for U. The model gets the same raw bytes, so
    // WriteItem has to store the value just as it lies in memory.
    std::memcpy(&v, src, sizeof v);
    m.WriteItem(v);
}
void PutItem(core::MemoryStream& m, const uint8_t* src, int32_t width) {
    switch (width) {
        case 1:
            return PutItemOf<uint8_t>(m, src);
        case 2:
            return PutItemOf<uint16_t>(m, src);
        case 4:
            return PutItemOf<uint32_t>(m, src);
        // Stands for width 8; the callers pass 1, 2, 4 or 8.
        default:
            return PutItemOf<uint64_t>(m, src);
    }
}
template <class U>
bool GetItemOf(core::MemoryStream& m, uint8_t* dst) {
    U v;
    // When too few bytes are left, dst stays untouched and the caller gets false.
    if (!m.ReadItem(v))
        return false;
    std::memcpy(dst, &v, sizeof v);
    return true;
}
bool GetItem(core::MemoryStream& m, uint8_t* dst, int32_t width) {
    switch (width) {
        case 1:
            return GetItemOf<uint8_t>(m, dst);
        case 2:
            return GetItemOf<uint16_t>(m, dst);
        case 4:
            return GetItemOf<uint32_t>(m, dst);
        default:
            return GetItemOf<uint64_t>(m, dst);
    }
}

// Every member of a memory stream, in a long seeded mix, against the plain
// model: the inline paths keep their own window on the buffer, and any
// member that moves the position, the length or the buffer without setting
// it again shows here as a wrong byte, position or answer.
TEST(MemoryStreamTest, EveryMemberAgreesWithThePlainModelInAnyOrder) {
    for (bool fixed : {false, true}) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << (fixed ? "fixed" : "growable") << " seed " << seed);
            ByteArray array(64);
            // The values wrap after 255 but are distinct across the 64 elements, so a read from a
            // wrong offset is noticed.
            for (int32_t i = 0; i < array.Length(); ++i)
                array[i] = uint8_t(200 + i);
            // A growable stream is built with 0 for odd seeds and 5 for even ones; its length
            // starts at 0 either way.
            core::MemoryStream m = fixed ? core::MemoryStream(array, 0, 64)
                                         : core::MemoryStream(int32_t(seed % 2 ? 0 : 5));
            // Vec copies the array, so writes through the stream cannot reach the model and hide a
            // difference.
            StreamModel model{fixed, fixed ? Vec(array) : std::vector<uint8_t>{}};
            model.length = int64_t(model.bytes.size());
            uint32_t state = seed * 2654435761u;
            auto next = [&state](uint32_t below) {
                // Unsigned wraparound is intended and makes each seed repeatable. The low bits of
                // such a generator have short cycles, hence the shift by 8 below.
                state = state * 1664525u + 1013904223u;
                return int32_t((state >> 8) % below);
            };
            for (int op = 0; op < 4000; ++op) {
                SCOPED_TRACE(op);
                // Twelve bytes suffice: blocks have at most 9, items 8, and the append room uses
                // at most 10.
                uint8_t src[12], got[12], want[12];
                for (uint8_t& b : src)
                    b = uint8_t(next(256));
                const int32_t n = next(10);
                switch (next(10)) {
                    case 0:
                    case 1: {  // the inline appends, or Write when they cannot
                        // Odd steps write n bytes as a block, even ones a single item. For n from
                        // 0 to 9 the shift does not produce n itself (2 gives 4, 8 gives 1), so
                        // count == n tells the two apart.
                        const int32_t count = op % 2 ? n : 1 << (n % 4);
                        bool threw = false, modelThrew = false;
                        try {
                            if (count == n)
                                m.WriteSome(src, n);
                            else
                                PutItem(m, src, count);
                        } catch (const core::NotSupportedException&) {
                            threw = true;
                        }
                        try {
                            model.Write(src, count);
                        } catch (const core::NotSupportedException&) {
                            modelThrew = true;
                        }
                        // Both must refuse the same writes. The checks after the switch then show
                        // that a refused write moved neither position nor length.
                        ASSERT_EQ(threw, modelThrew);
                        break;
                    }
                    case 2:
                        if (model.fixed && model.position >= int64_t(model.bytes.size())) {
                            EXPECT_THROW(m.WriteByte(src[0]), core::NotSupportedException);
                        } else {
                            m.WriteByte(src[0]);
                            model.Write(src, 1);
                        }
                        break;
                    case 3: {  // room at the end, partly used
                        uint8_t* room = m.AppendRoom(n + 1);
                        ASSERT_EQ(room != nullptr, model.AtEnd());
                        if (room) {
                            // From 0 to n + 1, so the room may be left unused or filled
                            // completely; only the bytes passed to Append count towards the
                            // length.
                            const int32_t used = next(n + 2);
                            std::copy(src, src + used, room);
                            m.Append(used);
                            model.Write(src, used);
                        }
                        break;
                    }
                    case 4: {
                        const int32_t count = op % 2 ? n : 1 << (n % 4);
                        const bool ok = count == n ? m.ReadSome(got, n) : GetItem(m, got, count);
                        // All or nothing, unlike Read. With the position past the length Left is
                        // negative, so even a request for 0 bytes must answer false.
                        ASSERT_EQ(ok, model.Left() >= count);
                        if (ok) {
                            std::copy_n(model.bytes.begin() + model.position, count, want);
                            ASSERT_TRUE(std::equal(got, got + count, want));
                            model.position += count;
                        }
                        break;
                    }
                    case 5: {
                        const uint8_t* p = m.TakeSome(n);
                        // For n = 0 a null and a non-null pointer are both accepted.
                        if (n > 0) {
                            ASSERT_EQ(p != nullptr, model.Left() >= n);
                        }
                        if (p) {
                            ASSERT_TRUE(std::equal(p, p + n, model.bytes.begin() + model.position));
                            model.position += n;
                        }
                        break;
                    }
                    case 6:
                        if (next(2)) {
                            const int32_t r = m.Read(got, n);
                            // Read delivers what there is: with 3 bytes left and n = 7 it answers
                            // 3, and at or past the end 0, not -1.
                            const auto expect =
                                int32_t(std::max<int64_t>(0, std::min<int64_t>(n, model.Left())));
                            ASSERT_EQ(r, expect);
                            ASSERT_TRUE(
                                std::equal(got, got + r, model.bytes.begin() + model.position));
                            model.position += r;
                        } else {
                            const int32_t b = m.ReadByte();
                            ASSERT_EQ(b,
                                      model.Left() > 0 ? model.bytes[size_t(model.position)] : -1);
                            // Advances by one for a byte and by nothing at the end.
                            model.position += b >= 0;
                        }
                        break;
                    case 7:  // anywhere, past the end too
                        // Reaches up to 5 past the length, which leads later writes into gaps or,
                        // on a full fixed stream, into refusals.
                        model.position = next(int32_t(model.length) + 6);
                        m.SetPosition(model.position);
                        break;
                    case 8: {
                        const int64_t length = next(int32_t(model.length) + 8);
                        if (model.fixed && length > int64_t(model.bytes.size())) {
                            EXPECT_THROW(m.SetLength(length), core::NotSupportedException);
                        } else {
                            m.SetLength(length);
                            model.SetLength(length);
                        }
                        break;
                    }
                    default:
                        // Clearing is kept rare so that the buffer can grow in between. A fixed
                        // stream skips the draw and goes straight to the seek.
                        if (!model.fixed && next(40) == 0) {
                            m.Clear();
                            model = StreamModel{false, {}};
                        } else {  // back to the end, the writers' usual state
                            model.position = model.length;
                            m.Seek(0, core::SeekOrigin::End);
                        }
                        break;
                }
                ASSERT_EQ(m.Position(), model.position);
                ASSERT_EQ(m.Length(), model.length);
                // Remaining stops at 0 where Left turns negative.
                ASSERT_EQ(m.Remaining(), std::max<int64_t>(0, model.Left()));
            }
            // Catches wrong bytes that no later read in the run happened to touch. Just the first
            // Length() bytes count, as a fixed model may hold more.
            ASSERT_TRUE(std::equal(m.Data(), m.Data() + m.Length(), model.bytes.begin()));
        }
    }
}

}  // namespace
