#pragma once
// The keypad frame under the game's own surface manager on the headless
// host: stand-in pictures with every texture row filled in its own colour
// (at the design width or another), a form that logs the keys it hears, and
// a plug-in whose status bar a case sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameSurfaceManager.h"
#include "tests/game/boot/ViewArt.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {

using game::boot::SurfaceManager;

// 0xRRGGBB of keypad texture row i.
inline uint32_t PadColour(int32_t row) {
    return (0x30A050u + uint32_t(row) * 0x0B1907u) & 0xFFFFFFu;
}

// Two screen colours within the rounding of the picture path.
inline bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int(a >> shift & 255) - int(b >> shift & 255);
        if (d < -3 || d > 3)
            return false;
    }
    return true;
}

// Picture img of the keypad frame, `width` wide (0: its design width), each
// texture row in its colour; rows in `split` get a second colour (row colour
// ^ 0x808080) in their top 30 source pixels.
inline std::vector<uint8_t> PadPng(int32_t img, int32_t width = 0,
                                   std::vector<int32_t> split = {}) {
    using P = game::boot::GamePad;
    const int32_t design = P::IMAGE_WIDTH[size_t(img)];
    const int32_t w = width ? width : design;
    const double r = double(w) / double(design);
    const int32_t h = int32_t((img == 0 ? 256 : img == 1 ? 208 : 64) * r);
    std::vector<uint32_t> px(size_t(w) * size_t(h), 0);
    const auto abgr = [](uint32_t c) {
        return 0xFF000000u | (c >> 16 & 255) | (c & 0xFF00) | (c & 255) << 16;
    };
    for (int32_t row = 0; row < P::TEX_COUNT; ++row) {
        const auto& t = P::TEXTURES[size_t(row)];
        if (t.img != img)
            continue;
        const bool two = std::find(split.begin(), split.end(), row) != split.end();
        for (int32_t y = int32_t(t.v * r); y < int32_t((t.v + t.h) * r) && y < h; ++y)
            for (int32_t x = int32_t(t.u * r); x < int32_t((t.u + t.w) * r) && x < w; ++x) {
                const uint32_t c = two && y < int32_t((t.v + 30) * r) ? PadColour(row) ^ 0x808080u
                                                                      : PadColour(row);
                px[size_t(h - 1 - y) * size_t(w) + size_t(x)] = abgr(c);
            }
    }
    return host::soft::EncodePng(w, h, px);
}

inline std::vector<uint8_t> SystemArchive(int32_t firstWidth = 0, std::vector<int32_t> split = {}) {
    sweetshop::tools::ArchiveWriter w;
    w.Add("buttoneffect.png", TexturePng(0, 1));
    w.Add("keypad01.png", PadPng(0, firstWidth, split));
    w.Add("keypad02.png", PadPng(1, 0, split));
    w.Add("battery.png", PadPng(2));
    return w.Build();
}

inline void LoadPadArt(int32_t firstWidth = 0, std::vector<int32_t> split = {}) {
    auto jar = core::New<tovel::vanta::util::JarInflater>(Bytes(SystemArchive(firstWidth, split)));
    game::boot::GamePad::Load(*jar);
}

inline host::headless::HeadlessOptions Options(int width, int height, int bannerHeight = 0) {
    host::headless::HeadlessOptions o;
    o.width = width;
    o.height = height;
    o.bannerHeight = bannerHeight;
    return o;
}

// A plug-in with the rig's answers and a status bar of a case's height.
class PadPlugin : public tovel::vanta::ui::PluginLink {
  public:
    int32_t GetStatusBarHeight() override { return statusBar; }
    int32_t statusBar = 0;
};

