// Stretched, tiled and framed drawing: one sprite over a rectangle, three
// pieces along a width or height, nine pieces around a rectangle. Tiles use
// the sprite's own position, texture and source rectangle (the colour of a
// filled rectangle) and ignore the drawing offset, blend and mirror flags.

#include <algorithm>

#include "framework/core/IntMath.h"
#include "framework/text/Seb.h"

namespace tovel::vanta::ui {

using type::Rect;
using WM = Seb::WrapModes;

namespace {

// BeginLocalCoordination on (x, y) while a local matrix is active.
class LocalFrame {
  public:
    LocalFrame(SebCanvas& g, float& x, float& y) : g_(g), on_(g.CheckLocalMatrix()) {
        if (on_)
            g_.BeginLocalCoordination(x, y);
    }
    ~LocalFrame() {
        if (on_)
            g_.EndLocalCoordination();
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    SebCanvas& g_;
    bool on_;
};

// A file can size a box and its pieces freely, down to 1 x 1 tiles over
// 65,534 x 65,534: one tiling call stops after this many tiles, far more
// than any screen holds.
constexpr int64_t kMaxTiles = int64_t(1) << 17;

bool Tileable(const int32_t* s) {
    return s && (s[Seb::SP_TEX_ID] >= 0 || s[Seb::SP_TEX_ID] == Seb::TEXID_FRECT) &&
           s[Seb::SP_W] > 0 && s[Seb::SP_H] > 0;
}

}  // namespace

// One tile: a filled rectangle, or the source rectangle (sx, sy, sw, sh)
// drawn at its size or scaled to w x h.
void Seb::TileSprite(SebCanvas& g, const int32_t* s, float px, float py, float w, float h, float sx,
                     float sy, float sw, float sh, bool scaled) {
    if (s[SP_TEX_ID] == TEXID_FRECT) {
        const uint32_t c = uint32_t(s[SP_COLOR]);
        g.SetColor(SebCanvas::GetColorOfRGB(int32_t(c >> 16 & 0xFF), int32_t(c >> 8 & 0xFF),
                                            int32_t(c & 0xFF)));
        g.FillRect(px, py, w, h);
        return;
    }
    SebImage* image = GetImage(img(), s[SP_TEX_ID]);
    if (scaled)
        g.DrawScaledImage(image, px, py, w, h, int32_t(sx), int32_t(sy), int32_t(sw + 0.001f),
                          int32_t(sh + 0.001f));
    else
        g.DrawImage(image, px, py, int32_t(sx), int32_t(sy), int32_t(w), int32_t(h));
}

void Seb::DrawRatio(SebCanvas& g, float x, float y, float widthRatio, float heightRatio,
                    int32_t frame) {
    if (widthRatio <= 0 || heightRatio <= 0)
        return;
    for (int32_t layer = 0; layer < GetLayersNum(); ++layer)
        DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
}

void Seb::DrawRatioLayer(SebCanvas& g, float x, float y, float widthRatio, float heightRatio,
                         int32_t frame, int32_t layer) {
    if (widthRatio <= 0 || heightRatio <= 0)
        return;
    const int32_t* s = GetSprite(frame, layer);
    if (!Tileable(s))
        return;
    const int32_t W = core::FloatToInt(float(s[SP_W]) * widthRatio / 100);
    const int32_t H = core::FloatToInt(float(s[SP_H]) * heightRatio / 100);
    const bool local = g.CheckLocalMatrix();
    const float tx = float(s[SP_TRANS_X]), ty = float(s[SP_TRANS_Y]);
    int64_t tiles = 0;
    for (int32_t sumY = 0; sumY < H;) {
        const int32_t rh = std::min(s[SP_H], H - sumY);
        for (int32_t sumX = 0; sumX < W;) {
            if (++tiles > kMaxTiles)
                return;
            const int32_t cw = std::min(s[SP_W], W - sumX);
            float px = x + float(sumX), py = y + float(sumY);
            if (local)
                g.PushTranslation(tx, ty);
            else
                px += tx, py += ty;
            TileSprite(g, s, px, py, float(cw), float(rh), float(s[SP_U]), float(s[SP_V]), 0, 0,
                       false);
            if (local)
                g.PopMatrix();
            sumX += cw;
        }
        sumY += rh;
    }
}

void Seb::DrawRepeatLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                          int32_t frame, int32_t layer) {
    LocalFrame bracket(g, x, y);
    const int32_t* s = GetSprite(frame, layer);
    if (!Tileable(s))
        return;
    if (width == -1)
        width = s[SP_W];
    if (height == -1)
        height = s[SP_H];
    const float tx = float(s[SP_TRANS_X]), ty = float(s[SP_TRANS_Y]);
    int64_t tiles = 0;
    for (int32_t sumY = 0; sumY < height;) {
        const int32_t rh = std::min(s[SP_H], height - sumY);
        for (int32_t sumX = 0; sumX < width;) {
            if (++tiles > kMaxTiles)
                return;
            const int32_t cw = std::min(s[SP_W], width - sumX);
            TileSprite(g, s, x + float(sumX) + tx, y + float(sumY) + ty, float(cw), float(rh),
                       float(s[SP_U]), float(s[SP_V]), 0, 0, false);
            sumX += cw;
        }
        sumY += rh;
    }
}

void Seb::DrawRectLayer(SebCanvas& g, float x, float y, float width, float height, int32_t frame,
                        int32_t layer, WrapModes hw, WrapModes vw) {
    LocalFrame bracket(g, x, y);
    const int32_t* s = GetSprite(frame, layer);
    if (!Tileable(s))
        return;
    const float sw0 = float(s[SP_W]), sh0 = float(s[SP_H]);
    float W = width, H = height;
    if (hw == WM::Ratio && W >= 0)
        W = sw0 * W / 100;
    if (vw == WM::Ratio && H >= 0)
        H = sh0 * H / 100;
    if (W == -1)
        W = sw0;
    if (H == -1)
        H = sh0;
    const float tx = float(s[SP_TRANS_X]), ty = float(s[SP_TRANS_Y]);
    const float u = float(s[SP_U]), v = float(s[SP_V]);
    const auto cut = [](WM m) { return m == WM::Repeat || m == WM::Clamp; };
    int64_t tiles = 0;
    if (H > 0) {
        for (float sumY = 0;;) {
            if (++tiles > kMaxTiles)
                return;
            const float rem = H - sumY;
            const float sh = vw == WM::Scale ? sh0 : std::min(rem, sh0);
            const float rh = cut(vw) ? std::min(rem, sh0) : rem;
            if (W > 0) {
                for (float sumX = 0;;) {
                    if (++tiles > kMaxTiles)
                        return;
                    const float remX = W - sumX;
                    const float sw = hw == WM::Scale ? sw0 : std::min(remX, sw0);
                    const float tw = cut(hw) ? std::min(remX, sw0) : remX;
                    const float px = x + sumX + tx, py = y + sumY + ty;
                    TileSprite(g, s, px, py, tw, rh, u, v, sw, sh, true);
                    if (hw == WM::Clamp && tw < W)
                        TileSprite(g, s, px + tw, py, W - tw, rh, u + float(int32_t(tw)) - 1, v, 1,
                                   sh, true);
                    if (vw == WM::Clamp && rh < H)
                        TileSprite(g, s, px, py + rh, tw, H - rh, u, v + float(int32_t(rh)) - 1, sw,
                                   1, true);
                    if (hw == WM::Clamp || !(sumX + tw < W))
                        break;
                    sumX += tw;
                }
            }
            if (vw == WM::Clamp || !(sumY + rh < H))
                break;
            sumY += rh;
        }
    }
    if (hw == WM::Clamp && vw == WM::Clamp && W > sw0 && H > sh0)
        TileSprite(g, s, x + tx + sw0, y + ty + sh0, W - sw0, H - sh0, u + sw0 - 1, v + sh0 - 1, 1,
                   1, true);
}

void Seb::DrawPiece(SebCanvas& g, float x, float y, int32_t frame, int32_t layer) {
    Draw(g, x, y, frame, layer);
}

void Seb::DrawHorizontal(SebCanvas& g, float x, float y, int32_t width, int32_t head) {
    LocalFrame bracket(g, x, y);
    const Rect H = GetBRect(head), T = GetBRect(head + 2);
    if (H.Left() < 0) {
        const int32_t m = T.Left() + width - H.Right();
        if (m > 0)
            DrawRepeatLayer(g, x + float(H.Right()), y, m, -1, head + 1, 0);
        DrawPiece(g, x, y, head, -1);
        DrawPiece(g, x + float(width), y, head + 2, -1);
        return;
    }
    width = std::max(width, H.Width + T.Width);
    const int32_t m = width - H.Width - T.Width;
    if (m > 0)
        DrawRepeatLayer(g, x + float(H.Width), y, m, -1, head + 1, 0);
    DrawPiece(g, x, y, head, -1);
    DrawPiece(g, x + float(width - T.Width), y, head + 2, -1);
}

void Seb::DrawVertical(SebCanvas& g, float x, float y, int32_t height, int32_t head) {
    LocalFrame bracket(g, x, y);
    const Rect H = GetBRect(head), T = GetBRect(head + 2);
    if (H.Top() < 0) {
        const int32_t m = T.Top() + height - H.Bottom();
        if (m > 0)
            DrawRepeatLayer(g, x, y + float(H.Bottom()), -1, m, head + 1, 0);
        DrawPiece(g, x, y, head, -1);
        DrawPiece(g, x, y + float(height), head + 2, -1);
        return;
    }
    height = std::max(height, H.Height + T.Height);
    const int32_t m = height - H.Height - T.Height;
    if (m > 0)
        DrawRepeatLayer(g, x, y + float(H.Height), -1, m, head + 1, 0);
    DrawPiece(g, x, y, head, -1);
    DrawPiece(g, x, y + float(height - T.Height), head + 2, -1);
}

void Seb::DrawHorizontalRect(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                             int32_t head) {
    LocalFrame bracket(g, x, y);
    const Rect H = GetBRect(head), T = GetBRect(head + 2);
    const float cross = float(height == -1 ? GetBRect(head + 1).Height : height);
    float mx, tailX;
    int32_t m;
    if (H.Left() < 0) {
        m = T.Left() + width - H.Right();
        mx = x + float(H.Right());
        tailX = x + float(width);
    } else {
        width = std::max(width, H.Width + T.Width);
        m = width - H.Width - T.Width;
        mx = x + float(H.Width);
        tailX = x + float(width - T.Width);
    }
    if (m > 0)
        DrawRectLayer(g, mx, y, float(m), cross, head + 1, 0, WM::Repeat, WM::Scale);
    DrawRectLayer(g, x, y, -1, cross, head, 0, WM::Scale, WM::Scale);
    DrawRectLayer(g, tailX, y, -1, cross, head + 2, 0, WM::Scale, WM::Scale);
}

void Seb::DrawVerticalRect(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                           int32_t head) {
    LocalFrame bracket(g, x, y);
    const Rect H = GetBRect(head), T = GetBRect(head + 2);
    const float cross = float(width == -1 ? GetBRect(head + 1).Width : width);
    float my, tailY;
    int32_t m;
    if (H.Top() < 0) {
        m = T.Top() + height - H.Bottom();
        my = y + float(H.Bottom());
        tailY = y + float(height);
    } else {
        height = std::max(height, H.Height + T.Height);
        m = height - H.Height - T.Height;
        my = y + float(H.Height);
        tailY = y + float(height - T.Height);
    }
    if (m > 0)
        DrawRectLayer(g, x, my, cross, float(m), head + 1, 0, WM::Scale, WM::Repeat);
    DrawRectLayer(g, x, y, cross, -1, head, 0, WM::Scale, WM::Scale);
    DrawRectLayer(g, x, tailY, cross, -1, head + 2, 0, WM::Scale, WM::Scale);
}

namespace {

// Where the three pieces of a layer variant go, and the middle's length.
struct Pieces {
    float hx, hy, mx, my, tx, ty;
    int32_t m;
};

Pieces HorizontalPieces(const Rect& H, const Rect& M, const Rect& T, float x, float y,
                        int32_t width) {
    if (H.Left() < 0)
        return {x,
                y - float(H.Y),
                x + float(H.Right()),
                y - float(M.Y),
                x + float(width - T.X),
                y - float(T.Y),
                width};
    width = std::max(width, H.Width + T.Width);
    return {x - float(H.X),
            y - float(H.Y),
            x + float(H.Width - M.X),
            y - float(M.Y),
            x + float(width - T.X - T.Width),
            y - float(T.Y),
            width - H.Width - T.Width};
}

Pieces VerticalPieces(const Rect& H, const Rect& M, const Rect& T, float x, float y,
                      int32_t height) {
    if (H.Top() < 0)
        return {
            x - float(H.X),          y,     x - float(M.X), y + float(H.Bottom()), x - float(T.X),
            y + float(height - T.Y), height};
    height = std::max(height, H.Height + T.Height);
    return {x,
            y - float(H.Y),
            x,
            y + float(H.Height - M.Y),
            x,
            y + float(height - T.Y - T.Height),
            height - H.Height - T.Height};
}

}  // namespace

void Seb::DrawHorizontalLayer(SebCanvas& g, float x, float y, int32_t width, int32_t frame,
                              int32_t headLayer) {
    LocalFrame bracket(g, x, y);
    const Pieces p = HorizontalPieces(GetBRect(frame, headLayer), GetBRect(frame, headLayer + 1),
                                      GetBRect(frame, headLayer + 2), x, y, width);
    if (p.m > 0)
        DrawRepeatLayer(g, p.mx, p.my, p.m, -1, frame, headLayer + 1);
    DrawPiece(g, p.hx, p.hy, frame, headLayer);
    DrawPiece(g, p.tx, p.ty, frame, headLayer + 2);
}

void Seb::DrawVerticalLayer(SebCanvas& g, float x, float y, int32_t height, int32_t frame,
                            int32_t headLayer) {
    LocalFrame bracket(g, x, y);
    const Pieces p = VerticalPieces(GetBRect(frame, headLayer), GetBRect(frame, headLayer + 1),
                                    GetBRect(frame, headLayer + 2), x, y, height);
    if (p.m > 0)
        DrawRepeatLayer(g, p.mx, p.my, -1, p.m, frame, headLayer + 1);
    DrawPiece(g, p.hx, p.hy, frame, headLayer);
    DrawPiece(g, p.tx, p.ty, frame, headLayer + 2);
}

void Seb::DrawHorizontalRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                                  int32_t frame, int32_t headLayer) {
    LocalFrame bracket(g, x, y);
    const Rect M = GetBRect(frame, headLayer + 1);
    const Pieces p = HorizontalPieces(GetBRect(frame, headLayer), M, GetBRect(frame, headLayer + 2),
                                      x, y, width);
    const float cross = float(height == -1 ? M.Height : height);
    if (p.m > 0)
        DrawRectLayer(g, p.mx, p.my, float(p.m), cross, frame, headLayer + 1, WM::Repeat,
                      WM::Scale);
    DrawRectLayer(g, p.hx, p.hy, -1, cross, frame, headLayer, WM::Scale, WM::Scale);
    DrawRectLayer(g, p.tx, p.ty, -1, cross, frame, headLayer + 2, WM::Scale, WM::Scale);
}

