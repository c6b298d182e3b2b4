#include "game/state/SceneLinks.h"

#include "framework/core/JavaPlugin.h"
#include "framework/render/Canvas.h"

namespace game::main {

namespace {
SceneLinks defaults;
}

SceneLinks* SceneLinks::current_ = &defaults;

int64_t SceneLinks::FreeMemory() {
    return java::native::JavaPlugin::FreeMemory();
}

int32_t SceneLinks::CanvasHeight() {
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance(false);
    return canvas ? canvas->GetHeight() : 0;
}

void SceneLinks::Install(SceneLinks* links) {
    current_ = links ? links : &defaults;
}

}  // namespace game::main
