/*
 * Turns drawing calls into lines of text, so a test can compare a whole drawing as a list of
 * strings. RecordingPainter appends its lines through Log, and a test drains them with Take or
 * filters them with Only. SpriteSets builds resource sets from short descriptions in which each
 * frame can have its own cut offset, and the free function Cells turns that offset back into a
 * frame number. Pushed translations, clips and modes are written down but not applied, so the
 * coordinates in a line are the ones the caller passed.
 */
#pragma once
// A painter that records every call as a line of text, and synthetic sprite
// sets installed as the game's resource sets, for the shared drawing
// routines.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/resource/ResourceManager.h"
#include "framework/text/Balloon.h"
#include "framework/text/Seb.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "tests/framework/text/SebFixture.h"

namespace sweetshop::test {

using Calls = std::vector<std::string>;

// Masks off the alpha byte, so 0xFF000000 and 0x80000000 both give "#000000" and a recorded line
// can't tell them apart.
inline std::string Hex(int32_t argb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", unsigned(argb) & 0xFFFFFFu);
    return buf;
}

// Glyphs are 6 wide, lines as high as the font size.
class RecordingPainter final : public game::state::Painter {
  public:
    Calls calls;
    int32_t color = int32_t(0xFF000000u);
    int32_t fontSize = 12;
    // Answers for GetClip, GetScale and the origin getters, which a test can set by hand; PushClip
    // and PushOrigin leave them as they are.
    int32_t clip[4] = {0, 0, 240, 300};
    float scale = 100;
    int32_t originX = 0, originY = 0;

    // Empties the list as it returns it, so the next Take holds later calls only. The colour and
    // font size carry over.
    Calls Take() { return std::exchange(calls, {}); }
    // Calls of one kind only.
    Calls Only(std::string_view prefix) const {
        // Matches the start of the line: "image" finds "image #0 ..." but not "scaled #0 ...", and
        // "clip" leaves out "/clip".
        Calls out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }

    bool CheckLocalMatrix() override { return false; }
    void PushTranslation(float x, float y) override { Log("translate", {x, y}); }
    void PopMatrix() override { calls.push_back("/translate"); }
    void BeginLocalCoordination(float& x, float& y) override {
        // Logged before the zeroing below, or the line would read 0 0. The caller's own variables
        // become 0, so it goes on drawing from the local origin.
        Log("local", {x, y});
        x = y = 0;
    }
    void BeginLocalCoordinationAt(float x, float y) override { Log("local", {x, y}); }
    void EndLocalCoordination() override { calls.push_back("/local"); }
    int32_t GetRenderModeOperator() override { return OP_REPL; }
    int32_t GetRenderModeSrcRatio() override { return 255; }
    void PushRenderMode(int32_t o, int32_t s, int32_t d) override {
        Log("mode", {float(o), float(s), float(d)});
    }
    void PopRenderMode() override { calls.push_back("/mode"); }
    void PushBlendMode(int32_t mode, int32_t c) override { Log("blend", {float(mode), float(c)}); }
    void PopBlendMode() override { calls.push_back("/blend"); }
    // Writes no line; the colour shows at the end of the next fill, rect, line or text line.
    void SetColor(int32_t argb) override { color = argb; }
    int32_t GetColor() override { return color; }
    void FillRect(float x, float y, float w, float h) override {
        Log("fill", {x, y, w, h}, Hex(color));
    }
    void DrawRect(float x, float y, float w, float h) override {
        Log("rect", {x, y, w, h}, Hex(color));
    }
    void DrawLine(float x1, float y1, float x2, float y2, float) override {
        Log("line", {x1, y1, x2, y2}, Hex(color));
    }
    void SetFlipMode(int32_t mode) override { Log("flip", {float(mode)}); }
    void DrawImage(tovel::vanta::ui::SebImage* image, float dx, float dy, int32_t sx, int32_t sy,
                   int32_t w, int32_t h) override {
        // Cells reads these numbers by position, so their order has to match its sscanf.
        Log("image " + Name(image), {dx, dy, float(sx), float(sy), float(w), float(h)});
    }
    void DrawScaledImage(tovel::vanta::ui::SebImage* image, float dx, float dy, float w, float h,
                         int32_t sx, int32_t sy, int32_t sw, int32_t sh) override {
        Log("scaled " + Name(image), {dx, dy, w, h, float(sx), float(sy), float(sw), float(sh)});
    }
    void SetDepth(float) override {}

