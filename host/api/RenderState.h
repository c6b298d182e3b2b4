#pragma once
// A material as a plain render-state struct: blending, depth, stencil, alpha test
// and the texture stage. No shader text; every host consumes this struct directly.

#include <cstdint>

#include "host/api/Types.h"

namespace host {

class Texture;

// Comparison used by the depth, stencil and alpha tests (passes when "value op reference").
enum class CompareFunc : uint8_t {
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};
// Blend factors, applied to the source and destination colours.
enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha
};
// How the weighted source and destination combine.
enum class BlendOp : uint8_t {
    Add,              // src + dst
    Subtract,         // src - dst
    ReverseSubtract,  // dst - src
    Min,              // per-channel minimum (factors ignored)
    Max,              // per-channel maximum (factors ignored)
};
// What a passing or failing fragment does to the stencil.
enum class StencilOp : uint8_t {
    Keep,
    Zero,
    Replace,
    IncrSat,
    DecrSat,
    Invert,
    IncrWrap,
    DecrWrap
};
// How the texel and the vertex colour make the fragment colour.
enum class TextureStage : uint8_t {
    Modulate,     // texel x vertex colour
    TextureOnly,  // texel alone
    // (blendColor x texel.a) x blendAlpha + texel x (1 - blendAlpha), then x vertex colour
    BlendColorLerp,
};
// Colour-mask bits.
enum ColorMaskBits : uint8_t { MaskR = 1, MaskG = 2, MaskB = 4, MaskA = 8, MaskAll = 15 };

// The fixed-function state of one draw. Defaults: opaque, depth less-or-equal with write,
// no stencil, no alpha test, no culling (the renderer never culls).
struct RenderState {
    bool blend = false;                              // blending on
    BlendFactor srcColor = BlendFactor::One;         // source factor for rgb
    BlendFactor dstColor = BlendFactor::Zero;        // destination factor for rgb
    BlendFactor srcAlpha = BlendFactor::One;         // source factor for alpha
    BlendFactor dstAlpha = BlendFactor::Zero;        // destination factor for alpha
    BlendOp colorOp = BlendOp::Add;                  // operation for rgb
    BlendOp alphaOp = BlendOp::Add;                  // operation for alpha
    CompareFunc depthTest = CompareFunc::LessEqual;  // depth comparison
    bool depthWrite = true;                          // depth writes on
    uint8_t colorMask = MaskAll;                     // channels written
    CompareFunc stencilTest = CompareFunc::Always;   // "(ref & readMask) op (stencil & readMask)"
    uint8_t stencilRef = 0;                          // stencil reference
    uint8_t stencilReadMask = 0xff;                  // bits compared
    uint8_t stencilWriteMask = 0xff;                 // bits written
    StencilOp stencilPass = StencilOp::Keep;         // stencil and depth passed
    StencilOp stencilFail = StencilOp::Keep;         // stencil failed
    StencilOp stencilDepthFail = StencilOp::Keep;    // stencil passed, depth failed
    CompareFunc alphaTest = CompareFunc::Always;     // fragment alpha against alphaRef
    float alphaRef = 0;                              // alpha-test reference
    TextureStage stage = TextureStage::Modulate;     // texel and vertex colour combine

    bool operator==(const RenderState&) const = default;

    // Common states, as starting points.
    static RenderState Opaque() { return {}; }  // replace, depth tested
    static RenderState AlphaBlended() {         // src-alpha over, depth tested, no depth write
        RenderState s;
        s.blend = true;
        s.srcColor = BlendFactor::SrcAlpha;
        s.dstColor = BlendFactor::OneMinusSrcAlpha;
        s.srcAlpha = BlendFactor::One;
        s.dstAlpha = BlendFactor::OneMinusSrcAlpha;
        s.depthWrite = false;
        return s;
    }
};

// A draw's material: the state, its main texture (null samples white) and the values of
// the blend-colour stage.
struct Material {
    RenderState state;                     // fixed-function state
    const Texture* mainTexture = nullptr;  // sampled texture, null for plain white
    Color blendColor{1, 1, 1, 1};          // constant colour of the BlendColorLerp stage
    float blendAlpha = 0;                  // how far that stage pulls toward blendColor
    // The depths this draw writes are cleared before another draw reads them: a
    // renderer may leave out the writes the draw's own primitives do not read.
    bool depthUnread = false;
};

}  // namespace host
