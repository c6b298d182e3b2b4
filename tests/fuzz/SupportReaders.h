#pragma once
// The body of the support file's fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one byte choosing the reader, then its bytes: 0 a received file,
// 1 the size reply. Each must read or fail with FormatException, never read
// past its input, never allocate what the input only announces.

#include <cstddef>
#include <cstdint>

#include "framework/core/Exception.h"
#include "game/online/SupportFile.h"

namespace fuzz {

inline void RunSupportReaders(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    namespace support = game::online::support;
    try {
        if (data[0] % 2 == 0) {
            const support::Received r = support::ReadReceived(bytes);
            int64_t total = 0;
            for (const core::ByteArray& b : r.blocks)
                total += b.size();
            if (total > bytes.size())
                __builtin_trap();  // a block taken from bytes the file does not hold
        } else {
            const int32_t n = support::ParseSize(bytes);
            if (n < 0 || n > support::MAX_DOWNLOAD)
                __builtin_trap();
        }
    } catch (const core::FormatException&) {
    }
}

}  // namespace fuzz
