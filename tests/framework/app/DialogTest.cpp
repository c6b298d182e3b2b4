// The message dialog: its text, the native blocking form against scripted
// answers, and the dialog-form path polled by the form manager.

#include <gtest/gtest.h>

#include "framework/app/Dialog.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using core::New;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;

// Its hooks capture this, so it has to be created after the Rig, whose constructor resets the
// hooks, and must outlive the dialogs shown in the test.
struct Recorder {
    Recorder() {
        AppHooks::Get().openBrowser = [this](const String& u) { opened.push_back(u.ToUtf8()); };
        AppHooks::Get().clearKeyBuffer = [this] { ++cleared; };
    }
    std::vector<std::string> opened;
    int cleared = 0;
};

TEST(Dialog, TextSplitsAtTheTabAndTurnsBrIntoLineBreaks) {
    Rig rig;
    // The hook receives the message without the address and with the br marks still in it, or the
    // comparison below would not match. So SetText cuts at the tab first, translates next and
    // makes the line breaks last.
    core::Hooks::Get().translateText = [](const String& t, bool tab) {
        EXPECT_TRUE(tab);
        return t == u"はい<br>いいえ" ? String(u"yes<br>no") : t;
    };
    auto d = New<Dialog>(Dialog::DIALOG_YESNO, String(u"確認"));
    d->SetText(String(u"はい<br>いいえ\thttp://www.example.invalid/"));
    EXPECT_EQ(d->GetMessage().ToUtf8(), "yes\nno");
    EXPECT_EQ(d->GetUrl().ToUtf8(), "http://www.example.invalid/");
    d->SetText(String(u"a<br><br>b"));
    EXPECT_EQ(d->GetMessage().ToUtf8(), "a\n\nb");
    // A text without a tab clears the address left by the previous SetText.
    EXPECT_TRUE(d->GetUrl().IsNull());
    EXPECT_TRUE(d->ButtonsText().IsNull());
    d->SetButtons(core::MakeArray<String>(u"はい", u"いいえ"));
    EXPECT_EQ(d->ButtonsText().ToUtf8(), "はい,いいえ");
}

TEST(Dialog, TheNativeDialogBlocksAndOpensTheAddressOnAgreement) {
    Rig rig;
    rig.host->Run(1);
    Recorder rec;
    struct Case {
        int answer;
        bool opens;
    };
    for (const Case c : {Case{Dialog::BUTTON_OK, true}, Case{Dialog::BUTTON_YES, true},
                         Case{Dialog::BUTTON_NO, false}, Case{Dialog::BUTTON_CANCEL, false}}) {
        rec.opened.clear();
        rig.host->Phone().AnswerDialog(c.answer);
        auto d = New<Dialog>(Dialog::DIALOG_YESNOCANCEL, String(u"お知らせ"));
        d->SetText(String(u"開きますか\thttps://www.example.invalid/news"));
        // Show returns only once the scripted answer is in, so its effects can be checked right
        // after it. OK and Yes count as agreement; No and Cancel leave the address unopened.
        EXPECT_EQ(d->Show(), c.answer);
        EXPECT_EQ(rec.opened.size(), c.opens ? 1u : 0u) << c.answer;
    }
    // The key buffer is cleared once for each of the four dialogs, whatever the answer.
    EXPECT_EQ(rec.cleared, 4);
    // Only web and store addresses are opened, whatever the text says.
    for (const char16_t* url :
         {u"file:///etc/passwd", u"javascript:alert(1)", u"intent://x", u"x"}) {
        rec.opened.clear();
        rig.host->Phone().AnswerDialog(Dialog::BUTTON_OK);
        auto d = New<Dialog>(Dialog::DIALOG_INFO, String(u"お知らせ"));
        d->SetText(String(u"本文\t") + String(std::u16string_view(url)));
        d->Show();
        EXPECT_TRUE(rec.opened.empty());
    }
    rig.host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    auto store = New<Dialog>(Dialog::DIALOG_INFO, String(u"お知らせ"));
    store->SetText(String(u"本文\tmarket://details?id=x"));
    store->Show();
    EXPECT_EQ(rec.opened, std::vector<std::string>{"market://details?id=x"});
}

