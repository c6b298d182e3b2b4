// The making screen's pen and recorder, and the links of its drawing.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/making/MakingDraw.h"
#include "game/persons/Human.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"

namespace game::making {

using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

// Sends the screen's drawing to a Graphics, to a DrawRecorder, or to both, so a frame can be
// examined without a real surface. A Pen takes the recorder that is installed when it is built,
// and its drawing methods store a DrawCall before they touch the Graphics. Each record carries the
// origin of that moment, and the recorder's look-ups filter the stored calls in the order they
// were made. Origin and clip belong to the Graphics and not to the pen, so pens on the same
// Graphics affect one another.
std::vector<DrawCall> DrawRecorder::Of(DrawCall::Kind kind, char set) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
        if (c.kind == kind && (set == 0 || c.set == set))
            out.push_back(c);
    return out;
}

// Both set and id have to match; unlike in Of, a set of 0 is no wildcard here. The result holds
// copies, so changing them leaves the recording alone.
std::vector<DrawCall> DrawRecorder::Sprites(char set, int32_t id) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Sprite && c.set == set && c.id == id)
            out.push_back(c);
    return out;
}

// Compares the whole string, so part of a drawn text is not found. Text and both forms of Markup
// are recorded under the same kind and all count.
bool DrawRecorder::HasText(std::u16string_view text) const {
    return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return c.kind == DrawCall::Text && c.text == text;
    });
}

// Returns a reference so that a caller can install a recorder or set it back to null. The pointer
// is not owned, and pens that already exist keep the one they were built with.
DrawRecorder*& Pen::Recorder() {
    static DrawRecorder* recorder = nullptr;
    return recorder;
}

// 'C', 'D' and 'A' share one set of images; the letter only tells them apart in a recording.
// Letters such as 'P' and 'N', which Person and Carousel record, have no set and give null. The
// pointer is borrowed from the current context.
ResourceManager* SetOf(char set) {
    state::GameContext& c = state::GameContext::Current();
    switch (set) {
        case 'C':
        case 'D':
        case 'A':
            return c.resCom_.get();
        case 'E':
            return c.resEffect_.get();
        case 'X':
            return c.resBox_.get();
        case 'K':
            return c.resBack_.get();
        case 'M':
            return c.resMaterial_.get();
        default:
            return nullptr;
    }
}

namespace {
// Without a Graphics the pens of one frame share the origin they set.
int32_t paperX = 0, paperY = 0;
}  // namespace

Pen::Pen(Graphics* g) : g_(g), rec_(Recorder()) {}

int32_t Pen::OriginX() const {
    return g_ ? g_->GetOriginX() : paperX;
}

int32_t Pen::OriginY() const {
    return g_ ? g_->GetOriginY() : paperY;
}

// Needs a non-null rec_, which callers check first. x and y stay as the caller gave them, with the
// origin beside them: y = 32 under an origin of 40 means 72 on the screen.
void Pen::Record(DrawCall call) {
    call.originX = OriginX();
    call.originY = OriginY();
    rec_->calls.push_back(std::move(call));
}

// The shared paper origin is written even when there is a Graphics, so a later pen without one
// starts from the last origin set by any pen.
void Pen::SetOrigin(int32_t x, int32_t y) {
    paperX = x;
    paperY = y;
    if (g_)
        g_->SetOrigin(float(x), float(y));
}

// Clips are not recorded, so a recording also lists calls that a clip would have hidden on the
// screen.
void Pen::SetClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (g_)
        g_->SetClip(float(x), float(y), float(w), float(h));
}

void Pen::ClearClip() {
    if (g_)
        g_->ClearClip();
}

void Pen::Sprite(char set, int32_t id, int32_t frame, int32_t x, int32_t y) {
    // Recorded before the image is looked up, so the call appears in the recording even if the set
    // has no such id and nothing is drawn.
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Sprite;
        c.set = set;
        c.id = id;
        c.frame = frame;
        c.x = x;
        c.y = y;
        Record(std::move(c));
    }
    if (!g_)
        return;
    ResourceManager* res = SetOf(set);
    if (!state::drawing::SebOf(res, id))
        return;
    state::GraphicsPainter p(g_);
    // A negative frame selects the overload that takes no frame number.
    if (frame < 0)
        res->DrawSeb(p, float(x), float(y), id);
    else
        res->DrawSeb(p, float(x), float(y), id, frame);
}