void Seb::DrawVerticalRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                                int32_t frame, int32_t headLayer) {
    LocalFrame bracket(g, x, y);
    const Rect H = GetBRect(frame, headLayer), M = GetBRect(frame, headLayer + 1);
    Pieces p = VerticalPieces(H, M, GetBRect(frame, headLayer + 2), x, y, height);
    // This middle starts below the head's own bottom in both cases.
    p.mx = x - float(M.X);
    p.my = y + float(H.Bottom());
    const float cross = float(width == -1 ? M.Width : width);
    if (p.m > 0)
        DrawRectLayer(g, p.mx, p.my, cross, float(p.m), frame, headLayer + 1, WM::Scale,
                      WM::Repeat);
    DrawRectLayer(g, p.hx, p.hy, cross, -1, frame, headLayer, WM::Scale, WM::Scale);
    DrawRectLayer(g, p.tx, p.ty, cross, -1, frame, headLayer + 2, WM::Scale, WM::Scale);
}

void Seb::DrawRect(SebCanvas& g, float x, float y, int32_t width, int32_t height, int32_t head) {
    LocalFrame bracket(g, x, y);
    const Rect TL = GetBRect(head), TR = GetBRect(head + 2), BL = GetBRect(head + 6);
    const int32_t* c = GetSprite(WrapFrame(head + 4), 0);
    const bool centre = c && c[SP_TEX_ID] != TEXID_NONE;
    if (TL.Left() < 0) {
        const int32_t m = BL.Top() + height - TL.Bottom();
        if (m > 0) {
            DrawRepeatLayer(g, x, y + float(TL.Bottom()), -1, m, head + 3, 0);
            if (centre)
                DrawRepeatLayer(g, x, y, width, height, head + 4, 0);
            DrawRepeatLayer(g, x + float(width), y + float(TR.Bottom()), -1, m, head + 5, 0);
        }
        DrawHorizontal(g, x, y, width, head);
        DrawHorizontal(g, x, y + float(height), width, head + 6);
        return;
    }
    width = std::max(width, TL.Width + TR.Width);
    height = std::max(height, TL.Height + BL.Height);
    const int32_t iw = width - TL.Width - TR.Width;
    const int32_t m = height - TL.Height - BL.Height;
    if (iw > 0 && m > 0) {
        DrawRepeatLayer(g, x, y + float(TL.Height), -1, m, head + 3, 0);
        if (centre)
            DrawRepeatLayer(g, x + float(TL.Width), y + float(TL.Height), iw, m, head + 4, 0);
        DrawRepeatLayer(g, x + float(width - TR.Width), y + float(TR.Height), -1, m, head + 5, 0);
    }
    DrawHorizontal(g, x, y, width, head);
    DrawHorizontal(g, x, y + float(height - BL.Height), width, head + 6);
}

