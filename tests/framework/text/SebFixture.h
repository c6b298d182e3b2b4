/*
 * Lets a test state an animation as text and check its drawing as text. A description is parsed
 * and written to file bytes, then loaded by Seb, so tests go through the real loader rather than
 * filling in records by hand. Seb draws into a canvas that turns its calls into strings and
 * answers state queries from fields the test sets beforehand. Images carry their id as their name,
 * which is how a drawn image can be recognised in those strings. The test base resets the static
 * animation state that would otherwise leak from one test to the next.
 */
#pragma once
// Animations written with the project's writer, a resource set of fake
// images, and a canvas that records every drawing call as a line of text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/text/Seb.h"
#include "tools/mkseb/SebFile.h"

namespace sebtest {

using tovel::vanta::ui::Seb;
using tovel::vanta::ui::SebCanvas;
using tovel::vanta::ui::SebCustomImages;
using tovel::vanta::ui::SebImage;
using tovel::vanta::ui::SebImages;
using tovel::vanta::ui::SebOwner;

inline core::ByteArray Bytes(const std::vector<uint8_t>& b) {
    // Build passes a temporary vector, so the result must not point into it; hence CopyOf.
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(b.data()), int32_t(b.size()));
}

inline core::ByteArray Build(std::string_view description) {
    return Bytes(sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(description)));
}

inline core::Ref<Seb> Load(std::string_view description) {
    return core::New<Seb>(Build(description));
}

// "tex u v w h x y ru rv blend color" of a record, or "none".
inline std::string Show(const int32_t* sp) {
    if (!sp)
        return "none";
    char buf[160];
    // Element 0 of the record is not printed, so a comparison through Show says nothing about it.
    // The colour is cast to unsigned to print as eight hex digits.
    std::snprintf(buf, sizeof buf,
                  "tex=%d u=%d v=%d w=%d h=%d x=%d y=%d ru=%d rv=%d blend=%d color=%08x", sp[1],
                  sp[2], sp[3], sp[4], sp[5], sp[6], sp[7], sp[8], sp[9], sp[10], unsigned(sp[11]));
    return buf;
}

// An image without pixels, named "#id" so that the canvas can tell it.
inline core::Ref<SebImage> FakeImage(int32_t id) {
    auto image = core::New<SebImage>(16, 16);
    image->SetName(core::String::FromUtf8("#" + std::to_string(id)));
    return image;
}

// An animation refers to its owner through the plain pointer Resource, so the owner has to outlive
// the drawing.
class FakeOwner : public SebOwner {
  public:
    explicit FakeOwner(int32_t images) : images_(images) {
        for (int32_t i = 0; i < images; ++i)
            images_[i] = FakeImage(i);
    }
    const SebImages& GetImages() const override { return images_; }
    const SebCustomImages* CustomImages() const override { return &custom; }
    // A custom image wins over the array and may have an id outside it; a disposed one falls back
    // to the array. With two images, ids below 0 or from 2 up give null.
    SebImage* GetImage(int32_t texId) const override {
        auto it = custom.find(texId);
        if (it != custom.end() && !it->second->IsDisposed())
            return it->second.get();
        return texId >= 0 && texId < images_.size() ? images_[texId].get() : nullptr;
    }
    // Handed out by address, so a test can change it between drawings and the owner answers with
    // the new contents.
    SebCustomImages custom;

  private:
    SebImages images_;
};

inline std::string Num(float v) {
    char buf[32];
    // %g drops trailing zeros, so 11 prints as "11" and 10.5 as "10.5", but it keeps just six
    // significant digits.
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

class RecordingCanvas : public SebCanvas {
  public:
    std::vector<std::string> calls;
    bool localMatrix = false;
    // What the canvas reports as the render mode in force; a source ratio of 255 leaves a sprite's
    // blend alpha unscaled.
    int32_t op = OP_REPL, src = 255;

    std::string Joined() const {
        std::string s;
        for (const auto& c : calls)
            s += (s.empty() ? "" : "; ") + c;
        return s;
    }
    // Calls of one kind only.
    std::vector<std::string> Only(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }

    bool CheckLocalMatrix() override { return localMatrix; }
    void PushTranslation(float x, float y) override { Add("PushTranslation", {x, y}); }
    void PopMatrix() override { calls.push_back("PopMatrix"); }
    void BeginLocalCoordination(float& x, float& y) override {
        Add("BeginLocal", {x, y});
        // The caller's coordinates become the local origin, so they are zeroed, after the old
        // values have been recorded.
        x = y = 0;
    }
    void BeginLocalCoordinationAt(float x, float y) override { Add("BeginLocal", {x, y}); }
    void EndLocalCoordination() override { calls.push_back("EndLocal"); }
    int32_t GetRenderModeOperator() override { return op; }
    int32_t GetRenderModeSrcRatio() override { return src; }
    void PushRenderMode(int32_t o, int32_t s, int32_t d) override {
        Add("PushRenderMode", {float(o), float(s), float(d)});
    }
    void PopRenderMode() override { calls.push_back("PopRenderMode"); }
    void PushBlendMode(int32_t mode, int32_t color) override {
        // The colour passes through float and Num, so 0x123 is exact as 291 but a full ARGB value
        // would be rounded to six digits. SetColor formats its own hex for that reason.
        Add("PushBlendMode", {float(mode), float(color)});
    }
    void PopBlendMode() override { calls.push_back("PopBlendMode"); }
    void SetColor(int32_t argb) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "SetColor %08x", unsigned(argb));
        calls.push_back(buf);
    }
    void FillRect(float x, float y, float w, float h) override { Add("FillRect", {x, y, w, h}); }
    void DrawRect(float x, float y, float w, float h) override { Add("DrawRect", {x, y, w, h}); }
    void DrawLine(float x1, float y1, float x2, float y2, float lw) override {
        Add("DrawLine", {x1, y1, x2, y2, lw});
    }
    void SetFlipMode(int32_t mode) override { Add("SetFlipMode", {float(mode)}); }
    void DrawImage(SebImage* image, float dx, float dy, int32_t sx, int32_t sy, int32_t w,
                   int32_t h) override {
        Add("DrawImage " + Id(image), {dx, dy, float(sx), float(sy), float(w), float(h)});
    }
    void DrawScaledImage(SebImage* image, float dx, float dy, float w, float h, int32_t sx,
                         int32_t sy, int32_t sw, int32_t sh) override {
        Add("DrawScaledImage " + Id(image),
            {dx, dy, w, h, float(sx), float(sy), float(sw), float(sh)});
    }
    void SetDepth(float depth) override { Add("SetDepth", {depth}); }

  private:
    static std::string Id(SebImage* image) { return image ? image->GetName().ToUtf8() : "null"; }
    void Add(std::string name, std::initializer_list<float> args) {
        for (float a : args)
            name += " " + Num(a);
        calls.push_back(std::move(name));
    }
};

// Puts the class-wide animation state back after each test.
class SebTest : public ::testing::Test {
  protected:
    // Resetting before as well as after gives a known start even when something outside this
    // fixture changed the statics.
    void SetUp() override {
        tovel::common::cfg::Config::PRINT = false;
        Seb::ResetStatics();
    }
    void TearDown() override { Seb::ResetStatics(); }
};

}  // namespace sebtest
