#pragma once
// Automatic GUI layout: controls placed in call order inside an area, rows
// left to right, the area's items top to bottom.
//
// Nothing is drawn until EndArea, when every size is known; a button's press
// and a text field's edit are answered from the input source by the control's
// name, so the answers do not depend on where the control lands.

#include <map>
#include <string>
#include <string_view>

#include "host/api/HostGraphics.h"
#include "host/api/Types.h"

namespace host {

// Where presses and edits come from: the host's pointer and keyboard, or a script.
class GuiLayoutInput {
  public:
    virtual ~GuiLayoutInput() = default;
    // True once for a press of the named button; `last` is its rectangle of the
    // previous layout (width 0 before the first).
    virtual bool TakePress(const std::string& name, const Rect& last) = 0;
    // The named field's text after this frame's edits of `text` (focused: it has the keyboard).
    virtual std::string Edit(const std::string& name, const std::string& text, bool focused) = 0;
};

class GuiLayout {
  public:
    virtual ~GuiLayout() = default;

    virtual void BeginArea(const Rect& r) = 0;  // items from here fill r top to bottom
    virtual void EndArea() = 0;                 // lays out and draws the area's items
    // A row; with a style its box is drawn behind the row.
    virtual void BeginHorizontal(const GuiStyle* style = nullptr) = 0;
    virtual void EndHorizontal() = 0;
    // Free room shared equally by the flexible spaces of a row (width) or of the area (height).
    virtual void FlexibleSpace() = 0;
    virtual void Space(float pixels) = 0;  // a fixed gap along the row or the area
    // Its items stacked, the view as large as they are up to the limits, clipped there.
    virtual void BeginScrollView(float maxWidth, float maxHeight) = 0;
    virtual void EndScrollView() = 0;
    // Text; a width below 0 takes the row's width (the measured width in a scroll
    // view), a height below 0 the text's lines.
    virtual void Label(std::string_view utf8, const GuiStyle& style, float width, float height) = 0;
    // A button of the given width (at most maxWidth); true when pressed.
    virtual bool Button(const std::string& name, std::string_view caption, const GuiStyle& style,
                        float width, float maxWidth, float height) = 0;
    // A one-line field; returns its text after this frame's edits.
    virtual std::string TextField(const std::string& name, const std::string& text,
                                  const GuiStyle& style, float width, float height) = 0;
    virtual void FocusControl(const std::string& name) = 0;  // gives a named control the focus
    virtual std::string FocusedControl() const = 0;          // the focused control's name

    // Every named control's rectangle in the last laid-out area (GUI pixels).
    virtual const std::map<std::string, Rect>& ControlRects() const = 0;
    virtual void SetInput(GuiLayoutInput* input) = 0;  // not owned; null: nothing is pressed
};

}  // namespace host
