// The language selection screen on the headless host: the bridge's scripted
// language list, the choices it gives back, the custom pack's download and
// the failures the HTTP form reports; and the title's button.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "framework/core/Exception.h"
#include "framework/core/JLocale.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/Storage.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"
#include "tests/game/boot/ButtonSet.h"
#include "tests/game/boot/FormsFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

using game::boot::LanguageForm;
using tovel::common::cfg::Config;
using tovel::vanta::util::Language;
using tovel::vanta::util::PlayerPrefs;
using tovel::vanta::util::Storage;

// Takes the length from the string instead of looking for a terminator, so archive bytes with
// zeros in them survive.
core::ByteArray BytesOf(const std::string& s) {
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

// Builds a small CSV language pack. Pack("Mine", "de-DE") gives a "@title" line, a "@language"
// line and one text line "#1"; an empty title leaves the "@title" line out altogether. Nothing is
// escaped, so the arguments must not contain quotes.
std::string Pack(const std::string& title, const std::string& code) {
    return (title.empty() ? "" : "\"@title\",\"" + title + "\"\n") + "\"@language\",\"" + code +
           "\"\n\"#1\",\"x\"\n";
}

// Runs the language screen against resources kept in a map and answers queued on the headless
// phone. Language::Init is left to the tests, so that they can change the resources first.
class LanguageFormTest : public FormsTest {
  protected:
    // Language, its services, the plug-in hooks and Config are shared by the whole process, so
    // each is put into a known state here before a test calls Language::Init.
    LanguageFormTest() {
        LanguageForm::ForgetProcess();
        Config::DEBUG = false;
        Config::OUTPUT_CSV_NAME = core::String(u"Fennic Parlor");
        // As Language::InstallHooks puts it behind the bridge.
        tovel::vanta::native::PluginHooks::Get().saveNewLanguage = [] {
            Language::SaveNewLanguage();
        };
        auto& sv = Language::GetServices();
        // A name that is not in the map yields an empty array, so a test takes a resource away
        // simply by erasing its entry.
        sv.readResource = [this](const core::String& name) {
            auto it = resources_.find(name.ToUtf8());
            return it == resources_.end() ? core::ByteArray() : BytesOf(it->second);
        };
        // With this locale Japanese is the language in use after Init, which is why untouched
        // lists come up with index 0.
        sv.locale = [] {
            return core::New<java::util::JLocale>(core::String(u"ja"), core::String(u"JP"));
        };
        // Keeps the title for the test to check and answers no, so no dialog holds up a run.
        sv.showDialog = [this](int32_t, const core::String& title, const core::String&) {
            asked_.push_back(title.ToUtf8());
            return tovel::vanta::ui::Dialog::BUTTON_NO;
        };
        // The lists in the tests follow the order in config.inf: ja, en, fr, with priorities 9, 8
        // and 5. The third name, Francais, is the title inside fr.csv.
        resources_["xls.dat"] = Archive({{"text.txt", "はい\tYes\n"}});
        resources_["language_pack_template_en.txt"] = "1,text,0-1,One\n";
        resources_["language_pack_template_ja.txt"] = "1,text,0-1,いちご\n";
        resources_["language_pack_format.txt"] = "text.txt,10,9\n";
        resources_["language.dat"] = Archive({{"config.inf",
                                               "[language settings]\ncode = ja\npriority = 9\n"
                                               "flag = switch\ncode = en\npriority = 8\n"
                                               "flag = switch\ncode = fr\npriority = 5\n"
                                               "flag = switch\n"},
                                              {"fr.csv", Pack("Francais", "fr-FR")}});
    }
    // The services installed above capture this fixture, so Language is reset before the fixture
    // goes away. The save hook is replaced by an empty function and stays callable.
    ~LanguageFormTest() override {
        tovel::vanta::native::PluginHooks::Get().saveNewLanguage = [] {};
        LanguageForm::ForgetProcess();
        Language::ResetForTest();
    }

    // Returns the archive as a string only so that it fits the resource map; the content is
    // binary.
    static std::string Archive(const std::vector<std::pair<std::string, std::string>>& e) {
        tools::ArchiveWriter w;
        for (const auto& [name, text] : e)
            w.Add(name, text);
        const std::vector<uint8_t> bytes = w.Build();
        return std::string(bytes.begin(), bytes.end());
    }
    // Opens the screen as a tap on the button would, answers the list and
    // runs the screen to its end.
    void Choose(std::optional<int> choice, const std::string& text = "") {
        // The answer is queued before the form is pushed, so it is there when the form asks. No
        // value means the list was closed without a choice, 0 and up is a list index, -1 comes
        // with an address to download from, and -3 opens the information page.
        headless.host.Phone().AnswerLanguage({choice, text});
        manager->Push(core::New<LanguageForm>());
        Frame();  // the panel
        Frame();  // the choice
        // A download runs on the worker of the HTTP form above.
        for (int i = 0; i < 2000 && Top() == game::boot::HttpForm::FORMID_HTTP; ++i) {
            // The worker needs real time and the form needs frames to notice its result, so the
            // loop gives both. It ends as soon as the HTTP form is no longer on top, and after
            // 2000 rounds at the latest, so a stuck download fails the test instead of hanging it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
    }
    // The text of the message window on top; empty when none is.
    std::string TopDialog() {
        // The cast gives null for an empty stack or another kind of form, and a SubForm of another
        // type is turned down as well, so both cases return the empty text.
        auto* w = dynamic_cast<game::windows::SubForm*>(manager->GetTopForm().get());
        return w && w->type_ == SubFormBase::TYPE_DIALOG ? w->text_.ToUtf8() : "";
    }
    // An empty stack gives -1, which the tests use to see that the screen has closed itself.
    int32_t Top() {
        auto form = manager->GetTopForm();
        return form ? form->GetId() : -1;
    }

    // The language lists the phone was asked for since the last ForgetPanels:
    // names, preselected index, custom pack address and mode.
    std::vector<std::string> Panels() {
        // The phone's record of asks is never cleared here; the ones before forgottenPanels_ are
        // skipped instead. One entry reads "日本語,English,Francais #2 <null> mode 2", where <null>
        // stands for an empty address.
        std::vector<std::string> out;
        const std::vector<host::LanguageAsk> asks = headless.host.Phone().LanguageAsks();
        for (size_t i = forgottenPanels_; i < asks.size(); ++i) {
            std::string list;
            for (const std::string& n : asks[i].names)
                list += (list.empty() ? "" : ",") + n;
            out.push_back(list + " #" + std::to_string(asks[i].index) + " " +
                          (asks[i].location.empty() ? "<null>" : asks[i].location) + " mode " +
                          std::to_string(asks[i].mode));
        }
        return out;
    }
    // Panels counts only from the current offset, so adding its size moves the offset to the end
    // of all asks so far.
    void ForgetPanels() { forgottenPanels_ += Panels().size(); }

    std::map<std::string, std::string> resources_;
    std::vector<std::string> asked_;
    size_t forgottenPanels_ = 0;
    int callbacks_ = 0;
};

TEST_F(LanguageFormTest, ListsThePacksWithTheOneInUsePreselected) {
    Language::Init();
    // Switches to the third pack before the screen opens, so the expected preselected index is 2,
    // counted from 0.
    ASSERT_TRUE(Language::SetLanguagePack(core::String(u"fr.csv"), nullptr, true));
    Choose(std::nullopt);
    // Checked with ASSERT because the next line indexes the list.
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0], "日本語,English,Francais #2 <null> mode 2");
    EXPECT_EQ(Top(), -1) << "the screen closes itself";
    EXPECT_EQ(Language::GetNewLanguageState(), Language::LANGUAGENEW_STATE_NONE)
        << "opening the picker marks the notice seen";
}

