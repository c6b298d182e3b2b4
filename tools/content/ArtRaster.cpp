/*
 * Draws filled and outlined shapes, bitmap letters and whole pictures into a byte buffer of four
 * channels a pixel, and encodes that buffer as a PNG. Shapes, text and blending all end in Set,
 * which drops pixels outside the surface, so callers may pass rectangles that hang over an edge.
 * Blit feeds each source pixel to Blend, which mixes it with what At reads back. Later calls draw
 * over earlier ones, so the order of calls decides what shows. EncodePng takes the finished buffer
 * as it is.
 */
#include "tools/content/ArtRaster.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sweetshop::tools {

namespace {

// DrawText tests a row against 0x10 >> col, so a row of 0x11 sets columns 0 and 4 and leaves the
// three between them empty. Rows run from the top down.
struct Glyph {
    char ch;
    std::array<uint8_t, 7> rows;  // five bits a row, the leftmost pixel highest
};

// The project's own 5 x 7 letters: enough for slot numbers, names and frame marks.
constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

// Folds ASCII lower case to upper case, then searches the table in order. It returns a reference
// into the constant table, so the result stays valid.
const Glyph& GlyphOf(char c) {
    if (c >= 'a' && c <= 'z')
        c = char(c - 32);
    for (const Glyph& g : kFont)
        if (g.ch == c)
            return g;
    // The fallback is whatever entry stands last in the table, now '?'. New letters have to go in
    // before it.
    return kFont[std::size(kFont) - 1];
}

// Gives the digit's value, or -1 for any other character; ParseColour tests the sign.
int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Inside an ellipse inscribed in w x h, tested at pixel centres in doubled
// coordinates so that everything stays integer.
bool InEllipse(int px, int py, int w, int h) {
    // For w = h = 4 the corner pixel has dx = dy = -3, and 9 * 16 + 9 * 16 = 288 is more than 256,
    // so it is outside. Its neighbour with dx = -1 gives 16 + 144 = 160 and is inside. The
    // products need 64 bits: at 8192 a side the right-hand one is 2^52.
    const int64_t dx = 2 * px + 1 - w, dy = 2 * py + 1 - h;
    return dx * dx * int64_t(h) * h + dy * dy * int64_t(w) * w <= int64_t(w) * w * h * h;
}

}  // namespace

Rgba ParseColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        throw std::invalid_argument("colour must be rrggbb or aarrggbb: " + std::string(hex));
    uint8_t v[4];
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = Hex(hex[2 * i]), lo = Hex(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("colour must be hexadecimal: " + std::string(hex));
        v[i] = uint8_t(hi * 16 + lo);
    }
    // Eight digits put the alpha first: "80ff0000" fills v with 128, 255, 0, 0 and gives red 255
    // at alpha 128. Six digits mean full opacity.
    return hex.size() == 6 ? Rgba{v[0], v[1], v[2], 255} : Rgba{v[1], v[2], v[3], v[0]};
}

Raster::Raster(int width, int height) : width_(width), height_(height) {
    // Checked before the buffer is allocated. The largest surface allowed takes 8192 * 8192 * 4
    // bytes, which is 256 MiB.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::invalid_argument("picture size out of range: " + std::to_string(width) + "x" +
                                    std::to_string(height));
    pixels_.assign(size_t(width) * size_t(height) * 4, 0);
}

Rgba Raster::At(int x, int y) const {
    // Outside the surface reads as transparent black, so Blend can ask for any position and leave
    // the clipping to Set.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Raster::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Raster::FillRect(int x, int y, int w, int h, Rgba c) {
    // The loop bounds are cut to the surface, so a large rectangle costs only its visible pixels.
    // A width or height of zero or less draws nothing.
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i)
            Set(i, j, c);
}

void Raster::StrokeRect(int x, int y, int w, int h, int t, Rgba c) {
    // Keeps the thickness between 1 and half the shorter side plus one. A 3 x 3 box asked for 8
    // gets 3 / 2 + 1 = 2, and its four strips then cover it whole.
    t = std::max(1, std::min(t, std::min(w, h) / 2 + 1));
    FillRect(x, y, w, t, c);
    FillRect(x, y + h - t, w, t, c);
    FillRect(x, y, t, h, c);
    FillRect(x + w - t, y, t, h, c);
}

void Raster::FillEllipse(int x, int y, int w, int h, Rgba c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (InEllipse(i, j, w, h))
                Set(x + i, y + j, c);
}

void Raster::StrokeEllipse(int x, int y, int w, int h, int t, Rgba c) {
    // The ring is the outer ellipse without an inner one inset by t on each side: 16 x 16 at t = 2
    // leaves out a 12 x 12 ellipse. When nothing is left inside, at t = 8 here, the ellipse is
    // filled.
    const int iw = w - 2 * t, ih = h - 2 * t;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (InEllipse(i, j, w, h) &&
                (iw <= 0 || ih <= 0 || !InEllipse(i - t, j - t, iw, ih) || i < t || j < t))
                Set(x + i, y + j, c);
}

int Raster::TextWidth(std::string_view text) {
    // The last letter has no gap after it, so three letters take 3 * 6 - 1 = 17 pixels. Empty text
    // is handled apart because the formula would give -1.
    return text.empty() ? 0 : int(text.size()) * kAdvance - 1;
}

void Raster::DrawText(int x, int y, std::string_view text, Rgba c, int clipW, int clipH) {
    for (size_t n = 0; n < text.size(); ++n) {
        const Glyph& g = GlyphOf(text[n]);
        const int gx = x + int(n) * kAdvance;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if (g.rows[size_t(row)] & (0x10 >> col)) {
                    // The clip box starts at the text's own origin, so a letter that crosses its
                    // right or lower side is cut within the letter. Set still clips to the
                    // surface.
                    const int px = gx + col, py = y + row;
                    if (px >= x && py >= y && px < x + clipW && py < y + clipH)
                        Set(px, py, c);
                }
    }
}

void Raster::Blend(int x, int y, Rgba s) {
    if (s.a == 0)
        return;
    // A fully opaque pixel replaces the old one without any mixing.
    if (s.a == 255) {
        Set(x, y, s);
        return;
    }
    const Rgba d = At(x, y);
    const int a = s.a, ia = 255 - a;
    // the colour below weighs what it adds to the alpha, so no channel passes 255
    const int under = d.a * ia / 255;
    // Red at alpha 128 over opaque white gives under = 255 * 127 / 255 = 127 and outA = 255, so
    // green becomes (0 * 128 + 255 * 127) / 255 = 127 and red stays 255. Over a transparent pixel
    // under is 0, and the result is the source unchanged.
    const int outA = a + under;
    auto mix = [&](int sc, int dc) { return outA == 0 ? 0 : (sc * a + dc * under) / outA; };
    Set(x, y,
        {uint8_t(mix(s.r, d.r)), uint8_t(mix(s.g, d.g)), uint8_t(mix(s.b, d.b)), uint8_t(outA)});
}

void Raster::Blit(const Raster& src, int x, int y) {
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i)
            Blend(x + i, y + j, src.At(i, j));
}

std::vector<uint8_t> EncodePng(const Raster& raster) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(raster.Width());
    image.height = png_uint_32(raster.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    const auto* pixels = raster.Pixels().data();
    // With a null buffer libpng only works out the encoded size and stores it in size. The row
    // stride of 0 means rows packed without padding, as the raster keeps them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    // The second call sets size to the bytes it wrote, so the vector is cut to exactly that.
    out.resize(size);
    return out;
}

}  // namespace sweetshop::tools
