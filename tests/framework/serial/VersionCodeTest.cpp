#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"
#include "framework/serial/VersionCode.h"

namespace {

using core::ByteArray;
using core::New;
using core::Ref;
using tovel::common::ver::VersionCode;
using tovel::vanta::util::StreamUtil;

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

TEST(VersionCodeTest, WriterStampsTheCurrentVersion) {
    auto code = New<VersionCode>(3);
    auto out = code->OpenWrite();
    StreamUtil::WriteInt(*out, 7);
    out->Dispose();
    EXPECT_EQ(Vec(out->ToByteArray()), (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 7}));
    code->Push(1);
    EXPECT_EQ(Vec(code->OpenWrite()->ToByteArray()), (std::vector<uint8_t>{0, 0, 0, 1}));
}

TEST(VersionCodeTest, ReaderMakesTheStoredVersionCurrentWhileOpen) {
    auto code = New<VersionCode>(3);
    {
        auto in = code->OpenRead(ByteArray{0, 0, 0, 2, 0, 0, 0, 9});
        EXPECT_EQ(code->Version(), 2);
        EXPECT_EQ(int32_t(*code), 2);
        EXPECT_EQ(StreamUtil::ReadInt(*in), 9);
        in->Dispose();
        EXPECT_EQ(code->Version(), 3);
        in->Dispose();  // a second Dispose pops nothing more
    }
    code->Push(1);
    {
        auto outer = code->OpenRead(ByteArray{0, 0, 0, 2});
        {
            auto inner = code->OpenRead(ByteArray{0, 0, 0, 0});
            EXPECT_EQ(code->Version(), 0);
        }  // dropping the last reference disposes
        EXPECT_EQ(code->Version(), 2);
    }
    EXPECT_EQ(code->Version(), 1);
}

TEST(VersionCodeTest, AcceptedAndRefusedVersions) {
    auto code = New<VersionCode>(3);
    for (ByteArray data : {ByteArray{0, 0, 0, 3}, ByteArray{0xFF, 0xFF, 0xFF, 0xFE}}) {
        auto in = code->OpenRead(data);
        EXPECT_EQ(code->Version(), StreamUtil::ReadInt(*New<java::io::ByteArrayInputStream>(data)));
    }
    EXPECT_EQ(code->Version(), 3);
    try {
        code->OpenRead(ByteArray{0, 0, 0, 4, 1});
        ADD_FAILURE() << "newer data was accepted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(
            e.Message().ToUtf8(),
            "書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。"
            "データバージョン[4] > アプリバージョン[3]");
    }
    EXPECT_EQ(code->Version(), 3);
    EXPECT_THROW(code->OpenRead(ByteArray{0, 0, 1}), java::io::EOFException);
    EXPECT_EQ(code->Version(), 3);
}

TEST(VersionCodeTest, PopAndCopy) {
    auto code = New<VersionCode>(5);
    code->Pop();
    EXPECT_EQ(code->Version(), 5);
    auto in = code->OpenRead(ByteArray{0, 0, 0, 4});
    VersionCode copy(*code);
    in->Dispose();
    EXPECT_EQ(code->Version(), 5);
    EXPECT_EQ(copy.Version(), 4);
    EXPECT_EQ(copy.Push(2).Push(1).Version(), 1);
    copy.SetLatest(9);
    copy.Pop();
    copy.Pop();
    copy.Pop();
    EXPECT_EQ(copy.Version(), 9);
}

TEST(VersionCodeTest, ArchiveEntries) {
    struct Restore {
        ~Restore() { core::Hooks::Reset(); }
    } restore;
    core::Hooks::Get().jarExist = [](const Ref<core::Object>&, const core::String& name) {
        return name == u"data.bin";
    };
    core::Hooks::Get().jarGetData = [](const Ref<core::Object>&, const core::String&) {
        return ByteArray{0, 0, 0, 1, 0x2A};
    };
    auto code = New<VersionCode>(2);
    Ref<core::Object> jar = New<core::Object>();
    EXPECT_TRUE(code->OpenRead(jar, u"none.bin").IsNull());
    auto in = code->OpenRead(jar, u"data.bin");
    ASSERT_FALSE(in.IsNull());
    EXPECT_EQ(code->Version(), 1);
    EXPECT_EQ(StreamUtil::ReadByte(*in), 0x2A);
}

}  // namespace