TEST_F(LanguageFormTest, ChoosingRunsTheCallbackOnlyOnAChange) {
    Language::Init();
    // The callback comes from the last drawn button.
    tovel::vanta::ui::Graphics g;
    // Drawing is what hands the callback over; the screen pushed by Choose has no other link to
    // this test.
    LanguageForm::DrawButton(
        &g, [this] { ++callbacks_; }, 20);
    Choose(0);  // Japanese, already in use
    EXPECT_EQ(callbacks_, 0);
    // English differs from the Japanese in use, so this choice is the one that counts.
    Choose(1);
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(Language::Get(), Language::ENGLISH);
    EXPECT_EQ(Top(), -1);
}

TEST_F(LanguageFormTest, ACustomPackIsListedByTitleAndAuthor) {
    Language::Init();
    const std::string at = "https://example.com/p.csv";
    PlayerPrefs::SetString(core::String(Language::PREF_BASE_CUSTOM_LANG_LOCATION), core::Utf8(at));
    // The title comes before the "@". Without a title the name starts with "@", and a leading "<"
    // in a title is listed as the full-width "＜", so the tag is shown as text.
    const std::pair<std::string, std::string> cases[] = {
        {Pack("Mine", "de-DE"), "Mine@Quillmere"},
        {Pack("", "de-DE"), "@Quillmere"},
        {Pack("<co=FF0000>x", "de-DE"), "＜co=FF0000>x@Quillmere"},
    };
    for (const auto& [pack, name] : cases) {
        // The stored file is replaced on each round while the address stays the same, so the only
        // part of the list that differs is the last name.
        Storage::Write(Storage::MEDIA_DATAFOLDER, true, core::String(Language::CUSTOM_LANG_FILE),
                       BytesOf(pack));
        // Drops the lists of earlier rounds, so index 0 below is the one from this round.
        ForgetPanels();
        Choose(std::nullopt);
        ASSERT_EQ(Panels().size(), 1u);
        EXPECT_EQ(Panels()[0], "日本語,English,Francais," + name + " #0 " + at + " mode 2");
    }
}

