/*
 * Turns a text and a point into a painted speech balloon, or queues a copy of it when the target
 * is an image. Setters only record state; Draw asks for the translation again, picks the font
 * size, computes the box, trims it by clip and masks, then paints frame, shadow, text and side
 * spaces. For an image, Draw instead takes a copy from a list shared by all balloons and adds it
 * to the image as a task. InstallImageHooks registers the callbacks through which images copy and
 * draw queued balloons; drawing a task comes back into Draw.
 */
#include "framework/text/Balloon.h"

#include <algorithm>

#include "framework/core/Finally.h"
#include "framework/core/Hooks.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix.h"
#include "framework/render/Offscreen.h"
#include "framework/text/SebGraphics.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::ui {

using core::String;
using G = Graphics;

namespace {

using core::Finally;

Balloon::Services DefaultServices() {
    Balloon::Services s;
    s.defaultSeb = [] { return core::Ref<Seb>(); };
    s.weakDrawDevice = [] { return false; };
    return s;
}

// Skips the assignment when both already hold the same object, so reusing a copy of the same
// balloon leaves the reference counts alone.
template <class T>
void Share(core::Ref<T>& to, const core::Ref<T>& from) {
    if (to.get() != from.get())
        to = from;
}

// A null and an empty string count as different. Two strings of equal size sharing one buffer
// match without comparing characters.
bool SameText(const String& a, const String& b) {
    if (a.IsNull() != b.IsNull() || a.size() != b.size())
        return false;
    return a.data() == b.data() || a.view() == b.view();
}

struct Box {
    float l, t, r, b;
};

// Edges that merely meet count as touching.
bool Touches(const Box& a, const Box& m) {
    return m.l <= a.r && a.l <= m.r && m.t <= a.b && a.t <= m.b;
}

}  // namespace

namespace {
// Copies queued into images, for every balloon: a copy is free again once
// only this list holds it (the image has drawn it or dropped it), so what is
// kept follows the copies in flight at once, whichever balloons made them.
struct KeptCopies {
    std::vector<core::Ref<Balloon>> list;
    size_t next = 0;
};
KeptCopies& Kept() {
    static auto* kept = new KeptCopies();  // outlives the balloons of static objects
    return *kept;
}
}  // namespace

Balloon::Services& Balloon::GetServices() {
    static Services s = DefaultServices();
    return s;
}

// Puts back only the services; the kept copies and the image hooks stay as they are.
void Balloon::ResetForTest() {
    GetServices() = DefaultServices();
}

void Balloon::InstallImageHooks() {
    // Ready copies, with their fonts, for the first balloons drawn into images.
    KeptCopies& kept = Kept();
    kept.list.reserve(kKeptCopies);
    // Calling this again adds nothing once the list holds kReadyCopies entries.
    while (kept.list.size() < kReadyCopies) {
        auto copy = core::New<Balloon>(String::Empty(), COLOR_BLACK);
        // CopyLook leaves fontOwned_ alone, so a reused copy keeps this font and Draw need not
        // make one.
        copy->fontOwned_ = std::make_unique<Font>();
        kept.list.push_back(std::move(copy));
    }
    auto& h = Image::TaskHooks::Get();
    h.copyBalloon = [](const core::Ref<core::Object>& b) -> core::Ref<core::Object> {
        auto* balloon = dynamic_cast<Balloon*>(b.get());
        return balloon ? core::Ref<core::Object>(core::New<Balloon>(*balloon)) : b;
    };
    h.drawBalloon = [](Graphics& g, const core::Ref<core::Object>& b, float x, float y,
                       const core::Ref<core::Object>&, float k) {
        auto* balloon = dynamic_cast<Balloon*>(b.get());
        if (!balloon)
            return;
        const float saved = balloon->scale2_;
        // The image's factor applies to this one draw; the old value comes back even if Draw
        // throws, so repeated draws do not compound it.
        balloon->scale2_ = saved * k;
        Finally back{[&] { balloon->scale2_ = saved; }};
        balloon->Draw(g, x, y);
    };
}

Balloon::Balloon(const String& text, int32_t color) {
    Init(text, color);
}

Balloon::Balloon(const Balloon& from) : core::Object() {
    Init(from);
}

