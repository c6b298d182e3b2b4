/*
 * Runs a text entry in the native panel and feeds the result back as a button press. Add collects
 * the parts, Show or one of the Start methods sends their texts to the plug-in, and Take stores
 * the entered text and calls ComponentAction. Show does this in one blocking call; after a Start,
 * Update has to be polled until it returns true, and current_ holds the panel until then.
 */
#include "framework/ui/FepPanel.h"

#include "framework/core/Config.h"
#include "framework/core/JArray.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"

namespace tovel::vanta::panel {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::TovelPlugin;
using tovel::vanta::util::Language;

Button::Button(const String& text)
    : label_(Language::TranslateSoftLabel(Language::TranslateText(text, true))) {}

Label::Label(const String& text) : text_(Language::TranslateText(text, true)) {}

TextBox::TextBox(const String& text, int32_t columns, int32_t /*rows*/, int32_t /*mode*/)
    : text_(util::StringUtil::Replace(text, String(u"\u0008"), String::Empty())),
      columns_(columns) {}

void FepPanel::Add(const core::Ref<Component>& component) {
    if (auto l = core::As<Label>(component))
        label_ = l;
    else if (auto t = core::As<TextBox>(component))
        text_ = t;
    else if (auto b = core::As<Button>(component))
        (btn1_ ? btn2_ : btn1_) = b;
}

String FepPanel::Title() const {
    return label_ ? label_->GetText() : String::Empty();
}
String FepPanel::Text() const {
    return text_ ? text_->GetText() : String::Empty();
}
int32_t FepPanel::Mode() const {
    return text_ ? text_->GetInputMode() : TextBox::KANA;
}
String FepPanel::Caption(const core::Ref<Button>& b) const {
    return b ? b->GetLabel() : String();
}

// Element 0 tells the button by being null or not, element 1 is the text: {null, "abc"} stores
// "abc" and reports the second button. A null or empty array clears the text and also reports the
// second. The text is set first so that ComponentAction can already read it.
void FepPanel::Take(const core::JArray<String>& r) {
    const String entered = r.IsNull() || r.Length() < 2 ? String() : r[1];
    if (text_)
        text_->SetText(entered.IsNull() ? String::Empty() : entered);
    const bool positive = !r.IsNull() && r.Length() > 0 && !r[0].IsNull();
    ComponentAction(
        positive ? static_cast<Component*>(btn1_.get()) : static_cast<Component*>(btn2_.get()),
        BUTTON_PRESSED, 0);
}

void FepPanel::Show() {
    if (Config::PRINT)
        util::Log::Info(
            core::Utf8("入力パネルはiPhone対応に向けて処理をブロックさせず、qvr.paenl.MainPanel."
                       "Show() の第二引数にイベントハンドラを指定する方式に書き換えてください。"),
            nullptr);
    Take(TovelPlugin::ShowFepPanel(Title(), Text(), Mode(), Caption(btn1_), Caption(btn2_),
                                   text_ ? text_->GetMaxLength() : 0));
}

void FepPanel::StartWith(int32_t maxLength) {
    current_ = core::Ref<FepPanel>(this);
    delay_ = 2;
    TovelPlugin::StartFepPanel(Title(), Text(), Mode(), Caption(btn1_), Caption(btn2_), maxLength);
}

void FepPanel::Start() {
    StartWith(text_ ? text_->GetMaxLength() : 0);
}

void FepPanel::Start_iOS(int32_t maxLen) {
    StartWith(maxLen);
}

bool FepPanel::Update() {
    // With VANTA_EDITOR set, the first poll after a start only takes delay_ from 2 to 1; the
    // second reaches 0 and asks the plug-in.
    if (Config::VANTA_EDITOR && --delay_ > 0)
        return false;
    if (!TovelPlugin::IsFepPanelFinish())
        return false;
    const core::Ref<FepPanel> self(this);  // the open panel may be its only holder
    // Cleared before Take, so that a ComponentAction which starts this panel again does not lose
    // the new entry.
    if (current_.get() == this)
        current_ = nullptr;
    Take(TovelPlugin::GetFepPanelResult());
    return true;
}

int32_t FepPanel::GetStringLength(const String& s) {
    int32_t n = 0;
    // Counts UTF-16 units: "Aあ" gives 1 + 2 = 3, and a surrogate pair gives 4.
    for (int32_t i = 0; i < s.Length(); ++i)
        n += IsSimpleChara(s[i]) ? 1 : 2;
    return n;
}

}  // namespace tovel::vanta::panel
