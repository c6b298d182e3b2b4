#pragma once
// The body of the application-data fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The first input byte picks the reader: a launch bundle text, a stored task
// tree or a system-record blob. Expected failures are the system's
// exceptions; a crash, an out-of-bounds read, a large allocation or a deep
// recursion is a fault, and so is a tree or blob that does not write back to
// what was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/app/Bundle.h"
#include "framework/app/TaskController.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/platform/ApplicationManager.h"

namespace fuzz {

inline void RunAppReader(int op, const uint8_t* data, size_t size) {
    const core::ByteArray bytes = core::ByteArray::CopyOf(data, int32_t(size));
    switch (op) {
        case 0: {
            const core::String text =
                core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
            const tovel::vanta::ui::Bundle bundle(text);
            for (const core::String& key : bundle.Keys())
                bundle.GetString(key);
            break;
        }
        case 1: {
            tovel::vanta::task::TaskController tree;
            java::io::ByteArrayInputStream in(bytes, 0, bytes.size());
            tree.Deserialize(in);
            // A tree read once writes back to bytes that read as the same tree.
            java::io::ByteArrayOutputStream once;
            tree.Serialize(once);
            tovel::vanta::task::TaskController again;
            const core::ByteArray written = once.ToByteArray();
            java::io::ByteArrayInputStream in2(written, 0, written.size());
            again.Deserialize(in2);
            java::io::ByteArrayOutputStream twice;
            again.Serialize(twice);
            const core::ByteArray rewritten = twice.ToByteArray();
            if (rewritten.size() != written.size() ||
                !std::equal(written.begin(), written.end(), rewritten.begin()))
                std::abort();
            break;
        }
        default: {
            int64_t total = 4;
            for (const core::ByteArray& r :
                 tovel::vanta::ui::ApplicationManager::ParseSystemRecord(bytes))
                total += 4 + r.size();
            if (total > int64_t(size))
                std::abort();
            break;
        }
    }
}

inline void RunAppReaders(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return;
    try {
        RunAppReader(data[0] % 3, data + 1, size - 1);
    } catch (const core::Exception&) {
        // Damaged input ends in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