// Asks the translator unless the stored text is known to translate to itself under the same
// translator and stamp. If "A" becomes "B", the text is not settled yet; the next call with "B"
// asks again, and settles if the answer is "B".
void Balloon::SetText(const String& text) {
    const core::Hooks& h = core::Hooks::Get();
    const uint64_t stamp = h.translateStamp();
    const bool own = &text == &text_ || SameText(text, text_);
    if (own && settled_.yes && stamp == settled_.stamp && settled_.translator == h.translateText)
        return;
    // Language::LT with no arguments: the translation.
    String to = h.translateText(text.IsNull() ? String::Empty() : text, true);
    // Must run before text_ is replaced: text may be a reference to text_ itself, as it is when
    // Draw calls this.
    settled_.yes = SameText(to, text);
    settled_.stamp = stamp;
    settled_.translator = h.translateText;
    text_ = std::move(to);
}

void Balloon::Init(const String& text, int32_t color) {
    SetText(text);
    shadowColor_ = COLOR_SHADOW;
    leftSpaceSeb_ = nullptr;
    rightSpaceSeb_ = nullptr;
    isClip_ = false;
    leftSpace_ = rightSpace_ = topSpace_ = bottomSpace_ = 0;
    isShadow_ = true;
    TextColor = color;
    Scale = 1;
    scale2_ = 1;
    isTail_ = true;
    render_ = nullptr;
    render2_ = nullptr;
    Seb_ = GetServices().defaultSeb();
    FontSize = 9;
    Frame = 0;
    maskList_.clear();
}

// Since settled_ is copied too, SetText returns at once when the source's text is settled and the
// translator and its stamp are unchanged.
void Balloon::Init(const Balloon& from) {
    CopyLook(from);
    SetText(text_);
}

// A kept copy still carries the look of its previous use, so a new field that affects drawing must
// be copied here as well. The font, the side rectangles and the last geometry stay the copy's own.
void Balloon::CopyLook(const Balloon& from) {
    text_ = from.text_;
    settled_ = from.settled_;
    TextColor = from.TextColor;
    shadowColor_ = from.shadowColor_;
    isShadow_ = from.isShadow_;
    Scale = from.Scale;
    scale2_ = from.scale2_;
    isTail_ = from.isTail_;
    Share(leftSpaceSeb_, from.leftSpaceSeb_);
    leftSpaceSebFrame_ = from.leftSpaceSebFrame_;
    Share(rightSpaceSeb_, from.rightSpaceSeb_);
    rightSpaceSebFrame_ = from.rightSpaceSebFrame_;
    leftSpace_ = from.leftSpace_;
    rightSpace_ = from.rightSpace_;
    topSpace_ = from.topSpace_;
    bottomSpace_ = from.bottomSpace_;
    // A queued copy is made each time a balloon is drawn into an image, and
    // mostly from the same balloon: what it holds already is not copied.
    if (render_ || from.render_)
        render_ = from.render_;
    if (render2_ || from.render2_)
        render2_ = from.render2_;
    isClip_ = from.isClip_;
    Share(Seb_, from.Seb_);
    FontSize = from.FontSize;
    WidthMax = from.WidthMax;
    Frame = from.Frame;
    clip_.Set(from.clip_);
    if (!maskList_.empty() || !from.maskList_.empty())
        maskList_ = from.maskList_;
}

size_t Balloon::KeptCopyCount() {
    return Kept().list.size();
}

// Searches round-robin from the entry after the last one handed out: with 16 copies and next at 5,
// it tries 5 to 15, then 0 to 4. An empty list skips the loop, so the modulo never sees zero.
core::Ref<Balloon> Balloon::QueuedCopy() {
    KeptCopies& kept = Kept();
    const size_t n = kept.list.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t k = (kept.next + i) % n;
        // A count of 1 is the list's own reference. The returned reference raises it, so the copy
        // cannot be handed out again while a task holds it.
        if (kept.list[k]->RefCount() == 1) {
            kept.next = (k + 1) % n;
            // Drawn just now, the text was asked for: settled, the copy's
            // own ask would answer it again.
            Balloon& copy = *kept.list[k];
            copy.CopyLook(*this);
            if (!settled_.yes)
                copy.SetText(copy.text_);
            return kept.list[k];
        }
    }
    // Images that never let their copies go must not make the scan long.
    if (n >= kKeptCopies)
        return core::New<Balloon>(*this);
    kept.list.reserve(kKeptCopies);
    kept.list.push_back(core::New<Balloon>(*this));
    kept.next = 0;
    return kept.list.back();
}

