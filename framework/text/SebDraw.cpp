// Drawing of layers and frames, anchors, and the frame stepping of the
// animations (by hand and automatic, once per displayed frame). A sprite
// record itself is drawn in Seb.cpp, beside the table a frame's walk reads.

#include <algorithm>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Log.h"
#include "framework/text/Seb.h"

namespace tovel::vanta::ui {

using core::String;

namespace {

bool autoAnimation_ = false;
// Animations drawn in this frame; slots stay when the count returns to 0.
std::vector<Seb*> thisFrameRenderSebs_;
int32_t thisFrameRenderSebCount_ = 0;

int32_t NextFrame(int32_t current, int32_t frames) {
    // Without frames the count runs on, wrapping.
    int32_t next = int32_t(uint32_t(current) + 1u);
    return frames > 0 ? next % frames : next;
}

}  // namespace

int32_t SebCanvas::GetColorOfRGB(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(std::clamp(r, 0, 255)) << 16 |
                   uint32_t(std::clamp(g, 0, 255)) << 8 | uint32_t(std::clamp(b, 0, 255)));
}

SebImage* Seb::GetImage(const SebImages& img, int32_t texId) const {
    if (texId < 0)
        return nullptr;
    if (texId < img.size())
        return img[texId].get();
    tovel::vanta::util::Log::Info(name_ + u" のテクスチャIDが画像配列の範囲外を指しています。" +
                                      String::FromUtf8(std::to_string(texId)) + u"/" +
                                      String::FromUtf8(std::to_string(img.size())),
                                  nullptr);
    return nullptr;
}

void Seb::_draw(SebCanvas& g, float x, float y, const SebImages& img,
                const SebCustomImages* customImages, int32_t frame, int32_t lineNo) {
    DrawSprites(g, x, y, img, customImages, frame, lineNo);
}

void Seb::Draw(SebCanvas& g, float x, float y, const SebImages& img, int32_t lineNo) {
    PushThisFrameRender();
    DrawSprites(g, x, y, img, nullptr, currentFrame_, lineNo);
}

void Seb::Draw(SebCanvas& g, float x, float y, const SebImages& img,
               const SebCustomImages* customImages, int32_t lineNo) {
    PushThisFrameRender();
    DrawSprites(g, x, y, img, customImages, currentFrame_, lineNo);
}

void Seb::Draw(SebCanvas& g, float x, float y) {
    PushThisFrameRender();
    DrawSprites(g, x, y, img(), Resource ? Resource->CustomImages() : nullptr, currentFrame_, -1);
}

void Seb::Draw(SebCanvas& g, float x, float y, int32_t frame, int32_t layer) {
    DrawSprites(g, x, y, img(), Resource ? Resource->CustomImages() : nullptr, WrapFrame(frame),
                layer);
}

int32_t Seb::WrapFrame(int32_t f) const {
    if (maxFrame_ == 0)
        return f;
    return 10000 * (f / 10000) + (f % 10000) % maxFrame_;
}

void Seb::DrawAnchor(SebCanvas& g, float x, float y, int32_t anchor) {
    PushThisFrameRender();
    const auto origin = GetAnchorPosition(0, 0, currentFrame_, anchor);
    SetOffset(origin[0], origin[1]);
    try {
        DrawSprites(g, x, y, img(), Resource ? Resource->CustomImages() : nullptr, currentFrame_,
                    -1);
    } catch (...) {
        ClearOffset();
        throw;
    }
    ClearOffset();
}

void Seb::DrawAnchor(SebCanvas& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor) {
    const int32_t f = WrapFrame(frame);
    const auto origin = GetAnchorPosition(0, 0, f, anchor);
    SetOffset(origin[0], origin[1]);
    try {
        DrawSprites(g, x, y, img(), Resource ? Resource->CustomImages() : nullptr, f, layer);
    } catch (...) {
        ClearOffset();
        throw;
    }
    ClearOffset();
}

void Seb::Frame() {
    if (autoAnimation_ || !IApplication::commonFramesUpdate_)
        return;
    currentFrame_ = NextFrame(currentFrame_, maxFrame_);
}

void Seb::InstallHooks() {
    AppHooks& h = AppHooks::Get();
    auto* installed = h.sebThisFrameRenderAnimation.target<void (*)()>();
    if (!installed || *installed != &Seb::ThisFrameRenderAnimation) {
        h.sebThisFrameRenderAnimation = &Seb::ThisFrameRenderAnimation;
        h.sebResetThisFrameRender = &Seb::ResetThisFrameRender;
    }
}

bool Seb::AutoAnimation() {
    return autoAnimation_;
}

void Seb::SetAutoAnimation(bool on) {
    autoAnimation_ = on;
    if (on)
        InstallHooks();
}

bool Seb::PushThisFrameRender() {
    if (!autoAnimation_ || isThisFrameRender_)
        return false;
    InstallHooks();
    const int32_t total = IApplication::TotalFrames();
    if (int64_t(total) > int64_t(lastRenderFrame_) + 1)
        currentFrame_ = 0;
    if (size_t(thisFrameRenderSebCount_) == thisFrameRenderSebs_.size())
        thisFrameRenderSebs_.push_back(this);
    else
        thisFrameRenderSebs_[size_t(thisFrameRenderSebCount_)] = this;
    ++thisFrameRenderSebCount_;
    isThisFrameRender_ = true;
    lastRenderFrame_ = total;
    return true;
}

void Seb::ThisFrameRenderAnimation() {
    if (!autoAnimation_)
        return;
    for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
        Seb* s = thisFrameRenderSebs_[size_t(i)];
        if (s && s->maxFrame_ > 0)
            s->currentFrame_ = NextFrame(s->currentFrame_, s->maxFrame_);
    }
}

void Seb::ResetThisFrameRender() {
    if (!autoAnimation_)
        return;
    for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
        Seb*& s = thisFrameRenderSebs_[size_t(i)];
        if (s)
            s->isThisFrameRender_ = false;
        s = nullptr;
    }
    thisFrameRenderSebCount_ = 0;
}

void Seb::ResetStatics() {
    for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i)
        if (Seb* s = thisFrameRenderSebs_[size_t(i)])
            s->isThisFrameRender_ = false;
    thisFrameRenderSebs_.clear();
    thisFrameRenderSebCount_ = 0;
    autoAnimation_ = false;
    DepthMethod = nullptr;
    defaultDepth_ = 0;
}

Seb::~Seb() {
    // The registration list does not own its animations.
    if (isThisFrameRender_)
        for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i)
            if (thisFrameRenderSebs_[size_t(i)] == this)
                thisFrameRenderSebs_[size_t(i)] = nullptr;
}

}  // namespace tovel::vanta::ui
