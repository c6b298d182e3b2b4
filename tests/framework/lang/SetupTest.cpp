// The set-up of every start: the pack list, the withheld packs, the stored
// choice and the automatic one, the applied pack; then switching packs, the
// pack header and the new-language notice.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "framework/app/Dialog.h"
#include "framework/core/URLEncoder.h"
#include "framework/resource/Storage.h"
#include "tests/framework/lang/SetupFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::Storage;

const std::string kSettings =
    "[language settings]\n"
    "code = ja\npriority = 9\nflag = switch\n"
    "code = en\npriority = 8\nflag = switch\n"
    "code = fr\npriority = 5\nflag = switch\n"
    "code = zh\npriority = 4\nflag = switch\n";
const std::string kWithKo = kSettings + "code = ko\npriority = 3\nflag = switch\n";
const std::string kWithKoKr = kSettings + "code = ko-KR\npriority = 3\nflag = switch\n";

struct Stored {
    std::string pack;
    int32_t match = 1;
    std::string locale = "ja-JP";
};

struct InitCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> packs;
    std::string settings = kSettings;
    std::pair<const char*, const char*> locale = {"ja", "JP"};
    std::optional<Stored> stored;
    bool koreanSwitch = true;
    bool formats = true;
    // Element 1 of the offered and withheld rows, the stored choice and the
    // pack applied.
    std::string offered, withheld, choice, applied;
};

class InitTest : public SetupTest {};