TEST_F(LanguageFormTest, ModesFollowTheBuildAndAFailedDownload) {
    Language::Init();
    // The same screen is opened with the debug flag on and then off; the first list has mode 0 and
    // the second mode 2.
    Config::DEBUG = true;
    Choose(std::nullopt);
    Config::DEBUG = false;
    Choose(std::nullopt);
    // "mode 0" is six characters long, so only the end of the entry is compared.
    EXPECT_EQ(Panels()[0].substr(Panels()[0].size() - 6), "mode 0");
    EXPECT_EQ(Panels()[1].substr(Panels()[1].size() - 6), "mode 2");

    // The download fails (the host has no network): the HTTP form's error
    // window above a fresh screen in mode 1.
    Choose(-1, "https://example.com/p.csv");
    EXPECT_EQ(TopDialog(), "通信を許可し電波状況<br>を確認して下さい");
    EXPECT_EQ(Top(), game::state::AppData::FORMID_SUB);
    // Takes the error window away so that the screen below it gets the next frame. The empty
    // answer is queued first and closes that screen's list.
    manager->Pop();
    headless.host.Phone().AnswerLanguage({});
    Frame();
    // Two lists from the mode checks, the one answered with -1 and the fresh screen's make four.
    // The last still offers the address that failed.
    ASSERT_EQ(Panels().size(), 4u) << ::testing::PrintToString(Panels());
    EXPECT_EQ(Panels()[3], "日本語,English,Francais #0 https://example.com/p.csv mode 1");
}

TEST_F(LanguageFormTest, ADownloadedPackIsAppliedAndKept) {
    Language::Init();
    tovel::vanta::ui::Graphics g;
    LanguageForm::DrawButton(
        &g, [this] { ++callbacks_; }, 20);
    std::string asked;
    const std::string pack = Pack("Mine", "de-DE");
    std::vector<uint8_t> reply(pack.begin(), pack.end());
    // The responder holds the reply and the address by reference, so changing the reply further
    // down changes what the next download receives.
    headless.host.WebService().SetResponder(
        [&](const std::string& url, const std::vector<std::pair<std::string, std::string>>&) {
            asked = url;
            return reply;
        });
    Choose(-1, "https://example.com/p.csv");
    // rfind with position 0 tests for a prefix; what follows "_ts=" is left out of the comparison.
    EXPECT_EQ(asked.rfind("https://example.com/p.csv?_ts=", 0), 0u) << asked;
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(asked_, (std::vector<std::string>{"Message"}));
    // The code comes from the "@language" line of the downloaded pack, so the pack is in use and
    // not merely stored.
    EXPECT_EQ(Language::GetLanguageCode().ToUtf8(), "de-DE");
    EXPECT_TRUE(
        Storage::Exists(Storage::MEDIA_DATAFOLDER, core::String(Language::CUSTOM_LANG_FILE)));

    // Too large: refused before anything is stored.
    reply.assign(size_t(Language::MAX_CUSTOM_PACK_BYTES + 1), uint8_t(' '));
    Choose(-1, "https://example.com/big.csv");
    // The reply is one byte over the limit, so the count stays at the 1 of the first download.
    EXPECT_EQ(callbacks_, 1);
    EXPECT_NE(TopDialog(), "");
}

TEST_F(LanguageFormTest, TheInformationPageOpensInTheBrowser) {
    Language::Init();
    Choose(-3);
    EXPECT_EQ(TopDialog(), "");
    const auto log = headless.host.Phone().Log();
    // The address carries ja, the language of the fixture's locale. The log is searched, not
    // compared whole, so other entries do not matter.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "url:https://www.quillmere.example/language_pack_en.html?_lh=ja"),
              log.end())
        << ::testing::PrintToString(log);
}

