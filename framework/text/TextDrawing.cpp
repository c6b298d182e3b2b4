/*
 * Draws strings for Graphics through the hooks that Install puts in place. DrawString translates,
 * hands mark-up to TextLayout and otherwise draws a label, a cached text image or a queued render
 * task. DrawOutlined and DrawText build their effects from shifted copies with the real text last.
 * SizeScope changes the current font of the Graphics in place, so each entry holds one for as long
 * as it measures and draws. Text images sit in one static list, most recently used first, which
 * the application's update event trims.
 */
#include "framework/text/TextDrawing.h"

#include <algorithm>
#include <cmath>

#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Finally.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderHooks.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextLayoutDetail.h"

namespace tovel::vanta::ui {

using core::String;
using G = Graphics;

namespace {

using core::Finally;

// The default makers return a null image, so on the text image path nothing is cached or drawn
// until real ones are set.
TextDrawing::Services DefaultServices() {
    TextDrawing::Services s;
    s.makeFontTexture = [](const String&, int32_t, int32_t) { return core::Ref<Image>(); };
    s.makeFontTextureBold = [](const String&, int32_t, int32_t, int32_t, int32_t) {
        return core::Ref<Image>();
    };
    s.frameCount = [] { return IApplication::TotalFrames(); };
    return s;
}

// A null string is drawn as the word "null". The static lets callers bind a reference to it.
const String& NullText() {
    static const String text(u"null");
    return text;
}

// The format's size and the localisation scale of one call, undone when the
// call ends.
class SizeScope {
  public:
    // y moves by half the lost height unless the anchor is MIDDLE or BOTTOM.
    SizeScope(Graphics& g, const TextFormat* lf, float& x, float& y, int32_t& anchor,
              bool applyPosition)
        : font_(g.CurrentFontRef()) {
        if (lf && !detail::Japanese()) {
            const int32_t fs = lf->GetFont();
            // saved_ is set only when the size really changes; -1 tells the destructor that there
            // is nothing to restore.
            if (fs != -1 && fs != font_.GetSize()) {
                saved_ = font_.GetSize();
                font_.SetSize(fs, true);
            }
            if (applyPosition) {
                x = lf->GetX(x);
                y = lf->GetY(y);
                anchor = lf->GetAnchor(anchor);
            }
        }
        // Applies only when the format names no size, so it never follows the size change above
        // and saved_ is written once at most. The anchor tested below is already the format's. A
        // height going from 20 to 16 moves a top-anchored y down by 2.
        if ((!lf || lf->GetFont() == -1) && font_.IsNeedLocalizeScale()) {
            saved_ = font_.GetSize();
            const int32_t before = font_.GetHeight();
            font_.SetSize(font_.GetLocalizeScale(), true);
            if (!(anchor & (G::ANCHOR_MIDDLE | G::ANCHOR_BOTTOM)))
                y += float(before - font_.GetHeight()) * 0.5f;
            Font::LockLocalizeSetting();
            locked_ = true;
        }
    }
    // Undoes only what the constructor did, so a scope that changed nothing leaves font and lock
    // alone.
    ~SizeScope() {
        if (locked_)
            Font::UnlockLocalizeSetting();
        if (saved_ != -1)
            font_.SetSize(saved_, true);
    }
    // A copy would release the lock and restore the size a second time.
    SizeScope(const SizeScope&) = delete;
    SizeScope& operator=(const SizeScope&) = delete;

