#pragma once
// The body of the packaged-asset fuzz target: the file list and an asset's
// unscrambling (framework/resource/AssetReader.cpp) over a host that serves
// the input. The input is cut at the first NUL into the file list and the
// bytes of one scrambled asset. Shared with the test that replays its
// committed seeds in every build. A crash, a hang, an escaping exception, a
// name that leaves the asset folder or a changed length is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/resource/AssetReader.h"
#include "tests/framework/resource/TestHost.h"
#include "tests/fuzz/HostFileReaders.h"

namespace fuzz {

inline void RunAssetFiles(const uint8_t* data, size_t size) {
    using tovel::vanta::util::AssetReader;
    if (size > (1u << 20))
        return;
    static sweetshop::test::TestHost* host = [] {
        auto* h = new sweetshop::test::TestHost(ScratchFile("assets"));
        core::HostContext::Set(h);
        return h;
    }();
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const size_t nul = in.find('\0');
    const std::string_view list = in.substr(0, nul);
    const std::string_view asset = nul == in.npos ? std::string_view() : in.substr(nul + 1);
    host->assets.files.clear();
    host->assets.files["Data/filelist"] = std::vector<uint8_t>(list.begin(), list.end());
    host->assets.files["Data/fuzz.dat"] = std::vector<uint8_t>(asset.begin(), asset.end());
    AssetReader::ResetForTest();
    AssetReader::SetSecurity(core::JArray<int64_t>(), true);

    // The names the list holds, as the game asks for them.
    int asked = 0;
    for (size_t at = 0; at <= list.size() && asked < 16; ++asked) {
        size_t end = list.find('\n', at);
        if (end == list.npos)
            end = list.size();
        const core::String name = core::String::FromUtf8(list.substr(at, end - at));
        AssetReader::Exist(name);
        for (const core::String& v : AssetReader::GetAccessFilesList(name))
            if (v.IsNull())
                std::abort();
        at = end + 1;
    }
    const core::ByteArray bytes = AssetReader::GetData(core::String(u"fuzz.dat"));
    if (bytes.IsNull() || size_t(bytes.Length()) != asset.size())
        std::abort();
}

}  // namespace fuzz
