// What follows an exception that escapes a form, case by case: the dialog
// and its text, the error log's bytes, the support form when # is held, and
// whether the application ends; and a drawing error, logged and swallowed.

#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/TovelException.h"
#include "framework/render/Canvas.h"
#include "game/boot/Main.h"
#include "game/online/SpForm.h"
#include "tests/game/boot/FormsFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::Main;
using tovel::vanta::ui::Dialog;

// Checks what the application object does with an exception that escaped a form's update or its
// drawing. The table-driven test sets up the records, the player's answer and the # key, calls
// HandleUpdateException, then compares the dialog and the error log. One more frame lets the form
// stack change before the support screen and the end of the application are checked. The last test
// throws from a form's Draw instead and expects the application to carry on.
class TestMain : public Main {
  public:
    void Draw() { OnDraw(); }
};

class ThrowingForm : public TestForm {
  public:
    ThrowingForm() : TestForm(AppData::FORMID_GAME) {}
    void Draw(Graphics* g) override {
        TestForm::Draw(g);
        throw core::IOException(String(u"no picture"));
    }
};

// Game keeps the fixture's records as they are, SystemOnly sets the game's save data to null, and
// Neither calls App() and leaves the error log out of the test.
enum class Records { Game, SystemOnly, Neither };

struct HandlerCase {
    const char* name;
    Records records;
    bool permit;     // a NotPermitException rather than an IOException
    int32_t answer;  // the player's button
    bool pound;      // # held when the dialog closes
    // Only the start of the dialog is compared, up to this string's length, so a row may leave out
    // what follows.
    std::string dialog;
    bool reported;  // the four report lines logged and the support screen shown
    bool supportForm;
    bool ends;
};

const std::string kSorry =
    "エラーが発生しました。\nアプリを消さずサポートに\nご連絡をお願い致します。";
const std::string kAsk =
    "エラーが発生しました。\n問題解決の為にエラー情報を送信して頂けませんか？\n（※個人情報は送信さ"
    "れません）";

class Handler : public FormsTest, public ::testing::WithParamInterface<HandlerCase> {
  protected:
    // The body runs before main_ is destroyed, so the application pointer is cleared while the
    // object still exists.
    ~Handler() override { tovel::vanta::ui::IApplication::Init(nullptr); }
    TestMain main_;
};

