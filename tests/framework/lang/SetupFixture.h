#pragma once
// The language set-up over generated archives: "language.dat" with its
// settings, the format list, an injected device locale, scripted dialogs and
// recorded page views.

#include <string>
#include <utility>
#include <vector>

#include "framework/app/Dialog.h"
#include "framework/core/JLocale.h"
#include "framework/resource/PlayerPrefs.h"
#include "tests/framework/lang/PackFixture.h"

namespace sweetshop::test {

using tovel::vanta::util::PlayerPrefs;

// A pack header and one record.
inline std::string PackText(const std::string& title, const std::string& code,
                            const std::string& author = "someone", const std::string& text = "x") {
    return "\"@title\",\"" + title + "\"\n\"@language\",\"" + code + "\"\n\"@author\",\"" + author +
           "\"\n\"#1\",\"" + text + "\"\n";
}

class SetupTest : public PackTest {
  protected:
    void SetUp() override {
        PackTest::SetUp();
        Base(Language::JAPANESE);
        Template("1,text,0-1,One\n");
        auto& sv = Language::GetServices();
        sv.locale = [this] { return locale_; };
        sv.showDialog = [this](int32_t type, const core::String& title, const core::String& text) {
            dialogs_.push_back(std::to_string(type) + "|" + U8(title) + "|" + U8(text));
            return answer_;
        };
        sv.trackPageView = [this](const core::String& id, const core::JArray<core::String>& path) {
            std::string v = U8(id) + ":";
            for (const core::String& p : path)
                v += "/" + U8(p);
            views_.push_back(v);
        };
        sv.dispatchPageView = [this] { ++dispatches_; };
        Language::SetAnalyticsPropertyId(core::String(u"UA-test"));
    }

    void Locale(const char* language, const char* country) {
        locale_ = core::New<java::util::JLocale>(core::Utf8(language), core::Utf8(country));
    }
    void Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        tools::ArchiveWriter w;
        for (const auto& [name, text] : entries)
            w.Add(name, text);
        assets_.Put("language.dat", w.Build());
    }
    void FormatList() { assets_.Put("language_pack_format.txt", "text.txt,10,9\n"); }

    static std::string Pref(const char16_t* key) {
        const core::String k{std::u16string_view(key)};
        return PlayerPrefs::HasKey(k) ? U8(PlayerPrefs::GetString(k)) : "<none>";
    }
    // Element 1 of every row, joined by "|".
    static std::string Files(const core::JArray<core::JArray<core::String>>& rows) {
        if (rows.IsNull())
            return "<null>";
        std::string out;
        for (const auto& row : rows)
            out += (out.empty() ? "" : "|") + U8(row[1]);
        return out;
    }

    core::Ref<java::util::JLocale> locale_ =
        core::New<java::util::JLocale>(core::String(u"ja"), core::String(u"JP"));
    std::vector<std::string> dialogs_;
    std::vector<std::string> views_;
    int32_t dispatches_ = 0;
    int32_t answer_ = tovel::vanta::ui::Dialog::BUTTON_YES;
};

}  // namespace sweetshop::test
