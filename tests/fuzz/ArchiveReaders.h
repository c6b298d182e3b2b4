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
#include "framework/resource/JarInflater.h"

namespace fuzz {

inline void RunArchiveReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::util::JarInflater;
    if (size > (1u << 20))
        return;
    tovel::common::cfg::Config::PRINT = false;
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
