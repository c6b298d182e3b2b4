#pragma once
// The bodies of the fuzz targets for the small files read before the game
// starts: the editor's settings file (config.inf) and the save folder's name
// (ppName.inf). Shared with the test that replays their committed seeds in
// every build. A crash, a hang or an escaping foreign exception is a fault;
// a refusal is the contract.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/app/DataFolder.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "tests/fuzz/HostFileReaders.h"

namespace fuzz {

// config.inf: a value is found only whole, ASCII letters and digits.
inline void RunConfigInf(const uint8_t* data, size_t size) {
    using tovel::common::cfg::BuildSettings;
    using tovel::common::cfg::Config;
    if (size > (1u << 16))
        return;
    static const std::string folder = [] {
        const std::string root = std::filesystem::path(ScratchFile("appdata")).string();
        std::filesystem::create_directories(root + "/" + BuildSettings().editorFolder.ToUtf8());
        return root;
    }();
    core::Hooks::Get().userAppDataFolder = [] { return core::String::FromUtf8(folder); };
    WriteScratch(folder + "/" + BuildSettings().editorFolder.ToUtf8() + "/config.inf", data, size);
    for (const char16_t* key : {u"language", u"server", u"debug", u"a", u""}) {
        const core::String value = Config::GetConfigValue(core::String(std::u16string_view(key)));
        if (value.IsNull())
            continue;
        if (value.IsEmpty())
            std::abort();
        for (char16_t c : value.view())
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
                std::abort();
    }
}

// ppName.inf: one path component or an IOException, never a way out of the
// folder it names a child of.
inline void RunFolderName(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return;
    const core::String text =
        core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    core::String name;
    try {
        name = tovel::vanta::ui::DataFolder::CheckFolderName(text);
    } catch (const core::Exception&) {
        return;
    }
    const std::u16string_view v = name.view();
    if (v.empty() || v == u"." || v == u".." || v.find(u'/') != v.npos || v.find(u'\\') != v.npos ||
        v.find(u'\0') != v.npos || v.find(u':') != v.npos)
        std::abort();
}

}  // namespace fuzz
