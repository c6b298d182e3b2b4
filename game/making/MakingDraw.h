#pragma once
// What the making screen's drawing reaches outside itself, and the pen it
// draws with. The pen draws through the Graphics (null: nothing is painted,
// the drawing's effects on the state still run) and, while a recorder is
// installed, also writes every sprite, number, text and fill it was asked
// for, with the origin it was drawn at: layout tests read those.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
class ResourceManager;
class TextFormat;
}  // namespace tovel::vanta::ui
namespace game::persons {
class Human;
}

namespace game::promotion {
class NewsBanner;
}

namespace game::making {

class MakingForm;

// One drawing call as asked for. Sprites name their set by letter: C common,
// D common drawn directly, E effect, X box, K background, M material; A an
// arrow registered with its sprite (the game view draws it); P a person's
// figure (id the person's, frame its animation frame), drawn by the link.
struct DrawCall {
    enum Kind : uint8_t { Sprite, Digits, PriceTag, Text, Fill, Outline, Line };
    Kind kind = Sprite;
    char set = 'C';
    int32_t id = 0;
    int32_t frame = -1;  // -1: the sprite's running frame
    int32_t x = 0, y = 0, w = 0, h = 0;
    int64_t value = 0;
    int32_t anchor = 0;
    int32_t color = 0;
    int32_t originX = 0, originY = 0;
    std::u16string text;
};

class DrawRecorder {
  public:
    std::vector<DrawCall> calls;
    // Calls of one kind (and set letter for sprites; 0 any).
    std::vector<DrawCall> Of(DrawCall::Kind kind, char set = 0) const;
    // Sprite calls of one set letter and number.
    std::vector<DrawCall> Sprites(char set, int32_t id) const;
    std::vector<DrawCall> Texts() const { return Of(DrawCall::Text); }
    // Nothing calls it: tests read it.
    bool HasText(std::u16string_view text) const;
    void Clear() { calls.clear(); }
};

// Draws through the Graphics and the recorder, at the current origin (the
// Graphics', or without one the origin the pens last set).
class Pen {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    explicit Pen(Graphics* g);

    Graphics* g() const { return g_; }
    int32_t OriginX() const;
    int32_t OriginY() const;
    void SetOrigin(int32_t x, int32_t y);
    void SetClip(int32_t x, int32_t y, int32_t w, int32_t h);
    void ClearClip();

    // frame -1: the sprite's running frame, advanced once per drawn frame.
    void Sprite(char set, int32_t id, int32_t frame, int32_t x, int32_t y);
    void Com(int32_t id, int32_t frame, int32_t x, int32_t y) { Sprite('C', id, frame, x, y); }
    void Direct(int32_t id, int32_t x, int32_t y) { Sprite('D', id, -1, x, y); }
    void Digits(int32_t set, int64_t value, int32_t x, int32_t y, int32_t anchor);
    void PriceTag(int32_t set, int64_t value, int32_t x, int32_t y, int32_t anchor);
    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t argb);
    // The house-ad carousel drawn with its reference point at (x, y): recorded
    // as sprite set 'N', the carousel painting itself.
    void Carousel(promotion::NewsBanner* banner, int32_t x, int32_t y);
    void Outline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t argb);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t argb);
    void Text(const core::String& text, int32_t x, int32_t y, int32_t argb, int32_t anchor);
    // Mark-up text through the text layer (cached), at a point or in a box.
    void Markup(const tovel::vanta::ui::TextFormat* lf, const core::String& text, int32_t x,
                int32_t y, int32_t argb, int32_t anchor);
    void Markup(const tovel::vanta::ui::TextFormat* lf, const core::String& text, int32_t x,
                int32_t y, int32_t w, int32_t h, int32_t argb, int32_t lineSpace, int32_t anchor);
    // A page arrow registered on its sprite (drawn by the game view).
    void Arrow(int32_t frame, int32_t x, int32_t y);
    // A person's figure at its own place and animation frame.
    void Person(persons::Human& person);

    // The installed recorder (tests only); null draws without recording.
    static DrawRecorder*& Recorder();

  private:
    void Record(DrawCall call);
    Graphics* g_;
    DrawRecorder* rec_;
};

tovel::vanta::ui::ResourceManager* SetOf(char set);

}  // namespace game::making
