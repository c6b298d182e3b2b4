#pragma once
// The drawing vocabulary of the stand-in art: shapes laid over a picture (or
// over each part of an animation sheet) in the order they are described.
// Pixels are sampled at their centres, so a description gives the same file
// on every build.

#include <optional>
#include <string>
#include <vector>

#include "tools/content/ArtRaster.h"

namespace sweetshop::tools {

enum class ShapeKind { Rect, Ellipse, Poly, Line, Text };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    std::vector<int> coords;       // rect, ellipse, text: X,Y,W,H; line: X1,Y1,X2,Y2; poly: X,Y...
    std::optional<Rgba> fill;      // text: its colour
    std::optional<Rgba> edge;      // outline colour
    bool darkEdge = false;         // outline in a darker shade of the fill
    int width = 2;                 // outline or line width
    int radius = 0;                // rounded rectangle corners
    std::optional<Rgba> gradient;  // fill runs from fill to this
    bool gradientRight = false;    // left to right, else top to bottom
    std::vector<Rgba> frameFills;  // animations: the fill in frame N (repeating)
    std::vector<int> frames;       // animations: shown only in these frames (none: all)
    std::vector<int> layers;       // animations: drawn only on these layers' parts (none: all)
    int stepX = 0, stepY = 0;      // animations: moved by this much each frame
    std::string text, font;
    int size = 12;
    char align = 'c';  // l, c, r
};

// A darker shade of c for outlines.
Rgba Darker(Rgba c);

// Draws s into the box (x, y, w, h) of r, clipped to it, as frame `frame`
// shows it. Throws std::runtime_error on a font that cannot draw the text.
void DrawShape(Raster& r, const Shape& s, int x, int y, int w, int h, int frame);

}  // namespace sweetshop::tools
