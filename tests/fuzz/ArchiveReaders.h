#pragma once
// The body of the archive-reader fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The input is an archive as it could arrive downloaded. Expected failures
// are the system's exceptions; a crash, a hang, an escaping foreign
// exception, a large allocation or an entry larger than the input is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/resource/ImageAtlasUtil.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace fuzz {

// The input as a resource list (its slots assigned, no objects made: a
// figure list) and as stored atlas hints.
inline void RunListReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::ui::ResourceManager;
    sweetshop::tools::ArchiveWriter w;
    w.Add("fig.inf", std::vector<uint8_t>(data, data + size));
    const std::vector<uint8_t> archive = w.Build();
    const core::Ref<ResourceManager> set = core::New<ResourceManager>();
    try {
        set->Load(core::ByteArray::CopyOf(archive.data(), int32_t(archive.size())), 3);
        size_t lines = 1;
        for (size_t i = 0; i < size; ++i)
            lines += data[i] == '\n';
        const size_t slots = set->GetList(ResourceManager::RES_FIGURE).size();
        if (slots > lines + size_t(ResourceManager::MAX_SLOT_INDEX) + 1)
            std::abort();
    } catch (const core::Exception&) {
    }
    set->Dispose();

    using tovel::vanta::util::ImageAtlasUtil;
    const std::vector<ImageAtlasUtil::Row> rows{{1, 256}, {2, -1}};
    ImageAtlasUtil::Load(core::ByteArray::CopyOf(data, int32_t(size)), rows);
    if (ImageAtlasUtil::LoadList() != rows)
        std::abort();
    for (const auto& h : ImageAtlasUtil::Hints())
        if (h.imgSize() > int32_t(size))
            std::abort();
}

inline void RunArchiveReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::util::JarInflater;
    if (size > (1u << 20))
        return;
    tovel::common::cfg::Config::PRINT = false;
    RunListReaders(data, size);
    try {
        JarInflater jar(core::ByteArray::CopyOf(data, int32_t(size)));
        core::JArray<core::String> names = jar.GetFiles();
        if (names.IsNull())
            std::abort();
        for (const core::String& name : names) {
            // Names with surrounding white space are trimmed away on lookup,
            // so a listed name need not be found again.
            jar.Exist(name);
            jar.GetSize(name);
            try {
                core::ByteArray bytes = jar.GetData(name);
                if (!bytes.IsNull() && size_t(bytes.size()) > size)
                    std::abort();
            } catch (const core::Exception&) {
            }
        }
        for (const char16_t* probe : {u"", u"../a", u"IMG/A.PNG", u"list.inf"}) {
            try {
                jar.GetData(core::String(std::u16string_view(probe)));
            } catch (const core::Exception&) {
            }
        }
        jar.Close();
        if (jar.Exist(u"a") || jar.GetSize(u"a") != -1)
            std::abort();
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
