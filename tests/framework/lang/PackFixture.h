#pragma once
// A language with packaged resources: the English template, an "xls.dat"
// and a fixed-advance font measure, and helpers to load packs from strings.

#include <string>
#include <vector>

#include "framework/lang/LanguagePack.h"
#include "tests/framework/lang/LanguageFixture.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {

inline core::ByteArray BytesOf(const std::string& s) {
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

class PackTest : public LanguageTest {
  protected:
    void SetUp() override {
        LanguageTest::SetUp();
        Base(Language::ENGLISH);
        Xls({});
        auto& sv = Language::GetServices();
        sv.setFontScale = [this](int32_t s) { fontScale_ = s; };
        sv.setFontOffset = [this](float o) { fontOffset_ = o; };
        sv.fontScale = [this] { return fontScale_; };
        // Every unit is 6 pixels wide: widths are exact.
        sv.newFontMeasure = [] {
            return std::function<int32_t(const core::String&)>(
                [](const core::String& s) { return 6 * s.size(); });
        };
    }

    void Template(const std::string& text) { assets_.Put("language_pack_template_en.txt", text); }
    void TemplateJa(const std::string& text) { assets_.Put("language_pack_template_ja.txt", text); }
    // "xls.dat" with the given entries.
    void Xls(const std::vector<std::pair<std::string, std::string>>& entries) {
        tools::ArchiveWriter w;
        for (const auto& [name, text] : entries)
            w.Add(name, text);
        assets_.Put("xls.dat", w.Build());
    }
    void Formats(std::u16string_view text) {
        Language::SetLanguagePackFormats(Language::ReadLangPackFormats(core::String(text)));
    }
    static void Load(const std::string& pack) {
        Language::LoadLanguagePack(BytesOf(pack), nullptr);
    }
    static void Load(const std::string& pack, const std::string& partial) {
        Language::LoadLanguagePack(BytesOf(pack), BytesOf(partial));
    }
    // The pack text lines of a record, joined by "|".
    static std::string To(int32_t id) {
        auto records = Language::GetLanguagePackRecords();
        if (!records || size_t(id) >= records->size() || !(*records)[size_t(id)])
            return "<no record>";
        std::string out;
        for (const core::String& line : *(*records)[size_t(id)]->To)
            out += (out.empty() ? "" : "|") + line.ToUtf8();
        return out;
    }
    static std::string Convert(std::u16string_view file, const std::string& bytes) {
        return Text(Language::ConvertLanguagePack(core::String(file), BytesOf(bytes)));
    }

    AssetFixture assets_;
    int32_t fontScale_ = 100;
    float fontOffset_ = 0;
};

}  // namespace sweetshop::test