void Seb::DrawRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                        int32_t frame, int32_t headLayer) {
    LocalFrame bracket(g, x, y);
    const Rect TL = GetBRect(frame, headLayer), TR = GetBRect(frame, headLayer + 2);
    const Rect BL = GetBRect(frame, headLayer + 6), R = GetBRect(frame, headLayer + 5);
    const int32_t* c = GetSprite(frame, headLayer + 4);
    const bool centre = c && c[SP_TEX_ID] != TEXID_NONE;
    if (TL.Left() < 0) {
        if (height > 0) {
            DrawRepeatLayer(g, x, y + float(TL.Bottom()), -1, height, frame, headLayer + 3);
            if (centre)
                DrawRepeatLayer(g, x, y, width, height, frame, headLayer + 4);
            DrawRepeatLayer(g, x + float(width - TR.X), y + float(TR.Bottom()), -1, height, frame,
                            headLayer + 5);
        }
        DrawHorizontalLayer(g, x, y + float(TL.Y), width, frame, headLayer);
        DrawHorizontalLayer(g, x, y + float(height), width, frame, headLayer + 6);
        return;
    }
    width = std::max(width, TL.Width + TR.Width);
    height = std::max(height, TL.Height + BL.Height);
    const int32_t iw = width - TL.Width - TR.Width;
    const int32_t m = height - TL.Height - BL.Height;
    if (iw > 0 && m > 0) {
        DrawRepeatLayer(g, x, y, -1, m, frame, headLayer + 3);
        if (centre)
            DrawRepeatLayer(g, x, y, iw, m, frame, headLayer + 4);
        DrawRepeatLayer(g, x + float(width - R.X - TR.Width), y, -1, m, frame, headLayer + 5);
    }
    DrawHorizontalLayer(g, x, y, width, frame, headLayer);
    DrawHorizontalLayer(g, x, y + float(height - BL.Height), width, frame, headLayer + 6);
}

}  // namespace tovel::vanta::ui
