#pragma once
// Fixed-function render states named by feature flags. A drawing state of
// Graphics becomes a flag set, the set a name ("Tovel/Shape", ...) and a host
// render state; the registry keeps one shader per name. GetCode writes the
// state in the project's own small description language, for the export only:
// the host consumes the struct, never text.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "host/api/RenderState.h"

namespace tovel::vanta::ui {
class Graphics;
class Image;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::graphics {

// A named render state with its queue. Shapes and images share the host state;
// hasBlendColor tells that the blend-colour properties apply.
class Shader : public core::Object {
  public:
    Shader(core::String name, const host::RenderState& state, int32_t renderQueue,
           bool hasBlendColor)
        : name_(std::move(name)),
          state_(state),
          renderQueue_(renderQueue),
          hasBlendColor_(hasBlendColor) {}
    const core::String& Name() const { return name_; }
    const host::RenderState& State() const { return state_; }
    int32_t RenderQueue() const { return renderQueue_; }
    bool HasBlendColor() const { return hasBlendColor_; }

  private:
    core::String name_;
    host::RenderState state_;
    int32_t renderQueue_;
    bool hasBlendColor_;
};

class ShaderBuilder : public core::Object {
  public:
    static constexpr int32_t NAMEBIT_GUI = 1;
    static constexpr int32_t NAMEBIT_SETCLIP = 2;
    static constexpr int32_t NAMEBIT_USECLIP = 4;
    static constexpr int32_t NAMEBIT_MASKMODE = 8;
    static constexpr int32_t NAMEBIT_TEXTURE = 16;
    static constexpr int32_t NAMEBIT_BLEND = 32;
    static constexpr int32_t NAMEBIT_ADD = 64;
    static constexpr int32_t NAMEBIT_SUB = 128;
    static constexpr int32_t NAMEBIT_OPAQUE = 256;
    static constexpr int32_t NAMEBIT_TRANSPARENT = 512;
    static constexpr int32_t NAMEBIT_ALPHATEST = 1024;
    static constexpr int32_t NAMEBIT_OPATRANS1 = 2048;
    static constexpr int32_t NAMEBIT_OPATRANS2 = 4096;
    static constexpr int32_t NAMEBIT_INDEX0 = 8192;
    static constexpr int32_t NAMEBIT_INDEX1 = 16384;
    static constexpr int32_t NAMEBIT_INDEX2 = 32768;
    static constexpr int32_t NAMEBIT_UNTICOLOR = 65536;
    static constexpr int32_t NAMEBIT_CLEAR_COLOR = 131072;
    static constexpr int32_t NAMEBIT_CLEAR_DEPTH = 262144;
    static constexpr int32_t NAMEBIT_CLEAR_STENCIL = 524288;
    static constexpr int32_t NAMEBIT_CLEAR = 917504;

    // Queue numbers of the queue classes; "-1" is one step earlier.
    static constexpr int32_t QUEUE_GEOMETRY = 2000;
    static constexpr int32_t QUEUE_ALPHATEST = 2450;
    static constexpr int32_t QUEUE_TRANSPARENT = 3000;

    // Captures a drawing state. colors are RGBA quadruples (may be empty).
    void Init(const ui::Graphics& g, const ui::Image* img, const float* colors, int32_t colorCount,
              float alpha, bool clipRegion, int32_t opaTransOrder, bool clearDepth, bool clearColor,
              bool clearStencil);
    void Init(const ui::Graphics& g, const ui::Image* img, float alpha, bool clipRegion,
              int32_t opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil) {
        Init(g, img, nullptr, 0, alpha, clipRegion, opaTransOrder, clearDepth, clearColor,
             clearStencil);
    }

    // The state's own rules once captured: the image's alpha class (-1 without
    // one), the draw's alpha, whether its vertex colours are all white and
    // whether Graphics blends no colour in.
    void Settle(int32_t imageAlphaType, float alpha, bool whiteColors, bool noBlendMode,
                int32_t opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil);

    int32_t GetNameId() const;
    core::String GetName() const { return GetName(GetNameId()); }
    // Built once per flag set, then read from the cache.
    static const core::String& GetName(int32_t nameBits);
    core::String GetCode() const { return GetCode(GetNameId()); }
    static core::String GetCode(int32_t nameId);
    // The host state, queue and blend-colour use of a flag set.
    static host::RenderState StateOf(int32_t nameId);
    static int32_t QueueOf(int32_t nameId);
    core::Ref<Shader> ToShader() const { return ToShader(GetNameId()); }
    static core::Ref<Shader> ToShader(int32_t nameId);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return GetName().GetHashCode(); }

    // A tree of flag alternatives for the export.
    class Node {
      public:
        Node() = default;
        static std::unique_ptr<Node> New(std::vector<int32_t> flags);
        static std::unique_ptr<Node> New(const Node& copy);
        Node* Add(std::vector<int32_t> flags);
        Node* Add(const Node& node);
        Node* Add(const std::vector<const Node*>& nodes);
        Node* Top();
        std::unique_ptr<Node> Clone() const { return New(*this); }

        Node* Parent = nullptr;  // not owned
        std::vector<int32_t> Flags;
        std::vector<std::unique_ptr<Node>> Nodes;
    };
    // Writes the source of every flag set of the fixed tree to "shader/<name>.shader"
    // in the data folder.
    static void OutputShaders();
    static void OutputShaders(const Node& node, int32_t flag);
    // The re-indented form the export writes.
    static core::String Reindent(const core::String& code);
    static std::unique_ptr<Node> ExportTree();

    static void ResetCache();

    bool setClip = false, useClip = false, maskMode = false, useTexture = false,
         useBlendColor = false;
    int32_t renderOperator = 0, renderSrcAlpha = 255, renderDstAlpha = 0;
    bool isGUI = false;
    int32_t alphaType = -1, opaTransOrder = -1;
    bool untiColor = false, clearDepth = false, clearColor = false, clearStencil = false;
};

// Named render states: the generated ones and any the application ships.
class ShaderManager {
  public:
    static ShaderManager& GetInstance();
    core::Ref<Shader> Find(const core::String& name);
    // A shader registered under the name of a generated one replaces it, also
    // for the flag set that names it.
    void Regist(const core::Ref<Shader>& shader);
    // The shader of a flag set: the one registered under its name (shipped by
    // the application), else the generated one, registered. Found by the
    // flags, so only a set's first use builds its name.
    const core::Ref<Shader>& ForFlags(int32_t flags);
    // Makes the shaders of every operator, alpha class, draw order and blend
    // colour use a draw can take in one pass (GUI or a target, clipped or
    // not), textured or not, and of its figure clips, so that a screen's
    // entry takes their first use out of the frames that follow.
    void PrepareDrawStates(bool gui, bool clipped);
    // Forgets every shader; for tests.
    static void Reset();

  private:
    std::unordered_map<core::String, core::Ref<Shader>> shaders_;
    std::unordered_map<int32_t, core::Ref<Shader>> byFlags_;
};

}  // namespace tovel::vanta::graphics
