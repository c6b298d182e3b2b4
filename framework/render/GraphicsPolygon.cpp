// Textured triangle lists, repeated images and radial wipes of an image.
// Scratch buffers are class-wide and only grow, so steady drawing allocates
// nothing; that makes these operations UI-thread only and not re-entrant.

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/core/TovelMath.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshBuilder.h"
#include "framework/render/MeshManager.h"
#include "framework/render/RenderLog.h"
#include "host/api/Host.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::JArray;
using tovel::vanta::m3d4::util3d::FastMath;
using tovel::vanta::math::TovelMath;
using tovel::vanta::util::Log;
using Config = tovel::common::cfg::Config;

namespace {

// Per-vertex buffers of DrawPolygons. The first three are resized together, so the size of
// vertices speaks for all of them; immediate holds one entry per index instead.
struct PolygonScratch {
    std::vector<host::Vec3> vertices;
    std::vector<float> texCoords;  // u, v pairs
    std::vector<host::Color> colors;
    std::vector<host::Vertex> immediate;
};
PolygonScratch& P() {
    static PolygonScratch s;
    return s;
}

// The quad of DrawImageRepeat, kept in the array type that DrawPolygons takes. Only the indices
// are constant; positions and texture points are written afresh on each draw.
struct RepeatScratch {
    JArray<float> vertices = JArray<float>(12);
    JArray<float> texCoords = JArray<float>(8);
    JArray<int32_t> indices = [] {
        JArray<int32_t> a(6);
        const int32_t v[6] = {0, 1, 2, 0, 2, 3};
        for (int32_t i = 0; i < 6; ++i)
            a[i] = v[i];
        return a;
    }();
};
RepeatScratch& R() {
    static RepeatScratch s;
    return s;
}

// One point of the wipe: position, angle about the centre, texture point.
struct ArcPoint {
    float x = 0, y = 0, angle = 0, tx = 0, ty = 0;
};
// Work data of DrawImageArc. Points 0 to 3 start as the corners of the rectangle, 4 as the hit of
// the first ray and 5 as the hit of the second; sorting then reorders them.
struct ArcScratch {
    ArcPoint points[6];
    JArray<float> vertices, texCoords;
    JArray<int32_t> indices;
    JArray<float> pivot = JArray<float>(2);
    int32_t fan = -1;  // kept points the fan arrays are sized for
};
ArcScratch& A() {
    static ArcScratch s;
    return s;
}

host::Color FromArgb(int32_t c) {
    return {float((c >> 16) & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
            float(c & 0xFF) / 255.0f, float((uint32_t(c) >> 24) & 0xFF) / 255.0f};
}

// Brackets a profiler sample by scope, so it also ends on an early return or an exception. Hooks
// that are not set are skipped.
struct Sample {
    Sample() {
        if (auto& f = AppHooks::Get().profilerBeginSample)
            f(u"DrawPolygons");
    }
    ~Sample() {
        if (auto& f = AppHooks::Get().profilerEndSample)
            f();
    }
};

// The crossing of the ray from (ox, oy) along (dx, dy) with the vertical line x = side.
bool CrossVertical(float ox, float oy, float dx, float dy, float side, float top, float bottom,
                   float& cx, float& cy) {
    // A NaN coordinate means that there is no crossing. A true result says nothing about where on
    // the side the point lies, so DrawImageArc checks it against the rectangle as well.
    TovelMath::GetCrossLine(ox, oy, ox + dx, oy + dy, side, top, side, bottom, cx, cy);
    return !std::isnan(cx) && !std::isnan(cy);
}
bool CrossHorizontal(float ox, float oy, float dx, float dy, float side, float left, float right,
                     float& cx, float& cy) {
    TovelMath::GetCrossLine(ox, oy, ox + dx, oy + dy, left, side, right, side, cx, cy);
    return !std::isnan(cx) && !std::isnan(cy);
}

}  // namespace

void Graphics::DrawPolygons(Image* image, JArray<float>& verticies, const JArray<float>& texCoords,
                            const JArray<int32_t>& colors, const JArray<int32_t>& indicies,
                            const JArray<float>& pivot) {
    // Positions come as x, y, z triples, texture points in pixels of the image, colours as one
    // ARGB value per vertex, and indices as a triangle list. Arrays other than the positions may
    // be null with a default. The positions are not const because a shift by the render matrix is
    // written back to the caller's array.
    BreakSpriteRun();
    Sample sample;
    // Indices are checked before any matrix, queue or pass is opened, so a bad one throws with
    // nothing to undo.
    const int32_t n = verticies.IsNull() ? 0 : verticies.Length() / 3;
    if (!indicies.IsNull())
        for (int32_t i = 0; i < indicies.Length(); ++i)
            if (indicies[i] < 0 || indicies[i] >= n)
                throw core::ArgumentOutOfRangeException(u"頂点番号が範囲外です");

    float px, py;
    if (!pivot.IsNull() && pivot.Length() >= 2) {
        px = pivot[0];
        py = pivot[1];
    } else {
        // Without a pivot, the smallest x and y serve as one. Infinity lets the first vertex win,
        // and an empty list falls back to 0 so that infinity never reaches the matrix.
        px = py = std::numeric_limits<float>::infinity();
        for (int32_t i = 0; i < n; ++i) {
            px = std::min(px, verticies[3 * i]);
            py = std::min(py, verticies[3 * i + 1]);
        }
        if (n == 0)
            px = py = 0;
        // Image corners are drawn half of imageExpand_ outside their nominal position, as in
        // DrawImageArc; adding that half back gives the nominal corner.
        px += imageExpand_ / 2;
        py += imageExpand_ / 2;
    }
    const float bx = px, by = py;
    BeginRenderMatrix(px, py);
    // Ends the matrix on each way out, including the return for an empty list and the exceptions
    // further down.
    struct EndMatrix {
        Graphics& g;
        ~EndMatrix() { g.EndRenderMatrix(); }
    } endMatrix{*this};
    // BeginRenderMatrix may have moved the pivot; the vertices follow by the same amount, while z
    // stays.
    const float shiftX = px - bx, shiftY = py - by;
    if (shiftX != 0 || shiftY != 0)
        for (int32_t i = 0; i < n; ++i) {
            verticies[3 * i] += shiftX;
            verticies[3 * i + 1] += shiftY;
        }

    if (n == 0)
        return;
    Image* T = image;
    float ax = 0, ay = 0;
    if (image) {
        // An image in an atlas is drawn from the atlas texture with its texture points offset by
        // the region. Its alpha type is copied to the atlas image because passes and materials are
        // chosen by that one.
        const AtlasRegion& region = image->GetAtlasRegion();
        if (region.IsValid()) {
            T = region.Atlas.get();
            ax = float(region.X);
            ay = float(region.Y);
            T->SetAlphaType(image->GetAlphaType());
        }
        T->CheckUse();
    }
    host::Texture* tex = T ? T->GetImage() : nullptr;
    // Without texture points or a loaded texture, the triangles are drawn with colours only.
    const bool useUv = image && !texCoords.IsNull() && tex;

    PolygonScratch& s = P();
    if (s.vertices.size() < size_t(n)) {
        s.vertices.resize(size_t(n));
        s.texCoords.resize(size_t(n) * 2);
        s.colors.resize(size_t(n));
    }
    if (useUv) {
        const float W = float(tex->Width()), H = float(tex->Height());
        for (int32_t i = 0; i < n; ++i) {
            // Turns pixels into fractions and flips v, since pixel rows count from the top. In a
            // 256 by 256 atlas with the region at (64, 64), pixel (32, 32) gives u 96 / 256 =
            // 0.375 and v 160 / 256 = 0.625.
            s.texCoords[size_t(2 * i)] = (texCoords[2 * i] + ax) / W;
            s.texCoords[size_t(2 * i + 1)] = (H - (texCoords[2 * i + 1] + ay)) / H;
        }
    }
    for (int32_t i = 0; i < n; ++i)
        s.vertices[size_t(i)] = {verticies[3 * i], verticies[3 * i + 1], verticies[3 * i + 2]};
    if (n > 0)
        GetTransPointGL(s.vertices.data(), n);
    // Without vertex colours, an image is tinted white, which leaves it as it is, and plain
    // triangles take the current colour.
    const host::Color plain = image ? host::Color{1, 1, 1, 1} : FromArgb(color_);
    for (int32_t i = 0; i < n; ++i)
        s.colors[size_t(i)] = colors.IsNull() ? plain : FromArgb(colors[i]);

    const bool queue = useUv && image->RenderQueue() != 0;
    // The image's queue is added to the current one, and the guard after it restores the old
    // queue. It must be pushed before the materials are looked up.
    if (queue)
        PushRenderQueue(renderQueue_ + image->RenderQueue());
    struct PopQueue {
        Graphics& g;
        bool on;
        ~PopQueue() {
            if (on)
                g.PopRenderQueue();
        }
    } popQueue{*this, queue};

    UpdateGLClip();
    const int32_t ni = indicies.IsNull() ? 0 : indicies.Length();
    // For more than one vertex the passes borrow this colour buffer, so it must not be resized
    // until the loop is done.
    const PassList passes = GetRenderPass(T, s.colors.data(), n);
    const bool mesh = !isGUI_ || glRender_;
    for (RenderPass& p : passes) {
        // Only untextured triangles get a BLEND_COLOR mix in their vertex colours, because Begin
        // leaves that mode out.
        const host::Color* pc = T ? p.Begin() : p.BeginShape();
        // Closes the pass at the end of each round, also when a look-up throws.
        struct EndPass {
            RenderPass& p;
            ~EndPass() { p.End(); }
        } endPass{p};
        const int32_t count = p.ColorCount();
        float alpha = 1;
        // The material needs one alpha for the whole list, so the average is used: 1, 1 and 0.5
        // give about 0.83. Values from 0.999 count as opaque, which absorbs rounding in the sum.
        if (!p.Material && pc && count > 0) {
            float sum = 0;
            for (int32_t i = 0; i < count; ++i)
                sum += pc[i].a;
            alpha = sum / float(count);
            if (alpha >= 0.999f)
                alpha = 1;
        }
        graphics::Material* m =
            p.Material
                ? mateMan_->GetMaterial(*p.Material, T)
                : mateMan_->GetMaterial(*this, T, reinterpret_cast<const float*>(pc), count, alpha,
                                        false, p.opaqueTransOrder_, false, false, false);
        // A pass gives one colour per vertex, or one for all.
        auto colorOf = [&](int32_t i) { return pc ? pc[count > i ? i : 0] : plain; };
        if (mesh) {
            graphics::MeshManager* mm = GetMeshManager();
            if (!mm)
                throw core::NullReferenceException();
            graphics::MeshBuilder& b = mm->GetMeshBuilder(m);
            b.ReadyAddition();
            for (int32_t i = 0; i < n; ++i) {
                const host::Vec3& v = s.vertices[size_t(i)];
                if (useUv)
                    b.AddVertex(v.x, v.y, v.z, s.texCoords[size_t(2 * i)],
                                s.texCoords[size_t(2 * i + 1)], colorOf(i));
                else
                    b.AddVertex(v.x, v.y, v.z, colorOf(i));
            }
            if (ni > 0)
                b.AddIndicies(indicies.data(), ni);
        } else if (host::Host* h = core::HostContext::Get()) {
            // The host takes no indices here, so each index becomes a full vertex, and corners
            // shared by triangles are repeated.
            s.immediate.resize(size_t(ni));
            for (int32_t k = 0; k < ni; ++k) {
                const int32_t i = indicies[k];
                const host::Vec3& v = s.vertices[size_t(i)];
                s.immediate[size_t(k)] = {v.x,
                                          v.y,
                                          v.z,
                                          useUv ? s.texCoords[size_t(2 * i)] : 0,
                                          useUv ? s.texCoords[size_t(2 * i + 1)] : 0,
                                          colorOf(i)};
            }
            h->GetGraphics().DrawPrimitives(host::PrimitiveType::Triangles, s.immediate,
                                            m->SetPass(0));
            if (Log::IsLoggingDrawCall)
                Log::AddLogDrawCall(
                    useUv ? util::LogImageName(image) : core::String(u"* DrawPolygons"), 1);
        }
    }

    if (Config::COUNT_ENABLE) {
        if (!useUv) {
            ++Config::drawShapeCount_;
        } else {
            ++Config::drawImageCount_;
            const float W = float(tex->Width()), H = float(tex->Height());
            // The area is measured in texture pixels by scaling the fractions back up; one or two
            // indices left over at the end are ignored.
            for (int32_t k = 0; k + 2 < ni; k += 3) {
                const float* t0 = &s.texCoords[size_t(2 * indicies[k])];
                const float* t1 = &s.texCoords[size_t(2 * indicies[k + 1])];
                const float* t2 = &s.texCoords[size_t(2 * indicies[k + 2])];
                Config::drawImageArea_ += int32_t(TovelMath::GetTriangleArea(
                    t0[0] * W, t0[1] * H, t1[0] * W, t1[1] * H, t2[0] * W, t2[1] * H));
            }
            // The source area is added once per image until checkCount_ changes. The test
            // therefore has to come before SetCheckCount below stores the current count.
            if (image->CheckCount() != Config::checkCount_)
                Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
        }
    }
    if (useUv)
        image->SetCheckCount(Config::checkCount_);
}

void Graphics::DrawImageRepeat(Image* image, float x, float y, int32_t sx, int32_t sy,
                               int32_t width, int32_t height) {
    BreakSpriteRun();
    if (!image) {
        if (Config::PRINT)
            Log::Info(u"[drawImage] image=null", nullptr);
        return;
    }
    // Left on repeat: the wrap belongs to the texture, not to this draw.
    image->SetWrapMode(true);
    RepeatScratch& r = R();
    // The width and height serve both the target and the source window, so the image is tiled at
    // its own scale. With a 32 pixel texture, sx 0 and width 96, u runs from 0 to 3 and shows
    // three tiles. All values are rewritten because DrawPolygons may have shifted the last ones.
    const float v[12] = {x, y, 0, x + width, y, 0, x + width, y + height, 0, x, y + height, 0};
    for (int32_t i = 0; i < 12; ++i)
        r.vertices[i] = v[i];
    const float t[8] = {float(sx), float(sy),         float(sx + width),
                        float(sy), float(sx + width), float(sy + height),
                        float(sx), float(sy + height)};
    for (int32_t i = 0; i < 8; ++i)
        r.texCoords[i] = t[i];
    DrawPolygons(image, r.vertices, r.texCoords, nullptr, r.indices, nullptr);
}

void Graphics::DrawImageArc(Image* image, float x, float y, float startAngle, float arcAngle) {
    BreakSpriteRun();
    if (!image) {
        if (Config::PRINT)
            Log::Info(u"[drawImage] image=null", nullptr);
        return;
    }
    // Uses the whole image as the source window.
    DrawImageArc(image, x, y, 0, 0, image->GetWidth(), image->GetHeight(), startAngle, arcAngle);
}

void Graphics::DrawImageArc(Image* image, float x, float y, int32_t sx, int32_t sy, int32_t width,
                            int32_t height, float startAngle, float arcAngle) {
    BreakSpriteRun();
    if (!image) {
        if (Config::PRINT)
            Log::Info(u"[drawImage] image=null", nullptr);
        return;
    }
    image->CheckUse();
    // More than a full turn is cut to 360 degrees, and a sweep below 0.1 degrees draws nothing.
    const float sweep = std::min(std::fabs(arcAngle), 360.0f);
    if (sweep < 0.1f)
        return;
    // A full turn becomes 0, so both rays coincide; the corner test below then keeps all four
    // corners and the whole image is drawn.
    const float step = std::fmod(sweep, 360.0f);
    // A negative sweep starts at its far end and runs forwards, so the code below handles one
    // direction only.
    float a0 = arcAngle < 0 ? startAngle + arcAngle : startAngle;
    while (a0 < 0)
        a0 += 360;

    const float e = imageExpand_;
    // The target grows by half the expansion on each side while the texture rectangle keeps its
    // size.
    const float X0 = x - e / 2, Y0 = y - e / 2, X1 = X0 + float(width) + e,
                Y1 = Y0 + float(height) + e;
    const float tl = float(sx), tt = float(sy), tr = float(sx + width), tb = float(sy + height);
    ArcScratch& s = A();
    ArcPoint* pt = s.points;
    pt[0] = {X0, Y0, 0, tl, tt};
    pt[1] = {X1, Y0, 0, tr, tt};
    pt[2] = {X1, Y1, 0, tr, tb};
    pt[3] = {X0, Y1, 0, tl, tb};
    const float cx = X0 + (float(width) + e) / 2, cy = Y0 + (float(height) + e) / 2;
    const float tcx = float(sx) + float(width) / 2, tcy = float(sy) + float(height) / 2;
    // This slightly offset centre serves only for the texture points of the two ray hits; the
    // fan's own centre uses the exact one.
    const float rx = tcx - 0.01f, ry = tcy - 0.01f;
    const float bw = float(width) + e + 1, bh = float(height) + e + 1;

    // Finds where the start ray and the end ray leave the rectangle, with half a unit of
    // tolerance. The left or right side is tried first, then the top or bottom. At 45 degrees in a
    // 100 by 40 image, the right side is met at y -30, outside, so the hit is on the top edge at x
    // 70.
    for (int j = 0; j < 2; ++j) {
        const float a = a0 + float(j) * step;
        const float c = FastMath::Cos(a), sn = FastMath::Sin(a);
        const float dx = c, dy = -sn;
        ArcPoint hit;
        bool found = false;
        float px, py, qx, qy;
        if (c != 0) {
            const float side = c < 0 ? X0 : X1, tside = c < 0 ? tl : tr;
            if (CrossVertical(cx, cy, dx, dy, side, Y0, Y1, px, py) &&
                TovelMath::CheckHitPointRect(px, py, X0 - 0.5f, Y0 - 0.5f, bw, bh)) {
                // The texture point follows the same direction from the texture centre to the
                // matching side.
                CrossVertical(rx, ry, dx, dy, tside, tt, tb, qx, qy);
                hit = {px, py, 0, qx, qy};
                found = true;
            }
        }
        if (!found && sn != 0) {
            const float side = sn > 0 ? Y0 : Y1, tside = sn > 0 ? tt : tb;
            if (CrossHorizontal(cx, cy, dx, dy, side, X0, X1, px, py) &&
                TovelMath::CheckHitPointRect(px, py, X0 - 0.5f, Y0 - 0.5f, bw, bh)) {
                CrossHorizontal(rx, ry, dx, dy, tside, tl, tr, qx, qy);
                hit = {px, py, 0, qx, qy};
                found = true;
            }
        }
        if (!found)
            return;
        pt[4 + j] = hit;
    }

    for (int i = 0; i < 6; ++i)
        pt[i].angle = TovelMath::VecToAngle(pt[i].x - cx, pt[i].y - cy);
    // Angles are measured from the start ray, which therefore sits at 0.
    const float base = pt[4].angle;
    for (int i = 0; i < 6; ++i)
        pt[i].angle -= base;
    const float r = pt[5].angle;
    int32_t dropped = 0;
    for (int i = 0; i < 4; ++i) {
        const float g = pt[i].angle;
        // Keeps the corners inside the sweep. An end angle of 0 or less means that the sweep
        // passes the wrap of the angle range: with r -90, corners at 45 and -120 are kept and one
        // at -45 is dropped.
        const bool keep = r > 0 ? (g >= 0 && g <= r) : (g >= 0 || g <= r);
        if (!keep) {
            // NaN marks a dropped corner, and the sort below moves it behind the kept ones.
            pt[i].angle = std::numeric_limits<float>::quiet_NaN();
            ++dropped;
        }
    }
    for (int i = 0; i < 6; ++i)
        if (!std::isnan(pt[i].angle) && pt[i].angle < 0)
            pt[i].angle += 360;
    // Ascending, NaN after every number, equal angles in their order.
    std::stable_sort(pt, pt + 5, [](const ArcPoint& p, const ArcPoint& q) {
        // NaN compares false with everything, which would break the ordering that stable_sort
        // requires, so it is ranked explicitly. The end hit, point 5, is left out of the sort
        // because it has to stay last.
        if (std::isnan(p.angle))
            return false;
        return std::isnan(q.angle) || p.angle < q.angle;
    });
    // Counts the start hit and the kept corners; the end hit is then placed right behind them.
    // With one corner kept, m is 2 and the outline is start, corner, end.
    const int32_t m = 5 - dropped;
    pt[m] = pt[5];

    // DrawPolygons takes its counts from the array lengths, so the arrays must fit exactly and
    // cannot merely be large enough. They are rebuilt only when m changes.
    if (s.fan != m) {
        s.vertices = JArray<float>(3 * (m + 2));
        s.texCoords = JArray<float>(2 * (m + 2));
        s.indices = JArray<int32_t>(3 * m);
        s.fan = m;
    }
    // Vertex 0 is the centre, and the outline follows as vertices 1 to m + 1.
    s.vertices[0] = cx;
    s.vertices[1] = cy;
    s.vertices[2] = 0;
    s.texCoords[0] = tcx;
    s.texCoords[1] = tcy;
    for (int32_t k = 0; k <= m; ++k) {
        s.vertices[3 * (k + 1)] = pt[k].x;
        s.vertices[3 * (k + 1) + 1] = pt[k].y;
        s.vertices[3 * (k + 1) + 2] = 0;
        s.texCoords[2 * (k + 1)] = pt[k].tx;
        s.texCoords[2 * (k + 1) + 1] = pt[k].ty;
    }
    // One triangle per outline segment; for m 2 these are 0, 1, 2 and 0, 2, 3.
    for (int32_t k = 0; k < m; ++k) {
        s.indices[3 * k] = 0;
        s.indices[3 * k + 1] = k + 1;
        s.indices[3 * k + 2] = k + 2;
    }
    // The pivot is the position passed in. The smallest vertex would depend on which corners the
    // slice keeps, so the pivot would wander as the angle changes.
    s.pivot[0] = x;
    s.pivot[1] = y;
    DrawPolygons(image, s.vertices, s.texCoords, nullptr, s.indices, s.pivot);
}

}  // namespace tovel::vanta::ui