// Each case names only what it changes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
TEST_F(InitTest, ListsWithholdsChoosesAndApplies) {
    const std::string fr = PackText("Francais", "fr-FR");
    const InitCase cases[] = {
        {.name = "a pack and its copy partner",
         .packs = {{"fr.csv", fr}, {"fr(cpy).csv", fr}},
         .offered = "*Japanese|*English|fr.csv,fr(cpy).csv",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "the partner first",
         .packs = {{"fr(cpy).csv", fr}, {"fr.csv", fr}},
         .offered = "*Japanese|*English|fr.csv,fr(cpy).csv",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "a pack in a folder and one ending .txt",
         .packs = {{"sub/de.csv", fr}, {"de.txt", fr}},
         .offered = "*Japanese|*English",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "Korean switch off with a ko entry",
         .packs = {{"ko.csv", PackText("K", "ko")}, {"kokr.csv", PackText("K", "ko-KR")}},
         .settings = kWithKo,
         .koreanSwitch = false,
         .offered = "*Japanese|*English",
         .withheld = "kokr.csv|ko.csv",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "Korean switch off, only a ko-KR entry",
         .packs = {{"ko.csv", PackText("K", "ko")}, {"kokr.csv", PackText("K", "ko-KR")}},
         .settings = kWithKoKr,
         .koreanSwitch = false,
         .offered = "*Japanese|*English|kokr.csv",
         .withheld = "ko.csv",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "Korean switch on",
         .packs = {{"ko.csv", PackText("K", "ko")}, {"kokr.csv", PackText("K", "ko-KR")}},
         .settings = kWithKo,
         .locale = {"ko", "KR"},
         .offered = "*Japanese|*English|ko.csv|kokr.csv",
         .choice = "kokr.csv",
         .applied = "kokr.csv"},
        {.name = "zh-HK picks zh-TW",
         .packs = {{"cn.csv", PackText("C", "zh-CN")},
                   {"tw.csv", PackText("T", "zh-TW")},
                   {"sg.csv", PackText("S", "zh-SG")}},
         .locale = {"zh", "HK"},
         .offered = "*Japanese|*English|cn.csv|tw.csv|sg.csv",
         .choice = "tw.csv",
         .applied = "tw.csv"},
        {.name = "zh-HK without zh-TW takes the last zh",
         .packs = {{"cn.csv", PackText("C", "zh-CN")}, {"sg.csv", PackText("S", "zh-SG")}},
         .locale = {"zh", "HK"},
         .offered = "*Japanese|*English|cn.csv|sg.csv",
         .choice = "sg.csv",
         .applied = "sg.csv"},
        {.name = "locale changed from fr-FR to fr-CA",
         .packs = {{"fr.csv", fr}},
         .locale = {"fr", "CA"},
         .stored = Stored{"*English", 1, "fr-FR"},
         .offered = "*Japanese|*English|fr.csv",
         .choice = "fr.csv",
         .applied = "fr.csv"},
        {.name = "stored pack withheld",
         .packs = {{"ko.csv", PackText("K", "ko")}},
         .settings = kWithKo,
         .stored = Stored{"ko.csv"},
         .koreanSwitch = false,
         .offered = "*Japanese|*English",
         .withheld = "ko.csv",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "English built-in chosen while match was 0",
         .locale = {"fr", "FR"},
         .stored = Stored{"*English", 0, "fr-FR"},
         .offered = "*Japanese|*English",
         .choice = "*Japanese",
         .applied = "*Japanese"},
        {.name = "English built-in kept while match was 1",
         .stored = Stored{"*English", 1, "ja-JP"},
         .offered = "*Japanese|*English",
         .choice = "*English",
         .applied = "*English"},
        {.name = "no format list applies nothing",
         .packs = {{"fr.csv", fr}},
         .locale = {"fr", "FR"},
         .formats = false,
         .offered = "*Japanese|*English|fr.csv",
         .choice = "fr.csv",
         .applied = "<null>"},
        {.name = "a stored pack that fails falls back to the empty choice",
         .packs = {{"bad.csv", "\"@language\",\"fr\"\n\"#600\",\"x\"\n"}},
         .stored = Stored{"bad.csv"},
         .offered = "*Japanese|*English|bad.csv",
         .choice = "",
         .applied = "<null>"},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Language::ResetForTest();
        SetUp();
        PlayerPrefs::DeleteAll();
        assets_.Host().assets.files.erase("Data/language_pack_format.txt");
        auto packs = c.packs;
        packs.emplace_back("config.inf", c.settings);
        Archive(packs);
        if (c.formats)
            FormatList();
        Locale(c.locale.first, c.locale.second);
        Config::LANG_KR_ENABLE = c.koreanSwitch;
        if (c.stored) {
            PlayerPrefs::SetString(core::String(Language::PREF_BASE_LANG_PACK),
                                   core::Utf8(c.stored->pack));
            PlayerPrefs::SetInt(core::String(Language::PREF_BASE_LANG_MATCH), c.stored->match);
            PlayerPrefs::SetString(core::String(Language::PREF_BASE_LAST_LOCALE),
                                   core::Utf8(c.stored->locale));
        }

        Language::Init();

        EXPECT_EQ(Files(Language::GetSystemLanguagePackFiles()), c.offered);
        EXPECT_EQ(Files(Language::GetDisableLanguagePackFiles()),
                  c.withheld.empty() ? "" : c.withheld);
        EXPECT_EQ(Pref(Language::PREF_BASE_LANG_PACK), c.choice);
        EXPECT_EQ(U8(Language::GetLanguagePackFile()), c.applied);
        EXPECT_EQ(Pref(Language::PREF_BASE_LAST_LOCALE),
                  std::string(c.locale.first) + "-" + c.locale.second);
    }
}

#pragma GCC diagnostic pop

TEST_F(InitTest, ThePackListIsBuiltOncePerProcess) {
    Archive({{"config.inf", kSettings}, {"fr.csv", PackText("F", "fr-FR")}});
    Language::Init();
    Archive({{"config.inf", kSettings}});
    Language::Init();
    EXPECT_EQ(Files(Language::GetSystemLanguagePackFiles()), "*Japanese|*English|fr.csv");
    EXPECT_TRUE(Language::IsLanguageSwitch());
}

