#pragma once
// Windows drawn on the headless host: the game view rig with a view that
// also keeps every registration as it was asked for, the project's common,
// background, effect and event sets built from content/ (once per program)
// as the game's resource sets, text drawn through the text layer, and the
// shared window state, links and kind registry fresh for every case.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/render/Font.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/promotion/Tapjoy.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/ContentSets.h"
#include "tests/game/boot/KeepingView.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {

using game::windows::KindRegistry;
using game::windows::SubForm;

// An update case that leaves the window as it is, so each frame draws the
// state the test set.
inline bool HeldStill(SubForm&) {
    return true;
}
using game::windows::SubFormShared;
using game::windows::WindowKinds;

class DrawSurfaces : public ViewSurfaces {
  public:
    explicit DrawSurfaces(GameView& v) : ViewSurfaces(v) {}
};

class DrawRig : public ViewRig {
  protected:
    DrawRig() {
        Fresh();
        tovel::vanta::ui::Font::ResetForTest();
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::TextDrawing::Install();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        auto& c = AppData::Context();
        c.resCom_ = Set("com", "com.dat");
        c.resBack_ = Set("back", "back.dat");
        c.resEffect_ = Set("effect", "effect.dat");
        c.resEvent_ = Set("event", "event.dat");
        GameView::SetInstance(&keeping);
        GameView::ForgetProcess();
        tovel::vanta::ui::SetSurfaceManager(&drawSurfaces);
        game::state::WorldState::Get().titleNow_ = false;
    }
    ~DrawRig() override {
        manager->RemoveAllForms();
        rig.host->Run(2);
        auto& c = AppData::Context();
        for (auto* set : {&c.resCom_, &c.resBack_, &c.resEffect_, &c.resEvent_})
            if (*set) {
                (*set)->Dispose();
                *set = nullptr;
            }
        GameView::SetInstance(&view);
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::Font::ResetForTest();
        // Every window's Init left the game state of this case there.
        MyFormBase::apdat_ = nullptr;
        Fresh();
    }
    static void Fresh() {
        SubFormShared::ResetToDefaults();
        game::promotion::MyTapjoy::ForgetProcess();
        KindRegistry::Rebuild();
    }
    static SubFormShared& Shared() { return SubForm::Shared(); }
    // Keys the view sent since the last call.
    std::vector<std::string> Keys() { return std::exchange(drawSurfaces.keys, {}); }

    // A window on top of the stack, run until it has drawn.
    // Kept for the case: a tap may close the window while the case still reads it.
    SubForm* Open(const core::Ref<SubForm>& w) {
        opened_.push_back(w);
        return Show(w);
    }
    SubForm* Open(int32_t kind, int32_t x = 0, int32_t y = 0) {
        return Open(core::New<SubForm>(kind, x, y));
    }
    // The screen below the windows: a form of that id filled black.
    ViewForm* Screen(int32_t id) {
        auto form = core::New<ViewForm>(id);
        form->draw = [](Graphics* g) {
            g->SetColor(0, 0, 0);
            g->FillRect(0, 0, 240, 300);
        };
        return Start(form);
    }
    // Pixels of a box as one string, to compare two frames.
    std::string Region(int x, int y, int w, int h) {
        std::string out;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                out += std::to_string(Rgb(i, j)) + ",";
        return out;
    }
    // The pixels of a box that are not the given colour.
    int NotColour(int x, int y, int w, int h, uint32_t rgb) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += Rgb(i, j) != rgb;
        return n;
    }
    int Count(int x, int y, int w, int h, uint32_t rgb) {
        return w * h - NotColour(x, y, w, h, rgb);
    }

    KeepingView keeping;
    DrawSurfaces drawSurfaces{keeping};
    std::vector<core::Ref<SubForm>> opened_;

  private:
    static core::Ref<tovel::vanta::ui::ResourceManager> Set(const char* folder,
                                                            const char* output) {
        static std::map<std::string, std::vector<uint8_t>> archives;
        auto& bytes = archives[folder];
        if (bytes.empty())
            bytes = PackedSet(folder, output);
        auto set = core::New<tovel::vanta::ui::ResourceManager>();
        set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
        return set;
    }
};

}  // namespace sweetshop::test
