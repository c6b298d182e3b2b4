#pragma once
// What the in-window dialogs know, apart from drawing: the buttons of a message box and
// how keys move between them, the one-line text field and its filters, and wrapping.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::desktop {

// Answers of a message box, as the platform numbers them.
inline constexpr int kButtonOk = 1, kButtonCancel = 2, kButtonYes = 4, kButtonNo = 8;
// Kinds of message box.
inline constexpr int kDialogInfo = 0, kDialogWarning = 1, kDialogError = 2, kDialogYesNo = 3,
                     kDialogYesNoCancel = 4;

struct DialogButton {
    std::string caption;
    int answer;
};

// The buttons of a kind, or the given captions (answered 1, 2, 4, 8 in order; at most
// four).
std::vector<DialogButton> ButtonsFor(int type, const std::vector<std::string>& captions);
// The answer Escape gives: cancel, else no, else OK (the only button of an info box).
int EscapeAnswer(const std::vector<DialogButton>& buttons);

// Splits text into lines no wider than maxWidth: at line breaks, after spaces and between
// CJK characters; a closing mark (。、」』）！？) never starts a line.
std::vector<std::string> WrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& width);

// What a text field accepts.
enum class InputMode {
    Numeric,     // digits
    Alphabetic,  // printable ASCII
    Kana,        // anything printable
};

// A one-line field: UTF-8 text, a cursor between code points and the IME's composition.
class TextField {
  public:
    TextField(std::string initial, int maxLength, InputMode mode);
    // Inserts committed (typed or pasted) text at the cursor: invalid UTF-8, control
    // characters and what the mode refuses are dropped, and it is cut at the maximum
    // (maxLength in Size's units).
    void Insert(std::string_view utf8);
    void Backspace();  // removes the code point before the cursor
    void Delete();     // removes the code point after it
    void Left();
    void Right();
    void Home() { cursor_ = 0; }
    void End() { cursor_ = text_.size(); }
    void SetComposition(std::string utf8) { composition_ = std::move(utf8); }  // not committed

    const std::string& Text() const { return text_; }
    const std::string& Composition() const { return composition_; }
    size_t Cursor() const { return cursor_; }  // byte offset
    int Length() const;                        // in code points
    // In the maximum's units: 1 a half-width character, 2 any other (4 beyond
    // the 16-bit range, as two UTF-16 units).
    int Size() const;

  private:
    static int Units(char32_t cp);
    bool Accepts(char32_t cp) const;
    std::string text_, composition_;
    size_t cursor_ = 0;
    int max_;
    InputMode mode_;
};

}  // namespace host::desktop