TEST_F(InitTest, WithoutSettingsThatGrantSwitchTheChoiceIsDroppedAtEachStart) {
    // The game as it ships: no archive at all.
    PlayerPrefs::SetString(core::String(Language::PREF_BASE_LANG_PACK), core::String(u"*English"));
    PlayerPrefs::SetInt(core::String(Language::PREF_BASE_LANG_MATCH), 1);
    PlayerPrefs::SetString(core::String(Language::PREF_BASE_LAST_LOCALE), core::String(u"ja-JP"));
    Language::Init();
    EXPECT_EQ(Files(Language::GetSystemLanguagePackFiles()), "*Japanese");
    EXPECT_EQ(Pref(Language::PREF_BASE_LANG_PACK), "*Japanese");
    EXPECT_FALSE(Language::IsLanguageSwitch());
    EXPECT_EQ(Language::Get(), Language::JAPANESE);
}

TEST_F(InitTest, ABrokenArchiveKeepsTheBuiltInPacks) {
    assets_.Put("language.dat", std::string("not an archive at all"));
    FormatList();
    Language::Init();
    EXPECT_EQ(Files(Language::GetSystemLanguagePackFiles()), "*Japanese|*English");
    EXPECT_EQ(U8(Language::GetLanguagePackFile()), "*Japanese");
    EXPECT_FALSE(Language::IsLanguageSwitch());
}

// ---- switching ----

class SwitchTest : public SetupTest {
  protected:
    void SetUp() override {
        SetupTest::SetUp();
        Xls({{"text.txt", "タイトル\tTitle\n"}});
        Archive({{"fr.csv", PackText("Francais", "fr-FR", "a", "main")},
                 {"fr(cpy).csv", "\"@language\",\"fr-FR\"\n\"#1\",\"copy\"\n"}});
        FormatList();
    }
    static std::string Shown() { return U8(Language::TranslateText(core::String(u"タイトル"))); }
    static bool Set(std::u16string_view file, const std::string* data = nullptr, bool save = true) {
        return Language::SetLanguagePack(core::String(file), data ? BytesOf(*data) : nullptr, save);
    }
    std::string CustomFile() const {
        const core::ByteArray b = Storage::Read(Storage::MEDIA_DATAFOLDER, true,
                                                core::String(Language::CUSTOM_LANG_FILE));
        return Text(b);
    }
};

TEST_F(SwitchTest, BuiltInPacksSetAndClearTheOverride) {
    ASSERT_TRUE(Set(Language::TOVEL_ENGLISH));
    EXPECT_EQ(Language::Get(), Language::ENGLISH);
    EXPECT_EQ(U8(Language::GetLanguageCode()), "en-US");
    EXPECT_EQ(Shown(), "Title");
    EXPECT_EQ(Pref(Language::PREF_BASE_LANG_PACK), "*English");

    ASSERT_TRUE(Set(Language::TOVEL_JAPANESE));
    EXPECT_EQ(Language::Get(), Language::JAPANESE);
    EXPECT_EQ(U8(Language::GetLanguageCode()), "ja-JP");
    EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "日本語");
    EXPECT_EQ(Shown(), "タイトル") << "a text drawn every frame follows the switch";
    EXPECT_EQ(views_, (std::vector<std::string>{"UA-test:/*English", "UA-test:/*Japanese"}));
    EXPECT_EQ(dispatches_, 2);
}

TEST_F(SwitchTest, ASystemPairReadsThePartialPackUnderTheMain) {
    ASSERT_TRUE(Set(u"fr.csv,fr(cpy).csv"));
    EXPECT_EQ(To(1), "main");
    EXPECT_EQ(U8(Language::GetLanguageCode()), "fr-FR");
    EXPECT_EQ(U8(Language::GetLanguagePackAuthor()), "Quillmere");
    EXPECT_EQ(U8(Language::GetLanguagePackFile()), "fr.csv,fr(cpy).csv");
    EXPECT_EQ(Language::Get(), Language::ENGLISH);
    EXPECT_EQ(views_.back(), "UA-test:/fr-FR");
}

