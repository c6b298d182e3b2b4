/*
 * Runs a text entry to its end: it builds the controls, judges what was typed and hands back a
 * result. Init must run before either Show, since it creates the text box and sets the limits
 * Judge compares with. A button press arrives in ComponentAction, which sets result_ and end_ or
 * shows a warning; Finish then reopens the entry or delivers the result. Both forms of Show share
 * that path, and blocking_ tells Finish which one does the reopening.
 */
#include "framework/ui/MainPanel.h"

#include <algorithm>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"

namespace qvr::panel {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Dialog;
using tovel::vanta::util::Language;
using tovel::vanta::util::StringUtil;

namespace {

// Without U+0008 at both ends.
String TrimMarks(const String& s) {
    int32_t b = 0, e = s.Length();
    while (b < e && s[b] == FepPanel::END_MARK)
        ++b;
    while (e > b && s[e - 1] == FepPanel::END_MARK)
        --e;
    return s.Substring(b, e - b);
}

}  // namespace

MainPanel::MainPanel() : itemName_(core::Utf8("名前")) {}

MainPanel::MainPanel(const String& label, const String& defaultText, int32_t maxLength,
                     int32_t inputMode, const String& itemName)
    : MainPanel() {
    Init(label, defaultText, maxLength, inputMode, itemName);
}

int32_t MainPanel::GetStringWidth(const String& str) {
    tovel::vanta::ui::Font font;
    return font.StringWidth(str);
}

void MainPanel::Init(const String& label, const String& defaultText, int32_t maxLength,
                     int32_t inputMode, const String& itemName) {
    originalText_ = defaultText;
    maxLength_ = maxLength;
    inputMode_ = inputMode;
    if (!itemName.IsNull())
        itemName_ = itemName;
    // Modes other than KANA force both switches here, so SetEndMark and SetTrim must be called
    // after Init to last. KANA leaves them as they were.
    if (inputMode != TextBox::KANA) {
        endMark_ = false;
        trim_ = true;
    }
    String ws;
    {
        core::StringBuilder b;
        for (int32_t i = 0; i < maxLength; ++i)
            b.Append(u'w');
        ws = b.ToString();
    }
    // The pixel limit for languages other than Japanese is the width of maxLength letters w: if 10
    // of them measure 80 pixels, the limit is 80.
    maxWidth_ = GetStringWidth(ws);
    String start = defaultText.IsNull() ? String::Empty() : defaultText;
    if (!Language::Japanese()) {
        int32_t n = 0;
        // Takes the longest start of the default text that fits, so the entry does not open
        // already too wide. originalText_ keeps the full text.
        while (n < start.Length() && GetStringWidth(start.Substring(0, n + 1)) <= maxWidth_)
            ++n;
        start = start.Substring(0, n);
    }
    lbl1 = core::New<Label>(label.IsNull() ? String::Empty() : label);
    txtBox = core::New<TextBox>(start, 20, 1, 0);
    txtBox->SetInputMode(inputMode);
    txtBox->SetMaxLength(maxLength);
    btn = core::New<Button>(core::Utf8("決定"));
    btn2 = core::New<Button>(core::Utf8("戻る"));
    // Read back from the box rather than taken from start, so the later test for an unedited text
    // compares two texts that both came from the box.
    defaultText_ = txtBox->GetText();
    Add(lbl1);
    Add(txtBox);
    Add(btn);
    Add(btn2);
}

void MainPanel::SetProhibition(const std::vector<char16_t>* words) {
    prohibition_ = words ? *words : std::vector<char16_t>{};
}

String MainPanel::Show(Canvas* canvas) {
    bkCanvas_ = canvas;
    end_ = false;
    blocking_ = true;
    while (!end_) {
        FepPanel::Show();
        if (!end_)
            tovel::vanta::ui::IApplication::Sleep(1);
    }
    blocking_ = false;
    return result_;
}

void MainPanel::Show(Canvas* canvas, OnFinishMethod onFinishMethod) {
    bkCanvas_ = canvas;
    if (canvas) {
        // The old labels are saved before they are cleared, since Finish puts them back from
        // bkSoftLabels_.
        for (int32_t i = 0; i < 4; ++i)
            bkSoftLabels_[size_t(i)] = canvas->GetSoftLabel(i);
        canvas->SetSoftLabel(String::Empty(), String::Empty(), String(), String());
        canvas->UpdateSoftLabel();
    }
    end_ = false;
    onFinishMethod_ = std::move(onFinishMethod);
    Start();
}

MainPanel::Verdict MainPanel::Judge(const String& str) const {
    if (str.Contains(String(u"';")))
        return Verdict::ForbiddenSequence;
    // Marks go before white space, so a text made only of marks, or of spaces between marks,
    // counts as empty.
    if (TrimMarks(str).Trim().Length() == 0)
        return Verdict::Empty;
    for (char16_t c : prohibition_)
        if (str.IndexOf(c) >= 0)
            return Verdict::ForbiddenCharacter;
    const bool tooLong =
        Language::Japanese() ? GetStringLength(str) > maxLength_ : GetStringWidth(str) > maxWidth_;
    if (tooLong) {
        if (Config::DEBUG && inputMode_ == 0) {
            tovel::vanta::util::Log::Info(core::Utf8("文字数を超えましたが無視します　※デバッグ版"),
                                          nullptr);
            return Verdict::Accepted;
        }
        return Verdict::TooLong;
    }
    return Verdict::Accepted;
}

String MainPanel::MessageOf(Verdict v) const {
    auto fill = [](const char* text, const String& arg) {
        return StringUtil::Replace(Language::TranslateText(core::Utf8(text), true), arg);
    };
    switch (v) {
        case Verdict::TooLong:
            if (!Language::Japanese())
                return Language::TranslateText(core::Utf8("内容を短くして下さい"), true);
            // KANA halves the limit for its message: a maxLength_ of 10 is announced as 5
            // full-width characters, and 11 also as 5.
            if (inputMode_ == TextBox::KANA)
                return fill("全角<0>文字以内にして下さい",
                            java::lang::JString::ValueOf(maxLength_ / 2));
            return fill("<0>文字以内にして下さい", java::lang::JString::ValueOf(maxLength_));
        case Verdict::ForbiddenCharacter: {
            core::StringBuilder b;
            for (size_t i = 0; i < prohibition_.size(); ++i) {
                if (i > 0)
                    b.Append(u' ');
                b.Append(prohibition_[i]);
            }
            return fill("システムの都合上 <0> は使えません", b.ToString());
        }
        case Verdict::Empty:
            return fill("<0>を入力して下さい", itemName_);
        case Verdict::ForbiddenSequence:
            return fill("システムの都合上 <0> は使えません", String(u"';"));
        case Verdict::Accepted:
            break;
    }
    return String::Empty();
}

void MainPanel::ComponentAction(Component* c, int32_t type, int32_t /*param*/) {
    if (type == BUTTON_PRESSED) {
        if (c != btn.get()) {
            result_ = String();
            end_ = true;
        } else {
            String str = txtBox->GetText().Replace(u'\n', u' ');
            if (trim_)
                str = str.Trim();
            const Verdict v = Judge(str);
            if (v == Verdict::Accepted) {
                // An unedited text returns the caller's own string, even where Init shortened it
                // for the box. An edited one gets the mark: default Bob changed to Rob gives Rob
                // plus U+0008.
                result_ = str == defaultText_ ? originalText_ : str + String(u"\u0008");
                // With marks switched off, trailing marks go from either kind of result, so one
                // that was already in the original text is removed as well.
                while (!endMark_ && !result_.IsNull() && result_.Length() > 0 &&
                       result_[result_.Length() - 1] == END_MARK)
                    result_ = result_.Substring(0, result_.Length() - 1);
                end_ = true;
            } else {
                auto dialog = core::New<Dialog>(Dialog::DIALOG_WARNING, core::Utf8("ﾒｯｾｰｼﾞ"));
                dialog->SetText(MessageOf(v));
                if (Config::GUI_DIALOG) {
                    // The handle keeps the panel alive until the dialog's callback has run.
                    // Returning here skips Finish, which would otherwise reopen the entry while
                    // the dialog is up.
                    const core::Ref<MainPanel> self(this);
                    dialog->Show([self](int32_t) { self->Start(); });
                    return;
                }
                dialog->Show();
            }
        }
    }
    // Events other than a button press come here too; with end_ still false they reopen the entry
    // unless Show is blocking.
    Finish();
}

void MainPanel::Finish() {
    if (!end_) {
        if (!blocking_)
            Start();
        return;
    }
    if (onFinishMethod_) {
        // A copy is called, so the callback may replace onFinishMethod_ while it runs.
        const OnFinishMethod done = onFinishMethod_;
        done(result_);
    }
    if (bkCanvas_)
        bkCanvas_->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2],
                                bkSoftLabels_[3]);
}

}  // namespace qvr::panel