TEST_P(Handler, DialogLogSupportAndEnd) {
    const HandlerCase& c = GetParam();
    if (c.records == Records::Neither)
        App();
    else if (c.records == Records::SystemOnly)
        app_->SetSaveData(nullptr);
    // The expected log entry names the form at index 0, so one must be on the stack before the
    // error.
    Put(Form(AppData::FORMID_GAME));
    // The answer and the key are set beforehand because the dialog is asked and answered inside
    // HandleUpdateException.
    plugin.answer = c.answer;
    if (c.pound)
        tovel::vanta::ui::Canvas::GetInstance()->KeyDown(Main::KEY_POUND, false);
    const std::exception_ptr e =
        c.permit ? std::make_exception_ptr(tovel::vanta::util::NotPermitException(
                       tovel::vanta::util::NotPermitException::PermissionType::Storage,
                       String(u"storage"), String(u"許可してください"), nullptr))
                 : std::make_exception_ptr(core::IOException(String(u"disk")));
    // A log that the new entry takes exactly one character past the cap.
    const std::string entry = "ver216, " + core::ExceptionText(e).ToUtf8() + ":" +
                              manager->GetForm(0)->ToString().ToUtf8() + "\n";
    String before;
    if (c.records != Records::Neither) {
        // Counted in characters, not UTF-8 bytes. With an entry of 40 characters, keep is the cap
        // minus 39, so the old text and the entry together are the cap plus 1 and one character
        // must go.
        const int32_t keep = Main::ERROR_LOG_MAX + 1 - String::FromUtf8(entry).Length();
        before = String(u"y") + String(size_t(keep - 1), u'x');
        app_->SetSysString(AppData::SYSSAVES_ERROR, before);
    }
    main_.HandleUpdateException(e);

    // Stops the test if no dialog came, since the next line reads the first one.
    ASSERT_EQ(plugin.asked.size(), 1u);
    EXPECT_EQ(plugin.asked[0].substr(0, c.dialog.size()), c.dialog) << plugin.asked[0];
    if (c.records == Records::Game && !c.permit) {
        const String log = app_->GetSysString(AppData::SYSSAVES_ERROR);
        EXPECT_EQ(log.Length(), Main::ERROR_LOG_MAX);
        EXPECT_EQ(log.ToUtf8(), before.Substring(1).ToUtf8() + entry);  // only the "y" goes
    } else if (c.records == Records::Game) {
        // A refused permission shows its dialog but adds nothing to the log.
        EXPECT_EQ(app_->GetSysString(AppData::SYSSAVES_ERROR).ToUtf8(), before.ToUtf8());
    } else if (c.records == Records::SystemOnly) {
        const std::string log = app_->GetSysString(AppData::SYSSAVES_ERROR).ToUtf8();
        EXPECT_EQ(log.find("e:IOException") != std::string::npos, c.reported) << log;
        EXPECT_EQ(log.find("http_err:") != std::string::npos, c.reported);
        // A report leaves at most 1024 characters; a declined one leaves the earlier text as it
        // was.
        if (c.reported)
            EXPECT_LE(app_->GetSysString(AppData::SYSSAVES_ERROR).Length(), 1024);
        else
            EXPECT_EQ(log, before.ToUtf8());
    }
    Frame();  // the stack changes at the next frame
    // A report and the support screen by # alike leave the support screen alone.
    const bool supportOnTop =
        manager->GetFormsNum() == 1 &&
        dynamic_cast<game::online::SpForm*>(manager->GetTopForm().get()) != nullptr;
    EXPECT_EQ(supportOnTop, c.reported || c.supportForm);
    // In the table each row either ends with an empty stack or shows the support screen, never
    // both.
    EXPECT_EQ(manager->GetFormsNum() == 0, c.ends);
    EXPECT_EQ(main_.TerminateCheck(), c.ends);
}

// Four rows hold #, but only the one with a game and an IOException opens the support screen;
// answering No, having no records or lacking the permission ends the application all the same. The
// row names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Main, Handler,
    ::testing::Values(HandlerCase{"AGame", Records::Game, false, Dialog::BUTTON_OK, false,
                                  "0 ｴﾗｰ " + kSorry, false, false, true},
                      HandlerCase{"AGameWithPoundHeld", Records::Game, false, Dialog::BUTTON_OK,
                                  true, "0 ｴﾗｰ " + kSorry, false, true, false},
                      HandlerCase{"OnlySettingsAnsweredYes", Records::SystemOnly, false,
                                  Dialog::BUTTON_YES, false, "3 ｴﾗｰ " + kAsk, true, false, false},
                      HandlerCase{"OnlySettingsAnsweredNo", Records::SystemOnly, false,
                                  Dialog::BUTTON_NO, true, "3 ｴﾗｰ " + kAsk, false, false, true},
                      HandlerCase{"Neither", Records::Neither, false, Dialog::BUTTON_OK, true,
                                  "0 ｴﾗｰ " + kSorry + "\nIOException", false, false, true},
                      HandlerCase{"NoStoragePermission", Records::Game, true, Dialog::BUTTON_OK,
                                  true, "0 確認 起動できません。\n許可してください", false, false,
                                  true}),
    [](const ::testing::TestParamInfo<HandlerCase>& i) { return std::string(i.param.name); });

TEST_F(FormsTest, ADrawingErrorIsLoggedAndSwallowed) {
    TestMain main;
    auto form = core::New<ThrowingForm>();
    manager->Push(form);
    // Push alone does not change the stack; Execute brings the form up so that Draw reaches it.
    manager->Execute();
    EXPECT_NO_THROW(main.Draw());
    EXPECT_TRUE(form->IsAlive());
    EXPECT_FALSE(main.IsTermination());
    EXPECT_TRUE(plugin.asked.empty());
    // main is local to this test, so the application pointer is cleared here before it goes out of
    // scope.
    tovel::vanta::ui::IApplication::Init(nullptr);
}

}  // namespace
}  // namespace sweetshop::test
