/*
 * Draws the host's orthographic cameras in depth order and blurs the texture of a camera that asks
 * for it. RenderAll sorts the main camera together with the created ones and has each enabled one
 * bind its target, clear, load its matrices, run its callback and blur. Cameras whose deadline has
 * passed are then removed through Destroy, which also runs their destroy callback. The cameras
 * share one renderer, so RenderNow puts back the target and the matrices it found.
 */
#include "host/soft/SoftCameras.h"

#include <algorithm>

namespace host::soft {

int SoftCamera::PixelWidth() const {
    return target_ ? target_->Width() : owner_.graphics().Screen().Width();
}

int SoftCamera::PixelHeight() const {
    return target_ ? target_->Height() : owner_.graphics().Screen().Height();
}

Matrix4 SoftCamera::ViewProjection() const {
    // With size_ 5 and a 200x100 target, aspect is 2 and hw is 10, so x from pos_.x - 10 to pos_.x
    // + 10 fills -1..1. A height of zero takes aspect 1 instead of dividing by it.
    const float aspect = PixelHeight() > 0 ? float(PixelWidth()) / float(PixelHeight()) : 1.0f;
    const float hw = size_ * aspect;
    Matrix4 m;
    m.at(0, 0) = 1.0f / hw;
    m.at(0, 3) = -pos_.x / hw;
    m.at(1, 1) = 1.0f / size_;
    m.at(1, 3) = -pos_.y / size_;
    // Depth grows away from the camera along +z: near maps to -1, far to +1.
    m.at(2, 2) = 2.0f / (far_ - near_);
    m.at(2, 3) = -2.0f * (pos_.z + near_) / (far_ - near_) - 1.0f;
    return m;
}

void SoftCamera::RenderNow() {
    SoftRenderer& g = owner_.graphics();
    RenderTexture* previous = g.RenderTarget();
    g.SetRenderTarget(target_.get());
    if (clear_ == CameraClear::SolidColor) {
        g.Clear(ClearColor | ClearDepth | ClearStencil, clearColor_, 1.0f, 0);
    }
    g.PushMatrix();
    g.LoadProjection(ViewProjection());
    g.LoadModel(Matrix4::Identity());
    if (postRender_) {
        postRender_(*this);
    }
    g.PopMatrix();
    // The blur reads finished pixels, so it must follow the callback's drawing. A camera without a
    // texture of its own skips it.
    if (blur_ && target_) {
        BlurSurface(SurfaceOf(*target_), blurIterations_, blurSpread_);
    }
    g.SetRenderTarget(previous);
}

SoftCameras::SoftCameras(SoftRenderer& gfx, Clock& clock)
    : gfx_(gfx), clock_(clock), main_(std::make_unique<SoftCamera>(*this, 0)) {
    // Other cameras start at depth 0, so -1 draws the main one before them unless a depth is
    // changed.
    main_->SetDepth(-1);
}

SoftCameras::~SoftCameras() {
    for (auto& c : cameras_) {
        if (c->onDestroy_) {
            c->onDestroy_();
        }
    }
}

Camera& SoftCameras::Create() {
    cameras_.push_back(std::make_unique<SoftCamera>(*this, serial_++));
    return *cameras_.back();
}

void SoftCameras::Destroy(Camera& c) {
    auto it = std::find_if(cameras_.begin(), cameras_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it == cameras_.end()) {
        return;  // the main camera and unknown cameras stay
    }
    // Ownership moves out before the erase, so the callback runs with the camera already off the
    // list but still alive. The iterator is not used again, so the callback may change the list.
    std::unique_ptr<SoftCamera> dead = std::move(*it);
    cameras_.erase(it);
    if (dead->onDestroy_) {
        dead->onDestroy_();
    }
}

void SoftCameras::DestroyAfter(Camera& c, double seconds) {
    for (auto& p : cameras_) {
        if (p.get() == &c) {
            // A negative delay counts as zero, which keeps -1 free to mean not scheduled. A later
            // call replaces the earlier deadline.
            p->destroyAt_ = clock_.SecondsSinceStart() + std::max(0.0, seconds);
        }
    }
}

void SoftCameras::RenderAll() {
    // Kept between frames, and sorted in place: serials are unique, so the
    // order is the stable one without the stable sort's buffer.
    order_.clear();
    order_.push_back(main_.get());
    for (auto& c : cameras_) {
        order_.push_back(c.get());
    }
    std::sort(order_.begin(), order_.end(), [](const SoftCamera* a, const SoftCamera* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ < b->serial_;
    });
    for (SoftCamera* c : order_) {
        if (c->enabled_) {
            c->RenderNow();
        }
    }
    const double now = clock_.SecondsSinceStart();
    for (size_t i = 0; i < cameras_.size();) {
        // Destroy erases slot i and the next camera slides into it, so i advances only when
        // nothing was removed.
        if (cameras_[i]->destroyAt_ >= 0 && cameras_[i]->destroyAt_ <= now) {
            Destroy(*cameras_[i]);
        } else {
            ++i;
        }
    }
}

namespace {

struct FloatImage {
    int w = 0, h = 0;
    std::vector<Color> px;
    Color At(float x, float y) const {  // bilinear, clamped, x and y in texels
        // Texel centres lie at halves: x = 2.0 becomes 1.5, an even mix of texels 1 and 2.
        // Clamping repeats the border texels and needs an image of at least one texel.
        x = std::clamp(x - 0.5f, 0.0f, float(w - 1));
        y = std::clamp(y - 0.5f, 0.0f, float(h - 1));
        const int x0 = int(x), y0 = int(y);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float tx = x - float(x0), ty = y - float(y0);
        auto p = [&](int xx, int yy) { return px[size_t(yy) * size_t(w) + size_t(xx)]; };
        const Color a = p(x0, y0), b = p(x1, y0), c = p(x0, y1), d = p(x1, y1);
        auto mix = [&](float va, float vb, float vc, float vd) {
            return (va * (1 - tx) + vb * tx) * (1 - ty) + (vc * (1 - tx) + vd * tx) * ty;
        };
        return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                mix(a.a, b.a, c.a, d.a)};
    }
};

// Four taps at (+-o, +-o) around each texel centre of the destination, in source texels.
FloatImage FourTap(const FloatImage& src, int w, int h, float o) {
    FloatImage dst;
    dst.w = w;
    dst.h = h;
    dst.px.resize(size_t(w) * size_t(h));
    const float sx = float(src.w) / float(w), sy = float(src.h) / float(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cx = (float(x) + 0.5f) * sx, cy = (float(y) + 0.5f) * sy;
            Color s{};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the side in x and bit 1 the side in y. Going from 8 texels to 2
                // with o = 1, the first centre is 2 and the taps at 1 and 3 each blend two texels,
                // so the four taps average a 4x4 block.
                const Color c = src.At(cx + ((k & 1) ? o : -o), cy + ((k & 2) ? o : -o));
                s.r += c.r;
                s.g += c.g;
                s.b += c.b;
                s.a += c.a;
            }
            dst.px[size_t(y) * size_t(w) + size_t(x)] = {s.r / 4, s.g / 4, s.b / 4, s.a / 4};
        }
    }
    return dst;
}

}  // namespace

void BlurSurface(Surface& s, int iterations, float spread) {
    s.TexelsReplaced();
    FloatImage full;
    full.w = s.width;
    full.h = s.height;
    full.px.resize(s.pixels.size());
    for (size_t i = 0; i < s.pixels.size(); ++i) {
        full.px[i] = UnpackRgba(s.pixels[i]);
    }
    // Sides shorter than 4 would divide to zero, and At needs at least one texel.
    const int qw = std::max(1, s.width / 4), qh = std::max(1, s.height / 4);
    FloatImage small = FourTap(full, qw, qh, 1.0f);
    // Each pass writes a new image, so no tap reads a texel of its own pass. With spread 0.5 the
    // offsets run 0.1, 0.6, 1.1; zero iterations still leave the softening of the downsample.
    for (int i = 0; i < std::clamp(iterations, 0, 64); ++i) {
        small = FourTap(small, qw, qh, 0.1f + float(i) * spread);
    }
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const Color c = small.At((float(x) + 0.5f) * float(qw) / float(s.width),
                                     (float(y) + 0.5f) * float(qh) / float(s.height));
            s.pixels[size_t(y) * size_t(s.width) + size_t(x)] = s.Quantise(PackRgba(c));
        }
    }
}

}  // namespace host::soft
