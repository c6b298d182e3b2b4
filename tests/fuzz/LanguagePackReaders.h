#pragma once
// The bodies of the two language-pack fuzz targets (the readers, and the
// pack loads), shared with the test that replays their committed seeds in
// every build.
//
// The input is cut at NUL bytes into up to three parts: a pack, a partial
// pack (or a template, a settings file, a format list) and a resource text
// file. Each part goes through the reader it could reach: the template and
// the light pack reader, the settings file, the format list, the pack
// header, the built-in pack's entry reader, the optimiser over a fixed
// template, the Hindi conversion of the bytes as UTF-16, and pack loads
// over a fixed template and over the input as template, each followed by
// conversions. Expected failures are the system's exceptions; a crash, a
// hang, an escaping exception or a result out of proportion to its input is
// a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguageConfig.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguageState.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace fuzz {

inline core::ByteArray PackBytes(std::string_view s) {
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

// The input's three parts, cut at the first two NUL bytes, with the
// language layer reset for them.
struct PackParts {
    std::string_view parts[3];
    PackParts(const uint8_t* data, size_t size) {
        tovel::common::cfg::Config::PRINT = false;
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = tovel::vanta::util::Language::ENGLISH;
        std::string_view in(reinterpret_cast<const char*>(data), size);
        for (int i = 0; i < 3; ++i) {
            size_t nul = i < 2 ? in.find('\0') : in.npos;
            parts[i] = in.substr(0, nul);
            in = nul == in.npos ? std::string_view() : in.substr(nul + 1);
        }
    }
};

// The readers of one part at a time: fast, so the target sees thousands of
// inputs in a few seconds.
inline void RunLanguagePacks(const uint8_t* data, size_t size) {
    using tovel::vanta::util::Language;
    using tovel::vanta::util::LanguageConfig;
    if (size > (1u << 16))
        return;
    const PackParts cut(data, size);
    const auto& parts = cut.parts;
    const core::String text0 = core::String::FromUtf8(parts[0]);

    Language::LangPackRecords records;
    try {
        Language::ReadTemplate(PackBytes(parts[0]), records);
    } catch (const core::Exception&) {
    }
    if (records.size() > size_t(Language::MAX_RECORD_NUMBER) + 512)
        std::abort();
    try {
        if (Language::ReadLangPackRecords(text0).size() > Language::MAX_RECORD_NUMBER + 1)
            std::abort();
    } catch (const core::Exception&) {
    }
    try {
        LanguageConfig config;
        config.Load(PackBytes(parts[0]));
        if (config.settings_.size() > size)
            std::abort();
        config.GetLanguageSettings(text0);
    } catch (const core::Exception&) {
    }
    try {
        Language::ReadLangPackFormats(text0);
    } catch (const core::Exception&) {
    }

    // The pack header, the built-in pack's entries and the optimiser read
    // any bytes; what they give stays in proportion to the input.
    {
        const auto info = Language::GetLanguagePackInfo(PackBytes(parts[0]));
        for (const core::String* f :
             {&info->Title, &info->Code, &info->Appli, &info->Version, &info->Scale})
            if (!f->IsNull() && f->size() > int32_t(size))
                std::abort();
    }
    try {
        if (Language::ReadBuiltInPackEntry(PackBytes(parts[0])).size() > size + 1)
            std::abort();
    } catch (const core::Exception&) {
    }
    Language::GetServices().readResource = [](const core::String&) { return core::ByteArray(); };
    try {
        core::String footer, original, copy;
        Language::OptimizeLanguagePack(
            text0, core::String(u"1,text,0-1,Red\n2,text,1-1,Red2\n3,text,2-1,Blue\n,,,Sky\n"),
            footer, original, copy, true);
        if (original.size() + copy.size() > 16 * (int64_t(size) + 64))
            std::abort();
    } catch (const core::Exception&) {
    }
    Language::ResetForTest();
}

// The Hindi conversion, then pack loads over a fixed template and over the
// input as template, each followed by conversions: they build their tables
// anew for every input, so this target of its own runs far fewer inputs a
// second.
inline void RunLanguagePackLoads(const uint8_t* data, size_t size) {
    using tovel::vanta::util::Language;
    if (size > (1u << 16))
        return;
    const PackParts cut(data, size);
    const auto& parts = cut.parts;
    {
        // The input's bytes as UTF-16 units, converted while the code is "hi".
        std::u16string units(parts[0].size() / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = char16_t(uint8_t(parts[0][2 * i]) | uint8_t(parts[0][2 * i + 1]) << 8);
        tovel::vanta::util::lang::PackState hindi;
        hindi.code = core::String(u"hi");
        tovel::vanta::util::lang::SetPack(std::move(hindi));
        if (Language::UnicodeToChanakya(core::String(units)).IsNull())
            std::abort();
        Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    }
    static const std::string fixedTemplate =
        "1,text,0-1,Red\n2,text,1-1,Blue\n,,,Sky\n3,text,2-0&3-2,<po=c>Green</po>\n"
        "4,lib.language,0-0&0-0,OK\n5,softkey,0-1,Go\n";
    static const std::string fixedJa = "4,lib.language,0-0,\xE7\xA2\xBA\xE8\xAA\x8D\n";
    static const std::vector<uint8_t> xls = [] {
        sweetshop::tools::ArchiveWriter w;
        w.Add("text.txt", std::string("\xE8\xB5\xA4\tRed\n\xE9\x9D\x92\tBlue\tSky\nx\ty\n"));
        w.Add("softkey.txt", std::string("\xE6\xB1\xBA\xE5\xAE\x9A\tGo\n"));
        return w.Build();
    }();
    Language::SetLanguagePackFormats(
        Language::ReadLangPackFormats(core::String(u"text,10,9\nsoftkey,10,9")));
    const core::ByteArray resource = PackBytes(parts[2]);
    for (int round = 0; round < 2; ++round) {
        const std::string templ = round == 0 ? fixedTemplate : std::string(parts[0]);
        Language::GetServices().readResource = [&](const core::String& name) -> core::ByteArray {
            if (name == u"language_pack_template_en.txt")
                return PackBytes(templ);
            if (name == u"language_pack_template_ja.txt")
                return PackBytes(fixedJa);
            if (name == u"xls.dat")
                return core::ByteArray::CopyOf(xls.data(), int32_t(xls.size()));
            return nullptr;
        };
        try {
            Language::LoadLanguagePack(PackBytes(parts[1]),
                                       round == 0 ? PackBytes(parts[0]) : core::ByteArray());
        } catch (const core::Exception&) {
        }
        for (std::u16string_view file : {u"text.txt", u"softkey.txt", u"data/Text.txt"}) {
            try {
                core::ByteArray out = Language::ConvertLanguagePack(core::String(file), resource);
                if (out.size() > 4 * (int64_t(size) + 16) + 1024)
                    std::abort();
            } catch (const core::Exception&) {
            }
        }
        Language::TranslateText(core::String(u"\u8d64"));
    }
    Language::ResetForTest();
}

}  // namespace fuzz