void Pen::Person(persons::Human& person) {
    // A person who does not exist is neither drawn nor recorded.
    if (!person.exist_)
        return;
    if (rec_) {
        DrawCall c;
        // The kind is left at DrawCall's default, so the letter 'P' is what marks this record as a
        // person.
        c.set = 'P';
        c.id = person.id_;
        c.frame = person.frame_;
        c.x = person.GetDrawX();
        c.y = person.GetDrawY();
        Record(std::move(c));
    }
    if (g_)
        person.Draw(g_, person.GetDrawX(), person.GetDrawY(), person.frame_);
}

void Pen::Digits(int32_t set, int64_t value, int32_t x, int32_t y, int32_t anchor) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Digits;
        // The digit set is stored in id and not in the set letter, so look these records up by
        // kind and then compare id. PriceTag does the same.
        c.id = set;
        c.value = value;
        c.x = x;
        c.y = y;
        c.anchor = anchor;
        Record(std::move(c));
    }
    if (g_)
        state::AppData::DrawNumImage(g_, set, value, x, y, anchor);
}

void Pen::PriceTag(int32_t set, int64_t value, int32_t x, int32_t y, int32_t anchor) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::PriceTag;
        c.id = set;
        c.value = value;
        c.x = x;
        c.y = y;
        c.anchor = anchor;
        Record(std::move(c));
    }
    if (g_)
        state::AppData::DrawNehudaNumImage(g_, set, value, x, y, anchor);
}

void Pen::Carousel(promotion::NewsBanner* banner, int32_t x, int32_t y) {
    // Recorded even when banner is null; only the drawing needs one.
    if (rec_) {
        DrawCall c;
        c.set = 'N';
        c.x = x;
        c.y = y;
        Record(std::move(c));
    }
    if (g_ && banner)
        banner->Draw(g_, x, y, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, true);
}

void Pen::Fill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t argb) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Fill;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        c.color = argb;
        Record(std::move(c));
    }
    // An empty or negative size draws nothing but is still recorded, so a recorded Fill or Outline
    // does not prove that pixels changed.
    if (g_ && w > 0 && h > 0) {
        g_->SetColor(argb);
        g_->FillRect(float(x), float(y), float(w), float(h));
    }
}

void Pen::Outline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t argb) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Outline;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        c.color = argb;
        Record(std::move(c));
    }
    if (g_ && w > 0 && h > 0) {
        g_->SetColor(argb);
        g_->DrawRect(float(x), float(y), float(w), float(h));
    }
}

void Pen::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t argb) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Line;
        c.x = x1;
        c.y = y1;
        // For a line, w and h hold the end point and not a size: a line from (10, 5) to (30, 5) is
        // stored with w = 30 and h = 5.
        c.w = x2;
        c.h = y2;
        c.color = argb;
        Record(std::move(c));
    }
    if (g_) {
        g_->SetColor(argb);
        g_->DrawLine(float(x1), float(y1), float(x2), float(y2));
    }
}

void Pen::Text(const core::String& text, int32_t x, int32_t y, int32_t argb, int32_t anchor) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Text;
        // The record keeps its own copy of the characters, so it stays valid after the caller's
        // string is gone.
        c.text = std::u16string(text.view());
        c.x = x;
        c.y = y;
        c.color = argb;
        c.anchor = anchor;
        Record(std::move(c));
    }
    if (g_) {
        g_->SetColor(argb);
        g_->DrawString(text, float(x), float(y), anchor);
    }
}

void Pen::Markup(const tovel::vanta::ui::TextFormat* lf, const core::String& text, int32_t x,
                 int32_t y, int32_t argb, int32_t anchor) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Text;
        c.text = std::u16string(text.view());
        c.x = x;
        c.y = y;
        c.color = argb;
        c.anchor = anchor;
        Record(std::move(c));
    }
    if (g_)
        tovel::vanta::ui::TextLayout::Draw(lf, *g_, text, float(x), float(y), argb, anchor);
}

void Pen::Markup(const tovel::vanta::ui::TextFormat* lf, const core::String& text, int32_t x,
                 int32_t y, int32_t w, int32_t h, int32_t argb, int32_t lineSpace, int32_t anchor) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Text;
        c.text = std::u16string(text.view());
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        c.color = argb;
        c.anchor = anchor;
        // The line spacing travels in value, the field that holds the number in Digits records.
        c.value = lineSpace;
        Record(std::move(c));
    }
    if (g_)
        tovel::vanta::ui::TextLayout::Draw(lf, *g_, text, float(x), float(y), float(w), float(h),
                                           argb, lineSpace, anchor);
}

void Pen::Arrow(int32_t frame, int32_t x, int32_t y) {
    if (rec_) {
        DrawCall c;
        c.kind = DrawCall::Sprite;
        c.set = 'A';
        c.id = 16;
        c.frame = frame;
        c.x = x;
        c.y = y;
        Record(std::move(c));
    }
}

}  // namespace game::making
