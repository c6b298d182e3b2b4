#pragma once
// The body of the sprite-animation fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The input is an animation file as it could come out of a downloaded
// archive. It is loaded, then every query and drawing operation runs over
// what was loaded. Expected failures are the system's exceptions; a crash, a
// hang, an escaping foreign exception, a large allocation or two queries that
// disagree is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/text/Seb.h"

namespace fuzz {

// Accepts every call and draws nothing.
class NullSebCanvas : public tovel::vanta::ui::SebCanvas {
  public:
    bool CheckLocalMatrix() override { return local; }
    void PushTranslation(float, float) override { ++depth; }
    void PopMatrix() override { --depth; }
    void BeginLocalCoordination(float& x, float& y) override { x = y = 0, ++frames; }
    void BeginLocalCoordinationAt(float, float) override { ++frames; }
    void EndLocalCoordination() override { --frames; }
    int32_t GetRenderModeOperator() override { return 0; }
    int32_t GetRenderModeSrcRatio() override { return 200; }
    void PushRenderMode(int32_t, int32_t, int32_t) override { ++modes; }
    void PopRenderMode() override { --modes; }
    void PushBlendMode(int32_t, int32_t) override {}
    void PopBlendMode() override {}
    void SetColor(int32_t) override {}
    void FillRect(float, float, float, float) override { ++draws; }
    void DrawRect(float, float, float, float) override { ++draws; }
    void DrawLine(float, float, float, float, float) override { ++draws; }
    void SetFlipMode(int32_t) override {}
    void DrawImage(tovel::vanta::ui::SebImage*, float, float, int32_t, int32_t, int32_t,
                   int32_t) override {
        ++draws;
    }
    void DrawScaledImage(tovel::vanta::ui::SebImage*, float, float, float, float, int32_t, int32_t,
                         int32_t, int32_t) override {
        ++draws;
    }
    void SetDepth(float) override {}

    bool local = false;
    int depth = 0, frames = 0, modes = 0;
    long draws = 0;
};

inline void RunSebReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::ui::Seb;
    if (size > (1u << 20))
        return;
    tovel::common::cfg::Config::PRINT = false;
    try {
        auto seb = core::New<Seb>(core::ByteArray::CopyOf(data, int32_t(size)));
        const int32_t frames = seb->GetMaxFrame();
        const int32_t layers = seb->GetLayersNum();
        // Every layer takes at least two bytes of the file.
        if (size_t(layers) * 2 > size)
            std::abort();
        const int32_t frameProbe = frames < 24 ? frames : 24;
        const int32_t layerProbe = layers < 24 ? layers : 24;
        NullSebCanvas g;
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                seb->SetCacheSize(2);
                seb->Reverse(true, true);
                g.local = true;
            }
            for (int32_t f = -1; f <= frameProbe; ++f) {
                for (int32_t frame : {f, f + 10000}) {
                    seb->GetBRect(frame);
                    seb->GetBoundingRect(frame);
                    seb->GetPixelRect(frame);
                    seb->CheckEmpty(frame);
                    seb->GetAnchorPosition(3, 4, frame, 0x22);
                    seb->GetSprites(frame);
                    seb->GetSpritesLocal(frame);
                    seb->Get(frame);
                    seb->GetDepthInfo(frame, pass + 1);
                    for (int32_t l = 0; l < layerProbe; ++l) {
                        const int32_t* a = seb->GetSprite(frame, l);
                        const int32_t* b = seb->GetSpriteLocal(frame, l);
                        if ((a == nullptr) != (b == nullptr) ||
                            (a && std::memcmp(a, b, sizeof(int32_t) * Seb::SP_END) != 0))
                            std::abort();
                        seb->GetBRect(frame, l);
                        seb->GetPixel(frame, l, 1, 1);
                    }
                    if (f > 3)
                        continue;  // drawing: a few frames, each mirrored and not
                    seb->Draw(g, 1, 2, frame, -1);
                    seb->DrawAnchor(g, 1, 2, frame, 0x44);
                    seb->Render(g, 1.0f, 2.0f, frame);
                    seb->DrawRatio(g, 0, 0, 150, 250, frame);
                    seb->DrawRepeat(g, 0, 0, 40, 40, frame);
                    seb->DrawRect(g, 0, 0, 40.0f, 30.0f, frame, Seb::WrapModes::Clamp,
                                  Seb::WrapModes::Ratio);
                    seb->DrawHorizontal(g, 0, 0, 50, frame);
                    seb->DrawVerticalRect(g, 0, 0, -1, 50, frame);
                    seb->DrawRect(g, 0, 0, 60, 60, frame);
                    seb->DrawRectLayer(g, 0, 0, 60, 60, frame, 0);
                    seb->DrawVerticalRectLayer(g, 0, 0, 20, 60, frame, 0);
                }
            }
            seb->GetBRect();
            seb->GetBoundingRect();
            seb->GetPixelRect();
            if (g.depth != 0 || g.frames != 0 || g.modes != 0)
                std::abort();  // every push popped, also on the error paths
        }
        Seb shared(*seb);
        shared.GetSprites(0);
        seb->Dispose();
        if (seb->GetMaxFrame() != 0 || seb->GetSprite(0, 0) != nullptr)
            std::abort();
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
