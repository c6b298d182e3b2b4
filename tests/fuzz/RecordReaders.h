#pragma once
// The body of the record-reader fuzz target, shared with the test that
// replays the committed corpus and crash inputs in every build.
//
// The first input byte picks the stream kind (one that knows its length, or
// one that hides it and delivers short reads); the rest is a record whose own
// bytes choose which reader runs next. Expected failures are the system's
// exceptions; anything else escaping, a crash, a hang or a large allocation
// is a fault.

#include <cstddef>
#include <cstdint>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/DataInputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/StringUtil.h"
#include "framework/serial/StreamUtil.h"
#include "framework/serial/VersionCode.h"

namespace fuzz {

class HiddenLengthStream : public java::io::InputStream {
  public:
    HiddenLengthStream(core::Ref<java::io::InputStream> inner, int32_t chunk)
        : inner_(std::move(inner)), chunk_(chunk) {}
    int32_t Read() override { return inner_->Read(); }
    using java::io::InputStream::Read;
    int32_t ReadRaw(uint8_t* dst, int32_t len) override {
        return inner_->ReadRaw(dst, len < chunk_ ? len : chunk_);
    }
    // What a buffered source has ready: never the whole length.
    int32_t Available() override {
        int32_t n = inner_->Available();
        return n < chunk_ ? n : chunk_;
    }

  private:
    core::Ref<java::io::InputStream> inner_;
    int32_t chunk_;
};

inline void RunReader(java::io::InputStream& in, int op) {
    using tovel::vanta::util::StreamUtil;
    using tovel::vanta::util::StringUtil;
    switch (op) {
        case 0:
            StreamUtil::ReadInt(in);
            break;
        case 1:
            StreamUtil::ReadLong(in);
            break;
        case 2:
            StreamUtil::ReadString(in);
            break;
        case 3:
            StreamUtil::Read(in, true);
            break;
        case 4:
            StreamUtil::ReadFloat(in);
            StreamUtil::ReadDouble(in);
            break;
        case 5:
            StreamUtil::ReadBoolean(in);
            StreamUtil::ReadShortLE(in);
            StreamUtil::ReadFloat_iOS_OLD(in);
            break;
        case 6:
            StreamUtil::Read(in, int32_t(StreamUtil::ReadShort(in)));
            break;
        case 7: {
            core::ByteArray block = StreamUtil::Read(in, true);
            if (!block.IsNull()) {
                StringUtil::GetCode(block);
                StringUtil::GetString(block);
            }
            break;
        }
        case 8: {
            auto data = core::New<java::io::DataInputStream>(core::Ref<java::io::InputStream>(&in));
            data->ReadUTF();
            data->ReadIntLE();
            break;
        }
        case 9: {
            auto code = core::New<tovel::common::ver::VersionCode>(StreamUtil::ReadInt(in));
            core::ByteArray block = StreamUtil::Read(in, true);
            if (block.IsNull())
                break;
            auto body = code->OpenRead(block);
            StreamUtil::ReadString(*body);
            break;
        }
        case 10: {
            core::String text = StreamUtil::ReadString(in);
            core::String sep = StreamUtil::ReadString(in);
            StringUtil::Split(text, sep, true, false, true);
            break;
        }
        case 11:
            StringUtil::LoadStringArray(in, true);
            break;
        case 12:
            StreamUtil::ReadArray<core::JArray<core::JArray<core::JArray<int32_t>>>>(in, 4);
            break;
        default:
            StreamUtil::Read(in, false);
            break;
    }
}

inline void RunRecordReaders(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return;
    core::ByteArray record = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(record);
    if (data[0] & 1)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] >> 1));
    try {
        for (int step = 0; step < 10000; ++step) {
            int op = tovel::vanta::util::StreamUtil::ReadUnsignedByte(*in) % 14;
            RunReader(*in, op);
        }
    } catch (const core::Exception&) {
        // Damaged records end in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
