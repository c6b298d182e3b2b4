/*
 * Reduces a drawing state to a set of flag bits and derives a shader name, a host render state and
 * a queue number from those bits alone. Init, or a caller setting the fields itself, describes the
 * draw; Settle then resolves how the fields affect each other, and GetNameId packs the result.
 * ShaderManager::ForFlags maps the set to one shared shader, which it finds by name or builds on
 * first use. Separately, OutputShaders walks a tree of flag alternatives and writes each resulting
 * set as text. The name cache and the shader registry are shared by the whole process.
 */
#include "framework/render/ShaderBuilder.h"

#include <string>

#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "host/api/Files.h"
#include "host/api/Host.h"

namespace tovel::vanta::graphics {

using core::String;
using host::BlendFactor;
using host::BlendOp;
using host::CompareFunc;
using tovel::common::cfg::Config;

namespace {

using SB = ShaderBuilder;

std::unordered_map<int32_t, String>& NameCache() {
    static std::unordered_map<int32_t, String> cache;
    return cache;
}

bool Has(int32_t set, int32_t bit) {
    return (set & bit) != 0;
}

}  // namespace

// Ends the life of the string references GetName has returned, so none may be held across this
// call.
void ShaderBuilder::ResetCache() {
    NameCache().clear();
}

// Together with Settle this assigns every field, so a builder can be used again without clearing
// it. The operator and both ratios must be stored before Settle runs, because Settle reads and may
// change them.
void ShaderBuilder::Init(const ui::Graphics& g, const ui::Image* img, const float* colors,
                         int32_t colorCount, float alpha, bool clipRegion, int32_t order,
                         bool cDepth, bool cColor, bool cStencil) {
    useTexture = img != nullptr;
    renderOperator = g.renderOperator_;
    renderSrcAlpha = g.renderSrcRatio_;
    renderDstAlpha = g.renderDstRatio_;
    isGUI = g.IsRenderGUIMode();

    // A clip is being drawn either for a region or for a figure. Only a figure can be a mask, and
    // a colour blend is dropped because clip drawing leaves the colour buffer alone.
    const bool clip = clipRegion || g.setFigureClip_;
    useBlendColor = !clip && g.blendMode_ == ui::Graphics::BLEND_COLOR;
    setClip = clip;
    useClip = g.clipEnable_;
    maskMode = clip && g.setFigureClip_ && g.isFigureClipMask_;

    bool white = true;
    for (int32_t i = 0; white && i < colorCount; ++i) {
        const float* c = colors + 4 * i;
        // Only red, green and blue count, so (1, 1, 1, 0.5) is still white. Without colours the
        // result stays white.
        if (c[0] < 1 || c[1] < 1 || c[2] < 1)
            white = false;
    }
    Settle(img ? img->GetAlphaType() : -1, alpha, white, g.blendMode_ == ui::Graphics::BLEND_NONE,
           order, cDepth, cColor, cStencil);
}

// Expects the texture, clip, operator and ratio fields to be set already. The steps build on each
// other: the operator is normalised first, then the alpha class is narrowed, with later rules
// overriding earlier ones.
void ShaderBuilder::Settle(int32_t imageAlphaType, float alpha, bool whiteColors, bool noBlendMode,
                           int32_t order, bool cDepth, bool cColor, bool cStencil) {
    // Adding with a full source and no destination is a plain replace. Changing it here lets such
    // a draw qualify for untiColor and keep its image's alpha class below.
    if (renderOperator == ui::Graphics::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0)
        renderOperator = ui::Graphics::OP_REPL;
    // The vertex colour may be left out only when it would change nothing: full alpha, white
    // corners, a full source ratio and no colour blend. StateOf then selects the texture-only
    // stage.
    untiColor = alpha >= 0.99f && useTexture && !setClip &&
                renderOperator == ui::Graphics::OP_REPL && renderSrcAlpha > 254 && noBlendMode &&
                whiteColors;

    clearDepth = cDepth;
    clearColor = cColor;
    clearStencil = cStencil;

    alphaType = imageAlphaType;
    opaTransOrder = order;
    // A draw order of 1 or 2 overrides the image's own class. Other values, such as -1, keep it.
    if (order == 2)
        alphaType = 2;
    else if (order == 1)
        alphaType = 1;
    // An add or subtract needs what is already in the target, so it counts as transparent whatever
    // the image or order says.
    if (renderOperator != ui::Graphics::OP_REPL)
        alphaType = 2;
    // An almost invisible draw only moves class 0 to 1, while -1 and 2 stay. Between 0.01 and 0.99
    // the class becomes 2: an opaque image drawn at 0.5 with order 1 goes from 0 to 1 to 2.
    if (alpha < 0.01f) {
        if (alphaType == 0)
            alphaType = 1;
    } else if (alpha < 0.99f) {
        alphaType = 2;
    }
}

// Packs the settled fields into the key that names, caches and describes the state. Settle must
// have run, since untiColor and alphaType come from it.
int32_t ShaderBuilder::GetNameId() const {
    // A clear ignores all drawing fields, so its id holds nothing but clear bits.
    if (clearDepth || clearColor || clearStencil)
        return (clearColor ? NAMEBIT_CLEAR_COLOR : 0) | (clearDepth ? NAMEBIT_CLEAR_DEPTH : 0) |
               (clearStencil ? NAMEBIT_CLEAR_STENCIL : 0);
    int32_t id = (isGUI ? NAMEBIT_GUI : 0) | (useTexture ? NAMEBIT_TEXTURE : 0);
    // Writing a clip depends on neither operator nor alpha class, so returning here keeps the
    // number of distinct shaders small.
    if (setClip)
        return id | NAMEBIT_SETCLIP | (maskMode ? NAMEBIT_MASKMODE : 0);
    if (useClip)
        id |= NAMEBIT_USECLIP;
    if (useBlendColor)
        id |= NAMEBIT_BLEND;
    if (untiColor)
        id |= NAMEBIT_UNTICOLOR;
    const int32_t src = renderSrcAlpha, dst = renderDstAlpha;
    if (renderOperator == ui::Graphics::OP_SUB) {
        id |= NAMEBIT_SUB;
        // Only the kind of ratio enters the id, so 128/127 and 100/155 share INDEX0. Otherwise a
        // source of 0 gives INDEX2, as with 0/200, and 128/255 gives INDEX1.
        id |= src + dst == 255 ? NAMEBIT_INDEX0 : src < 1 ? NAMEBIT_INDEX2 : NAMEBIT_INDEX1;
    } else if (renderOperator == ui::Graphics::OP_ADD) {
        id |= NAMEBIT_ADD;
        // The sum is tested first: 0/255 is INDEX0, although its destination is 255. 128/255 gives
        // INDEX1 and 255/200 gives INDEX2.
        id |= src + dst == 255 ? NAMEBIT_INDEX0 : dst == 255 ? NAMEBIT_INDEX1 : NAMEBIT_INDEX2;
    } else if (alphaType == 0) {
        // Reached only for a replace with an alpha class of 0. A shape without an image has class
        // -1 and therefore still blends.
        id |= NAMEBIT_OPAQUE;
    }
    // GUI sets stop here because StateOf and QueueOf treat them alike whatever their alpha class
    // or draw order.
    if (isGUI)
        return id;
    if (alphaType == 2)
        id |= NAMEBIT_TRANSPARENT;
    if (alphaType == 1)
        id |= NAMEBIT_ALPHATEST;
    if (opaTransOrder == 1)
        id |= NAMEBIT_OPATRANS1;
    if (opaTransOrder == 2)
        id |= NAMEBIT_OPATRANS2;
    return id;
}

// The returned reference points into the cache and stays valid while other names are added,
// because an unordered_map doesn't move its elements. For example, 273 (GUI, TEXTURE and OPAQUE)
// gives "Tovel/GUI/Texture-Opaque".
const String& ShaderBuilder::GetName(int32_t bits) {
    auto& cache = NameCache();
    auto it = cache.find(bits);
    if (it != cache.end())
        return it->second;
    core::StringBuilder sb;
    sb.Append(u"Tovel/");
    if (bits & NAMEBIT_CLEAR) {
        sb.Append(u"Clear/");
        if (Has(bits, NAMEBIT_CLEAR_COLOR))
            sb.Append(u"Color");
        if (Has(bits, NAMEBIT_CLEAR_DEPTH))
            sb.Append(u"Depth");
        if (Has(bits, NAMEBIT_CLEAR_STENCIL))
            sb.Append(u"Stencil");
    } else {
        if (Has(bits, NAMEBIT_GUI))
            sb.Append(u"GUI/");
        if (Has(bits, NAMEBIT_SETCLIP))
            sb.Append(Has(bits, NAMEBIT_MASKMODE) ? u"Mask/" : u"Clip/");
        // The table's order is the order of the parts in the name, not that of the bit values.
        // Applications register shaders under these names, so moving or rewording a part would
        // stop their replacements from being found.
        static const struct {
            int32_t bit;
            const char16_t* part;
        } kParts[] = {{NAMEBIT_UNTICOLOR, u"Unc/"},     {NAMEBIT_USECLIP, u"Clipped"},
                      {NAMEBIT_TEXTURE, u"Texture"},    {NAMEBIT_BLEND, u"Blend"},
                      {NAMEBIT_ADD, u"-Add"},           {NAMEBIT_SUB, u"-Sub"},
                      {NAMEBIT_INDEX0, u"0"},           {NAMEBIT_INDEX1, u"1"},
                      {NAMEBIT_INDEX2, u"2"},           {NAMEBIT_OPAQUE, u"-Opaque"},
                      {NAMEBIT_TRANSPARENT, u"-Trans"}, {NAMEBIT_ALPHATEST, u"-Alpha"},
                      {NAMEBIT_OPATRANS1, u"OT1"},      {NAMEBIT_OPATRANS2, u"OT2"}};
        for (const auto& p : kParts) {
            // TEXTURE is the one part that also writes something when its bit is absent.
            if (p.bit == NAMEBIT_TEXTURE)
                sb.Append(Has(bits, NAMEBIT_TEXTURE) ? u"Texture" : u"Shape");
            else if (Has(bits, p.bit))
                sb.Append(std::u16string_view(p.part));
        }
    }
    return cache.emplace(bits, sb.ToString()).first->second;
}

// Derives the queue from the same bits as the state, with transparent winning over alpha-tested.
// GUI sets stay in the geometry queue even when they blend.
int32_t ShaderBuilder::QueueOf(int32_t id) {
    if (id & NAMEBIT_CLEAR)
        return QUEUE_GEOMETRY;
    if (Has(id, NAMEBIT_SETCLIP))
        return QUEUE_TRANSPARENT;
    int32_t q = QUEUE_GEOMETRY;
    if (!Has(id, NAMEBIT_GUI)) {
        if (Has(id, NAMEBIT_TRANSPARENT))
            q = QUEUE_TRANSPARENT;
        else if (Has(id, NAMEBIT_ALPHATEST))
            q = QUEUE_ALPHATEST;
        // INDEX2 sets only darken the target, and they go one step ahead of their class: a
        // transparent one gets 2999 instead of 3000.
        if (Has(id, NAMEBIT_INDEX2))
            q -= 1;
    }
    return q;
}

namespace {

void SetBlend(host::RenderState& s, BlendFactor sc, BlendFactor dc, BlendFactor sa, BlendFactor da,
              BlendOp op = BlendOp::Add) {
    s.blend = true;
    s.srcColor = sc;
    s.dstColor = dc;
    s.srcAlpha = sa;
    s.dstAlpha = da;
    s.colorOp = s.alphaOp = op;
}

}  // namespace

// Starts from the host's default state and changes only what the bits ask for. Clear and clip sets
// return early, so the drawing rules further down never apply to them.
host::RenderState ShaderBuilder::StateOf(int32_t id) {
    host::RenderState s;
    if (id & NAMEBIT_CLEAR) {
        // The depth test always passes so that existing depth can't block the clear. Buffers that
        // weren't asked for are kept by switching off their writes.
        s.depthTest = CompareFunc::Always;
        s.depthWrite = Has(id, NAMEBIT_CLEAR_DEPTH);
        s.colorMask = Has(id, NAMEBIT_CLEAR_COLOR) ? host::MaskAll : 0;
        if (Has(id, NAMEBIT_CLEAR_STENCIL)) {
            s.stencilRef = 0;
            s.stencilTest = CompareFunc::Always;
            s.stencilPass = host::StencilOp::Replace;
        }
        return s;
    }
    if (Has(id, NAMEBIT_SETCLIP)) {
        s.depthWrite = false;
        // Zero for the source and one for the destination leave the colour buffer unchanged, so
        // the figure shows up in the stencil only.
        SetBlend(s, BlendFactor::Zero, BlendFactor::One, BlendFactor::Zero, BlendFactor::One);
        // Fragments with an alpha below 0.01 are dropped and leave the stencil alone, which makes
        // the clip follow the figure's outline instead of its rectangle.
        s.alphaTest = CompareFunc::GreaterEqual;
        s.alphaRef = 0.01f;
        // A clip writes 1 and a mask writes 0. Draws with USECLIP pass where the stencil isn't 0,
        // so a clip opens an area to them and a mask closes it.
        s.stencilRef = Has(id, NAMEBIT_MASKMODE) ? 0 : 1;
        s.stencilTest = CompareFunc::Always;
        s.stencilPass = host::StencilOp::Replace;
        s.stage = Has(id, NAMEBIT_TEXTURE) ? host::TextureStage::TextureOnly
                                           : host::TextureStage::Modulate;
        return s;
    }
    const bool gui = Has(id, NAMEBIT_GUI);
    // GUI and transparent draws must not hide what is drawn behind them later, so they write no
    // depth. Alpha-tested ones may, because their empty fragments are discarded.
    if (gui || Has(id, NAMEBIT_TRANSPARENT)) {
        s.depthWrite = false;
    } else if (Has(id, NAMEBIT_ALPHATEST)) {
        s.alphaTest = CompareFunc::GreaterEqual;
        s.alphaRef = 0.01f;
    }
    if (!gui) {
        // The two halves replace any reference of 0.01 set above. One takes alpha above 0.99 and
        // the other takes 0.99 and below, so a fragment drawn in both passes is kept by exactly
        // one.
        if (Has(id, NAMEBIT_OPATRANS1)) {
            s.alphaTest = CompareFunc::Greater;
            s.alphaRef = 0.99f;
        } else if (Has(id, NAMEBIT_OPATRANS2)) {
            s.alphaTest = CompareFunc::LessEqual;
            s.alphaRef = 0.99f;
        }
    }
    using F = BlendFactor;
    const bool idx0 = Has(id, NAMEBIT_INDEX0), idx1 = Has(id, NAMEBIT_INDEX1);
    // INDEX0 mixes source and target by the source alpha, INDEX1 adds to an undimmed target, and
    // INDEX2 uses no source colour and only dims the target.
    if (Has(id, NAMEBIT_ADD)) {
        if (idx0)
            SetBlend(s, F::SrcAlpha, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
        else if (idx1)
            SetBlend(s, F::SrcAlpha, F::One, F::SrcAlpha, F::One);
        else
            SetBlend(s, F::Zero, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
    } else if (Has(id, NAMEBIT_SUB)) {
        if (idx0) {
            SetBlend(s, F::SrcAlpha, F::One, F::One, F::OneMinusSrcAlpha);
            // Set after SetBlend, which gives both operations the same value. Here only colour is
            // subtracted from the target, while alpha still accumulates by addition.
            s.colorOp = BlendOp::ReverseSubtract;
        } else if (idx1) {
            SetBlend(s, F::SrcAlpha, F::One, F::SrcAlpha, F::One, BlendOp::ReverseSubtract);
        } else {
            SetBlend(s, F::Zero, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
        }
    } else if (!Has(id, NAMEBIT_OPAQUE)) {
        // Sets that are neither add, subtract nor opaque use ordinary alpha blending. This
        // includes alpha-tested ones, whose edges stay soft above the 0.01 cut-off.
        SetBlend(s, F::SrcAlpha, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
    }
    if (Has(id, NAMEBIT_USECLIP)) {
        s.stencilRef = 0;
        s.stencilTest = CompareFunc::NotEqual;
    }
    if (Has(id, NAMEBIT_TEXTURE)) {
        // BLEND comes before UNTICOLOR, because a blend needs the vertex colour as well. A shape
        // has no texture to mix and keeps the default stage.
        if (Has(id, NAMEBIT_BLEND))
            s.stage = host::TextureStage::BlendColorLerp;
        else if (Has(id, NAMEBIT_UNTICOLOR))
            s.stage = host::TextureStage::TextureOnly;
    }
    return s;
}

namespace {

const char* FactorName(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return "zero";
        case BlendFactor::One:
            return "one";
        case BlendFactor::SrcAlpha:
            return "src-alpha";
        case BlendFactor::OneMinusSrcAlpha:
            return "one-minus-src-alpha";
        default:
            return "other";
    }
}

// Indexed by the numeric value of the enumeration, so the table must keep its order.
const char* CompareName(CompareFunc f) {
    static const char* names[] = {"never",   "less",      "equal",         "less-equal",
                                  "greater", "not-equal", "greater-equal", "always"};
    return names[int(f)];
}

// The limits lie one below each class's number so that an early queue stays in its class: 2999 is
// still "Transparent" and 2449 "AlphaTest".
const char* QueueClass(int32_t q) {
    if (q >= SB::QUEUE_TRANSPARENT - 1)
        return "Transparent";
    if (q >= SB::QUEUE_ALPHATEST - 1)
        return "AlphaTest";
    return "Geometry";
}

}  // namespace

// Describes the set from the results of StateOf and QueueOf, so the text follows those rules. Only
// the type, the bindings and the stages are worked out again from the bits and have to be kept in
// step by hand.
String ShaderBuilder::GetCode(int32_t id) {
    const host::RenderState s = StateOf(id);
    const int32_t q = QueueOf(id);
    const bool clear = (id & NAMEBIT_CLEAR) != 0;
    const bool clip = !clear && Has(id, NAMEBIT_SETCLIP);
    std::string type = clear ? "Opaque" : clip ? "Transparent" : "Opaque";
    if (!clear && !clip && !Has(id, NAMEBIT_GUI)) {
        if (Has(id, NAMEBIT_TRANSPARENT))
            type = "Transparent";
        else if (Has(id, NAMEBIT_ALPHATEST))
            type = "TransparentCutout";
    }
    std::string c;
    c += "state '" + GetName(id).ToUtf8() + "' {\n";
    if (!clear) {
        c += "\tproperties {\n\t\t_MainTex texture = 'white'\n";
        if (Has(id, NAMEBIT_TEXTURE) && Has(id, NAMEBIT_BLEND))
            c += "\t\t_BlendColor color = (1, 1, 1, 1)\n\t\t_BlendAlpha range(0, 1) = 1\n";
        c += "\t}\n";
    }
    c += "\tpass {\n";
    // An early queue is recognised by its remainder. The class numbers are multiples of 50, so
    // 2999, 2449 and 1999 leave 49 and get the "-1" suffix.
    c += std::string("\t\tqueue '") + QueueClass(q) + ((q % 50) == 49 ? "-1" : "") + "'\n";
    c += "\t\ttype '" + type + "'\n";
    c += "\t\tlighting off\n\t\tcull off\n";
    c += std::string("\t\tdepth { test ") + CompareName(s.depthTest) + " write " +
         (s.depthWrite ? "on" : "off") + " }\n";
    if (s.colorMask != host::MaskAll)
        c += "\t\tcolor-mask none\n";
    if (s.alphaTest != CompareFunc::Always)
        c += std::string("\t\talpha-test ") + CompareName(s.alphaTest) + " " +
             (s.alphaRef < 0.5f ? "0.01" : "0.99") + "\n";
    if (s.blend) {
        c += std::string("\t\tblend { color ") + FactorName(s.srcColor) + " " +
             FactorName(s.dstColor) + " alpha " + FactorName(s.srcAlpha) + " " +
             FactorName(s.dstAlpha);
        if (s.colorOp == host::BlendOp::ReverseSubtract)
            c += " op reverse-subtract";
        c += " }\n";
    } else {
        c += "\t\tblend off\n";
    }
    // Clears and clips always pass the stencil test but write to it, so testing the comparison
    // alone would leave them out.
    if (s.stencilTest != CompareFunc::Always || s.stencilPass != host::StencilOp::Keep)
        c += "\t\tstencil { ref " + std::to_string(int(s.stencilRef)) + " compare " +
             CompareName(s.stencilTest) +
             (s.stencilPass == host::StencilOp::Replace ? " pass replace" : "") + " }\n";
    if (clear)
        c += "\t\tbind { position color }\n";
    else if (Has(id, NAMEBIT_UNTICOLOR))
        c += "\t\tbind { position texcoord }\n";
    else
        c += "\t\tbind { position texcoord color }\n";
    if (!clear && Has(id, NAMEBIT_TEXTURE)) {
        if (clip)
            c += "\t\tstage { texture }\n";
        else if (Has(id, NAMEBIT_BLEND))
            c += "\t\tstage { _BlendColor * texture.a }\n\t\tstage { previous * _BlendAlpha + "
                 "texture * (1 - _BlendAlpha) }\n\t\tstage { previous * vertex }\n";
        else if (Has(id, NAMEBIT_UNTICOLOR))
            c += "\t\tstage { texture }\n";
        else
            c += "\t\tstage { texture * vertex }\n";
    }
    c += "\t}\n}\n";
    // The text is assembled with single quotes to avoid escapes, and all of them become double
    // quotes here. No piece added above can therefore contain a literal apostrophe.
    for (char& ch : c)
        if (ch == '\'')
            ch = '"';
    return String::FromUtf8(c);
}

// Creates a new shader on each call and doesn't register it. ShaderManager::ForFlags is the way to
// get the shared one.
core::Ref<Shader> ShaderBuilder::ToShader(int32_t id) {
    const String& name = GetName(id);
    if (Config::PRINT)
        tovel::vanta::util::Log::Info(String::Concat({u"ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:", name.view()}),
                                      nullptr);
    // Matches the condition under which StateOf picks the blend-colour stage, so the shader
    // announces those properties only when its state uses them.
    const bool blend = !(id & NAMEBIT_CLEAR) && !Has(id, NAMEBIT_SETCLIP) &&
                       Has(id, NAMEBIT_TEXTURE) && Has(id, NAMEBIT_BLEND);
    return core::New<Shader>(name, StateOf(id), QueueOf(id), blend);
}

// A builder equals a shader that bears its name, but equals another builder only if both are the
// same object. Null equals nothing.
bool ShaderBuilder::Equals(const core::Object* obj) const {
    if (const auto* s = dynamic_cast<const Shader*>(obj))
        return s->Name() == GetName();
    if (const auto* b = dynamic_cast<const ShaderBuilder*>(obj))
        return b == this;
    return obj == this;
}

// Export tree.

std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::Node::New(std::vector<int32_t> flags) {
    auto n = std::make_unique<Node>();
    // An empty list becomes a single 0, meaning "add no flag". With no alternatives at all,
    // OutputShaders would skip the node and everything below it.
    n->Flags = flags.empty() ? std::vector<int32_t>{0} : std::move(flags);
    return n;
}

// Copies the whole subtree. The copy's top still points to the source's parent until Add sets the
// new one, while the children are linked to the copy.
std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::Node::New(const Node& copy) {
    auto n = std::make_unique<Node>();
    n->Flags = copy.Flags;
    n->Parent = copy.Parent;
    for (const auto& child : copy.Nodes) {
        auto c = New(*child);
        c->Parent = n.get();
        n->Nodes.push_back(std::move(c));
    }
    return n;
}

ShaderBuilder::Node* ShaderBuilder::Node::Add(std::vector<int32_t> flags) {
    auto c = New(std::move(flags));
    c->Parent = this;
    Nodes.push_back(std::move(c));
    // The pointer is borrowed. It stays valid as more children are added, because the vector moves
    // only the owning pointers.
    return Nodes.back().get();
}

ShaderBuilder::Node* ShaderBuilder::Node::Add(const Node& node) {
    auto c = New(node);
    c->Parent = this;
    Nodes.push_back(std::move(c));
    return Nodes.back().get();
}

ShaderBuilder::Node* ShaderBuilder::Node::Add(const std::vector<const Node*>& nodes) {
    // The old children are destroyed before anything is copied, so the nodes passed in must not be
    // among them.
    Nodes.clear();
    for (const Node* n : nodes)
        Add(*n);
    return this;
}

ShaderBuilder::Node* ShaderBuilder::Node::Top() {
    Node* n = this;
    while (n->Parent)
        n = n->Parent;
    return n;
}

// Each level offers alternatives, and a path from root to leaf combines one from each. The tree
// doesn't follow Settle's rules, so it also yields sets that Settle never leads to, such as
// UNTICOLOR with ADD.
std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::ExportTree() {
    using F = std::vector<int32_t>;
    auto root = Node::New(F{0});
    // Clears.
    root->Add(F{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL})
        ->Add(F{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL})
        ->Add(F{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL});

    // The clip and draw subtrees are templates: Add copies them, so the clip can be attached to
    // both the GUI and the target branch.
    auto clip = Node::New(F{NAMEBIT_SETCLIP});
    clip->Add(F{0, NAMEBIT_MASKMODE});

    // GUI.
    {
        auto draw = Node::New(F{0, NAMEBIT_USECLIP});
        Node* mods = draw->Add(F{0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR});
        mods->Add(F{NAMEBIT_ADD, NAMEBIT_SUB})
            ->Add(F{NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2});
        mods->Add(F{NAMEBIT_OPAQUE, 0});
        Node* tex = root->Add(F{NAMEBIT_GUI})->Add(F{0, NAMEBIT_TEXTURE});
        tex->Add(*clip);
        tex->Add(*draw);
    }
    // Targets.
    {
        // Unlike the GUI branch, this one goes on to alpha class and draw order, which GetNameId
        // reports only outside the GUI.
        auto draw = Node::New(F{0, NAMEBIT_USECLIP});
        Node* mods = draw->Add(F{0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR});
        mods->Add(F{NAMEBIT_ADD, NAMEBIT_SUB})
            ->Add(F{NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2})
            ->Add(F{0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
            ->Add(F{0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2});
        mods->Add(F{NAMEBIT_OPAQUE, 0})
            ->Add(F{0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
            ->Add(F{0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
            ->Add(F{0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2});
        Node* tex = root->Add(F{0})->Add(F{0, NAMEBIT_TEXTURE});
        tex->Add(*clip);
        tex->Add(*draw);
    }
    return root;
}

// Rebuilds the indentation from the braces alone. Lines are trimmed, blank ones are dropped, and
// the result has no newline at its end.
String ShaderBuilder::Reindent(const String& code) {
    std::string text = code.ToUtf8();
    std::string expanded;
    for (char ch : text) {
        if (ch == '\t')
            expanded += "    ";
        else
            expanded += ch;
    }
    std::string out;
    int depth = 0;
    size_t from = 0;
    bool first = true;
    while (from <= expanded.size()) {
        size_t lf = expanded.find('\n', from);
        std::string line =
            expanded.substr(from, lf == std::string::npos ? std::string::npos : lf - from);
        // Moving past the end when no newline is left is what stops the loop, since its condition
        // also admits a position equal to the size.
        from = lf == std::string::npos ? expanded.size() + 1 : lf + 1;
        const size_t b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos)
            continue;
        line = line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
        // A leading brace closes its block before the line is written, so that it lines up with
        // the opening line. The scan below skips position 0 to avoid counting it twice, and "bind
        // { position color }" leaves the depth unchanged.
        if (line[0] == '}')
            --depth;
        if (!first)
            out += '\n';
        first = false;
        out.append(size_t(depth > 0 ? depth : 0), '\t');
        out += line;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '{')
                ++depth;
            else if (line[i] == '}' && i > 0)
                --depth;
        }
    }
    return String::FromUtf8(out);
}

// The flag argument carries the bits gathered on the way down. Only leaves write a file; inner
// nodes just pass their combined set on.
void ShaderBuilder::OutputShaders(const Node& node, int32_t flag) {
    for (int32_t alt : node.Flags) {
        // Repeated bits merge, so several paths can give the same set. The three clear levels have
        // 27 paths but only 7 sets, and the same file is then simply written again.
        const int32_t set = flag | alt;
        if (!node.Nodes.empty()) {
            for (const auto& child : node.Nodes)
                OutputShaders(*child, set);
            continue;
        }
        host::Host* h = core::HostContext::Get();
        if (!h)
            return;
        host::FileSystem& files = h->GetFiles();
        const std::string path = files.DataPath() + "/shader/" + GetName(set).ToUtf8() + ".shader";
        // Shader names contain slashes, so the folder is taken from the finished path:
        // "Tovel/Clear/Color" belongs in "shader/Tovel/Clear".
        files.CreateDirectory(path.substr(0, path.rfind('/')));
        const std::string text = Reindent(GetCode(set)).ToUtf8();
        files.WriteAll(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()),
                                                      text.size()));
    }
}

void ShaderBuilder::OutputShaders() {
    OutputShaders(*ExportTree(), 0);
}

// Registry.

ShaderManager& ShaderManager::GetInstance() {
    static ShaderManager instance;
    return instance;
}

core::Ref<Shader> ShaderManager::Find(const String& name) {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? core::Ref<Shader>() : it->second;
}

void ShaderManager::Regist(const core::Ref<Shader>& shader) {
    if (!shader)
        return;
    shaders_[shader->Name()] = shader;
    // Several flag sets can share a name, for example a clear with and without the GUI bit, so all
    // entries are checked.
    for (auto& entry : byFlags_)
        if (entry.second->Name() == shader->Name())
            entry.second = shader;
}

// The reference stays valid until Reset. If Regist later replaces the shader, the same reference
// shows the new one.
const core::Ref<Shader>& ShaderManager::ForFlags(int32_t flags) {
    auto it = byFlags_.find(flags);
    if (it != byFlags_.end())
        return it->second;
    const String& name = ShaderBuilder::GetName(flags);
    core::Ref<Shader> shader = Find(name);
    if (!shader) {
        shader = ShaderBuilder::ToShader(flags);
        Regist(shader);
    }
    return byFlags_.emplace(flags, std::move(shader)).first->second;
}

// Runs sample values through Settle and GetNameId exactly as a real draw would, so changes to
// those rules are picked up here. Many of the combinations end in the same flags, and ForFlags
// answers the repeats from its map.
void ShaderManager::PrepareDrawStates(bool gui, bool clipped) {
    using G = ui::Graphics;
    // One render mode of each operator and index class.
    static const struct {
        int32_t op, src, dst;
    } kModes[] = {{G::OP_REPL, 255, 0},  {G::OP_REPL, 128, 255}, {G::OP_ADD, 128, 127},
                  {G::OP_ADD, 128, 255}, {G::OP_ADD, 255, 200},  {G::OP_SUB, 128, 127},
                  {G::OP_SUB, 128, 255}, {G::OP_SUB, 0, 200}};
    // One value for each of Settle's alpha ranges: from 0.99 up, between the limits, and below
    // 0.01.
    static const float kAlphas[] = {1, 0.5f, 0};
    // A sprite drawn in its opaque or translucent half of a pass (order 1 or
    // 2) and one blended with a colour take states of their own.
    static const int32_t kOrders[] = {-1, 1, 2};
    for (const auto& mode : kModes)
        for (int32_t imageAlpha = -1; imageAlpha <= 2; ++imageAlpha)
            for (float alpha : kAlphas)
                for (bool white : {true, false})
                    for (int32_t order : kOrders)
                        for (bool blend : {false, true}) {
                            ShaderBuilder b;
                            // An image alpha of -1 stands for a shape, as it does in Init.
                            b.useTexture = imageAlpha >= 0;
                            b.renderOperator = mode.op;
                            b.renderSrcAlpha = mode.src;
                            b.renderDstAlpha = mode.dst;
                            b.isGUI = gui;
                            b.useClip = clipped;
                            b.useBlendColor = blend;
                            // This comes after the fields above because Settle reads the texture,
                            // operator and ratios.
                            b.Settle(imageAlpha, alpha, white, !blend, order, false, false, false);
                            ForFlags(b.GetNameId());
                        }
    // A figure's clip and mask, which name nothing else of the state.
    for (bool texture : {false, true})
        for (bool mask : {false, true}) {
            ShaderBuilder b;
            b.useTexture = texture;
            b.isGUI = gui;
            // Settle isn't needed here, because GetNameId returns for a clip before it looks at
            // the alpha class.
            b.setClip = true;
            b.maskMode = mask;
            ForFlags(b.GetNameId());
        }
}

void ShaderManager::Reset() {
    GetInstance().shaders_.clear();
    GetInstance().byFlags_.clear();
}

}  // namespace tovel::vanta::graphics