  private:
    Font& font_;
    int32_t saved_ = -1;
    bool locked_ = false;
};

// Mark-up needs automatic layout and a '<'. A line break needs a line space other than 0.
bool HasMarkupRoute(const String& text) {
    return (G::PeekAutoTextLayout() && text.IndexOf(u'<') >= 0) ||
           (G::GetLineSpace() != 0 && text.IndexOf(u'\n') >= 0);
}

}  // namespace

// Returns the live object, so assigning to its members installs the real services.
TextDrawing::Services& TextDrawing::GetServices() {
    static Services s = DefaultServices();
    return s;
}

// Disposes the image itself, not just this reference: anyone still holding a Ref from
// GetFontTexture holds a disposed image.
void TextDrawing::FontTexture::Dispose() {
    if (Img)
        Img->Dispose();
    Img = nullptr;
}

void TextDrawing::Install() {
    auto& h = RenderHooks::Get();
    h.drawString = DrawString;
    h.drawString2 = DrawString2;
    h.drawOutlined = DrawOutlined;
    h.drawText = DrawText;
    h.setPictographVisible = [](bool v) { TextLayout::SetPictographVisible(v); };
    TextLayout::InstallFontHooks();
    InstallTextFormatHooks();
    Balloon::InstallImageHooks();
    if (IApplication* app = IApplication::GetCurrentApp()) {
        // Only the address matters: it gives the handler the same non-null target on each call of
        // Install. Without a current application no expiry is hooked up.
        static int32_t token;
        IApplication::EventHandler h;
        h.target = &token;
        h.method = [](void*, core::Object*) { RemoveExpiredFontTextures(); };
        app->AddUpdated(h);
    }
}

void TextDrawing::ResetForTest() {
    GetServices() = DefaultServices();
    for (auto& t : fontTextureList_)
        t.Dispose();
    fontTextureList_.clear();
}

void TextDrawing::DrawString(Graphics& g, const TextFormat* lf, const String& str, float x, float y,
                             int32_t anchor) {
    const String& source = str.IsNull() ? NullText() : str;
    const String text = detail::Translate(source);
    // Tested on the translated text, since the translation can bring in a tag or a line break, and
    // before SizeScope, so the font is still untouched when the layout takes over.
    if (HasMarkupRoute(text)) {
        DrawString2(g, nullptr, text, x, y, anchor);
        return;
    }
    auto& fh = form::FormHooks::Get();
    fh.ProfilerBeginSample(String(u"DrawString"));
    Finally sample{[&] { fh.ProfilerEndSample(); }};
    SizeScope size(g, lf, x, y, anchor, true);
    g.BeginRenderMatrix(x, y);
    // The guards unwind in reverse order: the matrix ends first, then the font size returns, then
    // the profiler sample closes.
    Finally matrix{[&] { g.EndRenderMatrix(); }};
    Font& font = g.CurrentFontRef();
    if (g.isGUI_) {
        const float h = float(font.GetHeight());
        // A text its translation gave back unchanged would translate to itself
        // again: it is measured as it stands.
        auto width = [&] {
            return !text.IsNull() && text.view() == source.view() ? font.MeasureUnitsF(text.view())
                                                                  : font.StringWidthF(text);
        };
        // From here to the vertical cases the anchor is turned into a top left corner, as the
        // label and the image are placed by that. The width is measured only for CENTER and RIGHT,
        // so a left-anchored text skips the cost.
        if (anchor & G::ANCHOR_CENTER)
            x -= width() * 0.5f;
        else if (anchor & G::ANCHOR_RIGHT)
            x -= width();
        if (anchor & G::ANCHOR_MIDDLE) {
            y -= h * 0.5f;
        } else if (anchor & G::ANCHOR_BOTTOM) {
            y -= h;
        } else if (g.fontScaleOffsetEnable_) {
            const int32_t hi = font.GetHeight();
            // The height the font would have at 100 percent. With a height of 18 at scale 90, q is
            // 20 and the text moves down by 1 to sit centred in the unscaled line.
            const int32_t q = font.GetFontScale() == 0 ? 0 : hi * 100 / font.GetFontScale();
            y += float((q - hi) / 2);
        }
        graphics::RectangleF r;
        // A probe box, half as wide as high, shows how the current transform scales each axis.
        // With h 20 and a result of 20 by 30, sx is 2, sy is 1.5, and the smaller gives 30 pixels.
        // The 0.001 keeps a product such as 29.9999 from being cut to 29.
        g.GetTransRectGUI(0, 0, h * 0.5f, h, r);
        const float sx = h > 0 ? r.Width() / (h * 0.5f) : 1;
        const float sy = h > 0 ? r.Height() / h : 1;
        const float s = std::min(sx, sy);
        const int32_t pixel = int32_t(s * h + 0.001f);
        // Centres the text where the width limited the scale: with h 20, sx 1 and sy 2, the glyphs
        // fill 10 of the 20 units and y moves by 5.
        if (sy != 0)
            y += (h - s * h / sy) * 0.5f;
        float p[2];
        g.GetTransPointGUI(x, y, p);
        host::Color c = g.GetGuiStyle().textColor;
        // A ratio of 255 changes nothing and is skipped. REPL darkens the colour, ADD thins the
        // alpha: a ratio of 51 multiplies by 0.2.
        if (g.renderOperator_ == G::OP_REPL && g.renderSrcRatio_ <= 254) {
            const float k = float(g.renderSrcRatio_) / 255;
            c.r *= k;
            c.g *= k;
            c.b *= k;
        } else if (g.renderOperator_ == G::OP_ADD && g.renderSrcRatio_ <= 254) {
            c.a *= float(g.renderSrcRatio_) / 255;
        }
        // Only the string to be shown is mapped; the width above was measured on the text before
        // it.
        const String shown = TextLayout::GetServices().unicodeToChanakya(text);
        if (font.useFontTexture) {
            // GetFontTexture reads size and colour from this shared style, so both are set before
            // the call and put back by the guard.
            host::GuiStyle& style = g.GetGuiStyle();
            const host::Color savedColor = style.textColor;
            const int32_t savedSize = style.fontSize;
            Finally back{[&] {
                style.textColor = savedColor;
                style.fontSize = savedSize;
            }};
            const int32_t alpha = int32_t(savedColor.a * 255);
            style.textColor = c;
            style.fontSize = pixel;
            // Opacity goes through the render mode, because the image cache does not tell alphas
            // apart. An alpha of 0.5 becomes 127 and pushes 127 and 128. The guard tests the same
            // value, so push and pop stay paired.
            if (alpha <= 254)
                g.PushRenderMode(G::OP_ADD, alpha, 255 - alpha);
            Finally mode{[&] {
                if (alpha <= 254)
                    g.PopRenderMode();
            }};
            const float k = g.GetScale() / 100;
            const bool bold = g.FontTextureBold_;
            core::Ref<Image> img = GetFontTexture(g, shown, bold);
            // The image is measured in device pixels and drawn in local units: 60 pixels at scale
            // 200 cover 30 units. The test on k also prevents a division by zero.
            if (img && k > 0) {
                const float o = bold ? G::GetOutlineWidth() : 0;
                g.DrawScaledImage(img.get(), x - o, y - o, float(img->GetWidth()) / k,
                                  float(img->GetHeight()) / k, 0, 0, img->GetWidth(),
                                  img->GetHeight());
            }
        } else {
            g.DrawLabel({p[0], p[1], 1, 2 * r.Height()}, shown, pixel, c);
        }
        if (common::cfg::Config::COUNT_ENABLE)
            ++common::cfg::Config::drawStringCount_;
    } else if (g.render_) {
        // Works on a copy, so the resize below leaves the current font alone. The anchor is not
        // resolved here but travels with the task.
        Font f = g.GetFont();
        const float h = float(f.GetHeight());
        graphics::RectangleF r;
        g.GetTransRectGUI(0, 0, h * 0.5f, h, r);
        const float sx = h > 0 ? r.Width() / (h * 0.5f) : 1;
        const float sy = h > 0 ? r.Height() / h : 1;
        const float s = std::min(sx, sy);
        // Positions are scaled to the density of the offscreen: x 10 at density 2 is queued as 20.
        const float d = g.offscreen_ ? float(g.offscreen_->UseDensity()) : 1;
        f.SetSize(int32_t(s * h), false);
        const float u = float(f.GetHeight());
        if (sy != 0)
            y += (u - s * u / sy) * 0.5f;
        g.render_->AddTextRenderTask(
            Image::TextRenderTask(text, x * d, y * d, anchor, g.color_, f));
    }
}

void TextDrawing::DrawString2(Graphics& g, const TextFormat* lf, const String& str, float x,
                              float y, int32_t anchor) {
    TextLayout::Draw(lf, g, str.IsNull() ? NullText() : str, x, y, g.color_, anchor);
}

void TextDrawing::DrawOutlined(Graphics& g, const TextFormat* lf, const String& str, float x,
                               float y, int32_t color, int32_t anchor, bool shadow, bool markup) {
    const int32_t remembered = g.color_;
    String text;
    if (markup) {
        text = str.IsNull() ? NullText() : str;
    } else {
        text = detail::Translate(str.IsNull() ? NullText() : str);
        // Starts over with markup set, which skips the translation and this test, so it nests
        // once. It happens before SizeScope, so the format is applied a single time.
        if (G::PeekAutoTextLayout() && text.IndexOf(u'<') >= 0) {
            DrawOutlined(g, lf, text, x, y, color, anchor, shadow, true);
            return;
        }
    }
    SizeScope size(g, lf, x, y, anchor, true);
    // The copies pass no format: SizeScope has already applied it, and a part such as "+1" would
    // be added again.
    auto draw = [&](const String& t, float dx, float dy) {
        if (markup)
            g.DrawString2(static_cast<const TextFormat*>(nullptr), t, dx, dy, anchor);
        else
            g.DrawString(static_cast<const TextFormat*>(nullptr), t, dx, dy, anchor);
    };
    Finally restore{[&] { g.SetColor(remembered); }};
    // One image with the ring built in replaces the shifted copies. The flag makes DrawString ask
    // for that image and drops at the end of this branch, so the last draw gets the plain one.
    if (!shadow && g.CurrentFont().useFontTexture) {
        g.FontTextureBold_ = true;
        Finally off{[&] { g.FontTextureBold_ = false; }};
        g.SetColor(color);
        draw(text, x, y);
    } else {
        g.SetColor(color);
        // Without its colour tags the ring keeps one colour throughout.
        const String ring = markup ? TextLayout::RemoveColorTag(text) : text;
        const int32_t rings = G::GetOutlineQuality() + 1;
        for (int32_t i = 1; i <= rings; ++i) {
            // Rings are spread evenly up to the full width: width 2 at quality 1 gives distances 1
            // and 2. Quality 0 gives one ring at the full width.
            const float d = G::GetOutlineWidth() * float(i) / float(rings);
            if (shadow) {
                draw(ring, x + d, y);
                draw(ring, x, y + d);
                draw(ring, x + d, y + d);
            } else {
                static constexpr int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
                for (const auto& o : kOffsets)
                    draw(ring, x + d * float(o[0]), y + d * float(o[1]));
            }
        }
        g.SetColor(remembered);
    }
    g.SetColor(remembered);
    draw(text, x, y);
}

void TextDrawing::DrawText(Graphics& g, const TextFormat* lf, const String& str, float x, float y,
                           float width, int32_t color, int32_t anchor, int32_t kind) {
    const int32_t textColor = g.color_;
    // An anchor without vertical bits is centred in the one-line box handed to the layout.
    int32_t b = (anchor & 0x70) ? anchor : (anchor | G::ANCHOR_MIDDLE);
    SizeScope size(g, lf, x, y, b, true);
    const int32_t used = g.CurrentFont().GetHeight();
    // Tests the caller's anchor, not b: a MIDDLE filled in above must not shift the box, which
    // then starts at y. A height of 21 shifts by 10 for MIDDLE.
    if (anchor & G::ANCHOR_MIDDLE)
        y -= float(used / 2);
    else if (anchor & G::ANCHOR_BOTTOM)
        y -= float(used);
    const String& text = str.IsNull() ? NullText() : str;
    auto layout = [&](float dx, float dy, int32_t c) {
        TextLayout::Draw(g, text, dx, dy, width, float(used), c, G::GetLineSpace(), b);
    };
    if (kind != 0) {
        // Pictographs are drawn once, with the final text, and not with each copy. The guard ends
        // with this block and brings back the earlier state, which may have been off.
        const bool visible = TextLayout::IsPictographVisible();
        TextLayout::SetPictographVisible(false);
        Finally restore{[&] { TextLayout::SetPictographVisible(visible); }};
        const int32_t rings = G::GetOutlineQuality() + 1;
        for (int32_t i = 1; i <= rings; ++i) {
            const float d = G::GetOutlineWidth() * float(i) / float(rings);
            if (kind == 2) {
                layout(x + d, y, color);
                layout(x, y + d, color);
                layout(x + d, y + d, color);
                continue;
            }
            // Visits a 3 by 3 grid around the text and skips the centre, which leaves eight
            // copies.
            for (int32_t j = 0; j < 3; ++j)
                for (int32_t k = 0; k < 3; ++k)
                    if (j != 1 || k != 1)
                        layout(x - d + d * float(k), y - d + d * float(j), color);
        }
    }
    layout(x, y, textColor);
}

core::Ref<Image> TextDrawing::GetFontTexture(Graphics& g, const String& str, bool bold) {
    auto& sv = GetServices();
    const int32_t frame = sv.frameCount();
    // Multiplied before the division to keep precision: 20 at 150 percent gives 30.
    const int32_t size = g.GetGuiStyle().fontSize * Font::GetFontTextureScale() / 100;
    const host::Color c = g.GetGuiStyle().textColor;
    const String& text = str.IsNull() ? NullText() : str;
    for (size_t i = 0; i < fontTextureList_.size(); ++i) {
        FontTexture& t = fontTextureList_[i];
        if (t.Bold == bold && t.Size == size && t.Color.r == c.r && t.Color.g == c.g &&
            t.Color.b == c.b && t.Text.view() == text.view()) {
            t.LastFrame = frame;
            // Moves the hit to the front and keeps the order of the rest: A, B, C with a hit on C
            // becomes C, A, B. After that t names the slot now holding B, hence front() below.
            if (i > 0)
                std::rotate(fontTextureList_.begin(), fontTextureList_.begin() + ptrdiff_t(i),
                            fontTextureList_.begin() + ptrdiff_t(i) + 1);
            return fontTextureList_.front().Img;
        }
    }
    // The last entry is the least recently used. One at most goes per miss, and only if idle for
    // more than 5 frames, so a busy screen can hold more than 100.
    if (fontTextureList_.size() > 100 && frame - fontTextureList_.back().LastFrame > 5) {
        fontTextureList_.back().Dispose();
        fontTextureList_.pop_back();
    }
    const int32_t argb = Graphics::ColorToArgb(c);
    core::Ref<Image> img =
        bold ? sv.makeFontTextureBold(text, argb, size,
                                      int32_t(G::GetOutlineWidth() * g.GetScale() / 100),
                                      G::GetOutlineQuality())
             : sv.makeFontTexture(text, argb, size);
    // A null image is not kept, so the next call asks the maker again.
    if (img)
        fontTextureList_.insert(fontTextureList_.begin(),
                                FontTexture{text, img, c, size, frame, bold});
    return img;
}

void TextDrawing::RemoveExpiredFontTextures() {
    const int32_t frame = GetServices().frameCount();
    // Runs from the back so that an erase does not shift entries still to be visited. At frame 100
    // an entry last used at 60 stays and one from 59 goes.
    for (size_t i = fontTextureList_.size(); i-- > 0;) {
        if (frame - fontTextureList_[i].LastFrame > 40) {
            fontTextureList_[i].Dispose();
            fontTextureList_.erase(fontTextureList_.begin() + ptrdiff_t(i));
        }
    }
}

}  // namespace tovel::vanta::ui
