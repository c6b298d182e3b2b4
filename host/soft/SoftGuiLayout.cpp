/*
 * Lays out and draws a GUI area from calls made afresh for each area. BeginArea empties the item
 * list, the calls that follow append items to a tree held as indices, and EndArea measures that
 * tree, places it, records the rectangles of named items and draws it. Sizes are therefore unknown
 * while controls are being added, and a button tests its press against the rectangle recorded by
 * an earlier EndArea. Containers nest through the open_ stack, whose top receives new items.
 */
#include "host/soft/SoftGuiLayout.h"

#include <algorithm>

namespace host::soft {

namespace {

// The lines of a text, split at line feeds.
std::vector<std::string_view> Lines(std::string_view text) {
    // There is at least one line, even for empty text, so callers may divide by the count; "a\n"
    // gives "a" and an empty line. The views point into the caller's text, which must outlive
    // them.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

}  // namespace

size_t SoftGuiLayout::Add(Item item) {
    items_.push_back(std::move(item));
    // Items are linked by index because items_ may move its elements as it grows, which would
    // break pointers.
    const size_t index = items_.size() - 1;
    if (open_.empty())
        root_.push_back(index);
    else
        items_[open_.back()].children.push_back(index);
    return index;
}

void SoftGuiLayout::Close(Kind kind) {
    // Only the innermost container can be closed, and only by the End call of its own kind; any
    // other End call leaves the stack as it is.
    if (!open_.empty() && items_[open_.back()].kind == kind)
        open_.pop_back();
}

void SoftGuiLayout::BeginArea(const Rect& r) {
    inArea_ = true;
    area_ = r;
    // rects_ is kept on purpose: Button looks up the previous layout there while the new one is
    // being built.
    items_.clear();
    root_.clear();
    open_.clear();
}

void SoftGuiLayout::BeginHorizontal(const GuiStyle* style) {
    Item row{Kind::Row};
    if (style) {
        row.style = *style;
        row.styled = true;
    }
    Open(Add(std::move(row)));
}

void SoftGuiLayout::EndHorizontal() {
    Close(Kind::Row);
}

void SoftGuiLayout::FlexibleSpace() {
    Add(Item{Kind::Flexible});
}

void SoftGuiLayout::Space(float pixels) {
    Item space{Kind::Space};
    // Both sides are set because the parent decides which one counts: a column advances by the
    // height, a row by the width. Inside a row the height still takes part in the row's own
    // height.
    space.width = space.height = std::max(0.0f, pixels);
    Add(std::move(space));
}

void SoftGuiLayout::BeginScrollView(float maxWidth, float maxHeight) {
    Item view{Kind::Scroll};
    view.maxWidth = maxWidth;
    view.maxHeight = maxHeight;
    Open(Add(std::move(view)));
}

void SoftGuiLayout::EndScrollView() {
    Close(Kind::Scroll);
}

void SoftGuiLayout::Label(std::string_view utf8, const GuiStyle& style, float width, float height) {
    Item label{Kind::Label};
    label.text = std::string(utf8);
    label.style = style;
    label.width = width;
    label.height = height;
    Add(std::move(label));
}

Rect SoftGuiLayout::LastRect(const std::string& name) const {
    auto it = rects_.find(name);
    return it == rects_.end() ? Rect{} : it->second;
}

bool SoftGuiLayout::Button(const std::string& name, std::string_view caption, const GuiStyle& style,
                           float width, float maxWidth, float height) {
    Item button{Kind::Button};
    button.name = name;
    button.text = std::string(caption);
    button.style = style;
    // A maxWidth of zero or less means no limit.
    button.width = maxWidth > 0 ? std::min(width, maxWidth) : width;
    button.height = height;
    Add(std::move(button));
    // The item just added has no place yet, so the press is tested against the last recorded
    // rectangle, or Rect{} for a name not laid out before.
    return input_ != nullptr && input_->TakePress(name, LastRect(name));
}

std::string SoftGuiLayout::TextField(const std::string& name, const std::string& text,
                                     const GuiStyle& style, float width, float height) {
    Item field{Kind::Field};
    field.name = name;
    // The edit is applied before the item is stored, so the new text is drawn by this same area.
    // Without an input the text passes through unchanged.
    field.text = input_ ? input_->Edit(name, text, focus_ == name) : text;
    field.style = style;
    field.width = width;
    field.height = height;
    // Copied first, because field is moved from on the next line.
    const std::string edited = field.text;
    Add(std::move(field));
    return edited;
}

// Natural sizes, children first; a fill label keeps width -1 for its row.
void SoftGuiLayout::Measure(Item& item, bool inRow) {
    switch (item.kind) {
        case Kind::Label: {
            TextEngine& text = gfx_.Text();
            // Holds the default font alive for as long as the raw pointer is in use.
            std::shared_ptr<Font> fallback;
            const Font* font = item.style.font;
            if (!font) {
                fallback = text.DefaultFont();
                font = fallback.get();
            }
            const std::vector<std::string_view> lines = Lines(item.text);
            float measured = 0;
            for (std::string_view line : lines) {
                measured = std::max(measured, text.MeasureWidth(font, item.style.fontSize,
                                                                item.style.fontStyle, line));
            }
            // A negative width asks for the natural one, that of the widest line. In a row it
            // stays negative, which PlaceRow reads as a request for a share.
            if (item.width < 0 && !inRow)
                item.width = measured;
            if (item.height < 0)
                item.height =
                    float(lines.size()) * float(text.LineHeight(font, item.style.fontSize));
            break;
        }
        case Kind::Row: {
            float h = 0;
            for (size_t c : item.children) {
                Measure(items_[c], true);
                h = std::max(h, items_[c].height);
            }
            // A row is as tall as its tallest child, and its width of -1 makes the parent choose
            // it.
            item.height = h;
            item.width = -1;
            break;
        }
        case Kind::Scroll: {
            float w = 0, h = 0;
            for (size_t c : item.children) {
                Measure(items_[c], false);
                w = std::max(w, items_[c].width);
                h += items_[c].height;
            }
            // The view shrinks to its content but stops at the limits: children of 300 and 100
            // pixels with a maxHeight of 250 give a height of 250.
            item.width = std::min(w, item.maxWidth);
            item.height = std::min(h, item.maxHeight);
            break;
        }
        case Kind::Flexible:
            // Zero keeps a flexible space from adding to its parent's size; its share is worked
            // out when placing.
            item.width = item.height = 0;
            break;
        default:
            break;
    }
}

void SoftGuiLayout::PlaceColumn(const std::vector<size_t>& list, const Rect& r) {
    float fixed = 0;
    int flexible = 0;
    for (size_t i : list) {
        if (items_[i].kind == Kind::Flexible)
            ++flexible;
        else
            fixed += items_[i].height;
    }
    // In a height of 100 with 60 fixed, two flexible spaces get 20 each. When the fixed items
    // overflow, the share is zero and the items run on past the bottom.
    const float share = flexible > 0 ? std::max(0.0f, r.height - fixed) / float(flexible) : 0;
    float y = r.y;
    for (size_t i : list) {
        Item& item = items_[i];
        const float h = item.kind == Kind::Flexible ? share : item.height;
        const float w = item.kind == Kind::Row || item.width < 0 ? r.width : item.width;
        // The rectangle must be set before descending, since PlaceRow reads its origin and size
        // from it.
        item.rect = {r.x, y, w, h};
        if (item.kind == Kind::Row)
            PlaceRow(item);
        else if (item.kind == Kind::Scroll)
            PlaceColumn(item.children, {r.x, y, w, h});
        y += h;
    }
}

// Flexible spaces and fill labels share the row's free width equally.
void SoftGuiLayout::PlaceRow(Item& row) {
    float fixed = 0;
    int shares = 0;
    for (size_t c : row.children) {
        const Item& item = items_[c];
        if (item.kind == Kind::Flexible || item.width < 0)
            ++shares;
        else
            fixed += item.width;
    }
    // In a row 300 wide with items of 100 and 50, a flexible space and a fill label get 75 each.
    const float share = shares > 0 ? std::max(0.0f, row.rect.width - fixed) / float(shares) : 0;
    float x = row.rect.x;
    for (size_t c : row.children) {
        Item& item = items_[c];
        const float w = item.kind == Kind::Flexible || item.width < 0 ? share : item.width;
        // Spaces take the row's full height; other items keep their own and sit at its top.
        const float h =
            item.kind == Kind::Flexible || item.kind == Kind::Space ? row.rect.height : item.height;
        item.rect = {x, row.rect.y, w, h};
        if (item.kind == Kind::Row)
            PlaceRow(item);
        else if (item.kind == Kind::Scroll)
            PlaceColumn(item.children, item.rect);
        x += w;
    }
}

void SoftGuiLayout::DrawText(const Rect& r, const std::string& text, const GuiStyle& style) {
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.size() == 1) {
        gfx_.DrawLabel(r, text, style);
        return;
    }
    // The rectangle is divided evenly, so three lines in a height of 60 get 20 each, whatever the
    // font's line height.
    const float lineHeight = r.height / float(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        gfx_.DrawLabel({r.x, r.y + float(i) * lineHeight, r.width, lineHeight}, lines[i], style);
}

void SoftGuiLayout::Draw(const Item& item) {
    switch (item.kind) {
        case Kind::Row:
            if (item.styled)
                gfx_.DrawBox(item.rect, item.style);
            for (size_t c : item.children)
                Draw(items_[c]);
            break;
        case Kind::Scroll:
            // Children are placed in screen pixels: the group clips, the origin moves back.
            gfx_.BeginGroup(item.rect);
            for (size_t c : item.children) {
                Item moved = items_[c];
                moved.rect.x -= item.rect.x;
                moved.rect.y -= item.rect.y;
                Draw(moved);
            }
            gfx_.EndGroup();
            break;
        case Kind::Label:
            DrawText(item.rect, item.text, item.style);
            break;
        case Kind::Button:
        case Kind::Field: {
            // The lighter background goes into a copy, so the label below is still drawn with the
            // item's own style.
            GuiStyle box = item.style;
            if (item.name == focus_) {
                // The focused control is lighter.
                box.background.r = std::min(1.0f, box.background.r + 0.25f);
                box.background.g = std::min(1.0f, box.background.g + 0.25f);
                box.background.b = std::min(1.0f, box.background.b + 0.25f);
            }
            gfx_.DrawBox(item.rect, box);
            Rect inner = item.rect;
            if (item.kind == Kind::Field) {
                // Four pixels are left free on each side of a field's text, while its box keeps
                // the full rectangle.
                inner.x += 4;
                inner.width = std::max(0.0f, inner.width - 8);
            }
            gfx_.DrawLabel(inner, item.text, item.style);
            break;
        }
        default:
            break;
    }
}

void SoftGuiLayout::EndArea() {
    if (!inArea_)
        return;
    inArea_ = false;
    // Containers left open are closed here; their children are already linked, so they are laid
    // out as usual.
    open_.clear();
    // Measuring must come first, because placing needs the sizes of fixed items to find what is
    // left to share.
    for (size_t i : root_)
        Measure(items_[i], false);
    PlaceColumn(root_, area_);
    // Starting empty drops controls that were not added this time. If two items share a name, the
    // later one's rectangle is kept.
    rects_.clear();
    for (const Item& item : items_) {
        if (!item.name.empty())
            rects_[item.name] = item.rect;
    }
    for (size_t i : root_)
        Draw(items_[i]);
}

}  // namespace host::soft