void Balloon::AddMask(int32_t x, int32_t y, int32_t width, int32_t height) {
    graphics::Rectangle r;
    // Stored as edges, not as a size: x 10 with width 20 gives left 10 and right 30.
    r.Set(x, y, x + width, y + height);
    maskList_.push_back(r);
}

void Balloon::SetClip(int32_t x, int32_t y, int32_t width, int32_t height) {
    clip_.Set(float(x), float(y), float(x + width), float(y + height));
    isClip_ = true;
}

void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom,
                       BalloonRender render) {
    leftSpace_ = left;
    rightSpace_ = right;
    topSpace_ = top;
    bottomSpace_ = bottom;
    render_ = std::move(render);
    render2_ = nullptr;
    leftSpaceSeb_ = rightSpaceSeb_ = nullptr;
}

void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom,
                       BalloonRender2 render) {
    // This overload clears render2_, so the new callback has to be stored after the call.
    SetSpace(left, right, top, bottom, BalloonRender());
    render2_ = std::move(render);
}

void Balloon::SideSpaces(const core::Ref<Seb>& leftSeb, int32_t leftFrame,
                         const core::Ref<Seb>& rightSeb, int32_t rightFrame, int32_t top,
                         int32_t bottom) {
    leftSpaceSeb_ = leftSeb;
    leftSpaceSebFrame_ = leftFrame;
    rightSpaceSeb_ = rightSeb;
    rightSpaceSebFrame_ = rightFrame;
    topSpace_ = top;
    bottomSpace_ = bottom;
    // The width comes from the sprite's bounding rectangle plus one unit of gap: a sprite 10 wide
    // reserves 11, and no sprite reserves 0.
    leftSpace_ = leftSeb ? leftSeb->GetBoundingRect(leftFrame)[2] + 1 : 0;
    rightSpace_ = rightSeb ? rightSeb->GetBoundingRect(rightFrame)[2] + 1 : 0;
}

void Balloon::SetSpace(const core::Ref<Seb>& leftSeb, int32_t leftFrame,
                       const core::Ref<Seb>& rightSeb, int32_t rightFrame, int32_t top,
                       int32_t bottom, BalloonRender render) {
    SideSpaces(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom);
    render_ = std::move(render);
    render2_ = nullptr;
}

void Balloon::SetSpace(const core::Ref<Seb>& leftSeb, int32_t leftFrame,
                       const core::Ref<Seb>& rightSeb, int32_t rightFrame, int32_t top,
                       int32_t bottom, BalloonRender2 render) {
    SideSpaces(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom);
    render2_ = std::move(render);
    render_ = nullptr;
}

// Tiles the first sprite of a frame over an area, cropping the last column and row: width 25 with
// a 10-wide sprite draws 10, 10 and 5. A size of -1 means one sprite's own size, and 0 draws
// nothing.
void Balloon::DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, Seb& seb,
                         int32_t frame) {
    const int32_t* sp = seb.GetSprite(frame, 0);
    if (!sp || !seb.GetManager())
        return;
    const int32_t sw = sp[Seb::SP_W], sh = sp[Seb::SP_H];
    if (sw <= 0 || sh <= 0)
        return;
    if (width == -1)
        width = sw;
    if (height == -1)
        height = sh;
    Image* img = seb.GetManager()->GetImage(sp[Seb::SP_TEX_ID]);
    if (!img)
        return;
    for (int32_t oy = 0; oy < height; oy += sh)
        for (int32_t ox = 0; ox < width; ox += sw)
            g.DrawImage(img, x + float(ox), y + float(oy), sp[Seb::SP_U], sp[Seb::SP_V],
                        std::min(sw, width - ox), std::min(sh, height - oy));
}

