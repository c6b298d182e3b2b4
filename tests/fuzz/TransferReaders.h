#pragma once
// The bodies of the migration-blob and select-reply fuzz targets, shared
// with the test that replays their committed seeds in every build.
//
// Migration blob: the bytes as the service hands them back, read into
// blocks and both records checked. Select reply: the phone's rows read into
// records. Each must read or fail with one of the framework's exceptions,
// never read past its input, never allocate what the input only announces.

#include <cstddef>
#include <cstdint>

#include "framework/core/Exception.h"
#include "framework/platform/SqlRecord.h"
#include "game/online/Migration.h"

namespace fuzz {

inline void RunMigrationBlob(const uint8_t* data, size_t size) {
    using game::online::MigrationBlob;
    try {
        MigrationBlob::CheckedRecords(
            MigrationBlob::ReadBlocks(core::ByteArray::CopyOf(data, int32_t(size))));
    } catch (const core::Exception&) {
    }
}

inline void RunSelectReply(const uint8_t* data, size_t size) {
    try {
        const auto rows = tovel::vanta::native::SqlRecord::ReadSelectReply(
            core::ByteArray::CopyOf(data, int32_t(size)));
        // What was read packs again.
        if (rows)
            for (const auto& r : *rows)
                r.Pack();
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
