/*
 * Checks the path from a drawing state to the material it is drawn with. A Graphics, an image and
 * a few arguments go into the shader builder, which turns them into flags; the flags give a shader
 * name, a render state and a queue. The material manager finds or makes a material from these for
 * each image, and drops it again after enough passes without use. Each test builds its own Rig
 * when it needs a host, so the shared managers start empty and tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/render/Image.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::vanta::graphics::Material;
using tovel::vanta::graphics::MaterialManager;
using tovel::vanta::graphics::ShaderBuilder;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using SB = ShaderBuilder;

// A drawing state on an image Graphics (batched) or the display one (GUI).
struct State {
    const char* name;
    // Picks the Graphics made without an image instead of the one drawing into an image.
    bool gui;
    int image;  // -1 none, else its alpha type
    // The two numbers choose the index after Add or Sub: in the cases below 100 and 155 give 0,
    // 200 and 255 give 1, and 200 and 100 give 2.
    int op, src, dst;
    // The region flag is an argument of Init; the other three are set on the Graphics. Enabling
    // the clip alone gives a ClippedTexture name, while the region flag gives a Clip/ name.
    bool clipEnable, clipRegion, figure, mask;
    float alpha;
    // -1 draws in one go; 1 or 2 asks for one half of a split translucent draw. The half shows up
    // as OT1 or OT2 in an image target's name and is left out of a GUI name.
    int order;
    // When set, one all-ones colour is passed instead of no colours. Both count as uncoloured, so
    // either can give an Unc name.
    bool clearDepth, clearColor, texColors;
};

// Sets up each state from a fresh ResetRender, runs Init and compares the whole generated name.
// The image is shared by the cases, so a case that uses it sets its alpha type first.
TEST(ShaderBuilder, NamesOfDrawingStates) {
    Rig rig;
    const State cases[] = {
        {"Tovel/Unc/Texture-Trans", false, 2, 0, 255, 0, false, false, false, false, 1, -1, false,
         false, true},
        {"Tovel/ClippedTexture-Add1-Trans", false, 0, 1, 200, 255, true, false, false, false, 1, -1,
         false, false, false},
        {"Tovel/Clip/Texture", false, 0, 0, 255, 0, true, true, false, false, 1, -1, false, false,
         false},
        {"Tovel/Mask/Texture", false, 0, 0, 255, 0, false, false, true, true, 1, -1, false, false,
         false},
        {"Tovel/Shape", false, -1, 0, 255, 0, false, false, false, false, 1, -1, false, false,
         false},
        {"Tovel/Shape-Trans", false, -1, 0, 255, 0, false, false, false, false, 0.5f, -1, false,
         false, false},
        {"Tovel/Clear/Depth", false, 0, 0, 255, 0, false, false, false, false, 1, -1, true, false,
         false},
        {"Tovel/Clear/ColorDepth", false, -1, 1, 10, 3, true, false, false, false, 1, -1, true,
         true, false},
        // OP_ADD 255/0 is the plain replace.
        {"Tovel/Unc/Texture-Opaque", false, 0, 1, 255, 0, false, false, false, false, 1, -1, false,
         false, false},
        {"Tovel/Unc/Texture-Opaque", false, 0, 0, 255, 0, false, false, false, false, 1, -1, false,
         false, false},
        {"Tovel/Texture-Sub0-Trans", false, 0, 2, 100, 155, false, false, false, false, 1, -1,
         false, false, false},
        {"Tovel/Texture-Sub2-Trans", false, 0, 2, 0, 100, false, false, false, false, 1, -1, false,
         false, false},
        {"Tovel/Unc/Texture-AlphaOT1", false, 2, 0, 255, 0, false, false, false, false, 0.995f, 1,
         false, false, true},
        // GUI: no translucency split, but the opaque flag stays.
        {"Tovel/GUI/Unc/Texture-Opaque", true, 0, 0, 255, 0, false, false, false, false, 1, -1,
         false, false, false},
        {"Tovel/GUI/Texture", true, 2, 0, 255, 0, false, false, false, false, 0.5f, -1, false,
         false, false},
        {"Tovel/GUI/Texture-Add2", true, 2, 1, 200, 100, false, false, false, false, 1, 2, false,
         false, false},
    };
    auto image = core::New<Image>(16, 16);
    // Two RGBA colours in one array: the first has a red of 0.9, the second, at grey + 4, is all
    // ones.
    const float grey[8] = {0.9f, 1, 1, 1, 1, 1, 1, 1};
    for (const State& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics gui;
        Graphics target(image.get(), nullptr);
        Graphics& g = c.gui ? gui : target;
        g.ResetRender();
        g.SetRenderMode(c.op, c.src, c.dst);
        g.clipEnable_ = c.clipEnable;
        g.setFigureClip_ = c.figure;
        g.isFigureClipMask_ = c.mask;
        if (c.image >= 0)
            image->SetAlphaType(c.image);
        SB b;
        b.Init(g, c.image >= 0 ? image.get() : nullptr, c.texColors ? grey + 4 : nullptr,
               c.texColors ? 1 : 0, c.alpha, c.clipRegion, c.order, c.clearDepth, c.clearColor,
               false);
        EXPECT_EQ(b.GetName().ToUtf8(), c.name);
    }
    // A red, green or blue below 1 keeps the vertex colours; alpha does not.
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    // The last case left the alpha type at 2, which would keep both names below from ending in
    // -Opaque.
    image->SetAlphaType(0);
    SB b;
    b.Init(g, image.get(), grey, 1, 1, false, -1, false, false, false);
    EXPECT_EQ(b.GetName().ToUtf8(), "Tovel/Texture-Opaque");
    // The colour's alpha of 0.5 does not make the name translucent either: Init goes by the
    // separate alpha argument, here 1.
    const float halfAlpha[4] = {1, 1, 1, 0.5f};
    b.Init(g, image.get(), halfAlpha, 1, 1, false, -1, false, false, false);
    EXPECT_EQ(b.GetName().ToUtf8(), "Tovel/Unc/Texture-Opaque");
}

// StateOf works from the flags alone, so no host or Graphics is needed here.
TEST(ShaderBuilder, StatesTheHostDraws) {
    // A clear has to reach every pixel whatever depth is there, hence Always with depth writes on.
    // The colour mask is 0 because the colour flag is not among the flags, so the picture stays as
    // it was.
    const host::RenderState clear =
        SB::StateOf(SB::NAMEBIT_CLEAR_DEPTH | SB::NAMEBIT_CLEAR_STENCIL);
    EXPECT_EQ(clear.depthTest, host::CompareFunc::Always);
    EXPECT_TRUE(clear.depthWrite);
    EXPECT_EQ(clear.colorMask, 0);
    EXPECT_EQ(clear.stencilPass, host::StencilOp::Replace);
    EXPECT_EQ(clear.stencilRef, 0);

    // Setting a clip writes 1 to the stencil, and in mask mode it writes 0. The One factor keeps
    // the colour already in the target while the mask is drawn.
    const host::RenderState mask = SB::StateOf(SB::NAMEBIT_SETCLIP | SB::NAMEBIT_MASKMODE);
    EXPECT_EQ(mask.stencilRef, 0);
    EXPECT_EQ(mask.dstColor, host::BlendFactor::One);
    EXPECT_EQ(SB::StateOf(SB::NAMEBIT_SETCLIP).stencilRef, 1);

    const host::RenderState clipped =
        SB::StateOf(SB::NAMEBIT_USECLIP | SB::NAMEBIT_TEXTURE | SB::NAMEBIT_BLEND);
    EXPECT_EQ(clipped.stencilTest, host::CompareFunc::NotEqual);
    EXPECT_EQ(clipped.stage, host::TextureStage::BlendColorLerp);

    const host::RenderState sub = SB::StateOf(SB::NAMEBIT_SUB | SB::NAMEBIT_INDEX1);
    EXPECT_EQ(sub.colorOp, host::BlendOp::ReverseSubtract);
    EXPECT_EQ(sub.alphaOp, host::BlendOp::ReverseSubtract);
    // The first half of a split draw keeps just the texels with alpha above 0.99, so a texel at
    // 0.995 is drawn here and one at 0.5 is not.
    const host::RenderState ot1 =
        SB::StateOf(SB::NAMEBIT_TEXTURE | SB::NAMEBIT_ALPHATEST | SB::NAMEBIT_OPATRANS1);
    EXPECT_EQ(ot1.alphaTest, host::CompareFunc::Greater);
    EXPECT_FLOAT_EQ(ot1.alphaRef, 0.99f);

    // Queue classes, with "-1" one step earlier.
    EXPECT_LT(SB::QueueOf(SB::NAMEBIT_OPAQUE), SB::QueueOf(SB::NAMEBIT_ALPHATEST));
    EXPECT_LT(SB::QueueOf(SB::NAMEBIT_ALPHATEST), SB::QueueOf(SB::NAMEBIT_TRANSPARENT));
    // Additive index 2 moves a translucent draw one queue earlier. With the GUI flag there is no
    // such step: the queue is plain geometry.
    EXPECT_EQ(SB::QueueOf(SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX2 | SB::NAMEBIT_TRANSPARENT),
              SB::QueueOf(SB::NAMEBIT_TRANSPARENT) - 1);
    EXPECT_EQ(SB::QueueOf(SB::NAMEBIT_GUI | SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX2),
              SB::QUEUE_GEOMETRY);
}

// Writes the whole tree through the host, whose data path is the rig's temporary directory, then
// looks for a sample of files and reads one of them in full.
TEST(ShaderBuilder, ExportWritesTheFlagTreeReindented) {
    Rig rig;
    SB::OutputShaders();
    namespace fs = std::filesystem;
    const fs::path root = fs::path(rig.dir.path()) / "shader" / "Tovel";
    for (const char* name :
         {"Clear/ColorDepthStencil.shader", "GUI/Mask/Texture.shader", "Shape-Trans.shader",
          "ClippedTexture-Add1-TransOT2.shader", "Unc/Texture-Opaque.shader"})
        EXPECT_TRUE(fs::exists(root / name)) << name;
    std::ifstream in(root / "Clip" / "Texture.shader");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    EXPECT_EQ(s.find('\''), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test that does not scan the rest of the text.
    EXPECT_EQ(s.rfind("state \"Tovel/Clip/Texture\" {\n\tproperties {\n", 0), 0u) << s;
    EXPECT_NE(s.find("\n\t\tstencil { ref 1 compare always pass replace }\n"), std::string::npos)
        << s;
    EXPECT_EQ(s.back(), '}');

    // Indentation comes from brace depth alone: the old leading spaces and the blank line go. "c }
    // d" is written at depth 2, as its brace closes only after the line has begun. The last brace
    // has no partner, and the depth stays at 0 rather than going below it.
    EXPECT_EQ(SB::Reindent(core::String(u"a {\n  b {\n\n c } d\n}\n  }\ne")).ToUtf8(),
              "a {\n\tb {\n\t\tc } d\n}\n}\ne");
}

// Follows one image through changes of queue, blend colour and clip. The key describes the state
// and not the image, so two images in one state share a key text but not a material. The queue and
// blend mode are put back between steps, because they stay on the Graphics and would enter the
// next key.
TEST(MaterialManager, KeysObjectsAndQueueOffsets) {
    Rig rig;
    auto image = core::New<Image>(8, 8);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MaterialManager& mm = MaterialManager::GetInstance();
    Material* a = mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    EXPECT_EQ(a, mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false));
    EXPECT_NE(a, mm.GetMaterial(g, nullptr, 1, false, -1, false, false, false));
    EXPECT_NE(a,
              mm.GetMaterial(g, core::New<Image>(8, 8).get(), 1, false, -1, false, false, false));

    g.SetRenderQueue(5);
    Material* q5 = mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    EXPECT_NE(q5, a);
    EXPECT_TRUE(q5->Key().ToUtf8().ends_with(",q+5"));
    // The offset is added to the queue of the same state without one, and the key carries it with
    // its sign.
    EXPECT_EQ(q5->RenderQueue(), a->RenderQueue() + 5);
    g.SetRenderQueue(-3);
    EXPECT_TRUE(mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false)
                    ->Key()
                    .ToUtf8()
                    .ends_with(",q-3"));
    g.SetRenderQueue(0);

    g.SetBlendMode(Graphics::BLEND_COLOR, int32_t(0x80FF0000u));
    Material* blended = mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    EXPECT_NE(blended->Key().IndexOf(u':'), -1);
    // The colour is ARGB: the top byte 0x80 becomes the blend strength 128/255, and the remaining
    // 0xFF0000 becomes an opaque red.
    EXPECT_FLOAT_EQ(blended->GetMaterial().blendAlpha, 128.0f / 255);
    EXPECT_EQ(blended->GetMaterial().blendColor, (host::Color{1, 0, 0, 1}));
    // The blend colour is still set on the Graphics, but a draw with the clip region flag ignores
    // it: there is no colour in the key and the strength is 0.
    Material* clipped = mm.GetMaterial(g, image.get(), 1, true, -1, false, false, false);
    EXPECT_EQ(clipped->Key().IndexOf(u':'), -1);
    EXPECT_EQ(clipped->GetMaterial().blendAlpha, 0);

    // A state's key text serves every image drawn in it, and follows each
    // part of the state: another image in a seen state reads the same key,
    // another colour or offset reads its own.
    auto second = core::New<Image>(8, 8);
    EXPECT_EQ(mm.GetMaterial(g, second.get(), 1, false, -1, false, false, false)->Key(),
              blended->Key());
    g.SetBlendMode(Graphics::BLEND_COLOR, int32_t(0x8000FF00u));
    const core::String green =
        mm.GetMaterial(g, second.get(), 1, false, -1, false, false, false)->Key();
    EXPECT_NE(green, blended->Key());
    // Up to the colon the keys agree, since red and green use the same shader; only the colour
    // text after it differs.
    EXPECT_EQ(green.Substring(0, green.IndexOf(u':')),
              blended->Key().Substring(0, blended->Key().IndexOf(u':')));
    g.SetBlendMode(Graphics::BLEND_NONE, 0);
    g.SetRenderQueue(5);
    EXPECT_EQ(mm.GetMaterial(g, second.get(), 1, false, -1, false, false, false)->Key(), q5->Key());
    g.SetRenderQueue(0);

    // The per-image variant is made once.
    auto other = core::New<Image>(4, 4);
    Material* v1 = mm.GetMaterial(*a, other.get());
    EXPECT_EQ(v1, mm.GetMaterial(*a, other.get()));
    EXPECT_EQ(v1->GetImage().get(), other.get());
}

// Materials find their shader by the state's flags, yet a shader the
// application registers under a generated name is the one they take, whether
// it comes before the first use, after it, or before or after a pass is
// readied; materials made before it keep theirs.
TEST(MaterialManager, AShaderRegisteredUnderAGeneratedNameWins) {
    using tovel::vanta::graphics::Shader;
    using tovel::vanta::graphics::ShaderManager;
    // The four orders in which the registration can fall relative to the first look-up and to
    // readying the pass.
    enum When { Before, AfterUse, AfterPrepare, BeforePrepare };
    for (When when : {Before, AfterUse, AfterPrepare, BeforePrepare}) {
        SCOPED_TRACE(int(when));
        Rig rig;
        // Each order starts with no shaders left from the one before; otherwise a name registered
        // earlier would answer for the next.
        ShaderManager::Reset();
        ShaderManager& shaders = ShaderManager::GetInstance();
        MaterialManager mm;
        auto first = core::New<Image>(8, 8), second = core::New<Image>(8, 8);
        first->SetAlphaType(2);
        second->SetAlphaType(2);
        Graphics g(first.get(), nullptr);
        g.ResetRender();
        g.SetRenderMode(Graphics::OP_ADD, 255, 200);
        SB b;
        b.Init(g, first.get(), 1, false, -1, false, false, false);
        // The name comes from the builder in the same state the materials are asked in, so the
        // registered shader stands exactly where a generated one would.
        const core::String name = b.GetName();
        // A queue of 1234 makes it plain below that the material took its queue from this shader
        // and not from the flags.
        auto shipped = core::New<Shader>(name, host::RenderState{}, 1234, false);
        Material* early = nullptr;
        if (when == Before || when == BeforePrepare)
            shaders.Regist(shipped);
        if (when == AfterUse)
            early = mm.GetMaterial(g, first.get(), 1, false, -1, false, false, false);
        if (when == AfterPrepare || when == BeforePrepare)
            shaders.PrepareDrawStates(false, false);
        if (when == AfterUse || when == AfterPrepare)
            shaders.Regist(shipped);
        // Asked for the second image, as the first may already have a material that would be
        // returned with its old shader.
        Material* m = mm.GetMaterial(g, second.get(), 1, false, -1, false, false, false);
        EXPECT_EQ(m->GetShader().get(), shipped.get());
        EXPECT_EQ(m->RenderQueue(), 1234);
        EXPECT_EQ(m->Key().view(), name.view());
        EXPECT_EQ(shaders.Find(name).get(), shipped.get());
        if (early) {
            EXPECT_NE(early->GetShader().get(), shipped.get());
            EXPECT_EQ(early->GetShader()->Name().view(), name.view());
        }
        mm.Clear();
    }
}

// The hash is that of the shader's name followed by the image's text, for a
// named image, an unnamed one, no image, and a variant for another image.
TEST(MaterialManager, AMaterialsHashIsItsNameAndItsImagesText) {
    Rig rig;
    auto named = core::New<Image>(8, 8);
    named->SetName(core::String(u"sweets/plate_large"));
    auto unnamed = core::New<Image>(8, 8);
    unnamed->SetName(core::String());
    Graphics g(named.get(), nullptr);
    g.ResetRender();
    MaterialManager& mm = MaterialManager::GetInstance();
    // Works out the expected hash the long way, by joining the two texts and hashing the result.
    // Without an image the key is hashed alone.
    auto expect = [](const Material& m, const core::String& key) {
        const Image* image = m.GetImage().get();
        return image ? core::String::Concat(key, image->ToString()).GetHashCode()
                     : key.GetHashCode();
    };
    for (Image* image : {named.get(), unnamed.get(), static_cast<Image*>(nullptr)}) {
        Material* m = mm.GetMaterial(g, image, 1, false, -1, false, false, false);
        EXPECT_EQ(m->GetHashCode(), expect(*m, m->GetShader()->Name()));
    }
    Material* base = mm.GetMaterial(g, named.get(), 1, false, -1, false, false, false);
    // The variant is hashed from the key of the material it was made from, followed by the text of
    // its own image.
    Material* variant = mm.GetMaterial(*base, unnamed.get());
    EXPECT_EQ(variant->GetHashCode(), expect(*variant, base->Key()));
}

TEST(MaterialManager, AlphaFromColours) {
    struct Case {
        std::vector<float> alphas;
        float expected;
    };
    // The result is neither simply the first alpha below 1 nor the smallest. 0.5 followed by 0.2
    // stays 0.5, but 0.001 followed by 0 becomes 0, and a 1 after 0.005 does not raise it again.
    // With no colours the answer is 1.
    const Case cases[] = {{{1.0f, 0.005f, 1.0f}, 0.005f},
                          {{0.5f, 0.2f}, 0.5f},
                          {{1.0f, 1.0f}, 1.0f},
                          {{0.001f, 0.0f}, 0.0f},
                          {{}, 1.0f}};
    for (const Case& c : cases) {
        std::vector<float> colors;
        for (float a : c.alphas)
            colors.insert(colors.end(), {1, 1, 1, a});
        // The count is in colours, not floats: three alphas make twelve floats and a count of 3.
        EXPECT_FLOAT_EQ(MaterialManager::AlphaFromColors(colors.data(), int32_t(c.alphas.size())),
                        c.expected);
    }
}

TEST(MaterialManager, ExpiryTakesOneMaterialPerImageAndPass) {
    Rig rig;
    auto image = core::New<Image>(8, 8);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MaterialManager& mm = MaterialManager::GetInstance();
    Material* first = mm.GetMaterial(g, image.get(), 0.5f, false, -1, false, false, false);
    g.SetRenderQueue(1);
    Material* second = mm.GetMaterial(g, image.get(), 0.5f, false, -1, false, false, false);
    g.SetRenderQueue(0);
    Material* unc = mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    ASSERT_TRUE(unc->UntiColor);
    // These references keep the materials readable after the manager has dropped them, so
    // IsDisposed can still be asked.
    core::Ref<Material> keep1(first), keep2(second), keep3(unc);

    for (int pass = 0; pass < 50; ++pass)
        mm.RemoveInvalidMaterials();
    EXPECT_EQ(mm.MaterialCount(), 3);
    mm.RemoveInvalidMaterials();  // 51st: the first expires and the walk stops
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_FALSE(second->IsDisposed());
    // Still 50 and not 51: the walk ended at the first material before it came to this one, which
    // therefore goes a pass later.
    EXPECT_EQ(second->NotAccessFrame, 50);
    mm.RemoveInvalidMaterials();
    EXPECT_TRUE(second->IsDisposed());
    // The uncoloured material lives far longer. It counted 50 in the first fifty passes, and the
    // two passes that stopped early did not reach it. Another 449 make 499, and the next pass, the
    // 500th counted, ends it.
    for (int pass = 0; pass < 449; ++pass)
        mm.RemoveInvalidMaterials();
    EXPECT_FALSE(unc->IsDisposed());
    mm.RemoveInvalidMaterials();
    EXPECT_TRUE(unc->IsDisposed());

    // Every material of a disposed image goes in the next pass.
    Material* m = mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    core::Ref<Material> keep4(m);
    image->Dispose();
    mm.RemoveInvalidMaterials();
    EXPECT_TRUE(m->IsDisposed());
    EXPECT_EQ(mm.MaterialCount(), 0);
    // Asked again after its materials went, the image starts a new list: the
    // recent look-ups keep nothing of the old one.
    core::Ref<Material> again(mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false));
    // The old material is still held by keep4, so its address cannot have been reused and the
    // comparison is a real one.
    EXPECT_NE(again.get(), m);
    EXPECT_EQ(mm.MaterialCount(), 1);
    mm.Clear();
    EXPECT_EQ(mm.MaterialCount(), 0);
    // The look-up after a clear has to make a material anew; a remembered one would leave the
    // count at 0.
    mm.GetMaterial(g, image.get(), 1, false, -1, false, false, false);
    EXPECT_EQ(mm.MaterialCount(), 1);
    mm.Clear();
}

// A clear asked again in its state is the material found before, one of
// another queue or other buffers is another, and once the clear's material
// has expired or the materials were dropped, a live one is made.
TEST(MaterialManager, ClearMaterialsFollowTheirStateAndExpiry) {
    Rig rig;
    Graphics g;
    g.ResetRender();
    MaterialManager& mm = MaterialManager::GetInstance();
    mm.Clear();
    // Held by reference, as are the two below, so each can be asked whether it is disposed after
    // the manager lets go of it.
    core::Ref<Material> depth(mm.GetMaterial(g, true, false, false));
    EXPECT_EQ(mm.GetMaterial(g, true, false, false), depth.get());
    core::Ref<Material> both(mm.GetMaterial(g, true, true, false));
    EXPECT_NE(both.get(), depth.get());
    g.SetRenderQueue(2);
    core::Ref<Material> queued(mm.GetMaterial(g, true, false, false));
    EXPECT_NE(queued.get(), depth.get());
    g.SetRenderQueue(0);
    EXPECT_EQ(mm.GetMaterial(g, true, false, false), depth.get());
    EXPECT_EQ(depth->NotAccessFrame, 0);

    // Only the depth clear stays in use: the other two expire first, then it.
    for (int pass = 0; pass < 100; ++pass) {
        // Asking for the depth clear after each of the first 40 passes sets its count back. The 60
        // passes after that are enough for it to expire as well, even if some of them stop early
        // at the other two.
        mm.RemoveInvalidMaterials();
        if (pass < 40) {
            EXPECT_EQ(mm.GetMaterial(g, true, false, false), depth.get());
        }
    }
    EXPECT_TRUE(both->IsDisposed());
    EXPECT_TRUE(queued->IsDisposed());
    EXPECT_TRUE(depth->IsDisposed());
    core::Ref<Material> fresh(mm.GetMaterial(g, true, false, false));
    // The manager may remember its last clear look-ups, but an expired material must not come back
    // from them.
    EXPECT_NE(fresh.get(), depth.get());
    EXPECT_FALSE(fresh->IsDisposed());
    mm.Clear();
    EXPECT_TRUE(fresh->IsDisposed());
    // The same after a full Clear: the answer is a live material and not the one just disposed.
    EXPECT_FALSE(mm.GetMaterial(g, true, false, false)->IsDisposed());
    mm.Clear();
}

}  // namespace
