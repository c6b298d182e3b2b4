// Drawing laid-out text: the typewriter, blinking, blocks with their box
// culling, pictographs and buttons, and the static entries with the shared
// cache of laid-out texts.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Finally.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextLayoutDetail.h"

namespace tovel::vanta::ui {

using core::String;

namespace {

// Opens a profiler sample for the length of a scope; the destructor closes it, so an early return
// or an exception still ends it.
struct SampleScope {
    explicit SampleScope(const char16_t* name) {
        form::FormHooks::Get().ProfilerBeginSample(
            String::Static(name, int32_t(std::char_traits<char16_t>::length(name))));
    }
    ~SampleScope() { form::FormHooks::Get().ProfilerEndSample(); }
};

using core::Finally;

int64_t Now() {
    return TextLayout::GetServices().nowMillis();
}

int32_t Frames() {
    return TextLayout::GetServices().frameCount();
}

}  // namespace

// Typewriter.

void TextLayout::Frame() {
    // pos_ counts thousandths of a character and grows by speed_ for each 50 ms. With speed_ 500
    // and 200 ms gone, p is 500 * 200 / 50 = 2000, so two characters show.
    const int64_t now = Now();
    // A beginTime_ of 0 means not started. Starting 50 ms back gives the first call one full step
    // instead of none.
    if (beginTime_ == 0)
        beginTime_ = now - 50;
    const int64_t frame = Frames();
    // A further call within the same application frame counts as another 50 ms, so the text
    // advances per call even when the clock has hardly moved.
    if (lastAppFrame_ == frame)
        timeOffset_ += 50;
    lastAppFrame_ = frame;
    int64_t p = int64_t(speed_) * (now + timeOffset_ - beginTime_) / 50;
    // Keeps p between nothing and the whole text, also when the clock runs back; the product is
    // 64-bit because speed times elapsed time can leave the int range.
    p = std::clamp<int64_t>(p, 0, int64_t(length_) * 1000);
    pos_ = int32_t(std::min<int64_t>(p, INT32_MAX));
    // The counter runs over twice blink_: with blink_ 3 it goes 0 to 5, and TextBlock::Draw shows
    // the text at 0 to 2 and hides it at 3 to 5. Blocks with blink_ below 1 are skipped, which
    // also keeps the remainder from dividing by zero.
    for (auto& b : textBlocks_)
        if (b.blink_ >= 1)
            b.blinkCnt_ = int32_t((int64_t(b.blinkCnt_) + 1) % (2 * int64_t(b.blink_)));
}

// A zero beginTime_ makes the next Frame call start the clock anew; the blink counters run on
// untouched.
void TextLayout::Reset() {
    pos_ = 0;
    beginTime_ = 0;
    lastAppFrame_ = 0;
    timeOffset_ = 0;
}

// Outside Japanese the text types half as fast again, cut to a whole number: 5 becomes 7.
void TextLayout::SetSpeed(int32_t speed) {
    speed_ = speed;
    if (!detail::Japanese())
        speed_ = speed_ * 3 / 2;
}

// Shows the whole text at once and moves the start back by the time typing it would have taken, so
// a following Frame does not hide it again. With length_ 10 and speed_ 500, q is 20000 and the
// start lies 1000 ms back, for which Frame computes 10000, all ten characters.
void TextLayout::Flush() {
    pos_ = int32_t(std::min<int64_t>(int64_t(length_) * 1000, INT32_MAX));
    const int64_t q = speed_ == 0 ? 0 : int64_t(length_) * 1000 * 1000 / speed_;
    beginTime_ = Now() - q / 20;
}

// Finds the lower edge of the lowest text block typed so far. It works from the clock rather than
// pos_ and changes no state, so it can be asked without advancing the typewriter.
int32_t TextLayout::GetNextHeight() const {
    const int64_t now = Now();
    // Before the first Frame call this assumes the same 50 ms head start that Frame would give.
    const int64_t begin = beginTime_ == 0 ? now - 50 : beginTime_;
    int64_t shown =
        std::min<int64_t>(int64_t(speed_) * (now - begin) / 50, int64_t(length_) * 1000);
    shown = std::max<int64_t>(shown, 0) / 1000;
    int32_t result = 0;
    for (const auto& b : textBlocks_) {
        if (shown <= 0)
            break;
        const bool text = !(b.isPictograph_ || b.isButton_);
        shown -= text ? b.text_.Length() : 0;
        if (text && b.text_.Length() > 0)
            result = std::max(result, int32_t(b.y_ + float(b.font_.GetHeight())));
    }
    return result;
}

// Measures from the left edge of the first block to the right end of the last one reached by the
// typewriter. With several lines that is the end of the last line reached, not the widest line.
// Nothing shown gives 0.
int32_t TextLayout::StringWidth() {
    int32_t shown = pos_ / 1000;
    bool walked = false;
    float first = 0, right = 0;
    for (auto& b : textBlocks_) {
        if (shown <= 0)
            break;
        if (!walked)
            first = b.x_;
        walked = true;
        int32_t w = 0;
        // The block returns how many characters it used up and hands its width back through w; the
        // rest of shown goes to the next block.
        shown -= b.StringWidth(shown, w);
        right = b.x_ + float(w);
    }
    return walked ? int32_t(right - first) : 0;
}

// Measures the first len characters and returns how many of them this block takes. A pictograph or
// button takes one, as in TextBlock::Draw, so both walks stay in step.
int32_t TextLayout::TextBlock::StringWidth(int32_t len, int32_t& width) {
    width = 0;
    if (isPictograph_) {
        if (len == 0)
            return 0;
        auto pic = TextLayout::GetPictograph(pictographParam_.empty() ? String::Empty()
                                                                      : pictographParam_[0]);
        // A pictograph that is unknown or hidden has width 0 but still takes its one character
        // below.
        if (pic && pic->GetSeb() && TextLayout::IsPictographVisible()) {
            Seb& seb = *pic->GetSeb();
            // A negative frame, which stands for a running animation, is measured as frame 0. Each
            // sprite with a texture overwrites the width, so the last one decides.
            for (int32_t* sp : seb.GetSprites(std::max(0, pic->GetFrame())))
                if (sp && sp[Seb::SP_TEX_ID] >= 0)
                    width = sp[Seb::SP_W];
        }
        return 1;
    }
    if (isButton_) {
        width = 12;
        return 1;
    }
    const int32_t n = std::min(len, text_.Length());
    if (n > 0)
        width = font_.StringWidth(n < text_.Length() ? text_.Substring(0, n) : text_);
    return n;
}

// Drawing a layout.

int32_t TextLayout::GetRenderingFontSize() const {
    // The height of the first block's font stands for the whole layout; -1 means there are no
    // blocks. Draw compares it with font_ to notice text that was scaled down.
    return textBlocks_.empty() ? -1 : textBlocks_[0].font_.GetHeight();
}

// Sets the height below which Draw marks shrunken text: 0 turns the check off and -1 compares with
// the layout's own font. Without Config::DEBUG the call does nothing.
void TextLayout::SetTextCheckSize(int32_t size) {
    if (common::cfg::Config::DEBUG)
        textCheckSize_ = size;
}

// Draws the blocks as far as pos_ allows, moved up by scrollV. The matrix, scale and clip are
// settled first, because the blocks are placed relative to them.
void TextLayout::Draw(Graphics& g, float dx, float dy, int32_t scrollV) {
    bool aspect = false;
    // One font cell is measured after transformation to find uneven scaling. If a 10 by 20 cell
    // comes out 20 by 20, sx is 2 and the ratio is 1 / 2 = 0.5, so x is narrowed by half and the
    // glyphs keep their proportions. A ratio of 1 or more is left alone.
    if (g.CheckLocalMatrix()) {
        graphics::RectangleF r;
        const float fw = font_.GetWidth(), fh = float(font_.GetHeight());
        g.GetTransRectGUI(0, 0, fw, fh, r);
        if (fw > 0 && fh > 0) {
            const float sx = r.Width() / fw;
            const float ratio = sx != 0 ? (r.Height() / fh) / sx : 1;
            if (ratio < 1) {
                g.PushMatrix(&graphics::Matrix::ScaleTemporary(ratio, 1, 0, 0));
                aspect = true;
            }
        }
    }
    // With a local matrix the layout's corner becomes the frame's origin;
    // without one the blocks are placed at (dx, dy) themselves, or they
    // would be moved twice.
    const bool frame = g.CheckLocalMatrix();
    g.BeginLocalCoordinationRef(dx, dy);
    Graphics::PushAutoTextLayout(false);
    bool clipped = false;
    Font::PushLocalizeSetting(false);
    // Undoes the pushes above in one place, also when a block throws, for instance on a malformed
    // number in a button.
    Finally done{[&] {
        Font::PopLocalizeSetting();
        if (frame)
            g.EndLocalCoordination();
        if (aspect)
            g.PopMatrix();
        Graphics::PopAutoTextLayout();
    }};
    // The blocks were made for the old scale, so they must be rebuilt before the loop below draws
    // them.
    if (g.GetScale() != scaleRatio_) {
        scaleRatio_ = g.GetScale();
        MakeTextBlocks();
    }
    // Text other than Japanese gets two extra units of clip height when the layout has a height.
    const float allowance = detail::Japanese() ? 0.0f : (height_ > 0 ? 2.0f : 0.0f);
    if (renderRectVisible_ && width_ != -1 && height_ != -1)
        g.DrawRect2(dx - 2, dy - 2, width_ + 4, height_ + 4, Graphics::GetColorOfRGB(0, 255, 0));
    // Marks text that auto scaling made too small. With font height 12, a limit of 10 and blocks
    // at 9, the red frames appear; text whose own font is already that small is not marked, since
    // f then equals the font's height.
    if (textCheckSize_ != 0 && autoScale_ && width_ != -1 && height_ != -1) {
        const int32_t t = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
        const int32_t f = GetRenderingFontSize();
        if (f != -1 && f < t && f != font_.GetHeight()) {
            const int32_t red = Graphics::GetColorOfRGB(255, 0, 0);
            g.DrawRect2(dx - 2, dy - 2, width_ + 4, height_ + 4, red);
            g.DrawRect2(dx - 3, dy - 3, width_ + 6, height_ + 6, red);
        }
    }
    if (overArea_) {
        g.ClipRect(dx, dy, width_, allowance + height_, true);
        clipped = true;
    }
    // Only whole characters count: a pos_ of 2999 shows two.
    int32_t shown = pos_ / 1000;
    for (auto& b : textBlocks_) {
        if (shown <= 0)
            break;
        // The scroll moves the blocks but not the box, which is passed as the unscrolled dy and
        // height_ for culling.
        shown -= b.Draw(g, dx, dy - float(scrollV), dy, height_, shown);
    }
    // Runs the undo now, before the clip is popped, and switches it off first so that leaving the
    // scope does not run it a second time.
    done.on = false;
    done.f();
    if (clipped)
        g.PopClip();
    // Counts the draws, which DrawPictograph uses as its animation clock. It stops at the largest
    // int, since overflowing could give a negative frame.
    if (draw_ != INT32_MAX)
        ++draw_;
}

// Draws at most len characters and returns how many the block takes. The count is the same when
// blinking or culling hides the block, so later blocks do not appear too early. A boxH of -1 turns
// culling off.
int32_t TextLayout::TextBlock::Draw(Graphics& g, float x, float y, float boxY, float boxH,
                                    int32_t len) {
    float bx = x_, by = y_;
    const bool local = g.CheckLocalMatrix();
    // With a local matrix the block's own offset goes into the matrix, so bx and by become 0 or it
    // would be added twice.
    if (local) {
        g.PushMatrix(&graphics::Matrix::TranslateTemporary(x_, y_));
        bx = by = 0;
    }
    auto& sv = TextLayout::GetServices();
    // Switched off while this block draws; done switches it on again on every way out.
    sv.chanakyaEnable(false);
    Finally done{[&] {
        if (local && g.CheckLocalMatrix())
            g.PopMatrix();
        sv.chanakyaEnable(true);
    }};
    if (isPictograph_) {
        if (len == 0)
            return 0;
        DrawPictograph(g, bx, by, x, y, boxY, boxH);
        return 1;
    }
    if (isButton_) {
        const float h = float(font_.GetHeight());
        // The first parameter is required: at() throws when it is missing and ParseInt when it is
        // no number. The second, the layer, falls back to 0.
        const int32_t frame = java::lang::JInteger::ParseInt(pictographParam_.at(0));
        const int32_t layer =
            pictographParam_.size() > 1 ? java::lang::JInteger::ParseInt(pictographParam_[1]) : 0;
        // Counts the matrices really pushed, so pop takes off exactly that many even if a later
        // push or the drawing throws.
        int32_t pushed = 0;
        g.PushMatrix(&graphics::Matrix::TranslateTemporary(h / 2 + 1, h / 2));
        ++pushed;
        Finally pop{[&] {
            while (pushed-- > 0)
                g.PopMatrix();
        }};
        g.PushMatrix(&graphics::Matrix::ScaleTemporary(0.25f, 0.25f));
        ++pushed;
        // Buttons are sized for a font height of 12. At 24 this adds a factor of 2, which with the
        // quarter above makes 0.5.
        if (font_.GetHeight() != 12) {
            g.PushMatrix(&graphics::Matrix::ScaleTemporary(h / 12, h / 12));
            ++pushed;
        }
        sv.drawButtons(g, int32_t(bx + x), int32_t(by + y), frame, layer, true);
        return 1;
    }
    const int32_t n = std::min(len, text_.Length());
    const bool visible = blink_ < 1 || blinkCnt_ < blink_;
    const float h = float(font_.GetHeight());
    // True when the block lies wholly above or below the box. With boxY 100, boxH 50 and h 12, a
    // block at 80 ends at 92 and is skipped, while one at 95 reaches 107 and is drawn. It uses y_
    // because by is 0 under a local matrix.
    const bool culled = boxH != -1 && (y_ + y + h < boxY || boxY + boxH < y_ + y);
    if (len > 0 && visible && !culled) {
        g.SetColor(color_);
        const String shown = len < text_.Length() ? text_.Substring(0, len) : text_;
        // Bold drawing needs a fully opaque colour; with any other alpha the text is drawn
        // plainly, without the border colour.
        if (isBold_ && ((uint32_t(color_) >> 24) == 255))
            DrawStringBold(g, font_, shown, bx + x, by + y, borderColor_);
        else
            font_.Draw(g, shown, bx + x, by + y);
    }
    return n;
}

// Graphics draws bold text with its current font, so the block's font is pushed for the call and
// popped even if it throws.
void TextLayout::TextBlock::DrawStringBold(Graphics& g, const Font& font, const String& text,
                                           float x, float y, int32_t color) {
    g.PushFont(font);
    Finally pop{[&] { g.PopFont(); }};
    g.DrawStringBold(text, x, y, color, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
}

// Draws one frame of a pictograph. Parameter 0 selects it; 1 to 4 give frame, wait, x and y, and
// each one that is missing or empty falls back to the pictograph's own value.
void TextLayout::TextBlock::DrawPictograph(Graphics& g, float bx, float by, float x, float y,
                                           float boxY, float boxH) {
    auto pic =
        TextLayout::GetPictograph(pictographParam_.empty() ? String::Empty() : pictographParam_[0]);
    if (!pic || !pic->GetSeb())
        return;
    Seb& seb = *pic->GetSeb();
    auto param = [&](size_t i) -> const String* {
        return pictographParam_.size() > i && pictographParam_[i].Length() > 0
                   ? &pictographParam_[i]
                   : nullptr;
    };
    // The infinity sign gives -1, the mark for an endless animation, which is resolved to a real
    // frame below.
    int32_t frame =
        param(1) ? (*param(1) == String(u"∞") ? -1 : java::lang::JInteger::ParseInt(*param(1)))
                 : pic->GetFrame();
    int32_t wait = param(2) ? java::lang::JInteger::ParseInt(*param(2)) : pic->GetWait();
    const float px = float(param(3) ? java::lang::JInteger::ParseInt(*param(3)) : pic->GetX());
    const float py = float(param(4) ? java::lang::JInteger::ParseInt(*param(4)) : pic->GetY());
    // The frame follows the parent's draw count: with a wait of 4, 3 frames and draw_ 13, 13 / 4
    // is 3 and 3 % 3 gives frame 0. Raising the wait and the count to at least 1 avoids dividing
    // by zero; without a parent it stays at frame 0.
    if (frame == -1) {
        const int32_t w = wait < 2 ? 1 : wait;
        const int32_t count = std::max(1, seb.GetMaxFrame());
        frame = (parent_ ? parent_->draw_ : 0) / w % count;
    }
    // Pictographs are made for a font height of 12, so a height of 18 enlarges them by 1.5.
    const float m = float(font_.GetHeight()) / 12;
    const auto& r = seb.GetBoundingRect(std::max(0, std::min(frame, seb.GetMaxFrame() - 1)));
    // Skips a pictograph whose bounding rectangle lies wholly outside the box; r[1] is its top and
    // r[3] its height, both scaled by m.
    if (boxH != -1) {
        const float top = py + y + y_;
        if (top + m * float(r[1] + r[3]) < boxY || boxY + boxH < top + m * float(r[1]))
            return;
    }
    if (!TextLayout::IsPictographVisible() || !seb.GetManager())
        return;
    for (int32_t* sp : seb.GetSprites(frame)) {
        if (!sp || sp[Seb::SP_TEX_ID] < 0)
            continue;
        const int32_t blend = sp[Seb::SP_BLEND];
        bool pushedMode = false, pushedBlend = false;
        // A sprite's blend value picks the mode: 1 mixes by alpha, 2 adds, any other nonzero value
        // subtracts. The strength s is the alpha of the sprite's colour.
        if (blend != 0) {
            int32_t s = (uint32_t(sp[Seb::SP_COLOR]) >> 24) & 255;
            // A translucent replace mode already set on g weakens the sprite too: ratio 128 with
            // alpha 128 gives 16384 / 255 = 64.
            if (g.renderOperator_ == Graphics::OP_REPL && g.renderSrcRatio_ != 255) {
                const int32_t t = g.renderSrcRatio_;
                s = t * s < 65280 ? t * s / 255 : 255;
            }
            if (blend == 1)
                g.PushRenderMode(Graphics::OP_ADD, s, 255 - s);
            else if (blend == 2)
                g.PushRenderMode(Graphics::OP_ADD, s, 255);
            else
                g.PushRenderMode(Graphics::OP_SUB, s, 255);
            pushedMode = true;
        } else if (pic->GetEnableColor()) {
            // Only sprites without a blend value of their own are tinted with the current drawing
            // colour.
            g.PushBlendMode(Graphics::BLEND_LIGHT, g.color_);
            pushedBlend = true;
        }
        // Ends the mode with this sprite, so it does not leak into the next one. popT is declared
        // later and so runs first.
        Finally pop{[&] {
            if (pushedMode)
                g.PopRenderMode();
            if (pushedBlend)
                g.PopBlendMode();
        }};
        // The added 0.01 keeps a product that rounding left just under a whole number from losing
        // a pixel when cut. At m 1.5 a width of 16 gives 24.01, cut to 24; a scale of 50 percent
        // then makes it 12.
        const float w1 = m * float(sp[Seb::SP_W]) + 0.01f, h1 = m * float(sp[Seb::SP_H]) + 0.01f;
        float w = float(int32_t(w1)), h = float(int32_t(h1));
        if (pic->GetScale() != 100) {
            w = float(pic->GetScale() * int32_t(w1) / 100);
            h = float(pic->GetScale() * int32_t(h1) / 100);
        }
        const bool transform = pic->GetTransform() && !pic->GetTransform()->IsIdentity();
        if (transform)
            g.PushMatrix(pic->GetTransform().get());
        Finally popT{[&] {
            if (transform)
                g.PopMatrix();
        }};
        // A missing image list or an id past its end gives no image, and the sprite is passed
        // over.
        SebImage* img = seb.GetManager()->GetImages().IsNull()
                            ? nullptr
                            : (sp[Seb::SP_TEX_ID] < seb.GetManager()->GetImages().Length()
                                   ? seb.GetManager()->GetImages()[sp[Seb::SP_TEX_ID]].get()
                                   : nullptr);
        if (img)
            g.DrawScaledImage(img, bx + px + x + m * float(sp[Seb::SP_TRANS_X]),
                              by + py + y + m * float(sp[Seb::SP_TRANS_Y]), w, h, sp[Seb::SP_U],
                              sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    }
}

// The cache.

std::vector<TextLayout::Cache> TextLayout::cache_(TextLayout::DEFAULT_CACHE_SIZE);
// Layouts waiting for reuse. The capacity reserved once is also the upper limit, and a capacity of
// 0 means they have not been made yet.
std::vector<std::unique_ptr<TextLayout>> TextLayout::spares_;

// Hands the caller a layout in its newly constructed state, from the spares if there is one and
// from the heap otherwise. AddCache takes it over, and Cache::Dispose brings it back through
// KeepLayout.
std::unique_ptr<TextLayout> TextLayout::TakeLayout() {
    if (spares_.capacity() == 0) {
        // The first layout of the process makes the spares with it: enough
        // to fill the cache and a few more, since a slot found empty gives
        // none back.
        spares_.reserve(cache_.size() + kSpareLayouts);
        while (spares_.size() < spares_.capacity()) {
            auto spare = std::make_unique<TextLayout>(true, true);
            spare->textBlocks_.reserve(4);
            spares_.push_back(std::move(spare));
        }
    }
    if (spares_.empty())
        return std::make_unique<TextLayout>(true, true);
    std::unique_ptr<TextLayout> layout = std::move(spares_.back());
    spares_.pop_back();
    // Made anew in place: the constructor reads the application's scale and
    // the line space as they are now; only the blocks' room is carried over.
    std::vector<TextBlock> room = std::move(layout->textBlocks_);
    // Clearing drops the old blocks but keeps the vector's memory, which is what is being saved
    // here.
    room.clear();
    TextLayout* at = layout.get();
    // The block vector was moved out before this, or the destructor would free its memory. The new
    // object sits at the same address, so the unique_ptr goes on owning it.
    at->~TextLayout();
    ::new (at) TextLayout(true, true);
    at->textBlocks_ = std::move(room);
    return layout;
}

// Takes the layout back only while there is room, so the vector never reallocates; otherwise the
// layout is freed on return.
void TextLayout::KeepLayout(std::unique_ptr<TextLayout> layout) {
    if (layout && spares_.size() < spares_.capacity())
        spares_.push_back(std::move(layout));
}

void TextLayout::Cache::Dispose() {
    if (Layout)
        Layout->Dispose();
    KeepLayout(std::move(Layout));  // kept or freed: Layout is empty after
}

// Stores the key only; AddCache fills in Layout and LastAccess itself.
void TextLayout::Cache::Set(const String& text, int32_t hash, float w, float h, int32_t color,
                            int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio) {
    Text = text;
    HashCode = hash;
    Width = w;
    Height = h;
    Color = color;
    LineSpace = lineSpace;
    Anchor = anchor;
    Font = font;
    ScaleRatio = scaleRatio;
}

// Every value that shapes the layout must match exactly, the floats included; hash and length come
// first to reject most slots cheaply. A hit renews LastAccess, which protects the slot from being
// reused. The pointer holds only until the cache grows or is resized.
TextLayout::Cache* TextLayout::SearchCache(const String& text, int32_t hashCode, float width,
                                           float height, int32_t color, int32_t lineSpace,
                                           int32_t anchor, int32_t font, float scaleRatio) {
    for (auto& c : cache_) {
        if (c.Layout && c.HashCode == hashCode && c.Text.Length() == text.Length() &&
            c.Text.view() == text.view() && c.Width == width && c.Height == height &&
            c.Color == color && c.LineSpace == lineSpace && c.Anchor == anchor && c.Font == font &&
            c.ScaleRatio == scaleRatio) {
            c.LastAccess = Frames();
            return &c;
        }
    }
    return nullptr;
}

// Takes an empty slot first, then the one unused for longest, and grows the cache only when
// neither exists.
TextLayout::Cache* TextLayout::AddCache(const String& text, int32_t hashCode, float width,
                                        float height, int32_t color, int32_t lineSpace,
                                        int32_t anchor, int32_t font, float scaleRatio,
                                        std::unique_ptr<TextLayout> layout) {
    const int32_t f = Frames();
    Cache* slot = nullptr;
    for (auto& c : cache_)
        if (!c.Layout) {
            slot = &c;
            break;
        }
    if (!slot) {
        // Slots used in this frame or the one before are spared: in frame 100 only those last used
        // in frame 98 or earlier may be replaced.
        for (auto& c : cache_)
            if (c.LastAccess < f - 1 && (!slot || c.LastAccess < slot->LastAccess))
                slot = &c;
    }
    if (!slot) {
        // Growing may move all slots, so pointers returned earlier are no longer valid after this.
        cache_.emplace_back();
        slot = &cache_.back();
    }
    // Sends the slot's old layout back to the spares before the new one takes its place.
    slot->Dispose();
    slot->Set(text, hashCode, width, height, color, lineSpace, anchor, font, scaleRatio);
    slot->Layout = std::move(layout);
    slot->LastAccess = f;
    return slot;
}

void TextLayout::ClearCache() {
    for (auto& c : cache_)
        c.Dispose();
}

void TextLayout::SetCacheSize(int32_t size) {
    // Clearing first lets the layouts return to the spares instead of being destroyed with the old
    // vector. A size of 0 is allowed, as AddCache then grows the cache on demand.
    ClearCache();
    cache_ = std::vector<Cache>(size_t(std::max(0, size)));
}

// The static entries.

void TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y,
                      int32_t color, int32_t anchor) {
    // A width and height of -1 mean no box, so neither culling nor the debug frames apply.
    Draw(lf, g, text, x, y, -1, -1, color, Graphics::GetLineSpace(), anchor);
}

// Draws a text in one call: it adjusts the font, position and anchor, finds or makes the layout
// for that exact combination, and draws it. The font is changed in place and set back at the end.
void TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y,
                      float w, float h, int32_t color, int32_t lineSpace, int32_t anchor) {
    SampleScope sample(u"TextLayout");
    static Font fontBuf2;
    Font& font = g.GetFont(fontBuf2);
    const float scale = g.GetScale();
    if (anchor == 0)
        anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
    int32_t oldSize = -1;
    const bool japanese = detail::Japanese();
    // A format overrides size, position and anchor only outside Japanese. The 0.01 keeps a
    // coordinate just under a whole number from being cut to the one below.
    if (lf && !japanese) {
        if (lf->GetFont() != -1 && lf->GetFont() != font.GetSize()) {
            oldSize = font.GetSize();
            font.SetSize(lf->GetFont(), true);
        }
        x = float(int32_t(lf->GetX(x) + 0.01f));
        y = float(int32_t(lf->GetY(y) + 0.01f));
        anchor = lf->GetAnchor(anchor);
    }
    bool locked = false;
    // The localisation scale applies only where the format names no size of its own.
    if ((!lf || lf->GetFont() == -1) && font.IsNeedLocalizeScale()) {
        if (oldSize == -1)
            oldSize = font.GetSize();
        const int32_t before = font.GetHeight();
        font.SetSize(font.GetLocalizeScale(), true);
        // Text anchored at the top moves down by half the height it lost, keeping it centred in
        // its old line: from 20 to 16 it moves by 2.
        if (!(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)))
            y += float(before - font.GetHeight()) * 0.5f;
        Font::LockLocalizeSetting();
        locked = true;
    }
    const bool offset = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) != 0;
    if (offset)
        g.fontScaleOffsetEnable_ = false;
    // Set back also when a malformed text throws, so the next text is drawn
    // with its own size and the localisation scale.
    Finally restore{[&] {
        if (offset)
            g.fontScaleOffsetEnable_ = true;
        if (locked)
            Font::UnlockLocalizeSetting();
        if (oldSize != -1)
            font.SetSize(oldSize, true);
    }};
    // Replacing comes before hashing, so the cache is keyed by the text really shown, and a
    // changed replacement finds or makes another entry.
    const String str = Replace(text.IsNull() ? String::Empty() : text, String());
    const int32_t hash = str.GetHashCode();
    Cache* c = SearchCache(str, hash, w, h, color, lineSpace, anchor, font.GetSize(), scale);
    if (!c) {
        auto layout = TakeLayout();
        // These are the same values that form the cache key below, so a later hit returns a layout
        // made with just these settings.
        layout->scaleRatio_ = scale;
        layout->width_ = w;
        layout->height_ = h;
        layout->lineSpace_ = lineSpace;
        layout->anchor_ = anchor;
        layout->color_ = color;
        layout->multiLine_ = lineSpace > 0;
        layout->SetFontSize(font.GetSize());
        layout->SetText(str, hash);
        // The layout draws only up to pos_, and no Frame call advances it here, so the whole text
        // is released at once. This needs the text to be set already.
        layout->Flush();
        c = AddCache(str, hash, w, h, color, lineSpace, anchor, font.GetSize(), scale,
                     std::move(layout));
    }
    c->Layout->Draw(g, x, y, 0);
}

