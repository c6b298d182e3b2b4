#include <gtest/gtest.h>

#include <cstdio>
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
    int32_t Read() override { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
    using InputStream::Read;

  private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};

class ByteSink : public OutputStream {
  public:
    void Write(int32_t b) override { bytes.push_back(uint8_t(b)); }
    using OutputStream::Write;
    std::vector<uint8_t> bytes;
};

TEST(ByteArrayInputStreamTest, ReadsBytesThenEndWithAvailableCountingDown) {
    auto in = New<ByteArrayInputStream>(ByteArray{7, 200, 9});
    std::vector<int32_t> seen, available;
    for (int i = 0; i < 4; ++i) {
        available.push_back(in->Available());
        seen.push_back(in->Read());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{7, 200, 9, -1}));
    EXPECT_EQ(available, (std::vector<int32_t>{3, 2, 1, 0}));
}

TEST(ByteArrayInputStreamTest, ReadsTheCallersArrayWithinItsRange) {
    ByteArray data{1, 2, 3, 4, 5};
    auto in = New<ByteArrayInputStream>(data, 1, 3);
    data[2] = 42;  // not a copy: the change is seen
    ByteArray buf(8);
    EXPECT_EQ(in->Read(buf, 0, 8), 3);
    EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{2, 42, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(in->Read(buf, 0, 8), -1);

    EXPECT_THROW(New<ByteArrayInputStream>(data, 3, 3), core::ArgumentException);
    EXPECT_THROW(New<ByteArrayInputStream>(data, -1, 1), core::ArgumentException);
    EXPECT_THROW(New<ByteArrayInputStream>(ByteArray()), core::ArgumentNullException);
    EXPECT_THROW(in->Read(buf, 6, 3), core::ArgumentException);
}

TEST(ByteArrayInputStreamTest, ZeroLengthReadAnswersMinusOne) {
    auto in = New<ByteArrayInputStream>(ByteArray{1, 2});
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
    in->Mark(0);
    EXPECT_EQ(in->Read(), 12);
    in->Reset();
    EXPECT_EQ(in->Read(), 12);
    EXPECT_EQ(in->Position(), 3);
}

TEST(ByteArrayInputStreamTest, Skip) {
    struct Case {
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
    EXPECT_EQ(in->Read(buf, 0, 5), -1);
}

TEST(InputStreamTest, AdaptersPassThroughWithoutStacking) {
    auto inner = New<ByteArrayInputStream>(ByteArray{1, 2, 3, 4, 5});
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
    EXPECT_EQ(inner->Read(), 2);
    EXPECT_EQ(outer->Skip(10), 3);
}

TEST(OutputStreamTest, ByteWiseSubclassGetsEveryByteOfABlock) {
    auto sink = New<ByteSink>();
    Ref<OutputStream> front = OutputStream::Wrap(sink->GetWrappedStream());
    front->Write(ByteArray{9, 8, 7, 6}, 1, 2);
    front->Write(5);
    EXPECT_EQ(sink->bytes, (std::vector<uint8_t>{8, 7, 5}));
    EXPECT_THROW(front->Write(ByteArray{1}, 1, 1), core::ArgumentException);
    EXPECT_THROW(front->Write(ByteArray()), core::NullReferenceException);
}

TEST(ByteArrayOutputStreamTest, BytesSurviveCloseAndResetEmpties) {
    auto out = New<ByteArrayOutputStream>();
    out->Write(1);
    out->Write(ByteArray{2, 3});
    out->Close();
    out->Dispose();
    EXPECT_EQ(Vec(out->ToByteArray()), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(out->Size(), 3);
    out->Reset();
    EXPECT_EQ(out->Size(), 0);
    EXPECT_EQ(out->ToByteArray().Length(), 0);
    out->Write(ByteArray{0xE3, 0x81, 0x82, 'A'});
    EXPECT_EQ(out->ToString(), core::Utf8("あA"));
}

TEST(FileStreamTest, WrittenFileReadsBackThroughWrap) {
    auto path = std::filesystem::temp_directory_path() / "sweetshop_filestream_test.bin";
    core::String name = core::String::FromUtf8(path.string());
    {
        Ref<OutputStream> out = OutputStream::Wrap(core::FileStream::Create(name));
        out->Write(ByteArray{1, 2, 3, 4});
        out->Close();
    }
    Ref<InputStream> in = InputStream::Wrap(core::FileStream::OpenRead(name));
    EXPECT_EQ(in->Remaining(), 4);
    EXPECT_EQ(in->Read(), 1);
    EXPECT_TRUE(in->MarkSupported());
    in->Mark(0);
    ByteArray buf(8);
    EXPECT_EQ(in->Read(buf, 0, 8), 3);
    EXPECT_EQ(in->Read(buf, 0, 8), -1);
    in->Reset();
    EXPECT_EQ(in->Read(), 2);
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
    m.SetLength(1);
    m.SetLength(3);
    EXPECT_EQ(std::vector<uint8_t>(m.Data(), m.Data() + m.Length()),
              (std::vector<uint8_t>{'a', 0, 0}));
    m.SetPosition(5);
    m.WriteByte(9);
    EXPECT_EQ(std::vector<uint8_t>(m.Data(), m.Data() + m.Length()),
              (std::vector<uint8_t>{'a', 0, 0, 0, 0, 9}));
    m.SetPosition(1);
    m.WriteSome(abc, 2);  // in place, not at the end
    EXPECT_EQ(m.Length(), 6);
    EXPECT_EQ(m.Data()[2], 'b');

    // Many small appends across several regrowths.
    core::MemoryStream big;
    std::vector<uint8_t> expected;
    for (int i = 0; i < 20000; ++i) {
        const uint8_t piece[3] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i * 7)};
        big.WriteSome(piece, 3);
        expected.insert(expected.end(), piece, piece + 3);
    }
    EXPECT_EQ(std::vector<uint8_t>(big.Data(), big.Data() + big.Length()), expected);
    big.Clear();
    EXPECT_EQ(big.Length(), 0);
    big.WriteByte(4);
    EXPECT_EQ(big.ToArray()[0], 4);
}

}  // namespace