TEST_F(SwitchTest, ACustomPackAsksOncePerLocationAndIsKept) {
    const std::string pack = PackText("Mine", "fr-FR", "maker", "custom");
    const std::u16string_view at =
        u"https://user:secret@example.com:8443/packs/mine.csv?token=abc#x";
    ASSERT_TRUE(Set(at, &pack));
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].substr(0, 10), "3|Message|");
    EXPECT_EQ(CustomFile(), pack);
    EXPECT_EQ(U8(Language::GetLanguagePackAuthor()), "maker");
    // Shared: the code, the author and the address without its secrets.
    EXPECT_EQ(views_.back(),
              "UA-test:/fr-FR/maker/" + U8(java::net::URLEncoder::Encode(
                                            core::String(u"https://example.com/packs/mine.csv"))));

    ASSERT_TRUE(Set(at, &pack));
    EXPECT_EQ(dialogs_.size(), 1u);
    // The kept copy serves the next start.
    ASSERT_TRUE(Set(at, nullptr, false));
    EXPECT_EQ(To(1), "custom");
}

TEST_F(SwitchTest, ACustomPackNotSharedSendsOnlyItsCode) {
    answer_ = tovel::vanta::ui::Dialog::BUTTON_NO;
    const std::string pack = PackText("Mine", "de-DE");
    ASSERT_TRUE(Set(u"https://example.com/mine.csv", &pack));
    EXPECT_EQ(views_.back(), "UA-test:/de-DE");
    EXPECT_EQ(PlayerPrefs::GetInt(core::String(Language::PREF_BASE_CUSTOM_LANG_SEND)), 0);
}

TEST_F(SwitchTest, RefusedAndFailedPacksLeaveEverythingAsItWas) {
    ASSERT_TRUE(Set(Language::TOVEL_JAPANESE));
    views_.clear();

    EXPECT_FALSE(Set(u"https://example.com/gone.csv", nullptr, false));  // no kept copy
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_EQ(Language::Get(), Language::JAPANESE);

    const std::string bad = "\"@language\",\"fr\"\n\"#600\",\"x\"\n";
    EXPECT_FALSE(Set(u"https://example.com/bad.csv", &bad));
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].substr(0, 8), "0|Error|");
    EXPECT_EQ(Language::Get(), Language::JAPANESE) << "the override is put back";
    EXPECT_EQ(U8(Language::GetLanguagePackFile()), "*Japanese");
    EXPECT_EQ(Pref(Language::PREF_BASE_LANG_PACK), "*Japanese");

    const std::string huge(size_t(Language::MAX_CUSTOM_PACK_BYTES) + 1, 'x');
    EXPECT_FALSE(Set(u"https://example.com/huge.csv", &huge));
    EXPECT_FALSE(
        Storage::Exists(Storage::MEDIA_DATAFOLDER, core::String(Language::CUSTOM_LANG_FILE)));
    EXPECT_TRUE(views_.empty());
}

TEST_F(SwitchTest, ABuiltInPackWithoutTheTextArchiveFailsInsteadOfThrowing) {
    assets_.Host().assets.files.erase("Data/xls.dat");
    bool ok = true;
    EXPECT_NO_THROW(ok = Set(Language::TOVEL_ENGLISH));
    EXPECT_FALSE(ok);
    EXPECT_EQ(Language::Get(), Language::JAPANESE);
    EXPECT_EQ(Pref(Language::PREF_BASE_LANG_PACK), "<none>");
}

TEST_F(SwitchTest, NoPropertyIdQueuesNoPageView) {
    Language::SetAnalyticsPropertyId(core::String::Empty());
    ASSERT_TRUE(Set(Language::TOVEL_ENGLISH));
    EXPECT_TRUE(views_.empty());
    EXPECT_EQ(dispatches_, 0);
}

