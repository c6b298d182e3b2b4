/*
 * Turns each update's input into one Seen record and draws a scene that depends on those records.
 * OnCreate keeps the host, which OnStart needs to hook Draw into the main camera and to build the
 * tone. OnUpdate appends the record at its end; OnGui then adds its events to that last record,
 * and Draw reads it to colour the touch area.
 */
#include "tests/host/desktop/TestApp.h"

#include <cmath>
#include <numbers>

#include "host/desktop/Mixer.h"

namespace host::desktop::testing {

namespace {

// Only these keys reach a frame's key lists and the key counter.
constexpr KeyCode kWatched[] = {KeyCode::Return,     KeyCode::Escape,      KeyCode::LeftShift,
                                KeyCode::RightShift, KeyCode::F11,         KeyCode::F12,
                                KeyCode::RightArrow, KeyCode::LeftArrow,   KeyCode::UpArrow,
                                KeyCode::DownArrow,  KeyCode::Space,       KeyCode::Z,
                                KeyCode::Alpha1,     KeyCode::KeypadEnter, KeyCode::M};

}  // namespace

void TestApp::OnCreate(Host& h) {
    host = &h;
}

void TestApp::OnStart() {
    host->GetCameras().Main().SetPostRender([this](Camera&) { Draw(); });
    // The tone: a generated clip where the host can play one.
    if (auto* mixer = dynamic_cast<MixerAudio*>(&host->GetAudio())) {
        // A quarter of a second of interleaved stereo, the same sample in both channels: about 110
        // cycles of 440 Hz. On another audio backend tone_ stays null, which OnUpdate checks
        // before playing.
        std::vector<int16_t> s(size_t(kMixRate / 4) * 2);
        for (size_t i = 0; i < s.size() / 2; ++i) {
            s[i * 2] = s[i * 2 + 1] =
                int16_t(6000 * std::sin(2 * std::numbers::pi * 440.0 * double(i) / kMixRate));
        }
        tone_ = mixer->CreateSource();
        tone_->SetClip(std::make_shared<PcmClip>("tone", kMixRate, std::move(s)));
    }
}

bool TestApp::OnCloseRequest() {
    ++closeRequests;
    if (!askOnClose) {
        return false;
    }
    // The question is not asked here: the next OnUpdate shows the dialog, and a yes ends the run
    // through RequestQuit.
    asking_ = true;
    return true;
}

void TestApp::OnUpdate() {
    if (onUpdate) {
        // The record is not appended yet, so the first update passes 0 and frames.back() is still
        // the previous frame.
        onUpdate(int(frames.size()));
    }
    if (quitting_) {
        host->RequestQuit();
    }
    if (asking_) {
        asking_ = false;
        lastAnswer = host->GetDevice().ShowDialog(3, "確認", "ゲームを終了します", {});
        if (lastAnswer == 4) {
            quitting_ = true;
            host->GetPreferences().SetInt("quit", 1);
            host->RequestQuit();
        }
    }
    Input& in = host->GetInput();
    Seen s;
    s.held = in.MouseHeld(0);
    s.down = in.MouseDown(0);
    s.up = in.MouseUp(0);
    s.rightDown = in.MouseDown(1);
    s.x = in.MouseX();
    s.y = in.MouseY();
    s.wheel = in.ScrollWheel();
    // Runs before the area test and the touch count, so a replaced pointer or press counts like a
    // real one.
    if (mouseSource) {
        mouseSource(s);
    }
    // The far edges are outside: x = 60 is in the area, x = 180 is not.
    s.inArea = s.x >= kAreaX && s.x < kAreaX + kAreaW && s.y >= kAreaY && s.y < kAreaY + kAreaH;
    if (s.down && s.inArea) {
        ++touches;
        if (onTouch) {
            onTouch(touches);
        }
    }
    for (KeyCode k : kWatched) {
        if (in.KeyDown(k)) {
            s.keysDown.push_back(k);
            ++keyCount_;
        }
        if (in.KeyUp(k)) {
            s.keysUp.push_back(k);
        }
        if (in.KeyHeld(k)) {
            s.keysHeld.push_back(k);
        }
    }
    if (tone_ && in.KeyDown(KeyCode::Space)) {
        tone_->Play();
    }
    frames.push_back(std::move(s));
}

void TestApp::OnGui(GuiEventType e) {
    // Without an update there is no record to hold the event.
    if (frames.empty()) {
        return;
    }
    frames.back().events.push_back(e);
    if (e != GuiEventType::Repaint) {
        return;
    }
    Graphics& g = host->GetGraphics();
    GuiStyle label = g.DefaultStyle(GuiStyleKind::Label);
    label.textColor = {0.15f, 0.1f, 0.05f, 1};
    label.fontSize = 16;
    g.DrawLabel({12, 12, 1, 32}, "お菓子屋さん", label);
    label.fontSize = 12;
    g.DrawLabel({12, 40, 1, 24},
                "keys " + std::to_string(keyCount_) + "  touches " + std::to_string(touches),
                label);
}

void TestApp::Draw() {
    Graphics& g = host->GetGraphics();
    Material m;
    m.state = RenderState::AlphaBlended();
    const auto quad = [&](float x, float y, float w, float h, Color c) {
        const Vertex v[4] = {{x, y, 0, 0, 0, c},
                             {x + w, y, 0, 0, 0, c},
                             {x + w, y + h, 0, 0, 0, c},
                             {x, y + h, 0, 0, 0, c}};
        g.DrawPrimitives(PrimitiveType::Quads, v, m);
    };
    // Seeds that are equal modulo 7 draw the same picture; seed 1 gives 1/7.
    const float tint = float(seed_ % 7) / 7.0f;
    quad(0, 0, 240, 300, {0.95f, 0.9f, 0.8f, 1});
    quad(10, 220, 60, 30, {0.9f, 0.3f * tint + 0.2f, 0.3f, 1});
    quad(170, 230, 50, 50, {0.2f, 0.5f, 1.0f, 0.7f});
    const bool pressed = !frames.empty() && frames.back().held && frames.back().inArea;
    quad(kAreaX, kAreaY, kAreaW, kAreaH,
         pressed ? Color{0.9f, 0.6f, 0.2f, 1} : Color{0.6f, 0.8f, 0.6f, 1});
    // A moving mark, so frames differ.
    const float t = float(frames.size() % 60) * 3.0f;
    // The offset runs from 0 to 177 in steps of 3 and starts over every 60 frames, so the mark's
    // right edge reaches at most 209 of 240.
    quad(20 + t, 20, 12, 12, {0.3f, 0.2f, 0.6f, 1});
}

}  // namespace host::desktop::testing