    void DrawString(const core::String& s, float x, float y, int32_t anchor) override {
        Log("text " + s.ToUtf8(), {x, y, float(anchor)}, Hex(color));
    }
    // Counts characters and ignores the font size: "123" is 18 wide at size 12 and at size 24.
    int32_t StringWidth(const core::String& s) override { return 6 * s.Length(); }
    int32_t FontHeight() override { return fontSize; }
    int32_t FontSize() override { return fontSize; }
    void SetFontSize(int32_t size) override {
        fontSize = size;
        Log("font", {float(size)});
    }
    void DrawTextBox(const core::String& s, float x, float y, float w, float h, int32_t c,
                     int32_t lineSpace, int32_t anchor) override {
        Log("textbox " + s.ToUtf8(), {x, y, w, h, float(lineSpace), float(anchor)}, Hex(c));
    }
    void DrawBalloon(tovel::vanta::ui::Balloon& b, float x, float y) override {
        Log("balloon " + b.GetText().ToUtf8(), {x, y}, Hex(b.TextColor));
    }
    void PushClip(float x, float y, float w, float h) override { Log("clip", {x, y, w, h}); }
    void PopClip() override { calls.push_back("/clip"); }
    const int32_t* GetClip() override { return clip; }
    float GetScale() const override { return scale; }
    int32_t GetOriginX() const override { return originX; }
    int32_t GetOriginY() const override { return originY; }
    void PushOrigin(float x, float y) override { Log("origin", {x, y}); }
    void PopOrigin() override { calls.push_back("/origin"); }
    tovel::vanta::ui::Graphics* GetGraphics() override { return nullptr; }

  private:
    static std::string Name(tovel::vanta::ui::SebImage* image) {
        return image ? image->GetName().ToUtf8() : "null";
    }
    // An empty tail adds nothing, not even a trailing space, which matters because tests compare
    // lines exactly.
    void Log(std::string name, std::initializer_list<float> args, const std::string& tail = "") {
        for (float a : args)
            name += " " + sebtest::Num(a);
        if (!tail.empty())
            name += " " + tail;
        calls.push_back(std::move(name));
    }
};

// Sprite sets of fake images "#0", "#1" ... with animations from text.
class SpriteSets {
  public:
    using ResourceManager = tovel::vanta::ui::ResourceManager;

    static core::Ref<ResourceManager> Make(int32_t slots, int32_t images = 2) {
        return Fill(core::New<ResourceManager>(), slots, images);
    }
    // As Make, but loaded as the boot loader leaves its sets, since the game
    // draws from loaded sets only: a package of no files loads, and the slots
    // are made afterwards.
    static core::Ref<ResourceManager> MakeLoaded(int32_t slots, int32_t images = 2) {
        auto set = core::New<ResourceManager>();
        set->Load(core::String(u"/no-package/"), 3);
        return Fill(set, slots, images);
    }
    static core::Ref<ResourceManager> Fill(core::Ref<ResourceManager> set, int32_t slots,
                                           int32_t images) {
        set->seb = ResourceManager::SebArray(slots);
        set->img = tovel::vanta::ui::SebImages(images);
        // Image i is made from its own index, and tex=i in a description picks it.
        for (int32_t i = 0; i < images; ++i)
            set->img[i] = sebtest::FakeImage(i);
        return set;
    }
    static void Put(ResourceManager& set, int32_t slot, std::string_view description) {
        auto seb = sebtest::Load(description);
        seb->Resource = &set;
        set.seb[slot] = seb;
    }
    // frames cells w x h from image tex, frame k cut at u = 10 k.
    static std::string Cells(int32_t frames, int32_t w, int32_t h, int32_t tex = 0) {
        // The frame count has to stay the first line, since a caller may swap that line to add
        // frames of another size. Cells(2, 8, 11) gives "frames 2", "layer", then key 0 at u=0 and
        // key 1 at u=10.
        std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
        for (int32_t f = 0; f < frames; ++f)
            t += "key " + std::to_string(f) + " tex=" + std::to_string(tex) +
                 " u=" + std::to_string(10 * f) + " w=" + std::to_string(w) +
                 " h=" + std::to_string(h) + "\n";
        return t;
    }
};

// The frame (u / 10) and x of every image drawn, in order.
inline std::vector<std::pair<int, int>> Cells(const RecordingPainter& g) {
    std::vector<std::pair<int, int>> out;
    // "image #0 88 45 10 0 8 11" gives frame 1 at x 88. The integer casts drop fractions, and a
    // source x of 15 would count as frame 1 too. Only "image" lines are read, so scaled images are
    // left out.
    for (const auto& c : g.Only("image")) {
        char name[16];
        float x, y, u, v, w, h;
        std::sscanf(c.c_str(), "image %15s %f %f %f %f %f %f", name, &x, &y, &u, &v, &w, &h);
        out.emplace_back(int(u) / 10, int(x));
    }
    return out;
}

}  // namespace sweetshop::test
