#pragma once
// The ready-made entry panel: a title, a text box, "決定" and "戻る". It checks
// the entered text (length, forbidden characters, emptiness) with message
// dialogs and reopens the entry until the text passes or the player goes
// back, marks an edited text with U+0008 and hands the result to a callback.
//
// The character filter is for the player's sake only: it is no defence, and
// nothing downstream may rely on it (names are escaped where they are sent
// and where they are drawn).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/FepPanel.h"

namespace qvr::panel {

using tovel::vanta::panel::Button;
using tovel::vanta::panel::Component;
using tovel::vanta::panel::FepPanel;
using tovel::vanta::panel::Label;
using tovel::vanta::panel::TextBox;

class MainPanel : public FepPanel {
  public:
    // The accepted text, or null when the player went back.
    using OnFinishMethod = std::function<void(const core::String& result)>;

    MainPanel();
    MainPanel(const core::String& label, const core::String& defaultText, int32_t maxLength,
              int32_t inputMode, const core::String& itemName);

    void Init(const core::String& label, const core::String& defaultText, int32_t maxLength,
              int32_t inputMode, const core::String& itemName);

    // Width in pixels in a fresh default font.
    static int32_t GetStringWidth(const core::String& str);

    // Blocking: loops on the native panel until the entry ends.
    virtual core::String Show(tovel::vanta::ui::Canvas* canvas);
    // Non-blocking: opens the entry; the form manager polls it, and
    // onFinishMethod gets the result.
    virtual void Show(tovel::vanta::ui::Canvas* canvas, OnFinishMethod onFinishMethod);
    void ComponentAction(Component* c, int32_t type, int32_t param) override;

    void ReStart() { Start(); }
    void SetProhibition(const std::vector<char16_t>* words);
    void SetItemName(const core::String& name) { itemName_ = name; }
    void SetEndMark(bool enable) { endMark_ = enable; }
    void SetTrim(bool enable) { trim_ = enable; }

    bool IsEnd() const { return end_; }
    const core::String& GetResult() const { return result_; }
    int32_t GetMaxLength() const { return maxLength_; }
    int32_t GetMaxWidth() const { return maxWidth_; }

  private:
    enum class Verdict { Accepted, ForbiddenSequence, Empty, ForbiddenCharacter, TooLong };
    Verdict Judge(const core::String& str) const;
    core::String MessageOf(Verdict v) const;
    void Finish();

    core::Ref<Label> lbl1;
    core::Ref<TextBox> txtBox;
    core::Ref<Button> btn;
    core::Ref<Button> btn2;
    tovel::vanta::ui::Canvas* bkCanvas_ = nullptr;  // not owned: the process's canvas
    int32_t maxLength_ = 0;
    int32_t maxWidth_ = 0;
    std::vector<char16_t> prohibition_{u'/', u'|', u'<', u'>'};
    core::String itemName_;
    bool endMark_ = true;
    bool trim_ = false;
    int32_t inputMode_ = TextBox::KANA;
    bool end_ = false;
    core::String result_;
    core::String defaultText_;
    core::String originalText_;
    std::array<core::String, 4> bkSoftLabels_;
    OnFinishMethod onFinishMethod_;
    // The blocking loop reopens the entry itself.
    bool blocking_ = false;
};

}  // namespace qvr::panel