void Balloon::Draw(Graphics& g, float x, float y, const host::Matrix4& m) {
    // The translation may have changed since the last draw, so it is refreshed before anything is
    // measured or copied.
    SetText(text_);
    if (!g.isGUI_ && !g.render_)
        return;
    if (!g.isGUI_) {
        // Into an image: a copy is queued there and drawn with the image.
        graphics::RectangleF r;
        // The current transform is measured by mapping a 60 by 20 rectangle. The smaller ratio
        // wins, so the balloon keeps its proportions: a result of 120 by 30 gives min(2, 1.5) =
        // 1.5.
        g.GetTransRectGUI(0, 0, 60, 20, r);
        const float s = std::min(r.Width() / 60, r.Height() / 20);
        const float d = g.offscreen_ ? float(g.offscreen_->UseDensity()) : 1;
        core::Ref<Balloon> copy = QueuedCopy();
        copy->Scale *= s;
        // The task is drawn later, so the clip in force now is stored in the copy, replacing any
        // clip the balloon had.
        if (g.IsClipEnable()) {
            const int32_t* c = g.GetClip();
            copy->SetClip(c[0], c[1], c[2], c[3]);
        } else if (const float* ic = g.GetImageClip()) {
            copy->SetClip(int32_t(ic[0]), int32_t(ic[1]), int32_t(ic[2]), int32_t(ic[3]));
        }
        // The copy is made already: the task takes it as it is.
        Image::BalloonRenderTask task;
        task.Balloon = std::move(copy);
        task.X = d * x;
        task.Y = d * y;
        g.render_->AddBalloonRenderTask(task);
        // The copy took the frame number before this step; the source advances so that its next
        // draw continues the animation.
        ++Frame;
        return;
    }
    const float k = Scale * scale2_;
    g.PushMatrix(&graphics::Matrix::ScaleTemporary(k, k, 0, 0));
    const bool local = g.CheckLocalMatrix();
    float px = x, py = y;
    // In local coordinates the tail point becomes the origin, and the layout below works from 0,
    // 0.
    if (local) {
        g.BeginLocalCoordination(x, y);
        px = py = 0;
    }
    bool fontPushed = false;
    // Undoes the pushes in reverse order on every way out. The flag keeps PopFont from running
    // when measuring throws before the font is pushed.
    Finally end{[&] {
        if (fontPushed)
            g.PopFont();
        if (local)
            g.EndLocalCoordination();
        g.PopMatrix();
    }};
    if (!fontOwned_)
        fontOwned_ = std::make_unique<Font>();
    Font& f = g.GetFont(*fontOwned_);
    int32_t size = FontSize;
    if (WidthMax > 0) {
        f.SetSize(size, true);
        // Shrinks one step at a time and stops at 5 even if the text is still too wide: from 9 it
        // tries 9, 8, 7 and 6. FontSize itself is unchanged, so each draw starts from the full
        // size.
        while (size >= 6 && float(f.StringWidth(text_)) > k * float(WidthMax)) {
            --size;
            f.SetSize(size, true);
        }
    }
    g.PushFont(size);
    fontPushed = true;
    // Takes back the font just pushed, so the width below is that of the font being drawn.
    g.GetFont(f);
    const int32_t W = f.StringWidth(text_);
    // The body is a little narrower than the text, which reaches into the side frames, and is
    // even: 50 gives 46 and 51 gives 48. Without the check an empty text would give -2.
    const int32_t B = W < 3 ? 0 : ((W - 3) / 2) * 2;
    int32_t L = 0, R = 0, T = 0, Bh = 0;
    if (Seb_) {
        L = Seb_->GetBoundingRect(0)[2];
        R = Seb_->GetBoundingRect(2)[2];
        T = Seb_->GetBoundingRect(0)[3];
        Bh = Seb_->GetBoundingRect(6)[3];
    }
    const int32_t Wt = L + B + R + leftSpace_ + rightSpace_;
    const int32_t Ht = T + Bh + topSpace_ + bottomSpace_;
    // The frame ends 2 above the tail point: with py 0 and a height of 20 it spans -22 to -2.
    const float top = py - float(Ht) - 2;
    const float bottom = top + float(Ht);
    const float left = px - float(Wt / 2) - 1;
    const float right = left + float(Wt);
    // With a tail, the area tested against clip and masks reaches down to the tail point.
    const float boxBottom = isTail_ ? py : bottom;
    Box a{left / Scale, top / Scale, right / Scale, boxBottom / Scale};
    // Starts with 200 of slack on each side; the clip and masks then only narrow it.
    Box lim{a.l - 200, a.t - 200, a.r + 200, a.b + 200};
    // Brings a corner of a mask or the clip into the units of the box. With the identity matrix,
    // both scales 1 and x 100, a corner at 130 becomes 30, its distance from the tail point.
    auto bring = [&](float cx, float cy, float out[2]) {
        float v[4];
        m.TransformPoint(cx, cy, 0, v);
        const float s2 = Scale * Scale;
        out[0] = v[0] / s2 - x / (s2 * scale2_);
        out[1] = v[1] / s2 - y / (s2 * scale2_);
    };
    if (isClip_) {
        float c0[2], c1[2];
        bring(clip_.left, clip_.top, c0);
        bring(clip_.right, clip_.bottom, c1);
        lim.r = std::min(lim.r, c1[0]);
        lim.b = std::min(lim.b, c1[1]);
        // Right and bottom are settled first so that left and top can be held to them; a clip
        // wholly outside gives an empty area, not a negative size.
        lim.l = std::min(std::max(lim.l, c0[0]), lim.r);
        lim.t = std::min(std::max(lim.t, c0[1]), lim.b);
        a.l = std::max(a.l, lim.l);
        a.t = std::max(a.t, lim.t);
        a.r = std::min(a.r, lim.r);
        a.b = std::min(a.b, lim.b);
    }
    bool hidden = false;
    // Masks apply in the order added, and each sees the box as the earlier ones left it.
    for (const auto& mask : maskList_) {
        float c0[2], c1[2];
        bring(float(mask.left), float(mask.top), c0);
        bring(float(mask.right), float(mask.bottom), c1);
        const Box mb{c0[0], c0[1], c1[0], c1[1]};
        if (!Touches(a, mb)) {
            const int sides = (mb.r < a.l) + (a.r < mb.l) + (mb.b < a.t) + (a.b < mb.t);
            // A mask clear of the box on exactly one side stops the drawing area at its edge. One
            // lying diagonally counts two sides and changes nothing.
            if (sides == 1) {
                if (mb.r < a.l)
                    lim.l = std::max(lim.l, mb.r);
                else if (a.r < mb.l)
                    lim.r = std::min(lim.r, mb.l);
                else if (mb.b < a.t)
                    lim.t = std::max(lim.t, mb.b);
                else
                    lim.b = std::min(lim.b, mb.t);
            }
            continue;
        }
        const bool inL = mb.l <= a.l && a.l <= mb.r, inR = mb.l <= a.r && a.r <= mb.r;
        const bool inT = mb.t <= a.t && a.t <= mb.b, inB = mb.t <= a.b && a.b <= mb.b;
        // Three covered sides mean the mask takes a whole edge strip, which can be cut off: a box
        // 0..50 by 0..20 under a mask -10..60 by -5..8 keeps 8..20 of its height. A mask over a
        // corner, inside the box or over all of it hides the balloon.
        if (inL + inR + inT + inB != 3) {
            hidden = true;
            break;
        }
        if (!inB) {
            a.t = lim.t = mb.b;
        } else if (!inT) {
            a.b = lim.b = mb.t;
        } else if (!inL) {
            a.r = lim.r = mb.l;
        } else {
            a.l = lim.l = mb.r;
        }
    }
    // Recorded for hidden balloons too. The edges are the untrimmed frame in drawing units, while
    // limit is still divided by Scale.
    geometry_ = Geometry{
        size, W, B, left, top, right, bottom, boxBottom, {lim.l, lim.t, lim.r, lim.b}, hidden};
    if (!hidden) {
        g.ClipRect(lim.l * Scale, lim.t * Scale, (lim.r - lim.l) * Scale, (lim.b - lim.t) * Scale,
                   true);
        Finally unclip{[&] { g.PopClip(); }};
        // What remains between the corners: the body plus the side spaces across, and the top and
        // bottom spaces down. With no such spaces the middle row has height 0 and is not drawn.
        const int32_t Bw = Wt - L - R, Hm = Ht - T - Bh;
        if (Seb_ && Seb_->GetManager()) {
            SebGraphics sg(g);
            const SebImages& img = Seb_->GetManager()->GetImages();
            Seb& s = *Seb_;
            s.DrawFrame(sg, left, top, img, 0, -1);
            DrawRepeat(g, left + float(L), top, Bw, -1, s, 1);
            s.DrawFrame(sg, right - float(R), top, img, 2, -1);
            DrawRepeat(g, left, top + float(T), -1, Hm, s, 3);
            DrawRepeat(g, left + float(L), top + float(T), Bw, Hm, s, 4);
            DrawRepeat(g, right - float(R), top + float(T), -1, Hm, s, 5);
            s.DrawFrame(sg, left, bottom - float(Bh), img, 6, -1);
            DrawRepeat(g, left + float(L), bottom - float(Bh), Bw, -1, s, 7);
            s.DrawFrame(sg, right - float(R), bottom - float(Bh), img, 8, -1);
            // Drawn after the frame because it overlaps it: the tail sprite starts 4 above the
            // bottom edge.
            if (isTail_)
                s.DrawFrame(sg, px - 5, py - 6, img, 9, -1);
        }
        const float inset = float(W - B) * 0.5f;
        const float tx = left + float(L) + float(leftSpace_) - inset;
        const float ty = top + 4 + float(topSpace_);
        // Centres a shrunken font in the line of size 9: size 5 moves down by 2.
        const float yy = ty + float(9 - size) * 0.5f;
        const bool markup = text_.IndexOf(u'<') >= 0;
        auto draw = [&](const String& t, float dy) {
            if (markup)
                g.DrawString2(t, tx, dy, G::ANCHOR_LEFT | G::ANCHOR_TOP);
            else
                g.DrawString(t, tx, dy, G::ANCHOR_LEFT | G::ANCHOR_TOP);
        };
        if (isShadow_) {
            const bool visible = TextLayout::IsPictographVisible();
            // Pictures must not appear a second time in the shadow, and colour tags are removed so
            // that it keeps one colour. The previous visibility returns before the real text is
            // drawn.
            TextLayout::SetPictographVisible(false);
            Finally restore{[&] { TextLayout::SetPictographVisible(visible); }};
            g.SetColor(shadowColor_);
            const String plain = TextLayout::RemoveColorTag(text_);
            draw(plain, yy + 0.5f);
            if (!GetServices().weakDrawDevice())
                draw(plain, yy + 0.25f);
        }
        g.SetColor(TextColor);
        draw(text_, yy);
        const float h = float(f.GetHeight());
        // This is exactly where the text ends, since inset is half of what the text exceeds the
        // body by.
        const float rx = right - float(R) - float(rightSpace_) + inset;
        if (leftSpaceSeb_) {
            const auto& r = leftSpaceSeb_->GetBoundingRect(leftSpaceSebFrame_);
            SebGraphics sg(g);
            // Subtracting the rectangle's offset puts the visible part at the wanted place; half
            // the height difference centres it on the text.
            leftSpaceSeb_->Draw(sg, left + float(L) - inset - float(r[0]),
                                ty - float(r[1]) + (h - float(r[3])) * 0.5f, leftSpaceSebFrame_,
                                -1);
        }
        if (rightSpaceSeb_) {
            const auto& r = rightSpaceSeb_->GetBoundingRect(rightSpaceSebFrame_);
            SebGraphics sg(g);
            rightSpaceSeb_->Draw(sg, rx - float(r[0]) + 1,
                                 ty - float(r[1]) + (h - float(r[3])) * 0.5f, rightSpaceSebFrame_,
                                 -1);
        }
        leftSpaceRect_.Set(left + float(L) - inset, top + float(T) - 4,
                           left + float(L) - inset + float(leftSpace_), bottom - float(Bh) + 5);
        rightSpaceRect_.Set(rx, top + float(T) - 4, rx + float(rightSpace_),
                            bottom - float(Bh) + 5);
        // The callback gets the frame number before it advances, so a new balloon's first draw
        // passes 0.
        if (render2_)
            render2_(g, ty, leftSpaceRect_, rightSpaceRect_, Frame);
        else if (render_)
            render_(g, ty, leftSpaceRect_, rightSpaceRect_);
    }
    // Advances for a hidden balloon too, so the animation does not pause behind a mask.
    ++Frame;
}

}  // namespace tovel::vanta::ui