TEST(Dialog, AWorkerThreadWaitsForTheAnswerOfTheUiThread) {
    Rig rig;
    rig.host->Run(1);
    rig.host->Phone().AnswerDialog(Dialog::BUTTON_NO);
    std::atomic<int> answer{0};
    std::thread worker([&] {
        auto d = New<Dialog>(Dialog::DIALOG_YESNO, String(u"確認"));
        d->SetText(String(u"続けますか"));
        answer = d->Show();
    });
    // The dialog is answered on the UI thread, so this thread has to keep running frames; joining
    // the worker right away would wait forever.
    ASSERT_TRUE(rig.RunUntil([&] { return answer.load() != 0; }));
    worker.join();
    EXPECT_EQ(answer.load(), Dialog::BUTTON_NO);
    EXPECT_EQ(rig.host->Phone().Log(), std::vector<std::string>{"dialog:確認"});
}

// Plays the part of the dialog form: the start hook opens it and notes what it was given, and
// Answer closes it with a result that the next poll picks up.
struct DialogForm {
    DialogForm() {
        AppHooks& h = AppHooks::Get();
        h.dialogFormStart = [this](int32_t type, const String& title, const String& msg,
                                   const String& buttons) {
            started.push_back(std::to_string(type) + "|" + title.ToUtf8() + "|" + msg.ToUtf8() +
                              "|" + (buttons.IsNull() ? "null" : buttons.ToUtf8()));
            open = true;
        };
        h.dialogFormIsEnd = [this] { return !open; };
        h.dialogFormResult = [this] { return answer; };
    }
    void Answer(int a) {
        answer = a;
        open = false;
    }
    std::vector<std::string> started;
    bool open = false;
    int answer = -1;
};

TEST(Dialog, TheDialogFormIsPolledUntilItCloses) {
    Rig rig;
    rig.host->Run(1);
    Recorder rec;
    DialogForm form;
    std::vector<int> answers;
    auto d = New<Dialog>(Dialog::DIALOG_YESNO, String(u"確認"));
    d->SetText(String(u"見ますか\thttps://www.example.invalid/"));
    d->SetButtons(core::MakeArray<String>(u"見る", u"閉じる"));
    // The callback form pushes the dialog form even with GUI_DIALOG off.
    EXPECT_EQ(d->Show([&](int32_t a) { answers.push_back(a); }), -1);
    // The entry reads type, title, message and buttons; the address after the tab is not passed to
    // the form.
    EXPECT_EQ(form.started, std::vector<std::string>{"3|確認|見ますか|見る,閉じる"});
    EXPECT_EQ(Dialog::Current().get(), d.get());
    EXPECT_FALSE(d->Update());
    form.Answer(Dialog::BUTTON_YES);
    EXPECT_TRUE(d->Update());
    // The poll that returns true does the rest in one go: callback, result, address and the
    // clearing of Current.
    EXPECT_EQ(answers, std::vector<int>{Dialog::BUTTON_YES});
    EXPECT_EQ(d->GetResult(), Dialog::BUTTON_YES);
    EXPECT_EQ(rec.opened, std::vector<std::string>{"https://www.example.invalid/"});
    EXPECT_FALSE(Dialog::Current());
    EXPECT_TRUE(rig.host->Phone().Log().empty());

    // With GUI_DIALOG on, the plain Show opens the form too and answers -1.
    Config::GUI_DIALOG = true;
    auto plain = New<Dialog>(Dialog::DIALOG_INFO, String(u"お知らせ"));
    EXPECT_EQ(plain->Show(), -1);
    // No text and no buttons were set, so the form gets an empty message and null buttons.
    EXPECT_EQ(form.started.back(), "0|お知らせ||null");
    form.Answer(Dialog::BUTTON_OK);
    EXPECT_TRUE(plain->Update());
    // The plain Show has no callback, so the list still holds just the first dialog's answer.
    EXPECT_EQ(answers.size(), 1u);
}

TEST(Dialog, InTheDevelopmentHostTheFirstPollWaitsOneFrame) {
    Rig rig;
    rig.host->Run(1);
    DialogForm form;
    Config::VANTA_EDITOR = true;
    auto d = New<Dialog>(Dialog::DIALOG_INFO, String(u"お知らせ"));
    d->Start();
    // The form is closed before the first poll, so the false below comes from the editor setting
    // and not from an open form.
    form.Answer(Dialog::BUTTON_OK);
    EXPECT_FALSE(d->Update());
    EXPECT_TRUE(d->Update());
}

}  // namespace
}  // namespace apptest