TEST(SharedPackAddress, KeepsSchemeHostAndPathOnly) {
    const std::pair<std::u16string_view, const char*> cases[] = {
        {u"https://a:b@h.example:99/p/q.csv?k=v#f", "https://h.example/p/q.csv"},
        {u"http://[::1]:8080/x", "http://[::1]/x"},
        {u"http://host", "http://host"},
        {u"not an address", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(U8(Language::SharedPackAddress(core::String(in))), out);
}

// ---- the pack header ----

TEST_F(SetupTest, PackHeaderIsReadLeniently) {
    auto info =
        Language::GetLanguagePackInfo(BytesOf("\"@title\",\"Mon titre\"\n"
                                              "\"@language\",\"f_r-F!R\"\n"
                                              "  \"@APPLI\"  , 91 - x \r\n"
                                              "@Version,v2.16 - Do not change\n"
                                              "@scale,\"80\"\n"
                                              "\"#1\",\"@title,late\"\n"
                                              "@title,after the records\n"));
    EXPECT_EQ(U8(info->Title), "Mon titre");
    EXPECT_EQ(U8(info->Code), "fr-FR");
    EXPECT_EQ(U8(info->Appli), " 91 - x ");
    EXPECT_EQ(U8(info->Version), "2.16");
    EXPECT_EQ(U8(info->Scale), "80");
    EXPECT_EQ(U8(info->Author), "Quillmere");

    auto known = Language::GetLanguagePackInfo(BytesOf("@title,Mine\n@language,ko-KR\n"));
    EXPECT_EQ(U8(known->Title), "한국어");

    auto none = Language::GetLanguagePackInfo(nullptr);
    for (const core::String* f :
         {&none->Title, &none->Code, &none->Author, &none->Appli, &none->Version, &none->Scale})
        EXPECT_TRUE(f->IsNull());
}

// ---- the new-language notice ----

class NoticeTest : public SetupTest {
  protected:
    void SetUp() override {
        SetupTest::SetUp();
        Language::GetServices().drawNewText = [this](tovel::vanta::ui::Graphics*, float x, float y,
                                                     int32_t frame, float scale) {
            marks_.push_back({x, y, frame, scale});
        };
        Archive({{"config.inf", kSettings}});
    }
    void Draw() { Language::DrawNewLanguage(nullptr, 100, 50, -1, 8); }
    struct Mark {
        float x, y;
        int32_t frame;
        float scale;
    };
    std::vector<Mark> marks_;
};

TEST_F(NoticeTest, ShownAfterInitUntilThePickerOpens) {
    Draw();
    EXPECT_TRUE(marks_.empty()) << "not decided before Init";
    Language::Init();
    for (int i = 0; i < 16; ++i)
        Draw();
    ASSERT_EQ(marks_.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const int32_t frame = int32_t(i + 1) % 16;
        EXPECT_EQ(marks_[i].y, frame >= 8 ? 65.0f : 66.0f) << frame;
        EXPECT_EQ(marks_[i].x, 99.5f);
        EXPECT_EQ(marks_[i].frame, 8);
        EXPECT_EQ(marks_[i].scale, 0.75f);
    }

    Language::SaveNewLanguage();
    Draw();
    EXPECT_EQ(marks_.size(), 16u);
    EXPECT_EQ(PlayerPrefs::GetInt(core::String(Language::PREF_BASE_LANG_NEW)), 2);
}

TEST_F(NoticeTest, MorePacksThanSeenShowItAgain) {
    const std::pair<int32_t, int32_t> cases[] = {
        {1, Language::LANGUAGENEW_STATE_DISP},
        {2, Language::LANGUAGENEW_STATE_NONE},
        {5, Language::LANGUAGENEW_STATE_NONE},
    };
    Language::Init();
    for (const auto& [seen, state] : cases) {
        PlayerPrefs::SetInt(core::String(Language::PREF_BASE_LANG_NEW), seen);
        Language::SetNewLanguageState(Language::LANGUAGENEW_STATE_INIT);
        Language::CheckNewLanguage();
        EXPECT_EQ(Language::GetNewLanguageState(), state) << seen;
    }
    // Decided once per process.
    Language::Init();
    EXPECT_EQ(Language::GetNewLanguageState(), Language::LANGUAGENEW_STATE_NONE);
}

}  // namespace
}  // namespace sweetshop::test
