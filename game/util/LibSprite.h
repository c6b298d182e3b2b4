#pragma once
// Drawing with pieces of sprite-animation frames: gauge meters, numbers of
// digit sprites with sign, unit and commas, bars stretched by tiling, a piece
// repeated over a width, and scaled frames. They draw on the animations'
// canvas (SebGraphics over a Graphics in the game). The forms without a
// resource set use the common one. Nothing here allocates.

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/text/Seb.h"
#include "framework/text/SebCanvas.h"

namespace game::util {

// The sprite set a routine reads: an animation and the images its pieces use.
struct SpriteSource {
    tovel::vanta::ui::Seb* seb = nullptr;
    const tovel::vanta::ui::SebImages* img = nullptr;
};

namespace sprite {

using tovel::vanta::ui::Seb;
using tovel::vanta::ui::SebCanvas;
using tovel::vanta::ui::SebImage;
using tovel::vanta::ui::SebImages;

// A sprite record copied at once: the animation hands out one record per
// layer, overwritten by the next query of that layer.
struct Piece {
    std::array<int32_t, 12> v{};
    bool ok = false;
    // Nothing calls it but the meter, number and bar forms, which the game
    // does not call.
    explicit Piece(const int32_t* sp) {
        if (sp) {
            std::copy(sp, sp + 12, v.begin());
            ok = true;
        }
    }
    explicit operator bool() const { return ok; }
    int32_t operator[](int32_t i) const { return v[size_t(i)]; }
};

// Nothing calls it but those forms.
inline SebImage* Image(const SebImages& img, const Piece& sp) {
    const int32_t tex = sp[Seb::SP_TEX_ID];
    return tex >= 0 && tex < img.size() ? img[tex].get() : nullptr;
}

inline SebImage* Image(const SebImages& img, const int32_t* sp) {
    const int32_t tex = sp[Seb::SP_TEX_ID];
    return tex >= 0 && tex < img.size() ? img[tex].get() : nullptr;
}

// Layer 0 whole, layer 1 cut to ratio (0..100): from the left, from the
// right end, or from the bottom.
enum class Fill { Left, Right, Bottom };

// Nothing calls it.
inline void Meter(SebCanvas& g, const SpriteSource& s, int32_t x, int32_t y, int32_t ratio,
                  Fill fill) {
    if (!s.seb || !s.img)
        return;
    ratio = std::clamp(ratio, 0, 100);
    const Piece frame(s.seb->GetSprite(0, 0));
    const Piece bar(s.seb->GetSprite(0, 1));
    if (frame)
        g.DrawImage(Image(*s.img, frame), float(x + frame[Seb::SP_TRANS_X]),
                    float(y + frame[Seb::SP_TRANS_Y]), frame[Seb::SP_U], frame[Seb::SP_V],
                    frame[Seb::SP_W], frame[Seb::SP_H]);
    if (!bar)
        return;
    const int32_t w = bar[Seb::SP_W], h = bar[Seb::SP_H];
    const float bx = float(x + bar[Seb::SP_TRANS_X]), by = float(y + bar[Seb::SP_TRANS_Y]);
    SebImage* image = Image(*s.img, bar);
    switch (fill) {
        case Fill::Left:
            g.DrawImage(image, bx, by, bar[Seb::SP_U], bar[Seb::SP_V], ratio * w / 100, h);
            break;
        case Fill::Right: {
            const int32_t cut = ratio * w / 100;
            g.DrawImage(image, bx + float(w - cut), by, bar[Seb::SP_U], bar[Seb::SP_V], cut, h);
            break;
        }
        case Fill::Bottom: {
            const int32_t cut = ratio * h / 100;
            g.DrawImage(image, bx, by + float(h - cut), bar[Seb::SP_U], bar[Seb::SP_V], w, cut);
            break;
        }
    }
}

// The decimal digits of v, most significant first; the count.
// Nothing calls it but the number forms, which nothing calls.
inline int32_t Digits(uint64_t v, std::array<int8_t, 20>& out) {
    int32_t n = 0;
    do {
        out[size_t(n++)] = int8_t(v % 10);
        v /= 10;
    } while (v);
    std::reverse(out.begin(), out.begin() + n);
    return n;
}

// Nothing calls it but the number forms.
inline uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - uint64_t(v) : uint64_t(v);
}

constexpr int32_t ANCHOR_CENTER = 2, ANCHOR_RIGHT = 4, ANCHOR_MIDDLE = 32, ANCHOR_BOTTOM = 64;

// Nothing calls it.
inline void MiniNum(SebCanvas& g, const SpriteSource& pos, const SpriteSource& neg, int32_t value,
                    int32_t x, int32_t y, int32_t anchor) {
    const SpriteSource& s = value >= 0 ? pos : neg;
    if (!s.seb || !s.img)
        return;
    const Piece glyph(s.seb->GetSprite(0, 0));
    const int32_t w = glyph ? glyph[Seb::SP_W] : 0, h = glyph ? glyph[Seb::SP_H] : 0;
    std::array<int8_t, 20> digits;
    const int32_t n = Digits(Magnitude(value), digits);
    const int32_t count = n + (value < 0 ? 1 : 0);
    if (anchor & ANCHOR_CENTER)
        x -= count * w / 2;
    else if (anchor & ANCHOR_RIGHT)
        x -= count * w;
    if (anchor & ANCHOR_MIDDLE)
        y -= h / 2;
    else if (anchor & ANCHOR_BOTTOM)
        y -= h;
    int32_t at = 0;
    for (int32_t j = 0; j < count; ++j, x += w) {
        const int32_t frame = value < 0 && j == 0 ? 10 : digits[size_t(at++)];
        s.seb->DrawFrame(g, float(x), float(y), *s.img, frame, -1);
    }
}

struct CommaFlags {
    bool plusSign, unit, minusSign, sign;
};

// Nothing calls it.
inline std::array<int32_t, 2> CommaNum(SebCanvas& g, const SpriteSource& s, int64_t value, float x,
                                       float y, int32_t anchor, CommaFlags f) {
    if (!s.seb || !s.img)
        return {int32_t(x), int32_t(x)};
    const Piece glyph(s.seb->GetSprite(1, 0));
    const int32_t w = glyph ? glyph[Seb::SP_W] : 0, h = glyph ? glyph[Seb::SP_H] : 0;
    std::array<int8_t, 20> digits;
    const uint64_t magnitude = Magnitude(value);
    const int32_t n = Digits(magnitude, digits);
    const bool showSign = f.sign && (f.plusSign || (f.minusSign && value < 0));
    const int32_t count = n + (showSign ? 1 : 0);
    const Piece unitGlyph(f.unit ? s.seb->GetSprite(10, 0) : nullptr);
    const int32_t unitW = unitGlyph ? unitGlyph[Seb::SP_W] : 0;
    const int32_t total = count * w + unitW;
    int32_t left = int32_t(x);
    if (anchor & ANCHOR_CENTER)
        left -= total / 2;
    else if (anchor & ANCHOR_RIGHT)
        left -= total;
    if (anchor & ANCHOR_MIDDLE)
        y -= float(h / 2);
    else if (anchor & ANCHOR_BOTTOM)
        y -= float(h);
    int32_t at = 0;
    for (int32_t j = 0; j < count; ++j) {
        const float gx = float(left + j * w);
        if (j == 0 && showSign)
            s.seb->DrawFrame(g, gx, y + 1, *s.img, value >= 0 ? 14 : 15, -1);
        else
            s.seb->DrawFrame(g, gx, y, *s.img, digits[size_t(at++)], -1);
    }
    if (f.unit)
        s.seb->DrawFrame(g, float(left + count * w + 1), y, *s.img, 10, -1);
    if (magnitude >= 1000) {
        const int32_t first = showSign ? 1 : 0;
        for (int32_t k = 1; k < n; ++k)
            if ((n - k) % 3 == 0)
                s.seb->DrawFrame(g, float(left + (first + k) * w - 2), y + 6, *s.img, 11, -1);
    }
    return {left, left + total};
}

inline void Wide(SebCanvas& g, const SpriteSource& s, int32_t x, int32_t y, int32_t width,
                 int32_t anchor) {
    if (!s.seb || !s.img)
        return;
    const Piece l(s.seb->GetSprite(0, 0));
    const Piece m(s.seb->GetSprite(1, 0));
    const Piece r(s.seb->GetSprite(2, 0));
    if (!l || !m || !r)
        return;
    const int32_t lw = l[Seb::SP_W], mw = m[Seb::SP_W], rw = r[Seb::SP_W];
    int32_t middle = std::max(0, width - lw - rw);
    const int32_t total = lw + middle + rw;
    if (anchor & ANCHOR_CENTER)
        x -= total / 2;
    else if (anchor & ANCHOR_RIGHT)
        x -= total;
    auto piece = [&](const Piece& sp, int32_t o, int32_t pw) {
        g.DrawImage(Image(*s.img, sp), float(x + o + sp[Seb::SP_TRANS_X]),
                    float(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V], pw,
                    sp[Seb::SP_H]);
    };
    int32_t o = 0;
    piece(l, o, lw);
    o += lw;
    while (middle > 0 && mw > 0) {
        const int32_t pw = std::min(mw, middle);
        piece(m, o, pw);
        middle -= pw;
        o += pw;
    }
    piece(r, o, rw);
}

inline void Repeat(SebCanvas& g, const SpriteSource& s, int32_t x, int32_t y, int32_t w) {
    if (!s.seb || !s.img || w < 1)
        return;
    const Piece sp(s.seb->GetSprite(0, 0));
    if (!sp || sp[Seb::SP_W] < 1)
        return;
    const int32_t pw = sp[Seb::SP_W];
    for (int32_t o = 0; o < w; o += pw)
        g.DrawImage(Image(*s.img, sp), float(x + o + sp[Seb::SP_TRANS_X]),
                    float(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                    std::min(pw, w - o), sp[Seb::SP_H]);
}

inline void ScaleSeb(SebCanvas& g, const SpriteSource& s, float x, float y, int32_t frame,
                     int32_t layer, float scaleW, float scaleH) {
    if (!s.seb || !s.img || frame < 0 || frame > s.seb->GetMaxFrame() - 1)
        return;
    const auto layers = s.seb->GetSprites(frame);
    const bool one = layer >= 0 && size_t(layer) < layers.size();
    for (size_t i = one ? size_t(layer) : 0; i < (one ? size_t(layer) + 1 : layers.size()); ++i) {
        const int32_t* sp = layers[i];
        if (!sp || sp[Seb::SP_TEX_ID] < 0)
            continue;
        const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
        if (flip != 0)
            g.SetFlipMode(flip);
        const int32_t w = sp[Seb::SP_W], h = sp[Seb::SP_H];
        g.DrawScaledImage(Image(*s.img, sp), x + float(sp[Seb::SP_TRANS_X]) * scaleW,
                          y + float(sp[Seb::SP_TRANS_Y]) * scaleH, float(w) * scaleW,
                          float(h) * scaleH, sp[Seb::SP_U], sp[Seb::SP_V], w, h);
        if (flip != 0)
            g.SetFlipMode(0);
    }
}

}  // namespace sprite
}  // namespace game::util