// ---- the button ----

class LanguageButtonTest : public LanguageFormTest {
  protected:
    // The expected rectangles depend on these numbers: a view of 240 by 300 and a first sprite of
    // 80 by 40 centred on its origin.
    LanguageButtonTest() {
        view.SetSize(240, 300);
        // The button's first sprite gives the touch area.
        InstallButtonSet(-40, -20, 80, 40);
        // The layout the debug build warns about.
        tovel::vanta::ui::Graphics::SetAutoTextLayout(false);
    }
    // Off the phone a toast is a line of the device's log.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (std::string& line : headless.host.Phone().DebugLines())
            if (line.rfind("自動", 0) == 0)
                out.push_back(std::move(line));
        return out;
    }
    tovel::vanta::ui::Graphics g_;
};

TEST_F(LanguageButtonTest, HiddenAndUntouchableWithoutSwitching) {
    // Erased before Init, so Language starts without its pack list and offers no switching.
    resources_.erase("language.dat");
    Language::Init();
    LanguageForm::DrawButton(
        &g_, [] {}, 20);
    EXPECT_TRUE(view.areas.empty());
    tovel::vanta::ui::TouchComponent other;
    other.id = GameView::ID_TITLEMENU;
    tovel::vanta::ui::TouchEvent tap(tovel::vanta::ui::TouchEvent::TYPE_UP, &other);
    // True means the tap was not taken and goes on to the caller. The button returns false for the
    // events it keeps.
    EXPECT_TRUE(LanguageForm::OnButtonTouchEvent(tap)) << "the title gets the tap";
}

TEST_F(LanguageButtonTest, PlacedByAnchorWithAHalfSizeArea) {
    Language::Init();
    // The area is the first sprite's at half size around the anchored point.
    const std::pair<int32_t, std::array<int32_t, 4>> anchors[] = {
        {20, {200, 10, 40, 20}}, {0, {0, 10, 40, 20}}, {34, {100, 140, 40, 20}}};
    // Half of 80 by 40 is 40 by 20, laid around the anchored point. Anchor 34 uses the middle of
    // the view, (120, 150), which gives x 100 and y 140; anchor 20 touches the right edge, since
    // 200 + 40 = 240, and anchor 0 the left.
    for (const auto& [anchor, rect] : anchors) {
        // The view collects areas over all draws, so both lists are emptied to leave just this
        // anchor's entry.
        view.areas.clear();
        view.rects.clear();
        LanguageForm::DrawButton(
            &g_, [] {}, anchor);
        ASSERT_EQ(view.areas.size(), 1u);
        EXPECT_EQ(view.areas[0], "3 20160614 -");
        EXPECT_EQ(view.rects[0], rect) << anchor;
    }
    // Drawing the button must leave the blend mode as it was, or whatever is drawn next with the
    // same Graphics would be affected.
    EXPECT_EQ(g_.GetBlendMode(), 0);

    // A release on the button opens the screen and is taken.
    tovel::vanta::ui::TouchComponent button;
    // The event is recognised by the id together with the button's value, so both are filled in.
    button.id = GameView::ID_DLGSEL;
    button.value = LanguageForm::BUTTON_VALUE;
    tovel::vanta::ui::TouchEvent down(tovel::vanta::ui::TouchEvent::TYPE_DOWN, &button);
    // A press is already taken from the title, but the stack is still empty after it; only the
    // release pushes the screen.
    EXPECT_FALSE(LanguageForm::OnButtonTouchEvent(down));
    EXPECT_EQ(Top(), -1);
    tovel::vanta::ui::TouchEvent up(tovel::vanta::ui::TouchEvent::TYPE_UP, &button);
    EXPECT_FALSE(LanguageForm::OnButtonTouchEvent(up));
    headless.host.Phone().AnswerLanguage({});
    Frame();
    EXPECT_EQ(Panels().size(), 1u);
}

TEST_F(LanguageButtonTest, TheDebugToastComesOnce) {
    Language::Init();
    // The warning needs the debug flag and the layout setting the fixture turned off. Two draws
    // then leave a single line in the log, so the toast does not repeat with each frame.
    Config::DEBUG = true;
    LanguageForm::DrawButton(
        &g_, [] {}, 20);
    LanguageForm::DrawButton(
        &g_, [] {}, 20);
    EXPECT_EQ(Toasts().size(), 1u);
    Config::DEBUG = false;
}

}  // namespace
}  // namespace sweetshop::test