// Logs the keys it hears in its update: "+name" pulsed, "=name" held.
class KeyForm : public ViewForm {
  public:
    using ViewForm::ViewForm;
    // The labels the form shows once it runs.
    void Labels(core::String left, core::String right, core::String two, core::String three) {
        labels = {std::move(left), std::move(right), std::move(two), std::move(three)};
    }
    bool Init() override {
        const bool ok = ViewForm::Init();
        SetSoftLabel(labels[0], labels[1], labels[2], labels[3]);
        return ok;
    }
    bool Update() override {
        ViewForm::Update();
        using C = tovel::vanta::ui::Canvas;
        static const std::pair<int32_t, const char*> names[] = {
            {C::KEY_UP, "up"},       {C::KEY_DOWN, "down"},     {C::KEY_LEFT, "left"},
            {C::KEY_RIGHT, "right"}, {C::KEY_SELECT, "select"}, {C::KEY_SOFT1, "soft1"},
            {C::KEY_SOFT2, "soft2"}, {C::KEY_SOFT3, "soft3"},   {C::KEY_SOFT4, "soft4"}};
        for (const auto& [key, name] : names) {
            if (canvas_->CheckKeyPulse(key))
                heard.push_back(std::string("+") + name);
            else if (canvas_->CheckKeyState(key))
                heard.push_back(std::string("=") + name);
        }
        return true;
    }
    std::vector<std::string> heard;
    std::array<core::String, 4> labels{core::String::Empty(), core::String::Empty(), core::String(),
                                       core::String()};
};

class PadRig : public ViewRig {
  protected:
    explicit PadRig(host::headless::HeadlessOptions options = {}) : ViewRig(std::move(options)) {
        tovel::vanta::ui::AppHooks::Get().plugin = [this]() -> tovel::vanta::ui::PluginLink& {
            return plugin;
        };
        tovel::common::cfg::Config::DEBUG = false;  // positions of a release build
        game::boot::GamePad::ForgetProcess();
        pad = std::make_unique<game::boot::GamePad>();
        game::boot::GamePad::SetInstance(pad.get());
        // The game's own surface set in place of the rig's, which the game
        // state left alone.
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        SurfaceManager::ForgetProcess();
        SurfaceManager::Setup();
    }
    ~PadRig() override {
        manager->RemoveAllForms();
        rig.host->Run(2);
        SurfaceManager::ForgetProcess();
        game::boot::GamePad::SetInstance(nullptr);
        game::boot::GamePad::ForgetProcess();
        tovel::vanta::ui::Canvas::GetInstance()->SetSoftLabel(core::String(), core::String(),
                                                              core::String(), core::String());
    }
    // The keypad frame's areas of the last pass as "id x y w h value".
    std::vector<std::string> PadAreas(int32_t id = -1) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < pad->GetComponentLength(); ++i) {
            const TouchComponent* c = pad->GetComponent(i);
            if (id != -1 && c->id != id)
                continue;
            out.push_back(std::to_string(c->id) + " " + std::to_string(c->x) + " " +
                          std::to_string(c->y) + " " + std::to_string(c->width) + " " +
                          std::to_string(c->height) + " " + std::to_string(c->value));
        }
        return out;
    }
    const TouchComponent* PadArea(int32_t id) {
        for (int32_t i = 0; i < pad->GetComponentLength(); ++i)
            if (pad->GetComponent(i)->id == id)
                return pad->GetComponent(i);
        return nullptr;
    }
    // The screen centre of a frame area (its units are the frame's).
    std::pair<float, float> ScreenCentre(int32_t id) {
        const TouchComponent* c = PadArea(id);
        EXPECT_NE(c, nullptr) << id;
        if (!c)
            return {0, 0};
        const float s = pad->GetScaleRatio() / 100;
        return {float(pad->GetX()) + (float(c->x) + float(c->width) / 2) * s,
                float(pad->GetY()) + (float(c->y) + float(c->height) / 2) * s};
    }
    void SetPadChoice(int32_t mode) { app->SetSysInt(game::state::SYSSAVEI_PADMODE, mode); }

    PadPlugin plugin;
    std::unique_ptr<game::boot::GamePad> pad;
};

}  // namespace sweetshop::test
