#include "game/main/Waiting.h"
#include <array>

#include <string_view>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/String.h"
#include "game/boot/FormLinks.h"
#include "game/boot/GamePad.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/Main.h"
#include "game/boot/SurfaceManager.h"
#include "game/floor/Customers.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/TovelService.h"
#include "game/screen/WaitingCalls.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/util/Lib.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WaitingWindow.h"
#include "game/windows/WindowDrawLinks.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/WindowLinks.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::main {

// ---- links

namespace {

using core::String;
using tovel::vanta::ui::AppHooks;
using Graphics = WaitingCalls::Graphics;

// One row per link; a link whose part lands loses its row. Every part is
// built, so none waits.
constexpr std::array<WaitingLink, 0> kWaitingLinks{};

}  // namespace

std::span<const WaitingLink> WaitingLinks() {
    return kWaitingLinks;
}

void InstallWaiting() {
    for (const WaitingLink& w : kWaitingLinks)
        w.install();
}

void InstallWaitingCalls() {
    constexpr std::string_view table = "WaitingCalls.";
    for (const WaitingLink& w : kWaitingLinks)
        if (std::string_view(w.link).substr(0, table.size()) == table)
            w.install();
}

// ---- window kinds

namespace {

// Every window kind of the game is built; a kind still to come is listed here
// as {WindowKinds::TYPE_..., "issue"}.
constexpr std::array<WaitingKindRow, 0> kWaitingKinds{};

}  // namespace

std::span<const WaitingKindRow> WaitingKindRows() {
    return kWaitingKinds;
}

void InstallWaitingKinds() {
    KindRegistry& registry = KindRegistry::Get();
    for (const WaitingKindRow& row : kWaitingKinds)
        registry.Wait(WaitingNotice(), {row.kind});
}

}  // namespace game::main