// Measures a text without drawing it, with the same font changes as Draw, so the width fits what
// Draw would show. The font is set back afterwards, also on an exception.
float TextLayout::StringWidthF(const TextFormat* lf, Font& font, const String& text) {
    int32_t oldSize = -1;
    if (lf && !detail::Japanese() && lf->GetFont() != -1 && lf->GetFont() != font.GetSize()) {
        oldSize = font.GetSize();
        font.SetSize(lf->GetFont(), true);
    }
    bool locked = false;
    if ((!lf || lf->GetFont() == -1) && font.IsNeedLocalizeScale()) {
        oldSize = font.GetSize();
        font.SetSize(font.GetLocalizeScale(), true);
        Font::LockLocalizeSetting();
        locked = true;
    }
    Finally restore{[&] {
        if (locked)
            Font::UnlockLocalizeSetting();
        if (oldSize != -1)
            font.SetSize(oldSize, true);
    }};
    const float hgt = float(font.GetHeight());
    const String str = Replace(text.IsNull() ? String::Empty() : text, String());
    const int32_t hash = str.GetHashCode();
    const int32_t black = int32_t(0xFF000000);
    // Fixed values for box width, colour, line space, anchor and scale let all measurements of one
    // text at one size share a single entry, whatever colour or place it is drawn with.
    Cache* c = SearchCache(str, hash, 1000, hgt, black, 0, 17, font.GetSize(), 100);
    if (!c) {
        auto layout = TakeLayout();
        layout->scaleRatio_ = 100;
        layout->width_ = 1000;
        layout->height_ = hgt;
        layout->lineSpace_ = 0;
        layout->anchor_ = 17;
        layout->color_ = black;
        layout->multiLine_ = false;
        layout->SetFontSize(font.GetSize());
        layout->SetText(str, hash);
        layout->Flush();
        c = AddCache(str, hash, 1000, hgt, black, 0, 17, font.GetSize(), 100, std::move(layout));
    }
    return c->Layout->textWidth_;
}

}  // namespace tovel::vanta::ui
