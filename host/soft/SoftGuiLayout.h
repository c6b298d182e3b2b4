/*
 * Keeps GUI controls as a tree of items to be measured, placed and drawn through a borrowed
 * Graphics. The items sit in one vector and refer to each other by index, while a stack of indices
 * tracks the rows and scroll views still open. Focus, input and the rectangles by control name are
 * held beside them.
 */
#pragma once
// The GUI layout of every host: a small deterministic layout drawn with the
// renderer's boxes and labels.

#include <map>
#include <string>
#include <vector>

#include "host/api/GuiLayout.h"

namespace host::soft {

class SoftGuiLayout final : public GuiLayout {
  public:
    // Only a reference is kept, so the Graphics must outlive this layout.
    explicit SoftGuiLayout(Graphics& gfx) : gfx_(gfx) {}

    void BeginArea(const Rect& r) override;
    void EndArea() override;
    void BeginHorizontal(const GuiStyle* style) override;
    void EndHorizontal() override;
    void FlexibleSpace() override;
    void Space(float pixels) override;
    void BeginScrollView(float maxWidth, float maxHeight) override;
    void EndScrollView() override;
    void Label(std::string_view utf8, const GuiStyle& style, float width, float height) override;
    bool Button(const std::string& name, std::string_view caption, const GuiStyle& style,
                float width, float maxWidth, float height) override;
    std::string TextField(const std::string& name, const std::string& text, const GuiStyle& style,
                          float width, float height) override;
    // The name is stored unchecked: it need not have an entry in rects_.
    void FocusControl(const std::string& name) override { focus_ = name; }
    std::string FocusedControl() const override { return focus_; }
    // Refers to the live map, so a caller that needs a snapshot must copy it.
    const std::map<std::string, Rect>& ControlRects() const override { return rects_; }
    // Not owned: the input must stay alive until another pointer, or null, replaces it.
    void SetInput(GuiLayoutInput* input) override { input_ = input; }

  private:
    enum class Kind { Row, Scroll, Space, Flexible, Label, Button, Field };
    struct Item {
        explicit Item(Kind k) : kind(k) {}
        Kind kind;
        float width = 0, height = 0;  // asked sizes (-1: fill or measure)
        float maxWidth = 0, maxHeight = 0;
        std::string text, name;
        GuiStyle style;
        bool styled = false;
        // Indices into items_, which stay valid when the vector grows and moves its items;
        // pointers would dangle.
        std::vector<size_t> children;
        Rect rect;  // placed, GUI pixels
    };

    size_t Add(Item item);
    void Open(size_t index) { open_.push_back(index); }
    void Close(Kind kind);
    void Measure(Item& item, bool inRow);
    void PlaceColumn(const std::vector<size_t>& items, const Rect& r);
    void PlaceRow(Item& row);
    void Draw(const Item& item);
    void DrawText(const Rect& r, const std::string& text, const GuiStyle& style);
    Rect LastRect(const std::string& name) const;

    Graphics& gfx_;
    GuiLayoutInput* input_ = nullptr;
    bool inArea_ = false;
    Rect area_;
    // Emptying this leaves the indices in root_ and open_ stale, so they have to be emptied with
    // it.
    std::vector<Item> items_;   // reused from area to area
    std::vector<size_t> root_;  // the area's own items
    std::vector<size_t> open_;  // rows and scroll views being filled
    std::map<std::string, Rect> rects_;
    std::string focus_;
};

}  // namespace host::soft
