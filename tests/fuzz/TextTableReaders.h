#pragma once
// The body of the text-table fuzz target, shared with the test that replays
// its committed seeds in every build.
//
// The input is read both ways it can arrive: as the user table of a save
// (Deserialize) and as "strtbl.txt" in a possibly downloaded archive (Load).
// Expected failures are the system's exceptions; a crash, a hang or a large
// allocation is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/resource/JarInflater.h"
#include "framework/text/TextTable.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace fuzz {

inline void RunTextTableReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::util::JarInflater;
    using tovel::vanta::util::TextTable;
    if (size > (1u << 20))
        return;
    // Once per set of defaults: a published hook lives as long as the process,
    // so installing (or resetting) for every input would grow without end.
    static uint64_t installedFor = UINT64_MAX;
    if (core::Hooks::Generation() != installedFor) {
        JarInflater::InstallHooks();
        installedFor = core::Hooks::Generation();
    }
    TextTable::ResetForTest();
    const core::ByteArray bytes = core::ByteArray::CopyOf(data, int32_t(size));
    try {
        java::io::ByteArrayInputStream in(bytes);
        TextTable::Deserialize(in);
    } catch (const core::Exception&) {
    }
    // Whatever was read writes out and reads back to the same bytes.
    java::io::ByteArrayOutputStream out;
    TextTable::Serialize(out);
    const core::ByteArray first = out.ToByteArray();
    java::io::ByteArrayInputStream again(first);
    TextTable::Deserialize(again);
    java::io::ByteArrayOutputStream out2;
    TextTable::Serialize(out2);
    const core::ByteArray second = out2.ToByteArray();
    if (first.size() != second.size() || !std::equal(first.begin(), first.end(), second.begin()))
        std::abort();

    sweetshop::tools::ArchiveWriter w;
    w.Add("strtbl.txt", std::vector<uint8_t>(data, data + size));
    const std::vector<uint8_t> archive = w.Build();
    TextTable::Load(
        core::New<JarInflater>(core::ByteArray::CopyOf(archive.data(), int32_t(archive.size()))));
    for (int32_t id : {-1, 0, 1, 999999, 1000000, 0x7FFFFFFF})
        TextTable::Get(id);
    TextTable::ResetForTest();
}

}  // namespace fuzz
