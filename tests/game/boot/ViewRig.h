#pragma once
// The game view on the headless host: the framework's application object
// runs the game's form manager, whose frames draw through a surface manager
// holding the real game view (tap effects drawn and advanced after the
// surfaces). Test forms draw what a case needs; keys sent to Canvas and
// touch values written to the forms are logged, and touches are scripted on
// the host in game pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/app/FormManagerAppLink.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/boot/SubFormBase.h"
#include "game/boot/TouchEffect.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

using game::boot::FormManager;
using game::boot::GamePad;
using game::boot::GameView;
using game::boot::MyFormBase;
using game::boot::SubFormBase;
using game::boot::TouchEffect;
using game::boot::TouchEffectManager;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchComponent;
using tovel::vanta::ui::TouchEvent;
using tovel::vanta::ui::TouchOption;

inline int32_t KeyIdOf(int32_t bits) {
    for (int32_t i = 0; i < 32; ++i)
        if (bits == (1 << i))
            return i;
    return -1;
}

// The view's surfaces; every key Canvas sends is logged as "+id" (down)
// and "-id" (up).
class ViewSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    explicit ViewSurfaces(GameView& view) { surfaceList_.push_back(&view); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(width, height);
        surfaceList_[0]->SetScaleRatio(100);
    }
    void Draw(Graphics* g) override {
        SurfaceManagerBase::Draw(g);
        TouchEffectManager::GetInstance()->Draw(g);
        TouchEffectManager::GetInstance()->Frame();
    }
    void DrawComponents(Graphics*) override {}
    void OnKeyDown(int32_t bits) override {
        keys.push_back("+" + std::to_string(KeyIdOf(bits)));
        SurfaceManagerBase::OnKeyDown(bits);
    }
    void OnKeyUp(int32_t bits) override {
        keys.push_back("-" + std::to_string(KeyIdOf(bits)));
        SurfaceManagerBase::OnKeyUp(bits);
    }
    int32_t width = 240, height = 300;
    std::vector<std::string> keys;
};

// A form that draws what the case gives it and keeps its touch values.
class ViewForm : public MyFormBase {
  public:
    explicit ViewForm(int32_t id = AppData::FORMID_GAME) : MyFormBase(id) {}
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        if (draw)
            draw(g);
    }
    bool OnTouchEvent(TouchEvent& /*e*/) override {
        ++touchesSeen;
        return letThrough;
    }
    int32_t GetTouchValue(int32_t type, int32_t /*index*/) override {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
    void SetTouchValue(int32_t type, int32_t value) override {
        values[type] = value;
        set.push_back(std::to_string(type >> 16) + ":" + std::to_string(value));
    }
    std::function<void(Graphics*)> draw;
    bool letThrough = true;
    int32_t touchesSeen = 0;
    std::map<int32_t, int32_t> values;
    std::vector<std::string> set;  // "kind:value" in order
};

// A pop-up window of a kind, a menu or not.
class ViewWindow : public SubFormBase {
  public:
    ViewWindow(int32_t type, bool menu) : SubFormBase(type), menu_(menu) {}
    bool IsMenu() override { return menu_; }
    bool IsShowLowerForm() override { return true; }
    bool IsFilledScreen() override { return false; }
    void Draw(Graphics* g) override {
        if (draw)
            draw(g);
    }
    int32_t GetTouchValue(int32_t type, int32_t) override {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
    void SetTouchValue(int32_t type, int32_t value) override { values[type] = value; }
    std::function<void(Graphics*)> draw;
    std::map<int32_t, int32_t> values;

  private:
    bool menu_;
};

class ViewRig : public ::testing::Test {
  protected:
    explicit ViewRig(host::headless::HeadlessOptions options = {}) : rig(std::move(options)) {
        rendertest::ResetRenderStatics();
        GameContext::Rebuild();
        game::state::WorldState::Reset();
        game::state::MakingState::Rebuild();
        rig.AppHooksDefaultFormManager();
        rig.app->update = [this] { manager->Execute(); };
        rig.app->draw = [this] { manager->OnDraw(); };
        tovel::vanta::ui::InstallInputHooks();
        tovel::vanta::ui::Canvas::GetInstance()->Init();
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        tovel::vanta::ui::TouchInput::Get().totalFrames = [this] {
            return rig.host->FrameCount() + 100;
        };
        GameView::SetInstance(&view);
        GameView::ForgetProcess();
        TouchEffectManager::GetInstance()->SetClock(&rig.host->GetClock());
        AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
    }
    ~ViewRig() override {
        manager->RemoveAllForms();
        rig.host->Run(2);
        GameView::ForgetProcess();
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        tovel::common::cfg::Config::PRINT = print_;
        tovel::common::cfg::Config::DEBUG = debug_;
        rendertest::ResetRenderStatics();
    }

    // Pushes a form and runs until it has drawn.
    template <class F>
    F* Show(const core::Ref<F>& form) {
        manager->Push(form);
        Run(3);
        return form.get();
    }
    // Shows form in place of every form now on the stack (an empty stack
    // would end the application).
    template <class F>
    F* Start(const core::Ref<F>& form) {
        std::vector<core::Ref<tovel::vanta::form::FormBase>> old;
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            old.push_back(manager->GetForm(i));
        manager->Push(form);
        for (auto& f : old)
            manager->Pop(f);
        Run(3);
        return form.get();
    }
    void Run(int frames) { rig.host->Run(frames); }
    // Host coordinates of a game point (the host's y runs upwards).
    float HostY(float y) const { return float(rig.host->GetScreen().Height()) - y; }
    void Tap(float x, float y) {
        rig.host->Script().Tap(rig.host->FrameCount(), x, HostY(y));
        Run(4);
    }
    void Down(float x, float y) {
        rig.host->Script().TouchDown(rig.host->FrameCount(), 0, x, HostY(y));
        Run(2);
    }
    void Move(float x, float y) {
        rig.host->Script().TouchMove(rig.host->FrameCount(), 0, x, HostY(y));
        Run(2);
    }
    void Up() {
        rig.host->Script().TouchUp(rig.host->FrameCount(), 0);
        Run(3);
    }
    // The areas of the last draw pass as "id x y w h".
    std::vector<std::string> Areas(int32_t id = -1) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < view.GetComponentLength(); ++i) {
            const TouchComponent* c = view.GetComponent(i);
            if (id != -1 && c->id != id)
                continue;
            out.push_back(std::to_string(c->id) + " " + std::to_string(c->x) + " " +
                          std::to_string(c->y) + " " + std::to_string(c->width) + " " +
                          std::to_string(c->height));
        }
        return out;
    }
    std::vector<std::string> Keys() { return std::exchange(surfaces.keys, {}); }
    void SavePng(const std::string& name) {
        rig.host->SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            rig.host->SaveFramePng(std::string(keep) + "/" + name);
    }
    uint32_t Rgb(int x, int y) { return rendertest::Rig::PixelOf(*rig.host)(x, y); }

    apptest::Rig rig;
    core::HostContext::Scope scope{rig.host.get()};
    core::Ref<FormManager> manager = core::New<FormManager>();
    GameView view;
    ViewSurfaces surfaces{view};
    Ref<MemoryStore> store = core::New<MemoryStore>();
    Ref<AppData> app;
    bool print_ = tovel::common::cfg::Config::PRINT;
    bool debug_ = tovel::common::cfg::Config::DEBUG;
};

}  // namespace sweetshop::test
