#pragma once
// The body of the storage-reader fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The first input byte picks the reader; the rest is what a damaged save, a
// hostile dump, test-data file or packed text could hold. Expected failures
// are the system's exceptions; a crash, a hang, an escaping foreign exception,
// a large allocation or a Huffman stream that does not survive a second round
// trip is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/resource/BitArrayStream.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/IntentUtil.h"
#include "framework/resource/RecordFile.h"
#include "framework/resource/Storage.h"

namespace fuzz {

inline bool SameBytes(const core::ByteArray& a, const core::ByteArray& b) {
    if (a.size() != b.size())
        return false;
    for (int32_t i = 0; i < a.size(); ++i) {
        if (a.data()[i] != b.data()[i])
            return false;
    }
    return true;
}

inline void RunStorageReader(int op, const core::ByteArray& bytes) {
    using namespace tovel::vanta::util;
    switch (op) {
        case 0: {
            core::ByteArray out = Compressor::Expand(bytes);
            // Whatever decodes must survive its own round trip.
            if (out.size() > 0 && !SameBytes(Compressor::Expand(Compressor::Compress(out)), out))
                std::abort();
            break;
        }
        case 1:
            for (const RecordFile::Entry& e : RecordFile::ParseDump(bytes)) {
                if (e.rcId < 0 || e.rcId >= RecordFile::RECORD_MAX || e.data.IsNull())
                    std::abort();
            }
            break;
        case 2: {
            static const core::ByteArray key{0x3C, 0xA5, 0x0F, 0x96};
            RecordFile::Decode(bytes.Clone(), key);
            break;
        }
        case 3:
            for (const RecordFile::TestEntry& e : RecordFile::ParseTestData(bytes))
                Storage::CheckName(e.name);
            break;
        case 4: {
            std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                                  size_t(bytes.size()));
            IntentUtil::UnpackReceivedData(core::String::FromLatin1(text));
            break;
        }
        default: {
            BitArrayInputStream bits(bytes, 0);
            int64_t n = 0;
            while (bits.Read() >= 0)
                ++n;
            if (n != int64_t(bytes.size()) * 8)
                std::abort();
            std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                                  size_t(bytes.size()));
            core::String name = core::String::FromUtf8(text);
            RecordFile::NumberOf(name, 0);
            RecordFile::Parse(name);
            Storage::CheckName(name);
            break;
        }
    }
}

inline void RunStorageReaders(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    try {
        RunStorageReader(data[0] % 6, bytes);
    } catch (const core::Exception&) {
        // Damaged input ends in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
